#include "text/fold_metadata.h"

#include <vector>

#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kStartMark = ";%";
constexpr std::size_t kLongestTag = 4;  ///< "{PE}", braces included

/// Takes the mark, its value and the comma behind it off the text.
std::optional<std::string_view> TakeItem(std::string_view& text, std::string_view mark) {
    text = TrimStart(text);
    if (!text.starts_with(mark)) return std::nullopt;
    text.remove_prefix(mark.size());
    const auto value = text.substr(0, text.find_first_of(",;"));
    text.remove_prefix(value.size());
    if (text.starts_with(',')) text.remove_prefix(1);
    return Trim(value);
}

std::optional<FoldMetadata> ReadAt(std::string_view line, std::size_t start) {
    auto rest = line.substr(start + kStartMark.size());
    if (rest.starts_with('{')) {
        const auto tagEnd = rest.substr(0, kLongestTag).find('}');
        if (tagEnd == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(tagEnd + 1);
    }
    const auto revision = TakeItem(rest, "%R");
    const auto module = TakeItem(rest, "%M");
    const auto command = TakeItem(rest, "%C");
    const auto variant = TakeItem(rest, "%V");
    if (!module || !command || !variant) return std::nullopt;
    const auto next = TrimStart(rest);
    return FoldMetadata{start, revision.value_or(""), *module, *command, *variant, next.starts_with("%P") ? next : ""};
}

bool SameInstruction(const FoldMetadata& a, const FoldMetadata& b) {
    return a.module == b.module && a.command == b.command && a.variant == b.variant;
}

/// Whether the metadata around the middle one repeat one another, as a value's displayed and stored copies do.
bool IsStoredTwice(const std::vector<FoldMetadata>& found, std::size_t middle) {
    if (found[middle].command == "COMMENT") return true;
    if (found.size() % 2 == 0) return false;
    for (std::size_t k = 0; k < middle; ++k) {
        if (!SameInstruction(found[k], found[middle + 1 + k])) return false;
    }
    return true;
}

}  // namespace

std::optional<FoldMetadata> FindFoldMetadata(std::string_view foldLine) {
    std::vector<FoldMetadata> found;
    for (auto at = foldLine.find(kStartMark); at != std::string_view::npos; at = foldLine.find(kStartMark, at + 1)) {
        if (const auto metadata = ReadAt(foldLine, at)) found.push_back(*metadata);
    }
    if (found.empty()) return std::nullopt;
    // What the operator typed stands in the line twice, displayed before the metadata and stored behind it. So
    // even when a comment quotes a whole fold line, the real metadata is the one in the middle. A long text is
    // stored without its commas, though, so what looks like metadata in it stands only in the displayed part, and
    // then the real metadata is the last one.
    const auto middle = found.size() / 2;
    return IsStoredTwice(found, middle) ? found[middle] : found.back();
}

}  // namespace deravidedoz
