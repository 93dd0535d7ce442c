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
/// Keeps the tag of the current form, as it stands, in `MotionSyncTail`: once it is filled, and again when its edit
/// ends, so that what is handed over is what the operator has set.
void StripSyncParams(PackageState& state);

}  // namespace deravidedoz
