/*
 * Checks which tool, base and interpolation mode go with a point that is to be taught, and when
 * they are refused. Tests write machine data with Put, choose frames with ChooseFrames and read
 * the outcome as one text from OfForm. Reasons for a refusal arrive as messages and a status, and
 * both are emptied by reading them, so each check sees only what came after the last. The later
 * tests cover load data, the automatic choice of the mode and the list of frame names.
 */
#include "program/frame_list.h"
#include "program/program_fixture.h"
#include "text/numbers.h"

namespace deravidedoz {
namespace {

struct FrameData : ProgramTest {
    // The text is tool, base and mode; "none" means that the form gets no frames at all.
    std::string OfForm(std::string_view variant = "LIN") {
        const auto frames = GetPointFrameData(state, Form(variant));
        return frames ? Concat(frames->tool, " | ", frames->base, " | ", frames->ipoMode) : "none";
    }

    void ExpectRefusal(const Texts& messages) {
        EXPECT_EQ(TakeMessages(), messages);
        EXPECT_EQ(TakeStatus(), Status::PointOrFrameCondition);
    }
};

TEST_F(FrameData, ABaseRidesOnItsMachine) {
    // The controller is the machine's COOP_JOV_INDEX. Without a machine, or on the robot with
    // index 1, the base stays plain; on other machines it is wrapped in LK, EK or EB. Pairs that
    // do not fit, such as #ROBOT with 0, give an empty text. The LK text for #EFSYS has blanks
    // after its commas and the one for #ROBOT has none.
    const struct {
        std::string_view mechanism;
        int controller;
        std::string_view base;
    } cases[] = {
        {"#NONE", 0, "BASE_DATA[5]"},
        {"#ROBOT", 1, "BASE_DATA[5]"},
        {"#ROBOT", 3,
         "LK(MACHINE_DEF[2].ROOT,$COOP_JOV[MACHINE_DEF[2].COOP_JOV_INDEX].IP_ADDR[],BASE_DATA[5],"
         "MACHINE_DEF[2].MECH_TYPE)"},
        {"#EFSYS", 2,
         "LK(MACHINE_DEF[2].ROOT, $COOP_JOV[MACHINE_DEF[2].COOP_JOV_INDEX].IP_ADDR[], BASE_DATA[5], "
         "MACHINE_DEF[2].MECH_TYPE)"},
        {"#EASYS", 1, "EK(MACHINE_DEF[2].ROOT,MACHINE_DEF[2].MECH_TYPE,BASE_DATA[5])"},
        {"#CONVEYOR", 0, "EB(MACHINE_DEF[2].ROOT,MACHINE_DEF[2].NAME[],BASE_DATA[5],MACHINE_DEF[2].COOP_JOV_INDEX)"},
        {"#ROBOT", 0, ""},
        {"#OTHER", 1, ""},
    };
    ChooseFrames(0, 5);
    for (const auto& [mechanism, controller, base] : cases) {
        MountBase(mechanism, controller);
        EXPECT_EQ(GetMachineFrameExpr(state, 5), base);
        EXPECT_EQ(state.EditModel().GetBaseFrame(5), base);
        // An empty base expression turns into $WORLD without any message, and tool 0 is
        // $NULLFRAME.
        EXPECT_EQ(OfForm(), Concat("$NULLFRAME | ", base.empty() ? "$WORLD" : base, " | #BASE"));
    }
    EXPECT_EQ(TakeMessages(), Texts{});
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

TEST_F(FrameData, WrongMachineDataAreReported) {
    ChooseFrames(1, 5);
    // Unlike #ROBOT with index 0, which silently gives no base, this pair is reported and the
    // point gets no frames.
    MountBase("#NONE", 1);
    EXPECT_EQ(OfForm(), "none");
    ExpectRefusal({"message WrongConfiguration (MVQUARN, 0): : MECH_TYPE #NONE, COOP_JOV_INDEX 1"});
    MountBase("#EBSYS", 0);
    EXPECT_EQ(GetMachineFrameExpr(state, 5), "");
    ExpectRefusal({"message WrongConfiguration (MVQUARN, 0): : MECH_TYPE #EBSYS, COOP_JOV_INDEX 0"});
    Put("MACHINE_FRAME_DAT[5].MACH_DEF_INDEX", "99");
    EXPECT_EQ(GetMachineFrameExpr(state, 5), "");
    ExpectRefusal({"message MissingData (MVQUARN, 0): MACHINE_DEF[99].MECH_TYPE"});
    // Base 5 still refers to machine 99, yet only the tool is reported: it is looked up first and
    // ends the search.
    host.RemoveGlobal("TOOL_DATA");
    EXPECT_EQ(OfForm(), "none");
    ExpectRefusal({"message MissingData (MVQUARN, 0): TOOL_DATA[1]"});
    EXPECT_EQ(state.EditModel().GetToolFrame(1), "");
    // Asking the model for the missing tool sets the status but gives no message.
    ExpectRefusal({});
}

TEST_F(FrameData, AMachineIndexBeyondReasonWritesNoBase) {
    MountBase("#EASYS", 1);
    Put("MACHINE_FRAME_DAT[5].MACH_DEF_INDEX", "70000");
    // The model turns the failure into an empty text and a failed status, while
    // GetMachineFrameExpr, called below, lets it through to its caller.
    EXPECT_EQ(state.EditModel().GetBaseFrame(5), "");
    EXPECT_EQ(TakeMessages(), Texts{});
    EXPECT_EQ(TakeStatus(), Status::Failed);
    // Kept a failure: a block written with the plain base would move through the wrong place without a word.
    EXPECT_FALSE(Attempt([&] { GetMachineFrameExpr(state, 5); }));
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

// For base 33, with 32 as the limit, GetMachineFrameExpr reports the limit, the model reports the
// missing entry, and GetPointFrameData falls back to $WORLD without a word.
TEST_F(FrameData, EachUserHasItsOwnWayWithABaseOutOfRange) {
    EXPECT_EQ(GetMachineFrameExpr(state, 33), "");
    ExpectRefusal({"message WrongConfiguration (MVQUARN, 0): : MAX_BASE 32"});
    EXPECT_EQ(state.EditModel().GetBaseFrame(33), "");
    ExpectRefusal({"message MissingData (MVQUARN, 0): MACHINE_FRAME_DAT[33].MACH_DEF_INDEX"});
    // The fallback for tool 17 takes no correction: $NULLFRAME stays alone although the correction
    // is on.
    Put("TOOL_CORR_ON", "TRUE");
    ChooseFrames(17, 33);
    EXPECT_EQ(OfForm(), "$NULLFRAME | $WORLD | #BASE");
}

TEST_F(FrameData, CorrectionsGoNextToTheirFrames) {
    ChooseFrames(1, 0);
    Put("BASE_CORR_ON", "TRUE");
    // With base 0 the correction stands alone; $WORLD is not written beside it.
    EXPECT_EQ(OfForm(), "TOOL_DATA[1] | BASE_CORR | #BASE");
    for (const auto* name : {"M_BAS_COR_ON", "TOOL_CORR_W_ON", "TOOL_CORR_ON"}) Put(name, "TRUE");
    // The order matters, since ":" chains frames: TOOL_CORR_W and BASE_CORR go before their frame,
    // TOOL_CORR and M_BASE_CORR behind it.
    EXPECT_EQ(OfForm(), "TOOL_CORR_W:TOOL_DATA[1]:TOOL_CORR | BASE_CORR:M_BASE_CORR | #BASE");
    // Inside EK the corrections enclose the base itself and not the whole expression.
    EXPECT_EQ(GetCorrectionFrameText(state, {.base = "EK(R,T,BASE_DATA[5])"}, 5).base,
              "EK(R,T,BASE_CORR:BASE_DATA[5]:M_BASE_CORR)");
    EXPECT_EQ(GetCorrectionFrameText(state, {}, 5).base, "BASE_CORR:$WORLD:M_BASE_CORR");
}

TEST_F(FrameData, NoPointIsTaughtAtALimitSwitchOrWithAFixedToolAlone) {
    // #TCP mode together with base 0 is the refused pair. It counts for CIRC and SPL_CP, but not
    // for NORMAL.
    ChooseFrames(1, 0, kIpoTcp);
    EXPECT_EQ(OfForm("CIRC"), "none");
    ExpectRefusal({"message FixedToolNotAllowedWithBaseNull (MVQUARN, 0)"});
    EXPECT_FALSE(IsFixedToolWithoutBase(state, Form("NORMAL")));
    EXPECT_TRUE(IsFixedToolWithoutBase(state, Form("SPL_CP")));

    // Base 0 with #TCP is still chosen, but only the limit switches are reported, so they are
    // checked first, and both of them.
    Put("$MESSAGE_SET[205]", "TRUE");
    Put("$MESSAGE_SET[128]", "TRUE");
    EXPECT_EQ(OfForm(), "none");
    ExpectRefusal({"message SoftwareLimitSwitch (MVQUARN, 0)", "message SoftwareLimitSwitchDetachedAxis (MVQUARN, 0)"});
}

TEST_F(FrameData, ASegmentGoesByItsBlockNotByTheFrameList) {
    ChooseFrames(1, 0, kIpoTcp);
    // The frame list is filled, but a segment needs the Parent values of its block, and these are
    // not set yet.
    EXPECT_EQ(OfForm("SPL"), "none");
    ExpectRefusal({"message MissingData (MVQUARN, 32): SplineParameter"});

    CMoxModel& block = state.EditModel();
    block.ParentToolNo = 2;
    block.ParentBaseNo = 3;
    block.ParentIpoMode = kIpoTcp;
    EXPECT_EQ(OfForm("SPL"), "TOOL_DATA[2] | BASE_DATA[3] | #TCP");
    // Now the list holds the same frames as the block, so a LIN line and a segment agree.
    ChooseFrames(2, 3, kIpoTcp);
    EXPECT_TRUE(ComparePointFrames(state, &Form("LIN"), &Form("SPL")));
    EXPECT_FALSE(ComparePointFrames(state, &Form("LIN"), &Form("NORMAL")));
    block.ParentBaseNo = 0;
    EXPECT_TRUE(IsFixedToolWithoutBase(state, Form("SPL")));
}

TEST_F(FrameData, AnAbsolutelyAccurateRobotGetsItsLoads) {
    // Reading the frames of a point also writes the loads, which is why the lambda below calls
    // OfForm and drops its result. A mass of -1 is replaced by the controller's default: tool 1
    // has its own 12, tool 2 gets 40 with a centre of mass at 90, and tool 0 gets zeros. Axis 3
    // gets 5 in the same way.
    Put("$ABS_ACCUR", "TRUE");
    Put("LOAD_DATA[1].M", "12");
    Put("LOAD_DATA[2].M", "-1");
    Put("$DEF_L_M", "40");
    Put("$DEF_L_CM.Z", "90");
    Put("LOAD_A1_DATA.M", "-1");
    Put("$LOAD_A1.M", "9");
    Put("LOAD_A2_DATA.M", "3");
    Put("LOAD_A3_DATA.M", "-1");
    Put("$DEF_LA3_M", "5");
    const auto loadsWith = [&](int tool) {
        ChooseFrames(tool, 0);
        OfForm();
        Texts loads;
        for (const auto* name : {"$LOAD.M", "$LOAD.CM.Z", "$LOAD_A1.M", "$LOAD_A2.M", "$LOAD_A3.M"}) {
            loads.push_back(RealToText(ToReal(Get(name))));
        }
        return Join(loads, " ");
    };
    EXPECT_EQ(loadsWith(1), "12 0 0 3 5");
    EXPECT_EQ(loadsWith(2), "40 90 0 3 5");
    EXPECT_EQ(loadsWith(0), "0 0 0 3 5");

    // Without the controller's defaults a load that was never entered is left as it was.
    host.RemoveGlobal("$DEF_L_M");
    host.RemoveGlobal("$DEF_LA3_M");
    Put("$LOAD.M", "7");
    Put("$LOAD_A3.M", "6");
    EXPECT_EQ(loadsWith(2), "7 0 0 3 6");
}

TEST_F(FrameData, TheControllerMayChooseTheInterpolationMode) {
    Put("TOOL_TYPE[2]", "#TCP");
    Put("BASE_TYPE[2]", "#TCP");
    Put("AUTO_IPO_M", "TRUE");
    // Frame 0 goes with either type: tool 2 with base 0 gives #TCP, and 0 with 0 gives #BASE. Tool
    // 2 with base 1 mixes the types and tool 17 does not exist, so both are refused and the mode
    // is left alone. The text "kept" is a start value that shows whether the mode was written.
    const struct {
        int tool;
        int base;
        std::string_view mode;
    } cases[] = {{0, 0, kIpoBase}, {1, 1, kIpoBase}, {2, 2, kIpoTcp}, {2, 0, kIpoTcp},
                 {0, 2, kIpoTcp},  {2, 1, "kept"},   {17, 0, "kept"}};
    const auto& line = Form("LIN");
    for (const auto& [tool, base, mode] : cases) {
        ChooseFrames(tool, base, "kept");
        EXPECT_EQ(CheckIpoMode(state, line), mode != "kept");
        EXPECT_EQ(Frames().Get("IPO_FRAME").GetValue(), mode) << tool << ' ' << base;
    }
    // While the controller chooses, the operator cannot edit the field.
    EXPECT_FALSE(Frames().Get("IPO_FRAME").Enable());
    EXPECT_EQ(TakeMessages(), Texts(2, "message WrongToolTypeOrBaseType (MVQUARN, 31)"));

    // Stored frame data keep their mode, which their points are stored in, until the frames are changed.
    state.EditExistingLine = true;
    ChooseFrames(2, 2, "kept");
    EXPECT_TRUE(CheckIpoMode(state, line));
    EXPECT_EQ(Frames().Get("IPO_FRAME").GetValue(), "kept");
    // Once the frames count as edited, the same choice does replace the mode.
    state.FramesEdited = true;
    EXPECT_TRUE(CheckIpoMode(state, line));
    EXPECT_EQ(Frames().Get("IPO_FRAME").GetValue(), kIpoTcp);

    ChooseFrames(1, 1);
    host.RemoveGlobal("BASE_TYPE");
    EXPECT_FALSE(CheckIpoMode(state, line));
    EXPECT_EQ(TakeMessages(), Texts{"message ErrorReadingBaseType (MVQUARN, 31)"});

    // With the automatic choice off, the missing BASE_TYPE no longer matters and the field can be
    // edited again.
    Put("AUTO_IPO_M", "FALSE");
    EXPECT_TRUE(CheckIpoMode(state, line));
    EXPECT_TRUE(Frames().Get("IPO_FRAME").Enable());
}

TEST_F(FrameData, TheNameListFollowsTheControllersNames) {
    CListField tools(state);
    tools.KEY = "TOOL";
    FillFrameNameList(state, tools, false);
    // The null frame and 16 tools. Item counts from 1, so tool 2 is item 3.
    ASSERT_EQ(tools.count(), 17);
    EXPECT_EQ(tools.Item(1)->Disp, "NULLFRAME");
    EXPECT_EQ(tools.Item(3)->Disp, "TOOL_DATA[2]");
    tools.SetValue("2");

    // A marker put in by hand: it survives because no name has changed and the list is not built
    // again.
    tools.Item(1)->Disp = "untouched";
    FillFrameNameList(state, tools, true);
    EXPECT_EQ(tools.Item(1)->Disp, "untouched");

    Put("TOOL_NAME[2,]", R"("Gun")");
    // A failure in the middle of the refill must leave the old list whole. The next call then
    // still notices the new name, and the chosen tool 2 shows it.
    host.Faults().Arm(5);
    EXPECT_THROW(FillFrameNameList(state, tools, true), Failure);
    EXPECT_EQ(tools.count(), 17);
    FillFrameNameList(state, tools, true);
    EXPECT_EQ(tools.GetDisplay(), "[2] Gun");
    EXPECT_EQ(host.Setting(R"(TOOL\TOOL_DATA[2])", "Display"), "[2] Gun");
}

}  // namespace
}  // namespace deravidedoz
