/*
 * Checks the services that work on the shared state and the free helper functions for structures,
 * names and robot variables. The services find and remove catalogued forms, read switches and show
 * messages, and an armed host fault shows which of them carry on after a failure. The helpers
 * report a missing result in different ways, by an empty text, by no value or by an exception, and
 * a caller has to know which one applies.
 */
#include "model/helpers.h"
#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

using SharedServices = ModelTest;
using Helpers = ModelTest;

TEST_F(SharedServices, FindsTheCataloguesOwnFormOrSaysWhatIsUnknown) {
    form->Def({.keyword = "MOVE", .variant = "PTP"});
    state.IlfCatalog.Add(form, "PTP");
    state.IlfCatalog.Add(std::make_shared<CInlineForm>(state), "WAIT")->Def({.keyword = "WAIT"});

    EXPECT_EQ(FindInlineForm(state, "MOVE", "PTP", 12).form, form);
    // The line number 12 of the call before is still there, because the lookup hands out the
    // catalogue's own form and sets the line on it.
    EXPECT_EQ(FindInlineForm(state, "MOVE", "PTP").form->LineNo, 12);
    EXPECT_EQ(FindInlineForm(state, "MOVE", "LIN").status, Status::UnknownVariant);
    EXPECT_EQ(FindInlineForm(state, "move", "PTP").status, Status::UnknownCommand);

    // A status that is already set keeps the lookup from giving a form, but the result itself says
    // Ok. A caller must therefore test the form and not just the status.
    SetLastError(state, Status::Failed);
    const auto found = FindInlineForm(state, "MOVE", "PTP");
    EXPECT_EQ(found.form, nullptr);
    EXPECT_EQ(found.status, Status::Ok);
}

TEST_F(SharedServices, RemovingAFormLeavesTheOthersUnderTheirKeys) {
    const auto first = std::make_shared<CInlineForm>(state);
    first->Def({.keyword = "FIRST"});
    form->Def({.keyword = "FIRST", .variant = "OTHER"});
    const auto third = std::make_shared<CInlineForm>(state);
    third->Def({.keyword = "THIRD"});
    state.IlfCatalog.Add(first, "FIRST");
    state.IlfCatalog.Add(form, "SECOND");
    state.IlfCatalog.Add(third, "Third");
    // The words are matched exactly against the keywords, so "third" and the catalogue key
    // "SECOND" remove nothing. Of the two forms with keyword FIRST, the one filed under that word
    // goes.
    RemoveFormsByKeyword(state, {"MISSING", "FIRST", "SECOND", "third"});
    EXPECT_EQ(state.IlfCatalog.count(), 2);
    EXPECT_EQ(state.IlfCatalog.At("second"), form);
    EXPECT_EQ(state.IlfCatalog.At("THIRD"), third);

    form->Def({.keyword = "UNFILED"});
    // The keyword is found, but the form is filed under SECOND, so removing it under its keyword
    // fails and the catalogue stays as it was.
    EXPECT_THROW(RemoveFormsByKeyword(state, {"UNFILED"}), Failure);
    EXPECT_EQ(state.IlfCatalog.count(), 2);
}

TEST_F(SharedServices, OnlyTheWordTrueSwitchesASettingOn) {
    EXPECT_TRUE(ReadSettingBool(state, "A", "State", "tRUE"));
    // A stored value replaces the fallback even when it is not a truth word, so -1 means off
    // although the fallback is True.
    host.Setting("A", "State", "-1");
    EXPECT_FALSE(ReadSettingBool(state, "A", "State", "True"));
}

TEST_F(SharedServices, AMessageIsLoggedWhileTheLogIsOn) {
    ShowMessage(state, {"Quiet", 1}, "Check");
    state.ChangeLogOn = true;
    ShowMessage(state, {"Loud", 31}, "Check", "P1");

    EXPECT_EQ(TakeMessages(), (Texts{"message Quiet (MVQUARN, 1)", "message Loud (MVQUARN, 31): P1"}));
    // This has to be an ASSERT, as front() on an empty log is undefined.
    ASSERT_EQ(host.Display().Log().size(), 1U);
    const auto& record = host.Display().Log().front();
    EXPECT_EQ((Texts{record.event, record.source, record.module, record.category}),
              (Texts{"Loud", "Check", "Check", "Check"}));
    EXPECT_EQ(record.details, Texts{"P1"});
    EXPECT_EQ((std::vector<int>{record.level, record.number1, record.number2}), (std::vector<int>{10, 2, 2}));
}

TEST_F(SharedServices, AMessageWithATextKeySurvivesAFailedProbeAndNeverFails) {
    host.Faults().Arm(1);
    ShowMessageDb(state, {"MissingData", 32}, "SplineParameter");
    EXPECT_EQ(TakeMessages(), Texts{"message MissingData (MVQUARN, 32): SplineParameter"});
    // The first fault was used up by the probe, and the message was shown all the same. This one
    // reaches past the probe, and still neither an exception nor a status comes out.
    host.Faults().Arm(2);
    EXPECT_NO_THROW(ShowMessageDb(state, {"MissingData", 32}, "SplineParameter"));
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

TEST_F(SharedServices, TheProbeDecidesWhetherAMessageWithATextKeyIsShown) {
    state.ChangeLogOn = true;
    host.Knobs().dbParamsAnswer = std::nullopt;  // a panel that only knows plain messages
    ShowMessageDb(state, {"MissingData", 32}, "SplineParameter");
    // A negative answer suppresses the message; no answer at all, as above, lets it through like
    // the 3 below.
    host.Knobs().dbParamsAnswer = -1;
    ShowMessageDb(state, {"Hidden", 32}, "SplineParameter");
    host.Knobs().dbParamsAnswer = 3;
    ShowMessageDb(state, {"Shown", 6, kTorqueModule}, "Reason");

    EXPECT_EQ(TakeMessages(),
              (Texts{"message MissingData (MVQUARN, 32): SplineParameter", "message Shown (TQM, 6): Reason"}));
    // The change log is on, but messages with a text key are not recorded in it.
    EXPECT_TRUE(host.Display().Log().empty());

    state.Messages = {};
    EXPECT_NO_THROW(ShowMessageDb(state, {"MissingData", 32}, "SplineParameter"));
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(Helpers, StructureValues) {
    EXPECT_EQ(FormatStructLiteral(state, "{ID 1, T11 5, T12 7}", {"T11", "T12"}), "{T11 5,T12 7}");
    // One missing member empties the whole result; no partial structure is built.
    EXPECT_EQ(FormatStructLiteral(state, "{T11 5}", {"T11", "T12"}), "");
    EXPECT_EQ(MergeStructValue(state, "{A 1,B 2}", "{B 3}"), "{A 1,B 3}");
    EXPECT_EQ(MergeStructValue(state, "{A", "{B 3}"), std::nullopt);

    const auto last = ParseStruct(state, R"({POINT1[] "P7  ",POINT2[] " "})");
    ASSERT_NE(last, nullptr);
    host.Setting("POINT2", "Default", "Q0");
    EXPECT_EQ(GetStructMemberOrDefault(state, *last, "POINT1", "P0", {.emptyTakesDefault = true}), "P7");
    // POINT2 is there but blank, so emptyTakesDefault decides: with it the stored default Q0 comes
    // before P0, without it the value is "". TM_ID is missing altogether and takes its fallback
    // either way.
    EXPECT_EQ(GetStructMemberOrDefault(state, *last, "POINT2", "P0", {.emptyTakesDefault = true}), "Q0");
    EXPECT_EQ(GetStructMemberOrDefault(state, *last, "POINT2", "P0", {}), "");
    EXPECT_EQ(GetStructMemberOrDefault(state, *last, "TM_ID", "TM0", {}), "TM0");
}

TEST_F(Helpers, Names) {
    // An empty name counts as valid, so a caller that needs a name has to test for that itself.
    for (const auto* name : {"P_1", "p1", ""}) EXPECT_TRUE(IsValidIdentifier(name)) << name;
    for (const auto* name : {"P-1", "P 1", "Pä"}) EXPECT_FALSE(IsValidIdentifier(name)) << name;

    EXPECT_EQ(GetTrailingNumber("T1M007"), 7);
    // Nothing but digits, or nothing at all, gives no value, whereas a name without a number at
    // its end throws. So does 2147483648, one more than a 32-bit int can hold.
    for (const auto* name : {"123", ""}) EXPECT_EQ(GetTrailingNumber(name), std::nullopt) << name;
    for (const auto* name : {"TM", "TM2147483648"}) EXPECT_THROW(GetTrailingNumber(name), Failure) << name;

    // The result runs from the first opening bracket to the last closing one, so what stands
    // between the two pairs is kept.
    EXPECT_EQ(ExtractEnclosed(" A(B) (C) X", "()"), "(B) (C)");
    for (const auto* text : {"A)", ")(", "(", ""}) EXPECT_EQ(ExtractEnclosed(text, "()"), "") << text;
}

TEST_F(Helpers, RobotVariables) {
    EXPECT_EQ(GetVarArraySize(state, "TOOL_DATA []", "FRAME", -1), 16);
    EXPECT_EQ(GetVarArraySize(state, "MISSING []", "FRAME", -1), 0);

    EXPECT_FALSE(AnyVariableTrue(state, {"$MOTIONCOOP", "MISSING", "PDEFAULT"}));
    ASSERT_TRUE(host.Put("$PROGCOOP", "TRUE"));
    // The fault hits the reading of the first variable, which then counts as not true, and the
    // second one still decides.
    host.Faults().Arm(1);
    EXPECT_TRUE(AnyVariableTrue(state, {"$MOTIONCOOP", "$PROGCOOP"}));
}

TEST_F(Helpers, AHiddenFieldHasNoEnabledValue) {
    form->AddFree("a", {.key = "SHOWN"});
    form->AddFree("b", {.access = PRM_DEF::Hidden, .key = "HIDDEN"});
    state.CurrentIlf = form;
    EXPECT_EQ(GetEnabledFieldValue(state, "SHOWN"), "a");
    // An empty text means that the field exists but is hidden, and no value means that there is no
    // such field.
    EXPECT_EQ(GetEnabledFieldValue(state, "HIDDEN"), "");
    EXPECT_EQ(GetEnabledFieldValue(state, "MISSING"), std::nullopt);
}

}  // namespace
}  // namespace deravidedoz
