#include "text/numbers.h"

#include <limits>

#include <gtest/gtest.h>

namespace deravidedoz {
namespace {

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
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
    EXPECT_EQ(ToInt32("2.5"), 2);
    EXPECT_EQ(ToInt32("-3.5"), -4);
    EXPECT_EQ(ToInt16("-32768"), -32768);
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

}  // namespace
}  // namespace deravidedoz
