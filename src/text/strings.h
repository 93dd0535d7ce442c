#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Letter case is that of ASCII, as in the robot language; lengths count characters.

namespace deravidedoz {

/// Without leading and trailing blanks. Tabs and line ends are not blanks.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
bool IsBlank(std::string_view text);
bool HasLineBreak(std::string_view text);
/// The text as one line: each control character but the tab, a line end above all, each line separator and each byte
/// that is no UTF-8 becomes one blank. Every text that the package takes from outside passes here where it comes in,
/// from settings, the configuration database, the unit file, the controller and a stored fold, so that a field holds
/// what its fold, its description and its program line will hold. Every line that the package writes passes here
/// once more, so that nothing can end the line early and put lines of its own into the program.
std::string OneLine(std::string_view text);
/// The text as a display shows it: as `OneLine`, and a tab is a blank too.
std::string Displayed(std::string_view text);
/// Appends the text as one line of program text, with its line end: a single CR.
void AppendLine(std::string& text, std::string_view line);

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);

/// One pass from left to right; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between the separators, empty ones included. An empty text has no pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::size_t Length(std::string_view text);
std::string_view Left(std::string_view text, std::size_t characters);
std::string_view Right(std::string_view text, std::size_t characters);
/// Exactly `characters` long: cut, or filled up with blanks.
std::string FixedWidth(std::string_view text, std::size_t characters);

template <typename... Candidates>
constexpr bool IsOneOf(std::string_view text, const Candidates&... candidates) {
    return ((text == candidates) || ...);
}

/// Appends texts, characters and integers (in decimal).
template <typename... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    [[maybe_unused]] const auto appendOne = [&text]<typename Piece>(const Piece& piece) {
        static_assert(!std::floating_point<Piece> && !std::same_as<Piece, bool>, "choose the text form yourself");
        if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (appendOne(pieces), ...);
}

template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    Append(text, pieces...);
    return text;
}

template <typename Texts>
std::string Join(const Texts& pieces, std::string_view separator) {
    std::string text;
    std::string_view glue;
    for (const auto& piece : pieces) {
        Append(text, glue, piece);
        glue = separator;
    }
    return text;
}

/// Hash and equality for maps whose keys ignore letter case. Both take a `string_view` without a copy.
struct IgnoreCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct IgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

}  // namespace deravidedoz
