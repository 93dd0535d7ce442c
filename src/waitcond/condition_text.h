#pragma once

#include <optional>
#include <string>

#include "waitcond/condition_state.h"

namespace deravidedoz {

/// The fold line and the instruction lines of the current form, each ending in CR. Stores the edited long texts.
/// Answers nothing, after a message, for a condition that is too long for the controller.
std::optional<std::string> WriteConditionCode(ConditionState& state);

}  // namespace deravidedoz
