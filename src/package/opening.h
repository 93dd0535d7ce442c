#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "package/package_state.h"

namespace deravidedoz {

/// Tells the operator and sets a status if not.
bool CheckRobotCalibrated(ModelState& state);

/// Makes the line's form the current one and fills it, or refreshes the open one. `line` comes back with the command
/// and the variant that were chosen. Runs in a call frame of its own; a failure leaves no form open.
bool OpenForm(PackageState& state, Instruction& line, std::int16_t edMode = edit_mode::kEditable);

struct DescribedForm {
    std::optional<std::string> description;  ///< none when the host's is to stay
    std::int32_t flags = callback::kNone;
};

/// The same for the host, which wants the form described, or the text for the package that owns the command.
DescribedForm OpenAndDescribeForm(PackageState& state, Instruction& line, std::int16_t edMode);

}  // namespace deravidedoz
