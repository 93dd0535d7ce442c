/*
 * Converts numbers between text and binary form, strictly or leniently. ParseReal and ParseInteger
 * go through ParseWhole, which demands that the whole text be a number, and the To functions turn
 * a missing answer into a Failure by way of Required. LeadingNumber instead ignores what follows
 * the number and falls back to 0. RealToText goes the other way, from the shortest scientific
 * digits to the full decimal.
 */
#include "text/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/strings.h"

namespace deravidedoz {
namespace {

/// `from_chars` knows no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    // from_chars does take a minus, so "+-5" keeps its plus and fails instead of becoming -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = WithoutPlus(Trim(text));
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over fails the parse, as in "12x"; so does an empty text or a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <typename Value>
Value Required(std::optional<Value> value, std::string_view kind, std::string_view text) {
    if (!value) throw Failure(Concat("not ", kind, ": \"", text, '"'));
    return *value;
}

// Letters must be capitals. Stops at the first character that is no digit of the base: "1FG" in
// base 16 gives 1 * 16 + 15 = 31.
double LeadingInteger(std::string_view digits, int base) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    double number = 0;
    for (const char c : digits) {
        const auto digit = kDigits.substr(0, static_cast<std::size_t>(base)).find(c);
        if (digit == std::string_view::npos) break;
        number = number * base + static_cast<double>(digit);
    }
    return number;
}

/// Tells an overflow from an underflow, for an unsigned number that a `double` cannot hold.
bool IsHuge(std::string_view number) {
    const auto mantissa = number.substr(0, number.find('E'));
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    // Counts the places from the first significant digit to the point: 3 for "123.4", -3 for
    // "0.001". With E400 the latter comes to 397, an overflow; "123.4E-400" comes to -397, an
    // underflow.
    const double magnitude = static_cast<double>(point) - static_cast<double>(mantissa.find_first_not_of("0."));
    if (mantissa.size() == number.size()) return magnitude > 0;
    const auto exponent = WithoutPlus(number.substr(mantissa.size() + 1));
    const bool negative = exponent.starts_with('-');
    const double places = LeadingInteger(exponent.substr(negative ? 1 : 0), 10);
    return magnitude + (negative ? -places : places) > 0;
}

double LeadingDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // A second sign, and the words that from_chars would take for infinity or NaN, end here as 0.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // On this error from_chars leaves number at 0, which suits an underflow such as 1E-400, so
    // only an overflow is replaced.
    if (error == std::errc::result_out_of_range && IsHuge({text.data(), end})) {
        number = std::numeric_limits<double>::infinity();
    }
    return negative ? -number : number;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "TRUE")) return true;
    if (EqualsIgnoreCase(Trim(text), "FALSE")) return false;
    if (const auto number = ParseReal(text)) return *number != 0;
    return std::nullopt;
}

std::int32_t ToInt32(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    const double rounded = std::nearbyint(ToReal(text));
    // Tested after rounding but before the cast, which is undefined for a value that does not fit:
    // 2147483647.4 passes, 2147483647.5 does not.
    if (rounded < Limits::min() || rounded > Limits::max()) throw Failure(Concat("number out of range: ", text));
    return static_cast<std::int32_t>(rounded);
}

std::int16_t ToInt16(std::string_view text) {
    return Narrow<std::int16_t>(ToInt32(text));
}

double ToReal(std::string_view text) {
    return Required(ParseReal(text), "a number", text);
}

bool ToBool(std::string_view text) {
    return Required(ParseBool(text), "a truth value", text);
}

double LeadingNumber(std::string_view text) {
    std::string packed = ToUpper(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    if (packed.starts_with("&H")) return LeadingInteger(std::string_view(packed).substr(2), 16);
    if (packed.starts_with("&O")) return LeadingInteger(std::string_view(packed).substr(2), 8);
    // D becomes E only after the hexadecimal case, where "&HD" must stay 13. "1.5d3" arrives here
    // as "1.5D3" and gives 1500.
    return LeadingDecimal(ReplaceAll(packed, "D", "E"));
}

std::string RealToText(double value) {
    if (value == 0) return "0";
    // The shortest digits come in the scientific form; written out in full, a large number would otherwise get
    // the digits of its binary value, which are exact but not what was typed.
    std::array<char, 32> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), result.ptr);
    if (!std::isfinite(value)) return std::string(scientific);
    const auto e = scientific.find('e');
    const bool negative = scientific.starts_with('-');
    std::string digits(scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
    std::erase(digits, '.');
    // The point stands after this many digits; it may lie before the first or after the last.
    const int point = 1 + ParseWhole<int>(scientific.substr(e + 1)).value_or(0);
    const int count = static_cast<int>(digits.size());
    std::string text = negative ? "-" : "";
    // 0.05 has digits "5" and point -1, so one zero goes between "0." and "5"; 1500 has "15" and
    // point 4, so two zeros follow; 12.5 has "125" and point 2, so the digits are split.
    if (point <= 0) {
        Append(text, "0.", std::string(static_cast<std::size_t>(-point), '0'), digits);
    } else if (point >= count) {
        Append(text, digits, std::string(static_cast<std::size_t>(point - count), '0'));
    } else {
        Append(text, std::string_view(digits).substr(0, static_cast<std::size_t>(point)), '.',
               std::string_view(digits).substr(static_cast<std::size_t>(point)));
    }
    return text;
}

}  // namespace deravidedoz
