#include "waitcond/condition_check.h"

#include "condition_fixture.h"

namespace deravidedoz {
namespace {

using ConditionCheck = ConditionFixture;

TEST_F(ConditionCheck, BracketBalance) {
    for (const char* text : {"==1", "(a)[b", "((a)(b))"}) EXPECT_TRUE(CheckBracketBalance(text, '(', ')')) << text;
    for (const char* text : {"", "(5", "5)", "a)(", "(()"}) EXPECT_FALSE(CheckBracketBalance(text, '(', ')')) << text;
}

TEST_F(ConditionCheck, EqualityComparisons) {
    for (const char* text : {"==TRUE", "<>5", "==1==2"}) EXPECT_TRUE(IsEqualityCompare(text)) << text;
    for (const char* text : {"", ">=5", "<5", " ==1", "[1]==1", "==1<>2", "<>1==2"}) {
        EXPECT_FALSE(IsEqualityCompare(text)) << text;
    }
}

TEST_F(ConditionCheck, TheFocusLandsOnTheComparisonOfTheFirstWrongOperand) {
    PutUserList({"Count"});
    host.Declare("DECL INT Count=0");
    Open("%P 2:, 4:, 5:Count, 6:1, 7:>5, 8:OR, 9:, 10:Count, 11:1, 12:>, 13:OR, 14:, 15:Count, 16:1, 17:, 19:");

    EXPECT_FALSE(CheckEwfExpressions(state));
    EXPECT_EQ(TakeMessages().size(), 1U);
    EXPECT_EQ(Form().DefField, 10) << "position 12, behind two hidden numbers";
}

}  // namespace
}  // namespace deravidedoz
