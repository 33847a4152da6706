// Binds the editor's field models to their widgets: what the user types or clicks goes to the
// model (which runs the handler on a real change), and the widget shows what code sets.
#pragma once

#include <QString>
#include <functional>

#include "session/field_model.h"

class QCheckBox;
class QLineEdit;

namespace pavona {

// Runs what the user's input sets off: the window shows a failure and repaints what changed.
using InputRunner = std::function<void(const std::function<void()>&)>;

void BindField(TextField& field, QLineEdit* edit, const InputRunner& run);
// A number field: a whole number typed goes to the model; any other text is marked in place
// (a red frame, the reason in the tooltip) and handed to onProblem, and nothing is written;
// a text that is a number again hands onProblem an empty text.
void BindNumberField(TextField& field, QLineEdit* edit, const InputRunner& run,
                     const std::function<void(const QString&)>& onProblem);
// Marks the field with problem, or clears the mark for an empty problem.
void MarkFieldProblem(QLineEdit* edit, const QString& problem);
bool HasFieldProblem(const QLineEdit* edit);
void BindField(CheckField& field, QCheckBox* box, const InputRunner& run);

}  // namespace pavona
