// Every user action runs guarded: a failure is shown in a message box and the action stops
// there, keeping what it did before.
#pragma once

#include <functional>

#include "session/prompts.h"

namespace pavona {

// Runs action; on SkinError or any other std::exception shows its text through prompts.
// Returns whether the action ran to its end.
bool RunGuarded(Prompts& prompts, const std::function<void()>& action);

}  // namespace pavona
