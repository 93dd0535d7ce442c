#pragma once

#include <cstdlib>
#include <iostream>
#include <source_location>
#include <string_view>

namespace deravidedoz::fuzz {

/// Each target defines this. The input is lines of text, so that a finding can be read and cut down by hand.
/// An exception that comes out is a finding.
void Run(std::string_view input);

/// For what has to hold on any input.
inline void Require(bool holds, std::source_location where = std::source_location::current()) {
    if (holds) return;
    std::cerr << where.file_name() << ':' << where.line() << ": this does not hold\n";
    std::abort();
}

}  // namespace deravidedoz::fuzz
