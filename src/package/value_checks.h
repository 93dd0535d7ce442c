#pragma once

#include "package/package_state.h"

namespace deravidedoz {

/// Whether the values of the current form may be accepted. If not, the operator has been told, and the default field
/// is the one to be corrected.
bool CheckValues(PackageState& state);

}  // namespace deravidedoz
