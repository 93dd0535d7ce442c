/*
 * Opens stored conditions and compares what the form writes with what it read. Damaged text gives
 * Failed without a message, while a value that its field cannot take gives Refused and a message
 * that names it. Other tests cover the user list, which is looked at anew at each opening, the
 * conversion of a plain WAIT FOR, and random editing followed by reopening.
 */
#include "waitcond/condition_reader.h"

#include <random>

#include "condition_fixture.h"
#include "model/services.h"

namespace deravidedoz {
namespace {

using ConditionReader = ConditionFixture;

/// The fold of one term with that many inputs.
std::string OneTerm(int operands) {
    // Two operands give "%P 2:, 4:, 5:$IN, 6:1, 7:, 8:OR, 9:, 10:$IN, 11:1, 12:, 14:". An operand
    // takes four entries, and from the second on an operator goes before it.
    std::string params = "%P 2:";
    int entry = 3;
    for (int operand = 0; operand < operands; ++operand) {
        if (operand > 0) Append(params, ", ", ++entry, ":OR");
        for (const char* value : {"", "$IN", "1", ""}) Append(params, ", ", ++entry, ':', value);
    }
    // The last entry leaves out one number after the last operand, here 13 between 12 and 14.
    return Concat(params, ", ", entry + 2, ':');
}

TEST_F(ConditionReader, RefusesADamagedFold) {
    for (const std::string& params : Texts{
             "%P ",
             "%P 2:, 9:",
             "%P 2:, 4:, 5:$IN, 6:1, 7:",                                        // cut short
             "%P 2:, 4:, 5:$IN, 7:, 9:",                                         // an entry is lost
             "%P 2:, 4:, 5:$IN, 6:1, 7:, 8:AND, 10:",                            // an operator without operand
             "%P 2:, 4:, 5:$IN, 6:1, 7:, 9:OR, 10:, 12:",                        // a term without operand
             "%P 2:, 4:, 5:$IN, 6:1, 7:, 9:, 9:",                                // an entry twice
             "%P 2:, 4:, 6:1, 5:$IN, 7:, 9:",                                    // out of order
             "%P 3:, 5:, 6:$IN, 7:1, 8:, 10:",                                   // shifted
             "%P 2:, 4:, 5:$IN, 6:1, 7:open, closed, 9:",                        // an entry without number
             "%P 2:, 4:, 5:$IN, 6:1, 7:open, door:1, 9:",                        // and one whose number is none
             "%P 2:, 4:, 5:$IN, 6:1, 7:, 8:FOO, 9:, 10:$IN, 11:2, 12:, 14:",     // no operator
             "%P 2:, 4:, 5:$IN, 6:1, 7:, 8:, 9:, 10:$IN, 11:2, 12:, 14:",        // none at all
             "%P 2:, 4:, 5:$IN, 6:1, 7:, 9:, 10:, 12:, 13:$IN, 14:2, 15:, 17:",  // none between the terms
             "%P 2:junk, 4:, 5:$IN, 6:1, 7:, 9:",                                // no negation
             "%P 2:, 4:maybe, 5:$IN, 6:1, 7:, 9:",                               // nor here
             OneTerm(kMaxOperands + 1),
         }) {
        EXPECT_EQ(Open(params), Status::Failed) << params;
    }
    // Exactly the largest number of operands still opens and is written back unchanged, next to
    // the refusal of one more above.
    EXPECT_EQ(Open(OneTerm(kMaxOperands)), Status::Ok);
    EXPECT_EQ(StoredParams(), OneTerm(kMaxOperands));
    // Nothing has taken the messages since the test began, so this also proves that the damaged
    // folds were refused silently.
    EXPECT_EQ(TakeMessages(), Texts{});

    // The controller does not mind the letter case of its words.
    ASSERT_EQ(Open("%P 2:not, 4:Not, 5:$IN, 6:1, 7:, 8:or, 9:, 10:$IN, 11:2, 12:, 14:"), Status::Ok);
    // The term's "not" and the "or" keep their stored spelling in the code, while the operand's
    // "Not" is written as NOT.
    EXPECT_TRUE(Code().ends_with("\rWAIT FOR  not (  NOT $IN[1] or $IN[2] ) \r"));
}

TEST_F(ConditionReader, RefusesAVariableThatIsNoLongerListed) {
    // The form cannot show a variable that the list lacks, so the line is refused with its name
    // rather than opened with another one.
    EXPECT_EQ(Open("%P 2:, 4:, 5:Gone, 6:1, 7:==1, 9:"), Status::Refused);
    EXPECT_EQ(TakeMessages(), Texts{"message ListboxEntryNotAvailable (DERAVIDEDOZ, 31): Gone"});
}

TEST_F(ConditionReader, RefusesAValueThatItsFieldCannotHold) {
    // The number has to be whole and within its limit, and the last entry has to be the full word:
    // CONT is refused where CONTINUE opens.
    const struct {
        std::string_view stored;
        std::string_view refused;  ///< empty: the line opens, and is written as it stood
    } cases[] = {
        {"6:one, 7:, 9:", "one"},    {"6:1.5, 7:, 9:", "1.5"},    {"6:2000, 7:, 9:", "2000"},
        {"6:1, 7:, 9:CONT", "CONT"}, {"6:1, 7:, 9:CONTINUE", ""},
    };
    for (const auto& [stored, refused] : cases) {
        const auto params = Concat("%P 2:, 4:, 5:$IN, ", stored);
        EXPECT_EQ(Open(params), refused.empty() ? Status::Ok : Status::Refused) << stored;
        const auto message = Concat("message ListboxEntryNotAvailable (DERAVIDEDOZ, 31): ", refused);
        EXPECT_EQ(TakeMessages(), refused.empty() ? Texts{} : Texts{message}) << stored;
    }
    // A tab beside the number reads as a blank, and CONT is read in any letter case.
    ASSERT_EQ(Open("%P 2:, 4:, 5:$IN, 6:\t3, 7:, 9:continue"), Status::Ok);
    EXPECT_EQ(StoredParams(), "%P 2:, 4:, 5:$IN, 6:3, 7:, 9:CONTINUE");
}

TEST_F(ConditionReader, CorrectsTheLetterCaseOfTheKindAlone) {
    // With both Part and PART listed, an exact match wins, and "part", which matches neither
    // exactly, becomes the first of them. The comparison "==ready" is left as stored, for only the
    // kind is corrected.
    PutUserList({"Ready", "Part", "PART"});
    const struct {
        std::string_view stored, written;
    } cases[] = {
        {"5:$in, 6:3, 7:", "5:$IN, 6:3, 7:"},
        {"5:ready, 6:1, 7:==ready", "5:Ready, 6:1, 7:==ready"},
        {"5:part, 6:1, 7:", "5:Part, 6:1, 7:"},
        {"5:PART, 6:1, 7:", "5:PART, 6:1, 7:"},
    };
    for (const auto& [stored, written] : cases) {
        ASSERT_EQ(Open(Concat("%P 2:, 4:, ", stored, ", 9:")), Status::Ok) << stored;
        EXPECT_EQ(StoredParams(), Concat("%P 2:, 4:, ", written, ", 9:"));
    }
}

TEST_F(ConditionReader, ANumberIsLimitedByItsOwnKind) {
    state.Io.NumOut = 16;
    PutUserList({"Ready"});
    // 900 is more than the 16 outputs set above, but neither a flag nor a user variable is held to
    // that count.
    for (const char* params : {"%P 2:, 4:, 5:$FLAG, 6:900, 7:, 9:", "%P 2:, 4:, 5:Ready, 6:900, 7:, 9:"}) {
        Open(params);
        EXPECT_EQ(StoredParams(), params);
    }
    // Acts on Ready, left open by the last round. Its hidden 900 does not fit $IN and is brought
    // down to 16.
    Press(5, "SYS_LIST");
    EXPECT_EQ(StoredParams(), "%P 2:, 4:, 5:$IN, 6:16, 7:, 9:");
}

TEST_F(ConditionReader, EveryOpeningStartsFreshAndSeesTheUserListAsItIs) {
    Open();
    // Adds a second operand, which the next opening has to forget. The line number set below has
    // to survive it.
    Press(4, "OR_OP");
    Form().LineNo = 7;
    PutUserList({"Ready"});
    Open();
    EXPECT_EQ(Operands(Form()).size(), 1U);
    EXPECT_EQ(state.IlfCatalog.At(kConditionKeyword).get(), &Form());
    EXPECT_EQ(Form().FileName(), "/R1/MAIN.SRC");
    EXPECT_EQ(Form().LineNo, 7);
    // User variables come after the built-in kinds, from position 6 on. With Count listed first,
    // Ready moves to 7 further down.
    EXPECT_EQ(FirstOperand().kind.PositionOf("Ready"), 6);

    // The same pointer after another opening shows that the template is not rebuilt while the user
    // list stays as it is.
    const auto operandTemplate = state.IlfCatalog.At(kOperandTemplate);
    Open();
    EXPECT_EQ(state.IlfCatalog.At(kOperandTemplate), operandTemplate) << "the file has not changed";

    PutUserList({"Count", "Ready"});
    Open();
    EXPECT_EQ(FirstOperand().kind.PositionOf("Ready"), 7);

    // Without the file the names must go as well, rather than linger from the last reading.
    host.RemoveFile(kUserListFile);
    Open();
    EXPECT_EQ(FirstOperand().kind.PositionOf("Ready"), std::nullopt);
}

TEST_F(ConditionReader, AReloadThatBreaksDownIsTriedAgainAtTheNextOpening) {
    // Lets the first host call of an opening fail, then the second and so on, until an opening
    // gets through before the fault is reached. So a failure is tried at each call that the reload
    // makes.
    for (int call = 1;; ++call) {
        // Opening with an empty list first makes sure that Ready can only come from a later
        // reload.
        PutUserList({});
        Open();
        PutUserList({"Ready"});
        host.Faults().Arm(call);
        Attempt([&] { Open(); });
        const bool failed = host.Faults().Fired();
        host.Faults().Arm(0);
        TakeStatus();

        // The file has not changed since the failed attempt. If that attempt had marked the list
        // as read, Ready would be missing here.
        ASSERT_EQ(Open(), Status::Ok) << call;
        ASSERT_EQ(FirstOperand().kind.PositionOf("Ready"), 6) << "after a failure at call " << call;
        EXPECT_EQ(state.EwfUserList, Texts{"Ready"});
        if (!failed) break;
    }
}

TEST_F(ConditionReader, TheUserListEndsAtAGapOrAtItsLimit) {
    // Item3 is missing, so the reading stops there and D is not taken. The second name is cut to
    // 24 characters.
    PutUserList({"A", "A_name_of_more_than_24_characters"}, "Item4=D\n[USERMONITOR]\nMONITOR=false\n");
    Open();
    EXPECT_EQ(state.EwfUserList, (Texts{"A", "A_name_of_more_than_24_c"}));
    EXPECT_FALSE(state.EwfUserMonitor);

    // Of 70 names 64 are kept. Only "false" has been seen to switch the monitor off above; "No"
    // leaves it on.
    PutUserList(Texts(70, "A"), "[USERMONITOR]\nMONITOR=No\n");
    Open();
    EXPECT_EQ(state.EwfUserList.size(), 64U);
    EXPECT_TRUE(state.EwfUserMonitor);
}

TEST_F(ConditionReader, ANameThatAFoldCannotKeepIsNotOffered) {
    // A[1,2] holds a comma, the separator of the fold's entries, and $IN is already the name of a
    // built-in kind. Only A[1] remains, and the stored $IN opens as an input, not as a user
    // variable.
    PutUserList({"A[1,2]", "$IN", "A[1]"});
    ASSERT_EQ(Open("%P 2:, 4:, 5:$IN, 6:3, 7:Gate, 9:"), Status::Ok);
    EXPECT_FALSE(FirstOperand().IsUserOperand());
    EXPECT_EQ(state.EwfUserList, Texts{"A[1]"});
}

TEST_F(ConditionReader, APlainWaitForOpensAsAConditionWithTheFocusOnItsNumber) {
    // The long text of output 12, which the converted condition has to pick up in entry 7.
    host.ConfigEntry("IO", "OUT_12", "Clamp");
    const auto plain = state.IlfCatalog.At("WAIT_FOR");
    // The 1 becomes $OUT, and the state FALSE becomes a NOT before the operand.
    plain->Get("IN_OUT").SetValue("1");
    plain->Get("IN_NO").SetValue("12");
    plain->Get("IN_STATE").SetValue("FALSE");
    plain->Get("IN_CONT").SetValue("");
    // The conversion starts from the current form and replaces it, so Form() is the condition
    // afterwards.
    state.CurrentIlf = plain;
    ConvertWaitForToEwf(state);
    EXPECT_EQ(TakeStatus(), Status::Ok);
    EXPECT_EQ(Form().Keyword, kConditionKeyword);
    EXPECT_EQ(Form().DefField, 6);
    EXPECT_EQ(StoredParams(), "%P 2:, 4:NOT, 5:$OUT, 6:12, 7:Clamp, 9:");
}

TEST_F(ConditionReader, WhateverTheSoftKeysBuildReopensToTheSameText) {
    const Texts words{"AND_OP", "OR_OP",    "EXOR_OP",   "AND_TERM",   "OR_TERM",  "EXOR_TERM",
                      "DEL_OP", "DEL_TERM", "TOGGLE_OP", "TOGGLE_NOT", "SYS_LIST", "OWNER_LIST"};
    PutUserList({"Ready"});
    // A long text that looks like a numbered entry and has blanks at its ends and in the middle,
    // which makes it hard to store and read back unchanged.
    host.ConfigEntry("IO", "IN_1", " 5:IN  1 ");
    // The fixed seed repeats the same keys in each run.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        Open();
        // The rounds grow from no key at all to 39 * 15 = 585 keys, so small and large conditions
        // are both reached.
        for (int step = 0; step < 15 * round; ++step) {
            // The numbers run from 0 to count() + 1, so some keys fall outside the fields.
            const int field = static_cast<int>(random() % (Form().count() + 2));
            const std::string before = Form().GetParams();
            // A key that reports no change must not have touched the form on its way.
            if (!Press(field, words[random() % words.size()])) {
                ASSERT_EQ(Form().GetParams(), before);
            }
        }
        // The keys can change which inputs the condition names, so the long texts are brought up
        // to date before the code is written and compared.
        RefreshEwfLongTexts(state);
        const std::string code = Code();
        ASSERT_EQ(Open(StoredParams()), Status::Ok) << code;
        ASSERT_EQ(Code(), code);
    }
}

}  // namespace
}  // namespace deravidedoz
