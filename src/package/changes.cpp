/*
 * Applies a field change to the current form and brings whatever depends on it up to date. The
 * keys found in the host's text are handled one by one; a key that chooses a variant puts another
 * form in CurrentIlf and carries values over from the old one. After that come the callback flags,
 * the criteria and the record for a block change, unless a status has been set. RunChange wraps
 * such work and, after a failure, settles what the host still shows against what the form holds.
 */
#include "package/changes.h"

#include <utility>

#include "catalog/approximation.h"
#include "catalog/condition_forms.h"
#include "catalog/coop_forms.h"
#include "catalog/motion_sync.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"
#include "package/criteria.h"
#include "package/recording.h"
#include "program/coop.h"
#include "waitcond/condition_editor.h"

namespace deravidedoz {
namespace {

/// Makes the form of the chosen variant the current one. Answers the form before as the operator left it, or null.
std::shared_ptr<CInlineForm> SwitchVariant(PackageState& state, std::string_view key, std::string_view params) {
    state.ModulProcActive = true;
    const auto left = state.CurrentIlf;
    // On a copy, since the catalogue's form has to keep its own type.
    auto previous = left->Copy();
    // The copy takes the new values, so its field under the key names the variant to look up. A
    // failure here returns while CurrentIlf is still the old form.
    previous->SetActualParams(params);
    if (state.Failed()) return nullptr;

    auto [form, status] = FindInlineForm(state, left->Keyword, previous->ValueOf(key), left->LineNo);
    state.CurrentIlf = std::move(form);
    if (!state.CurrentIlf) {
        SetLastError(state, status);
        return nullptr;
    }
    state.CurrentIlf->FileName(previous->FileName());
    state.CurrentIlf->TorqueMonID = std::string(left->TorqueMonID);
    return previous;
}

void SwitchSynchronisation(PackageState& state, const CInlineForm& previous) {
    if (state.CurrentIlf->Variante == "PTP") return;
    // Synchronisation follows the form before: without it there, the new form loses its sync
    // fields; with it, the new form is made synchronised first and then gets the old string and
    // data set.
    if (!IsSynchronised(previous)) {
        RemoveSyncFields(state, *state.CurrentIlf);
        return;
    }
    if (!IsSynchronised(*state.CurrentIlf)) CopyIlfMotSync(state);
    CarryOver(previous, *state.CurrentIlf, "SYNC_STRING");
    CarryOver(previous, *state.CurrentIlf, "SYNC_LIST_PARAMS");
}

void SwitchIlfMotionType(PackageState& state, std::string_view key, std::string_view params) {
    const auto previous = SwitchVariant(state, key, params);
    // Null means that no form was switched to, so there is nothing to carry over to. Otherwise
    // this is the copy with the operator's new values, not the untouched old form.
    if (!previous) return;
    DropUnusableVelUnit(state, *state.CurrentIlf);
    SwitchIlfVelocity(state, *previous, state.SwitchMemory);
    SwitchIlfCont(state, *previous);
    SwitchIlfParamList(state, *previous, state.SwitchMemory);
    SwitchIlfPoints(state, *previous, state.SwitchMemory);
    SwitchSynchronisation(state, *previous);
}

void ChangeSyncDataSet(PackageState& state, CInlineForm& form, std::string_view params) {
    // An automatic name takes precedence: the operator's text is used only when there is none.
    const auto automaticName = GetNextSyncListName(state, form);
    if (automaticName.empty()) {
        form.SetActualParams(params);
    } else {
        form.Get("SYNC_LIST_PARAMS").SetValue(automaticName);
    }
}

void ChangeField(PackageState& state, std::string_view key, std::string_view params) {
    auto& form = *state.CurrentIlf;
    // Has to come before the ChoosesVariant test, which is also true for this key: here the form
    // is exchanged without carrying over velocity, points or synchronisation.
    if (key == "TQ_SETTINGS") {
        SwitchVariant(state, key, params);
    } else if (ChoosesVariant(key)) {
        SwitchIlfMotionType(state, key, params);
    } else if (key == "SYNC_LIST_PARAMS") {
        ChangeSyncDataSet(state, form, params);
    } else {
        // The value goes in first, since the steps below read it from the form. An emptied CONT,
        // for example, switches the access to the approximation parameters off.
        form.SetActualParams(params);
        if (key == "CONT") SetApproxParamAccess(state, !form.ValueOf("CONT").empty());
        if (key == "CP_PARAMS") DropForeignOrientation(state, form, /*namedByOperator=*/true);
        if (key == "USR_VEL_UNIT") FollowVelUnit(state, form);
        if (key == "ROBOT") SetGeolinkBaseAccess(state);
    }
}

std::vector<std::string> ShownValues(const CInlineForm& form) {
    std::vector<std::string> values;
    for (const auto& field : form.Fields()) {
        if (field->Enable()) values.push_back(field->GetValue());
    }
    return values;
}

/// The form of another variant may be only half filled, and name the point of an earlier line.
void UndoSwitch(PackageState& state, const Checked<CInlineForm>& before) {
    // Within the same variant nothing is restored, as the form before is then the same kind of
    // form and may hold half of the change. RunChange finds that out by comparing values.
    if (state.CurrentIlf->Variante == before->Variante) return;
    state.CurrentIlf = before;
    before->RebindParamLists();
}

}  // namespace

bool ChoosesVariant(std::string_view key) {
    return IsOneOf(key, "MOVETYPE", "SPLINETYPE", "TQ_SETTINGS");
}

void HandleChangedIlf(PackageState& state, std::string_view params) {
    Guarded(state, [&] {
        auto& form = *state.CurrentIlf;
        if (form.Keyword == "COMMENT") {
            form.SetCommentChange(params);
            return;
        }
        const auto keys = form.GetKEYS(params);
        // No result and an empty one differ: without a result nothing is changed, while an empty
        // list on a condition form means that the text goes to the condition's own handling.
        if (!keys) return;
        if (form.Keyword == kConditionKeyword && keys->empty()) {
            form.SetActualParams(params);
            if (!state.Failed()) HandleChangedEwfField(state);
        }
        // ChangeField fetches CurrentIlf anew for each key, because an earlier key may have
        // exchanged the form. With MOVETYPE followed by CONT, the CONT value goes into the new
        // variant's form.
        for (const auto& key : *keys) {
            if (!state.Failed()) ChangeField(state, key, params);
        }
    });
}

std::int32_t RunChange(PackageState& state, OnFailure onFailure, const std::function<std::int32_t()>& work) {
    // This holds the form itself and not a snapshot of its values, so the shown values are stored
    // separately.
    const auto before = state.CurrentIlf;
    std::vector<std::string> shown;
    const auto flags = RunFlaggedCall(state, onFailure, [&] {
        if (before) shown = ShownValues(*before);
        return work();
    });
    if (!state.Failed() || !before || !state.CurrentIlf) return flags;
    // Stays false if the undo or the comparison breaks off, and the display then counts as
    // outdated. If a velocity went from 2 to 3 before the failure, the lists differ and the flag
    // is set too; AcceptLine then answers "form changed" instead of accepting the line.
    bool asShown = false;
    Attempt([&] {
        UndoSwitch(state, before);
        asShown = ShownValues(*state.CurrentIlf) == shown;
    });
    if (!asShown) state.DisplayOutdated = true;
    return flags;
}

std::int32_t FollowChange(PackageState& state, const Instruction& line) {
    state.PendingVariant.clear();
    HandleChangedIlf(state, line.params);
    if (state.Failed()) return callback::kFailed;

    // The commas of a comment separate no entries, and its fields have no flags.
    const bool comment = state.CurrentIlf->Keyword == "COMMENT";
    // Asked after the change, so the flags come from the form that is current now, possibly
    // another variant.
    const auto flags = comment ? callback::kNone : state.CurrentIlf->GetCBF(line.params);
    if ((flags & callback::kFormChanged) != 0) state.ModulProcActive = true;
    SwitchTorqMonCriterion(state, line.fileName);
    AdaptApproxParams(state, line.params);
    // Reached only without a failure in HandleChangedIlf, so a change that failed there is not
    // recorded for repetition on other folds.
    RecordIlfChanges(state, line.params, line.lineNo);
    return flags;
}

}  // namespace deravidedoz
