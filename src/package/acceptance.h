#pragma once

#include <cstdint>

#include "package/package_state.h"

namespace deravidedoz {

/// Ends the operator's action on a line, which `mode` names: checks it, teaches its points and logs it.
/// Answers callback flags: accepted, or "form changed" when a value has to be corrected first.
std::int32_t AcceptLine(PackageState& state, Instruction line, std::int16_t mode);

/// Whether an accept would take the current form's values as they stand, before it teaches the points: a block change
/// writes no line that an accept refuses. If not, the operator has been told why, and a status is set.
bool WouldAccept(PackageState& state);

}  // namespace deravidedoz
