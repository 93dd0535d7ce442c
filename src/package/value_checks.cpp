#include "package/value_checks.h"

#include "catalog/condition_forms.h"
#include "catalog/definitions.h"
#include "catalog/motion_sync.h"
#include "model/helpers.h"
#include "model/param_list.h"
#include "program/points.h"
#include "waitcond/condition_check.h"

namespace deravidedoz {
namespace {

constexpr Message kReadOnlyInput{"ReadOnlyInput", 0, kApplication};
constexpr Message kOrientationNotAllowed{"OrientationTypeNotAllowedInSpline", 0, kApplication};
constexpr Message kOrientationOnlyInSpline{"OrientationTypeOnlyInSpline", 0, kApplication};

bool Reject(PackageState& state, std::string_view key, const Message& message, std::string_view parameter = {}) {
    state.CurrentIlf->DefField = state.CurrentIlf->DefFieldByKey(key);
    Notify(state, message, parameter);
    return false;
}

bool CheckInputsAndOutputs(PackageState& state, const CInlineForm& form) {
    // These two inputs never change.
    if (form.Has("IN_NO") && IsOneOf(form.ValueOf("IN_NO"), "1025", "1026")) {
        Notify(state, kReadOnlyInput, form.ValueOf("IN_NO"));
    }
    if (form.Keyword == kConditionKeyword && state.EwfUserMonitor) return CheckEwfExpressions(state);
    if (!TrimTriggerStatement(form)) return Reject(state, "TRIG_VAR", kInvalidFieldSize);
    return true;
}

bool CheckIdentifier(PackageState& state, std::string_view key) {
    const auto name = state.CurrentIlf->ValueOf(key);
    if (name.empty() || Length(name) > NameMaxLen) return Reject(state, key, kInvalidFieldSize);
    return IsValidIdentifier(name) || Reject(state, key, kInvalidMoxName, name);
}

/// An orientation type that this kind of motion does not offer is left in a data set that other lines use, and in one
/// that no form has shown. It is refused by name rather than written otherwise: a spline cannot move the wrist point to
/// point, and only a segment can ignore the orientation.
bool CheckOfferedOrientation(PackageState& state, const CInlineForm& form) {
    const auto* dataSet = form.Find<CParamListField>("CP_PARAMS");
    if (dataSet == nullptr || !dataSet->Enable()) return true;
    const auto& orientation = dataSet->List().Get("ORI_TYP");
    auto& types = orientation.Value().As<CListField>();
    const auto* selected = types.Item(types.pos());
    if (selected == nullptr || selected->Enable(state)) return true;
    const bool spline = IsOneOf(form.Keyword, "SPL_PARENT", "SPLINE");
    Notify(state, spline ? kOrientationNotAllowed : kOrientationOnlyInSpline, orientation.GetValue());
    return false;
}

/// Nothing in a comment's fold is quoted, so a text that holds what ends it in the fold, a label and the entry after
/// it, is refused rather than read back as something else.
bool CheckCommentTexts(PackageState& state, const CInlineForm& form) {
    const CField* misread = form.FindMisreadCommentText();
    return misread == nullptr || Reject(state, misread->KEY, kInvalidFieldSize);
}

bool CheckFamily(PackageState& state, const CInlineForm& form) {
    if (form.GroupName == kIoGroup) return CheckInputsAndOutputs(state, form);
    if (form.Keyword == "MOVE") return CheckSyncString(state);
    if (IsOneOf(form.Variante, "GEOLINK", "PROGSYNC")) return CheckIdentifier(state, "SYNC_STRING");
    if (form.Variante == "RM_START") return CheckIdentifier(state, "RM_TASK");
    if (form.Keyword == "COMMENT") return CheckCommentTexts(state, form);
    return true;
}

}  // namespace

bool TrimTriggerStatement(const CInlineForm& form) {
    auto* statement = form.FieldByKey("TRIG_VAR");
    if (statement == nullptr) return true;
    statement->SetValue(std::string(Trim(statement->GetValue())));
    return !statement->GetValue().empty();
}

bool CheckValues(PackageState& state) {
    const auto& form = *state.CurrentIlf;
    if (!CheckFamily(state, form) || !CheckOfferedOrientation(state, form)) return false;
    // These names go into paths, declarations and expressions that the controller evaluates.
    const auto* invalid = FindInvalidName(state, form);
    return invalid == nullptr || Reject(state, invalid->KEY, kInvalidMoxName, invalid->GetValue());
}

}  // namespace deravidedoz
