#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codegen/codegen_state.h"

namespace deravidedoz {

// A new motion starts from the values used last. They are held in `LastSuggestion`, and for each program in the
// records "LAST_QUARN" and "LAST_TQM" of its data list.

/// Both create a missing record from the settings.
void ReadLastQuarn(CodegenState& state, std::string_view fileName);
void ReadLastTqm(CodegenState& state, std::string_view fileName);
/// Neither writes the same text twice in a row.
void WriteLastQuarn(CodegenState& state, std::string_view fileName);
void WriteLastTqm(CodegenState& state, std::string_view fileName);

/// Takes the values of the current form as those used last.
void GetLastQuarnFromIlf(CodegenState& state);
/// Gives them to the form of a new line. For any form, shows the approximation distance only if it is needed.
void SetIlfSuggestions(CodegenState& state);

struct TorqueMonId {
    std::string name;
    std::int32_t number = 0;  ///< what the name ends in; 0 when that is not known
};

/// The data set of that name or, for an empty name, the next free one. A name without a number sets a status.
TorqueMonId GetNextTorqueMonId(CodegenState& state, std::string_view name);

}  // namespace deravidedoz
