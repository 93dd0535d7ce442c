#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/field.h"

namespace deravidedoz {

/// A number that stays within its bounds. It is clamped when written and again when read, so a bound that is set
/// later takes effect too.
template <typename Number>
class CBoundedField : public CField {
public:
    bool Limit = true;  ///< whether the host enforces the bounds; the package does in any case

    Number Value() const { return Clamped(value_); }
    /// An infinity that no bound stops, and a NaN, count as 0.
    void Value(Number value) { value_ = Clamped(std::isfinite(Clamped(value)) ? value : 0); }

    std::optional<Number> Min() const { return min_; }
    std::optional<Number> Max() const { return max_; }
    std::optional<Number> Step() const { return step_; }
    bool Within(Number value) const { return (!min_ || value >= *min_) && (!max_ || value <= *max_); }
    /// A bound never passes the other one. What is no finite number is ignored.
    void Min(Number min) {
        if (std::isfinite(min)) min_ = max_ ? std::min(min, *max_) : min;
    }
    void Max(Number max) {
        if (std::isfinite(max)) max_ = min_ ? std::max(max, *min_) : max;
    }
    void Step(Number step) {
        if (std::isfinite(step) && step > 0) step_ = step;
    }

protected:
    using CField::CField;

private:
    Number Clamped(Number value) const {
        if (min_ && value < *min_) return *min_;
        if (max_ && value > *max_) return *max_;
        return value;
    }

    Number value_ = 0;
    std::optional<Number> min_;
    std::optional<Number> max_;
    std::optional<Number> step_;
};

class CNumberField final : public CBoundedField<std::int32_t> {
public:
    explicit CNumberField(ModelState& state) : CBoundedField(state) {}

    std::string GetValue() const override;
    void SetValue(std::string_view text) override;
    bool SetStoredValue(std::string_view text) override;
    std::string GetFormated() const override;
    std::shared_ptr<CField> Copy() const override;
};

/// Never holds an infinity or a NaN.
class CFloatField final : public CBoundedField<double> {
public:
    explicit CFloatField(ModelState& state) : CBoundedField(state) {}

    std::optional<std::string> Format;

    std::string GetValue() const override;
    void SetValue(std::string_view text) override;
    bool SetStoredValue(std::string_view text) override;
    std::string GetFormated() const override;
    std::shared_ptr<CField> Copy() const override;
};

}  // namespace deravidedoz
