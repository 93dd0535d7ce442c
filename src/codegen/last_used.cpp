/*
 * Carries the values of one motion over to the next. They live in LastSuggestion, are loaded from
 * a program's record or else from the settings, are offered to the form of a new line, and are
 * taken back from a form later. Writing a record stores what LastSuggestion holds and refreshes
 * only the path velocity from the form, so GetLastQuarnFromIlf has to run first if the other
 * values are to be stored too. Both member tables drive reading and writing alike, so a new entry
 * takes part in both directions.
 */
#include "codegen/last_used.h"

#include <array>
#include <span>

#include "catalog/approximation.h"
#include "catalog/velocity.h"
#include "codegen/motions.h"
#include "model/helpers.h"
#include "model/inline_form.h"
#include "model/services.h"
#include "program/coop.h"

namespace deravidedoz {
namespace {

// Links one record member to its place in Suggestion. The fallback applies when neither the record
// nor the settings give a value.
struct Member {
    std::string_view name;  ///< in the record, and as a section of the settings
    std::string Suggestion::*value;
    std::string_view fallback;
    bool namesVariable = true;  ///< so its setting must be a name
};

// Spelled with to_array: g++ 12 puts a deduced std::array that holds pointers into writable memory.
constexpr auto kMotionMembers = std::to_array<Member>({
    Member{"POINT1", &Suggestion::POINT1, "P0"},
    Member{"POINT2", &Suggestion::POINT2, "P0"},
    Member{"CP_PARAMS", &Suggestion::CP_PARAMS, "LDAT0"},
    Member{"PTP_PARAMS", &Suggestion::PTP_PARAMS, "PDAT0"},
    Member{"CONT", &Suggestion::CONT, "", false},
    Member{"CP_VEL", &Suggestion::CP_VEL, "2.0", false},
    Member{"PTP_VEL", &Suggestion::PTP_VEL, "100", false},
    Member{"SYNC_PARAMS", &Suggestion::SYNC_PARAMS, "SYNCDAT"},
    Member{"SPL_NAME", &Suggestion::SPL_NAME, "S0"},
});
constexpr Member kTorqueMember{"TM_ID", &Suggestion::TM_ID, "TM0"};

constexpr int kVelocityDigits = 8;

std::string MemberText(const CodegenState& state, const Member& member) {
    const std::string_view gap = member.name == "PTP_PARAMS" ? "" : " ";
    // Pads to a fixed width, so P0 is stored as POINT1[] "P0   " with blanks up to NameMaxLen.
    return Concat(member.name, "[]", gap, '"', FixedWidth(state.LastSuggestion.*member.value, NameMaxLen), '"');
}

bool IsDeclared(ModelState& state, std::string_view modulePath, std::string_view record) {
    return state.Files->FindModuleVar(*state.Client, state.Tools->GetModuleDataPath(modulePath), record);
}

// Stores a record as {TYPE: members}, setting its value if the module already declares it and
// adding a declaration otherwise. The reference writtenLast is the cache entry that belongs to
// this record, so each record needs its own.
void WriteRecord(ModelState& state, std::string_view fileName, std::string_view type, std::string_view record,
                 const std::string& members, std::string& writtenLast) {
    if (members == writtenLast) return;
    writtenLast = members;
    const auto value = Concat('{', type, ": ", members, '}');
    const auto modulePath = state.Tools->GetModulePath(fileName);
    if (IsDeclared(state, modulePath, record)) {
        SetDataListValue(*state.Client, record, value);
    } else {
        DeclareInDataList(*state.Client, modulePath, Concat("DECL ", type, ' ', record, " = ", value));
    }
}

void WriteQuarnRecord(CodegenState& state, std::string_view fileName) {
    std::vector<std::string> members;
    for (const auto& member : kMotionMembers) {
        // SYNC_PARAMS is left out with automatic names, because SuggestNames then asks for a new
        // list name instead of continuing from the last one.
        if (member.name != "SYNC_PARAMS" || !state.SyncAutoName) members.push_back(MemberText(state, member));
    }
    WriteRecord(state, fileName, "QUARN_SUGG_T", "LAST_QUARN", Join(members, ","), state.TextCache.lastQuarn);
}

void TakeFromSettings(CodegenState& state, std::span<const Member> members) {
    for (const auto& member : members) {
        state.LastSuggestion.*member.value = member.namesVariable
                                                 ? ReadSettingName(state, member.name, member.fallback)
                                                 : ReadSetting(state, member.name, "Default", member.fallback);
    }
}

void TakeFromRecord(CodegenState& state, std::span<const Member> members, std::string_view text) {
    const auto record = ParseStruct(state, text);
    if (!record) {
        // The members are assigned only after the text has been parsed, so an unreadable record
        // leaves the earlier suggestion in place.
        SetLastError(state, Status::Failed);
        return;
    }
    for (const auto& member : members) {
        // An empty approximation is a value: an exact stop.
        state.LastSuggestion.*member.value = GetStructMemberOrDefault(
            state, *record, member.name, member.fallback,
            {.emptyTakesDefault = member.name != "CONT", .namesVariable = member.namesVariable});
    }
}

void RememberVelocity(CodegenState& state) {
    // An unknown unit shows no message here. The function then returns the remembered velocity, so
    // the assignment below changes nothing.
    auto velocity = GetSIStringValue(state, kVelocityDigits, UnknownUnit::KeepQuiet);
    if (!velocity.empty()) state.LastSuggestion.CP_VEL = std::move(velocity);
}

bool IsShown(const CInlineForm& form, std::string_view key) {
    return form.Has(key) && form.Get(key).Access != PRM_DEF::Hidden;
}

// Offers names that continue from those used last. Hidden fields are skipped by the helper below,
// so a name is not searched for a field that the user does not see.
void SuggestNames(CodegenState& state, CInlineForm& form) {
    const auto& last = state.LastSuggestion;
    const auto continueAfter = [&](std::string_view key, const std::string& name) {
        if (IsShown(form, key)) form.Get<CVariableField>(key).SetNextValue({.start = name});
    };
    continueAfter("POINT1", last.POINT2);
    // Continues from the name that POINT1 has just received. With P4 used last, the search for
    // POINT2 thus starts at the new POINT1 and not at P4 again.
    if (form.Has("POINT1")) continueAfter("POINT2", form.ValueOf("POINT1"));
    continueAfter("CP_PARAMS", last.CP_PARAMS);
    continueAfter("PTP_PARAMS", last.PTP_PARAMS);
    if (auto* dataSet = form.FieldByKey("SYNC_LIST_PARAMS"); dataSet != nullptr && state.SyncAutoName) {
        dataSet->SetValue(GetNextSyncListName(state, form));
    } else if (!last.SYNC_PARAMS.empty()) {
        continueAfter("SYNC_LIST_PARAMS", last.SYNC_PARAMS);
    }
    if (auto* block = form.Find<CParamListField>("SPL_NAME")) block->SetFreeSplineValue({.start = last.SPL_NAME});
}

void SuggestValues(CodegenState& state, CInlineForm& form) {
    // Only whether CONT is blank matters here: a blank one suggests an exact stop, any other text
    // an approximated motion.
    if (form.Has("CONT")) SetApproximated(state, form, !IsBlank(state.LastSuggestion.CONT));
    SuggestCpVelocity(state, form);
    if (auto* velocity = form.FieldByKey("PTP_VEL")) velocity->SetValue(state.LastSuggestion.PTP_VEL);
}

}  // namespace

void ReadLastQuarn(CodegenState& state, std::string_view fileName) {
    Guarded(state, [&] {
        const auto modulePath = state.Tools->GetModulePath(fileName);
        const auto record = ReadControllerText(state, modulePath + "/LAST_QUARN");
        // The record has to be declared in this module and also be readable; if either fails, the
        // settings supply the values and a record is written.
        if (IsDeclared(state, modulePath, "LAST_QUARN") && record) {
            TakeFromRecord(state, kMotionMembers, *record);
        } else {
            TakeFromSettings(state, kMotionMembers);
            // The form is not filled yet: its velocity is what an earlier edit left in it, maybe cancelled.
            WriteQuarnRecord(state, fileName);
        }
    });
}

void ReadLastTqm(CodegenState& state, std::string_view fileName) {
    if (const auto record = ReadControllerText(state, state.Tools->GetModulePath(fileName) + "/LAST_TQM")) {
        TakeFromRecord(state, {&kTorqueMember, 1}, *record);
    } else {
        // Only a failed read leads here. The name from the settings is then written as the first
        // record, unless it is blank.
        TakeFromSettings(state, {&kTorqueMember, 1});
        WriteLastTqm(state, fileName);
    }
}

void WriteLastQuarn(CodegenState& state, std::string_view fileName) {
    RememberVelocity(state);
    WriteQuarnRecord(state, fileName);
}

void WriteLastTqm(CodegenState& state, std::string_view fileName) {
    if (IsBlank(state.LastSuggestion.TM_ID)) return;
    WriteRecord(state, fileName, "TM_SUGG_T", "LAST_TQM", MemberText(state, kTorqueMember), state.TextCache.lastTqm);
}

// Copies the form's values into LastSuggestion without writing a record. Fields that the form
// lacks leave their earlier values alone, so a PTP motion does not wipe the name of the last path
// data set.
void GetLastQuarnFromIlf(CodegenState& state) {
    Guarded(state, [&] {
        const auto& form = *state.CurrentIlf;
        auto& last = state.LastSuggestion;
        const auto take = [&](std::string_view key, std::string& value) {
            if (form.Has(key)) value = form.ValueOf(key);
        };
        take("CONT", last.CONT);
        take("POINT1", last.POINT1);
        // A motion with one point stores it as POINT2 as well, because the next motion continues
        // from POINT2. After a line to P7, both members hold P7.
        take(form.Has("POINT2") ? "POINT2" : "POINT1", last.POINT2);
        RememberVelocity(state);
        take("PTP_VEL", last.PTP_VEL);
        if (IsShown(form, "CP_PARAMS")) take("CP_PARAMS", last.CP_PARAMS);
        take("PTP_PARAMS", last.PTP_PARAMS);
        take("SYNC_LIST_PARAMS", last.SYNC_PARAMS);
        take("SPL_NAME", last.SPL_NAME);
    });
}

void SetIlfSuggestions(CodegenState& state) {
    if (state.Failed()) return;
    Guarded(state, [&] {
        auto& form = *state.CurrentIlf;
        // Suggestions are for new lines only; in an existing line they would overwrite what the
        // program already says.
        if (!state.EditExistingLine && !state.ModulProcActive) {
            SuggestNames(state, form);
            SuggestValues(state, form);
        }
        if (form.Has("CONT") || form.Has("CP_PARAMS")) {
            // A CONT field that is missing or disabled counts as blank, which means no
            // approximation.
            SetApproxParamAccess(state, !IsBlank(GetEnabledFieldValue(state, "CONT").value_or("")));
        }
    });
}

// Uses a given name as it is and leaves LastSuggestion alone. For an empty name, the search starts
// from TM_ID and its result becomes the new TM_ID, so the next search continues from there. "TM12"
// gives the number 12.
TorqueMonId GetNextTorqueMonId(CodegenState& state, std::string_view name) {
    TorqueMonId id{.name = std::string(name)};
    if (state.Failed()) return id;
    Guarded(state, [&] {
        if (id.name.empty()) {
            CNameField search(state);
            search.SetNextValue({.start = state.LastSuggestion.TM_ID});
            id.name = state.LastSuggestion.TM_ID = search.Value();
        }
        id.number = GetTrailingNumber(id.name).value_or(0);
    });
    return id;
}

}  // namespace deravidedoz
