#include "waitcond/operand_modes.h"

#include <cstdint>
#include <limits>

#include "catalog/condition_forms.h"

namespace deravidedoz {

void SetSystemMode(ConditionState& state, const Operand& operand) {
    FillEwfSysList(state, operand.kind);
    operand.number.Access = PRM_DEF::Shown;
    SetEwfOperandMax(state, operand);
    operand.text.SKB(condition_skb::kLongText);
    operand.text.EnableASCII = false;
    operand.text.Value("");
}

void SetUserMode(ConditionState& state, const Operand& operand) {
    FillEwfOwnerList(state, operand.kind);
    operand.number.Access = PRM_DEF::Hidden;
    // The number is left over from any kind of signal. It means nothing now, but a fold keeps it as it is.
    operand.number.Max(std::numeric_limits<std::int32_t>::max());
    operand.text.SKB(condition_skb::kComparison);
    operand.text.EnableASCII = true;
    operand.text.Value("");
}

void SetEwfOperandMax(const ConditionState& state, const Operand& operand) {
    operand.number.Max(state.EwfOperandMaxList.At(operand.kind.GetValue()));
}

}  // namespace deravidedoz
