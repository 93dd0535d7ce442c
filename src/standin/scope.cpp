#include "standin/scope.h"

#include <optional>
#include <span>
#include <utility>

#include "standin/scanner.h"

namespace deravidedoz::standin {
namespace {

using Kind = Value::Kind;
using Step = Reference::Step;
using Steps = std::span<const Step>;

template <typename MaybeConstValue>
MaybeConstValue* Follow(MaybeConstValue* value, Steps steps) {
    for (const Step& step : steps) {
        if (value == nullptr) break;
        if (step.kind == Step::Kind::Member) {
            value = FindMember(*value, step.member);
        } else if (step.kind == Step::Kind::Element) {
            value = FindElement(*value, step.index);
        } else if (value->kind != Kind::Array && value->kind != Kind::Text) {
            return nullptr;
        }
    }
    return value;
}

bool EndsWith(Steps steps, Step::Kind kind) {
    return !steps.empty() && steps.back().kind == kind;
}

std::optional<Value> ParseFor(const Value* old, Steps steps, std::string_view text) {
    const bool wantsText = old != nullptr ? old->kind == Kind::Text : EndsWith(steps, Step::Kind::Whole);
    if (wantsText && !Contains(text, "\"") && !HasLineBreak(text)) return TextValue(text);
    if (old != nullptr && old->kind == Kind::Array) return Scanner(text).TakeRow(steps.size());
    if (old != nullptr && text.empty() && EndsWith(steps, Step::Kind::Member)) return Value{};
    return ParseValue(text, steps.size());
}

}  // namespace

const Variable* Scope::Find(std::string_view name) const {
    const Variable* variable = local != nullptr ? local->Find(name) : nullptr;
    return variable != nullptr ? variable : globals->Find(name);
}

const Value* Scope::Read(const Reference& reference) const {
    const Variable* variable = Find(reference.name);
    return variable != nullptr ? Follow(&variable->value, reference.steps) : nullptr;
}

bool Scope::Write(const Reference& reference, Value value) const {
    const Variable* variable = Find(reference.name);
    if (variable == nullptr) return false;
    Steps steps = reference.steps;
    const Value* old = Follow(&variable->value, steps);
    if (old == nullptr) {
        // A member that is not there yet is written as an aggregate of that one member.
        if (EndsWith(steps, Step::Kind::Whole) && value.kind == Kind::Text) steps = steps.first(steps.size() - 1);
        if (!EndsWith(steps, Step::Kind::Member)) return false;
        Value aggregate{Kind::Structure};
        aggregate.members.push_back({ToUpper(steps.back().member), std::move(value)});
        value = std::move(aggregate);
        steps = steps.first(steps.size() - 1);
        old = Follow(&variable->value, steps);
    }
    if (old == nullptr || (value.kind != Kind::Unset && !Fits(*old, value))) return false;
    if (variable->type == "INT" && !IsOfType(value, variable->type)) return false;

    DataList& list = IsLocal(reference.name) ? *local : *globals;
    Overlay(*Follow(&list.Edit(reference.name)->value, steps), std::move(value));
    return true;
}

bool Scope::Write(const Reference& reference, std::string_view text) const {
    auto value = ParseFor(Read(reference), reference.steps, text);
    return value && Write(reference, std::move(*value));
}

}  // namespace deravidedoz::standin
