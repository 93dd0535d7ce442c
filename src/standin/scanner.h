#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "standin/value.h"
#include "text/strings.h"

namespace deravidedoz::standin {

constexpr bool IsNameCharacter(char c) {
    return (ToUpper(c) >= 'A' && ToUpper(c) <= 'Z') || IsDigit(c) || c == '_' || c == '$';
}
/// 1 to 24 letters, digits, "_" or "$", and no digit first.
bool IsValidName(std::string_view name);

/// Reads the robot language piece by piece, passing over the blanks between the pieces.
/// After a value that could not be read, the place in the text is of no further use.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd();
    /// Takes the mark when it comes next.
    bool Take(std::string_view mark);
    bool Sees(char mark);
    /// Empty when no name comes next.
    std::string_view TakeName();
    /// Digits only.
    std::optional<std::size_t> TakeCount();

    /// A constant, a text or an aggregate. `depth` counts the aggregates that lie around it.
    std::optional<Value> TakeValue(std::size_t depth = 0);
    /// One or more values up to the end of the text, as an array.
    std::optional<Value> TakeRow(std::size_t depth = 0);
    /// "A 1,B 2", with or without "TYPE:" before it, as a structure.
    std::optional<Value> TakeMembers(std::size_t depth = 0);

private:
    void SkipBlanks();
    std::string_view TakeWhile(bool (*belongs)(char));
    std::optional<Value> TakeText();
    std::optional<Value> TakeConstant();

    std::string_view rest_;
};

/// A text that holds one value and nothing else.
std::optional<Value> ParseValue(std::string_view text, std::size_t depth = 0);
/// An aggregate, or its members without the braces.
std::optional<Value> ParseStructure(std::string_view text);

}  // namespace deravidedoz::standin
