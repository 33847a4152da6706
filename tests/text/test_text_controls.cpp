// The text group of "Object Properties" in the window: selecting an object fills it from the
// label without writing, and each control then changes the label and the document together.
#include <QTest>

#include "overlay/overlay_object.h"
#include "text/widgets/colour_panel.h"
#include "text/widgets/colour_swatch.h"
#include "text_fixture.h"

using namespace pavona;

namespace {

const QString kMissingFace = QStringLiteral("No Such Face 7");

// Presses and releases the mouse on the middle of the element's shape.
void ClickShape(TextEditor& t, const std::string& path) {
  const OverlayObject* shape = t.shape(path);
  QVERIFY(shape);
  const QPoint middle = shape->bounds.center();
  QTest::mouseClick(t.c().pageArea, Qt::LeftButton, {}, middle);
}

// The editor with the main button carrying a face the machine lacks and a shown text, the
// second button green, and the main button selected by mouse.
struct SelectedEditor : TextEditor {
  SelectedEditor() {
    set(kMainButton, "FONTNAME", kMissingFace.toStdString());
    set(kMainButton, "ENABLETEXT", "True");
    set(kMainSecondButton, "FONTCOLOR", "#00FF00");
    editor->form.ShowPage();
    ClickShape(*this, kMainButton);
  }
};

}  // namespace

class TextControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void selectingFillsTheControlsAndWritesNothing() {
    SelectedEditor t;
    const MainWindowControls& c = t.c();
    QCOMPARE(t.state().canvas.selected(), t.shape(kMainButton));
    QVERIFY(c.objectFontBox->isEnabled());
    QVERIFY(c.textShownCheck->isEnabled());
    QCOMPARE(c.objectFontBox->currentText(), kMissingFace);
    QVERIFY(!QFontDatabase::hasFamily(kMissingFace));
    QVERIFY(c.objectUnderlineCheck->isChecked());
    QVERIFY(!c.objectBoldCheck->isChecked());
    QVERIFY(c.textShownCheck->isChecked());
    QCOMPARE(t.value(kMainButton, "FONTNAME"), kMissingFace);
    QCOMPARE(t.value(kMainButton, "FONTSIZE"), QStringLiteral("9"));
    QCOMPARE(t.value(kMainButton, "FONTSTYLE"), QStringLiteral("UNDERLINE"));
    QCOMPARE(t.value(kMainButton, "ENABLETEXT"), QStringLiteral("True"));
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  void controlsWriteTheDocumentAndTheLabel() {
    SelectedEditor t;
    const MainWindowControls& c = t.c();
    OverlayObject* label = t.label(kMainButton);

    QLineEdit* size = c.objectFontSizeBox->lineEdit();
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("20"));
    QCOMPARE(t.value(kMainButton, "FONTSIZE"), QStringLiteral("20"));
    QCOMPARE(label->font().pixelSize(), LabelFontPixels(20));

    c.objectBoldCheck->click();
    QCOMPARE(t.value(kMainButton, "FONTSTYLE"), QStringLiteral("BOLD|UNDERLINE"));
    QVERIFY(label->font().bold());
    c.objectUnderlineCheck->click();
    QCOMPARE(t.value(kMainButton, "FONTSTYLE"), QStringLiteral("BOLD"));

    const QString family = OtherScalableFamily(kMissingFace);
    c.objectFontBox->setCurrentFont(QFont(family));  // as the user's choice in the list
    QCOMPARE(t.value(kMainButton, "FONTNAME"), family);
    QCOMPARE(label->font().family(), family);

    c.textShownCheck->click();
    QCOMPARE(t.value(kMainButton, "ENABLETEXT"), QStringLiteral("False"));
    QVERIFY(!label->visible);
    QCOMPARE(label->textEnableState, kTextNoEnable);
    c.textShownCheck->click();
    QCOMPARE(t.value(kMainButton, "ENABLETEXT"), QStringLiteral("True"));
    QVERIFY(label->visible);

    // Nothing reached the other button.
    QCOMPARE(t.value(kMainSecondButton, "FONTSIZE"), QStringLiteral("9"));
    QCOMPARE(t.value(kMainSecondButton, "FONTSTYLE"), QStringLiteral("UNDERLINE"));
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  void badSizeIsRefused() {
    SelectedEditor t;
    QLineEdit* size = t.c().objectFontSizeBox->lineEdit();
    const int pixels = t.label(kMainButton)->font().pixelSize();
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("a"));
    QCOMPARE(t.editor->prompts.messages, QStringList{"'a' is not a valid integer value"});
    QCOMPARE(t.value(kMainButton, "FONTSIZE"), QStringLiteral("9"));
    QCOMPARE(t.label(kMainButton)->font().pixelSize(), pixels);
  }

  // An open per-object panel follows the selection.
  void openColourPanelFollowsTheSelection() {
    SelectedEditor t;
    const MainWindowControls& c = t.c();
    c.objectColourButton->click();
    QCOMPARE(c.objectColourPanel->preview()->colour(), QColor(1, 2, 3));
    ClickShape(t, kMainSecondButton);
    QCOMPARE(t.state().canvas.selected(), t.shape(kMainSecondButton));
    QVERIFY(c.objectColourPanel->isVisible());
    QCOMPARE(c.objectColourPanel->preview()->colour(), QColor(0, 255, 0));
    QCOMPARE(c.objectColourPanel->edit()->text(), QStringLiteral("#00FF00"));
    QTest::mouseClick(c.objectColourPanel->applyButton(), Qt::LeftButton);
    QCOMPARE(t.value(kMainSecondButton, "FONTCOLOR"), QStringLiteral("#00FF00"));
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"), QStringLiteral("#010203"));
  }
};

QTEST_MAIN(TextControlsTest)
#include "test_text_controls.moc"
