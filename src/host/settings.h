#pragma once

#include <string>
#include <string_view>

namespace deravidedoz {

/// The panel's persistent settings. Reading a missing key does not create it.
/// The package owns one from start-up to teardown.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Get(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) = 0;
    virtual void Set(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
};

}  // namespace deravidedoz
