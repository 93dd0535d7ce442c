#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/services.h"
#include "program/program_state.h"

namespace deravidedoz {

/// The message that refuses the current form at this line; nothing when it may stand there. The caller shows it.
std::optional<Message> CheckInsertInFold(ProgramState& state, int line, std::int16_t edMode);

/// Where the segments of the spline block begin, for the host to ask for the text again there. Goes with
/// `callback::kLineReference`, and settles `LineBeforeFold`.
std::string GetLineReference(ProgramState& state);

}  // namespace deravidedoz
