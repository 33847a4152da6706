// The property panel with several objects selected: each field shows what they share or stays
// empty; a value typed or a text control used sets it on each of them, written through its own
// write, as one undo step. Shift-dragging one of them resizes them all by the same change.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <memory>

#include "editing/property_display.h"
#include "page_pointer.h"
#include "sample_skin_client/sample_skin.h"
#include "text/text_fixture.h"
#include "text/widgets/colour_panel.h"

namespace pavona {

namespace {

// The numbers of the element's values, relative to the menu for a menu button.
QRect WrittenBounds(EditorState& state, const OverlayObject* object) {
  const std::string path = object->elementPath.toStdString();
  const bool icon = object->name.contains(kIconPrefix);
  const auto number = [&](const char* plain, const char* ofIcon) {
    return QString::fromStdString(Value(state, path, icon ? ofIcon : plain)).toInt();
  };
  const int x = number("X", "ICONX");
  const int y = number("Y", "ICONY");
  const int width = number("WIDTH", "ICONWIDTH");
  const int height = number("HEIGHT", "ICONHEIGHT");
  return QRect(x, y, width, height);
}

QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SavedBytes(const EditorState& state) {
  return QByteArray::fromStdString(state.document.SavedBytes());
}

// Types text over what the field shows, key by key, as the user does.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();  // the focus selects the text on the next turn
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// The main page of the small catalog skin with its two buttons selected by mouse, the first
// the key object.
using ElementValues = std::vector<std::pair<const char*, std::string>>;

struct TwoButtons : TextEditor {
  explicit TwoButtons(const ElementValues& second) {
    for (const std::string& path : {kMainButton, kMainSecondButton})
      set(path, "ENABLETEXT", "True");
    for (const auto& [name, value] : second)
      set(kMainSecondButton, name, value);
    editor->form.ShowPage();
    shownBytes = state().document.SavedBytes();
    SelectByClicks(c().pageArea, state(), {shape(kMainButton), shape(kMainSecondButton)});
  }

  // What a save would have written before the selecting clicks.
  std::string shownBytes;
};

// Three objects of the sample skin's main page: a menu button, a button and an icon, away from
// the page's edges.
std::vector<OverlayObject*> MenuButtonShapeAndIcon(Editor& editor) {
  editor.c().menuCheck->click();
  editor.c().iconsCheck->click();
  const EditorState& state = editor.state();
  std::vector<OverlayObject*> chosen;
  const std::vector<OverlayObject*> shapes = FreeShapes(state);
  for (OverlayObject* shape : shapes)
    if (shape->elementPath.contains("MAIN_MENU_BUTTONS_")) {
      chosen.push_back(shape);
      break;
    }
  for (OverlayObject* shape : shapes)
    if (!shape->elementPath.contains("MAIN_MENU_BUTTONS_") && shape->bounds.left() > 20 &&
        shape->bounds.top() > 20) {
      chosen.push_back(shape);
      break;
    }
  for (OverlayObject* object : SelectableObjects(state))
    if (object->name.contains(kIconPrefix) && OnlyOver(state, object).x() >= 0) {
      chosen.push_back(object);
      break;
    }
  return chosen;
}

}  // namespace

class SharedPropertiesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    skinFile = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
  }

  // The first button stands at 10, 10 and is 10 by 10.
  void positionFieldsShowWhatIsShared_data() {
    QTest::addColumn<QRect>("second");
    QTest::addColumn<QStringList>("shown");  // Left, Top, Width, Height
    QTest::newRow("same size") << QRect(40, 10, 10, 10) << QStringList{"", "10", "10", "10"};
    QTest::newRow("same left") << QRect(10, 25, 20, 12) << QStringList{"10", "", "", ""};
    QTest::newRow("nothing shared") << QRect(30, 30, 30, 30) << QStringList{"", "", "", ""};
  }
  void positionFieldsShowWhatIsShared() {
    QFETCH(QRect, second);
    QFETCH(QStringList, shown);
    TwoButtons t(ElementValues{{"X", std::to_string(second.x())},
                               {"Y", std::to_string(second.y())},
                               {"WIDTH", std::to_string(second.width())},
                               {"HEIGHT", std::to_string(second.height())}});
    const MainWindowControls& c = t.c();
    QCOMPARE(t.state().canvas.selection().size(), std::size_t(2));
    QCOMPARE(c.objectPropertiesGroup->title(), t.shape(kMainButton)->title + " Object Properties");
    const QStringList fields{c.leftField->text(), c.topField->text(), c.widthField->text(),
                             c.heightField->text()};
    QCOMPARE(fields, shown);
    QVERIFY(c.widthField->isEnabled());
    // Showing is no edit.
    QCOMPARE(t.state().document.SavedBytes(), t.shownBytes);
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  // The first button's label: "Old Face", 9 points, underlined, #010203.
  void textControlsShowWhatIsShared_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QStringList>("shown");  // face, size, colour
    QTest::addColumn<int>("bold");
    QTest::addColumn<int>("underline");
    QTest::newRow("all shared") << "Old Face"
                                << "9"
                                << "UNDERLINE"
                                << "#010203" << QStringList{"Old Face", "9", "#010203"}
                                << int(Qt::Unchecked) << int(Qt::Checked);
    QTest::newRow("style differs") << "Old Face"
                                   << "9"
                                   << "BOLD"
                                   << "#010203" << QStringList{"Old Face", "9", "#010203"}
                                   << int(Qt::PartiallyChecked) << int(Qt::PartiallyChecked);
    QTest::newRow("face, size and colour differ")
        << "Other Face"
        << "12"
        << "UNDERLINE"
        << "#00FF00" << QStringList{"", "", ""} << int(Qt::Unchecked) << int(Qt::Checked);
  }
  void textControlsShowWhatIsShared() {
    QFETCH(QString, face);
    QFETCH(QString, size);
    QFETCH(QString, style);
    QFETCH(QString, colour);
    QFETCH(QStringList, shown);
    QFETCH(int, bold);
    QFETCH(int, underline);
    TwoButtons t(ElementValues{{"FONTNAME", face.toStdString()},
                               {"FONTSIZE", size.toStdString()},
                               {"FONTSTYLE", style.toStdString()},
                               {"FONTCOLOR", colour.toStdString()}});
    const MainWindowControls& c = t.c();
    QVERIFY(c.objectFontBox->isEnabled());
    QVERIFY(c.objectBoldCheck->isEnabled());
    QVERIFY(c.textShownCheck->isEnabled());
    const QStringList texts{c.objectFontBox->currentText(), c.objectFontSizeBox->currentText(),
                            t.state().panel.colourText.value()};
    QCOMPARE(texts, shown);
    QCOMPARE(int(c.objectBoldCheck->checkState()), bold);
    QCOMPARE(int(c.objectUnderlineCheck->checkState()), underline);
    QCOMPARE(c.textShownCheck->checkState(), Qt::Checked);
    QCOMPARE(t.state().document.SavedBytes(), t.shownBytes);
    // One selected again: the boxes show that object's own values.
    QVERIFY(QTest::qWaitForWindowActive(&t.editor->form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(t.state().canvas.selection().empty());
    Click(c.pageArea, OnlyOver(t.state(), t.shape(kMainSecondButton)));
    QCOMPARE(t.state().canvas.selected(), t.shape(kMainSecondButton));
    QCOMPARE(c.objectBoldCheck->checkState(), style.contains("BOLD") ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(c.objectFontSizeBox->currentText(), size);
  }

  // A number typed into a field goes to every selected object, each in its own values: the
  // menu button relative to the menu, the icon in ICONX and ICONY and with its picture's size.
  void typedValueSetsEach_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Left") << "Left"
                          << "40";
    QTest::newRow("Top") << "Top"
                         << "30";
    QTest::newRow("Width") << "Width"
                           << "55";
    QTest::newRow("Height") << "Height"
                            << "33";
  }
  void typedValueSetsEach() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    const QByteArray opened = FileBytes(skinFile);
    QCOMPARE(SavedBytes(state), opened);
    const std::vector<OverlayObject*> objects = MenuButtonShapeAndIcon(editor);
    QCOMPARE(objects.size(), std::size_t(3));
    SelectByClicks(editor.c().pageArea, state, objects);
    QCOMPARE(state.canvas.selection(), objects);
    // The icon has no label: the text controls are off.
    QVERIFY(!editor.c().objectFontBox->isEnabled());
    std::vector<QRect> bounds;
    std::vector<QRect> written;
    for (OverlayObject* object : objects) {
      bounds.push_back(object->bounds);
      written.push_back(WrittenBounds(state, object));
    }
    const QPoint origin = MenuOrigin(*objects[0]);
    QVERIFY(!origin.isNull());

    const MainWindowControls& c = editor.c();
    QLineEdit* edit = field == "Left"    ? c.leftField
                      : field == "Top"   ? c.topField
                      : field == "Width" ? c.widthField
                                         : c.heightField;
    TypeInto(edit, typed);
    const int n = typed.toInt();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const bool image = objects[i]->isImage();
      const QPoint menu = i == 0 ? origin : QPoint();
      QRect expectWritten = written[i];
      QRect expectBounds = bounds[i];
      if (field == "Left") {
        expectWritten.moveLeft(n);
        expectBounds.moveLeft(n + menu.x());
      } else if (field == "Top") {
        expectWritten.moveTop(n);
        expectBounds.moveTop(n + menu.y());
      } else if (field == "Width" && !image) {
        expectWritten.setWidth(n);
        expectBounds.setWidth(n);
      } else if (field == "Height" && !image) {
        expectWritten.setHeight(n);
        expectBounds.setHeight(n);
      }
      QCOMPARE(objects[i]->bounds, expectBounds);
      QCOMPARE(WrittenBounds(state, objects[i]), expectWritten);
    }
    QCOMPARE(state.canvas.selection(), objects);
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(c.undoAction->text(), "Undo " + field + " of 3 Objects");
    c.undoAction->trigger();
    QCOMPARE(SavedBytes(state), opened);
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // A text control used with two labels selected sets its value on both, each keeping what
  // the control does not change; the first button is underlined, the second bold.
  void textControlSetsEach_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");  // the element value the control writes
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("step");
    QTest::newRow("size typed") << "size"
                                << "FONTSIZE"
                                << "14"
                                << "14"
                                << "Font Size of";
    QTest::newRow("bold, from differing") << "bold"
                                          << "FONTSTYLE"
                                          << "BOLD|UNDERLINE"
                                          << "BOLD"
                                          << "Bold of";
    QTest::newRow("italic, shared") << "italic"
                                    << "FONTSTYLE"
                                    << "ITALIC|UNDERLINE"
                                    << "BOLD|ITALIC"
                                    << "Italics of";
    QTest::newRow("text hidden") << "shown"
                                 << "ENABLETEXT"
                                 << "False"
                                 << "False"
                                 << "Enable Text of";
    QTest::newRow("colour applied") << "colour"
                                    << "FONTCOLOR"
                                    << "#00FF00"
                                    << "#00FF00"
                                    << "Font Color of";
  }
  void textControlSetsEach() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, step);
    TwoButtons t(ElementValues{{"FONTSTYLE", "BOLD"}});
    QVERIFY(QTest::qWaitForWindowActive(&t.editor->form));
    EditorState& state = t.state();
    const MainWindowControls& c = t.c();
    const QByteArray before = SavedBytes(state);
    const int steps = state.history.stack().count();
    if (control == "size") {
      TypeInto(c.objectFontSizeBox->lineEdit(), "14");
    } else if (control == "bold") {
      QCOMPARE(c.objectBoldCheck->checkState(), Qt::PartiallyChecked);
      QTest::mouseClick(c.objectBoldCheck, Qt::LeftButton);
      QCOMPARE(c.objectBoldCheck->checkState(), Qt::Checked);
    } else if (control == "italic") {
      QTest::mouseClick(c.objectItalicCheck, Qt::LeftButton);
    } else if (control == "shown") {
      QTest::mouseClick(c.textShownCheck, Qt::LeftButton);
      QVERIFY(!t.label(kMainButton)->visible);
      QVERIFY(!t.label(kMainSecondButton)->visible);
    } else {
      c.objectColourButton->click();
      QLineEdit* text = c.objectColourPanel->edit();
      text->selectAll();
      QTest::keyClicks(text, "#00FF00");
      QTest::mouseClick(c.objectColourPanel->applyButton(), Qt::LeftButton);
      QCOMPARE(t.label(kMainSecondButton)->textColour, QColor(0, 255, 0));
    }
    const std::string name = value.toStdString();
    QCOMPARE(t.value(kMainButton, name), first);
    QCOMPARE(t.value(kMainSecondButton, name), second);
    QCOMPARE(state.history.stack().count(), steps + 1);
    QCOMPARE(c.undoAction->text(), "Undo " + step + " 2 Objects");
    c.undoAction->trigger();
    QCOMPARE(SavedBytes(state), before);
    QVERIFY(t.editor->prompts.messages.isEmpty());
  }

  // Shift held while dragging one of several selected objects resizes every shape by the
  // change the pressed one takes; a side that would come to 20 pixels or less keeps its size,
  // and the icon keeps its picture's size. One undo step.
  void shiftDragResizesAll_data() {
    QTest::addColumn<QPoint>("change");       // of the pressed shape's size
    QTest::addColumn<bool>("belowSmallest");  // the change takes the smallest shape to 15
    QTest::newRow("grow") << QPoint(7, 5) << false;
    QTest::newRow("shrink") << QPoint(-3, -2) << false;
    QTest::newRow("past the smallest") << QPoint() << true;
  }
  void shiftDragResizesAll() {
    QFETCH(QPoint, change);
    QFETCH(bool, belowSmallest);
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    const QByteArray opened = FileBytes(skinFile);
    const std::vector<OverlayObject*> objects = MenuButtonShapeAndIcon(editor);
    QCOMPARE(objects.size(), std::size_t(3));
    PageArea* area = editor.c().pageArea;
    SelectByClicks(area, state, objects);
    std::vector<QRect> bounds;
    std::vector<QRect> written;
    for (OverlayObject* object : objects) {
      bounds.push_back(object->bounds);
      written.push_back(WrittenBounds(state, object));
    }
    if (belowSmallest) {
      const int smallest = std::min(bounds[0].width(), bounds[1].width());
      change = QPoint(15 - smallest, 0);
    }
    OverlayObject* pressed = objects[1];
    const QPoint grab = OnlyOver(state, pressed);
    const QPoint reach = pressed->bounds.topLeft() +
                         QPoint(pressed->bounds.width(), pressed->bounds.height()) + change;
    Pointer(area, QEvent::MouseButtonPress, grab);
    Pointer(area, QEvent::MouseMove, (grab + reach) / 2, Qt::ShiftModifier);
    Pointer(area, QEvent::MouseMove, reach, Qt::ShiftModifier);
    Pointer(area, QEvent::MouseButtonRelease, reach, Qt::ShiftModifier);

    for (std::size_t i = 0; i < objects.size(); ++i) {
      QRect expected = bounds[i];
      if (!objects[i]->isImage()) {
        if (bounds[i].width() + change.x() > 20)
          expected.setWidth(bounds[i].width() + change.x());
        if (bounds[i].height() + change.y() > 20)
          expected.setHeight(bounds[i].height() + change.y());
      }
      QCOMPARE(objects[i]->bounds, expected);
      QCOMPARE(WrittenBounds(state, objects[i]).size(), expected.size());
      QCOMPARE(WrittenBounds(state, objects[i]).topLeft(), written[i].topLeft());
    }
    if (belowSmallest)
      QVERIFY(objects[0]->bounds.width() == bounds[0].width() ||
              objects[1]->bounds.width() == bounds[1].width());
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(editor.c().undoAction->text(), QStringLiteral("Undo Resize 3 Objects"));
    editor.c().undoAction->trigger();
    QCOMPARE(SavedBytes(state), opened);
  }

 private:
  QTemporaryDir dir;
  QString skinFile;
};

}  // namespace pavona

QTEST_MAIN(pavona::SharedPropertiesTest)
#include "test_shared_properties.moc"
