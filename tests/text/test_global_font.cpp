// Global font changes through the "Global Control" group: what each control writes, where,
// and the page shown again afterwards.
#include <QTest>

#include "overlay/overlay_object.h"
#include "text/widgets/colour_panel.h"
#include "text_fixture.h"

using namespace pavona;

namespace {

// Values the tests expect untouched buttons to keep, indexed by Operation: "9" is FONTSIZE and
// "#010203" FONTCOLOR; the old UNDERLINE is checked to be gone once the style is changed.
const std::string kOld[] = {"Old Face", "9", "UNDERLINE", "#010203"};

// The order is used as an index into kOld, ElementOf's names and the row names in
// changeReachesItsScope_data, so all four must stay in step.
enum Operation { FaceName, Size, Style, Colour };

// Names the element each operation writes.
const char* ElementOf(Operation operation) {
  static const char* names[] = {"FONTNAME", "FONTSIZE", "FONTSTYLE", "FONTCOLOR"};
  return names[operation];
}

// Makes the change through the controls; returns the text it should write.
QString Perform(TextEditor& t, Operation operation) {
  const MainWindowControls& c = t.c();
  switch (operation) {
    case FaceName: {
      // The box is moved to the family OtherScalableFamily gives for the current one, and that
      // family name is the text expected in FONTNAME.
      const QString family = OtherScalableFamily(c.globalFontBox->currentFont().family());
      c.globalFontBox->setCurrentFont(QFont(family));
      return family;
    }
    case Size:
      // Setting the size box's text is enough to write; no Apply step is involved.
      c.globalFontSizeBox->setCurrentText(QStringLiteral("14"));
      return QStringLiteral("14");
    case Style:
      // One click turns italic on; the expected text is "ITALIC" alone, so the old UNDERLINE must
      // not be carried along.
      c.globalItalicCheck->click();
      return QStringLiteral("ITALIC");
    case Colour:
      // The colour goes through the global panel: open it, set the colour, Apply; (0x12, 0x34,
      // 0x56) is written as "#123456".
      c.globalColourButton->click();
      c.globalColourPanel->chain().setPickerColour(QColor(0x12, 0x34, 0x56));
      QTest::mouseClick(c.globalColourPanel->applyButton(), Qt::LeftButton);
      return QStringLiteral("#123456");
  }
  // Reached only for a value outside the enum; the empty text then fails the test's check.
  return QString();
}

// Whether the rebuilt label shows what the operation wrote.
bool LabelShows(const OverlayObject& label, Operation operation, const QString& written) {
  // Size is compared through LabelFontPixels, the conversion the label applies to a size value.
  switch (operation) {
    case FaceName:
      return label.font().family() == written;
    case Size:
      return label.font().pixelSize() == LabelFontPixels(written.toInt());
    case Style:
      // Italic must be set and the old underline gone.
      return label.font().italic() && !label.font().underline();
    case Colour:
      return label.textColour == QColor(written);
  }
  return false;
}

}  // namespace

class GlobalFontTest : public QObject {
  Q_OBJECT

 private slots:
  void changeReachesItsScope_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("currentScreenOnly");
    const char* names[] = {"face name", "size", "style", "colour"};
    // Two rows per operation, one for the whole skin and one for the current screen only: eight in
    // all.
    for (int operation : {FaceName, Size, Style, Colour}) {
      QTest::addRow("%s, whole skin", names[operation]) << operation << false;
      QTest::addRow("%s, current screen", names[operation]) << operation << true;
    }
  }
  void changeReachesItsScope() {
    QFETCH(int, operation);
    QFETCH(bool, currentScreenOnly);
    TextEditor t;
    // The current-page-only check box decides how far the change reaches.
    t.c().currentPageOnlyCheck->setChecked(currentScreenOnly);
    t.selectMainButton();

    const auto op = static_cast<Operation>(operation);
    const QString written = Perform(t, op);
    QVERIFY(!written.isEmpty());
    QVERIFY2(t.editor->prompts.messages.isEmpty(),
             qPrintable(t.editor->prompts.messages.join("; ")));
    const char* name = ElementOf(op);
    // Both buttons on the current page take the new value in either scope.
    for (const std::string& path : {kMainButton, kMainSecondButton})
      QCOMPARE(t.value(path, name), written);
    // With current page only, the media and dialog buttons keep their old value; otherwise they
    // take the new one.
    const QString elsewhere = currentScreenOnly ? QString::fromStdString(kOld[op]) : written;
    for (const std::string& path : {kMediaButton, kDialogButton})
      QCOMPARE(t.value(path, name), elsewhere);

    // The page was built again from the document; the button stays selected and its text
    // controls show what the change gave it.
    const OverlayObject* selected = t.state().canvas.selected();
    QVERIFY(selected);
    QCOMPARE(selected->elementPath.toStdString(), kMainButton);
    QVERIFY(t.c().objectFontBox->isEnabled());
    if (op == FaceName)
      QCOMPARE(t.c().objectFontBox->faceName(), written);
    if (op == Size)
      QCOMPARE(t.c().objectFontSizeBox->currentText(), written);
    if (op == Style)
      QVERIFY(t.c().objectItalicCheck->isChecked());
    for (const std::string& path : {kMainButton, kMainSecondButton}) {
      const OverlayObject* label = t.label(path);
      QVERIFY(label);
      QVERIFY(LabelShows(*label, op, written));
    }
    // After any change the global colour panel is not shown, including after Apply in the colour
    // case.
    QVERIFY(!t.c().globalColourPanel->isVisible());
  }

  void sizeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // "-3" and an empty text are accepted as written, with no message.
    QTest::newRow("number") << "-3" << QString();
    QTest::newRow("empty") << "" << QString();
    // Letters and a leading blank are refused with a message, and every FONTSIZE keeps its "9".
    QTest::newRow("letters") << "1a"
                             << "'1a' is not a valid integer value";
    QTest::newRow("blank") << " 12"
                           << "' 12' is not a valid integer value";
  }
  void sizeText() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    TextEditor t;
    // Setting the box's text writes at once, without any other step.
    t.c().globalFontSizeBox->setCurrentText(text);
    QCOMPARE(t.editor->prompts.messages, message.isEmpty() ? QStringList() : QStringList{message});
    const QString expected = message.isEmpty() ? text : QStringLiteral("9");
    for (const std::string& path : {kMainButton, kMediaButton, kDialogButton})
      QCOMPARE(t.value(path, "FONTSIZE"), expected);
  }

  // Each keystroke is a change: emptying the field and typing a size again reaches every
  // size, the emptied ones included.
  void typingASizeAfterEmptyingTheField() {
    TextEditor t;
    QLineEdit* field = t.c().globalFontSizeBox->lineEdit();
    field->selectAll();
    // Emptying the field is already a change: the media button's size becomes empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(t.value(kMediaButton, "FONTSIZE"), QString());
    // The two keystrokes write "1" then "12", and the emptied sizes are reached again.
    QTest::keyClicks(field, QStringLiteral("12"));
    for (const std::string& path : {kMainButton, kMediaButton, kDialogButton})
      QCOMPARE(t.value(path, "FONTSIZE"), QStringLiteral("12"));
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  void styleCarriesAllFourBoxes() {
    TextEditor t;
    const MainWindowControls& c = t.c();
    // The dialog button is read so the test shows the change reaches beyond the current page.
    const auto style = [&t] { return t.value(kDialogButton, "FONTSTYLE"); };
    c.globalBoldCheck->click();
    // Each click rewrites the style from all four boxes, names joined by '|' with BOLD before
    // STRIKEOUT.
    QCOMPARE(style(), QStringLiteral("BOLD"));
    c.globalStrikeOutCheck->click();
    QCOMPARE(style(), QStringLiteral("BOLD|STRIKEOUT"));
    c.globalBoldCheck->click();
    QCOMPARE(style(), QStringLiteral("STRIKEOUT"));
    c.globalStrikeOutCheck->click();
    QCOMPARE(style(), QString());
    // With no box checked the style is empty everywhere, so the main button's old UNDERLINE is not
    // kept.
    QCOMPARE(t.value(kMainButton, "FONTSTYLE"), QString());
  }

  void closingTheGlobalPanelWritesNothing() {
    TextEditor t;
    const MainWindowControls& c = t.c();
    t.selectMainButton();
    c.globalColourButton->click();
    QVERIFY(c.globalColourPanel->isVisible());
    // While the global panel is open, the per-object colour button cannot be used.
    QVERIFY(!c.objectColourButton->isEnabled());  // the per-object text group is off
    c.globalColourPanel->chain().setPickerColour(Qt::red);
    // Closing with the button again applies nothing: the media button keeps "#010203".
    c.globalColourButton->click();
    QVERIFY(!c.globalColourPanel->isVisible());
    QCOMPARE(t.value(kMediaButton, "FONTCOLOR"), QStringLiteral("#010203"));
    // The panel keeps the colour it last had.
    c.globalColourButton->click();
    QCOMPARE(c.globalColourPanel->chain().previewColour(), QColor(Qt::red));
    // The red set before closing is still in the preview and the hex field.
    QCOMPARE(c.globalColourPanel->edit()->text(), QStringLiteral("#FF0000"));
  }
};

QTEST_MAIN(GlobalFontTest)
#include "test_global_font.moc"
