#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz {

/// How a search goes.
struct RegexOptions {
    bool ignoreCase = true;
    bool global = true;      ///< every match, not only the first
    bool multiLine = false;  ///< "^" also matches behind a CR or an LF
};

/// One match, a value.
struct RegexMatch {
    std::size_t offset = 0;  ///< in bytes
    /// The matched text, then every group of the pattern; a group that took no part is empty.
    std::vector<std::string> groups;
};

/// Perl-style regular expressions. The package owns each engine that it creates.
class HostRegex {
public:
    virtual ~HostRegex() = default;
    /// The matches in text order. A pattern that is not valid fails.
    virtual std::vector<RegexMatch> Search(std::string_view text, std::string_view pattern, RegexOptions options) = 0;
};

}  // namespace deravidedoz
