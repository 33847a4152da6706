// The number fields of Object Properties as designers know them from other editors: focus
// selects the text, Enter commits, Escape restores the value the field had when focused, the
// up and down keys step the value, and a text that is no number is marked in place instead of
// answered with a message. The panel follows the selection, and the status bar shows it.
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QUndoStack>

#include "editing/field_handlers.h"
#include "editing/property_display.h"
#include "session/step_texts.h"
#include "shell/widgets/field_binding.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

const QString kNothingSelectedStatus = QStringLiteral("Nothing selected");
const QString kSelectionStatus = QStringLiteral("%1   X %2  Y %3  W %4  H %5");
const QString kSeveralSelectedStatus = QStringLiteral("%1 objects selected, key object ");
const QString kOutsidePageStatus = QStringLiteral("   (outside the page)");
constexpr int kProblemShownFor = 6000;  // milliseconds
constexpr int kWordShownFor = 8000;
const QString kSavedStatus = QStringLiteral("Saved %1, %2");
const QString kUndoneStatus = QStringLiteral("Undone: %1");
const QString kRedoneStatus = QStringLiteral("Redone: %1");

}  // namespace

void MainWindow::BindNumberFields() {
  const MainWindowControls& c = controls_;
  PropertyPanel& panel = state_.panel;
  numberFields_ = {
      {c.leftField, &panel.left, QStringLiteral("Left"), &ApplyLeftField},
      {c.topField, &panel.top, QStringLiteral("Top"), &ApplyTopField},
      {c.widthField, &panel.width, QStringLiteral("Width"), nullptr},
      {c.heightField, &panel.height, QStringLiteral("Height"), nullptr},
      {c.xOffsetField, &panel.xOffset, QStringLiteral("Xoffset"), nullptr},
      {c.yOffsetField, &panel.yOffset, QStringLiteral("Yoffset"), nullptr},
      {c.mixerSpacingField, &panel.mixerSpacing, QStringLiteral("MixerSpace"), nullptr}};
  for (const NumberField& field : numberFields_) {
    const QString name = field.name;
    BindNumberField(
        *field.model, field.edit,
        [this, name](const std::function<void()>& input) {
          RunEditStep(SelectionStep(state_, name + " of"), FieldMerge(state_, name), input);
        },
        [this](const QString& problem) { ShowFieldProblem(problem); });
  }
  selectionStatus_ = new QLabel(kNothingSelectedStatus, this);
  selectionStatus_->setObjectName(QStringLiteral("SelectionStatus"));
  statusBar()->addWidget(selectionStatus_);
}

const MainWindow::NumberField* MainWindow::FindNumberField(const QObject* widget) const {
  for (const NumberField& field : numberFields_)
    if (field.edit == widget)
      return &field;
  return nullptr;
}

void MainWindow::WriteNumberField(const NumberField& field, const QString& text) {
  field.edit->setText(text);
  MarkFieldProblem(field.edit, QString());
  RunEditStep(SelectionStep(state_, field.name + " of"), FieldMerge(state_, field.name), [&] {
    field.model->Set(text);
    if (field.apply)
      field.apply(state_);
  });
}

bool MainWindow::HandleNumberFieldKey(const NumberField& field, QKeyEvent& event) {
  QLineEdit* edit = field.edit;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (HasFieldProblem(edit)) {
        ShowFieldProblem(edit->toolTip());
      } else if (field.apply) {
        RunEditStep(SelectionStep(state_, field.name + " of"), FieldMerge(state_, field.name),
                    [&] { field.apply(state_); });
      }
      edit->selectAll();
      return true;
    case Qt::Key_Escape:
      WriteNumberField(field, focusValues_.value(edit, edit->text()));
      edit->selectAll();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      if (HasFieldProblem(edit) || edit->text().isEmpty())
        return true;
      const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
      const int value = edit->text().toInt() + (event.key() == Qt::Key_Up ? step : -step);
      WriteNumberField(field, QString::number(value));
      return true;
    }
    default:
      return false;  // the line edit's own keys: editing, the caret, the clipboard
  }
}

void MainWindow::NoticeNumberFieldFocus(const NumberField& field, QEvent& event) {
  QLineEdit* edit = field.edit;
  if (event.type() == QEvent::FocusIn) {
    focusValues_.insert(edit, edit->text());
    // A click puts the caret after the focus arrives; the selection comes after it.
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    return;
  }
  // Leaving a field with a text that is no number puts back the value it stands at.
  if (HasFieldProblem(edit)) {
    edit->setText(field.model->value());
    MarkFieldProblem(edit, QString());
  }
}

void MainWindow::ConnectStatusWords() {
  QUndoStack& stack = state_.history.stack();
  // The actions run the stack first: by then the step undone is the one to redo.
  connect(controls_.undoAction, &QAction::triggered, this, [this, &stack] {
    statusBar()->showMessage(kUndoneStatus.arg(stack.redoText()), kWordShownFor);
  });
  connect(controls_.redoAction, &QAction::triggered, this, [this, &stack] {
    statusBar()->showMessage(kRedoneStatus.arg(stack.undoText()), kWordShownFor);
  });
}

void MainWindow::ShowSavedWord() {
  const QString file = QFileInfo(QString::fromStdString(state_.skinFileName)).fileName();
  statusBar()->showMessage(
      kSavedStatus.arg(file, QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)),
      kWordShownFor);
}

void MainWindow::ShowFieldProblem(const QString& problem) {
  if (problem.isEmpty())
    statusBar()->clearMessage();
  else
    statusBar()->showMessage(problem, kProblemShownFor);
}

void MainWindow::SyncPanelToSelection() {
  const OverlayObject* selected = state_.canvas.selected();
  for (const NumberField& field : numberFields_)
    field.edit->setEnabled(selected != nullptr && controls_.objectPropertiesGroup->isEnabled());
  if (!selected)
    ShowNoSelection(state_);
  UpdateSelectionStatus();
}

void MainWindow::UpdateSelectionStatus() {
  const OverlayObject* selected = state_.canvas.selected();
  if (!selected) {
    selectionStatus_->setText(kNothingSelectedStatus);
    return;
  }
  const QRect& r = selected->bounds;
  QString text = kSelectionStatus.arg(selected->title)
                     .arg(r.left())
                     .arg(r.top())
                     .arg(r.width())
                     .arg(r.height());
  // Skins place things outside the page on purpose; the editor only says so.
  if (!state_.pagePicture.isNull() && !QRect(QPoint(), state_.pagePicture.size()).contains(r))
    text += kOutsidePageStatus;
  if (const std::size_t count = state_.canvas.selection().size(); count > 1)
    text.prepend(kSeveralSelectedStatus.arg(count));
  selectionStatus_->setText(text);
}

}  // namespace pavona
