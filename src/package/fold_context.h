#pragma once

#include "package/package_state.h"

namespace deravidedoz {

/// Reads the fold at the line into `EditModel`: its code, where it starts and, for a spline block, its segments.
void ReadFoldContext(PackageState& state, int lineNo);
/// Whether the line lies in a spline block, but before the place where segments may stand.
bool IsLineBeforeFold(PackageState& state, int lineNo);

}  // namespace deravidedoz
