/*
 * Opens the parameter list behind the focused field and later takes the host's new values into it.
 * Opening sets `OpenParamList` from the catalog and refreshes the lists that depend on stored
 * data. A change then works on that same list, so it is refused until one has been opened.
 * Problems are passed on through the status in the package state, which both entry points read at
 * their end to decide on the answer or on a rollback.
 */
#include "package/param_lists.h"

#include "catalog/approximation.h"
#include "catalog/definitions.h"
#include "catalog/motion_sync.h"
#include "model/helpers.h"
#include "model/param_list.h"
#include "package/recording.h"
#include "program/coop.h"
#include "program/frame_list.h"

namespace deravidedoz {
namespace {

constexpr Message kNoInlineForm{"NoInlineForm", 0, kApplication};
constexpr Message kUnknownHandle{"ParamListHandleUnknown", 0, kApplication};

// Answers false so that a caller can report, set the status and leave in one statement.
bool Refuse(PackageState& state, const Message& message, Status status) {
    Notify(state, message);
    SetLastError(state, status);
    return false;
}

/// Frame data from before there was collision detection lack that member, and the list would show no value.
void FillFdatParamList(PackageState& state, CParamList& frames) {
    try {
        const auto variable = Require(frames.Group(1)).StructPath();
        const auto stored = state.Client->GetVar(Concat(state.CurrentIlf->FileName(), '/', variable));
        const auto parsed = stored ? ParseStruct(state, *stored) : nullptr;
        // Leaves the data alone when they could not be read or already have the member, so a
        // stored TRUE is not overwritten.
        if (!parsed || parsed->GetMember("TQ_STATE")) return;
        frames.Get("TQ_STATE").SetValue("FALSE");
        state.Client->SetVar(variable + ".TQ_STATE", "FALSE");
    } catch (const Failure& failure) {
        SetLastError(state, Status::Failed);
        WriteLog(state, "SetMissingFDatElement", failure.what(), kFaultLog);
    }
}

// Serves both to detect a change and to undo it, hence the field pointers beside the values.
// Disabled parameters are left out, so switching one on or off also counts as a difference.
std::vector<std::pair<CField*, std::string>> AllValues(CParamList& list) {
    std::vector<std::pair<CField*, std::string>> values;
    for (const auto& group : list.Groups()) {
        for (const auto& param : group.Params()) {
            if (param.Enable()) values.emplace_back(&param.Value(), param.GetValue());
        }
    }
    return values;
}

/// With automatic names, a synchronisation data set is called after the partners that are switched on in it.
std::int32_t RenameSyncDataSet(PackageState& state) {
    const auto name = GetNextSyncListName(state, *state.CurrentIlf);
    // The limit itself is excluded: the longest name accepted has NameMaxLen - 1 characters.
    if (!name.empty() && Length(name) < NameMaxLen) {
        state.ModulProcActive = true;
        RenameSyncList(*state.CurrentIlf, name);
        return callback::kFormChanged;
    }
    if (state.SyncAutoName && !state.Failed()) {
        Notify(state, kInvalidFieldSize);
        state.Client->RejectPending(kApplication);
    }
    return callback::kNone;
}

// If a check throws before the renaming has answered, the flags remain kNone.
std::int32_t CheckChangedParamList(PackageState& state) {
    std::int32_t flags = callback::kNone;
    Guarded(state, [&] {
        if (state.CurrentIlf->GroupName == kMotionGroup) CheckIpoMode(state, *state.CurrentIlf);
        if (Require(state.OpenParamList->Group(1)).KEY == "SYNC_LIST_PARAMS") flags = RenameSyncDataSet(state);
    });
    return flags;
}

}  // namespace

bool OpenFocusedList(PackageState& state) {
    if (!state.FocusedField || !state.CurrentIlf) return Refuse(state, kNoInlineForm, Status::NoCurrentForm);
    const auto& name = state.FocusedField->PARAMLIST;
    if (name.empty()) return Refuse(state, kInternalError, Status::Failed);

    state.OpenParamList = state.ParamListCatalog.At(name);
    if (name == "FDAT") {
        for (const auto* kind : {"TOOL", "BASE"}) {
            FillFrameNameList(state, state.OpenParamList->Get(kind).Value().As<CListField>(), /*refresh=*/true);
        }
        FillFdatParamList(state, *state.OpenParamList);
    } else if (name == "PDAT") {
        LimitPtpApproxDistance(state);
    }
    // The refreshing steps return nothing, so their failures show only in the status.
    return !state.Failed();
}

// Built from the form alone: it tells one form from another, but is the same for every list of
// that form.
std::string ParamListHandle(const CInlineForm& form) {
    return form.GroupName + form.Keyword + form.Variante;
}

std::int32_t ChangeOpenList(PackageState& state, std::string_view values, std::string_view handle) {
    if (!state.OpenParamList || !state.CurrentIlf) {
        Refuse(state, kNoInlineForm, Status::NoCurrentForm);
        return callback::kFailed;
    }
    // A differing handle means that the values were meant for another form than the current one.
    if (handle != ParamListHandle(*state.CurrentIlf)) {
        Refuse(state, kUnknownHandle, Status::UnknownHandle);
        return callback::kFailed;
    }
    const auto before = AllValues(*state.OpenParamList);
    state.OpenParamList->SetActualParamList(values);
    // Values equal to the present ones end here, with nothing recorded or checked.
    if (AllValues(*state.OpenParamList) == before) return callback::kNone;
    RecordParamListChanges(state, values);
    const auto flags = CheckChangedParamList(state);
    // Other partners under the old automatic name would be written into a data set that other lines rely on.
    if (state.Failed()) {
        for (const auto& [field, value] : before) field->SetValue(value);
    }
    return flags;
}

}  // namespace deravidedoz
