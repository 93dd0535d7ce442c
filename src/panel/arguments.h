#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace deravidedoz::panel {

/// An unknown command or a bad argument. Unlike a refusal, it ends the script.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a line of a script from left to right. What is missing or malformed throws `ScriptError`, which calls it by
/// the given name.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    bool AtEnd() const;
    /// Fails when something is left.
    void End() const;

    std::string_view Word(std::string_view name);
    /// Empty when there is none.
    std::string_view OptionalWord();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    std::string_view OneOf(std::initializer_list<std::string_view> words);
    std::int32_t Integer(std::string_view name, std::int32_t min, std::int32_t max);
    /// An integer that is not negative.
    std::int32_t Number(std::string_view name);
    double Real(std::string_view name);

    /// Whether the line goes on, if only with the blank that stands before an empty text.
    bool HasText() const { return !rest_.empty(); }
    /// The rest of the line after one blank, exactly as written.
    std::string_view Text() const { return rest_.substr(HasText() ? 1 : 0); }

private:
    std::string_view rest_;
};

}  // namespace deravidedoz::panel
