#include "text/strings.h"

#include <algorithm>
#include <cstdint>

namespace deravidedoz {
namespace {

constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// The bytes of the UTF-8 character that the text begins with, or 0 when they are none: a byte that begins no
/// character, a character cut short, one written longer than it needs, a surrogate or a code point beyond U+10FFFF.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned first = byte(0);
    if (first < 0x80U) return 1;
    std::size_t length = 0;
    unsigned lowest = 0;  // of the second byte, so that no shorter form would have done
    unsigned highest = 0xBFU;
    if (first >= 0xC2U && first <= 0xDFU) {
        length = 2;
        lowest = 0x80U;
    } else if (first >= 0xE0U && first <= 0xEFU) {
        length = 3;
        lowest = first == 0xE0U ? 0xA0U : 0x80U;
        if (first == 0xEDU) highest = 0x9FU;
    } else if (first >= 0xF0U && first <= 0xF4U) {
        length = 4;
        lowest = first == 0xF0U ? 0x90U : 0x80U;
        if (first == 0xF4U) highest = 0x8FU;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < lowest || byte(1) > highest) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (StartsCharacter(text[at])) return 0;
    }
    return length;
}

/// The bytes that the text begins with and that stand for one blank: a control character, a line separator, or a
/// byte that is no text at all; else 0. An editor may take any of them for a line end, but a tab, which stored lines
/// hold as they hold blanks.
std::size_t ControlCharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if ((byte(0) < 0x20U && text.front() != '\t') || byte(0) == 0x7FU) return 1;
    if (CharacterLength(text) == 0) return 1;
    // U+0080 to U+009F, NEL among them.
    if (byte(0) == 0xC2U && byte(1) <= 0x9FU) return 2;
    // U+2028 and U+2029.
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9")) return 3;
    return 0;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TrimStart(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool HasLineBreak(std::string_view text) {
    return text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos;
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t length = ControlCharacterLength(text); length > 0) {
            line += ' ';
            text.remove_prefix(length);
        } else {
            const std::size_t character = CharacterLength(text);
            line += text.substr(0, character);
            text.remove_prefix(character);
        }
    }
    return line;
}

std::string Displayed(std::string_view text) {
    // A display is read, not run.
    auto shown = OneLine(text);
    std::ranges::replace(shown, '\t', ' ');
    return shown;
}

void AppendLine(std::string& text, std::string_view line) {
    text += OneLine(line);
    text += '\r';
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = ToUpper(c);
    return upper;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view Left(std::string_view text, std::size_t characters) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        if (StartsCharacter(text[end]) && characters-- == 0) return text.substr(0, end);
    }
    return text;
}

std::string_view Right(std::string_view text, std::size_t characters) {
    const auto length = Length(text);
    return characters >= length ? text : text.substr(Left(text, length - characters).size());
}

std::string FixedWidth(std::string_view text, std::size_t characters) {
    std::string fixed(Left(text, characters));
    fixed.append(characters - Length(fixed), ' ');
    return fixed;
}

std::size_t IgnoreCaseHash::operator()(std::string_view text) const {
    std::uint64_t hash = 14695981039346656037U;  // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(ToUpper(c))) * 1099511628211U;
    return hash;
}

}  // namespace deravidedoz
