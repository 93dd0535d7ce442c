/*
 * Checks the question whether the points of a spline block are converted when the block gets other
 * frames. Ask puts the old frames into the model and hands the new ones to the dialog; Flange
 * works out from the stored data where the robot's flange stands. After Yes the flange must stand
 * where it stood, so the points have to change. After No, Cancel or a failure the data list must
 * be as before, with no point converted alone.
 */
#include "program/point_global.h"
#include "program/program_fixture.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

// The defaults are tool 1 and base 1 in #BASE mode, so {} is the starting setup and {.tool = 2}
// changes the tool alone.
struct BlockFrames {
    int tool = 1;
    int base = 1;
    std::string_view ipoMode = kIpoBase;
};

struct ChangePos : ProgramTest {
    ChangePos() {
        // Offsets and turns about several axes are mixed, so that frames composed in the wrong
        // order give a visibly different flange.
        Put("TOOL_DATA[1]", "{X 10,Y 0,Z 200,A 0,B 45,C 0}");
        Put("TOOL_DATA[2]", "{X -30,Y 5,Z 120,A 20,B 0,C 70}");
        Put("BASE_DATA[1]", "{X 900,Y 100,Z 0,A 90,B 0,C 0}");
        Put("BASE_DATA[2]", "{X 0,Y -400,Z 50,A -30,B 10,C 5}");
        // The letters of the kinematics functions mean nothing in a name.
        DeclarePoint("WEB", 1);
        DeclarePoint("P2", 2);
        // XWEB is named twice, as a target and as a helper. If it were converted once for each
        // mention, its flange would be off.
        state.EditModel().MatchSplinePoints("SPL XWEB\nSCIRC XP2, XWEB\n");
    }

    void Ask(const BlockFrames& from, const BlockFrames& to) {
        CMoxModel& model = state.EditModel();
        model.ParentToolNo = from.tool;
        model.ParentBaseNo = from.base;
        model.ParentIpoMode = from.ipoMode;
        // ASSERT_TRUE leaves only this function when it fails, so the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(
            FireChangePosDialog(state, "KeepRobotCoordinates", kProgram,
                                {model.GetToolFrame(to.tool), model.GetBaseFrame(to.base), std::string(to.ipoMode)}));
    }

    standin::Frame FrameOf(std::string_view variable) {
        const auto part = [&](char name) { return ToReal(Get(Concat(variable, '.', name))); };
        return {part('X'), part('Y'), part('Z'), part('A'), part('B'), part('C')};
    }

    // The flange is base, then pose, then the inverse of the tool. With #BASE the stored point is
    // the tool seen from the base; with #TCP it is the base seen from the tool, and has to be
    // inverted first.
    standin::Frame Flange(std::string_view point, const BlockFrames& setup) {
        const auto pose = setup.ipoMode == kIpoTcp ? Invert(FrameOf(point)) : FrameOf(point);
        return Compose(Compose(FrameOf(Concat("BASE_DATA[", setup.base, ']')), pose),
                       Invert(FrameOf(Concat("TOOL_DATA[", setup.tool, ']'))));
    }

    // Compares the motion from one frame to the other with no motion at all. Comparing the angles
    // one by one would fail where two sets of angles describe the same orientation.
    static void ExpectSame(const standin::Frame& a, const standin::Frame& b) {
        const auto [x, y, z, aboutZ, aboutY, aboutX] = Compose(Invert(a), b);
        for (const double difference : {x, y, z, aboutZ, aboutY, aboutX}) EXPECT_NEAR(difference, 0, 0.001);
    }
};

TEST_F(ChangePos, YesLeavesTheFlangeWhereItWas) {
    // The steps change the tool, the base, the mode, then tool and base together, and last the
    // base and the mode. Each step starts from the points the step before has written, but is
    // measured against the very first flange, so errors cannot hide by adding up slowly.
    const BlockFrames tour[] = {{1, 1}, {2, 1}, {2, 2}, {2, 2, kIpoTcp}, {1, 1, kIpoTcp}, {1, 2}};
    const auto first = Flange("XWEB", tour[0]);
    const auto second = Flange("XP2", tour[0]);
    for (std::size_t i = 1; i < std::size(tour); ++i) {
        SCOPED_TRACE(i);
        Ask(tour[i - 1], tour[i]);
        EXPECT_EQ(Answer("Yes"), Verdict::Confirmed);
        // The operator is told once the block is written in its new frames.
        EXPECT_EQ(TakeMessages(), Texts{});
        // This call releases the message, which is why the queue is empty before it and holds one
        // message after it.
        state.BeforeFrameChange.Forget();
        EXPECT_EQ(TakeMessages(), Texts{"message CoordinatesChanged (MVQUARN, 3)"});
        ExpectSame(Flange("XWEB", tour[i]), first);
        ExpectSame(Flange("XP2", tour[i]), second);
        // Status, turn and external axis are not part of a frame and must come through the
        // conversion unchanged.
        EXPECT_TRUE(Get("XP2").ends_with(",S 6,T 35,E1 7}")) << Get("XP2");
    }
}

TEST_F(ChangePos, NoAndCancelLeaveThePointsAlone) {
    const auto data = host.DataListText();
    state.ChangeLogOn = true;
    // Both No and Cancel leave the points alone and are logged. They differ in the verdict: No
    // lets the edit go on, Cancel rejects it.
    Ask({}, {.tool = 2});
    EXPECT_EQ(Answer("No"), Verdict::Confirmed);
    EXPECT_EQ(TakeMessages(), Texts{"message CoordinatesMaintained (MVQUARN, 6)"});
    Ask({}, {.tool = 2});
    EXPECT_EQ(Answer("Cancel"), Verdict::Rejected);
    EXPECT_EQ(host.DataListText(), data);
    EXPECT_EQ(TakeLog(), (Texts{"CoordinatesMaintained|DialogSoftkeyNo", "CoordinatesMaintained|DialogSoftkeyCancel"}));
}

// With the same base on both sides only the tool has to be converted, and that works on #EASYS.
// Going to or from such a base is refused, and on #CONVEYOR even a change of the tool alone.
TEST_F(ChangePos, OnlyTheToolMayChangeOnExternalAxes) {
    MountBase("#EASYS", 1);
    const auto flange = Flange("XP2", {1, 5});
    Ask({1, 5}, {2, 5});
    EXPECT_EQ(Answer("Yes"), Verdict::Confirmed);
    ExpectSame(Flange("XP2", {2, 5}), flange);

    const auto expectRefusal = [&](const BlockFrames& from, const BlockFrames& to) {
        Ask(from, to);
        EXPECT_EQ(Answer("Yes"), Verdict::None);
        EXPECT_EQ(TakeMessages(), Texts{"message ChangePosFailed (MV_ORVO, 7)"});
    };
    expectRefusal({1, 5}, {1, 1});
    expectRefusal({1, 1}, {1, 5});
    MountBase("#CONVEYOR", 1);
    expectRefusal({1, 5}, {2, 5});

    // A point that cannot be read is reported before the refusal that ends the change.
    const auto data = host.DataListText();
    // The base is still on the conveyor here, so the refusal with number 7 is due in any case.
    state.EditModel().ClearInnerPoints();
    state.EditModel().MatchSplinePoints("SPL XMISSING\nSPL XP2\nSPL XWEB\n");
    Ask({1, 5}, {2, 5});
    EXPECT_EQ(Answer("Yes"), Verdict::None);
    EXPECT_EQ(TakeMessages(), (Texts{"message ChangePosFailed (MV_ORVO, 4)", "message ChangePosFailed (MV_ORVO, 7)"}));
    EXPECT_EQ(host.DataListText(), data);
}

TEST_F(ChangePos, OneBadPointKeepsAllAsTheyAre) {
    const auto data = host.DataListText();
    state.ChangeLogOn = true;
    // Each unreadable point is reported on its own, not just the first, and one message for the
    // whole block follows.
    state.EditModel().MatchSplinePoints("SPL XMISSING\nSPL XHOME\n");
    Ask({}, {.tool = 2});
    EXPECT_EQ(Answer("Yes"), Verdict::None);
    EXPECT_EQ(TakeMessages(), (Texts{"message ChangePosFailed (MV_ORVO, 4)", "message ChangePosFailed (MV_ORVO, 4)",
                                     "message ChangePosFailedAllOrPart (MVQUARN, 4)"}));
    EXPECT_TRUE(TakeLog().front().ends_with(R"(\XMISSING InternalError)"));
    EXPECT_EQ(host.DataListText(), data);
}

TEST_F(ChangePos, PointsChangeOnlyTogetherWithTheConfirmation) {
    const auto data = host.DataListText();
    state.ChangeLogOn = true;
    // Lets the first host call fail, then the second, and so on, until an answer is confirmed.
    // With each failure before that, no point may have been written.
    for (int call = 1;; ++call) {
        // Asked anew in each round, and before the failure is armed, so that the count starts with
        // the answer and not with the question.
        Ask({1, 1, kIpoTcp}, {2, 2});
        host.Faults().Arm(call);
        Attempt([&] { host.Display().Answer("Yes"); });
        TakeStatus();
        if (host.Display().TakeVerdict() == Verdict::Confirmed) break;
        // An unconfirmed answer without an armed failure would otherwise keep the loop running for
        // ever.
        ASSERT_TRUE(host.Faults().Fired());
        ASSERT_EQ(host.DataListText(), data) << "after a failure of call " << call;
    }
    EXPECT_NE(host.DataListText(), data);
}

TEST_F(ChangePos, TakesThePlaceOfTheNewValueAndTheRestOfTheOld) {
    const auto dialog = std::make_shared<CPointChangePos>(state);
    constexpr std::string_view kConverted = "{FRAME: X 10.5,Y -20,Z 30,A 40,B 50,C 60}";
    // The new numbers go to where the stored text has the same letters: in the last row C comes
    // first and gets 60, and X comes last and gets 10.5. What follows, such as S, T and E1, keeps
    // its order, its blanks and its case, while the type becomes E6POS even for a stored pos.
    const struct {
        std::string_view stored;
        std::string_view merged;
    } cases[] = {
        {"{E6POS: X 1, Y 2, Z 3, A 4, B 5, C 6, S 6, T 35, E1 7, E2 0, E3 0, E4 0, E5 0, E6 9}",
         "{E6POS: X 10.5,Y -20,Z 30,A 40,B 50,C 60, S 6, T 35, E1 7, E2 0, E3 0, E4 0, E5 0, E6 9}"},
        {"{E6POS: X 1,Y 2,Z 3,A 4,B 5,C 6}", "{E6POS: X 10.5,Y -20,Z 30,A 40,B 50,C 60}"},
        {"{pos: x 1,y 2,z 3,a 4,b 5,c 6,s 2}", "{E6POS: X 10.5,Y -20,Z 30,A 40,B 50,C 60,s 2}"},
        {"{E6POS: C 6,B 5,A 4,Z 3,Y 2,X 1,T 3,S 2}", "{E6POS: C 60,B 50,A 40,Z 30,Y -20,X 10.5,T 3,S 2}"},
    };
    for (const auto& [stored, merged] : cases) EXPECT_EQ(dialog->MergeE6Pos(stored, kConverted), merged) << stored;
    // The converted frame lacks C, and the merge fails instead of keeping the old angle.
    EXPECT_FALSE(Attempt([&] { dialog->MergeE6Pos(cases[0].stored, "{FRAME: X 1,Y 2,Z 3,A 4,B 5}"); }));
}

TEST_F(ChangePos, YesAfterTheEditHasEndedChangesNothing) {
    const auto data = host.DataListText();
    Ask({}, {.tool = 2});
    DropEditState(state);
    EXPECT_EQ(Answer("Yes"), Verdict::None);
    EXPECT_EQ(TakeMessages(), Texts{"message ChangePosInternalError (MV_ORVO, 5)"});
    EXPECT_EQ(host.DataListText(), data);
}

}  // namespace
}  // namespace deravidedoz
