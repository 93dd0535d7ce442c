/*
 * Works out the expressions with which variables are read: a variable or a comparison, a function
 * call, or a chain of frames joined by ":". An `Evaluator` reads the text from left to right and
 * computes as it goes, with no tree in between. A failed attempt leaves its scanner somewhere in
 * the text, so `Evaluate` starts a new evaluator for the next kind of expression. Bad syntax and
 * missing variables both come out as an empty result, and the free functions also demand that the
 * whole text was used.
 */
#include "standin/expression.h"

#include <array>
#include <cstdint>
#include <utility>

#include "standin/scanner.h"
#include "text/numbers.h"

namespace deravidedoz::standin {
namespace {

using Kind = Value::Kind;
using Step = Reference::Step;

// The result of a mark for each way two values can compare. For 2 <= 5 the left is less, so
// `whenLess` answers: true.
struct Comparison {
    std::string_view mark;
    bool whenLess;
    bool whenEqual;
    bool whenGreater;
};

/// A mark comes before those that it begins with.
constexpr std::array<Comparison, 6> kComparisons{{{"==", false, true, false},
                                                  {"<>", true, false, true},
                                                  {"<=", true, true, false},
                                                  {">=", false, true, true},
                                                  {"<", true, false, false},
                                                  {">", false, false, true}}};

std::optional<bool> Compare(const Value& left, const Comparison& comparison, const Value& right) {
    if (left.kind != right.kind || left.kind == Kind::Structure) return std::nullopt;
    // Marks of order treat less and greater differently; "==" and "<>" treat them alike, and may
    // therefore be used on values that have no order, such as texts.
    const bool asksForOrder = comparison.whenLess != comparison.whenGreater;
    if (asksForOrder && left.kind != Kind::Number) return std::nullopt;
    if (left.text == right.text) return comparison.whenEqual;
    // The texts differ, and here `whenLess` and `whenGreater` are the same: false for "==", true
    // for "<>".
    if (!asksForOrder) return comparison.whenLess;
    return ToReal(left.text) < ToReal(right.text) ? comparison.whenLess : comparison.whenGreater;
}

/// Reads an expression and works it out on the way. `depth` counts the brackets that are open.
class Evaluator {
public:
    Evaluator(const Scope& scope, std::string_view text) : scope_(scope), scanner_(text) {}

    bool AtEnd() { return scanner_.AtEnd(); }

    std::optional<Reference> TakeReference(std::size_t depth = 0) {
        Reference reference{scanner_.TakeName()};
        // An index may be a variable with an index of its own, so the depth is bounded to limit
        // the recursion.
        if (reference.name.empty() || depth > Value::kDeepestNesting) return std::nullopt;
        while (scanner_.Sees('.') || scanner_.Sees('[')) {
            const auto step = TakeStep(depth);
            if (!step) return std::nullopt;
            reference.steps.push_back(*step);
        }
        return reference;
    }

    std::optional<Frame> TakeFrames(std::size_t depth = 0) {
        auto frame = TakeFrame(depth);
        while (frame && scanner_.Take(":")) {
            const auto inner = TakeFrame(depth);
            if (!inner) return std::nullopt;
            // Joined from the left: "A:B:C" is A with B, and that with C.
            frame = Compose(*frame, *inner);
        }
        return frame;
    }

    /// A variable, alone or compared with a constant.
    std::optional<std::string> TakeReading() {
        const Value* value = TakeVariable();
        if (value == nullptr) return std::nullopt;
        for (const Comparison& comparison : kComparisons) {
            if (!scanner_.Take(comparison.mark)) continue;
            // Once a mark is found the right side must be a constant; otherwise the reading fails
            // and does not fall back to the bare variable.
            const auto constant = scanner_.TakeValue();
            const auto holds = constant ? Compare(*value, comparison, *constant) : std::nullopt;
            return holds ? std::optional(BoolValue(*holds).text) : std::nullopt;
        }
        return Format(*value);
    }

    /// A function that answers no frame, with all that follows it.
    std::optional<Value> TakeCall() {
        const std::string function = ToUpper(scanner_.TakeName());
        if (!scanner_.Take("(")) return std::nullopt;
        // Handled first because its first argument is a variable to write, while the others take a
        // single constant.
        if (function == "STRCOPY") return StrCopy();
        const auto argument = TakeLastArgument();
        if (!argument) return std::nullopt;
        if (function == "GETVARSIZE" && argument->kind == Kind::Enum) return VarSize(argument->text);
        if (function == "GET_DECL_PLACE" && argument->kind == Kind::Text) return DeclPlace(argument->text);
        if (function == "ISMESSAGESET" && IsOfType(*argument, "INT")) return IsMessageSet(ToInt32(argument->text));
        return std::nullopt;
    }

private:
    std::optional<Step> TakeStep(std::size_t depth) {
        if (scanner_.Take(".")) {
            const auto member = scanner_.TakeName();
            return member.empty() ? std::nullopt : std::optional(Step{Step::Kind::Member, member});
        }
        scanner_.Take("[");
        Step step;
        // With no index, as in "[]", the step stays as it was created.
        if (!scanner_.Sees(']') && !scanner_.Sees(',')) {
            const auto index = TakeIndex(depth + 1);
            if (!index) return std::nullopt;
            step = {.kind = Step::Kind::Element, .index = *index};
        }
        scanner_.Take(",");  // "[3,]" is the third of an array's texts
        return scanner_.Take("]") ? std::optional(step) : std::nullopt;
    }

    std::optional<std::size_t> TakeIndex(std::size_t depth) {
        // A copy of the scanner looks ahead, so the name is still there for `TakeVariable`. In
        // "XP[I]" with I = 3, element 3 is taken; a number is read directly.
        if (Scanner(scanner_).TakeName().empty()) return scanner_.TakeCount();
        const Value* index = TakeVariable(depth);
        return index != nullptr && index->kind == Kind::Number ? Scanner(index->text).TakeCount() : std::nullopt;
    }

    const Value* TakeVariable(std::size_t depth = 0) {
        const auto reference = TakeReference(depth);
        return reference ? scope_.Read(*reference) : nullptr;
    }

    std::optional<Frame> TakeFrame(std::size_t depth) {
        if (depth > Value::kDeepestNesting) return std::nullopt;
        if (scanner_.Sees('{')) {
            const auto aggregate = scanner_.TakeValue();
            return aggregate ? AsFrame(*aggregate) : std::nullopt;
        }
        // Whether a name is a variable or a function shows only at the bracket after it. The copy
        // looks that far; a variable is then read again from its name, while a function goes on
        // from behind the bracket.
        Scanner ahead = scanner_;
        const std::string function = ToUpper(ahead.TakeName());
        if (!ahead.Take("(")) {
            const Value* variable = TakeVariable(depth);
            return variable != nullptr ? AsFrame(*variable) : std::nullopt;
        }
        scanner_ = ahead;
        const auto frame = TakeFrameArguments(function, depth + 1);
        return scanner_.Take(")") ? frame : std::nullopt;
    }

    std::optional<Frame> TakeFrameArguments(std::string_view function, std::size_t depth) {
        const auto first = TakeFrames(depth);
        if (!first) return std::nullopt;
        if (function == "INV_POS") return Invert(*first);
        // A base on an external axis, another robot or a conveyor: (root, what it is, base[, more about it]).
        // No machine moves here, so the base is where the machine's root puts it.
        if (!IsOneOf(function, "EK", "LK", "EB") || !scanner_.Take(",") || TakeVariable(depth) == nullptr)
            return std::nullopt;
        // The second argument has to name an existing variable, as does a fourth, though neither
        // value enters the result: root and base alone are composed.
        const auto base = scanner_.Take(",") ? TakeFrames(depth) : std::nullopt;
        if (!base || (scanner_.Take(",") && TakeVariable(depth) == nullptr)) return std::nullopt;
        return Compose(*first, *base);
    }

    std::optional<Value> TakeLastArgument() {
        auto argument = scanner_.TakeValue();
        // The call has to be the whole expression, so nothing may follow its bracket.
        if (!scanner_.Take(")") || !scanner_.AtEnd()) return std::nullopt;
        return argument;
    }

    std::optional<Value> StrCopy() {
        const auto target = TakeReference();
        if (!target || !scanner_.Take(",")) return std::nullopt;
        auto text = TakeLastArgument();
        // Evaluating this call changes a variable. The write comes last, after the whole text has
        // been accepted.
        if (!text || text->kind != Kind::Text || !scope_.Write(*target, std::move(*text))) return std::nullopt;
        return BoolValue(true);
    }

    std::optional<Value> VarSize(std::string_view signals) const {
        // The enum "#IN" leads to the array "$IN"; "#AN_OUT" is spelled differently from its array
        // and needs a case of its own.
        const Value* array = scope_.Read({signals == "#AN_OUT" ? "$ANOUT" : Concat('$', signals.substr(1))});
        if (array == nullptr || array->kind != Kind::Array) return std::nullopt;
        return NumberValue(static_cast<double>(array->size));
    }

    std::optional<Value> DeclPlace(std::string_view name) const {
        // A local variable is answered with the scope's local path, a global one with the value of
        // `$DECL_PLACE`, and an unknown name with nothing.
        if (scope_.IsLocal(name)) return TextValue(scope_.localPath);
        const Value* place = scope_.Read({"$DECL_PLACE"});
        if (place == nullptr || scope_.Find(name) == nullptr) return std::nullopt;
        return *place;
    }

    std::optional<Value> IsMessageSet(std::int32_t number) const {
        const Value* messages = scope_.Read({"$MESSAGE_SET"});
        if (messages == nullptr) return std::nullopt;
        // A number without an element counts as not set.
        const Value* isSet = FindElement(*messages, static_cast<std::size_t>(number));
        return isSet != nullptr ? *isSet : BoolValue(false);
    }

    const Scope& scope_;
    Scanner scanner_;
};

}  // namespace

std::optional<Reference> ParseReference(const Scope& scope, std::string_view text) {
    Evaluator evaluator(scope, text);
    auto reference = evaluator.TakeReference();
    if (!evaluator.AtEnd()) return std::nullopt;
    return reference;
}

std::optional<std::string> Evaluate(const Scope& scope, std::string_view expression) {
    Evaluator evaluator(scope, expression);
    // A reading that stops early is dropped: in "A:B" it takes A and leaves ":B", and the frame
    // attempt below then reads all of it.
    if (auto reading = evaluator.TakeReading(); reading && evaluator.AtEnd()) return reading;
    auto value = Evaluator(scope, expression).TakeCall();
    if (!value) {
        if (const auto frame = EvaluateFrame(scope, expression)) value = FrameValue(Rounded(*frame));
    }
    return value ? std::optional(Format(*value)) : std::nullopt;
}

std::optional<Frame> EvaluateFrame(const Scope& scope, std::string_view expression) {
    Evaluator evaluator(scope, expression);
    const auto frame = evaluator.TakeFrames();
    return evaluator.AtEnd() ? frame : std::nullopt;
}

}  // namespace deravidedoz::standin
