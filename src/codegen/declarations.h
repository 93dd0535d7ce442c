#pragma once

#include <string_view>

#include "codegen/codegen_state.h"

namespace deravidedoz {

/// Brings the points and data sets of a pasted instruction from the program it was copied in into this one. A name
/// that this program knows is used as it is there. False when something could not be read or declared.
bool WriteDataListDecls(CodegenState& state, std::string_view fileName);

}  // namespace deravidedoz
