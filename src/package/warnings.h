#pragma once

#include "package/package_state.h"

namespace deravidedoz {

// What the operator has to acknowledge before a changed motion is written. The acceptance waits for the answer.

/// Whether one of the two collision warnings is still to come.
bool IsWarningDue(const PackageState& state);
/// Raises those that are due, with a status. Answers whether there was one.
bool RaiseCollisionWarnings(PackageState& state);
/// When the frames of a spline block were changed, asks whether its points are to stay where they are in the cell.
/// Answers whether the question is on the screen.
bool CheckKeepRobotCoordinates(PackageState& state);

}  // namespace deravidedoz
