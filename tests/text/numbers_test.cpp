/*
 * Pins down the conversions between text and numbers. ParseInteger and ParseReal answer nothing
 * for bad text, the To functions and Narrow throw Failure, and LeadingNumber reads as far as it
 * can. RealToText is checked against ParseReal: what one writes, the other must read back as the
 * same value.
 */
#include "text/numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace deravidedoz {
namespace {

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    // A member left out of a row is an empty optional, so {""} expects both parsers to answer
    // nothing. "80.0" is a real only, and 2147483648 is one more than an int32 holds.
    const struct {
        std::string_view text;
        std::optional<std::int32_t> integer;
        std::optional<double> real;
    } cases[] = {
        {" 12 ", 12, 12},
        {"+7", 7, 7},
        {"-0", 0, 0},
        {"80.0", {}, 80},
        {".5", {}, 0.5},
        {"1E3", {}, 1000},
        {"2147483648", {}, 2147483648.0},
        {""},
        {"+"},
        {"+-1"},
        {"1,5"},
        {"1 2"},
        {"12a"},
        {"0x10"},
        {"inf"},
        {"nan"},
        {"1e999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(ParseReal(c.text), c.real) << c.text;
    }
}

TEST(Numbers, ConversionsRoundToEvenAndCheckTheRange) {
    // A tie goes to the even neighbour: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(ToInt32("2.5"), 2);
    EXPECT_EQ(ToInt32("-3.5"), -4);
    EXPECT_EQ(ToInt16("-32768"), -32768);
    // The even neighbour of 32767.5 is 32768, one above the largest int16, so the call must throw
    // rather than wrap.
    EXPECT_THROW(ToInt16("32767.5"), Failure);
    EXPECT_THROW(ToInt32("2147483648"), Failure);
    EXPECT_THROW(ToReal(""), Failure);
    EXPECT_THROW(Narrow<std::size_t>(-1), Failure);
}

TEST(Numbers, TruthValues) {
    EXPECT_TRUE(ToBool(" true"));
    EXPECT_TRUE(ToBool("-1"));
    EXPECT_FALSE(ToBool("False"));
    EXPECT_FALSE(ToBool("0.0"));
    EXPECT_THROW(ToBool("yes"), Failure);
}

TEST(Numbers, LeadingNumber) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Blanks and tabs between digits are skipped, "d" works as an exponent sign like "e", and an
    // exponent without digits is dropped. "&O178" is octal and stops at the 8: 1 * 8 + 7 = 15. A
    // number too large becomes infinity here, where ParseReal answers nothing.
    const std::pair<std::string_view, double> cases[] = {
        {"12mm", 12},
        {" 1 2\t3", 123},
        {"-.5x", -0.5},
        {"+2", 2},
        {"1,5", 1},
        {"1.5.2", 1.5},
        {"1d2", 100},
        {"3e", 3},
        {"&hFFg", 255},
        {"&O178", 15},
        {"", 0},
        {"P1", 0},
        {"--1", 0},
        {"inf", 0},
        {".", 0},
        {"1e999", kInfinity},
        {"-1e+999", -kInfinity},
        {"1e-999", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text), number) << text;
}

TEST(Numbers, RealsAreWrittenShortAndWithoutExponent) {
    const std::pair<double, std::string_view> cases[] = {
        {2.0, "2"}, {-0.5, "-0.5"}, {-0.0, "0"}, {0.1, "0.1"}, {1e-7, "0.0000001"}, {1e15, "1000000000000000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(RealToText(number), text);
    for (const double extreme : {std::numeric_limits<double>::lowest(), -std::numeric_limits<double>::min()}) {
        EXPECT_EQ(ParseReal(RealToText(extreme)), extreme);
    }
}

// Above 2^53 not every integer is a double, and the digits of the binary value are not the shortest ones.
TEST(Numbers, LargeAndTinyRealsAreWrittenWithTheirShortestDigits) {
    const auto zeros = [](std::size_t count) { return std::string(count, '0'); };
    // The shortest digits that identify the double are filled up with zeros: 12345678901234569 has
    // 17 digits and 7 zeros complete the 24 places. The smallest subnormal, about 4.94e-324, is
    // written as 323 zeros and a 5.
    const std::pair<double, std::string> cases[] = {
        {1e23, "1" + zeros(23)},
        {-1e23, "-1" + zeros(23)},
        {1e24, "1" + zeros(24)},
        {9007199254740992.0, "9007199254740992"},
        {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is no double: it reads as 2^53
        {9007199254740994.0, "9007199254740994"},
        {1.5e17, "15" + zeros(16)},
        {123456789012345678901234.0, "12345678901234569" + zeros(7)},
        {1e300, "1" + zeros(300)},
        {std::numeric_limits<double>::max(), "17976931348623157" + zeros(292)},
        {2.5e-5, "0.000025"},
        {12.375, "12.375"},
        {std::numeric_limits<double>::denorm_min(), "0." + zeros(323) + "5"},
        {-2 * std::numeric_limits<double>::denorm_min(), "-0." + zeros(322) + "1"},
        {-0.0, "0"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(RealToText(number), text);
        // Negative zero loses its sign in "0", yet passes because 0.0 and -0.0 compare equal.
        EXPECT_EQ(ParseReal(text), number) << text;
    }
}

TEST(Numbers, EveryFiniteRealReadsBackAsItself) {
    // The fixed seed draws the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 bits(53);
    for (int drawn = 0; drawn < 100000; ++drawn) {
        // Random bits spread over the whole range of exponents, which a uniform draw of values
        // would not. They can also form NaN or an infinity, and those are skipped.
        const double number = std::bit_cast<double>(bits());
        if (!std::isfinite(number)) continue;
        const auto text = RealToText(number);
        ASSERT_EQ(ParseReal(text), number) << text;
        ASSERT_EQ(text.find_first_not_of("-.0123456789"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace deravidedoz
