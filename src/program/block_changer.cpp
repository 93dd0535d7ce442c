#include "program/block_changer.h"

#include <algorithm>
#include <utility>

#include "model/inline_form.h"
#include "model/services.h"
#include "program/fold_pieces.h"
#include "program/program_state.h"
#include "text/fold_metadata.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

/// A comment or a long text may hold any mark, so the pieces serve only for a line without proper metadata.
std::string_view ReadPart(std::string_view foldLine, std::string_view FoldMetadata::*part, std::string_view mark) {
    if (const auto metadata = FindFoldMetadata(foldLine)) return (*metadata).*part;
    const auto piece = LastPieceWith(foldLine, ",", mark);
    return piece.empty() ? piece : Trim(piece.substr(piece.find(mark) + mark.size()));
}

void Record(BlockChangeEntries& entries, std::string_view item, std::string_view tag, std::string_view target) {
    CBlockChanger::CheckDoubleEntries(entries, item, tag, target);
    entries.push_back({Concat(item, kEntryTagMark, tag), std::string(target)});
}

}  // namespace

std::string_view CBlockChanger::SeparateFoldLine(int line, std::string_view block) {
    const auto lines = Split(block, Contains(block, "\r") ? "\r" : "\n");
    return lines.size() > 1 && line >= 1 && line <= std::ssize(lines) ? lines[line - 1] : "";
}

bool CBlockChanger::IsAllowedILF(std::string_view foldLine) const {
    return ModulFromFold(foldLine) == kApplication && KeywordFromFold(foldLine) == Keyword &&
           VarianteFromFold(foldLine) == Variante;
}

bool CBlockChanger::NotAllowedField(const ModelState& state, std::string_view key) {
    return ReadSettingBool(state, key, "BlockCommandNotAllowed", "");
}

void CBlockChanger::CheckCollection(BlockChangeEntries& entries, std::string_view item, int field,
                                    std::string_view target) {
    CheckDoubleEntries(entries, item, std::to_string(field), target);
}

void CBlockChanger::CheckDoubleEntries(BlockChangeEntries& entries, std::string_view item, std::string_view fieldKey,
                                       std::string_view target) {
    const auto colon = item.rfind(':');
    if (colon == std::string_view::npos) return;
    const auto head = item.substr(0, colon + 1);
    const auto tail = Concat(kEntryTagMark, fieldKey);
    const auto superseded = std::ranges::find_if(entries, [&](const BlockChangeEntry& entry) {
        const std::string_view text = entry.text;
        return entry.target == target && text.starts_with(head) && text.substr(head.size()).ends_with(tail);
    });
    if (superseded != entries.end()) entries.erase(superseded);
}

std::shared_ptr<CBlockChanger> CBlockChanger::FillObject(std::shared_ptr<BlockChangeEntries> fields,
                                                         std::shared_ptr<BlockChangeEntries> params,
                                                         std::string_view fileName, int line, std::string_view command,
                                                         std::string_view variant, std::string_view revision,
                                                         std::int16_t edMode) {
    auto record = std::make_shared<CBlockChanger>();
    record->ParamCollection = std::move(fields);
    record->ParamListCollection = std::move(params);
    record->Keyword = command;
    record->Variante = variant;
    record->FileName = fileName;
    record->Line = line;
    record->EdMode = edMode;
    record->Revision = revision;
    return record;
}

std::string_view CBlockChanger::ParamFromFold(std::string_view foldLine) {
    return CMoxModel::GetParamFromFold(foldLine);
}

std::string_view CBlockChanger::VarianteFromFold(std::string_view foldLine) {
    return ReadPart(foldLine, &FoldMetadata::variant, "%V");
}

std::string_view CBlockChanger::KeywordFromFold(std::string_view foldLine) {
    return ReadPart(foldLine, &FoldMetadata::command, "%C");
}

std::string_view CBlockChanger::ModulFromFold(std::string_view foldLine) {
    return ReadPart(foldLine, &FoldMetadata::module, "%M");
}

void RecordFieldEntry(ProgramState& state, std::string_view item, int field, std::string_view target) {
    Record(*state.ChangedFieldEntries, item, std::to_string(field), target);
}

void RecordParamEntry(ProgramState& state, std::string_view item, std::string_view fieldKey, std::string_view target) {
    Record(*state.ChangedParamEntries, item, fieldKey, target);
}

void RenewBlockChangeRecord(ProgramState& state, int line) {
    const CInlineForm& form = *state.CurrentIlf;
    state.BlockChangeRecord =
        CBlockChanger::FillObject(state.ChangedFieldEntries, state.ChangedParamEntries, form.FileName(), line,
                                  form.Keyword, form.Variante, "0", edit_mode::kEditable);
}

}  // namespace deravidedoz
