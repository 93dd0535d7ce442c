#include "program/mox_model.h"
#include "text/fold_metadata.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

const IMoxFold* NodeAt(const IMoxModule* module, int line) {
    return module != nullptr ? module->NodeAt(line) : nullptr;
}

const IMoxFold* ParentAt(const IMoxModule* module, int line) {
    const IMoxFold* node = NodeAt(module, line);
    return node != nullptr ? node->Parent() : nullptr;
}

const IMoxFold* ParentOrNodeAt(const IMoxModule* module, int line) {
    const IMoxFold* parent = ParentAt(module, line);
    return parent != nullptr ? parent : NodeAt(module, line);
}

std::string_view InnerTextOf(const IMoxFold* fold) {
    return fold != nullptr ? fold->InnerText() : "";
}

std::string_view StartLineOf(const IMoxFold* fold) {
    return fold != nullptr ? fold->StartLine().Text : "";
}

std::string_view EndLineOf(const IMoxFold* fold) {
    return fold != nullptr ? fold->EndLine().Text : "";
}

int LineNoOf(const IMoxModule* module, int line, IMoxTextLine (IMoxFold::*boundary)() const) {
    if (module == nullptr) return 0;
    const IMoxFold* node = module->NodeAt(line);
    return node != nullptr ? (node->*boundary)().LineNo : line;
}

}  // namespace

std::string CMoxModel::GetChilds(const IMoxModule* module, int line) {
    return Join(GetChildCollection(module, line), "");
}

std::vector<std::string_view> CMoxModel::GetChildCollection(const IMoxModule* module, int line) {
    std::vector<std::string_view> texts;
    if (const IMoxFold* node = NodeAt(module, line)) {
        for (const IMoxFold* child : node->Childs()) texts.push_back(child->Text());
    }
    return texts;
}

std::string_view CMoxModel::GetInnerCode(const IMoxModule* module, int line) {
    return InnerTextOf(NodeAt(module, line));
}

std::string_view CMoxModel::GetFoldInnerText(const IMoxModule* module, int line) {
    return GetInnerCode(module, line);
}

std::string_view CMoxModel::GetFoldStartLine(const IMoxModule* module, int line) {
    return StartLineOf(NodeAt(module, line));
}

std::string_view CMoxModel::GetFoldEndLine(const IMoxModule* module, int line) {
    return EndLineOf(NodeAt(module, line));
}

int CMoxModel::GetFoldStartLineNo(const IMoxModule* module, int line) {
    return LineNoOf(module, line, &IMoxFold::StartLine);
}

int CMoxModel::GetFoldEndLineNo(const IMoxModule* module, int line) {
    return LineNoOf(module, line, &IMoxFold::EndLine);
}

std::string_view CMoxModel::GetFold(const IMoxModule* module, int line) {
    const IMoxFold* parent = ParentAt(module, line);
    return parent != nullptr ? parent->Text() : "";
}

std::string_view CMoxModel::GetParentInnerText(const IMoxModule* module, int line) {
    return InnerTextOf(ParentAt(module, line));
}

std::string_view CMoxModel::GetParentStartLine(const IMoxModule* module, int line) {
    return StartLineOf(ParentOrNodeAt(module, line));
}

std::string_view CMoxModel::GetParentEndLine(const IMoxModule* module, int line) {
    return EndLineOf(ParentOrNodeAt(module, line));
}

bool CMoxModel::IsSpecifiedParentFold(const IMoxModule* module, int line, std::string_view scan) {
    constexpr std::string_view kCommandMark = "%C";
    const auto startLine = GetParentStartLine(module, line);
    if (scan.empty() || !Contains(startLine, scan)) return false;
    const auto metadata = scan.starts_with(kCommandMark) ? FindFoldMetadata(startLine) : std::nullopt;
    return !metadata || metadata->command.starts_with(scan.substr(kCommandMark.size()));
}

const IMoxFold& CMoxModel::GetParent(const IMoxFold& fold) {
    const IMoxFold* outermost = &fold;
    while (const IMoxFold* parent = outermost->Parent()) outermost = parent;
    return *outermost;
}

std::string_view CMoxModel::GetNestedInnerCode(const IMoxModule* module, int line) {
    const IMoxFold* node = NodeAt(module, line);
    return node != nullptr ? GetParent(*node).InnerText() : "";
}

std::vector<const IMoxFold*> CMoxModel::GetTopLevelFolds(const IMoxModule* module) {
    if (module == nullptr) return {};
    return module->TopLevelFolds();
}

std::vector<IMoxTextLine> CMoxModel::GetTextLines(const IMoxModule* module) {
    if (module == nullptr) return {};
    return module->TextLines();
}

std::optional<std::string_view> CMoxModel::GetActLine(const IMoxModule* module, int line) {
    const auto found = module != nullptr ? module->LineAt(line) : std::nullopt;
    if (!found) return std::nullopt;
    return found->Text;
}

}  // namespace deravidedoz
