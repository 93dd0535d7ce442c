#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codegen/codegen_state.h"

namespace deravidedoz {

struct GeneratedCode {
    std::string text;    ///< lines separated by CR; empty on failure and with a line reference
    std::string search;  ///< the line reference: the text belongs there, and is to be asked for again
    std::int32_t flags = callback::kNone;
};

/// The program text of the current form. Also writes its data sets and the last-used record into the data list.
GeneratedCode WriteIlfCode(CodegenState& state, std::string_view fileName);

}  // namespace deravidedoz
