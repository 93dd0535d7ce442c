#pragma once

#include <string_view>

#include "waitcond/condition_state.h"

// Opening a condition: a new one, a stored one, or a plain WAIT FOR.

namespace deravidedoz {

/// Makes a fresh condition of one operand the catalogue's entry and the current form, at the file and line of the form
/// that was current. A changed user list is picked up first. Not for the refresh of a condition that is being edited.
void OpenCondition(ConditionState& state);

/// Grows the fresh current form to the condition of a fold's parameter text. A damaged fold, or one with an operand
/// that is no longer offered, is refused through the status.
void FillCondition(ConditionState& state, std::string_view params);

/// Opens a condition that says what the current WAIT FOR form says.
void ConvertWaitForToEwf(ConditionState& state);

}  // namespace deravidedoz
