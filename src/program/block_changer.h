#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/block_change.h"
#include "text/export.h"

namespace deravidedoz {

struct ModelState;
struct ProgramState;

/// Stands between the item of an entry and its tag.
inline constexpr std::string_view kEntryTagMark = "%DF";

/// One change that the operator made.
struct BlockChangeEntry {
    /// "%P 3:2.5%DF3" for a field, tagged with its number; "%P 1:2:80%DFCP_PARAMS" for a parameter, tagged with
    /// the key of the field that has the list.
    std::string text;
    /// The field's `KEY` or the parameter's `Var`, since the numbers differ from one instruction to the next. Empty
    /// when only the numbers are known.
    std::string target;

    bool operator==(const BlockChangeEntry&) const = default;
};
using BlockChangeEntries = std::vector<BlockChangeEntry>;

/// The changes made to one instruction. It refers to nothing of the package, which it may outlive.
class DERAVIDEDOZ_EXPORT CBlockChanger final : public BlockChange {
public:
    std::shared_ptr<BlockChangeEntries> ParamCollection;      ///< of fields
    std::shared_ptr<BlockChangeEntries> ParamListCollection;  ///< of parameters
    std::string SKB;
    std::string Keyword;
    std::string Variante;
    std::string FileName;
    int Line = 0;
    std::int16_t EdMode = 0;
    std::string Revision;

    bool IsRecorded() const override { return ParamCollection || ParamListCollection; }

    /// A line (from 1) of a block; empty when there is no such line, or no line end at all.
    static std::string_view SeparateFoldLine(int line, std::string_view block);
    /// Whether the fold is this package's, with the recorded command and variant.
    bool IsAllowedILF(std::string_view foldLine) const;
    /// Whether the field is one that is never carried over to other instructions, such as a point name.
    static bool NotAllowedField(const ModelState& state, std::string_view key);

    /// Both remove the older entry that a new item supersedes: the first with the same target and tag that agrees
    /// with the item up to its last colon.
    static void CheckCollection(BlockChangeEntries& entries, std::string_view item, int field, std::string_view target);
    static void CheckDoubleEntries(BlockChangeEntries& entries, std::string_view item, std::string_view fieldKey,
                                   std::string_view target);

    /// A new record that shares the two collections.
    static std::shared_ptr<CBlockChanger> FillObject(std::shared_ptr<BlockChangeEntries> fields,
                                                     std::shared_ptr<BlockChangeEntries> params,
                                                     std::string_view fileName, int line, std::string_view command,
                                                     std::string_view variant, std::string_view revision,
                                                     std::int16_t edMode);

    /// Views into the line; empty for a part that it lacks.
    static std::string_view ParamFromFold(std::string_view foldLine);
    static std::string_view VarianteFromFold(std::string_view foldLine);
    static std::string_view KeywordFromFold(std::string_view foldLine);
    static std::string_view ModulFromFold(std::string_view foldLine);
};

/// Adds an item such as "%P 3:2.5" to `ChangedFieldEntries`, in place of the one it supersedes.
void RecordFieldEntry(ProgramState& state, std::string_view item, int field, std::string_view target);
/// Adds an item such as "%P 1:2:80" to `ChangedParamEntries`, in place of the one it supersedes.
void RecordParamEntry(ProgramState& state, std::string_view item, std::string_view fieldKey, std::string_view target);
/// A new `BlockChangeRecord` for the current form and the entries so far.
void RenewBlockChangeRecord(ProgramState& state, int line);

}  // namespace deravidedoz
