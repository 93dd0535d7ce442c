#pragma once

#include "package/package_state.h"

namespace deravidedoz {

/// Whether the values of the current form may be accepted. If not, the operator has been told, and the default field
/// is the one to be corrected.
bool CheckValues(PackageState& state);

/// Takes the blanks off both ends of a path trigger's statement. False when nothing is left of it.
bool TrimTriggerStatement(const CInlineForm& form);

}  // namespace deravidedoz
