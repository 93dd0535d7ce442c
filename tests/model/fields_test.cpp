#include <limits>

#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

using Fields = ModelTest;

TEST_F(Fields, ANumberIsClampedWhenWrittenAndWhenRead) {
    CNumberField field(state);
    field.SetValue("50");
    field.Max(10);
    EXPECT_EQ(field.GetValue(), "10");

    const auto copy = field.Copy();
    field.Max(100);
    copy->As<CNumberField>().Max(100);
    EXPECT_EQ(field.GetValue(), "50");
    EXPECT_EQ(copy->GetValue(), "10");

    field.SetValue("500");
    field.Max(1000);
    EXPECT_EQ(field.GetValue(), "100");
    field.SetValue("many");
    EXPECT_EQ(field.GetValue(), "1");
}

TEST_F(Fields, BoundsNeverCrossAndAStepIsPositive) {
    CNumberField field(state);
    field.Max(-5);
    field.Min(3);
    EXPECT_EQ(field.Min(), -5);
    field.Max(-9);
    EXPECT_EQ(field.Max(), -5);
    field.Step(0);
    EXPECT_EQ(field.Step(), std::nullopt);
}

TEST_F(Fields, ARealIsAlwaysFinite) {
    CFloatField open(state);
    CFloatField bounded(state);
    bounded.Min(0.5);
    bounded.Max(30);
    bounded.Max(std::numeric_limits<double>::infinity());

    const struct {
        std::string_view text, open, bounded;
    } cases[] = {{" 1.5mm", "1.5", "1.5"},
                 {"&H20", "32", "30"},
                 {"nan", "0", "0.5"},
                 {"1E999", "0", "30"},
                 {"-1E999", "0", "0.5"}};
    for (const auto& c : cases) {
        open.SetValue(c.text);
        bounded.SetValue(c.text);
        EXPECT_EQ(open.GetValue(), c.open) << c.text;
        EXPECT_EQ(bounded.GetValue(), c.bounded) << c.text;
    }
    bounded.Value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bounded.Value(), 0.5);
}

TEST_F(Fields, AListSelectsOnlyWhatItOffers) {
    auto list = ListOf({"A", "a", "A", " B"});
    list.Item(1)->Access = PRM_DEF::Hidden;
    EXPECT_EQ(list.GetDisplay(), "");

    list.SetValue(" A ");
    EXPECT_EQ(list.pos(), 3);
    list.SetValue(" B");
    EXPECT_EQ(list.pos(), 3);

    EXPECT_EQ(list.PositionOf("a"), 2);
    EXPECT_EQ(list.PositionOf(" b"), 4);
    EXPECT_EQ(list.PositionOf("C"), std::nullopt);
}

TEST_F(Fields, AListWhoseSelectionIsGoneFailsInsteadOfGuessing) {
    auto list = ListOf({"A", "B"});
    list.SetValue("B");
    list.Delete();
    EXPECT_FALSE(list.Enable());
    list.AddItem("A");
    EXPECT_EQ(list.Value(), "");
    EXPECT_THROW(list.GetValue(), Failure);
    EXPECT_THROW(list.SKB(), Failure);
}

TEST_F(Fields, AnEntryMayBringItsOwnSoftKeyBar) {
    CListField list(state);
    list.SKB("OWN");
    list.Add({.Value = "A", .SKB = " "});
    list.Add({.Value = "B", .SKB = "ENTRY"});
    EXPECT_EQ(list.SKB(), "OWN");
    list.SetValue("B");
    const auto copy = list.Copy();
    EXPECT_EQ(copy->SKB(), "ENTRY");
    copy->SetValue("A");
    EXPECT_EQ(copy->SKB(), "OWN");
}

TEST_F(Fields, AListFollowsTheSettings) {
    CListField list(state);
    list.KEY = "MAP";
    list.Add({.Value = "1", .KEY = "ONE"});
    list.Add({.Value = "2", .Disp = "two", .KEY = "TWO"});
    EXPECT_THROW(list.Add({.KEY = "two"}), Failure);
    host.Setting("MAP\\ONE", "Display", "unused");
    host.Setting("MAP\\TWO", "Display", "gripper");
    host.Setting("MAP\\TWO", "Value", "7");
    host.Setting("MAP", "Default", "7");

    list.UpdateFromRegistry(false);
    EXPECT_EQ(list.GetDisplay(), "1");
    list.UpdateFromRegistry(true);
    EXPECT_EQ(list.GetDisplay(), "gripper");
    EXPECT_EQ(list.Shortcut, std::nullopt);
}

TEST_F(Fields, ANameAdvancesToTheFirstFreeOne) {
    Declare("DECL INT XP2=0");
    Declare("DECL INT XP3=0");
    CNameField field(state);
    field.Prefix("X");
    field.FileName(kProgram);
    field.SetValue(" P1 ");

    field.SetFreeValue();
    EXPECT_EQ(field.Value(), "P1");
    field.SetNextValue();
    EXPECT_EQ(field.Value(), "P4");
    field.SetFreeValue({.start = "P2"});
    EXPECT_EQ(field.Value(), "P4");
    field.SetNextValue({.start = "P1", .check = false});
    EXPECT_EQ(field.Value(), "P2");

    const auto longest = std::string(NameMaxLen - 2, 'P') + "9";
    field.SetNextValue({.start = longest});
    EXPECT_EQ(field.Value(), longest);
}

TEST_F(Fields, FrameDataAreNamedAfterAFreePointButABlocksAfterFreeFrameData) {
    FileFrameList();
    Declare("DECL INT XP1=0");
    Declare("DECL FDAT FP2={TOOL_NO 5}");
    form->AddParamList("P0", "FDAT", {.key = "POINT1"});
    form->FileName(kProgram);
    auto& field = form->Get<CParamListField>("POINT1");

    field.SetNextValue();
    EXPECT_EQ(field.DataName(), "FP2");
    EXPECT_EQ(field.List().Get("TOOL").GetValue(), "5");
    field.SetFreeSplineValue({.start = "P1"}, false);
    EXPECT_EQ(field.Value(), "P1");
    field.SetFreeSplineValue();
    EXPECT_EQ(field.Value(), "P3");
}

TEST_F(Fields, ADataSetFieldNeedsAListThatShowsSomething) {
    form->AddParamList("A", "PDAT", {.key = "DATA"});
    auto& field = form->Get("DATA");
    field.SetValue(" B ");
    EXPECT_EQ(field.GetValue(), "B");
    EXPECT_THROW(field.Enable(), Failure);
    EXPECT_EQ(form->EnabledField(1), nullptr);
    EXPECT_EQ(TakeStatus(), Status::Failed);

    auto& list = FileList("PDAT", GroupOf({"VEL"}), {.prefix = "P"});
    EXPECT_EQ(form->EnabledParamlists(), Texts{"PDAT"});
    list.Get("VEL").Access(PRM_DEF::Hidden);
    EXPECT_EQ(form->EnabledParamlists(), Texts{});
    EXPECT_EQ(form->Paramlists(), Texts{"PDAT"});
}

}  // namespace
}  // namespace deravidedoz
