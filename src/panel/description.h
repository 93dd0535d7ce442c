#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace deravidedoz::panel {

enum class FieldKind : std::uint8_t { Static, Free, Name, Number, Real, List };

/// What a comma in a typed text means to the package.
enum class Commas : std::uint8_t {
    EndTheValue,      ///< what follows would be read as further entries
    Kept,             ///< the text is taken whole
    KeptUpToAnEntry,  ///< up to what reads as another entry, as for the last field
};

/// A field of a form or a parameter of a list, as the package has described it.
struct ShownField {
    FieldKind kind = FieldKind::Static;
    std::string name;  ///< of a parameter
    std::string value;
    std::vector<std::string> choices;  ///< the values of a list's entries
    std::optional<double> min;
    std::optional<double> max;
    bool typable = true;
    Commas commas = Commas::EndTheValue;

    /// Why the operator cannot enter this text, if there is a reason.
    std::optional<std::string> Objection(std::string_view text) const;
    /// Takes the text the way the package does, so that the two agree without asking for the form again.
    void Enter(std::string_view text);
};

/// The fields of a form's description, or the parameters of a list's, in the order of their numbers.
std::vector<ShownField> ReadDescription(std::string_view description);

}  // namespace deravidedoz::panel
