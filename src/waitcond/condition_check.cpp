/*
 * Checks the conditions in the current inline form by having the controller evaluate them.
 * CheckEwfExpressions turns each user operand into an Expression, and CheckEwfExpression answers
 * with one string: success, a bracket error or the variable's type. Diagnose reads a failed result
 * together with the variable's state and picks a message. The first complaint is shown, puts the
 * focus on the operand's text and ends the check.
 */
#include "waitcond/condition_check.h"

#include <optional>
#include <string>

#include "model/helpers.h"
#include "model/services.h"
#include "text/strings.h"
#include "waitcond/condition_layout.h"

namespace deravidedoz {
namespace {

constexpr Message kBracketError{"BracketError", 0, kApplication};
constexpr Message kVariableError{"VariableError", 0, kApplication};
constexpr Message kSyntaxError{"SyntaxError", 0, kApplication};

// The result of a check is one of the first two, or else the type of the variable that could not be evaluated.
constexpr std::string_view kEvaluated = "#EXP_OK";
constexpr std::string_view kUnbalanced = "#BRACK_ERROR";
constexpr std::string_view kUnknownType = "#TYP_UNKNOWN";
constexpr std::string_view kStructure = "#TYP_STRUC";

// Answers of GetVarState, not to be mixed with the types above.
constexpr std::string_view kUnknownState = "#UNKNOWN";
constexpr std::string_view kInitialized = "#INITIALIZED";

// Variable "COUNT" with comparison ">3" gives the text "COUNT>3" and the whole array "COUNT[]".
struct Expression {
    std::string fileName;
    std::string variable;
    std::string comparison;

    std::string Text() const { return variable + comparison; }
    std::string WholeArray() const { return variable + "[]"; }
};

struct Complaint {
    Message message;
    std::string parameter;
};

bool IsBoolean(std::string_view type) {
    return IsOneOf(type, "#TYP_BOOL", "#TYP_SIGNALBOOL");
}

bool NeedsComparison(std::string_view type) {
    return IsOneOf(type, "#TYP_INT", "#TYP_SIGNALINT", "#TYP_ENUM", "#TYP_CHAR");
}

std::string VariableType(ConditionState& state, const Expression& expression) {
    const auto typeOf = [&](std::string_view name) {
        return state.Files->GetVarType(*state.Client, expression.fileName, name);
    };
    const std::string type = typeOf(expression.variable);
    // A name unknown by itself may be that of an array, so it is asked for once more with "[]".
    return type == kUnknownType ? typeOf(expression.WholeArray()) : type;
}

/// The comparison of a structure begins with the member, and it is the member's state that counts.
std::string VariableState(ConditionState& state, const Expression& expression, std::string_view type) {
    const auto stateOf = [&](std::string_view name) {
        return state.Files->GetVarState(*state.Client, expression.fileName, name);
    };
    if (type == kStructure) return stateOf(expression.Text());
    const std::string answer = stateOf(expression.variable);
    return answer == kUnknownState ? stateOf(expression.WholeArray()) : answer;
}

std::string CheckEwfExpression(ConditionState& state, const Expression& expression) {
    std::string result = VariableType(state, expression);
    if (!IsBoolean(result) && result != kUnknownType) {
        const std::string& text = expression.comparison;
        // Without a comparison, a known type that is not boolean is itself the answer, and no
        // value is asked for.
        if (text.empty()) return result;
        // This result is provisional: if GetVar below answers, the expression counts as evaluated
        // all the same.
        if (!CheckBracketBalance(text, '(', ')') || !CheckBracketBalance(text, '[', ']')) result = kUnbalanced;
    }
    const std::string path = Concat(state.Tools->GetModuleDataPath(expression.fileName), '/', expression.Text());
    return state.Client->GetVar(path) ? std::string(kEvaluated) : result;
}

/// A name with arguments may be a function, which the controller knows only while the program runs.
bool LooksLikeCall(ConditionState& state, const Expression& expression) {
    // Held in a local because arguments may be a view into it.
    const std::string text = expression.Text();
    const std::string_view arguments = ExtractEnclosed(text, "()");
    return !arguments.empty() && !state.Tools->CheckComparison(arguments, "<>=");
}

std::optional<Complaint> SyntaxComplaint(std::string_view type, const std::string& comparison) {
    // A boolean may stand alone or be tested for equality; an order such as ">1" draws the
    // complaint.
    if (IsBoolean(type) && !comparison.empty() && !IsEqualityCompare(comparison)) {
        return Complaint{kSyntaxError, "<> ?, ==?"};
    }
    if (!NeedsComparison(type)) return std::nullopt;
    // From here on there is a complaint in any case: a missing comparison is named, an equality is
    // quoted back, and anything else gets the list of operators.
    if (comparison.empty()) return Complaint{kSyntaxError, "StringLength0"};
    return Complaint{kSyntaxError, IsEqualityCompare(comparison) ? comparison : ">= ?, <> ?,<= ?, == ?"};
}

/// Nothing when no reason for the failure can be named.
std::optional<Complaint> Diagnose(ConditionState& state, const Expression& expression, std::string_view result) {
    // Must come first, since this result is no type and the steps below take it for one.
    if (result == kUnbalanced) return Complaint{kBracketError, expression.Text()};

    const std::string variableState = VariableState(state, expression, result);
    if (variableState == kInitialized) return SyntaxComplaint(result, expression.comparison);
    // An unknown name that looks like a call is let through without a message. For other unknown
    // names the state itself is reported, as in "COUNT -> #UNKNOWN".
    if (variableState == kUnknownState && result != kStructure && LooksLikeCall(state, expression)) return std::nullopt;
    return Complaint{kVariableError, Concat(expression.variable, " -> ", variableState)};
}

/// Answers whether there was anything to tell.
bool ReportEwfExpressionError(ConditionState& state, const Expression& expression, std::string_view result) {
    const std::optional<Complaint> complaint = Diagnose(state, expression, result);
    if (complaint) Notify(state, complaint->message, complaint->parameter);
    return complaint.has_value();
}

}  // namespace

bool CheckEwfExpressions(ConditionState& state) {
    CInlineForm& form = *state.CurrentIlf;
    for (const Operand& operand : Operands(form)) {
        if (!operand.IsUserOperand()) continue;
        const Expression expression{form.FileName(), operand.kind.GetValue(), operand.text.Value()};
        const std::string result = CheckEwfExpression(state, expression);
        // A failure without a complaint lets the loop go on, so a true answer means that nothing
        // was reported, not that each condition could be evaluated.
        if (result != kEvaluated && ReportEwfExpressionError(state, expression, result)) {
            SetFocus(form, operand.PositionOf(Operand::kText));
            return false;
        }
    }
    return true;
}

bool CheckBracketBalance(std::string_view text, char opening, char closing) {
    int depth = 0;
    for (const char c : text) {
        if (c == opening) ++depth;
        // A closing bracket ahead of its opening one fails at once, so ")(" is refused although
        // the counts agree.
        if (c == closing && --depth < 0) return false;
    }
    // An empty text counts as unbalanced.
    return !text.empty() && depth == 0;
}

bool IsEqualityCompare(std::string_view text) {
    // The operator must be the very first characters, and the other one may not follow: "==1"
    // passes, " ==1" and "==1<>2" do not.
    return (text.starts_with("==") && !Contains(text, "<>")) || (text.starts_with("<>") && !Contains(text, "=="));
}

}  // namespace deravidedoz
