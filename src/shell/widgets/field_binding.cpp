#include "shell/widgets/field_binding.h"

#include <QCheckBox>
#include <QLineEdit>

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

void BindField(CheckField& field, QCheckBox* box, const InputRunner& run) {
  box->setChecked(field.value());
  // toggled fires for clicks and for setChecked alike; a value the model holds already runs
  // nothing, so showing a value from code does not run the handler twice.
  QObject::connect(box, &QCheckBox::toggled, box,
                   [&field, run](bool on) { run([&] { field.Set(on); }); });
  field.onShow = [box](bool on) { box->setChecked(on); };
}

}  // namespace pavona
