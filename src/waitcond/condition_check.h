#pragma once

#include <string_view>

#include "waitcond/condition_state.h"

namespace deravidedoz {

/// Has the controller try the user operands of the current form. At the first one that is known to be wrong it tells
/// the operator why, puts the focus on its comparison and answers false.
bool CheckEwfExpressions(ConditionState& state);

/// Whether the text is not empty and closes each bracket that it opens, and no other.
bool CheckBracketBalance(std::string_view text, char opening, char closing);
/// Whether the text starts with "==" or "<>" and does not hold the other one as well.
bool IsEqualityCompare(std::string_view text);

}  // namespace deravidedoz
