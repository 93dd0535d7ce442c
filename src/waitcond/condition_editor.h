#pragma once

#include <cstdint>
#include <string_view>

#include "waitcond/condition_state.h"

// What the operator does to an open condition. The field in question is the one that has the focus.

namespace deravidedoz {

/// Runs the soft key and answers the callback flags. A key changes nothing on a field that it is not meant for.
std::int32_t HandleEwfModulProc(ConditionState& state, std::string_view word);

/// Brings the rest of an operand in line with the field that has just got a new value.
void HandleChangedEwfField(ConditionState& state);

}  // namespace deravidedoz
