#pragma once

#include <string>
#include <string_view>

namespace deravidedoz::standin {

/// Takes the first line off the text and answers it without its LF, CR LF or CR.
std::string_view TakeLine(std::string_view& text);
/// The same lines, each ending with LF.
std::string WithLineFeeds(std::string text);
/// A blank line, or a comment of the robot language.
bool IsRemark(std::string_view line);
bool HasControlCharacter(std::string_view text);

}  // namespace deravidedoz::standin
