/*
 * Applies limits and format to number fields, each read from the field's section of the settings
 * with the definition as default. Only what the definition gives is looked up, so a setting cannot
 * add a bound to a field defined without one. The field's key must be set before, as MakeField
 * does, or the settings are passed over.
 */
#include "model/field_setup.h"

#include <cmath>

#include "model/services.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

std::int32_t LimitSetting(const ModelState& state, const CField& field, std::string_view name, std::int32_t defined) {
    return ToInt32(FieldSetting(state, field, name, std::to_string(defined)));
}

double LimitSetting(const ModelState& state, const CField& field, std::string_view name, double defined) {
    const double limit = LeadingNumber(FieldSetting(state, field, name, RealToText(defined)));
    // NaN falls back to the defined limit just as infinity does.
    return std::isfinite(limit) ? limit : defined;
}

template <typename Number>
void SetUpBounds(const ModelState& state, CBoundedField<Number>& field, const BoundedOptions<Number>& options) {
    if (options.min) field.Min(LimitSetting(state, field, "Min", *options.min));
    if (options.max) field.Max(LimitSetting(state, field, "Max", *options.max));
    if (options.step) field.Step(LimitSetting(state, field, "Step", *options.step));
    // This flag comes from the definition alone; no setting overrides it.
    field.Limit = options.limit;
}

}  // namespace

std::string FieldSetting(const ModelState& state, const CField& field, std::string_view name,
                         std::string_view defined) {
    return field.KEY.empty() ? std::string(defined) : ReadSetting(state, field.KEY, name, defined);
}

void SetUpLimits(const ModelState& state, CNumberField& field, const NumberOptions& options) {
    SetUpBounds(state, field, options);
}

void SetUpLimits(const ModelState& state, CFloatField& field, const FloatOptions& options) {
    SetUpBounds(state, field, options);
    if (options.format) field.Format = FieldSetting(state, field, "Format", *options.format);
}

}  // namespace deravidedoz
