#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace deravidedoz {

/// Reads profile files. The package owns each reader that it creates.
class HostIniFile {
public:
    virtual ~HostIniFile() = default;
    /// The value, or the fallback when file, section or key are missing. `bufferLength` counts a closing NUL, so
    /// the answer is cut to one character less.
    virtual std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback,
                                         std::size_t bufferLength, std::string_view path) = 0;
};

}  // namespace deravidedoz
