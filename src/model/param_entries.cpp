#include "model/param_entries.h"

#include <algorithm>

#include "text/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

constexpr std::string_view kEntriesMark = "%P";

std::optional<std::int32_t> NumberOf(const ParamEntry& entry) {
    return entry.HasColon() ? ParseInteger(entry.text.substr(0, entry.text.find(':'))) : std::nullopt;
}

}  // namespace

bool ParamEntry::HasColon() const {
    return Contains(text, ":");
}

int ParamEntry::Number() const {
    return Narrow<std::int16_t>(LongNumber());
}

std::int32_t ParamEntry::LongNumber() const {
    const auto number = NumberOf(*this);
    if (!number) throw Failure(Concat("the entry has no number: ", text));
    return *number;
}

std::string_view ParamEntry::Value() const {
    return text.substr(HasColon() ? text.find(':') + 1 : text.size());
}

std::vector<ParamEntry> ScanEntries(std::string_view text) {
    text = Trim(text);
    if (text.ends_with(',')) text.remove_suffix(1);
    if (const auto mark = text.find(kEntriesMark); mark != std::string_view::npos) {
        text.remove_prefix(mark + kEntriesMark.size());
    }
    const auto pieces = Split(Trim(text), ",");
    std::vector<ParamEntry> entries;
    entries.reserve(pieces.size());
    for (const auto piece : pieces) entries.push_back({piece});
    return entries;
}

void JoinPiecesInto(std::vector<ParamEntry>& entries, int number) {
    const auto joined = std::ranges::find(entries, number, NumberOf);
    if (joined == entries.end()) return;
    const auto next = std::find_if(joined + 1, entries.end(), [](const ParamEntry& entry) { return NumberOf(entry); });
    if (next == joined + 1) return;
    // All entries are views into one text, in its order.
    const std::string_view last = (next - 1)->text;
    joined->text = std::string_view(joined->text.data(), last.data() + last.size() - joined->text.data());
    entries.erase(joined + 1, next);
}

std::string_view WithoutHostTail(std::string_view text) {
    return text.substr(0, text.find("%O"));
}

std::optional<std::string_view> GetFoldParamValue(std::string_view text, int number) {
    for (const ParamEntry& entry : ScanEntries(text)) {
        if (NumberOf(entry) == number) return entry.Value();
    }
    return std::nullopt;
}

}  // namespace deravidedoz
