/*
 * Runs an action and turns any std::exception it throws into a message box and a false result.
 */
#include "session/guarded.h"

#include <exception>

namespace pavona {

bool RunGuarded(Prompts& prompts, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {  // SkinError included
    prompts.Message(QString::fromStdString(error.what()));
    return false;
  }
}

}  // namespace pavona
