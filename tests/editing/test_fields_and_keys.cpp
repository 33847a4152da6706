// The number fields and the arrow keys: what a field takes, each field's handler, the "must be
// selected" path, negative offsets typed through "-", the MixerSpace field and the nudges.
#include <QTest>

#include "editing/field_handlers.h"
#include "editing/keyboard_nudge.h"
#include "editing/selection.h"
#include "editing_fixture.h"
#include "overlay/label_placement.h"

namespace pavona {

namespace {

// Types text into a field one character at a time, as the widget reports each change.
void Type(TextField& field, const QString& text) {
  // Each character goes through a separate Set call with the text so far, so a field's change
  // handler runs once per keystroke, as it would for a user typing.
  for (const QChar c : text)
    field.Set(field.value() + c);
}

// chopped(1) on an empty string gives an empty string, so a Backspace on an emptied field sets ""
// again instead of failing.
void Backspace(TextField& field) {
  field.Set(field.value().chopped(1));
}

}  // namespace

class FieldsAndKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty expected problem means the text is accepted. A lone "-", an empty string, a trailing
  // letter and an inner blank are each rejected with the same message pattern.
  void numberFieldProblems_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("digits") << "12" << QString();
    QTest::newRow("negative") << "-12" << QString();
    QTest::newRow("lone minus") << "-"
                                << "'-' is not a valid integer value";
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value";
    QTest::newRow("letters") << "12a"
                             << "'12a' is not a valid integer value";
    QTest::newRow("blank") << "1 2"
                           << "'1 2' is not a valid integer value";
    // A digit from another script is rejected too, so only the plain ASCII digits with an optional
    // leading minus count as an integer here.
    QTest::newRow("other digits") << QString(QChar(0x0663)) << "'٣' is not a valid integer value";
  }
  void numberFieldProblems() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(NumberFieldProblem(text), problem);
  }

  void emptiedSizeBecomesZeroThenTakesTheNextDigit() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(10, 10, 7, 30)));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint());
    // Width 7 loses its only digit. The emptied field is shown as "0", and both the shape and the
    // document take width 0 rather than keeping 7.
    Backspace(skin.panel().width);
    QCOMPARE(skin.panel().width.value(), QString("0"));
    QCOMPARE(shape.bounds.width(), 0);
    QCOMPARE(skin.valueOf("B", "WIDTH"), QString("0"));
    // Typing appends to the "0" left behind, so the field briefly holds "05". The handler writes 5
    // and shows "5", with the leading zero dropped.
    Type(skin.panel().width, "5");
    QCOMPARE(shape.bounds.width(), 5);
    QCOMPARE(skin.panel().width.value(), QString("5"));
    QCOMPARE(skin.valueOf("B", "WIDTH"), QString("5"));
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  void typingWithNothingSelectedAsksForASelection() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(10, 10, 7, 30)));
    // Each of the four fields gets a digit and then an emptying, and the left field is applied
    // with "3" and with "". That is ten edits in all against five expected prompts, so not every
    // edit asks for a selection.
    for (TextField* field : {&skin.panel().width, &skin.panel().xOffset, &skin.panel().yOffset,
                             &skin.panel().mixerSpacing}) {
      Type(*field, "4");
      Backspace(*field);
    }
    skin.panel().left.Set("3");
    ApplyLeftField(skin.state);
    skin.panel().left.Set("");
    ApplyLeftField(skin.state);
    QCOMPARE(skin.prompts.messages, QStringList(5, kSelectFirstMessage));
    // None of these edits reach the document: the width written by build stays 7.
    QCOMPARE(skin.valueOf("B", "WIDTH"), QString("7"));
  }

  void badTextInAPositionFieldChangesNothing() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(10, 10, 7, 30)));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint());
    // A lone "-" makes ApplyTopField raise the integer error, and the top stays 10. A complete
    // negative number is accepted, so positions may go above the page.
    skin.panel().top.Set("-");
    QCOMPARE(ErrorOf([&] { ApplyTopField(skin.state); }),
             QString("'-' is not a valid integer value"));
    QCOMPARE(shape.bounds.top(), 10);
    skin.panel().top.Set("-4");
    ApplyTopField(skin.state);
    QCOMPARE(shape.bounds.top(), -4);
    QCOMPARE(skin.valueOf("B", "Y"), QString("-4"));
  }

  // "-" alone leaves the label and the document; the digit after it places the label.
  void negativeOffsetTypedThroughMinus_data() {
    QTest::addColumn<bool>("vertical");
    QTest::newRow("x offset") << false;
    QTest::newRow("y offset") << true;
  }
  void negativeOffsetTypedThroughMinus() {
    QFETCH(bool, vertical);
    EditSkin skin;
    skin.build(GroupElement("B", QRect(100, 100, 80, 40), "<ALIGN>center</ALIGN>"));
    OverlayObject& shape = skin.shape("Screen_1");
    OverlayObject& label = *shape.companion(kLabelSuffix);
    PressObject(skin.state, shape, QPoint());
    const QPoint centred = label.bounds.topLeft();
    TextField& field = vertical ? skin.panel().yOffset : skin.panel().xOffset;
    const char* valueName = vertical ? "YOFFSET" : "XOFFSET";

    // The centred label starts with a zero offset, so one Backspace empties the field, and the
    // field shows "0" again.
    Backspace(field);  // "0" again: the emptied field turns into 0
    QCOMPARE(field.value(), QString("0"));
    // While the field holds only "-", neither the label nor the document changes, and the document
    // keeps offset 0.
    field.Set("-");
    QCOMPARE(label.bounds.topLeft(), centred);
    QCOMPARE(skin.valueOf("B", valueName), QString("0"));
    // "-" plus "4" becomes "-4". The label moves 4 pixels left or up from its centred place,
    // depending on the row.
    Type(field, "4");
    const QPoint moved = vertical ? QPoint(0, -4) : QPoint(-4, 0);
    QCOMPARE(label.bounds.topLeft(), centred + moved);
    QCOMPARE(skin.valueOf("B", valueName), QString("-4"));
    QCOMPARE(field.value(), QString("-4"));
  }

  // A lone "-" typed on the way to a negative spacing does not reach the document.
  void mixerSpaceWritesOnlyWholeNumbers() {
    EditSkin skin;
    // MIXERSPACE is read on the Screen_6 page, which is one of the pages where mixer copies are
    // made.
    skin.state.pageKey = "Screen_6";
    skin.build(GroupElement("A", QRect(10, 10, 20, 20)), "<MIXERSPACE>60</MIXERSPACE>");
    PressObject(skin.state, skin.shape("Screen_1"), QPoint());
    TextField& space = skin.panel().mixerSpacing;
    // The lone "-" is not written, so MIXERSPACE keeps its 60.
    space.Set("-");
    QCOMPARE(skin.pageValue("MIXERSPACE"), QString("60"));
    // Pressing the shape again after the half-typed "-" raises no prompt.
    PressObject(skin.state, skin.shape("Screen_1"), QPoint());
    QVERIFY(skin.prompts.messages.isEmpty());
    // Appending to "-" gives "-45", and that is written as a whole number.
    Type(space, "45");
    QCOMPARE(skin.pageValue("MIXERSPACE"), QString("-45"));
    // Clearing the field writes 0, like the size fields. The shape's own bounds stay where build
    // put them, because the spacing does not move the shape.
    space.Set("");
    QCOMPARE(space.value(), QString("0"));
    QCOMPARE(skin.pageValue("MIXERSPACE"), QString("0"));
    QCOMPARE(skin.shape("Screen_1").bounds, QRect(10, 10, 20, 20));
  }

  void arrowKeys_data() {
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("topLeft");
    const int ctrl = Qt::ControlModifier;
    const QRect middle(300, 200, 100, 40);
    // A plain arrow moves by 1 and Ctrl moves by 10. Shift, with or without Ctrl, moves by 1,
    // while the keypad flag does not stop the Ctrl step.
    QTest::newRow("down") << middle << int(Qt::Key_Down) << 0 << QPoint(300, 201);
    QTest::newRow("ctrl down") << middle << int(Qt::Key_Down) << ctrl << QPoint(300, 210);
    QTest::newRow("ctrl shift down")
        << middle << int(Qt::Key_Down) << (ctrl | int(Qt::ShiftModifier)) << QPoint(300, 201);
    QTest::newRow("shift down") << middle << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                << QPoint(300, 201);
    QTest::newRow("ctrl keypad down")
        << middle << int(Qt::Key_Down) << (ctrl | int(Qt::KeypadModifier)) << QPoint(300, 210);
    // The moves are clamped, never wrapped. Ctrl-up from 3 stops at 0 instead of -7, and left at 0
    // stays at 0.
    QTest::newRow("ctrl up at 3") << QRect(0, 3, 10, 10) << int(Qt::Key_Up) << ctrl << QPoint(0, 0);
    QTest::newRow("left at 0") << QRect(0, 3, 10, 10) << int(Qt::Key_Left) << 0 << QPoint(0, 3);
    QTest::newRow("right near the edge")
        << QRect(695, 3, 100, 10) << int(Qt::Key_Right) << 0 << QPoint(696, 3);
    // From 695, Ctrl-right would reach 705 but stops at 700. Ctrl-down from 435 stops at 440 in
    // the same way.
    QTest::newRow("ctrl right against the edge")
        << QRect(695, 3, 100, 10) << int(Qt::Key_Right) << ctrl << QPoint(700, 3);
    QTest::newRow("ctrl down against the bottom")
        << QRect(5, 435, 10, 40) << int(Qt::Key_Down) << ctrl << QPoint(5, 440);
  }
  void arrowKeys() {
    QFETCH(QRect, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, topLeft);
    EditSkin skin;
    skin.build(GroupElement("B", start));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint());
    QStringList groups;
    // The two callbacks record their order, so the check below shows the page tabs are turned off
    // before the write and on again after it.
    skin.state.window.disablePageTabs = [&] { groups << "tabs off"; };
    skin.state.window.enablePageTabs = [&] { groups << "tabs on"; };
    QVERIFY(NudgeSelection(skin.state, key, Qt::KeyboardModifiers(modifiers)));
    QCOMPARE(shape.bounds.topLeft(), topLeft);
    // The nudge writes X and Y to the element as well as moving the shape.
    QCOMPARE(skin.valueOf("B", "X"), QString::number(topLeft.x()));
    QCOMPARE(skin.valueOf("B", "Y"), QString::number(topLeft.y()));
    QCOMPARE(groups, (QStringList{"tabs off", "tabs on"}));
  }

  void keysWithoutASelectionAreConsumed() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(10, 10, 10, 10)));
    // With nothing selected, NudgeSelection returns true for any key, arrows or not, and moves
    // nothing. Once a shape is selected, a non-arrow key is no longer taken.
    QVERIFY(NudgeSelection(skin.state, Qt::Key_Down, Qt::NoModifier));
    QVERIFY(NudgeSelection(skin.state, Qt::Key_A, Qt::NoModifier));
    QCOMPARE(skin.shape("Screen_1").bounds.topLeft(), QPoint(10, 10));
    PressObject(skin.state, skin.shape("Screen_1"), QPoint());
    QVERIFY(!NudgeSelection(skin.state, Qt::Key_A, Qt::NoModifier));
  }

  // A failing write still gives the page tabs back.
  void failedNudgeEnablesThePageTabsAgain() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(10, 10, 10, 10)));
    PressObject(skin.state, skin.shape("Screen_1"), QPoint());
    bool tabsEnabled = true;
    skin.state.window.disablePageTabs = [&] { tabsEnabled = false; };
    skin.state.window.enablePageTabs = [&] { tabsEnabled = true; };
    // The mixer spacing handler is cleared, and the element path has an empty segment. This makes
    // the write raise an error inside NudgeSelection.
    skin.panel().mixerSpacing.onChange = nullptr;
    skin.shape("Screen_1").elementPath = "SCREENS__B";  // an empty name cannot be created
    QVERIFY(!ErrorOf([&] { NudgeSelection(skin.state, Qt::Key_Up, Qt::NoModifier); }).isEmpty());
    QVERIFY(tabsEnabled);
  }

  // An image is bounded by the page picture for keys and written at every key-down.
  void imageKeysWriteAtEveryKey() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(10, 10, 10, 10)));
    OverlayObject* icon = skin.state.canvas.Create(ObjectKind::OverlayImage, "Icon_1");
    icon->elementPath = "SCREENS_MAIN_ICONS_A";
    icon->setPicture(QImage(30, 20, QImage::Format_ARGB32));
    icon->bounds.moveTo(775, 5);
    skin.state.canvas.Place(icon);
    PressObject(skin.state, *icon, QPoint());
    // Q is not taken by NudgeSelection, yet ICONX already reads 775 after it.
    QVERIFY(!NudgeSelection(skin.state, Qt::Key_Q, Qt::NoModifier));
    QCOMPARE(skin.value("SCREENS_MAIN_ICONS_A", "ICONX"), std::string("775"));
    // The icon starts at 775 and is 30 wide. Ctrl-right ends at 770, left of its start, so the
    // bound pulls it back instead of adding 10. ICONHEIGHT is written from the 20-pixel picture.
    QVERIFY(NudgeSelection(skin.state, Qt::Key_Right, Qt::ControlModifier));
    QCOMPARE(icon->bounds.left(), 770);
    QCOMPARE(skin.value("SCREENS_MAIN_ICONS_A", "ICONX"), std::string("770"));
    QCOMPARE(skin.value("SCREENS_MAIN_ICONS_A", "ICONHEIGHT"), std::string("20"));
  }
};

}  // namespace pavona

QTEST_MAIN(pavona::FieldsAndKeysTest)
#include "test_fields_and_keys.moc"
