#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "standin/screen.h"

namespace deravidedoz::panel {

/// Writes the panel's output. Whatever the package has told the operator so far goes ahead of each line.
class Console {
public:
    Console(standin::Screen& screen, std::ostream& out) : screen_(screen), out_(out) {}

    void Print(std::string_view prefix, std::string_view text);
    /// Each of the text's lines behind a bar.
    void Show(std::string_view text);
    void Refuse(std::string_view reason);
    void PrintEvents();

    std::int64_t Refusals() const { return refusals_; }

private:
    void WriteLine(std::string_view prefix, std::string_view text);

    standin::Screen& screen_;
    std::ostream& out_;
    std::int64_t refusals_ = 0;
};

}  // namespace deravidedoz::panel
