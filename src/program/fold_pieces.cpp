#include "program/fold_pieces.h"

#include "text/strings.h"

namespace deravidedoz {

std::string_view LastPieceWith(std::string_view line, std::string_view separator, std::string_view mark) {
    std::string_view last;
    for (const auto piece : Split(line, separator)) {
        if (Contains(piece, mark)) last = piece;
    }
    return last;
}

}  // namespace deravidedoz
