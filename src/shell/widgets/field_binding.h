// Binds the editor's field models to their widgets: what the user types or clicks goes to the
// model (which runs the handler on a real change), and the widget shows what code sets.
#pragma once

#include <functional>

#include "session/field_model.h"

class QCheckBox;
class QLineEdit;

namespace pavona {

// Runs what the user's input sets off: the window shows a failure and repaints what changed.
using InputRunner = std::function<void(const std::function<void()>&)>;

void BindField(TextField& field, QLineEdit* edit, const InputRunner& run);
void BindField(CheckField& field, QCheckBox* box, const InputRunner& run);

}  // namespace pavona
