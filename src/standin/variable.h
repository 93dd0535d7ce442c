#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standin/value.h"

namespace deravidedoz::standin {

struct Variable {
    std::string type;  ///< in capitals
    std::string name;
    std::string dimensions;  ///< such as "[16]" or "[16,24]"
    Value value;
};

/// "DECL TYPE NAME=VALUE". The value of an array is a row of elements, of which the last fills the rest.
std::optional<Variable> ParseDeclaration(std::string_view line);
std::string Declaration(const Variable& variable);

/// Whether a variable of this type, or an array of them, can hold the value. Every type but BOOL, INT, REAL and CHAR
/// is an enumeration or a structure, of which the controller knows only what its values show.
bool IsOfType(const Value& value, std::string_view type);
bool IsAxisType(std::string_view type);
bool IsCartesianType(std::string_view type);

}  // namespace deravidedoz::standin
