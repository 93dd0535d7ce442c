/*
 * Compares texts with patterns of stars, question marks, digit signs and character lists,
 * including broken UTF-8 and a pattern that is expensive to match naively.
 */
#include "text/wildcard.h"

#include <string>

#include <gtest/gtest.h>

#include "text/failure.h"

namespace deravidedoz {
namespace {

TEST(Wildcard, Matches) {
    const struct {
        std::string_view text;
        std::string_view pattern;
        bool matches;
    } cases[] = {
        {"", "", true},
        {"", "**", true},
        {"", "?", false},
        {"a", "", false},
        {"MAIN.SRC", "*.SRC", true},
        {"MAIN.src", "*.SRC", false},
        {"A.SRC.SRC", "*.SRC", true},
        {"A.SRCX", "*.SRC", false},
        {"TQM_START(TM1)", "*TQM*(*TM*)*", true},
        {"P7", "P#", true},
        {"PX", "P#", false},
        {"ö", "?", true},
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"-", "[a-]", true},
        {"*", "[*]", true},
        {"ö", "[ä-ü]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesWildcard(c.text, c.pattern), c.matches) << c.text << " / " << c.pattern;
}

TEST(Wildcard, AListThatIsNotClosedFails) {
    EXPECT_THROW(MatchesWildcard("a", "[a"), Failure);
}

TEST(Wildcard, ManyStarsAndBrokenTextCostLittle) {
    // Trying each way to share 20,000 letters among seven stars would take far too long.
    EXPECT_FALSE(MatchesWildcard(std::string(20'000, 'a'), "*a*a*a*a*a*a*b"));
    EXPECT_TRUE(MatchesWildcard("\x80\x80x\xC3", "*"));
}

}  // namespace
}  // namespace deravidedoz
