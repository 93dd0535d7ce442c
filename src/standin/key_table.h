#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standin/name_map.h"

namespace deravidedoz::standin {

/// Texts by section and key, which ignore letter case: the settings, or the configuration database.
///
/// Its file has lines "[SECTION]" and "KEY=VALUE". Unlike in a profile file every blank counts, and a character that
/// would break the line up is written as "%" and two hexadecimal digits.
class KeyTable {
public:
    KeyTable() = default;
    /// Throws `CellError`, naming `file`.
    KeyTable(std::string_view text, std::string_view file);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    /// Sorted, so that a file changes no more than its content.
    std::string Text() const;

    /// Set by every change, and cleared by whoever saves the table.
    bool Changed = false;

private:
    NameMap<NameMap<std::string>> sections_;
};

}  // namespace deravidedoz::standin
