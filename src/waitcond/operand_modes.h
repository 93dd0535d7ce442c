#pragma once

#include "waitcond/condition_layout.h"
#include "waitcond/condition_state.h"

namespace deravidedoz {

/// Both select the first entry of their set, and leave the operand without a text.
void SetSystemMode(ConditionState& state, const Operand& operand);
void SetUserMode(ConditionState& state, const Operand& operand);

/// Limits the number of a system operand to the signals of its kind.
void SetEwfOperandMax(const ConditionState& state, const Operand& operand);

}  // namespace deravidedoz
