#pragma once

#include "package/package_state.h"

namespace deravidedoz {

// A pasted motion and a spline segment turn into each other as their new place demands. Both conversions rewrite
// the line's command, variant and values, and answer false when it cannot be done.

/// `EditModel` holds the block that the motion lands in, whose frames must be the motion's.
bool ConvertPtpToSpline(PackageState& state, Instruction& line);
/// `CopyModel` holds the block that the segment comes from, if any, whose values it takes along.
bool ConvertSplineToPtp(PackageState& state, Instruction& line);

}  // namespace deravidedoz
