#pragma once

#include <cstdint>
#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

/// Takes the host's values into the current form, and follows the fields that steer it. Another form may be the
/// current one afterwards. A failure sets a status.
void HandleChangedIlf(PackageState& state, std::string_view params);

/// All that a changed field causes: the above, the criteria and the record for a block change. Answers callback flags.
std::int32_t FollowChange(PackageState& state, const Instruction& line);

/// After a failed call the operator goes on with the form as it was. The form of another variant may be only half
/// filled by then, and name the point of an earlier line.
void UndoFailedSwitch(PackageState& state, const Checked<CInlineForm>& before);

/// Whether the field is a list that chooses between the forms of one command.
bool ChoosesVariant(std::string_view key);

}  // namespace deravidedoz
