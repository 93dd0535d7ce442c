#pragma once

#include <string_view>

#include "package/package_state.h"
#include "package/package_tag.h"

namespace deravidedoz {

struct FillRequest {
    std::string_view fileName;
    std::string_view params;               ///< empty for a new line and for a refresh
    const PackageTagParts* tag = nullptr;  ///< when another package hands the motion back
    bool sameForm = false;                 ///< a refresh of the form that the operator is working on
    bool valuesOnly = false;               ///< the form is only read, not shown
};

/// Fills the current form from its fold or with the values used last, and brings its fields and lists up to date.
/// The current form may be another object afterwards. A refusal sets a status.
void FillIlfFromParams(PackageState& state, const FillRequest& request);

}  // namespace deravidedoz
