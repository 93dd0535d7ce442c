#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz {

/// Splits texts. The package owns each one that it creates.
class HostTokenizer {
public:
    virtual ~HostTokenizer() = default;
    /// The pieces between the separators, untrimmed and with the empty ones. An empty text has none.
    virtual std::vector<std::string> Split(std::string_view text, std::string_view separator) = 0;
};

}  // namespace deravidedoz
