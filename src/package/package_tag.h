#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

// The seam command belongs to another package, which takes a motion over and later hands it back. The motion's
// values travel as a tag: its own entries, "@MV@", and the entries of its synchronisation by key.

inline constexpr std::string_view kSeamCommand = "ARC_SEAM";

struct PackageTagParts {
    std::string motion;
    std::string synchronisation;  ///< empty for a plain motion
};

/// For a command of another package: ends the edit, and answers the text that hands the motion over.
std::optional<std::string> CancelForeignIlf(PackageState& state, std::string_view command);
/// Nothing for an ordinary parameter text.
std::optional<PackageTagParts> SplitPackageTag(PackageState& state, std::string_view params);
/// Keeps the tag of the current form, as it stands, in `MotionSyncTail`.
void StripSyncParams(PackageState& state);
/// Takes the tag anew from the current form, if any: when the form goes over to the other package, and when its line
/// is written. A cancelled edit leaves the tag of the line as it was opened, since its changes never happened.
void RenewMotionTag(PackageState& state);

}  // namespace deravidedoz
