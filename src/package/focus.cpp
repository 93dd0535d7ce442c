/*
 * Moves the focus within the current form and answers with flags for what the caller has to
 * update. FocusField records the focused field, and SoftKeyBar later reads that record, falling
 * back to the form's bar if the field has none.
 */
#include "package/focus.h"

#include "catalog/condition_forms.h"
#include "model/inline_form.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

std::int32_t SetSkbForFocusedField(CInlineForm& form, const CField& field) {
    if (form.Keyword == kConditionKeyword) {
        form.SKB = field.SKB();
    } else if (form.Keyword == "MOVE" && IsOneOf(form.Variante, "LIN", "CIRC")) {
        // Every field but the velocity unit restores the default, or the unit's bar would stay
        // after the focus has left it.
        form.SKB = field.KEY == "USR_VEL_UNIT" ? field.SKB() : form.SKBDefault;
    } else {
        return callback::kNone;
    }
    return callback::kFormFilled;
}

}  // namespace

std::int32_t FocusField(PackageState& state, int number) {
    if (!state.CurrentIlf) {
        SetLastError(state, Status::NoCurrentForm);
        return callback::kNone;
    }
    state.FocusedField = state.CurrentIlf->EnabledField(number);
    const auto& field = *state.FocusedField;
    state.CurrentIlf->DefField = number;

    auto flags = SetSkbForFocusedField(*state.CurrentIlf, field);
    if ((field.CBF & callback::kHasParamList) != 0) {
        if (!field.PARAMLIST.empty()) flags |= callback::kHasParamList;
    } else if (state.OpenParamList) {
        flags |= callback::kCloseParamList;
        // Forgotten at once, so that the next focus change does not ask to close the list again.
        state.OpenParamList = nullptr;
    }
    return flags;
}

std::string SoftKeyBar(const PackageState& state) {
    if (state.FocusedField && !IsBlank(state.FocusedField->SKB())) return state.FocusedField->SKB();
    return state.EditExistingLine ? state.CurrentIlf->ModSKB : state.CurrentIlf->SKB;
}

}  // namespace deravidedoz
