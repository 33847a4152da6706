// Binds the editor's field models to their widgets: what the user types or clicks goes to the
// model (which runs the handler on a real change), and the widget shows what code sets.
#pragma once

#include "shell/field_model.h"

class QCheckBox;
class QLineEdit;

namespace pavona {

void BindField(TextField& field, QLineEdit* edit);
void BindField(CheckField& field, QCheckBox* box);

}  // namespace pavona
