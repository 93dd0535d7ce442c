#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/failure.h"

// Numbers as text. The decimal mark is always a point, and blanks may stand around a number.
// `Parse...` answers nothing for a text that does not fit; `To...` throws `Failure`.

namespace deravidedoz {

/// The value in a smaller type; fails when it does not fit.
template <std::integral To, std::integral From>
To Narrow(From value) {
    if (!std::in_range<To>(value)) throw Failure("number out of range: " + std::to_string(value));
    return static_cast<To>(value);
}

/// An optional sign and digits, nothing else.
std::optional<std::int32_t> ParseInteger(std::string_view text);
/// A finite decimal number, with or without fraction and exponent.
std::optional<double> ParseReal(std::string_view text);
/// "True" or "False" in any letter case, or a number, which is true unless it is 0.
std::optional<bool> ParseBool(std::string_view text);

/// Any number, rounded to the nearest integer (halves to the even one).
std::int32_t ToInt32(std::string_view text);
std::int16_t ToInt16(std::string_view text);
double ToReal(std::string_view text);
bool ToBool(std::string_view text);

/// The number that a text begins with, or 0. Blanks, tabs and line feeds are dropped wherever they stand; the
/// exponent may be written with E or D; "&H" and "&O" introduce a hexadecimal and an octal integer.
/// A number too large for a `double` gives an infinity of its sign.
double LeadingNumber(std::string_view text);

/// The decimal with the fewest digits that reads back the same, written out in full: no exponent, so 1E23 is a 1 and
/// 23 zeros, and no "-0".
std::string RealToText(double value);

}  // namespace deravidedoz
