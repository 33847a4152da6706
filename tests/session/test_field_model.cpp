// Change notification of the fields: a handler runs on a real change only, and handlers that
// set each other's fields end because the inner runs find the values already set.
#include <QTest>

#include "session/field_model.h"

namespace pavona {

class FieldModelTest : public QObject {
  Q_OBJECT

 private slots:
  void handlerRunsOnlyOnARealChange_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("runs");
    QTest::newRow("same text twice") << QStringList{"5", "5"} << 1;
    QTest::newRow("back and forth") << QStringList{"5", "6", "5"} << 3;
    QTest::newRow("empty is the start") << QStringList{"", ""} << 0;
    QTest::newRow("emptied") << QStringList{"7", ""} << 2;
  }
  void handlerRunsOnlyOnARealChange() {
    QFETCH(QStringList, texts);
    QFETCH(int, runs);
    TextField field;
    QStringList shown;
    int handled = 0;
    field.onShow = [&](const QString& text) { shown << text; };
    field.onChange = [&] {
      // The widget already shows the text the handler reads.
      QCOMPARE(shown.last(), field.value());
      ++handled;
    };
    for (const QString& text : texts)
      field.Set(text);
    QCOMPARE(handled, runs);
    QCOMPARE(shown.size(), runs);
    QCOMPARE(field.value(), texts.last());
  }

  void checkBoxRunsItsClickOnlyWhenItsStateChanges() {
    CheckField box;
    QList<bool> clicks;
    box.onChange = [&] { clicks << box.value(); };
    box.Set(false);
    box.Set(true);
    box.Set(true);
    box.Set(false);
    QCOMPARE(clicks, (QList<bool>{true, false}));
  }

  // Several objects that differ: the box shows its third state and holds no value; any value
  // shown or set afterwards is shown, and one set (even the empty one) runs the handler.
  void mixedEndsAtTheNextValue_data() {
    QTest::addColumn<bool>("set");  // Set (the user) or Show (the code)
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("runs");
    QTest::newRow("user checks") << true << true << 1;
    QTest::newRow("user clears") << true << false << 1;
    QTest::newRow("code shows checked") << false << true << 0;
    QTest::newRow("code shows cleared") << false << false << 0;
  }
  void mixedEndsAtTheNextValue() {
    QFETCH(bool, set);
    QFETCH(bool, value);
    QFETCH(int, runs);
    CheckField box;
    QStringList shown;
    int handled = 0;
    box.onShow = [&](bool on) { shown << (on ? "on" : "off"); };
    box.onShowMixed = [&] { shown << "mixed"; };
    box.onChange = [&] { ++handled; };
    box.ShowMixed();
    QVERIFY(box.mixed());
    QCOMPARE(box.value(), false);
    if (set)
      box.Set(value);
    else
      box.Show(value);
    QVERIFY(!box.mixed());
    QCOMPARE(shown, (QStringList{"mixed", value ? "on" : "off"}));
    QCOMPARE(handled, runs);
    // Back to plain change notification.
    box.Set(value);
    QCOMPARE(handled, runs);
  }

  // Two handlers that refresh each other's field, as a size field and the panel refresh do: an
  // empty field is turned into "0" from inside its own handler, which sets the other field;
  // its handler sets the first one again, and each inner run ends at a text already there.
  void nestedHandlersEndAtTextsAlreadySet() {
    TextField width;
    TextField shown;
    QStringList trace;
    int depth = 0;
    int deepest = 0;
    width.onChange = [&] {
      ++depth;
      deepest = std::max(deepest, depth);
      trace << "width:" + width.value();
      if (width.value().isEmpty())
        width.Set(QStringLiteral("0"));
      shown.Set(width.value());
      --depth;
    };
    shown.onChange = [&] {
      trace << "shown:" + shown.value();
      width.Set(shown.value());
    };

    width.Set(QStringLiteral("12"));
    QCOMPARE(trace, (QStringList{"width:12", "shown:12"}));

    trace.clear();
    width.Set(QString());
    // The outer run for "" turns the field into "0"; the inner run for "0" refreshes the other
    // field, whose handler finds "0" already set; the outer run then finds "0" there too.
    QCOMPARE(trace, (QStringList{"width:", "width:0", "shown:0"}));
    QCOMPARE(deepest, 2);
    QCOMPARE(width.value(), QStringLiteral("0"));
    QCOMPARE(shown.value(), QStringLiteral("0"));
  }
};

}  // namespace pavona

QTEST_GUILESS_MAIN(pavona::FieldModelTest)
#include "test_field_model.moc"
