#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace deravidedoz {

/// The long texts of signals and the texts of the operator's language. The host owns it.
class ConfigDatabase {
public:
    virtual ~ConfigDatabase() = default;
    virtual std::optional<std::string> GetConfigString(std::string_view section, std::string_view key) = 0;
    virtual bool SetConfigString(std::string_view value, std::string_view section, std::string_view key) = 0;
    virtual std::string GetLanguageString(std::string_view module, std::string_view key) = 0;
};

}  // namespace deravidedoz
