#include "text/wildcard.h"

#include <optional>

#include "text/failure.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

std::string_view TakeCharacter(std::string_view& text) {
    const auto character = Left(text, 1);
    text.remove_prefix(character.size());
    return character;
}

// UTF-8 sorts like its code points, so a range compares the bytes.
bool InList(std::string_view character, std::string_view list) {
    const bool negated = list.starts_with('!');
    if (negated) list.remove_prefix(1);
    while (!list.empty()) {
        const auto low = TakeCharacter(list);
        auto high = low;
        if (list.size() > 1 && list.front() == '-') {
            list.remove_prefix(1);
            high = TakeCharacter(list);
        }
        if (low <= character && character <= high) return !negated;
    }
    return negated;
}

/// Takes one element other than "*" off the pattern and tests the character against it.
bool TakeElement(std::string_view& pattern, std::string_view character) {
    const auto element = TakeCharacter(pattern);
    if (element == "?") return true;
    if (element == "#") return IsDigit(character.front());
    if (element != "[") return element == character;
    const auto end = pattern.find(']');
    if (end == std::string_view::npos) throw Failure("a character list of the pattern is not closed");
    const auto list = pattern.substr(0, end);
    pattern.remove_prefix(end + 1);
    return InList(character, list);
}

}  // namespace

bool MatchesWildcard(std::string_view text, std::string_view pattern) {
    // Only the last star ever has to take more: an earlier one could gain nothing by it.
    std::optional<std::string_view> afterStar;
    std::string_view notTakenByStar;
    while (!text.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = pattern;
            notTakenByStar = text;
        } else if (pattern.empty() || !TakeElement(pattern, TakeCharacter(text))) {
            if (!afterStar) return false;
            TakeCharacter(notTakenByStar);
            text = notTakenByStar;
            pattern = *afterStar;
        }
    }
    return pattern.find_first_not_of('*') == std::string_view::npos;
}

}  // namespace deravidedoz
