/*
 * Carries values from the previous motion form to the one that takes its place. The state's
 * current form must already be the new one when the switching functions are called, since they
 * write to it and read from the form passed in. Values the new form has no field for stay in the
 * memory and come back later: a LIN velocity survives a change to PTP and back. Where nothing was
 * saved, the last suggestions serve as a start.
 */
#include "catalog/motion_switch.h"

#include "catalog/approximation.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"

namespace deravidedoz {
namespace {

/// The number of the first point's field; a circle has its target point behind it.
constexpr int kFirstPointField = 2;

void Remember(const CInlineForm& form, std::string_view key, std::string& saved) {
    // A form without the field leaves the saved value as it was.
    if (const auto* field = form.FieldByKey(key)) saved = field->GetValue();
}

/// The new segment shows its own velocity or data set exactly when the old one did.
void SwitchSegmentsOwn(CatalogState& state, const CInlineForm& previous, std::string_view key, std::string& saved) {
    const auto* field = previous.FieldByKey(key);
    if (field == nullptr) return;
    const bool own = field->Access != PRM_DEF::Hidden;
    // A hidden value is not the segment's own, so it must not replace the one remembered.
    if (own) saved = field->GetValue();
    GetCpVelFields(state, own, key, state.CurrentIlf->Variante, *state.CurrentIlf);
}

void RestoreCpVelocity(CatalogState& state, CInlineForm& form, const MotionSwitchMemory& memory) {
    if (!form.Has("CP_VEL")) return;
    // An empty unit means that no path motion has been left yet, so there is no pair of velocity
    // and unit to restore.
    if (memory.SavedVelUnit.empty()) {
        SuggestCpVelocity(state, form);
        return;
    }
    if (auto* unit = form.FieldByKey("USR_VEL_UNIT")) {
        // With a unit that has no known factor the saved number has no meaning, so the form keeps
        // its own velocity.
        if (!CFreeUnitList::GetSIFactor(state.VelUnits, memory.SavedVelUnit)) return;
        unit->SetValue(memory.SavedVelUnit);
        FollowVelUnit(state, form);
    } else if (form.Has("CP_VEL_UNIT")) {
        ResetVelUnit(state, form);
    } else {
        return;
    }
    // Written last, so that nothing done to the field while the unit changes can replace it.
    form.Get("CP_VEL").SetValue(memory.SavedCpVel);
}

void RestoreDataSet(CInlineForm& form, std::string_view key, const std::string& saved, const std::string& lastUsed) {
    auto* field = form.Find<CParamListField>(key);
    if (field == nullptr || field->Access == PRM_DEF::Hidden) return;
    if (saved.empty()) {
        field->SetNextValue({.start = lastUsed});
    } else {
        field->SetValue(saved);
    }
}

/// A circle through its own auxiliary point is none.
void ChooseTargetPoint(CatalogState& state, CInlineForm& circle, std::string& saved) {
    auto& target = circle.Get<CVariableField>("POINT2");
    const auto coincide = [&] { return EqualsIgnoreCase(target.GetValue(), circle.ValueOf("POINT1")); };
    if (saved.empty()) target.SetNextValue({.start = state.LastSuggestion.POINT2});
    // Needed even after a fresh suggestion: if that gave P6 and the auxiliary point is p6, the
    // name moves on.
    if (coincide()) target.SetNextValue();
    saved = target.GetValue();
}

}  // namespace

void SwitchIlfVelocity(CatalogState& state, const CInlineForm& previous, MotionSwitchMemory& memory) {
    if (previous.IsSplineSegment()) {
        SwitchSegmentsOwn(state, previous, "CP_VEL", memory.SavedCpVel);
        return;
    }
    if (previous.Has("CP_VEL")) {
        Remember(previous, "CP_VEL", memory.SavedCpVel);
        Remember(previous, previous.Has("USR_VEL_UNIT") ? "USR_VEL_UNIT" : "CP_VEL_UNIT", memory.SavedVelUnit);
    }
    Remember(previous, "PTP_VEL", memory.SavedPtpVel);

    auto& form = *state.CurrentIlf;
    RestoreCpVelocity(state, form, memory);
    if (auto* velocity = form.FieldByKey("PTP_VEL")) {
        if (memory.SavedPtpVel.empty()) memory.SavedPtpVel = state.LastSuggestion.PTP_VEL;
        velocity->SetValue(memory.SavedPtpVel);
    }
}

void SwitchIlfCont(CatalogState& state, const CInlineForm& previous) {
    auto& form = *state.CurrentIlf;
    // Only whether the motion was approximated is passed on, since PTP and path motions fill their
    // lists differently.
    if (previous.Has("CONT") && form.Has("CONT")) SetApproximated(state, form, !previous.ValueOf("CONT").empty());
}

void SwitchIlfParamList(CatalogState& state, const CInlineForm& previous, MotionSwitchMemory& memory) {
    if (previous.IsSplineSegment()) {
        SwitchSegmentsOwn(state, previous, "CP_PARAMS", memory.SavedCpParams);
    } else {
        Remember(previous, "CP_PARAMS", memory.SavedCpParams);
        Remember(previous, "PTP_PARAMS", memory.SavedPtpParams);
    }
    RestoreDataSet(*state.CurrentIlf, "CP_PARAMS", memory.SavedCpParams, state.LastSuggestion.CP_PARAMS);
    RestoreDataSet(*state.CurrentIlf, "PTP_PARAMS", memory.SavedPtpParams, state.LastSuggestion.PTP_PARAMS);
}

void SwitchIlfPoints(CatalogState& state, const CInlineForm& previous, MotionSwitchMemory& memory) {
    auto& form = *state.CurrentIlf;
    // Between LIN and CIRC this turns the target into the auxiliary point and back, as both use
    // POINT1.
    CarryOver(previous, form, "POINT1");
    CarryOver(previous, form, "POINT2");

    const bool wasCircle = previous.Has("POINT2");
    const bool isCircle = form.Has("POINT2");
    if (wasCircle && memory.SavedPoint2.empty()) memory.SavedPoint2 = state.LastSuggestion.POINT2;

    // The focus stays on the same value, although a circle has one field more.
    const int focus = previous.DefField.value_or(0);
    if (!isCircle) {
        // From the target of a circle, field 3, the focus goes to the point, field 2, and from
        // field 5 to 4. The other direction turns 2 into 3, and between two circles the focus is
        // not touched.
        form.DefField = wasCircle && focus > kFirstPointField ? focus - 1 : focus;
    } else if (!wasCircle) {
        form.DefField = focus >= kFirstPointField ? focus + 1 : focus;
        ChooseTargetPoint(state, form, memory.SavedPoint2);
    }
}

bool CarryOver(const CInlineForm& from, CInlineForm& to, std::string_view key) {
    // Returns false without changing anything if either form lacks the field.
    if (!from.Has(key) || !to.Has(key)) return false;
    to.Get(key).SetValue(from.ValueOf(key));
    return true;
}

}  // namespace deravidedoz
