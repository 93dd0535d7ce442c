#pragma once

#include <cstdint>
#include <string_view>

#include "program/program_state.h"

namespace deravidedoz {

/// Sees to it that the points of the form being accepted exist: teaches a new one where the robot stands, or asks
/// the operator. A status holds the acceptance back. `mode` is the `nMode` of the acceptance.
void ImplizitTouch(ProgramState& state, std::string_view fileName, std::int16_t mode);

}  // namespace deravidedoz
