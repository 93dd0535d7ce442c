#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace deravidedoz {

// The one scanner for parameter texts: "%P 1:PTP, 2:P1" in a fold or from the host, and "%P 1:2:80" for a parameter
// list. Nothing is quoted, so every comma ends an entry. All results are views into the text.

struct ParamEntry {
    std::string_view text;  ///< untrimmed

    bool HasColon() const;
    /// What stands before the first colon. Fails when that is no 16-bit integer.
    int Number() const;
    /// The same with 32 bits.
    std::int32_t LongNumber() const;
    /// All that follows the first colon, unchanged.
    std::string_view Value() const;
};

/// The entries behind the first "%P", or those of the whole text when it has none. Blanks around the list and one
/// closing comma do not count.
std::vector<ParamEntry> ScanEntries(std::string_view text);

/// The entry with that number takes the pieces that follow it up to the next entry, commas included.
void JoinPiecesInto(std::vector<ParamEntry>& entries, int number);

/// The text up to its "%O" section, which is the host's business.
std::string_view WithoutHostTail(std::string_view text);

/// The value of the entry with that number, if there is one. Never fails.
std::optional<std::string_view> GetFoldParamValue(std::string_view text, int number);

}  // namespace deravidedoz
