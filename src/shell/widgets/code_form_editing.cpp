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
#include <QTabWidget>

#include "editing/canvas_damage.h"
#include "editing/dragging.h"
#include "editing/field_handlers.h"
#include "editing/keyboard_nudge.h"
#include "editing/property_display.h"
#include "editing/selection.h"
#include "overlay/menu_objects.h"
#include "overlay/widgets/image_panel.h"
#include "shell/guarded.h"
#include "shell/step_texts.h"
#include "shell/widgets/code_form.h"
#include "shell/widgets/field_binding.h"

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

// Where the character goes in a line edit: before a selection, else at the caret.
int CaretOf(const QLineEdit& edit) {
  return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

}  // namespace

void CodeForm::BindEditing() {
  CodeFormControls& c = controls_;
  PropertyPanel& panel = state_.panel;
  BindFieldHandlers(state_);
  BindWindowActions();

  // What the user does in a field is one undo step ("Width of VOLUME"); typing on in the same
  // field for the same object adds to it.
  const auto stepRun = [this](const QString& field, bool typed) -> InputRunner {
    return [this, field, typed](const std::function<void()>& input) {
      const UserAction action(state_.history, ObjectStep(state_, field + " of"),
                              typed ? FieldMerge(state_, field) : StepMerge{});
      RunEdit(input);
    };
  };
  panel.caption.onShow = [group = c.objectProperties](const QString& text) {
    group->setTitle(text);
  };
  BindField(panel.left, c.left, stepRun(QStringLiteral("Left"), true));
  BindField(panel.top, c.top, stepRun(QStringLiteral("Top"), true));
  BindField(panel.width, c.width, stepRun(QStringLiteral("Width"), true));
  BindField(panel.height, c.height, stepRun(QStringLiteral("Height"), true));
  BindField(panel.xOffSetProp, c.xOffSetProp, stepRun(QStringLiteral("Xoffset"), true));
  BindField(panel.yOffSetProp, c.yOffSetProp, stepRun(QStringLiteral("Yoffset"), true));
  BindField(panel.mixerSpaceProp, c.mixerSpaceProp, stepRun(QStringLiteral("MixerSpace"), true));
  BindField(panel.enableTextBox, c.enableTextBox, stepRun(QStringLiteral("Enable Text"), false));
  BindField(panel.lBoldCheck, c.lBoldCheck, stepRun(QStringLiteral("Bold"), false));
  BindField(panel.lItalicCheck, c.lItalicCheck, stepRun(QStringLiteral("Italics"), false));
  BindField(panel.lUnderlineCheck, c.lUnderlineCheck, stepRun(QStringLiteral("Underline"), false));
  BindField(panel.lStrikeOutCheck, c.lStrikeOutCheck, stepRun(QStringLiteral("StrikeOut"), false));
  // After an undo or redo the object selected again shows in the panel as a press shows it.
  state_.history.showAfterMove = [this] {
    DisableTextControls();
    OverlayObject* selected = state_.canvas.selected();
    if (selected && selected->isImage())
      ShowImageProperties(state_, selected);
    else
      ShowShapeProperties(state_, selected);
  };

  qApp->installEventFilter(this);

  c.imagePanel->onObjectMouse = [this](OverlayObject& object, MouseHandler handler,
                                       QMouseEvent& event) {
    OnObjectMouse(object, handler, event);
  };
}

void CodeForm::BindWindowActions() {
  WindowActions& w = state_.window;
  w.enableTextControls = [this] { EnableTextControls(); };
  w.disableTextControls = [this] { DisableTextControls(); };
  w.enablePageTabs = [this] { EnablePageTabs(); };
  w.disablePageTabs = [this] { DisablePageTabs(); };
  w.enableObjectBox = [this] { EnableObjectBox(); };
  w.disableObjectBox = [this] { DisableObjectBox(); };
  w.focusPageTabs = [this] { controls_.mainTabControl->setFocus(Qt::MouseFocusReason); };
  w.setEnableTextBoxEnabled = [this](bool on) { controls_.enableTextBox->setEnabled(on); };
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

bool CodeForm::RunEdit(const std::function<void()>& edit) {
  const CanvasSnapshot before(state_.canvas);
  const bool done = RunGuarded(prompts_, edit);
  ImagePanel* panel = controls_.imagePanel;
  const QRegion damage = before.DamageSince(state_.canvas, panel->rect());
  if (!damage.isEmpty())
    panel->update(damage);
  return done;
}

void CodeForm::OnObjectMouse(OverlayObject& object, MouseHandler handler, QMouseEvent& event) {
  const PointerAt pointer{event.globalPosition().toPoint(), event.position().toPoint()};
  const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
  // A press begins one undo step ("Move VOLUME"), which the release ends.
  UndoHistory& history = state_.history;
  if (handler == MouseHandler::ControlMouseDown) {
    while (history.InAction())  // a press whose release never came
      history.EndAction();
    history.BeginAction(QStringLiteral("Move"));
  }
  RunEdit([&] {
    switch (handler) {
      case MouseHandler::ControlMouseDown:
        ControlMouseDown(state_, object, pointer.screen);
        history.RenameAction(ObjectStep(state_, QStringLiteral("Move")));
        break;
      case MouseHandler::ControlMouseMoveShape:
        if (shift)
          history.RenameAction(ObjectStep(state_, QStringLiteral("Resize")));
        ControlMouseMoveShape(state_, object, pointer, shift);
        break;
      case MouseHandler::ControlMouseMoveImage:
        ControlMouseMoveImage(state_, object, pointer, shift);
        break;
      case MouseHandler::ControlMouseMoveMixerLocation:
        ControlMouseMoveMixerLocation(state_, object, pointer);
        break;
      case MouseHandler::ControlMouseMoveMixerShape:
        ControlMouseMoveMixerShape(state_, object, pointer);
        break;
      case MouseHandler::ControlMouseUp:
        ControlMouseUp(state_);
        break;
      case MouseHandler::UpdateMenuObjects:
        ControlMouseUp(state_);
        UpdateMenuObjects(state_);
        break;
      case MouseHandler::None:
        break;
    }
  });
  const bool release =
      handler == MouseHandler::ControlMouseUp || handler == MouseHandler::UpdateMenuObjects;
  if (release && history.InAction())
    history.EndAction();
}

bool CodeForm::OnKeyPress(QWidget* receiver, QKeyEvent& event) {
  const bool typesCharacter = TypesCharacter(event);
  bool consumed = false;
  // Disabling the page tabs around a nudge must not take the focus from where it was.
  const QPointer<QWidget> focused = QApplication::focusWidget();
  {
    // An arrow key moves the selected object: a series of them is one step.
    const UserAction action(state_.history, ObjectStep(state_, QStringLiteral("Move")),
                            NudgeMerge(state_));
    RunEdit([&] { consumed = FormKeyDown(state_, event.key(), event.modifiers()); });
  }
  if (focused && QApplication::focusWidget() != focused)
    focused->setFocus(Qt::OtherFocusReason);
  // With nothing selected the key-down is consumed, but a typed character still arrives.
  if (consumed && !(typesCharacter && !state_.canvas.selected()))
    return true;

  const CodeFormControls& c = controls_;
  auto* field = qobject_cast<QLineEdit*>(receiver);
  const bool isNumberField =
      field && (field == c.left || field == c.top || field == c.width || field == c.height ||
                field == c.xOffSetProp || field == c.yOffSetProp || field == c.mixerSpaceProp);
  if (!isNumberField || !typesCharacter)
    return false;
  switch (LeftKeyPress(event.text().front(), field->text(), CaretOf(*field))) {
    case KeyVerdict::Accept:
      return false;
    case KeyVerdict::RefuseSilently:
      return true;
    case KeyVerdict::RefuseWithMessage:
      prompts_.Message(kInvalidKeyMessage);
      return true;
  }
  return true;
}

bool CodeForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
    return QMainWindow::eventFilter(watched, event);
  auto* receiver = qobject_cast<QWidget*>(watched);
  // A key event travels up from the focused control; it is looked at once, where it starts.
  QWidget* focus = QApplication::focusWidget();
  if (!receiver || receiver->window() != this || receiver != (focus ? focus : this))
    return QMainWindow::eventFilter(watched, event);
  auto& key = static_cast<QKeyEvent&>(*event);
  if (type == QEvent::KeyPress)
    return OnKeyPress(receiver, key);
  if (receiver == controls_.left) {
    const UserAction action(state_.history, ObjectStep(state_, QStringLiteral("Left of")),
                            FieldMerge(state_, QStringLiteral("Left")));
    RunEdit([this] { LeftKeyDown(state_); });
  } else if (receiver == controls_.top) {
    const UserAction action(state_.history, ObjectStep(state_, QStringLiteral("Top of")),
                            FieldMerge(state_, QStringLiteral("Top")));
    RunEdit([this] { TopKeyDown(state_); });
  }
  return false;
}

}  // namespace pavona
