#include "program/shared_data.h"

#include "model/inline_form.h"
#include "model/services.h"
#include "program/mox_model.h"

namespace deravidedoz {
namespace {

constexpr bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

/// The robot language ignores the letter case of names.
bool NamesVariable(std::string_view line, std::string_view variable) {
    const auto upper = ToUpper(line);
    const auto wanted = ToUpper(variable);
    for (auto at = upper.find(wanted); at != std::string::npos; at = upper.find(wanted, at + 1)) {
        const auto end = at + wanted.size();
        if ((at == 0 || !IsNameCharacter(upper[at - 1])) && (end == upper.size() || !IsNameCharacter(upper[end]))) {
            return true;
        }
    }
    return false;
}

/// The fold of an instruction of its own: its first line carries the command.
bool IsInstructionFold(const IMoxFold& fold) {
    const auto line = fold.StartLine().Text;
    return Contains(line, "%{") && Contains(line, "%C");
}

/// Whether the line belongs to the instruction whose fold this is, rather than to one inside it.
bool IsOwnLine(const IMoxModule& module, const IMoxFold* own, int lineNo) {
    for (const auto* fold = module.NodeAt(lineNo); fold != nullptr; fold = fold->Parent()) {
        if (fold == own) return true;
        if (IsInstructionFold(*fold)) return false;
    }
    return false;
}

}  // namespace

bool IsSharedVariable(ProgramState& state, const CInlineForm& form, std::string_view variable) {
    if (!state.Files->LookupDecl(*state.Client, variable)) return false;
    const auto dataPath = state.Tools->GetModuleDataPath(state.Tools->GetModulePath(form.FileName()));
    if (!state.Files->FindModuleVar(*state.Client, dataPath, variable)) return true;

    const auto module = state.EditModel().FillMoxModule();
    // What cannot be seen may be used.
    if (!module) return true;
    // A new line has no fold yet: the empty line in its place is all of it.
    const auto* own = module->NodeAt(form.LineNo);
    if (own != nullptr && own->StartLine().LineNo != form.LineNo) own = nullptr;
    for (const auto& line : module->TextLines()) {
        if (line.LineNo == form.LineNo || !NamesVariable(line.Text, variable)) continue;
        if (own == nullptr || !IsOwnLine(*module, own, line.LineNo)) return true;
    }
    return false;
}

}  // namespace deravidedoz
