// The window's side of object editing: the property panel's widgets follow its field models,
// the canvas's pointer events and the keys go to the editing operations, and each edit
// repaints only the part of the canvas it changed.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "editing/canvas_damage.h"
#include "editing/dragging.h"
#include "editing/field_handlers.h"
#include "editing/group_move.h"
#include "editing/group_resize.h"
#include "editing/keyboard_nudge.h"
#include "editing/multi_selection.h"
#include "editing/property_display.h"
#include "editing/selection.h"
#include "overlay/widgets/page_area.h"
#include "session/guarded.h"
#include "session/step_texts.h"
#include "session/user_action.h"
#include "shell/widgets/field_binding.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/objects_dock.h"

namespace pavona {

namespace {

// A key-down that also types a character. Tab moves the focus and Delete only edits, as on
// the host's desktop.
bool TypesCharacter(const QKeyEvent& event) {
  if (event.text().isEmpty())
    return false;
  const QChar c = event.text().front();
  return c != QLatin1Char('\t') && c != QChar(0x7F);
}

}  // namespace

void MainWindow::BindEditing() {
  MainWindowControls& c = controls_;
  PropertyPanel& panel = state_.panel;
  BindFieldHandlers(state_);
  BindWindowActions();

  // What the user does in a field is one undo step ("Width of VOLUME"); typing on in the same
  // field for the same object adds to it.
  const auto stepRun = [this](const QString& field, bool typed) -> InputRunner {
    return [this, field, typed](const std::function<void()>& input) {
      RunEditStep(SelectionStep(state_, field + " of"),
                  typed ? FieldMerge(state_, field) : StepMerge{}, input);
    };
  };
  panel.caption.onShow = [group = c.objectPropertiesGroup](const QString& text) {
    group->setTitle(text);
  };
  BindNumberFields();
  struct NamedBox {
    CheckField* model;
    QCheckBox* check;
    const char* name;
  };
  const NamedBox boxes[] = {{&panel.textShown, c.textShownCheck, "Enable Text"},
                            {&panel.bold, c.objectBoldCheck, "Bold"},
                            {&panel.italic, c.objectItalicCheck, "Italics"},
                            {&panel.underline, c.objectUnderlineCheck, "Underline"},
                            {&panel.strikeOut, c.objectStrikeOutCheck, "StrikeOut"}};
  for (const NamedBox& box : boxes)
    BindField(*box.model, box.check, stepRun(QString::fromLatin1(box.name), false));
  std::vector<std::pair<const TextField*, QLineEdit*>> edits;
  for (const NumberField& field : numberFields_)
    edits.emplace_back(field.model, field.edit);
  state_.window.putCaretAtEnd = [edits](const TextField& field) {
    for (const auto& [model, edit] : edits)
      if (model == &field)
        edit->end(false);
  };
  // After an undo or redo the object selected again shows in the panel as a press shows it.
  state_.history.showAfterMove = [this] {
    DisableTextControls();
    OverlayObject* selected = state_.canvas.selected();
    if (selected && selected->isImage())
      ShowImageProperties(state_, selected);
    else
      ShowShapeProperties(state_, selected);
    SyncPanelToSelection();
  };

  qApp->installEventFilter(this);

  c.pageArea->onObjectMouse = [this](OverlayObject& object, MouseHandler handler,
                                     QMouseEvent& event) {
    HandleObjectMouse(object, handler, event);
  };
  BindArrangeMenu();
  // Alt: only the objects wholly inside; Shift or Ctrl: added to the selection.
  c.pageArea->onRubberBand = [this](const QRect& pageRect, Qt::KeyboardModifiers modifiers) {
    RunEdit([&] {
      SelectInRectangle(state_, pageRect, modifiers.testFlag(Qt::AltModifier),
                        modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    });
  };
}

void MainWindow::BindWindowActions() {
  WindowActions& w = state_.window;
  w.enableTextControls = [this] { EnableTextControls(); };
  w.disableTextControls = [this] { DisableTextControls(); };
  w.enablePageTabs = [this] { EnablePageTabs(); };
  w.disablePageTabs = [this] { DisablePageTabs(); };
  w.enableObjectBox = [this] { EnableObjectBox(); };
  w.disableObjectBox = [this] { DisableObjectBox(); };
  w.focusPageTabs = [this] { controls_.pageTabs->setFocus(Qt::MouseFocusReason); };
  w.setEnableTextBoxEnabled = [this](bool on) { controls_.textShownCheck->setEnabled(on); };
  w.setPointer = [this](PointerShape shape) {
    switch (shape) {
      case PointerShape::Normal:
        unsetCursor();
        break;
      case PointerShape::Resize:
        setCursor(Qt::SizeFDiagCursor);
        break;
      case PointerShape::Move:
        setCursor(Qt::SizeAllCursor);
        break;
    }
  };
}

bool MainWindow::RepaintAfter(const std::function<bool()>& run) {
  const CanvasSnapshot before(state_.canvas);
  const bool done = run();
  SyncPanelToSelection();
  PageArea* area = controls_.pageArea;
  const QRegion damage = before.DamageSince(state_.canvas, area->visiblePage());
  if (!damage.isEmpty())
    area->updatePage(damage);
  return done;
}

bool MainWindow::RunEdit(const std::function<void()>& edit) {
  return RepaintAfter([&] { return RunGuarded(prompts_, edit); });
}

bool MainWindow::RunEditStep(const QString& step, const StepMerge& merge,
                             const std::function<void()>& edit) {
  return RepaintAfter([&] { return RunUserAction(state_, step, merge, edit); });
}

void MainWindow::HandleObjectMouse(OverlayObject& object, MouseHandler handler,
                                   QMouseEvent& event) {
  // Both in page pixels, whatever the zoom and the scroll position.
  const PageArea& area = *controls_.pageArea;
  const PointerAt pointer{area.screenInPagePixels(event.globalPosition()),
                          area.toPage(event.position())};
  const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
  // A move with no button held is no drag, whatever became of the release (a message box
  // shown during the drag takes it): it ends the drag instead of moving anything.
  const bool drags = handler == MouseHandler::DragShape || handler == MouseHandler::DragImage ||
                     handler == MouseHandler::DragChannel ||
                     handler == MouseHandler::DragChannelSpacing;
  if (drags && event.buttons() == Qt::NoButton)
    handler = MouseHandler::EndDrag;
  // Shift or Ctrl with a press adds the object to the selection or takes it out: the moves and
  // the release that follow drag nothing (nor rebuild the menu). A press on one of several
  // selected objects drags them all.
  const bool extends = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  if (handler == MouseHandler::PressObject) {
    pressSelectsOnly_ = extends;
  } else if (pressSelectsOnly_) {
    if (event.type() == QEvent::MouseButtonRelease)
      pressSelectsOnly_ = false;
    return;
  }
  state_.snap.reach = SnapReach(event.modifiers());
  const bool groupDrag = !state_.groupDragStart.empty();
  if (groupDrag && handler != MouseHandler::PressObject && handler != MouseHandler::EndDrag &&
      handler != MouseHandler::EndMenuDrag && handler != MouseHandler::None)
    handler = MouseHandler::DragShape;
  RunEdit([&] {
    switch (handler) {
      case MouseHandler::PressObject:
        if (extends) {
          const QString refusal = ToggleSelected(state_, object);
          if (!refusal.isEmpty())
            statusBar()->showMessage(refusal, kRefusalShownFor);
        } else if (!StartGroupDrag(state_, object, pointer.screen)) {
          PressObject(state_, object, pointer.screen);
        }
        break;
      case MouseHandler::DragShape:
        if (groupDrag && shift)
          ResizeGroup(state_, object, pointer.canvas);
        else if (groupDrag)
          DragGroup(state_, pointer.screen);
        else
          DragShape(state_, object, pointer, shift);
        break;
      case MouseHandler::DragImage:
        DragImage(state_, object, pointer, shift);
        break;
      case MouseHandler::DragChannel:
        DragChannel(state_, object, pointer);
        break;
      case MouseHandler::DragChannelSpacing:
        DragChannelSpacing(state_, object, pointer);
        break;
      case MouseHandler::EndDrag:
        EndDrag(state_);
        break;
      case MouseHandler::EndMenuDrag:
        EndMenuDrag(state_);
        break;
      case MouseHandler::None:
        break;
    }
  });
  ShowSnapGuides();
}

bool MainWindow::HandleKeyPress(QWidget* receiver, QKeyEvent& event) {
  // In the Objects list, docked in the window, the keys are the list's.
  if (controls_.objectsDock->isAncestorOf(receiver))
    return false;
  // In a number field the keys edit the field: the arrows do not move the selection there.
  if (const NumberField* field = FindNumberField(receiver))
    return HandleNumberFieldKey(*field, event);
  if (SelectsOnPage(receiver)) {
    if (event.matches(QKeySequence::SelectAll)) {
      RunEdit([this] { SelectAllObjects(state_); });
      return true;
    }
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier &&
        state_.canvas.selected()) {
      RunEdit([this] { ClearSelection(state_); });
      return true;
    }
  }
  const bool typesCharacter = TypesCharacter(event);
  bool consumed = false;
  // Disabling the page tabs around a nudge must not take the focus from where it was.
  const QPointer<QWidget> focused = QApplication::focusWidget();
  // An arrow key moves the selected object: a series of them is one step.
  const QString step = state_.canvas.selection().size() > 1
                           ? GroupMoveStep(state_)
                           : ObjectStep(state_, QStringLiteral("Move"));
  RunEditStep(step, NudgeMerge(state_),
              [&] { consumed = NudgeSelection(state_, event.key(), event.modifiers()); });
  if (focused && QApplication::focusWidget() != focused)
    focused->setFocus(Qt::OtherFocusReason);
  // With nothing selected the key-down is consumed, but a typed character still arrives.
  if (consumed && !(typesCharacter && !state_.canvas.selected()))
    return true;

  return false;
}

bool MainWindow::SelectsOnPage(const QWidget* receiver) const {
  const QWidget* tabs = controls_.pageTabs;
  return receiver == this || receiver == controls_.pageArea || receiver == tabs ||
         (tabs->isAncestorOf(receiver) && !qobject_cast<const QLineEdit*>(receiver));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint && stripReadsWaitForPaint_ && watched == controls_.pageArea)
    StartStripReadsAfterPaint();
  // Undo and Redo keys always mean the Edit menu's, even in a field that has its own undo:
  // kept from the field (a shortcut override left unaccepted lets the menu's shortcut run).
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (receiver && receiver->window() == this &&
        (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)))
      return true;
  }
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    if (const NumberField* field = FindNumberField(watched))
      NoticeNumberFieldFocus(*field, *event);
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
    return QMainWindow::eventFilter(watched, event);
  auto* receiver = qobject_cast<QWidget*>(watched);
  // A key event travels up from the focused control; it is looked at once, where it starts.
  QWidget* focus = QApplication::focusWidget();
  if (!receiver || receiver->window() != this || receiver != (focus ? focus : this))
    return QMainWindow::eventFilter(watched, event);
  auto& key = static_cast<QKeyEvent&>(*event);
  if (type == QEvent::KeyPress)
    return HandleKeyPress(receiver, key);
  // Left and Top apply what was typed when the key comes up.
  if (receiver == controls_.leftField)
    RunEditStep(SelectionStep(state_, QStringLiteral("Left of")),
                FieldMerge(state_, QStringLiteral("Left")), [this] { ApplyLeftField(state_); });
  else if (receiver == controls_.topField)
    RunEditStep(SelectionStep(state_, QStringLiteral("Top of")),
                FieldMerge(state_, QStringLiteral("Top")), [this] { ApplyTopField(state_); });
  return false;
}

}  // namespace pavona
