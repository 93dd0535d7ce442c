#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/field_options.h"
#include "model/model_state.h"
#include "model/number_fields.h"

// What the builders of forms and those of parameters have in common.

namespace deravidedoz {

/// What the settings hold under that name for the field; as defined when they hold nothing or the field has no key.
std::string FieldSetting(const ModelState& state, const CField& field, std::string_view name, std::string_view defined);

/// Applies the options that every kind of field has.
template <typename Options>
void SetUpCore(const ModelState& state, CField& field, const Options& options) {
    if (!options.key.empty()) field.KEY = options.key;
    if (const std::optional<std::string_view> skb = options.skb) field.SKB(*skb);
    if (options.shortcut) field.Shortcut = FieldSetting(state, field, "Shortcut", *options.shortcut);
    field.Access = options.access;
    field.CBF = options.cbf;
    field.EnableASCII = options.enableASCII;
}

template <typename Kind, typename Options>
std::shared_ptr<Kind> MakeField(ModelState& state, const Options& options) {
    auto field = std::make_shared<Kind>(state);
    SetUpCore(state, *field, options);
    return field;
}

/// Fails for a setting that is no number.
void SetUpLimits(const ModelState& state, CNumberField& field, const NumberOptions& options);
/// Takes the number that a setting begins with. An infinite one is passed over.
void SetUpLimits(const ModelState& state, CFloatField& field, const FloatOptions& options);

}  // namespace deravidedoz
