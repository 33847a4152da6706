// The undo history in the main window: the Edit menu and the save shortcuts, steps named after
// the user's action, undo and redo that put the document back exactly, what open and save do
// to the history, and the page built again after each move.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "session/undo_history.h"
#include "shell/skin_save.h"
#include "shell_fixture.h"

using namespace pavona;

namespace {

// The path of the fixture's first main-screen button, resolved against the open document by each
// helper below. Its X reads "10" as opened, and the undo checks expect that value back.
const std::string kButton = "SCREENS_MAIN_BUTTONS_BUTTON1";

// Writes straight into the document with no named step around it. As
// changesOutsideAnActionStillUndo shows, such writes still end up in the undo history.
void Write(EditorState& state, const std::string& path, const std::string& name,
           const std::string& text) {
  WriteValue(ResolveElementPath(state.document, path), name, text);
}

// A user action as a handler runs it.
void Act(EditorState& state, const QString& text, const std::function<void()>& change,
         const StepMerge& merge = {}) {
  // A named local, so it lives until the closing brace and wraps every write that change makes. An
  // unnamed temporary would be destroyed before change runs.
  const UserAction action(state.history, text, merge);
  change();
}

void MoveButton(EditorState& state, const std::string& x) {
  // The step text is what the Edit menu shows after "Undo " and "Redo ", as undoAndRedoNameTheStep
  // checks.
  Act(state, QStringLiteral("Move BUTTON1"), [&] { Write(state, kButton, "X", x); });
}

QByteArray Bytes(const std::string& text) {
  return QByteArray::fromStdString(text);
}

// Loads the skin, lets edit change the root, and saves it with two-space indent. A failed QVERIFY
// returns only from this helper, and QTest still records the failure.
void EditSkinXml(const QString& skinFile, const std::function<void(pugi::xml_node)>& edit) {
  pugi::xml_document doc;
  QVERIFY(doc.load_file(skinFile.toStdString().c_str()));
  edit(doc.document_element());
  QVERIFY(doc.save_file(skinFile.toStdString().c_str(), "  "));
}

// Gives the page a second button whose markup mentions a font name without having one: every
// build of the page creates it empty.
void AddButtonLackingFontName(const QString& skinFile, const char* page) {
  // BUTTON2 gets X, Y, WIDTH and HEIGHT of 20 each. The text FONTNAME sits in a NOTE element, not
  // in a FONTNAME element.
  EditSkinXml(skinFile, [page](pugi::xml_node root) {
    pugi::xml_node button =
        root.child("SCREENS").child(page).child("BUTTONS").append_child("BUTTON2");
    for (const char* value : {"X", "Y", "WIDTH", "HEIGHT"})
      button.append_child(value).text().set(20);
    button.append_child("NOTE").text().set("FONTNAME");
  });
}

// The main screen's build looks up its picture boxes; with them in place opening the fixture's
// skin changes nothing.
void AddPictureBoxes(const QString& skinFile) {
  // Only an empty PICTUREBOXES element is appended, which is all the main screen's build is said
  // to look up.
  EditSkinXml(skinFile, [](pugi::xml_node root) {
    root.child("SCREENS").child("MAIN").append_child("PICTUREBOXES");
  });
}

}  // namespace

// Each test makes its own Editor. init gives each test a fresh skin folder, so no history or file
// carries over between tests.
class UndoHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void editMenuSitsBetweenFileAndTemplate();
  void shortcuts_data();
  void shortcuts();
  void undoAndRedoNameTheStep();
  void undoThenSaveWritesTheFileAsOpened();
  void newActionAfterUndoDropsTheRedoSteps();
  void nudgesOfOneObjectMerge();
  void correctionsAtOpenAreOneStep();
  void pageShowIsOneStepAndItsRebuildChangesNothing();
  void openClearsTheHistory();
  void saveMarksTheCleanPoint();
  void undoRebuildsThePageAndSelectsAgain();
  void undoIsDisabledWhileAnActionRuns();
  void changesOutsideAnActionStillUndo();

 private:
  std::unique_ptr<CatalogSkinFixture> skin_;
};

// The pictures are added before writeSkinXml, and the picture boxes after it, because EditSkinXml
// edits the file already written. Without them, opening would record a corrections step, and the
// step counts below would be off by one.
void UndoHistoryTest::init() {
  skin_ = std::make_unique<CatalogSkinFixture>();
  skin_->addPicture("Screens/main_off.png");
  skin_->addPicture("Screens/radio_off.png");
  skin_->writeSkinXml();
  AddPictureBoxes(skin_->file("skin.xml"));
}

void UndoHistoryTest::editMenuSitsBetweenFileAndTemplate() {
  Editor editor;
  QStringList titles;
  for (const QAction* menu : editor.form.menuBar()->actions())
    titles << menu->text();
  // The menu bar's top-level actions are compared by text, in order, so both a moved Edit menu and
  // a renamed one fail here.
  QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Arrange", "Template"}));
  const QMenu* edit = editor.form.findChild<QMenu*>(QStringLiteral("Edit1"));
  QVERIFY(edit);
  // The Edit menu must hold exactly these two actions, undo first.
  QCOMPARE(edit->actions(), (QList<QAction*>{editor.c().undoAction, editor.c().redoAction}));
  QCOMPARE(editor.c().undoAction->text(), QStringLiteral("Undo"));
  QCOMPARE(editor.c().redoAction->text(), QStringLiteral("Redo"));
  // Right after start there is no history, so both actions start disabled.
  QVERIFY(!editor.c().undoAction->isEnabled());
  QVERIFY(!editor.c().redoAction->isEnabled());
}

// Each row pairs an action's object name with a key sequence it must answer to.
void UndoHistoryTest::shortcuts_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QKeySequence>("shortcut");
  QTest::newRow("Save") << "Save1" << QKeySequence(Qt::CTRL | Qt::Key_S);
  QTest::newRow("Save As") << "SaveAs1" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  QTest::newRow("Undo") << "Undo1" << QKeySequence(Qt::CTRL | Qt::Key_Z);
  QTest::newRow("Redo") << "Redo1" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void UndoHistoryTest::shortcuts() {
  QFETCH(QString, action);
  QFETCH(QKeySequence, shortcut);
  Editor editor;
  const QAction* item = editor.form.findChild<QAction*>(action);
  QVERIFY(item);
  // contains() lets an action carry extra shortcuts. On failure the message shows its primary
  // shortcut.
  QVERIFY2(item->shortcuts().contains(shortcut), qPrintable(item->shortcut().toString()));
}

void UndoHistoryTest::undoAndRedoNameTheStep() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  // The count after open is the baseline, so the checks below measure only the steps this test
  // adds.
  const int opened = state.history.stack().count();
  MoveButton(state, "42");
  QCOMPARE(state.history.stack().count(), opened + 1);
  QCOMPARE(editor.c().undoAction->text(), QStringLiteral("Undo Move BUTTON1"));
  QVERIFY(editor.c().undoAction->isEnabled());

  editor.c().undoAction->trigger();
  // Undo puts X back to the fixture's "10". Redo then gives the moved "42" again.
  QCOMPARE(ReadValue(ResolveElementPath(state.document, kButton), "X"), std::string("10"));
  QCOMPARE(editor.c().redoAction->text(), QStringLiteral("Redo Move BUTTON1"));
  editor.c().redoAction->trigger();
  QCOMPARE(ReadValue(ResolveElementPath(state.document, kButton), "X"), std::string("42"));
  // Undo and redo must not show the user any message.
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

void UndoHistoryTest::undoThenSaveWritesTheFileAsOpened() {
  Editor editor;
  const QByteArray opened = skin_->readText();
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  const int steps = state.history.stack().count();
  // One named action holding three writes, one of which creates the DIALOGS_NEW_PAGE branch.
  // Undoing it must also remove that branch for the saved bytes to match.
  Act(state, QStringLiteral("Font Name for the Whole Skin"), [&] {
    Write(state, kButton, "FONTNAME", "Arial");
    Write(state, "SCREENS_RADIO_BUTTONS_BUTTON1", "FONTNAME", "Arial");
    Write(state, "DIALOGS_NEW_PAGE", "FONTNAME", "Arial");  // a whole new branch
  });
  MoveButton(state, "42");
  const std::string edited = Working(state);
  // Undo runs until nothing is left, so any steps from opening are undone too.
  while (state.history.stack().canUndo())
    editor.c().undoAction->trigger();
  // After every step is undone, Save must write the file byte for byte as it was read before
  // opening.
  QVERIFY(editor.form.Save());
  QCOMPARE(skin_->readText(), opened);

  // Redoes the steps from opening plus the two made here: the font action and the move.
  for (int n = 0; n < steps + 2; ++n)
    editor.c().redoAction->trigger();
  QCOMPARE(Bytes(Working(state)), Bytes(edited));
}

void UndoHistoryTest::newActionAfterUndoDropsTheRedoSteps() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  MoveButton(state, "42");
  MoveButton(state, "43");
  editor.c().undoAction->trigger();
  QVERIFY(editor.c().redoAction->isEnabled());
  // A new step after an undo throws away the redo side. After 42, 43 and one undo, the move to 50
  // replaces 43, so undoing it lands on 42.
  MoveButton(state, "50");
  QVERIFY(!state.history.stack().canRedo());
  QVERIFY(!editor.c().redoAction->isEnabled());
  editor.c().undoAction->trigger();
  QCOMPARE(ReadValue(ResolveElementPath(state.document, kButton), "X"), std::string("42"));
}

void UndoHistoryTest::nudgesOfOneObjectMerge() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  const std::string before = Working(state);
  const int steps = state.history.stack().count();
  // Each nudge carries the nudge merge id keyed by the element path, so back-to-back nudges of one
  // path merge into a single step.
  const auto nudge = [&](const std::string& path, int x) {
    Act(
        state, QStringLiteral("Nudge"), [&] { Write(state, path, "X", std::to_string(x)); },
        StepMerge{kNudgeMergeId, QString::fromStdString(path)});
  };
  // Five nudges, X from 11 to 15, end up as steps + 1.
  for (int x = 11; x <= 15; ++x)
    nudge(kButton, x);
  QCOMPARE(state.history.stack().count(), steps + 1);
  nudge("SCREENS_RADIO_BUTTONS_BUTTON1", 11);  // another object: a step of its own
  QCOMPARE(state.history.stack().count(), steps + 2);

  // The first undo removes the radio nudge and the second the merged button nudges, which restores
  // the working text from before.
  editor.c().undoAction->trigger();
  editor.c().undoAction->trigger();
  QCOMPARE(Bytes(Working(state)), Bytes(before));

  // After a save the next nudge starts a new step.
  editor.c().redoAction->trigger();
  // The redo restored the merged button step, so the radio step is still on the redo side. The
  // nudge after Save drops it and pushes a fresh step, leaving steps + 2; a merge would leave
  // steps + 1.
  QVERIFY(editor.form.Save());
  nudge(kButton, 16);
  QCOMPARE(state.history.stack().count(), steps + 2);
}

void UndoHistoryTest::correctionsAtOpenAreOneStep() {
  // With the odd button on the main page, the build run by open fills in an empty FONTNAME. That
  // correction becomes the only step.
  AddButtonLackingFontName(skin_->file("skin.xml"), "MAIN");
  const QByteArray opened = skin_->readText();
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const QUndoStack& stack = editor.state().history.stack();
  QCOMPARE(stack.count(), 1);
  QCOMPARE(stack.text(0), QStringLiteral("Corrections of Main Screen"));
  // The correction is an unsaved change, so the stack starts away from its clean point.
  QVERIFY(!stack.isClean());
  const std::string corrected = Working(editor.state());
  QVERIFY(corrected.find("<FONTNAME/>") != std::string::npos);

  editor.c().undoAction->trigger();
  // The clean point is the file as read, so undoing the correction returns to it, and Save then
  // writes the original bytes.
  QVERIFY(stack.isClean());
  QVERIFY(editor.form.Save());
  QCOMPARE(skin_->readText(), opened);
  editor.c().redoAction->trigger();
  QCOMPARE(Bytes(Working(editor.state())), Bytes(corrected));
}

void UndoHistoryTest::pageShowIsOneStepAndItsRebuildChangesNothing() {
  // The odd button and the shrunken width are on the radio page. Open shows the main page, so
  // nothing is corrected yet and the count is 0.
  AddButtonLackingFontName(skin_->file("skin.xml"), "RADIO");
  EditSkinXml(skin_->file("skin.xml"), [](pugi::xml_node root) {
    root.child("SCREENS").child("RADIO").child("WIDTH").text().set(60);  // the picture has 80
  });
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const std::string opened = Working(editor.state());
  QUndoStack& stack = editor.state().history.stack();
  QCOMPARE(stack.count(), 0);
  editor.prompts.answerYes();
  // Showing the radio page asks one question, answered yes. The width becomes the picture's 80 and
  // the empty FONTNAME is added, both in a single step named after that page's caption.
  editor.click(QStringLiteral("Screen_1"));
  QCOMPARE(editor.prompts.questions.size(), 1);
  const std::string shown = Working(editor.state());
  QVERIFY(shown.find("<FONTNAME/>") != std::string::npos);
  QCOMPARE(ReadValue(ResolveElementPath(editor.state().document, "SCREENS_RADIO"), "WIDTH"),
           std::string("80"));
  QCOMPARE(stack.count(), 1);
  QCOMPARE(stack.text(0),
           "Corrections of " + QString::fromStdString(editor.state().availableScreens.captions[1]));

  editor.c().undoAction->trigger();
  // The page is built again from the document, and the build's own lookups are put back; the
  // size is not checked again.
  QCOMPARE(Bytes(Working(editor.state())), Bytes(opened));
  // After the undo the page is rebuilt, still has objects, and asks no second size question.
  QVERIFY(!editor.state().canvas.CanvasOwned().empty());
  QCOMPARE(editor.prompts.questions.size(), 1);
  editor.c().redoAction->trigger();
  QCOMPARE(Bytes(Working(editor.state())), Bytes(shown));
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

void UndoHistoryTest::openClearsTheHistory() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  MoveButton(editor.state(), "42");
  editor.c().undoAction->trigger();
  QVERIFY(editor.state().history.stack().canRedo());

  CatalogSkinFixture other;
  other.addPicture("Screens/main_off.png");
  other.writeSkinXml();
  AddPictureBoxes(other.file("skin.xml"));
  editor.open(other.file("skin.xml"));
  // Opening another skin empties the stack and disables both actions.
  QCOMPARE(editor.state().history.stack().count(), 0);
  QVERIFY(!editor.c().undoAction->isEnabled());
  QVERIFY(!editor.c().redoAction->isEnabled());

  // A failed open keeps the history of the skin that stays open.
  MoveButton(editor.state(), "42");
  // The discard answer takes the unsaved-changes question. The missing file then yields one
  // message, and the step made here stays.
  editor.prompts.answerDiscard();
  editor.open(skin_->file("missing/skin.xml"));
  QCOMPARE(editor.prompts.unansweredCount(), 0);
  QCOMPARE(editor.prompts.messages.size(), 1);
  QCOMPARE(editor.state().history.stack().count(), 1);
}

void UndoHistoryTest::saveMarksTheCleanPoint() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const QUndoStack& stack = editor.state().history.stack();
  // Just after open the stack is at its clean point. A move leaves it, Save returns to it, and
  // undoing past the save leaves it again.
  QVERIFY(stack.isClean());
  MoveButton(editor.state(), "42");
  QVERIFY(!stack.isClean());
  QVERIFY(editor.form.Save());
  QVERIFY(stack.isClean());
  editor.c().undoAction->trigger();
  QVERIFY(!stack.isClean());

  CatalogSkinFixture other;
  editor.prompts.chooseFile(other.file("skin.xml"));
  // Save As to a new folder asks about copying pictures; answering no still saves and marks the
  // stack clean.
  editor.prompts.answerNo();  // no copy of the skin's pictures into the new folder
  editor.form.SaveAs();
  QVERIFY(stack.isClean());
  // A failed save leaves the clean point where it was.
  MoveButton(editor.state(), "42");
  // The target folder does not exist, so Save As fails with one message and the move stays
  // unsaved.
  editor.prompts.chooseFile(other.file("no/such/folder/skin.xml"));
  editor.form.SaveAs();
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY(!stack.isClean());
}

void UndoHistoryTest::undoRebuildsThePageAndSelectsAgain() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  OverlayObject* shape = state.canvas.FindCanvasOwned(QStringLiteral("Screen_1"));
  QVERIFY(shape);
  // The button's shape starts at X 10 on the canvas, matching the document.
  QCOMPARE(shape->bounds.left(), 10);
  state.canvas.setSelected(shape);
  MoveButton(state, "42");

  editor.c().undoAction->trigger();
  // Built again: the shape is a new object at the restored place, and selected again.
  OverlayObject* rebuilt = state.canvas.FindCanvasOwned(QStringLiteral("Screen_1"));
  // Selection is matched again after the rebuild, here by the shape's name, since the shape is a
  // new object.
  QVERIFY(rebuilt);
  QCOMPARE(state.canvas.selected(), rebuilt);
  editor.c().redoAction->trigger();
  rebuilt = state.canvas.FindCanvasOwned(QStringLiteral("Screen_1"));
  QCOMPARE(rebuilt->bounds.left(), 42);
  QCOMPARE(state.canvas.selected(), rebuilt);

  // Nothing selected before (a global change ends that way): nothing selected after, and the
  // panel shows no object, whatever the build selected on its way.
  state.canvas.setSelected(nullptr);
  MoveButton(state, "43");
  editor.c().undoAction->trigger();
  QCOMPARE(state.canvas.selected(), nullptr);
  // The left field stays empty when nothing is selected, even if the build selected something
  // along the way.
  QCOMPARE(editor.c().leftField->text(), QString());
  editor.c().redoAction->trigger();
  QCOMPARE(state.canvas.selected(), nullptr);

  // An object the undone page no longer has is not selected.
  // Changed, then shown again from the document, as a global change does.
  Act(state, QStringLiteral("Add"), [&] {
    // BUTTON2 is written inside the action, and ShowPage rebuilds the page so that Screen_2 exists
    // to be selected.
    Write(state, "SCREENS_MAIN_BUTTONS_BUTTON2", "X", "20");
    editor.form.ShowPage();
  });
  OverlayObject* added = state.canvas.FindCanvasOwned(QStringLiteral("Screen_2"));
  QVERIFY(added);
  state.canvas.setSelected(added);
  editor.c().undoAction->trigger();
  // Undo removes BUTTON2, so its shape is gone and the selection falls to null.
  QVERIFY(!state.canvas.FindCanvasOwned(QStringLiteral("Screen_2")));
  QCOMPARE(state.canvas.selected(), nullptr);
}

void UndoHistoryTest::undoIsDisabledWhileAnActionRuns() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  MoveButton(state, "42");
  MoveButton(state, "43");
  editor.c().undoAction->trigger();
  // The window must be active for the Ctrl+Z key click to reach its shortcut.
  QVERIFY(QTest::qWaitForWindowActive(&editor.form));
  state.history.BeginAction(QStringLiteral("Move BUTTON1"));  // the mouse is pressed
  Write(state, kButton, "X", "44");
  // While an action is open, both actions are disabled, and Ctrl+Z leaves X at 44.
  QVERIFY(!editor.c().undoAction->isEnabled());
  QVERIFY(!editor.c().redoAction->isEnabled());
  QTest::keyClick(&editor.form, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ReadValue(ResolveElementPath(state.document, kButton), "X"), std::string("44"));
  state.history.EndAction();  // released
  QVERIFY(editor.c().undoAction->isEnabled());
  // Ending the action pushes the 44 step, which drops the redo of 43. Ctrl+Z then undoes 44 back
  // to 42.
  QVERIFY(!editor.c().redoAction->isEnabled());
  QTest::keyClick(&editor.form, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ReadValue(ResolveElementPath(state.document, kButton), "X"), std::string("42"));
}

void UndoHistoryTest::changesOutsideAnActionStillUndo() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  const std::string before = Working(state);
  const int steps = state.history.stack().count();
  Write(state, kButton, "X", "1");
  Write(state, kButton, "NEWVALUE", "2");
  // Two writes made outside any action are counted as one step, and a single undo restores the
  // text from before.
  QCOMPARE(state.history.stack().count(), steps + 1);
  editor.c().undoAction->trigger();
  QCOMPARE(Bytes(Working(state)), Bytes(before));
}

QTEST_MAIN(UndoHistoryTest)
#include "test_undo_history.moc"
