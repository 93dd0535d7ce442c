#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "package/call_frame.h"
#include "package/package_state.h"

namespace deravidedoz {

/// Takes the host's values into the current form, and follows the fields that steer it. Another form may be the
/// current one afterwards. A failure sets a status.
void HandleChangedIlf(PackageState& state, std::string_view params);

/// All that a changed field causes: the above, the criteria and the record for a block change. Answers callback flags.
std::int32_t FollowChange(PackageState& state, const Instruction& line);

/// The call frame for work that changes the current form. When it fails the host goes on showing the form as it was,
/// so a switch of variant is undone, and whatever else is half done sets `DisplayOutdated`.
std::int32_t RunChange(PackageState& state, OnFailure onFailure, const std::function<std::int32_t()>& work);

/// Whether the field is a list that chooses between the forms of one command.
bool ChoosesVariant(std::string_view key);

}  // namespace deravidedoz
