#include "model/number_fields.h"

#include <algorithm>

#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr std::int32_t kWhenNoNumber = 1;

/// The copy stores the value as it reads now: widening its bounds brings no earlier value back.
template <typename Kind>
std::shared_ptr<Kind> Settled(std::shared_ptr<Kind> copy) {
    copy->Value(copy->Value());
    return copy;
}

/// A tab reads as a blank, as a hand-written program may have one beside a number.
std::string WithoutTabs(std::string_view text) {
    std::string number(text);
    std::ranges::replace(number, '\t', ' ');
    return number;
}

/// A stored number is taken only as it stands: one that cannot be read, or that the field would clamp, means another
/// signal, speed or distance than the line was written with.
template <typename Field, typename Number>
bool TakeStored(Field& field, std::optional<Number> number) {
    if (!number || !field.Within(*number)) return false;
    field.Value(*number);
    return true;
}

}  // namespace

std::string CNumberField::GetValue() const {
    return std::to_string(Value());
}

void CNumberField::SetValue(std::string_view text) {
    Value(state_->Tools->TextToLong(WithoutTabs(text)).value_or(kWhenNoNumber));
}

bool CNumberField::SetStoredValue(std::string_view text) {
    return TakeStored(*this, ParseInteger(WithoutTabs(text)));
}

std::shared_ptr<CField> CNumberField::Copy() const {
    return Settled(DetachedCopy(*this));
}

std::string CFloatField::GetValue() const {
    return state_->Tools->DoubleToText(Value());
}

void CFloatField::SetValue(std::string_view text) {
    Value(LeadingNumber(text));
}

bool CFloatField::SetStoredValue(std::string_view text) {
    return TakeStored(*this, ParseReal(WithoutTabs(text)));
}

std::shared_ptr<CField> CFloatField::Copy() const {
    return Settled(DetachedCopy(*this));
}

}  // namespace deravidedoz
