#pragma once

#include <string_view>

namespace deravidedoz {

// For a fold line that is read piece by piece, not by its metadata. The answers are views into the line.

/// The last piece that holds the mark; empty when none does.
std::string_view LastPieceWith(std::string_view line, std::string_view separator, std::string_view mark);

}  // namespace deravidedoz
