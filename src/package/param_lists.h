#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

/// Makes the focused field's list the open one, brought up to date. Answers false, with a status, if there is none.
bool OpenFocusedList(PackageState& state);
/// What the host names the open list by.
std::string ParamListHandle(const CInlineForm& form);
/// Takes the host's values into the open list. Answers callback flags.
std::int32_t ChangeOpenList(PackageState& state, std::string_view values, std::string_view handle);

}  // namespace deravidedoz
