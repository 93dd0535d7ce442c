#pragma once

#include "package/package_state.h"

namespace deravidedoz {

/// Gives the points of the current form the next free names by the program's own counter, and likewise the data sets
/// and the spline block. Tells the operator each new name.
void SetFreePointName(PackageState& state);

}  // namespace deravidedoz
