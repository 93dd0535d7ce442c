#pragma once

#include <string>
#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

/// Shows and hides the fields of the current form by its values, its file and the controller, and gives it its long
/// text and its stamp. `params` are those of the stored line being opened, empty for a new line and a refresh.
void ApplyFillRules(PackageState& state, std::string_view fileName, std::string_view params);

/// The time as a stamp comment shows it: "5.3.09 14:07".
std::string StampTime(ModelState& state);
bool IsSubroutineFile(std::string_view fileName);
/// Tells the operator that the instruction cannot stand in this kind of file.
void RefuseFileType(ModelState& state, std::string_view fileName);

}  // namespace deravidedoz
