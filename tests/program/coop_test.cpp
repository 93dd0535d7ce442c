/*
 * Checks the list of cooperating controllers read from $COOP_JOV, and the name made for a sync
 * list from the partners marked in it. Controllers loads the list afresh on each call, so a change
 * of the data shows in the next one.
 */
#include "program/program_fixture.h"

namespace deravidedoz {
namespace {

struct Coop : ProgramTest {
    Texts Controllers() {
        LoadCoopControllers(state);
        Texts controllers;
        for (const auto& [index, address, name] : state.CoopControllers) {
            // Both texts have a fixed width, filled up with blanks when short, hence the Trim
            // below.
            EXPECT_EQ(address.size(), 16);
            EXPECT_EQ(name.size(), 24);
            controllers.push_back(Concat(index, Trim(name)));
        }
        return controllers;
    }
};

TEST_F(Coop, ListsTheControllersThatHaveAnAddress) {
    EXPECT_EQ(Controllers(), (Texts{"1", "2Left", "3Right"}));
    // A blank address drops controller 2, but Right keeps its index 3; the list is not renumbered.
    Put("$COOP_JOV[2].IP_ADDR[]", R"(" ")");
    EXPECT_EQ(Controllers(), (Texts{"1", "3Right"}));
    ASSERT_TRUE(host.DeclareGlobal(R"(DECL JOV $COOP_JOV[2]={IP_ADDR[] "10.0.0.1",NAME[] "Only"})"));
    EXPECT_EQ(Controllers(), (Texts{"1", "2Only"}));
    ASSERT_TRUE(host.DeclareGlobal(
        R"(DECL JOV $COOP_JOV[3]={IP_ADDR[] " 192.168.100.200:5000",NAME[] "Welding cell north, left side"})"));
    LoadCoopControllers(state);
    ASSERT_EQ(state.CoopControllers.size(), 3U);
    EXPECT_EQ(state.CoopControllers[2].Index, 3);
    // The leading blank goes first, then the text is cut to 16 characters, which leaves the colon
    // without its port. The name is cut to 24 in the same way.
    EXPECT_EQ(state.CoopControllers[2].IpAddr, "192.168.100.200:");
    EXPECT_EQ(state.CoopControllers[2].Name, "Welding cell north, left");
    host.RemoveGlobal("$COOP_JOV");
    EXPECT_EQ(Controllers(), Texts{"1"});
}

TEST_F(Coop, NamesASyncListAfterItsPartners) {
    CParamList& list = FileList("SyncList", "YDAT", "Y", {{"SYNC_2", "C2"}, {"SYNC_3", "C3"}, {"SYNC_4", "C4"}});
    list.Get("SYNC_2").SetValue("1");
    list.Get("SYNC_4").SetValue("1");
    CInlineForm& form = Form("LIN");
    // The form has no sync list field yet, so there is nothing to name.
    EXPECT_EQ(GetNextSyncListName(state, form), "");
    form.AddParamList("R1", "SyncList", {.key = kSyncListField});
    // C5 is set in the data but has no parameter in the list. It stays 1 while automatic names are
    // off and is cleared once a name is made.
    Declare("DECL YDAT YR1={C2 1,C5 1}");

    state.SyncAutoName = false;
    EXPECT_EQ(GetNextSyncListName(state, form), "");
    EXPECT_EQ(Get("YR1.C5"), "1");
    state.SyncAutoName = true;
    // SYNC_2 and SYNC_4 are set and SYNC_3 is not, so R2 and R4 follow R1.
    EXPECT_EQ(GetNextSyncListName(state, form), "R1_R2_R4");
    EXPECT_EQ(Get("YR1.C5"), "0");

    host.Setting(kSyncListField, "AutoPrefix", "Q");
    // The blanks around the separator are dropped: the name is Q1xQ2xQ4.
    host.Setting(kSyncListField, "AutoSeparation", R"(" x ")");
    EXPECT_EQ(GetNextSyncListName(state, form), "Q1xQ2xQ4");
    // A failing host call gives no name and a failed status instead of an exception.
    host.Faults().Arm(3);
    EXPECT_EQ(GetNextSyncListName(state, form), "");
    EXPECT_EQ(TakeStatus(), Status::Failed);
}

}  // namespace
}  // namespace deravidedoz
