#pragma once

#include <stdexcept>
#include <string_view>

#include "text/strings.h"

namespace deravidedoz::standin {

/// A file of the cell is malformed, or cannot be read or written. `what()` is one line, "FILE:LINE: REASON".
class CellError : public std::runtime_error {
public:
    CellError(std::string_view file, int line, std::string_view reason)
        : std::runtime_error(Concat(file, ':', line, ": ", reason)) {}
    /// For what concerns the file as a whole: line 0.
    CellError(std::string_view file, std::string_view reason) : CellError(file, 0, reason) {}
};

}  // namespace deravidedoz::standin
