/*
 * Drives a condition line to exactly its greatest length, then one character past it, which yields
 * no code but a message giving the length.
 */
#include "waitcond/condition_text.h"

#include "condition_fixture.h"

namespace deravidedoz {
namespace {

using ConditionText = ConditionFixture;

TEST_F(ConditionText, TheLineHoldsAtMost470Characters) {
    PutUserList({"N"});
    Open();
    Press(5, "OWNER_LIST");
    const std::string comparison = "==" + std::string(450, '1');

    Change(6, comparison);
    // The opening takes 14 characters, the comparison 452 and the closing 4, which makes 470.
    const std::string line = Concat("WAIT FOR  ( (N", comparison, ") ) ");
    ASSERT_EQ(line.size(), 470U);
    EXPECT_TRUE(Code().ends_with(Concat('\r', line, '\r')));

    Change(6, comparison + "1");
    EXPECT_EQ(WriteConditionCode(state), std::nullopt);
    EXPECT_EQ(TakeMessages(), Texts{"message InlineformTooLong (DERAVIDEDOZ, 0):  471"});
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

}  // namespace
}  // namespace deravidedoz
