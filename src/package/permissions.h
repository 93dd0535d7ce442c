#pragma once

#include <cstdint>
#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

/// Whether the action that `mode` names may be carried out on the line, whose file is the one that it comes from.
/// Also keeps what a paste will need: the place of an insertion, and the spline block around a copied line.
bool IsActionAllowed(PackageState& state, const Instruction& line, std::string_view destinationFile,
                     std::int16_t edMode, std::int16_t mode);

}  // namespace deravidedoz
