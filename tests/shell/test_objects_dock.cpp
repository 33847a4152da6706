// The Objects dock as the user meets it: the page's objects as a tree by element path, the
// filter, selection both ways, and Hide and Lock, which live in the session and never reach the
// skin file.
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "editing/multi_selection.h"
#include "editing/selection.h"
#include "overlay/object_names.h"
#include "overlay/selection_handles.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/objects_model.h"
#include "shell/shell_fixture.h"
#include "shell/widgets/objects_dock.h"

namespace pavona {

namespace {

const std::string kButtons = "SCREENS_MAIN_BUTTONS_";

// The main page's objects: four in a row, one wholly under a bigger one, and one in a group
// of its own. Their texts are not shown, so that only the shapes are drawn.
struct Button {
  const char* group;
  const char* name;
  QRect bounds;
};
const Button kLayout[] = {
    {"BUTTONS", "BUTTON1", QRect(4, 8, 12, 12)},  {"BUTTONS", "PLAY", QRect(30, 8, 12, 12)},
    {"BUTTONS", "PAUSE", QRect(56, 8, 12, 12)},   {"BUTTONS", "STOP", QRect(82, 8, 12, 12)},
    {"BUTTONS", "COVERED", QRect(114, 54, 8, 8)}, {"BUTTONS", "BIG", QRect(110, 50, 24, 24)},
    {"TUNER", "SEEKUP", QRect(4, 60, 12, 12)},
};
// Pages large enough that no object lies under another's handles.
const QSize kPageSize(160, 100);

// Writes the skin with that layout on the main page, as it opens without a correction.
QString WriteLayoutSkin(const CatalogSkinFixture& skin) {
  skin.addPicture(QStringLiteral("Screens/main_off.png"), kOffColour, kPageSize);
  skin.addPicture(QStringLiteral("Screens/radio_off.png"), kOffColour, kPageSize);
  const QString file = skin.writeSkinXmlShownAsIs();
  pugi::xml_document doc;
  doc.load_file(file.toStdString().c_str());
  pugi::xml_node screens = doc.child("SKIN").child("SCREENS");
  for (pugi::xml_node shown : {screens.child("MAIN"), screens.child("RADIO")}) {
    shown.child("WIDTH").text().set(kPageSize.width());
    shown.child("HEIGHT").text().set(kPageSize.height());
  }
  pugi::xml_node page = screens.child("MAIN");
  page.remove_child("BUTTONS");
  for (const Button& button : kLayout) {
    pugi::xml_node group = page.child(button.group);
    if (!group)
      group = page.insert_child_before(button.group, page.child("PICTUREBOXES"));
    pugi::xml_node element = group.append_child(button.name);
    const int values[] = {button.bounds.x(), button.bounds.y(), button.bounds.width(),
                          button.bounds.height()};
    const char* names[] = {"X", "Y", "WIDTH", "HEIGHT"};
    for (int n = 0; n < 4; ++n)
      element.append_child(names[n]).text().set(values[n]);
    element.append_child("ENABLETEXT").text().set("False");
  }
  doc.save_file(file.toStdString().c_str(), "  ");
  return file;
}

OverlayObject* Named(const EditorState& state, const QString& title) {
  for (OverlayObject* object : state.canvas.CanvasOwned())
    if (object->title == title)
      return object;
  return nullptr;
}

QStringList Titles(const std::vector<OverlayObject*>& objects) {
  QStringList titles;
  for (const OverlayObject* object : objects)
    titles << object->title;
  return titles;
}

// Every object row the view shows, as its groups' captions and its own joined by "/", top to
// bottom.
void CollectRows(const QAbstractItemModel& model, const QModelIndex& parent, const QString& path,
                 QStringList& rows) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, ObjectsModel::NameColumn, parent);
    const QString here = path + index.data().toString();
    if (index.data(ObjectsModel::kObjectIdRole).isValid())
      rows << here;
    CollectRows(model, index, here + QLatin1Char('/'), rows);
  }
}

QStringList ShownRows(const ObjectsDock& dock) {
  QStringList rows;
  CollectRows(*dock.view()->model(), QModelIndex(), QString(), rows);
  return rows;
}

// The view's index of the object's cell in column; invalid when its row is not shown.
QModelIndex CellOf(const ObjectsDock& dock, const OverlayObject* object, int column) {
  const QAbstractItemModel& model = *dock.view()->model();
  QModelIndexList rows = model.match(model.index(0, 0), ObjectsModel::kObjectIdRole,
                                     QVariant::fromValue<qulonglong>(object->id()), 1,
                                     Qt::MatchExactly | Qt::MatchRecursive);
  return rows.isEmpty() ? QModelIndex() : rows.front().siblingAtColumn(column);
}

void ClickCell(const ObjectsDock& dock, const OverlayObject* object, int column,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The list follows a page built again once the events of the moment are handled.
  QTRY_VERIFY2(CellOf(dock, object, column).isValid(), qPrintable(object->title));
  const QModelIndex cell = CellOf(dock, object, column);
  dock.view()->scrollTo(cell);
  QTest::mouseClick(dock.view()->viewport(), Qt::LeftButton, modifiers,
                    dock.view()->visualRect(cell).center());
}

// The titles of the objects whose rows are marked selected, in row order.
QStringList MarkedRows(const EditorState& state, const ObjectsDock& dock) {
  QModelIndexList rows = dock.view()->selectionModel()->selectedRows(ObjectsModel::NameColumn);
  std::sort(rows.begin(), rows.end(), [&dock](const QModelIndex& a, const QModelIndex& b) {
    return dock.view()->visualRect(a).top() < dock.view()->visualRect(b).top();
  });
  QStringList titles;
  for (const QModelIndex& row : rows)
    titles << state.canvas.FindById(row.data(ObjectsModel::kObjectIdRole).toULongLong())->title;
  return titles;
}

QStringList InRowOrder(QStringList titles) {
  QStringList order;
  for (const Button& button : kLayout)
    if (titles.contains(QLatin1String(button.name)))
      order << QLatin1String(button.name);
  return order;
}

// One pointer event over the middle of a page pixel, at the panel's zoom and scroll.
void Pointer(PageArea* panel, QEvent::Type type, const QPoint& page,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at =
      (QPointF(page) + QPointF(0.5, 0.5)) * panel->zoom() - QPointF(panel->scrollOffset());
  SendLeftButtonEvent(panel, type, at, modifiers);
}

void ClickPage(PageArea* panel, const QPoint& at, Qt::KeyboardModifiers modifiers = {}) {
  Pointer(panel, QEvent::MouseButtonPress, at, modifiers);
  Pointer(panel, QEvent::MouseButtonRelease, at, modifiers);
}

void DragPage(PageArea* panel, const QPoint& from, const QPoint& to,
              Qt::KeyboardModifiers modifiers = {}) {
  Pointer(panel, QEvent::MouseButtonPress, from, modifiers);
  Pointer(panel, QEvent::MouseMove, (from + to) / 2, modifiers);
  Pointer(panel, QEvent::MouseMove, to, modifiers);
  Pointer(panel, QEvent::MouseButtonRelease, to, modifiers);
}

QColor PageColourAt(PageArea* panel, const QPoint& page) {
  const QImage shown = panel->render();
  return shown.pixelColor(panel->toPanel(QRect(page, QSize(1, 1))).center());
}

// The editor with the layout skin open and the Objects dock shown from the View menu.
struct DockEditor : ActiveEditor {
  explicit DockEditor(const QString& skinFile) {
    open(skinFile);
    c().objectsAction->trigger();
    QTRY_COMPARE(ShownRows(dock()).size(), qsizetype(std::size(kLayout)));
  }
  ObjectsDock& dock() const { return *c().objectsDock; }
  OverlayObject* object(const char* title) { return Named(state(), QLatin1String(title)); }
  // Keys go to the window's focused control again after a click in the floating dock.
  void activateWindow() {
    form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
  }
};

}  // namespace

class ObjectsDockTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { skinFile = WriteLayoutSkin(skin); }

  // The rows follow the element paths; the filter finds objects by name, with the groups
  // above them, and a group's own name finds nothing.
  void filterFindsObjectsByName_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("rows");
    const QString buttons = QStringLiteral("SCREENS/MAIN/BUTTONS/");
    QTest::newRow("none") << QString() << QStringList{buttons + "BUTTON1",        buttons + "PLAY",
                                                      buttons + "PAUSE",          buttons + "STOP",
                                                      buttons + "COVERED",        buttons + "BIG",
                                                      "SCREENS/MAIN/TUNER/SEEKUP"};
    QTest::newRow("one name") << "PLAY" << QStringList{buttons + "PLAY"};
    QTest::newRow("any case, any part")
        << "p"
        << QStringList{buttons + "PLAY", buttons + "PAUSE", buttons + "STOP",
                       "SCREENS/MAIN/TUNER/SEEKUP"};
    QTest::newRow("another group") << "seek" << QStringList{"SCREENS/MAIN/TUNER/SEEKUP"};
    QTest::newRow("a group's name") << "TUNER" << QStringList{};
    QTest::newRow("nothing") << "zzz" << QStringList{};
  }
  void filterFindsObjectsByName() {
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    DockEditor editor(skinFile);
    QTest::keyClicks(editor.dock().filterBox(), filter);
    QCOMPARE(ShownRows(editor.dock()), rows);
    editor.dock().filterBox()->clear();
    QCOMPARE(ShownRows(editor.dock()).size(), qsizetype(std::size(kLayout)));
  }

  // The clear button comes once the box takes the focus (its icon is not loaded while the
  // window starts), shows with text, and clears the box.
  void filterOffersItsClearButton() {
    ActiveEditor editor;
    editor.open(skinFile);
    ObjectsDock& dock = *editor.c().objectsDock;
    QLineEdit* filter = dock.filterBox();
    editor.c().objectsAction->trigger();
    QTRY_VERIFY(dock.isVisible());
    dock.activateWindow();
    filter->setFocus();
    QTRY_VERIFY(filter->hasFocus());
    QVERIFY(filter->isClearButtonEnabled());
    QTest::keyClicks(filter, "PLAY");
    auto* clear = filter->findChild<QToolButton*>();
    QVERIFY(clear);
    QTRY_VERIFY(clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(filter->text().isEmpty());
    QTRY_COMPARE(ShownRows(dock).size(), qsizetype(std::size(kLayout)));
  }

  // A click on a name selects the object as a press on the page would, Ctrl adds or takes
  // out, Shift adds the rows from the key object's; an object under another is reached.
  // Selecting is no edit.
  void clickInTheListSelectsOnThePage_data() {
    QTest::addColumn<QStringList>("clicks");  // "^": with Ctrl, "+": with Shift
    QTest::addColumn<QStringList>("selection");
    QTest::newRow("one") << QStringList{"PLAY"} << QStringList{"PLAY"};
    QTest::newRow("another alone") << QStringList{"PLAY", "STOP"} << QStringList{"STOP"};
    QTest::newRow("ctrl adds") << QStringList{"PLAY", "^STOP"} << QStringList{"PLAY", "STOP"};
    QTest::newRow("ctrl takes out") << QStringList{"PLAY", "^STOP", "^PLAY"} << QStringList{"STOP"};
    QTest::newRow("shift adds the rows between")
        << QStringList{"PLAY", "+STOP"} << QStringList{"PLAY", "PAUSE", "STOP"};
    QTest::newRow("shift upwards")
        << QStringList{"STOP", "+PLAY"} << QStringList{"STOP", "PLAY", "PAUSE"};
    QTest::newRow("under another") << QStringList{"COVERED"} << QStringList{"COVERED"};
  }
  void clickInTheListSelectsOnThePage() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selection);
    DockEditor editor(skinFile);
    EditorState& state = editor.state();
    const int steps = state.history.stack().count();
    // Under another, the page gives the press to the one above.
    const OverlayObject* covered = editor.object("COVERED");
    QCOMPARE(state.canvas.TopmostAt(covered->bounds.center()), editor.object("BIG"));

    for (const QString& click : clicks) {
      const Qt::KeyboardModifiers modifiers = click.startsWith('^')   ? Qt::ControlModifier
                                              : click.startsWith('+') ? Qt::ShiftModifier
                                                                      : Qt::NoModifier;
      const QString title = modifiers == Qt::NoModifier ? click : click.mid(1);
      ClickCell(editor.dock(), editor.object(qPrintable(title)), ObjectsModel::NameColumn,
                modifiers);
    }
    QCOMPARE(Titles(state.canvas.selection()), selection);
    QCOMPARE(editor.c().objectPropertiesGroup->title(), selection.front() + " Object Properties");
    // The rows follow the page's selection, and give nothing back to it.
    QTRY_COMPARE(MarkedRows(state, editor.dock()), InRowOrder(selection));
    QCOMPARE(Titles(state.canvas.selection()), selection);
    QCOMPARE(state.history.stack().count(), steps);
  }

  // Selecting on the page marks the rows: a click, Ctrl, the rubber band, Select All, Escape.
  void pageSelectionMarksTheRows() {
    DockEditor editor(skinFile);
    EditorState& state = editor.state();
    const ObjectsDock& dock = editor.dock();
    PageArea* panel = editor.c().pageArea;
    const auto pageSelects = [&](const QStringList& titles) {
      QCOMPARE(Titles(state.canvas.selection()), titles);
      QTRY_COMPARE(MarkedRows(state, dock), InRowOrder(titles));
      const QModelIndex key = dock.view()->currentIndex();
      QCOMPARE(key.data(ObjectsModel::kObjectIdRole).toULongLong(),
               state.canvas.selected() ? state.canvas.selected()->id() : 0);
    };

    ClickPage(panel, editor.object("PAUSE")->bounds.center());
    pageSelects({"PAUSE"});
    ClickPage(panel, editor.object("PLAY")->bounds.center(), Qt::ControlModifier);
    pageSelects({"PAUSE", "PLAY"});
    // A band over the top row, from the empty page below it.
    DragPage(panel, QPoint(100, 30), QPoint(50, 14));
    pageSelects({"PAUSE", "STOP"});
    editor.activateWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(state.canvas.selection().size(), std::size(kLayout));
    QTRY_COMPARE(MarkedRows(state, dock).size(), qsizetype(std::size(kLayout)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    pageSelects({});
  }

  // Hide: the object is not drawn, not hit by a click, and not taken by Select All or a band;
  // what lay under it is reached. Shown again, it is all of that again.
  void hiddenObjectIsNeitherDrawnNorHit() {
    DockEditor editor(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* big = editor.object("BIG");
    const QPoint onBigOnly = big->bounds.bottomRight() - QPoint(2, 2);
    const QPoint onCovered = editor.object("COVERED")->bounds.center();
    const QColor page = PageColourAt(panel, QPoint(150, 90));
    const QColor drawn = PageColourAt(panel, onBigOnly);
    QVERIFY(drawn != page);

    ClickCell(editor.dock(), big, ObjectsModel::HideColumn);
    QVERIFY(big->hidden);
    QTRY_COMPARE(CellOf(editor.dock(), big, ObjectsModel::HideColumn).data(Qt::CheckStateRole),
                 QVariant(Qt::Checked));
    QCOMPARE(PageColourAt(panel, onBigOnly), page);
    ClickPage(panel, onBigOnly);
    QCOMPARE(state.canvas.selected(), nullptr);
    ClickPage(panel, onCovered);
    QCOMPARE(Titles(state.canvas.selection()), QStringList{"COVERED"});
    DragPage(panel, QPoint(105, 45), QPoint(150, 90));
    QCOMPARE(Titles(state.canvas.selection()), QStringList{"COVERED"});
    editor.activateWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!state.canvas.isSelected(big));
    QCOMPARE(state.canvas.selection().size(), std::size(kLayout) - 1);

    ClickCell(editor.dock(), big, ObjectsModel::HideColumn);
    QVERIFY(!big->hidden);
    QTRY_COMPARE(CellOf(editor.dock(), big, ObjectsModel::HideColumn).data(Qt::CheckStateRole),
                 QVariant(Qt::Unchecked));
    QCOMPARE(PageColourAt(panel, onBigOnly), drawn);
    ClickPage(panel, onCovered);
    QCOMPARE(state.canvas.selected(), big);
  }

  // Lock: each gesture that moves or sizes the object does so unlocked, and nothing locked; the
  // locked object is still drawn and selected.
  void lockedObjectIsNeitherMovedNorSized_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("drag") << "drag";
    QTest::newRow("shift-drag resize") << "resize";
    QTest::newRow("handle") << "handle";
    QTest::newRow("arrow") << "arrow";
    QTest::newRow("ctrl arrow") << "ctrl arrow";
  }
  void lockedObjectIsNeitherMovedNorSized() {
    QFETCH(QString, gesture);
    DockEditor editor(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    const auto perform = [&](OverlayObject* target) {
      const QPoint at = target->bounds.center();
      ClickPage(panel, at);
      QCOMPARE(state.canvas.selected(), target);
      editor.activateWindow();
      if (gesture == "drag") {
        DragPage(panel, at, at + QPoint(6, 4));
      } else if (gesture == "resize") {
        // Shift held once the drag is on: a Shift press only adds to the selection.
        const QPoint to = target->bounds.topLeft() + QPoint(30, 24);
        Pointer(panel, QEvent::MouseButtonPress, at);
        Pointer(panel, QEvent::MouseMove, to, Qt::ShiftModifier);
        Pointer(panel, QEvent::MouseButtonRelease, to, Qt::ShiftModifier);
      } else if (gesture == "handle") {
        // The bottom right corner's handle, dragged outwards in view pixels.
        QPoint handle;
        for (const SelectionHandle& each : SelectionHandles(panel->toPanel(target->bounds)))
          if (each.edges == (kRightEdge | kBottomEdge))
            handle = each.area.center();
        SendLeftButtonEvent(panel, QEvent::MouseButtonPress, handle);
        SendLeftButtonEvent(panel, QEvent::MouseMove, handle + QPoint(5, 5));
        SendLeftButtonEvent(panel, QEvent::MouseButtonRelease, handle + QPoint(5, 5));
      } else {
        const Qt::KeyboardModifiers keys =
            gesture == "ctrl arrow" ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, keys);
      }
    };

    const std::string opened = Working(state);
    const QRect before = editor.object("PLAY")->bounds;
    perform(editor.object("PLAY"));
    QVERIFY2(editor.object("PLAY")->bounds != before, "the gesture moves or sizes");
    QVERIFY(Working(state) != opened);
    state.history.stack().undo();
    QCOMPARE(Working(state), opened);

    OverlayObject* play = editor.object("PLAY");  // built again by the undo
    QCOMPARE(play->bounds, before);
    ClickCell(editor.dock(), play, ObjectsModel::LockColumn);
    QVERIFY(play->locked);
    perform(play);
    QCOMPARE(play->bounds, before);
    QCOMPARE(Working(state), opened);
    // Where its handles were, a press finds the page: no handles, no resize.
    ClickPage(panel, play->bounds.center());
    QCOMPARE(state.canvas.selected(), play);
    QVERIFY(PageColourAt(panel, play->bounds.center()) != PageColourAt(panel, QPoint(150, 90)));
  }

  // Several selected: the locked ones stay where they are, the others move.
  void lockedStaysWhileTheOthersMove() {
    DockEditor editor(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* play = editor.object("PLAY");
    OverlayObject* pause = editor.object("PAUSE");
    const QRect playBefore = play->bounds;
    const QRect pauseBefore = pause->bounds;
    ClickCell(editor.dock(), play, ObjectsModel::LockColumn);
    ClickPage(panel, play->bounds.center());
    ClickPage(panel, pause->bounds.center(), Qt::ControlModifier);
    DragPage(panel, pause->bounds.center(), pause->bounds.center() + QPoint(0, 10));
    QCOMPARE(play->bounds, playBefore);
    QCOMPARE(pause->bounds, pauseBefore.translated(0, 10));
    QCOMPARE(Value(state, kButtons + "PLAY", "Y"), std::string("8"));
    QCOMPARE(Value(state, kButtons + "PAUSE", "Y"), std::string("18"));
  }

  // The marks stay with the page while the skin is open: after an undo builds it again and
  // after another page was shown. Opening a skin starts without them.
  void marksStayWithThePageWhileTheSkinIsOpen() {
    DockEditor editor(skinFile);
    EditorState& state = editor.state();
    ClickCell(editor.dock(), editor.object("PLAY"), ObjectsModel::HideColumn);
    ClickCell(editor.dock(), editor.object("STOP"), ObjectsModel::LockColumn);
    const auto marked = [&](bool expected) {
      QCOMPARE(editor.object("PLAY")->hidden, expected);
      QCOMPARE(editor.object("STOP")->locked, expected);
      QCOMPARE(editor.object("PAUSE")->hidden || editor.object("PAUSE")->locked, false);
      const Qt::CheckState box = expected ? Qt::Checked : Qt::Unchecked;
      QTRY_COMPARE(CellOf(editor.dock(), editor.object("PLAY"), ObjectsModel::HideColumn)
                       .data(Qt::CheckStateRole),
                   QVariant(box));
      QCOMPARE(CellOf(editor.dock(), editor.object("STOP"), ObjectsModel::LockColumn)
                   .data(Qt::CheckStateRole),
               QVariant(box));
    };
    marked(true);

    ClickPage(editor.c().pageArea, editor.object("PAUSE")->bounds.center());
    editor.activateWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    state.history.stack().undo();
    marked(true);

    const QString radio = editor.thumbnails(editor.c().screensTab).back()->pageKey();
    editor.click(radio);
    QCOMPARE(state.pageKey, radio);
    QTRY_COMPARE(ShownRows(editor.dock()), QStringList{"SCREENS/RADIO/BUTTONS/BUTTON1"});
    QVERIFY(!Named(state, "BUTTON1")->hidden);
    editor.click(QStringLiteral("Screen_0"));
    marked(true);

    editor.open(skinFile);
    marked(false);
  }

  // The menu picture and the mixer channels move more than themselves: from the list, as on
  // the page, they neither join a selection nor take others, and a channel copy selects its
  // channel.
  void objectsThatMoveMoreSelectAloneFromTheListToo() {
    QTemporaryDir sampleDir;
    const QString sample = WriteSampleSkin(sampleDir.filePath("sample"));
    QVERIFY(!sample.isEmpty());
    ActiveEditor editor;
    editor.open(sample);
    editor.c().objectsAction->trigger();
    editor.c().menuCheck->click();
    EditorState& state = editor.state();
    const ObjectsDock& dock = *editor.c().objectsDock;
    OverlayObject* menuPicture = state.canvas.FindCanvasOwned(kMenuPictureName);
    QVERIFY(menuPicture);
    OverlayObject* shape = nullptr;
    for (OverlayObject* object : state.canvas.CanvasOwned())
      if (!shape && object->kind() == ObjectKind::ButtonShape && !SelectsAlone(*object))
        shape = object;
    QVERIFY(shape);

    ClickCell(dock, shape, ObjectsModel::NameColumn);
    ClickCell(dock, menuPicture, ObjectsModel::NameColumn, Qt::ControlModifier);
    QCOMPARE(state.canvas.selection(), std::vector<OverlayObject*>{shape});
    QVERIFY(editor.form.statusBar()->currentMessage().contains("selected alone"));
    ClickCell(dock, menuPicture, ObjectsModel::NameColumn);
    ClickCell(dock, shape, ObjectsModel::NameColumn, Qt::ControlModifier);
    QCOMPARE(state.canvas.selection(), std::vector<OverlayObject*>{menuPicture});

    editor.click(QStringLiteral("Screen_7"));  // the mixer
    OverlayObject* copy = nullptr;
    for (OverlayObject* object : state.canvas.CanvasOwned())
      if (!copy && object->kind() == ObjectKind::ChannelCopy)
        copy = object;
    QVERIFY(copy);
    ClickCell(dock, copy, ObjectsModel::NameColumn);
    QCOMPARE(
        state.canvas.selection(),
        std::vector<OverlayObject*>{state.canvas.FindCanvasOwned(CopiedShapeName(copy->name))});
  }

  // Nothing of the list reaches the document: filtering, selecting, hiding and locking leave
  // nothing to save, and a save writes the bytes the skin was opened with.
  void marksNeverReachTheFile() {
    const QByteArray opened = skin.readText();
    DockEditor editor(skinFile);
    QVERIFY(!editor.form.HasUnsavedChanges());
    QTest::keyClicks(editor.dock().filterBox(), "p");
    ClickCell(editor.dock(), editor.object("PLAY"), ObjectsModel::NameColumn);
    ClickCell(editor.dock(), editor.object("STOP"), ObjectsModel::NameColumn, Qt::ShiftModifier);
    ClickCell(editor.dock(), editor.object("PLAY"), ObjectsModel::HideColumn);
    ClickCell(editor.dock(), editor.object("PAUSE"), ObjectsModel::LockColumn);
    QVERIFY(!editor.form.HasUnsavedChanges());
    QVERIFY(editor.form.Save());
    QCOMPARE(skin.readText(), opened);
  }

 private:
  CatalogSkinFixture skin;
  QString skinFile;
};

}  // namespace pavona

QTEST_MAIN(pavona::ObjectsDockTest)
#include "test_objects_dock.moc"
