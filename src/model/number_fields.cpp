#include "model/number_fields.h"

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

}  // namespace

std::string CNumberField::GetValue() const {
    return std::to_string(Value());
}

void CNumberField::SetValue(std::string_view text) {
    Value(state_->Tools->TextToLong(text).value_or(kWhenNoNumber));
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

std::shared_ptr<CField> CFloatField::Copy() const {
    return Settled(DetachedCopy(*this));
}

}  // namespace deravidedoz
