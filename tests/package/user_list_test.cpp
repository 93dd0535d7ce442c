/*
 * Checks when the package reads the user's list of operands and which names it offers from it.
 * Each test saves a list with one name, opens a wait form and looks for that name in the refreshed
 * description.
 */
#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

struct UserList : PackageFixture {
    static constexpr std::string_view kCondition = "EXT_WAIT_FOR";
    static constexpr std::int16_t kConditionKeys = 8;

    void SaveList(std::string_view name) {
        host.PutFile(R"(ZEDEZUD\INIT\WAIT_UserList.ini)", Concat("[USERLIST]\nItem1=", name, '\n'));
    }

    // The key switches the list of field 5, so the focus comes first, and the description shows
    // the switched list after Refresh.
    bool OffersOnUserList(std::string_view name) {
        Focus(5);
        PressKey(kConditionKeys, "OWNER_LIST");
        Refresh();
        return Contains(description, name);
    }
};

TEST_F(UserList, AChangeIsPickedUpByTheNextOpeningAndLeavesTheOpenFormAlone) {
    host.Declare("DECL BOOL First=TRUE");
    SaveList("First");
    Open(kCondition, kCondition);
    SaveList("Second");
    EXPECT_TRUE(OffersOnUserList("First"));
    Accept();
    EXPECT_TRUE(Contains(GetCode().text, "\rWAIT FOR  ( First ) \r"));
    Cancel();

    Open(kCondition, kCondition);
    EXPECT_TRUE(OffersOnUserList("Second"));
    Cancel();

    // The name now arrives in the stored parameters of an instruction that is opened again, and
    // the form must still fill.
    SaveList("Third");
    EXPECT_EQ(Open(kCondition, kCondition, "%P 2:, 4:, 5:Third, 6:1, 7:, 9:"), callback::kFormFilled);
    Cancel();

    SaveList("Fourth");
    Open("WAIT_FOR", "WAIT_FOR", "%P 1:0, 2:7, 3:, 4:TRUE, 5:");
    EXPECT_TRUE(OffersOnUserList("Fourth"));
}

TEST_F(UserList, OffersNoNameThatAFoldWouldReadAsSomethingElse) {
    // A fold keeps a user operand by its bare name: it would come back as a signal, or as two entries.
    for (const std::string_view name : {"$in", "$Timer_Flag", "Part,2", "Part\v2"}) {
        SaveList(name);
        Open(kCondition, kCondition);
        EXPECT_FALSE(OffersOnUserList(name)) << name;
        Cancel();
    }
    // "$inside" begins with the refused "$in", so a check by prefix would wrongly drop it.
    SaveList("$inside");
    Open(kCondition, kCondition);
    EXPECT_TRUE(OffersOnUserList("$inside"));
}

}  // namespace
}  // namespace deravidedoz
