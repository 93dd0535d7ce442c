#pragma once

#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

// Whatever the operator changes is recorded, so that a block change can repeat it.

/// For a text with which the host has changed fields of the current form.
void RecordIlfChanges(PackageState& state, std::string_view params, int lineNo);
/// For a text with which it has changed values of the open parameter list.
void RecordParamListChanges(PackageState& state, std::string_view values);
/// Once the form is accepted: a value typed into a field that was taken away again, or into the list of such a
/// field, never passed the checks, and is not carried over to other instructions.
void ForgetVanishedChanges(PackageState& state);

}  // namespace deravidedoz
