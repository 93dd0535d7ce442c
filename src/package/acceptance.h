#pragma once

#include <cstdint>

#include "package/package_state.h"

namespace deravidedoz {

/// Ends the operator's action on a line, which `mode` names: checks it, teaches its points and logs it.
/// Answers callback flags: accepted, or "form changed" when a value has to be corrected first.
std::int32_t AcceptLine(PackageState& state, Instruction line, std::int16_t mode);

}  // namespace deravidedoz
