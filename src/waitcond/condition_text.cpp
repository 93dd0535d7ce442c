/*
 * Writes the current condition as program code: a fold line from which the form can be rebuilt,
 * the continuation if one is set, and the WAIT FOR line. That last line is put together by walking
 * the row of fields, operands as a whole and connecting fields one by one. If it is too long, the
 * operator is told and no code is returned.
 */
#include "waitcond/condition_text.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "catalog/condition_forms.h"
#include "model/services.h"
#include "text/strings.h"
#include "waitcond/condition_layout.h"
#include "waitcond/long_texts.h"

namespace deravidedoz {
namespace {

constexpr std::size_t kMaxConditionLength = 470;
constexpr Message kTooLong{"InlineformTooLong", 0, kApplication};

std::string WithSingleBlanks(std::string_view text) {
    std::vector<std::string_view> words = Split(text, " ");
    // Neighbouring blanks split into empty words; without these, runs shrink to one blank and
    // those at the ends vanish.
    std::erase(words, "");
    return Join(words, " ");
}

/// The tag is the same inside a spline block.
std::string FoldLine(const CInlineForm& form) {
    // Leaving out the static fields gives the reader its gaps: one operand is stored as entries 2,
    // 4 to 7 and 9, and the missing 3 and 8 mark the brackets.
    return Concat(";FOLD ", WithSingleBlanks(form.GetDisplay()),
                  form.GetParams({.tag = "PE", .includeStatics = false, .withRevision = true}));
}

// A signal becomes $IN[5] or, negated, the same with NOT before it. A variable with a comparison
// is bracketed, so that NOT covers all of it: NOT(name==3). The hidden number of a variable is not
// written.
std::string OperandText(const Operand& operand) {
    const bool negated = operand.IsNegated();
    const std::string name = operand.kind.GetValue();
    if (!operand.IsUserOperand()) return Concat(negated ? " NOT " : "", name, '[', operand.number.Value(), ']');

    const std::string& comparison = operand.text.Value();
    if (!negated && comparison.empty()) return name;
    return Concat(negated ? "NOT(" : "(", name, comparison, ')');
}

/// The brackets bring their own blanks, which also serve the operator between two terms.
std::string ConnectiveText(const CField& field) {
    const std::string value = field.GetValue();
    if (field.SKB() == condition_skb::kOperandOperator) return Concat(' ', value, ' ');
    if (field.SKB() == condition_skb::kTermNot) return Negates(field) ? Concat(' ', value) : "";
    return value;
}

/// The blanks look untidy, but stored programs have them so.
std::string ConditionLine(const CInlineForm& form) {
    std::string line = "WAIT FOR ";
    const int end = form.PositionOf(kConditionCont);
    for (int position = kFirstTermPosition; position < end;) {
        const CField& field = *form.Field(position);
        if (field.SKB() == condition_skb::kOperandNot) {
            line += OperandText(Operand(form, position));
            // Skips the operand's four fields at once, so ConnectiveText never gets its negation.
            position += Operand::kFieldCount;
        } else {
            line += ConnectiveText(field);
            ++position;
        }
    }
    return line;
}

}  // namespace

std::optional<std::string> WriteConditionCode(ConditionState& state) {
    const CInlineForm& form = *state.CurrentIlf;
    std::string code;
    AppendLine(code, FoldLine(form));
    const std::string cont = form.ValueOf(kConditionCont);
    if (!IsBlank(cont)) AppendLine(code, cont);

    StoreEwfLongTexts(state);
    const std::string condition = ConditionLine(form);
    // Exactly 470 still passes; only the WAIT FOR line is measured, not the fold line.
    if (const std::size_t length = Length(condition); length > kMaxConditionLength) {
        Notify(state, kTooLong, Concat(' ', length));
        return std::nullopt;
    }
    AppendLine(code, condition);
    return code;
}

}  // namespace deravidedoz
