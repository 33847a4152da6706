#include "shell/widgets/field_binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>

#include "editing/field_handlers.h"

namespace pavona {

void BindField(TextField& field, QLineEdit* edit, const InputRunner& run) {
  edit->setText(field.value());
  // textEdited comes from the user only; text set by code reaches the model first.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [&field, run](const QString& text) { run([&] { field.Set(text); }); });
  field.onShow = [edit](const QString& text) {
    if (edit->text() != text)
      edit->setText(text);
  };
}

namespace {

const char* const kProblemProperty = "fieldProblem";
const char* const kPlainToolTipProperty = "plainToolTip";

}  // namespace

void BindNumberField(TextField& field, QLineEdit* edit, const InputRunner& run,
                     const std::function<void(const QString&)>& onProblem) {
  edit->setText(field.value());
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [&field, edit, run, onProblem](const QString& text) {
                     const QString problem = NumberFieldProblem(text);
                     MarkFieldProblem(edit, problem);
                     onProblem(problem);
                     if (problem.isEmpty())
                       run([&] { field.Set(text); });
                   });
  field.onShow = [edit](const QString& text) {
    MarkFieldProblem(edit, QString());
    if (edit->text() != text)
      edit->setText(text);
  };
}

void MarkFieldProblem(QLineEdit* edit, const QString& problem) {
  if (problem.isEmpty() == !HasFieldProblem(edit)) {
    if (!problem.isEmpty())
      edit->setToolTip(problem);
    return;
  }
  if (problem.isEmpty()) {
    edit->setStyleSheet(QString());
    edit->setToolTip(edit->property(kPlainToolTipProperty).toString());
    edit->setProperty(kProblemProperty, false);
    return;
  }
  edit->setProperty(kPlainToolTipProperty, edit->toolTip());
  edit->setProperty(kProblemProperty, true);
  edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #d01818; }"));
  edit->setToolTip(problem);
}

bool HasFieldProblem(const QLineEdit* edit) {
  return edit->property(kProblemProperty).toBool();
}

void BindField(CheckField& field, QCheckBox* box, const InputRunner& run) {
  box->setChecked(field.value());
  // toggled fires for clicks and for setChecked alike; a value the model holds already runs
  // nothing, so showing a value from code does not run the handler twice.
  QObject::connect(box, &QCheckBox::toggled, box,
                   [&field, run](bool on) { run([&] { field.Set(on); }); });
  field.onShow = [box](bool on) {
    box->setTristate(false);
    box->setChecked(on);
  };
  // Where several selected objects differ the box shows its third state, which is no value of
  // the model's: a click from there checks the box and sets the value on all of them.
  field.onShowMixed = [box] {
    // Setting the third state repaints the box even when it shows it already (each step of a
    // drag of several shows it again).
    if (box->checkState() == Qt::PartiallyChecked)
      return;
    const QSignalBlocker quiet(box);
    box->setCheckState(Qt::PartiallyChecked);
  };
  QObject::connect(box, &QCheckBox::clicked, box, [&field, box, run] {
    if (!field.mixed())
      return;
    box->setTristate(false);
    run([&] { field.Set(true); });
  });
}

}  // namespace pavona
