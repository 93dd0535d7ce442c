#pragma once

#include <string_view>

#include "program/program_state.h"

namespace deravidedoz {

/// Whether lines other than the form's own instruction may use the variable, such as "LLDAT1": another instruction of
/// the program names it, or the controller declares it outside the program's data list, for every program that names
/// it. A spline block's segments are instructions of their own. A variable that nothing declares is nobody's yet.
bool IsSharedVariable(ProgramState& state, const CInlineForm& form, std::string_view variable);

}  // namespace deravidedoz
