#include "package/change_log.h"

#include "catalog/condition_forms.h"
#include "model/inline_form.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

constexpr LogOrigin kChangeOrigin{.source = kLogSource, .module = kApplication, .category = kApplication};

HostLog& ChangeLog(PackageState& state) {
    if (!state.ChangeLog) state.ChangeLog = state.Services.CreateLog();
    return *state.ChangeLog;
}

std::string LineLabel(const Instruction& line) {
    return Concat("SN", line.lineNo < 0 ? "" : " ", line.lineNo, ':');
}

/// What a stored line says. That of a condition is taken from its fold, since the form may not have its shape.
std::string StoredDisplay(PackageState& state, const Instruction& line) {
    if (state.CurrentIlf->Keyword != kConditionKeyword) return state.CurrentIlf->GetDisplay();
    const auto module = state.EditModel().FillMoxModule();
    return std::string(CMoxModel::MatchDisplayedText(CMoxModel::GetFoldStartLine(module.get(), line.lineNo)));
}

}  // namespace

void ResetChangeLog(PackageState& state) {
    ChangeLog(state).Reset();
    state.ChangeLogFrom.clear();
}

void WriteChangeLogFrom(PackageState& state, const Instruction& line) {
    if (line.params.empty() || !state.ChangeLogOn || state.HostCallMode != call_mode::kChange) return;
    state.ChangeLogFrom = Concat(LineLabel(line), " From: ", StoredDisplay(state, line));
    ChangeLog(state).Event("Change");
    ChangeLog(state).Detail(state.ChangeLogFrom);
}

void WriteChangeLogTo(PackageState& state, const Instruction& line) {
    if (!state.CurrentIlf || !state.ChangeLogOn) return;
    auto& log = ChangeLog(state);
    log.Detail(Concat(" To:", state.CurrentIlf->GetDisplay(), " (", line.fileName, ')'));
    log.Write(kChangeOrigin);
    // A held or rejected acceptance is followed by another one, whose record tells the line's old state once more
    // and only its own new one.
    log.Reset();
    if (state.ChangeLogFrom.empty()) return;
    log.Event("Change");
    log.Detail(state.ChangeLogFrom);
}

void LogNewLine(PackageState& state, const Instruction& line) {
    WriteLog(state, "New", LineLabel(line) + state.CurrentIlf->GetDisplay(), kChangeOrigin);
}

void LogDeletedLine(PackageState& state, const Instruction& line) {
    WriteLog(state, "Delete", Concat(LineLabel(line), StoredDisplay(state, line), " (", line.fileName, ')'),
             kChangeOrigin);
}

}  // namespace deravidedoz
