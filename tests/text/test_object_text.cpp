// The text properties of the selected object: the label and the document change together.
#include <QTest>

#include "document/skin_fixture.h"
#include "overlay/label_values.h"
#include "text/object_text.h"
#include "text_fixture.h"

using namespace pavona;

// Registers FontStyleFlags with Qt's meta-type system so it can be a QTest column and be read back
// by QFETCH.
Q_DECLARE_METATYPE(pavona::FontStyleFlags)

class ObjectTextTest : public QObject {
  Q_OBJECT

 private slots:
  void styleText_data() {
    QTest::addColumn<FontStyleFlags>("boxes");
    QTest::addColumn<QString>("written");
    // Flags are given in the order bold, italic, underline, strikeOut, as styleText compares them.
    const auto row = [](const char* name, FontStyleFlags boxes, const char* written) {
      QTest::newRow(name) << boxes << QString::fromLatin1(written);
    };
    // All sixteen combinations; the names always keep the order BOLD, ITALIC, UNDERLINE,
    // STRIKEOUT, whichever boxes are checked.
    row("none", {false, false, false, false}, "");
    row("B", {true, false, false, false}, "BOLD");
    row("I", {false, true, false, false}, "ITALIC");
    row("U", {false, false, true, false}, "UNDERLINE");
    row("S", {false, false, false, true}, "STRIKEOUT");
    row("BI", {true, true, false, false}, "BOLD|ITALIC");
    row("BU", {true, false, true, false}, "BOLD|UNDERLINE");
    row("BS", {true, false, false, true}, "BOLD|STRIKEOUT");
    row("IU", {false, true, true, false}, "ITALIC|UNDERLINE");
    row("IS", {false, true, false, true}, "ITALIC|STRIKEOUT");
    row("US", {false, false, true, true}, "UNDERLINE|STRIKEOUT");
    row("BIU", {true, true, true, false}, "BOLD|ITALIC|UNDERLINE");
    row("BIS", {true, true, false, true}, "BOLD|ITALIC|STRIKEOUT");
    row("BUS", {true, false, true, true}, "BOLD|UNDERLINE|STRIKEOUT");
    row("IUS", {false, true, true, true}, "ITALIC|UNDERLINE|STRIKEOUT");
    row("BIUS", {true, true, true, true}, "BOLD|ITALIC|UNDERLINE|STRIKEOUT");
  }
  void styleText() {
    QFETCH(FontStyleFlags, boxes);
    QFETCH(QString, written);
    TextEditor t;
    t.selectMainButton();
    // Writes the style of the selected label; the test expects both the document and the label's
    // font to change.
    SetLabelFontStyle(t.state(), boxes);
    QCOMPARE(t.value(kMainButton, "FONTSTYLE"), written);
    const QFont font = t.label(kMainButton)->font();
    QCOMPARE(font.bold(), boxes.bold);
    QCOMPARE(font.italic(), boxes.italic);
    QCOMPARE(font.underline(), boxes.underline);
    QCOMPARE(font.strikeOut(), boxes.strikeOut);
    // What is written reads back as the same style.
    QFont reread;
    // Round trip: the written text is read into a font and turned back into text, which must match
    // what was written.
    AddStyleText(reread, written.toStdString());
    QCOMPARE(StyleText(StyleFlagsOf(reread)), written.toStdString());
  }

  void styleWritesNothingWhileDragging() {
    TextEditor t;
    t.selectMainButton();
    // While a drag is active the style setter changes nothing: the document keeps UNDERLINE and
    // the label stays not bold.
    t.state().dragActive = true;
    SetLabelFontStyle(t.state(), {true, true, false, false});
    QCOMPARE(t.value(kMainButton, "FONTSTYLE"), QStringLiteral("UNDERLINE"));
    QVERIFY(!t.label(kMainButton)->font().bold());
  }

  void enableText_data() {
    // Columns: the starting ENABLETEXT ("-" for none), whether the object's font controls are on,
    // the box state set, and the expected visibility, written value and label state.
    QTest::addColumn<QString>("enableText");  // "-": the element has none
    QTest::addColumn<bool>("fonts");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("state");
    // Unchecking with font controls on hides the label and writes "False"; checking shows it and
    // writes "True".
    QTest::newRow("uncheck") << "True" << true << false << false << "False"
                             << "NoEnable";
    QTest::newRow("check") << "False" << true << true << true << "True"
                           << "Enable";
    // With font controls off nothing changes: the value stays "True" and the label stays shown,
    // whatever the box says.
    QTest::newRow("fonts off") << "True" << false << false << true << "True"
                               << "Enable";
    // With no ENABLETEXT nothing is written, the label stays shown and its state is VoidEnable.
    QTest::newRow("void") << "-" << true << false << true << "-"
                          << "VoidEnable";
  }
  void enableText() {
    QFETCH(QString, enableText);
    QFETCH(bool, fonts);
    QFETCH(bool, checked);
    QFETCH(bool, visible);
    QFETCH(QString, written);
    QFETCH(QString, state);
    TextEditor t;
    if (enableText != "-")
      t.set(kMainButton, "ENABLETEXT", enableText.toStdString());
    t.editor->form.ShowPage();
    t.selectMainButton();
    // The font controls flag is set after selecting, so it is the flag in force when the setter
    // runs.
    t.state().objectBox.fonts = fonts;
    SetLabelTextShown(t.state(), checked);
    const OverlayObject* label = t.label(kMainButton);
    QCOMPARE(label->visible, visible);
    QCOMPARE(label->textEnableState, state);
    const pugi::xml_node element = ResolveElementPath(t.state().document, kMainButton);
    // child() returns a null node when the element is absent, and a null node tests false.
    QCOMPARE(element.child("ENABLETEXT") ? QString(element.child_value("ENABLETEXT")) : "-",
             written);
  }

  // A face the machine lacks is kept by name in the label and in the document.
  void faceNameIsWrittenUnchanged() {
    TextEditor t;
    t.selectMainButton();
    const QString missing = QStringLiteral("No Such Face 7");
    // Guards the test: the face must really be absent from this machine.
    QVERIFY(!QFontDatabase::hasFamily(missing));
    SetLabelFontName(t.state(), missing);
    QCOMPARE(t.label(kMainButton)->font().family(), missing);
    QCOMPARE(t.value(kMainButton, "FONTNAME"), missing);
  }

  void sizeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Unlike the global size box, the per-object setter refuses an empty text.
    QTest::newRow("number") << "14" << QString();
    QTest::newRow("letters") << "1a"
                             << "'1a' is not a valid integer value";
    QTest::newRow("empty item") << ""
                                << "'' is not a valid integer value";
  }
  void sizeText() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    TextEditor t;
    t.selectMainButton();
    const OverlayObject* label = t.label(kMainButton);
    const int before = label->font().pixelSize();
    // The test expects ErrorFrom to give the raised message, and an empty text when the change is
    // accepted.
    QCOMPARE(ErrorFrom([&] { SetLabelFontSize(t.state(), text); }), message);
    const bool accepted = message.isEmpty();
    QCOMPARE(t.value(kMainButton, "FONTSIZE"), accepted ? text : QStringLiteral("9"));
    // A refused size leaves both FONTSIZE at "9" and the label's pixel size as it was.
    QCOMPARE(label->font().pixelSize(), accepted ? LabelFontPixels(text.toInt()) : before);
  }

  // A label whose font changes stands where the next page build puts it, whatever its
  // alignment and offsets: the live change and the build place it by the same rule.
  void labelStandsWhereTheBuildPutsIt_data() {
    // An empty align writes no ALIGN; the offsets go into XOFFSET and YOFFSET.
    QTest::addColumn<QString>("align");
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<QString>("size");
    QTest::newRow("centred, larger") << QString() << QPoint(0, 0) << "30";
    QTest::newRow("centred with offsets, smaller") << QString() << QPoint(7, -3) << "6";
    QTest::newRow("left with offsets") << "left" << QPoint(4, 2) << "24";
    QTest::newRow("right, larger") << "right" << QPoint(0, 0) << "18";
    QTest::newRow("center with offsets") << "center" << QPoint(-5, 6) << "14";
  }
  void labelStandsWhereTheBuildPutsIt() {
    QFETCH(QString, align);
    QFETCH(QPoint, offsets);
    QFETCH(QString, size);
    TextEditor t;
    pugi::xml_node button = ResolveElementPath(t.state().document, kMainButton);
    if (!align.isEmpty())
      WriteValue(button, "ALIGN", align.toStdString());
    WriteValue(button, "XOFFSET", std::to_string(offsets.x()));
    WriteValue(button, "YOFFSET", std::to_string(offsets.y()));
    // The page is shown again so the label is built from the new alignment and offsets.
    t.editor->form.ShowPage();
    t.selectMainButton();
    const QRect built = t.label(kMainButton)->bounds;
    SetLabelFontSize(t.state(), size);
    const QRect live = t.label(kMainButton)->bounds;
    // Guards the test: the new size must really change the label's size.
    QVERIFY(live.size() != built.size());
    t.editor->form.ShowPage();
    // After another build the label has exactly the bounds the live change gave it.
    QCOMPARE(t.label(kMainButton)->bounds, live);
  }

  void missingValueIsAppendedAsLastChild() {
    TextEditor t;
    pugi::xml_node element = ResolveElementPath(t.state().document, kMainButton);
    element.remove_child("FONTSTYLE");
    t.selectMainButton();
    SetLabelFontStyle(t.state(), {false, true, false, false});
    // When FONTSTYLE is missing, the setter adds it after every other child.
    QCOMPARE(QString(element.last_child().name()), QStringLiteral("FONTSTYLE"));
    QCOMPARE(QString(element.last_child().child_value()), QStringLiteral("ITALIC"));
  }

  void nothingSelectedOrNoLabelChangesNothing_data() {
    // False clears the selection; true selects an object with no label.
    QTest::addColumn<bool>("selectLabelless");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("object without label") << true;
  }
  void nothingSelectedOrNoLabelChangesNothing() {
    QFETCH(bool, selectLabelless);
    TextEditor t;
    const std::string before = Markup(t.state().document);
    OverlayObject* labelless = nullptr;
    if (selectLabelless) {
      // An OverlayImage object is pointed at the main button's element, so only its lack of a
      // label stops the setters.
      labelless = t.state().canvas.Create(ObjectKind::OverlayImage, QStringLiteral("Icon_9"));
      labelless->elementPath = QString::fromStdString(kMainButton);
    }
    t.state().canvas.setSelected(labelless);
    SetLabelTextShown(t.state(), false);
    SetLabelFontName(t.state(), QStringLiteral("Any"));
    // Even an invalid size is ignored: with no label nothing is checked or raised.
    SetLabelFontSize(t.state(), QStringLiteral("bad"));
    SetLabelFontStyle(t.state(), {true, true, true, true});
    // The document must be byte for byte the same as before all four setters ran.
    QCOMPARE(Bytes(Markup(t.state().document)), Bytes(before));
  }
};

// QTEST_MAIN makes a QApplication, which the editor's widgets need.
QTEST_MAIN(ObjectTextTest)
#include "test_object_text.moc"
