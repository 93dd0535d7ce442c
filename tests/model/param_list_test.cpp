/*
 * Checks how a parameter list takes values from data sets and from the host's text, guards the
 * operator's edits, and writes its groups back. The fixture files a motion list whose groups find
 * their variable by prefix and data set, PDAT1 becoming PPDAT1. Texts from the host name a value
 * as group:parameter:value. Failures show up as a status, a message or an exception, and the tests
 * check which.
 */
#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

/// The motion list on data set PDAT1 of the open program, with its first parameter hidden.
struct ParamList : ModelTest {
    ParamList() {
        // Hidden parameters get no number, so 1 means ACC and 2 means APO_DIST throughout these
        // tests.
        list.Get("VEL").Access(PRM_DEF::Hidden);
        list.FileName("/R1/MAIN");
        list.Group(1)->StructPath("PDAT1");
    }

    CGroup& Group() { return list.Groups().At(1); }

    CParamList& list = FileMotionList();
};

TEST_F(ParamList, ValuesComeFromTheDefaultRecordUntilADataSetHasThem) {
    EXPECT_EQ(Group().GetAggregat(), "{ACC 80, APO_DIST 40}");
    Declare("DECL PDAT PPDAT2={VEL 10,ACC 20}");
    Group().StructPath("PDAT2");
    // The new data set has no APO_DIST, so 40 stays. VEL is read as well, although it is hidden.
    EXPECT_EQ(Group().GetActualParams(1), "1:1:20, 1:2:40");
    EXPECT_EQ(list.Get("VEL").GetValue(), "10");
    EXPECT_EQ(list.Get("VEL").StructPath(), "PPDAT2");

    // PDAT1 has no record yet, so the values last read stay: ACC is 20 and does not go back to 80.
    Group().StructPath("PDAT1");
    EXPECT_EQ(Group().GetAggregat(), "{ACC 20, APO_DIST 40}");
    host.Faults().Arm(1);
    EXPECT_THROW(Group().StructPath("PDAT2"), Failure);
}

// Order does not matter, and the leading %P may be missing. Incomplete entries and numbers beyond
// those shown are passed over with status Ok. A number that cannot be read stops the reading, but
// what came before it holds: "1:1:3, 1:x:9, 1:2:9" leaves ACC 3 and APO_DIST 40. A text that opens
// with the absent group 2 fails as a whole.
TEST_F(ParamList, TheHostsValuesCountWhatIsShown) {
    const struct {
        std::string_view values, aggregate;
        Status status = Status::Ok;
    } cases[] = {
        {"%P 1:2:7, 1:1:3", "{ACC 3, APO_DIST 7}"},
        {"1:1:3, 1:3:9, 1:4:9, 2:1:9, stray, 1:2", "{ACC 3, APO_DIST 40}"},
        {" %P ", "{ACC 80, APO_DIST 40}"},
        {"%P 1:1:3, 1:x:9, 1:2:9", "{ACC 3, APO_DIST 40}", Status::Failed},
        {"%P 2:1:3, 1:1:3", "{ACC 80, APO_DIST 40}", Status::Failed},
        {"%P 1:x:3, 1:1:3", "{ACC 80, APO_DIST 40}", Status::Failed},
        {"%P 1:1:3\r", "{ACC 80, APO_DIST 40}", Status::MalformedEntry},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the values of one from showing up in the next.
        auto copy = list.Copy();
        copy.SetActualParamList(c.values);
        EXPECT_EQ(copy.Groups().At(1).GetAggregat(), c.aggregate) << c.values;
        EXPECT_EQ(TakeStatus(), c.status) << c.values;
    }

    list.SetActualParamList("%P 1:2:7, 1:1:3");
    EXPECT_EQ(list.Def, 1);
    // Def is the position of the first parameter named, counting hidden ones: 1:2 is APO_DIST,
    // third in the group. NumberOfVar counts just the shown ones and gives 2.
    EXPECT_EQ(Group().Def, 3);
    EXPECT_EQ(Group().NumberOfVar("APO_DIST"), 2);
    Group().UpdateParam("1:4\n");
    EXPECT_EQ(TakeStatus(), Status::MalformedEntry);
}

TEST_F(ParamList, AValueIsAllThatFollowsTheParameterNumber) {
    auto& frames = FileFrameList();
    frames.SetActualParamList("%P 1:3:#TCP:x, 1:4: TRUE");
    EXPECT_EQ(frames.Groups().At(1).GetAggregat(), "{TOOL_NO 1, BASE_NO 0, IPO_FRAME #TCP:x, TQ_STATE  TRUE}");
    EXPECT_EQ(frames.Groups().At(1).Def, 3);
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

TEST_F(ParamList, TheKeysOfTheParametersThatTheHostNames) {
    EXPECT_EQ(Group().GetParamListKEYS(), (Texts{"VEL", "ACC", "APO_DIS"}));
    // 1:2 gives APO_DIS, 1:3 lies past the two shown parameters, and the 1:1 after it adds
    // nothing.
    EXPECT_EQ(Group().GetParamListKEYS("%P 1:2:a, 1:3:b, 1:1:c"), Texts{"APO_DIS"});
    EXPECT_EQ(TakeStatus(), Status::Ok);
    EXPECT_EQ(Group().GetParamListKEYS("1"), std::nullopt);
    EXPECT_EQ(TakeStatus(), Status::MalformedEntry);
}

TEST_F(ParamList, WhatTheOperatorChangedIsNotReadOverDuringTheEdit) {
    Declare("DECL PDAT PPDAT1={ACC 20}");
    // The record holds ACC 20, so finding 55 at the end means that coming back to the same file
    // and data set did not read it again. The data set name may differ in case.
    const auto survives = [&](auto step) {
        Group().UpdateParam("1:55");
        step();
        list.FileName("/R1/MAIN");
        Group().StructPath("pdat1");
        return list.Get("ACC").GetValue() == "55";
    };
    EXPECT_TRUE(survives([] {}));
    EXPECT_TRUE(survives([&] { list.FileName(""); }));
    EXPECT_FALSE(survives([&] { list.FileName("/R1/OTHER"); }));
    EXPECT_FALSE(survives([&] { Group().StructPath("PDAT2"); }));
    EXPECT_FALSE(survives([&] { list.ForgetEdits(); }));

    // The same value in other words is no change.
    Group().UpdateParam("1: 20");
    ASSERT_TRUE(host.Put("PPDAT1.ACC", "30"));
    Group().StructPath("PDAT1");
    EXPECT_EQ(list.Get("ACC").GetValue(), "30");
}

TEST_F(ParamList, EachVariableIsDeclaredOrSetAndKeepsWhatIsNotShown) {
    Declare("DECL FDAT FPDAT1={TOOL_NO 3,BASE_NO 4}");
    // Groups 1 and 3 share PPDAT1, which does not exist yet, so it is declared once with ACC 55
    // from one and VEL 10 from the other. FPDAT1 exists, so TOOL_NO is set and BASE_NO 4 stays.
    list.AddGroupFull(GroupOf({"TOOL_NO"}), {.structType = "FDAT", .prefix = "F"});
    list.AddGroupFull(GroupOf({"VEL"}), {.structType = "PDAT", .prefix = "P"});
    list.FileName("/R1/MAIN");
    for (CGroup& group : list.Groups()) group.StructPath("PDAT1");
    list.SetActualParamList("%P 1:1:55, 2:1:9, 3:1:10");

    EXPECT_TRUE(list.WriteToStructure());
    EXPECT_EQ(host.Get("PPDAT1"), "{PDAT: VEL 10,ACC 55,APO_DIST 40,APO_MODE #CPTP}");
    EXPECT_EQ(host.Get("FPDAT1"), "{FDAT: TOOL_NO 9,BASE_NO 4}");
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(ParamList, NothingIsWrittenOfAListThatIsHiddenOrAtOddsWithItself) {
    state.AccessMask = PRM_DEF::Hidden;
    EXPECT_FALSE(list.WriteToStructure());
    EXPECT_FALSE(CParamList::IsEmpty(list.Groups()));
    EXPECT_EQ(TakeStatus(), Status::Ok);

    state.AccessMask = PRM_DEF::Shown;
    // Both groups now lead to PPDAT1 but with different types, PDAT and LDAT, so the write is
    // refused before anything reaches the data list.
    list.AddGroupFull(GroupOf({"VEL"}), {.structType = "LDAT", .prefix = "P"});
    list.Group(2)->StructPath("PDAT1");
    EXPECT_FALSE(list.WriteToStructure());
    EXPECT_EQ(TakeMessages(), Texts{"message InternalError (DERAVIDEDOZ, 10): PL"});
    EXPECT_EQ(TakeStatus(), Status::Failed);
    EXPECT_EQ(host.DataListText(), "");
}

TEST_F(ParamList, AWriteThatCannotBeDoneIsReported) {
    Group().StructPath("no name");
    EXPECT_FALSE(list.WriteToStructure());
    EXPECT_TRUE(TakeMessages().at(0).starts_with("message RedeclFailed (PL, 0): {"));
    EXPECT_EQ(TakeStatus(), Status::Failed);

    // The data set name is still unusable, yet the message is now about PDEFAULT: the default
    // record is looked up before the variable is declared.
    host.RemoveGlobal("PDEFAULT");
    EXPECT_FALSE(list.WriteToStructure());
    EXPECT_EQ(TakeMessages(), Texts{"message DefaultParamsNotFound (PL, 0): PDEFAULT"});
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

TEST_F(ParamList, AnOverlongValueIsReportedAndStillWritten) {
    const auto writeWithLength = [&](std::size_t length, std::string_view dataSet) {
        // The text without the note has 36 characters, so 443 x's make 479 and 444 make 480, the
        // first length reported. The length must not be below 36, or the unsigned subtraction
        // wraps round.
        constexpr std::string_view kWithoutText = R"({PDAT: NOTE[] "",ACC 80,APO_DIST 40})";
        Declare(Concat("DECL PDAT P", dataSet, "={NOTE[] \"", std::string(length - kWithoutText.size(), 'x'), "\"}"));
        Group().StructPath(dataSet);
        return list.WriteToStructure();
    };
    EXPECT_TRUE(writeWithLength(479, "A"));
    EXPECT_FALSE(writeWithLength(480, "B"));
    EXPECT_EQ(TakeMessages(), Texts{"message CrossCommandStringOver (PL, 0): 480"});
    EXPECT_EQ(TakeStatus(), Status::Failed);
    EXPECT_EQ(host.Get("PB.ACC"), "80");
}

TEST_F(ParamList, AParameterTakesItsLimitsButNotItsValueFromTheSettings) {
    host.Setting("K", "Max", "50");
    host.Setting("K", "Default", "7");
    const auto param = CParam::ValueNumber(state, {.min = 1, .max = 100, .key = "K"});
    EXPECT_EQ(param.Value().As<CNumberField>().Max(), 50);
    // With no default given, the value starts at the minimum 1; the stored 7 is not used.
    EXPECT_EQ(param.GetValue(), "1");

    CListField keyed(state);
    keyed.Add({.KEY = "ENTRY"});
    EXPECT_THROW(CParam::ValueList(state, keyed), Failure);
}

}  // namespace
}  // namespace deravidedoz
