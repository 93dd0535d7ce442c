/*
 * Logs new, changed and deleted program lines. A change is put together in two steps: the old
 * display goes into the log as " From: " when the line is opened, and the new one is added and
 * written once the line's text is there. Between them, AcceptedLine holds what is still to be
 * logged, and ChangeLogFrom keeps the first half so that it can be replayed.
 */
#include "package/change_log.h"

#include <utility>

#include "catalog/condition_forms.h"
#include "model/inline_form.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

constexpr LogOrigin kChangeOrigin{.source = kLogSource, .module = kApplication, .category = kApplication};

HostLog& ChangeLog(PackageState& state) {
    // Created at the first use and then kept, because a change record grows over several calls.
    if (!state.ChangeLog) state.ChangeLog = state.Services.CreateLog();
    return *state.ChangeLog;
}

std::string LineLabel(std::int16_t lineNo) {
    return Concat("SN", lineNo < 0 ? "" : " ", lineNo, ':');
}

/// What a stored line says. That of a condition is taken from its fold, since the form may not have its shape.
std::string StoredDisplay(PackageState& state, std::int16_t lineNo) {
    if (state.CurrentIlf->Keyword != kConditionKeyword) return state.CurrentIlf->GetDisplay();
    const auto module = state.EditModel().FillMoxModule();
    return std::string(CMoxModel::MatchDisplayedText(CMoxModel::GetFoldStartLine(module.get(), lineNo)));
}

}  // namespace

void ResetChangeLog(PackageState& state) {
    ChangeLog(state).Reset();
    state.ChangeLogFrom.clear();
    state.AcceptedLine.reset();
}

void WriteChangeLogFrom(PackageState& state, const Instruction& line) {
    if (line.params.empty() || !state.ChangeLogOn || state.HostCallMode != call_mode::kChange) return;
    state.ChangeLogFrom = Concat(LineLabel(line.lineNo), " From: ", StoredDisplay(state, line.lineNo));
    ChangeLog(state).Event("Change");
    ChangeLog(state).Detail(state.ChangeLogFrom);
}

void PrepareLineRecord(PackageState& state, const Instruction& line, std::int16_t mode) {
    // Cleared in every mode, so a deletion or a new motion cannot log what an earlier acceptance
    // left.
    state.AcceptedLine.reset();
    // New motions are left out of the log.
    if (mode == call_mode::kInsert && line.command != "MOVE") state.AcceptedLine = {"New", line.lineNo, line.fileName};
    if (mode != call_mode::kChange) return;
    state.AcceptedLine = {"Change", line.lineNo, line.fileName};
    // Begun afresh, in case the host has had the line written before in this edit.
    if (!state.ChangeLogOn) return;
    auto& log = ChangeLog(state);
    log.Reset();
    if (state.ChangeLogFrom.empty()) return;
    log.Event("Change");
    log.Detail(state.ChangeLogFrom);
}

void WriteLineRecord(PackageState& state) {
    // Taken out before the tests, so a second call logs nothing, even if the first one found the
    // log off.
    const auto record = std::exchange(state.AcceptedLine, std::nullopt);
    if (!record || !state.CurrentIlf || !state.ChangeLogOn) return;
    if (record->event == "New") {
        WriteLog(state, "New", LineLabel(record->lineNo) + state.CurrentIlf->GetDisplay(), kChangeOrigin);
        return;
    }
    auto& log = ChangeLog(state);
    // PrepareLineRecord has already put the event and the " From: " text into this log, so only
    // the second half is added.
    log.Detail(Concat(" To:", state.CurrentIlf->GetDisplay(), " (", record->fileName, ')'));
    log.Write(kChangeOrigin);
}

void LogDeletedLine(PackageState& state, const Instruction& line) {
    WriteLog(state, "Delete",
             Concat(LineLabel(line.lineNo), StoredDisplay(state, line.lineNo), " (", line.fileName, ')'),
             kChangeOrigin);
}

}  // namespace deravidedoz
