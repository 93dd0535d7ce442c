/*
 * Checks how CheckCollDetectFold works the torque monitoring lines into the fold of a motion, or
 * withdraws collision detection when the fold has no place for them. The fixture builds the
 * smallest catalogue that will do: one frame list, one PTP form and the declared data set FP1. The
 * function returns the new fold text, but may also change FP1 and send a message, so the tests
 * read those back as well.
 */
#include "codegen/torque.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "codegen/codegen_state.h"
#include "model/inline_form.h"
#include "model/param_list.h"
#include "support/hosted.h"

namespace deravidedoz {
namespace {

/// A PTP to P1 whose frame data ask for collision detection.
struct MonitoredMotion : testing::Test, Hosted<CodegenState> {
    static constexpr std::string_view kProgram = "/R1/MAIN.SRC";
    // Both lines end in a carriage return, so they can be inserted in front of another line as
    // they are.
    static constexpr std::string_view kLines = "TQM_FIFO_READ(TM1)\rTQM_START\r";

    MonitoredMotion() {
        host.Open(kProgram);
        CGroup group(state);
        group.PARAMLIST = "FDAT";
        group.AddParamFull(CParam::ValueFree(state, {.key = "TQ_STATE"}), {.var = "TQ_STATE"});
        auto& frames = *state.ParamListCatalog.Add(std::make_shared<CParamList>(state), "FDAT");
        // The prefix F and the point name P1 together give FP1, the variable declared below; if
        // one changes, the other must follow.
        frames.AddGroupFull(std::move(group), {.structType = "FDAT", .prefix = "F"});

        auto& form = *state.IlfCatalog.Add(std::make_shared<CInlineForm>(state), "PTP");
        form.Def({.keyword = "MOVE", .variant = "PTP"});
        form.AddParamList("P1", "FDAT", {.key = "POINT1"});
        form.FileName(kProgram);
        state.CurrentIlf = state.IlfCatalog.At("PTP");
        EXPECT_TRUE(host.Declare("DECL FDAT FP1={TOOL_NO 1,TQ_STATE TRUE}"));
    }
};

TEST_F(MonitoredMotion, LinesFollowTheFirstActivationOfTheDataSet) {
    // The search ignores case and leading blanks, and the lines go behind the first activation
    // only. When the fold ends right after it, the missing carriage return is added first.
    const struct {
        std::string_view fold;
        std::string_view expected;
    } cases[] = {
        {"A\r qrn(#ptp_params,100) \rQRN(#CP_PARAMS,2)\rPTP XP1 \r;ENDFOLD",
         "A\r qrn(#ptp_params,100) \rTQM_FIFO_READ(TM1)\rTQM_START\rQRN(#CP_PARAMS,2)\rPTP XP1 \r;ENDFOLD"},
        {"A\rQRN(#PTP_PARAMS,1)", "A\rQRN(#PTP_PARAMS,1)\rTQM_FIFO_READ(TM1)\rTQM_START\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckCollDetectFold(state, c.fold, kLines), c.expected) << c.fold;
    }
    EXPECT_EQ(TakeMessages(), Texts{});
    EXPECT_EQ(host.Get("FP1.TQ_STATE"), "TRUE");
}

TEST_F(MonitoredMotion, AFoldWithoutActivationLosesTheDetectionAndItsLabel) {
    // Only one label goes, the last in the first line: "CD CD" leaves one CD, and the CD in the
    // motion line below stays.
    const struct {
        std::string_view fold;
        std::string_view expected;
    } cases[] = {
        {";FOLD PTP P1 CD CD;%{PE}\rPTP XP1 CD\r;ENDFOLD", ";FOLD PTP P1 CD;%{PE}\rPTP XP1 CD\r;ENDFOLD"},
        {";FOLD PTP P1;%{PE}\rPTP XP1 CD\r;ENDFOLD", ";FOLD PTP P1;%{PE}\rPTP XP1 CD\r;ENDFOLD"},
        // The text of one line is closed like every first line.
        {";FOLD PTP P1 CD", ";FOLD PTP P1\r"},
    };
    for (const auto& c : cases) {
        // The call before this one switched the detection off, so it is switched on again for each
        // case.
        EXPECT_TRUE(host.Put("FP1.TQ_STATE", "TRUE"));
        EXPECT_EQ(CheckCollDetectFold(state, c.fold, kLines), c.expected) << c.fold;
        EXPECT_EQ(TakeMessages(), Texts{"message FoldNotQualifiedForCollisionDetection (MVQUARN, 30)"}) << c.fold;
        EXPECT_EQ(host.Get("FP1.TQ_STATE"), "FALSE") << c.fold;
        EXPECT_EQ(TakeStatus(), Status::Ok);
    }
}

TEST_F(MonitoredMotion, TheLabelThatIsTakenOffIsTheOneShown) {
    constexpr std::string_view kWithout = ";FOLD PTP P1 Tool[1] Base[0];%{PE}\rPTP XP1 \r;ENDFOLD";
    const struct {
        std::string_view label;
        std::string_view shown;  ///< in the tidied display
    } cases[] = {
        // Stored empty, the label is the usual one.
        {"", " CD"},
        {"C\rX:=1", " C X:=1"},
        // Two blanks in a row, and a blank before an equals sign, are tidied away with the rest of the display.
        {"C\r\nX:=1", " C X:=1"},
        {"C\tD", " C D"},
        {" CD", " CD"},
        {"CD = 1", " CD=1"},
    };
    for (const auto& c : cases) {
        host.Setting("TM_LABEL", "Default", c.label);
        const auto fold = ReplaceAll(kWithout, " Base[0];", Concat(" Base[0]", c.shown, ';'));
        // FP1 isn't reset in this loop. From the second case on its detection is already off, and
        // the label must still come off.
        EXPECT_EQ(CheckCollDetectFold(state, fold, kLines), kWithout) << c.label;
        TakeMessages();
    }
}

}  // namespace
}  // namespace deravidedoz
