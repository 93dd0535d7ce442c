#include "package/block_change.h"

#include <optional>

#include "catalog/definitions.h"
#include "model/param_entries.h"
#include "model/param_list.h"
#include "package/acceptance.h"
#include "package/call_frame.h"
#include "package/changes.h"
#include "package/focus.h"
#include "package/opening.h"
#include "package/param_lists.h"
#include "package/program_text.h"
#include "package/value_checks.h"
#include "program/coop.h"
#include "program/frame_list.h"
#include "program/frames.h"
#include "program/points.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

constexpr Message kBlockCommandFailed{"BlockCommandFailed", 34, kApplication};

/// An entry's text taken apart: "%P 3:2.5" and the "3" behind its "%DF".
struct EntryParts {
    std::string_view item;
    std::string_view reference;
};

std::optional<EntryParts> TakeApart(const BlockChangeEntry& entry) {
    const std::string_view text = entry.text;
    const auto mark = text.rfind(kEntryTagMark);  // the last one, since a comment may hold the same characters
    if (mark == std::string_view::npos) return std::nullopt;
    return EntryParts{text.substr(0, mark), text.substr(mark + kEntryTagMark.size())};
}

/// Brings the fields and lists that depend on a changed value up to date.
void Refresh(PackageState& state, Instruction line) {
    line.params.clear();
    if (!state.Failed()) OpenForm(state, line);
}

/// The same field has another number in a line that shows other fields, so an entry goes by its target.
/// False when one that has no target names a field that the form lacks.
bool ReplayFieldEntry(PackageState& state, const Instruction& line, const BlockChangeEntry& entry) {
    const auto parts = TakeApart(entry);
    if (!parts) return true;
    auto& form = *state.CurrentIlf;
    std::string item(parts->item);
    int number = ToInt16(parts->reference);
    if (!entry.target.empty()) {
        number = form.DefFieldByKey(entry.target);
        // The fold is of the recorded variant already.
        if (number == 0 || ChoosesVariant(entry.target)) return true;
        item = Concat("%P ", number, ':', ParamEntry{parts->item}.Value());
    } else if (form.Field(number) == nullptr) {
        return false;
    }

    if (form.Keyword == "COMMENT") {
        form.SetCommentParams(item, number);
    } else {
        form.SetActualParams(item);
    }
    // The robot language has no empty text.
    if (form.Has("SYNC_STRING") && form.ValueOf("SYNC_STRING").empty()) form.Get("SYNC_STRING").SetValue(" ");
    Refresh(state, line);
    return true;
}

/// The item as this line's list numbers it; empty when the list hides the parameter.
std::string RenumberedItem(CParamList& list, std::string_view item, std::string_view target) {
    if (target.empty()) return std::string(item);
    const ParamEntry withinGroup{ParamEntry{item}.Value()};
    for (int group = 1; list.EnabledGroup(group) != nullptr; ++group) {
        const int number = list.EnabledGroup(group)->NumberOfVar(target);
        if (number != 0) return Concat("%P ", group, ':', number, ':', withinGroup.Value());
    }
    return {};
}

/// The frames of a circle are on its second point, and the operator may have changed the type after the frames.
int NumberOfListField(const CInlineForm& form, std::string_view key) {
    const auto* framePoint = IsOneOf(key, "POINT1", "POINT2") ? FindFramePoint(form) : nullptr;
    return form.DefFieldByKey(framePoint != nullptr ? framePoint->KEY : key);
}

void ReplayParamEntry(PackageState& state, const Instruction& line, const BlockChangeEntry& entry) {
    const auto parts = TakeApart(entry);
    const int field = parts ? NumberOfListField(*state.CurrentIlf, parts->reference) : 0;
    if (!parts || field == 0) return;
    FocusField(state, field);
    if (!OpenFocusedList(state)) return;
    const auto item = RenumberedItem(*state.OpenParamList, parts->item, entry.target);
    state.OpenParamList->SetActualParamList(item);
    // Other frames may call for another interpolation mode.
    if (!item.empty() && Require(state.OpenParamList->Group(1)).PARAMLIST == kFrameList && entry.target != "TQ_STATE") {
        state.ParamListChangedInBlock = true;
        state.FramesEdited = true;
    }

    if (parts->reference != "SYNC_LIST_PARAMS") return;
    const auto automaticName = GetNextSyncListName(state, *state.CurrentIlf);
    if (!automaticName.empty()) RenameSyncList(*state.CurrentIlf, automaticName);
    Refresh(state, line);
}

/// The entries are copied, since opening a line may record more of them.
BlockChangeEntries EntriesOf(const std::shared_ptr<BlockChangeEntries>& collection) {
    return collection ? *collection : BlockChangeEntries();
}

/// Leaves the changed line as the current form. False when it is to be left alone.
bool Replay(PackageState& state, const CBlockChanger& record, Instruction& line) {
    const auto fieldEntries = EntriesOf(record.ParamCollection);
    const auto paramEntries = EntriesOf(record.ParamListCollection);
    state.BlockChangeRunning = true;
    state.ModulProcActive = false;
    state.LineBeforeFold = false;
    state.ParamListChangedInBlock = false;
    state.FramesEdited = false;
    OpenForm(state, line);
    for (const auto& entry : fieldEntries) {
        if (!state.Failed() && !ReplayFieldEntry(state, line, entry)) return false;
    }
    for (const auto& entry : paramEntries) {
        if (!state.Failed()) ReplayParamEntry(state, line, entry);
    }
    // A fold that was left incomplete or that the changes spoil keeps what it has.
    const bool writable = !state.Failed() && WouldAccept(state);
    if (!writable) Notify(state, kBlockCommandFailed);
    return writable;
}

std::string ChangedText(PackageState& state, CBlockChanger& record, std::string_view foldText,
                        std::string_view lineReference) {
    if (!record.IsRecorded()) return {};
    const auto lineNo = ToInt16(state.EditModel().MatchBlockChangeLineParam(lineReference));
    record.Line = lineNo;
    const auto foldLine = CBlockChanger::SeparateFoldLine(1, foldText);
    if (foldLine.empty() || !record.IsAllowedILF(foldLine)) return {};

    Instruction line{std::string(CBlockChanger::ParamFromFold(foldLine)), record.FileName, lineNo, record.Keyword,
                     record.Variante};
    if (!Replay(state, record, line)) return {};
    return WriteProgramText(state, record.FileName, state.HostCallMode).text;
}

}  // namespace

void ChangeFold(PackageState& state, CBlockChanger& record, std::string& foldText, std::string_view lineReference) {
    RunCall(state, OnFailure::KeepQuiet, [&] {
        if (!Guarded(state, [&] { foldText = ChangedText(state, record, foldText, lineReference); })) {
            Notify(state, kBlockCommandFailed);
        }
    });
}

}  // namespace deravidedoz
