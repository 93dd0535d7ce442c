#pragma once

#include "package/package_state.h"

namespace deravidedoz {

/// Fits a pasted line to its place, opens its form and declares its points and data sets in the program. The line
/// comes back as what it has become. False when the paste is refused.
bool InsertCopiedMotions(PackageState& state, Instruction& line);

}  // namespace deravidedoz
