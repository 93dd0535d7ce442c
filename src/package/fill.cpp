#include "package/fill.h"

#include "catalog/catalog.h"
#include "catalog/condition_forms.h"
#include "catalog/io_forms.h"
#include "catalog/motion_sync.h"
#include "catalog/param_access.h"
#include "catalog/velocity.h"
#include "codegen/last_used.h"
#include "package/changes.h"
#include "package/criteria.h"
#include "package/fill_rules.h"
#include "package/offered_values.h"
#include "program/coop.h"
#include "program/frame_list.h"
#include "waitcond/condition_reader.h"
#include "waitcond/long_texts.h"

namespace deravidedoz {
namespace {

void FillConditionForm(PackageState& state, const FillRequest& request) {
    if (!request.sameForm) OpenCondition(state);
    if (request.params.empty()) {
        RefreshEwfLongTexts(state);
    } else {
        FillCondition(state, request.params);
    }
}

void LoadLastUsed(PackageState& state, std::string_view fileName) {
    auto& form = *state.CurrentIlf;
    if (IsOneOf(form.Keyword, "MOVE", "SPLINE", "SPL_PARENT")) {
        ReadLastQuarn(state, fileName);
        if (form.Keyword == "SPL_PARENT") CheckIpoMode(state, form);
    } else if (IsOneOf(form.Variante, "GEOLINK", "PROGSYNC")) {
        if (state.SyncAutoName) {
            form.Get("SYNC_LIST_PARAMS").SetValue(GetNextSyncListName(state, form));
        } else {
            ReadLastQuarn(state, fileName);
        }
    }
}

/// The catalogue's LIN or CIRC has the shape of its last use, plain or synchronised, which need not be this line's.
void MatchShape(PackageState& state, const FillRequest& request) {
    if (request.params.empty() || !IsOneOf(state.CurrentIlf->Variante, "LIN", "CIRC")) return;
    const bool synchronised = request.tag != nullptr ? !IsBlank(request.tag->synchronisation)
                                                     : IsWrittenSynchronised(state, *state.CurrentIlf, request.params);
    if (synchronised != IsSynchronised(*state.CurrentIlf)) CopyIlfMotSync(state);
}

/// A fold whose type field contradicts its variant would leave that type in the catalogue's form for good.
void RestoreOwnType(const CInlineForm& form) {
    for (const auto& field : form.Fields()) {
        if (ChoosesVariant(field->KEY)) field->SetValue(form.Variante);
    }
}

/// A line that is stored, as against a new one or the refresh of an open form.
bool IsStored(const FillRequest& request) {
    return !request.params.empty() || request.tag != nullptr;
}

void ApplyParams(PackageState& state, const FillRequest& request) {
    auto& form = *state.CurrentIlf;
    // Whatever the line does not hold is what the robot runs with, never what the line opened before has left.
    if (IsStored(request)) StartFromBuiltForm(state, form);
    if (form.Keyword == "COMMENT" && !request.params.empty()) {
        form.SetCommentParamsILF(request.params);
        return;
    }
    // A tag that another package hands back need not be all of the line.
    if (!request.params.empty() && request.tag == nullptr) StopWhereCriterionLeftOut(form, request.params);
    if (const auto unheld = SetMotionParams(state, form, request.params)) {
        RefuseListEntry(state, *unheld);
        return;
    }
    SelectStoredValues(state, form, request.params);
    RestoreOwnType(form);
    if (request.tag != nullptr && IsSynchronised(form)) {
        if (const auto unheld = form.SetParams(GetSyncString(state, request.tag->synchronisation))) {
            RefuseListEntry(state, *unheld);
        }
    }
}

void FillOrdinaryForm(PackageState& state, const FillRequest& request) {
    MatchShape(state, request);
    if (state.Failed()) return;
    auto& form = *state.CurrentIlf;
    if (!request.sameForm) DropUnusableVelUnit(state, form);
    LoadLastUsed(state, request.fileName);
    RenewValueLists(state);
    if (state.Failed()) return;

    ApplyParams(state, request);
    if (state.Failed()) return;
    FollowVelUnit(state, form);
    SetIlfSuggestions(state);
    if (state.Failed()) return;
    // A line that opens as another form is still checked as the one it was written from.
    if (request.valuesOnly) {
        CheckOfferedValues(state, request.params);
        return;
    }
    // A refresh keeps what the operator's change of the data set has left. A paste and a block change write what an
    // accept of the same line would.
    DropForeignOrientation(state, form, /*namedByOperator=*/request.sameForm);
    ApplyFillRules(state, request.fileName, request.params);
    if (!state.Failed()) CheckOfferedValues(state, request.params);
    if (!state.Failed() && IsStored(request)) CheckStoredDataSets(state);
}

}  // namespace

void FillIlfFromParams(PackageState& state, const FillRequest& request) {
    if (state.Failed()) return;
    if (state.CurrentIlf->Keyword == kConditionKeyword) {
        FillConditionForm(state, request);
    } else {
        FillOrdinaryForm(state, request);
    }
}

}  // namespace deravidedoz
