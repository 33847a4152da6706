// The two colour panels: their controls, the per-object and global Apply, the hue and
// saturation/lightness picker and the screen picker.
#include <QSignalSpy>
#include <QTest>

#include "document/value_text.h"
#include "text/colour_hints.h"
#include "text/label_colour.h"
#include "text/widgets/colour_panel.h"
#include "text/widgets/colour_swatch.h"
#include "text/widgets/hsl_colour_picker.h"
#include "text/widgets/screen_colour_picker.h"
#include "text_fixture.h"

using namespace pavona;

namespace {

// Expected text for colour text that names no colour; the tests compare it both with the hex
// field's tooltip and with the prompts raised.
const QString kInvalid = QStringLiteral("Invalid Color string");

// Finds a control by object name anywhere under the parent, since findChild searches recursively
// by default; the result is null when no control has that name.
template <class Widget>
Widget* Child(QWidget* parent, const char* name) {
  return parent->findChild<Widget*>(QString::fromLatin1(name));
}

// A picture of four coloured quarters.
QImage Quarters() {
  // A 40 by 30 RGB32 image filled with (10, 20, 30); the top-right quarter (x 20 to 39, y 0 to 14)
  // is (200, 100, 50) and the bottom-left quarter (x 0 to 19, y 15 to 29) is (0, 128, 255). So
  // point (30, 5) reads (200, 100, 50) and point (3, 29) reads (0, 128, 255).
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor(10, 20, 30));
  for (int y = 0; y < 15; ++y)
    for (int x = 20; x < 40; ++x)
      image.setPixelColor(x, y, QColor(200, 100, 50));
  for (int y = 15; y < 30; ++y)
    for (int x = 0; x < 20; ++x)
      image.setPixelColor(x, y, QColor(0, 128, 255));
  return image;
}

}  // namespace

// Each slot builds its own editor or panel, so no colour or selection carries from one test into
// the next.
class ColourPanelsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a panel's object name, its expected top-left and six child names in the order
  // picker, preview, caption, apply, edit, tool; editable is true only for the per-object panel.
  void panelsAtTheirPlacesHiddenAtStart_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QStringList>("names");  // picker, preview, caption, apply, edit, tool
    QTest::addColumn<bool>("editable");
    QTest::newRow("per object") << "ColorPanel" << QPoint(440, 440)
                                << QStringList{"ColorPicker",   "ColorPreview", "Label18",
                                               "ColorButtonOK", "LColorEdit",   "LColorPickerTool"}
                                << true;
    QTest::newRow("global") << "ColorPanel2" << QPoint(730, 440)
                            << QStringList{"ColorPicker2",   "ColorPreview2", "Label19",
                                           "ColorButtonOK2", "GColorEdit",    "GColorPickerTool"}
                            << false;
  }
  // Checks that each panel has size 233 by 215 at its place, starts hidden until its button opens
  // it, holds every named control with the expected texts, and keeps each direct child inside its
  // own rect.
  void panelsAtTheirPlacesHiddenAtStart() {
    QFETCH(QString, panel);
    QFETCH(QPoint, place);
    QFETCH(QStringList, names);
    QFETCH(bool, editable);
    Editor editor;
    auto* found = editor.form.findChild<ColourPanel*>(panel);
    QVERIFY(found);
    // geometry() is relative to the panel's parent, so the place is a position in the form.
    QCOMPARE(found->geometry(), QRect(place, QSize(233, 215)));
    QVERIFY(found->isHidden());
    QVERIFY(Child<HslColourPicker>(found, qPrintable(names[0])));
    QVERIFY(Child<ColourSwatch>(found, qPrintable(names[1])));
    QCOMPARE(Child<QLabel>(found, qPrintable(names[2]))->text(), QStringLiteral("Color Preview"));
    QCOMPARE(Child<QPushButton>(found, qPrintable(names[3]))->text(), QStringLiteral("Apply"));
    // The global panel's hex field is expected read-only, the per-object one editable.
    QCOMPARE(Child<QLineEdit>(found, qPrintable(names[4]))->isReadOnly(), !editable);
    QCOMPARE(Child<ScreenColourButton>(found, qPrintable(names[5]))->text(),
             QStringLiteral("Pick Color"));
    // Every control lies inside the panel.
    for (QWidget* child : found->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      QVERIFY2(found->rect().contains(child->geometry()), qPrintable(child->objectName()));
  }

  // Opening the panel loads the selected label's colour (1, 2, 3), shown as "#010203"; typing
  // "FF0000" over the selection ends as "#FF0000", and the preview and picker follow the typed
  // text before anything is applied.
  void typedColourIsApplied() {
    TextEditor t;
    t.selectMainButton();
    const MainWindowControls& c = t.c();
    // Clicking the object colour button is what opens the panel; clicking it again closes it, as
    // closingWithFontColourWritesNothing shows.
    c.objectColourButton->click();
    QVERIFY(c.objectColourPanel->isVisible());
    QCOMPARE(c.objectColourPanel->preview()->colour(), QColor(1, 2, 3));
    QCOMPARE(c.objectColourPanel->edit()->text(), QStringLiteral("#010203"));

    QLineEdit* edit = c.objectColourPanel->edit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("FF0000"));
    QVERIFY(t.editor->prompts.messages.isEmpty());  // the prefixes were only marked
    QCOMPARE(edit->text(), QStringLiteral("#FF0000"));
    QCOMPARE(c.objectColourPanel->preview()->colour(), QColor(Qt::red));
    QCOMPARE(c.objectColourPanel->picker()->colour(), QColor(Qt::red));

    // Apply writes FONTCOLOR into the document, sets the label's textColour and hides the panel in
    // one step.
    QTest::mouseClick(c.objectColourPanel->applyButton(), Qt::LeftButton);
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"), QStringLiteral("#FF0000"));
    QCOMPARE(t.label(kMainButton)->textColour, QColor(Qt::red));
    QVERIFY(!c.objectColourPanel->isVisible());
    // Only the selected button changes; the second button on the page keeps its old colour.
    QCOMPARE(t.value(kMainSecondButton, "FONTCOLOR"), QStringLiteral("#010203"));
  }

  // A text that names no colour is marked while typed, told on Enter, and gives way to the
  // preview's colour when the field is left.
  void badColourTextIsMarkedThenToldOnEnter() {
    TextEditor t;
    t.selectMainButton();
    const MainWindowControls& c = t.c();
    c.objectColourButton->click();
    QLineEdit* edit = c.objectColourPanel->edit();
    edit->setFocus();
    edit->selectAll();
    // "#12" is too short to name a colour: the tooltip marks it at once, yet no prompt is raised
    // while typing.
    QTest::keyClicks(edit, QStringLiteral("#12"));
    QCOMPARE(edit->toolTip(), kInvalid);
    QVERIFY(t.editor->prompts.messages.isEmpty());
    // Enter raises exactly one prompt, with the same text as the tooltip.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(t.editor->prompts.messages, QStringList{kInvalid});
    // Moving focus off the field puts back the preview's colour "#010203" and clears the tooltip;
    // nothing reaches the document.
    c.objectColourPanel->applyButton()->setFocus();
    QCOMPARE(edit->text(), QStringLiteral("#010203"));
    QVERIFY(edit->toolTip().isEmpty());
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"), QStringLiteral("#010203"));
  }

  // Escape and Cancel close the panel and apply nothing.
  void escapeAndCancelCloseUnapplied_data() {
    // True closes with the Escape key in the hex field, false with the panel's Cancel button.
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("cancel") << false;
  }
  void escapeAndCancelCloseUnapplied() {
    QFETCH(bool, escape);
    TextEditor t;
    t.selectMainButton();
    const MainWindowControls& c = t.c();
    c.objectColourButton->click();
    QLineEdit* edit = c.objectColourPanel->edit();
    edit->setFocus();
    edit->selectAll();
    // A valid colour is typed first, so the test shows that even a usable colour is dropped on
    // close.
    QTest::keyClicks(edit, QStringLiteral("#FF0000"));
    if (escape)
      QTest::keyClick(edit, Qt::Key_Escape);
    else
      QTest::mouseClick(c.objectColourPanel->cancelButton(), Qt::LeftButton);
    QVERIFY(!c.objectColourPanel->isVisible());
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"), QStringLiteral("#010203"));
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  void closingWithFontColourWritesNothing() {
    TextEditor t;
    t.selectMainButton();
    const MainWindowControls& c = t.c();
    c.objectColourButton->click();
    // The third field is the whole-screen flag; windowOnlyPickingSaysSo shows that false adds the
    // window-only note, so true here leaves it off.
    c.objectColourPanel->pickTool()->pickFrom({Quarters(), QRect(0, 0, 40, 30), true});
    // Point (30, 5) of the overlay lies in the top-right quarter of the picture, so the preview
    // takes (200, 100, 50).
    QTest::mouseClick(c.objectColourPanel->pickTool()->overlay(), Qt::LeftButton, {},
                      QPoint(30, 5));
    QCOMPARE(c.objectColourPanel->preview()->colour(), QColor(200, 100, 50));
    // A second click on the colour button closes the panel without Apply, so the picked colour
    // reaches neither the label nor the document.
    c.objectColourButton->click();
    QVERIFY(!c.objectColourPanel->isVisible());
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"), QStringLiteral("#010203"));
    QCOMPARE(t.label(kMainButton)->textColour, QColor(1, 2, 3));
    // Opened again, it starts from the label's colour.
    c.objectColourButton->click();
    QCOMPARE(c.objectColourPanel->preview()->colour(), QColor(1, 2, 3));
  }

  // A label without FONTCOLOR shows the canvas text colour; Apply writes exactly that.
  void labelWithoutColourTakesTheCanvasTextColour() {
    TextEditor t;
    // Removing FONTCOLOR and showing the page again rebuilds the label from the document, which
    // leaves its textColour invalid.
    ResolveElementPath(t.state().document, kMainButton).remove_child("FONTCOLOR");
    t.editor->form.ShowPage();
    t.selectMainButton();
    // The canvas text colour is the page area's WindowText palette colour; the panel starts from
    // it when the label has none.
    const QColor canvasText = t.c().pageArea->palette().color(QPalette::WindowText);
    QVERIFY(!t.label(kMainButton)->textColour.isValid());
    t.c().objectColourButton->click();
    QTest::mouseClick(t.c().objectColourPanel->applyButton(), Qt::LeftButton);
    // The expected text goes through the same ColourToText(ToColour()) conversion the panel's hex
    // field is compared with in fieldAndHueStripChooseTheColour.
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"),
             QString::fromStdString(ColourToText(ToColour(canvasText))));
    QCOMPARE(t.label(kMainButton)->textColour, canvasText);
  }

  void applyWithoutSelectionWritesNothing() {
    TextEditor t;
    t.selectMainButton();
    t.c().objectColourButton->click();
    // Sets a colour as if it had been picked, so Apply has a colour different from the label's to
    // write.
    t.c().objectColourPanel->chain().setPickerColour(Qt::blue);
    // The selection is cleared while the panel is still open; Apply then writes nothing and raises
    // no prompt.
    t.state().canvas.setSelected(nullptr);
    QTest::mouseClick(t.c().objectColourPanel->applyButton(), Qt::LeftButton);
    QCOMPARE(t.value(kMainButton, "FONTCOLOR"), QStringLiteral("#010203"));
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  void fieldAndHueStripChooseTheColour() {
    ScriptedPrompts prompts;
    // A standalone panel: the list names the panel, picker, preview, caption, apply button, hex
    // field and pick tool, and true makes the hex field editable.
    ColourPanel panel(prompts, {"P", "Picker", "Preview", "Caption", "Apply", "Edit", "Tool"},
                      true);
    panel.show();
    HslColourPicker* picker = panel.picker();
    const QRect hue = picker->hueRect();
    const QRect field = picker->fieldRect();
    // The bottom of the hue strip is expected to give hue 359.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(hue.center().x(), hue.bottom()));
    // At the right edge of the field's middle row saturation is 255 and lightness about 128, so x
    // follows saturation and y lightness.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(field.right(), field.center().y()));
    const QColor chosen = picker->colour();
    QCOMPARE(picker->hue(), 359);
    QCOMPARE(picker->saturation(), 255);
    QVERIFY(qAbs(picker->lightness() - 128) <= 2);
    // fromHsl(...).rgb() is wrapped in a new QColor because QColor equality also compares the
    // colour spec; this makes an RGB colour to compare with the picker's.
    QCOMPARE(chosen, QColor(QColor::fromHsl(359, 255, picker->lightness()).rgb()));
    QCOMPARE(panel.preview()->colour(), chosen);
    // The hex field shows the same colour through ColourToText, so picker, preview and field stay
    // in step.
    QCOMPARE(panel.edit()->text(), QString::fromStdString(ColourToText(ToColour(chosen))));
    // The top of the field is white and its bottom black, whatever the hue. (A null point
    // would mean the middle to QTest.)
    QTest::mouseClick(picker, Qt::LeftButton, {}, field.topLeft() + QPoint(1, 0));
    // previewColour() on the chain is what the preview swatch shows.
    QCOMPARE(panel.chain().previewColour(), QColor(Qt::white));
    QTest::mouseClick(picker, Qt::LeftButton, {}, field.bottomRight());
    QCOMPARE(panel.edit()->text(), QStringLiteral("#000000"));
  }

  // A grey has no hue: the strip keeps the hue it showed.
  void greyKeepsTheHue() {
    HslColourPicker picker;
    picker.resize(200, 100);
    // Pure green has hue 120.
    picker.setColour(QColor(0, 255, 0));
    QCOMPARE(picker.hue(), 120);
    // A grey has no hue in Qt's HSL (its hue reads -1), so the picker keeps 120 and only
    // saturation drops to 0, while colour() still returns the grey exactly.
    picker.setColour(QColor(90, 90, 90));
    QCOMPARE(picker.hue(), 120);
    QCOMPARE(picker.saturation(), 0);
    QCOMPARE(picker.colour(), QColor(90, 90, 90));
  }

  void draggingOverTheFieldReusesItsPicture() {
    HslColourPicker picker;
    picker.resize(217, 124);
    picker.setColour(QColor(255, 0, 0));
    // grab() forces a paint, so the picture of the field is made before the count is read.
    picker.grab();
    const int made = picker.fieldImagesMade();
    const QRect field = picker.fieldRect();
    QTest::mousePress(&picker, Qt::LeftButton, {}, field.topLeft() + QPoint(5, 5));
    for (int step = 0; step < 20; ++step) {
      // A move event with button NoButton and buttons LeftButton is a drag; each step moves 9
      // right and 5 down from (5, 5) inside the field, changing saturation and lightness but not
      // hue.
      QMouseEvent move(
          QEvent::MouseMove, QPointF(field.left() + 5 + step * 9, field.top() + 5 + step * 5),
          picker.mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&picker, &move);
      picker.grab();
    }
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, field.center());
    // No new picture of the field was made during the drag, since the hue never changed.
    QCOMPARE(picker.fieldImagesMade(), made);
    // The drag did move the chosen colour away from the grey axis.
    QVERIFY(picker.saturation() > 0);
    // A new hue makes one picture; going back to the old one makes none.
    picker.setColour(QColor(0, 0, 255));
    picker.grab();
    picker.setColour(QColor(255, 0, 0));
    picker.grab();
    QCOMPARE(picker.fieldImagesMade(), made + 1);
  }

  void hints_data() {
    // Each row pairs a hint made by a hint function with the exact text it must produce.
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hue") << HueHint(120) << "Hue: 120";
    // The field hint gives HSL saturation and lightness, then the hex with two upper-case digits
    // per channel and no '#': (255, 0, 0) gives S 255, L 128 and FF0000.
    QTest::newRow("field") << SaturationLightnessHint(QColor(255, 0, 0))
                           << "S: 255 L: 128\nHex: FF0000";
    // Grey (10, 10, 10) gives S 0, L 10 and 0A0A0A, so single-digit channels are padded with a
    // zero.
    QTest::newRow("field grey") << SaturationLightnessHint(QColor(10, 10, 10))
                                << "S: 0 L: 10\nHex: 0A0A0A";
    // The screen hint lists the decimal channels, then the hex of the same colour.
    QTest::newRow("screen") << ScreenPickHint(QColor(1, 2, 255)) << "RGB(1, 2, 255)\nHex: 0102FF";
  }
  void hints() {
    QFETCH(QString, hint);
    QFETCH(QString, expected);
    QCOMPARE(hint, expected);
  }

  void screenPickerTakesThePixelOrCancels_data() {
    // at is where the overlay is clicked, escape cancels instead, and picked is the expected
    // pixel; the escape row's invalid colour is never compared.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QColor>("picked");
    QTest::newRow("top right") << QPoint(30, 5) << false << QColor(200, 100, 50);
    QTest::newRow("bottom left") << QPoint(3, 29) << false << QColor(0, 128, 255);
    QTest::newRow("escape") << QPoint(30, 5) << true << QColor();
  }
  void screenPickerTakesThePixelOrCancels() {
    QFETCH(QPoint, at);
    QFETCH(bool, escape);
    QFETCH(QColor, picked);
    ScriptedPrompts prompts;
    ColourPanel panel(prompts, {"P", "Picker", "Preview", "Caption", "Apply", "Edit", "Tool"},
                      true);
    // Green is set before picking, so a cancelled pick is seen to leave this colour in place.
    panel.chain().setPickerColour(Qt::green);
    ScreenColourButton* tool = panel.pickTool();
    QSignalSpy spy(tool, &ScreenColourButton::colourPicked);
    tool->pickFrom({Quarters(), QRect(0, 0, 40, 30), true});
    // QPointer becomes null once the overlay is deleted, which is how the test sees it close.
    QPointer<PickOverlay> overlay = tool->overlay();
    QVERIFY(overlay);
    QTest::mouseMove(overlay, at);
    // The overlay tracks the pointer position as the mouse moves over it.
    QCOMPARE(overlay->pointer(), at);
    if (escape)
      QTest::keyClick(overlay, Qt::Key_Escape);
    else
      QTest::mouseClick(overlay, Qt::LeftButton, {}, at);
    // QTRY_VERIFY keeps running the event loop until the check passes or times out, so deferred
    // deletion of the overlay gets its chance.
    QTRY_VERIFY(!overlay);  // closed and gone
    // colourPicked fires once for a click and never for Escape.
    QCOMPARE(spy.count(), escape ? 0 : 1);
    const QColor expected = escape ? QColor(Qt::green) : picked;
    QCOMPARE(panel.chain().previewColour(), expected);
    QCOMPARE(panel.picker()->colour(), expected);
    if (!escape)
      QCOMPARE(tool->toolTip(), ScreenPickHint(picked));
  }

  void windowOnlyPickingSaysSo() {
    ScriptedPrompts prompts;
    ColourPanel panel(prompts, {"P", "Picker", "Preview", "Caption", "Apply", "Edit", "Tool"},
                      true);
    ScreenColourButton* tool = panel.pickTool();
    // Before any window-only pick the tooltip carries no note.
    QVERIFY(!tool->toolTip().contains(kWindowOnlyNote));
    // A false whole-screen flag adds kWindowOnlyNote to the tooltip as soon as picking starts.
    tool->pickFrom({Quarters(), QRect(0, 0, 40, 30), false});
    QVERIFY(tool->toolTip().contains(kWindowOnlyNote));
    QTest::mouseClick(tool->overlay(), Qt::LeftButton, {}, QPoint(3, 29));
    // After the pick the note follows the hint on its own line.
    QCOMPARE(tool->toolTip(), ScreenPickHint(QColor(0, 128, 255)) + "\n" + kWindowOnlyNote);
  }

  // Whatever the platform allows, the grab covers the place it says it shows.
  void grabCoversItsPlace() {
    QWidget window;
    window.resize(120, 80);
    window.show();
    // GrabForPicking returns the grabbed picture, the global rectangle it stands for and whether
    // that is the whole screen.
    const PickSource source = GrabForPicking(window);
    // The picture and its rectangle always match in size, so a point in the rectangle maps onto
    // one pixel.
    QCOMPARE(source.image.size(), source.geometry.size());
    if (!source.wholeScreen)
      QCOMPARE(source.geometry, QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
  }
};

// QTEST_MAIN makes a QApplication, which these widget tests need.
QTEST_MAIN(ColourPanelsTest)
#include "test_colour_panels.moc"
