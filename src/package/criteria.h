#pragma once

#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

// Both run whenever a form is opened or changed, and report a failure through the status.

/// Keeps the approximation of a PTP, LIN or CIRC in line with the installation's criterion. A stored line that has to
/// follow leaves its change in `ApproxDisplayText`, for the warning at its acceptance. A paste changes nothing. A
/// path motion's criterion that is no distance is left for the check of the offered values to refuse.
void AdaptApproxParams(PackageState& state, std::string_view params);

/// The approximation that a line stored with `stored` opens with: the installation's criterion where it replaces
/// the stored one, else the stored one as it is. Only the other criterion of the same kind is replaced: a share of the
/// way and a distance for a PTP, the two distances for a path motion. A paste keeps what was copied.
std::string_view FollowCriterion(const PackageState& state, const CInlineForm& form, std::string_view stored);

/// A stored line that leaves out its approximation stops exactly there, as the robot runs it. What the settings
/// propose is for new lines.
void StopWhereCriterionLeftOut(const CInlineForm& form, std::string_view params);

/// Takes collision detection away from a point that the program does not declare itself, such as HOME.
void SwitchTorqMonCriterion(PackageState& state, std::string_view fileName);

}  // namespace deravidedoz
