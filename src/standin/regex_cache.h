#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/regex.h"

namespace deravidedoz::standin {

/// Searches with PCRE2, and keeps a bounded number of compiled patterns.
///
/// It works on bytes, so that a comment in some other encoding is searched like any text. A brace that forms no
/// quantifier stands for itself.
class RegexCache {
public:
    /// Fails when the pattern is not valid.
    std::vector<RegexMatch> Search(std::string_view text, std::string_view pattern, RegexOptions options);

private:
    class Pattern;

    std::unordered_map<std::string, std::shared_ptr<Pattern>> patterns_;
};

}  // namespace deravidedoz::standin
