/*
 * Turns the text with which the host reports changed fields or list values into entries that a
 * block change can replay. The two recording functions split that text, keep what belongs to an
 * enabled field or parameter and then renew the block change record. Forgetting works on the same
 * two entry lists in the state and drops what has lost its enabled field. All of it looks fields
 * up in the current form.
 */
#include "package/recording.h"

#include <algorithm>

#include "model/inline_form.h"
#include "model/param_entries.h"
#include "model/param_list.h"
#include "program/block_changer.h"

namespace deravidedoz {
namespace {

std::string ItemText(const ParamEntry& entry) {
    // For a text of nothing but blanks the search gives npos. The minimum turns that into the
    // length, so substr answers an empty text instead of throwing.
    return Concat("%P ", entry.text.substr(std::min(entry.text.find_first_not_of(' '), entry.text.size())));
}

/// A comment is one entry, however many commas it has.
std::vector<ParamEntry> ChangedEntries(const CInlineForm& form, std::string_view params) {
    if (form.Keyword != "COMMENT") return ScanEntries(WithoutHostTail(params));
    const auto text = Trim(params);
    // A text "%P 1:a, b" gives the one entry "1:a, b"; without the mark nothing is recorded.
    if (!text.starts_with("%P ")) return {};
    return {ParamEntry{text.substr(3)}};
}

/// A velocity means nothing without its unit, which has to be replayed before it.
void RecordVelocityUnit(PackageState& state, const CInlineForm& form) {
    constexpr std::string_view kUnit = "USR_VEL_UNIT";
    const int number = form.DefFieldByKey(kUnit);
    if (number == 0) return;
    auto& entries = *state.ChangedFieldEntries;
    // The unit entry of an earlier change is dropped first, so repeated changes of the velocity
    // leave one, ahead of the others.
    std::erase_if(entries, [&](const auto& entry) { return entry.target == kUnit; });
    entries.insert(entries.begin(),
                   {Concat("%P ", number, ':', form.ValueOf(kUnit), kEntryTagMark, number), std::string(kUnit)});
}

const CField* FieldOfList(const CInlineForm& form, std::string_view list) {
    for (const auto& field : form.Fields()) {
        if (field->PARAMLIST == list && field->Enable()) return field.get();
    }
    return nullptr;
}

}  // namespace

void RecordIlfChanges(PackageState& state, std::string_view params, int lineNo) {
    if (params.empty() || state.BlockChangeRunning || state.Failed()) return;
    const auto& form = *state.CurrentIlf;
    int firstNumber = 0;
    for (const auto& entry : ChangedEntries(form, params)) {
        const auto field = entry.HasColon() ? form.EnabledField(entry.Number()) : nullptr;
        if (!field || field->KEY.empty() || CBlockChanger::NotAllowedField(state, field->KEY)) continue;
        // All entries of one text are recorded with the number of the first that passed. If 2, 4
        // and 7 arrive and 2 is not allowed, both 4 and 7 go in with 4.
        if (firstNumber == 0) firstNumber = entry.Number();
        RecordFieldEntry(state, ItemText(entry), firstNumber, field->KEY);
        if (field->KEY == "CP_VEL") RecordVelocityUnit(state, form);
    }
    RenewBlockChangeRecord(state, lineNo);
}

void ForgetVanishedChanges(PackageState& state) {
    const auto& form = *state.CurrentIlf;
    const auto shown = [&](std::string_view key) {
        const auto* field = form.FieldByKey(key);
        return field != nullptr && field->Enable();
    };
    std::erase_if(*state.ChangedFieldEntries,
                  [&](const BlockChangeEntry& entry) { return !entry.target.empty() && !shown(entry.target); });
    std::erase_if(*state.ChangedParamEntries, [&](const BlockChangeEntry& entry) {
        // The key stands after the last mark, so the search runs from the end. An entry without a
        // mark names no field and is kept.
        const auto tag = entry.text.rfind(kEntryTagMark);
        return tag != std::string::npos && !shown(std::string_view(entry.text).substr(tag + kEntryTagMark.size()));
    });
}

void RecordParamListChanges(PackageState& state, std::string_view values) {
    auto& list = *state.OpenParamList;
    const auto& name = Require(list.Group(1)).PARAMLIST;
    const auto* field = FieldOfList(*state.CurrentIlf, name);
    for (const auto& entry : ScanEntries(values)) {
        if (field == nullptr || !entry.HasColon()) continue;
        // An entry is nested: in "2:3:50" the group is 2 and the rest, "3:50", is parameter 3 with
        // its value.
        const ParamEntry withinGroup{entry.Value()};
        auto* group = list.EnabledGroup(entry.Number());
        const auto* param =
            group != nullptr && withinGroup.HasColon() ? group->EnabledParam(withinGroup.Number()) : nullptr;
        if (param == nullptr) continue;
        RecordParamEntry(state, ItemText(entry), field->KEY, param->Var);
        if (name != "FDAT" || param->Var == "TQ_STATE") continue;
        // The collision warning and the question about robot coordinates both look at the second
        // flag, which is set only for a line that already exists.
        state.FramesEdited = true;
        if (state.EditExistingLine) state.ParamListChangedInBlock = true;
    }
    RenewBlockChangeRecord(state, state.CurrentIlf->LineNo);
}

}  // namespace deravidedoz
