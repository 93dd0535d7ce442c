#pragma once

#include "waitcond/condition_layout.h"
#include "waitcond/condition_state.h"

// The names that the configuration database has for the signals of system operands.

namespace deravidedoz {

/// Gives the operand the long text of its signal, or an empty one.
void ReadEwfLongText(ConditionState& state, const Operand& operand);
/// The same for all system operands of the current form, but for those whose text the operator is editing.
void RefreshEwfLongTexts(ConditionState& state);
/// Stores the texts that the operator has edited, and makes them read-only again.
void StoreEwfLongTexts(ConditionState& state);

}  // namespace deravidedoz
