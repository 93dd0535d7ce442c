/*
 * Fixes the edge cases of the text helpers: what counts as a blank, what empty input gives, and
 * where UTF-8 text may be cut. Lengths count characters and not bytes, while letter case is
 * changed for ASCII letters only.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

namespace deravidedoz {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(Strings, TrimTakesBlanksOnly) {
    EXPECT_EQ(Trim("  a b "), "a b");
    EXPECT_EQ(Trim(" \ta\r "), "\ta\r");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(TrimStart("  a b "), "a b ");
    EXPECT_EQ(TrimStart(" \ta"), "\ta");
    EXPECT_EQ(TrimStart("   "), "");
}

TEST(Strings, SplitKeepsEmptyPieces) {
    // Separators at the ends or side by side give empty pieces, but an empty text gives no piece
    // at all. An empty separator leaves the text whole.
    EXPECT_EQ(Split(",a,, b,", ","), (Pieces{"", "a", "", " b", ""}));
    EXPECT_EQ(Split("aaa", "aa"), (Pieces{"", "a"}));
    EXPECT_EQ(Split("a,b", ""), Pieces{"a,b"});
    EXPECT_EQ(Split("", ","), Pieces{});
}

TEST(Strings, ReplaceAllMakesOnePass) {
    // The result is not searched again. Otherwise "_" to "__" would find no end, and the "ab" left
    // over from "aabb" would vanish too.
    EXPECT_EQ(ReplaceAll("a_b__", "_", "__"), "a__b____");
    EXPECT_EQ(ReplaceAll("aabb", "ab", ""), "ab");
    EXPECT_EQ(ReplaceAll("ab", "", "x"), "ab");
}

TEST(Strings, OneLineBlanksControlCharactersOnly) {
    // A tab ends no line.
    EXPECT_EQ(OneLine("a\rb\nc\r\n\td\v\f\x1B\x7F"), "a b c  \td    ");
    // The length is given because a view made from the bare literal would end at the NUL.
    EXPECT_EQ(OneLine(std::string_view("a\0b", 3)), "a b");
    // A character beyond ASCII is one blank if it is a control character or a line separator, and kept otherwise.
    EXPECT_EQ(OneLine("a\xC2\x85"
                      "b\xC2\x9F"
                      "c\xE2\x80\xA8"
                      "d\xE2\x80\xA9"
                      "e"),
              "a b c d e");
    // The kept characters include close neighbours of the blanked ones: U+00A0 follows the control
    // characters up to U+009F, and U+2027 comes just before the line separator U+2028.
    EXPECT_EQ(OneLine("Gr\xC3\xBC\xC3\x9F \xC2\xA0\xE2\x80\xA7\xE2\x82\xAC"),
              "Gr\xC3\xBC\xC3\x9F \xC2\xA0\xE2\x80\xA7\xE2\x82\xAC");
    // A byte that is no text is one blank, and so is each byte of a character that is cut short or written too long.
    EXPECT_EQ(OneLine("a\x85"
                      "b\xC3"
                      "c\xE2\x82"
                      "d\xC0\xAF"
                      "e\xED\xA0\x80"
                      "f\xF4\x90\x80\x80"
                      "g\xFF"),
              "a b c  d  e   f    g ");
    EXPECT_EQ(OneLine("\xF0\x9F\xA4\x96\xE2\x82"), "\xF0\x9F\xA4\x96  ");
    // Unlike OneLine, Displayed turns a tab into a blank as well.
    EXPECT_EQ(Displayed("a\tb\rc"), "a b c");
    std::string text = "A";
    // The CR inside the new text becomes a blank, so the CR that AppendLine adds is the only line
    // end.
    AppendLine(text, "B\rC");
    EXPECT_EQ(text, "AB C\r");
}

TEST(Strings, LengthsCountCharacters) {
    EXPECT_EQ(Length("Größe€"), 6U);
    EXPECT_EQ(Left("Größe", 3), "Grö");
    EXPECT_EQ(Left("ab", 0), "");
    EXPECT_EQ(Right("Größe", 2), "ße");
    EXPECT_EQ(Right("ab", 5), "ab");
    EXPECT_EQ(Right("ab", 0), "");
    EXPECT_EQ(FixedWidth("ö", 3), "ö  ");
    EXPECT_EQ(FixedWidth("Größe", 4), "Größ");
}

TEST(Strings, LetterCaseIsThatOfAscii) {
    EXPECT_EQ(ToUpper("az{`ö"), "AZ{`ö");
    EXPECT_EQ(ToLower("AZ[@Ö"), "az[@Ö");
    EXPECT_TRUE(EqualsIgnoreCase("Frames", "FRAMES"));
    EXPECT_FALSE(EqualsIgnoreCase("Frame", "FRAMES"));
    // Names that are equal without regard to case must hash alike, or a hashed container would
    // miss them.
    EXPECT_EQ(IgnoreCaseHash()("Frames"), IgnoreCaseHash()("FRAMES"));
}

TEST(Strings, ConcatTellsCharactersFromNumbers) {
    EXPECT_EQ(Concat("P", 12, ',', std::int16_t{-3}, std::string_view("x")), "P12,-3x");
    EXPECT_EQ(Join(Pieces{"", "a", ""}, ", "), ", a, ");
}

}  // namespace
}  // namespace deravidedoz
