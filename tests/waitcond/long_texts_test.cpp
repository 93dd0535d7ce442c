/*
 * Checks that long texts come from the host's configuration and go back to it, and that separators
 * in them are blanked in the fold line.
 */
#include "waitcond/long_texts.h"

#include "condition_fixture.h"

namespace deravidedoz {
namespace {

using LongTexts = ConditionFixture;

TEST_F(LongTexts, EachKindHasItsOwnKey) {
    const struct {
        std::string_view kind, section, key;
    } cases[] = {
        {"$IN", "IO", "IN_3"},
        {"$OUT", "IO", "OUT_3"},
        {"$CYCFLAG", "Notice", "NoticeText3"},
        {"$TIMER_FLAG", "Timer", "TimerText3"},
        {"$FLAG", "Flag", "FlagText3"},
    };
    for (const auto& [kind, section, key] : cases) {
        SCOPED_TRACE(kind);
        // The entry differs from field 7 of the fold, so reading "old" shows that the
        // configuration wins.
        host.ConfigEntry(section, key, "old");
        Open(Concat("%P 2:, 4:, 5:", kind, ", 6:3, 7:from the fold, 9:"));
        EXPECT_EQ(FirstOperand().text.Value(), "old");

        Press(7, "LONG_TEXT");
        Change(7, "new");
        Code();
        EXPECT_EQ(host.ConfigEntry(section, key), "new");
        EXPECT_FALSE(FirstOperand().text.EnableASCII);
    }
}

TEST_F(LongTexts, NothingInThemCanBreakTheFoldLine) {
    host.ConfigEntry("IO", "IN_1", "door,left,\nshut");
    Open("%P 2:, 4:, 5:$IN, 6:1, 7:, 9:");
    // Each comma or newline becomes one space, so the pair after "left" leaves two.
    EXPECT_EQ(StoredParams(), "%P 2:, 4:, 5:$IN, 6:1, 7:door left  shut, 9:");
    EXPECT_EQ(TakeMessages(), Texts{"message CommaSignInLongTextNotAllowed (MVQUARN, 31)"});
    // Only the fold's copy is altered; the stored entry stays as it was.
    EXPECT_EQ(host.ConfigEntry("IO", "IN_1"), "door,left,\nshut");
}

}  // namespace
}  // namespace deravidedoz
