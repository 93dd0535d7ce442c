#pragma once

#include <cstdint>
#include <string_view>

#include "program/program_state.h"

namespace deravidedoz {

/// Sees to it that the points of the form being accepted exist: teaches a new one where the robot stands, or asks
/// the operator. A status holds the acceptance back. `mode` is the `nMode` of the acceptance.
void ImplizitTouch(ProgramState& state, std::string_view fileName, std::int16_t mode);

/// Takes the current form of a new line as the one that the host was shown, which the acceptance compares with. Such
/// a line has no point of its own, so a point that the data list already has counts as renamed, whether the operator
/// typed its name or no free name was left to propose: the acceptance asks before it uses that point. Only a name that
/// the form as shown `before` already held, because the operator settled it in this edit, is taken as it is.
void ShowNewLine(ProgramState& state, const CInlineForm* before);

}  // namespace deravidedoz
