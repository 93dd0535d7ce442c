#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

using InlineForm = ModelTest;

TEST_F(InlineForm, TheSettingsOverrideJustWhatTheDefinitionGives) {
    for (const auto* key : {"N", "F"}) {
        host.Setting(key, "Default", "7");
        host.Setting(key, "Min", "2");
        host.Setting(key, "Step", "3");
        host.Setting(key, "Shortcut", "S");
    }
    host.Setting("F", "Max", "1E999");
    form->AddNumber(5, {.min = 1, .max = 10, .key = "N"});
    form->AddFloat(0.05, {.min = 0.0, .max = 6.5, .shortcut = "T", .key = "F"});
    form->AddFloat(0.05, {.key = "UNSET"});
    form->AddNumber(-5);

    EXPECT_EQ(Values(), (Texts{"7", "6.5", "0.05", "-5"}));
    const auto& number = form->Get<CNumberField>("N");
    EXPECT_EQ(number.Min(), 2);
    EXPECT_EQ(number.Step(), std::nullopt);
    EXPECT_EQ(number.Shortcut, std::nullopt);
    EXPECT_EQ(form->Get("F").Shortcut, "S");
}

TEST_F(InlineForm, ABadDefinitionAddsNothing) {
    form->AddStatic("a", {.key = "K"});
    host.Setting("N", "Default", "many");
    EXPECT_THROW(form->AddStatic("b", {.key = "k"}), Failure);
    EXPECT_THROW(form->AddNumber(1, {.key = "N"}), Failure);
    EXPECT_EQ(Values(), Texts{"a"});
    EXPECT_THROW(form->RemoveLastFields(2), Failure);
    EXPECT_FALSE(form->Has("K"));
}

TEST_F(InlineForm, TheFirstStartStoresAListsDefaultAndLaterOnesUseIt) {
    form->AddList(ListOf({"", "CONT"}), {.pos = 2, .key = "IN_CONT"});
    EXPECT_EQ(host.Setting("IN_CONT", "Default"), "CONT");

    form->Delete();
    host.Setting("IN_CONT", "Default", "");
    form->AddList(ListOf({"CONT", ""}), {.pos = 1, .key = "IN_CONT"});
    EXPECT_EQ(form->Get<CListField>("IN_CONT").pos(), 2);
}

TEST_F(InlineForm, TheIdentityFillsItsGaps) {
    form->Def(
        {.keyword = "LIN", .skb = "NEW", .modSkb = "MOD", .fileTypes = file_type::kProgram | file_type::kSubroutine});
    EXPECT_EQ((Texts{form->Variante, form->Shortcut, form->SKBDefault, form->ModSKBDefault}),
              (Texts{"LIN", "LIN", "NEW", "MOD"}));
    for (const auto* name : {"/R1/a.src", "B.SUB"}) EXPECT_TRUE(form->IsFileTypAllowed(name)) << name;
    for (const auto* name : {"A.DAT", "A.SRC.txt", "SRC", ""}) EXPECT_FALSE(form->IsFileTypAllowed(name)) << name;
}

TEST_F(InlineForm, NumbersCountEnabledFieldsAndPositionsAll) {
    form->AddStatic("a");
    form->AddFree("b", {.access = PRM_DEF::Hidden, .key = "B"});
    form->AddFree("c", {.key = "CP_VEL"});

    EXPECT_EQ(form->DefFieldByKey("CP_VEL"), 2);
    EXPECT_EQ(form->PositionOf("cp_vel"), 3);
    for (const auto* key : {"B", "cp_vel"}) EXPECT_EQ(form->DefFieldByKey(key), 0) << key;
    EXPECT_EQ(form->DefField, std::nullopt);
    EXPECT_EQ(form->EnabledField(2).get(), form->Field(3));
    for (const int number : {-1, 0, 3}) EXPECT_EQ(form->EnabledField(number), nullptr) << number;
    EXPECT_EQ(form->GetFieldPTable(), (std::vector{0, 1, 3, 0}));
    EXPECT_EQ(form->GetFieldPTable(true), (std::vector{0, 1, 3}));
}

TEST_F(InlineForm, ACopyIsIndependentAndBelongsToNoLine) {
    form->AddList(ListOf({"A", "B"}), {.pos = 2, .key = "L"});
    form->AddName("P1", {.shortcut = "P", .key = "N", .prefix = "X"});
    form->Def({.group = "Moves", .keyword = "MOVE", .variant = "LIN", .defField = 2, .fileName = kProgram});
    form->LineNo = 7;
    form->TorqueMonID = "TM1";

    const auto copy = form->Copy();
    EXPECT_EQ(copy->GetFormated() + copy->GetParams(), form->GetFormated() + form->GetParams());
    EXPECT_EQ((Texts{copy->GroupName, copy->TorqueMonID, copy->FileName(), copy->Get("N").DataName()}),
              (Texts{"", "", "/R1/MAIN.SRC", "XP1"}));
    EXPECT_EQ(copy->LineNo, 0);
    copy->SetParams("1:A, 2:P2");
    EXPECT_EQ(Values(), (Texts{"B", "P1"}));

    EXPECT_EQ(form->CopyAll("Moves", {}, 3)->LineNo, 0);
    EXPECT_EQ(form->CopyAll("Moves", "/R1/B.SRC", 3)->LineNo, 3);
    const auto replacement = form->FreeField("x");
    EXPECT_EQ(form->CopySwitchField(replacement, "N")->Field(2), replacement.get());
}

}  // namespace
}  // namespace deravidedoz
