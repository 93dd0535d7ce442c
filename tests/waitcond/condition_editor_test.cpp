/*
 * Sends soft key words to the condition editor with the focus on a chosen field. A key that does
 * not fit its field must leave the form as it was, while one that fits changes the value and sets
 * ModulProcActive.
 */
#include "waitcond/condition_editor.h"

#include "condition_fixture.h"

namespace deravidedoz {
namespace {

struct ConditionEditor : ConditionFixture {
    /// Two terms: $IN[1] OR $IN[2], and the user's Ready==TRUE. The hidden number of Ready has no field number, so
    /// from there on the numbers are one behind the positions.
    void OpenTwoTerms() {
        PutUserList({"Ready"});
        ASSERT_EQ(Open("%P 2:, 4:, 5:$IN, 6:1, 7:, 8:OR, 9:, 10:$IN, 11:2, 12:, 14:AND, 15:, 17:, 18:Ready, 19:1, "
                       "20:==TRUE, 22:"),
                  Status::Ok);
    }
};

TEST_F(ConditionEditor, AKeyOnAFieldThatItIsNotMeantForChangesNothing) {
    OpenTwoTerms();
    // Most rows pair a known word with the wrong field, such as DEL_OP on 14, the operator between
    // the terms. Fields 0 and 99 do not exist, and the last two rows have an unknown word on a
    // proper operator field. Words are matched with their letter case.
    const struct {
        int field;
        std::string_view word;
    } cases[] = {
        {4, "AND_TERM"},    {2, "OR_OP"},     {5, "EXOR_OP"},    {8, "DEL_TERM"},   {14, "DEL_OP"},
        {4, "DEL_OP"},      {5, "TOGGLE_OP"}, {3, "TOGGLE_NOT"}, {8, "TOGGLE_NOT"}, {5, "SYS_LIST"},
        {18, "OWNER_LIST"}, {6, "LONG_TEXT"}, {19, "LONG_TEXT"}, {21, "AND_OP"},    {0, "TOGGLE_OP"},
        {99, "TOGGLE_NOT"}, {8, "toggle_op"}, {8, "XOR_OP"},
    };
    const std::string before = Form().GetParams();
    for (const auto& [field, word] : cases) {
        EXPECT_FALSE(Press(field, word)) << field << ' ' << word;
        EXPECT_EQ(Form().GetParams(), before) << field << ' ' << word;
        EXPECT_FALSE(Form().Field(7)->EnableASCII);
        EXPECT_FALSE(state.ModulProcActive);
    }
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(ConditionEditor, TheTogglesGoRoundTheirWords) {
    OpenTwoTerms();
    // Operators go from OR to EXOR to AND and back to OR, whatever their letter case or trailing
    // blanks. An empty or unknown operator stays as it is, though the key still counts as handled.
    // A negation switches between NOT and empty.
    const struct {
        int field;
        std::string_view word, value, toggled;
    } cases[] = {
        {8, "TOGGLE_OP", "exor ", "AND"}, {8, "TOGGLE_OP", "AND", "OR"},  {14, "TOGGLE_OP", "Or", "EXOR"},
        {8, "TOGGLE_OP", "", ""},         {8, "TOGGLE_OP", "XOR", "XOR"}, {4, "TOGGLE_NOT", "NOT", ""},
        {4, "TOGGLE_NOT", " ", "NOT"},    {15, "TOGGLE_NOT", "", "NOT"},  {2, "TOGGLE_NOT", "  ", "NOT"},
        {2, "TOGGLE_NOT", "not ", ""},
    };
    for (const auto& [field, word, value, toggled] : cases) {
        Form().Field(field)->SetValue(value);
        // Cleared in each round, since a flag left over from the previous key would hide one that
        // is not set.
        state.ModulProcActive = false;
        EXPECT_TRUE(Press(field, word)) << value;
        EXPECT_EQ(Form().Field(field)->GetValue(), toggled) << value;
        EXPECT_TRUE(state.ModulProcActive);
    }
}

}  // namespace
}  // namespace deravidedoz
