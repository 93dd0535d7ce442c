#pragma once

#include <string_view>

namespace deravidedoz {

/// Whether the whole text matches the pattern, in which "*" stands for any run of characters, "?" for one
/// character, "#" for one digit, "[a-z_]" for one character of the list and "[!a-z_]" for one that is not in it.
/// Letter case counts. A list that is not closed fails.
bool MatchesWildcard(std::string_view text, std::string_view pattern);

}  // namespace deravidedoz
