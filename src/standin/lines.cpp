/*
 * Splits texts into lines and classifies them. `TakeLine` decides what ends a line, and
 * `WithLineFeeds` relies on it to rewrite a text that has a CR.
 */
#include "standin/lines.h"

#include <algorithm>

#include "text/strings.h"

namespace deravidedoz::standin {

std::string_view TakeLine(std::string_view& text) {
    const auto line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // The CR must go first: "\r\n" is then one line end, while "\n\r" is two.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

std::string WithLineFeeds(std::string text) {
    if (text.find('\r') == std::string::npos) {
        if (!text.empty() && text.back() != '\n') text += '\n';
        return text;
    }
    std::string lines;
    for (std::string_view rest = text; !rest.empty();) Append(lines, TakeLine(rest), '\n');
    return lines;
}

bool IsRemark(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == ';';
}

bool HasControlCharacter(std::string_view text) {
    // Without the cast, bytes from 128 on would be negative where `char` is signed, and would pass
    // for control characters.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

}  // namespace deravidedoz::standin
