/*
 * Drives motion lines through opening, editing, acceptance and text, and checks what holds a line
 * back on the way: bad names, refused touch-ups, open dialogs and missing defaults. The host's
 * knobs make a refusal last until they are reset, while its faults are armed for a numbered call.
 * A call that fails often leaves the form open, so many tests go on with the same line.
 */
#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

using namespace callback;
using standin::Verdict;

struct Acceptance : PackageFixture {
    /// Opens a line whose point and frame data exist.
    std::int32_t OpenStored() {
        // Tool 2 and base 3 are the values that later checks look for in the dialog's frames and
        // in the text.
        host.Declare("DECL E6POS XP1={X 1}");
        host.Declare("DECL FDAT FP1={TOOL_NO 2,BASE_NO 3,IPO_FRAME #BASE,TQ_STATE FALSE}");
        return Open("MOVE", "PTP", "%P 1:PTP, 2:P1, 3:, 5:100, 7:PDAT1");
    }

    void ChangeFrames(std::string_view values) {
        // The order matters: the list belongs to the focused field, and parameters are accepted
        // only for a list that has been fetched.
        Focus(2);
        GetParamList();
        ChangeParams(values);
    }

    /// Accepts a new PTP with collision detection.
    void AcceptMonitored() {
        Open("MOVE", "PTP");
        ChangeFrames("%P 1:4:TRUE");
        ASSERT_EQ(Accept(), kAccepted);
        TakeMessages();
    }
};

TEST_F(Acceptance, ARejectedNameBecomesTheDefaultField) {
    Open("MOVE", "PTP");
    Change("%P 7:a b");
    // A name with a blank is no failure: the status stays Ok and the host is told that the form
    // changed. The refresh then points to field 7.
    EXPECT_EQ(Accept(), kFormChanged);
    EXPECT_EQ(LastError(), Status::Ok);
    Refresh();
    EXPECT_TRUE(Contains(description, "DEFFIELD 7"));
}

TEST_F(Acceptance, APointThatIsNotTaughtHoldsTheLineBack) {
    Open("MOVE", "PTP");
    host.Knobs().touchUpRefused = true;
    EXPECT_EQ(Accept(), kFailed);
    EXPECT_EQ(LastError(), Status::PointOrFrameCondition);
    EXPECT_EQ(TakeMessages(), Texts{"message PointUnTouched (MVQUARN, 22): P1"});

    host.Knobs().touchUpRefused = false;
    // The refused acceptance left the form open, so the same line passes without being opened
    // again.
    EXPECT_EQ(Accept(), kAccepted);
}

TEST_F(Acceptance, AMotionWithoutTypeIsOfTheLastOneThatWasAccepted) {
    // An empty variant lets the package choose, and the choice is read back from the line. The
    // form is cancelled, so that asking does not itself count as an acceptance.
    const auto typeOfNextMotion = [&] {
        Open("MOVE", "");
        const auto variant = line.variant;
        Cancel();
        return variant;
    };
    // LIN is used because a first motion without type would be a PTP, which would prove nothing.
    Open("MOVE", "LIN");
    ASSERT_EQ(Accept(), kAccepted);
    GetCode();
    EXPECT_EQ(typeOfNextMotion(), "LIN");

    // Neither a rejected name nor a refused touch-up may make its motion type the remembered one.
    Open("MOVE", "PTP");
    Change("%P 2:a-b");
    EXPECT_EQ(Accept(), kFormChanged);
    Cancel();
    EXPECT_EQ(typeOfNextMotion(), "LIN");

    Open("MOVE", "CIRC");
    host.Knobs().touchUpRefused = true;
    EXPECT_EQ(Accept(), kFailed);
    Cancel();
    host.Knobs().touchUpRefused = false;
    EXPECT_EQ(typeOfNextMotion(), "LIN");

    // A line that is accepted but is no motion leaves the remembered type alone as well.
    Open("WAIT", "WAIT");
    ASSERT_EQ(Accept(), kAccepted);
    GetCode();
    EXPECT_EQ(typeOfNextMotion(), "LIN");
}

TEST_F(Acceptance, ARefusedTouchUpBehindADialogGivesTheEditUp) {
    OpenStored();
    Change("%P 2:P9");
    EXPECT_EQ(Accept(call_mode::kChange), kFailed);
    // Set only after the acceptance has stopped at its dialog, so the refusal strikes the work
    // that follows the answer. The message then has number 0 instead of 22.
    host.Knobs().touchUpRefused = true;
    host.Display().Answer("No");
    EXPECT_EQ(host.Display().TakeVerdict(), Verdict::Rejected);
    EXPECT_EQ(TakeMessages().back(), "message PointUnTouched (MVQUARN, 0): P9");
}

TEST_F(Acceptance, NothingGoesOnWithoutItsDialog) {
    OpenStored();
    host.Knobs().dialogsRefused = true;
    Change("%P 2:P9");
    EXPECT_EQ(Accept(call_mode::kChange), kFailed);
    EXPECT_EQ(LastError(), Status::Failed);

    // Back to the stored point, so that the changed tool alone calls for a dialog, which is
    // refused too.
    Change("%P 2:P1");
    ChangeFrames("%P 1:1:5");
    EXPECT_EQ(Accept(call_mode::kChange), kFailed);
    EXPECT_EQ(LastError(), Status::Failed);

    // The warning is still owed.
    host.Knobs().dialogsRefused = false;
    EXPECT_EQ(Accept(call_mode::kChange), kFailed);
    // This status tells a dialog that is waiting for its answer from one that could not be shown,
    // which gives Failed.
    EXPECT_EQ(LastError(), Status::PointOrFrameCondition);
    EXPECT_EQ(TakeMessages(), Texts{"dialog KeepAttentionForCollisionWhenChangingFrameDatas: Cancel Ok"});
}

TEST_F(Acceptance, OneTouchUpDialogAtATime) {
    OpenStored();
    // A leftover name shows that the call clears it.
    pointName = "stale";
    const auto frames = TouchUp();
    EXPECT_EQ(pointName, "") << "the dialog's answer names the point";
    EXPECT_EQ(frames.tool, "TOOL_DATA[2]");
    EXPECT_EQ(frames.base, "BASE_DATA[3]");
    EXPECT_EQ(frames.ipoMode, "#BASE");
    TouchUp();
    EXPECT_EQ(pointName, "");
    // The second call found the dialog still open and added none. Once it is answered, the next
    // call opens a new one.
    EXPECT_EQ(TakeMessages().size(), 1U);

    host.Display().Answer("No");
    TouchUp();
    EXPECT_EQ(TakeMessages().size(), 1U);
}

TEST_F(Acceptance, NoTextNamesADataSetThatWasNotDeclared) {
    host.RemoveGlobal("PDEFAULT");
    Open("MOVE", "PTP");
    Accept();
    EXPECT_EQ(GetCode().text, "");
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_TRUE(TakeMessages().back().starts_with("message DefaultParamsNotFound (PL, 0)"));
}

TEST_F(Acceptance, MonitoringNeedsDefaultsWithAnId) {
    // The first record is a structure without an id, the second is no structure at all.
    for (const auto* defaults : {"DECL TQM_TQDAT_T TMDEFAULT={T11 90}", "DECL INT TMDEFAULT=1"}) {
        SCOPED_TRACE(defaults);
        host.DeclareGlobal(defaults);
        Open("MOVE", "PTP");
        ChangeFrames("%P 1:4:TRUE");
        // Before the point is taught: a refused line declares nothing.
        EXPECT_EQ(Accept(), kFailed);
        EXPECT_EQ(LastError(), Status::Failed);
        EXPECT_FALSE(Contains(host.DataListText(), "XP1"));
        Cancel();
    }
}

TEST_F(Acceptance, TheEndOfAPasteDoesNotHideAFailure) {
    host.RemoveGlobal("PDEFAULT");
    Open("MOVE", "PTP");
    Accept();
    TakeMessages();
    const auto code = GetCode(call_mode::kPaste);
    EXPECT_EQ(code.text, "");
    EXPECT_EQ(code.flags, kFailed);
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_EQ(TakeMessages(), Texts{"message DefaultParamsNotFound (PL, 0): PDEFAULT"});
    // Asking for the text of a paste also closes the form, without a Cancel. The failure has to
    // outlive that closing in flags and status.
    EXPECT_EQ(Focus(1), kFailed);
}

TEST_F(Acceptance, ABreakdownWhileOpeningNeverShowsTheFramesOfAnotherLine) {
    constexpr int kMoreCallsThanAnOpeningMakes = 100;
    for (int call = 1; call <= kMoreCallsThanAnOpeningMakes; ++call) {
        // Tool 7 and base 8 are left behind on purpose: if the next opening kept them, the text
        // would not show 2 and 3.
        Open("MOVE", "PTP");
        ChangeFrames("%P 1:1:7, 1:2:8");
        Cancel();
        host.Faults().Arm(call);
        const bool opened = OpenStored() != kFailed;
        // Disarmed before the acceptance, because a number beyond the calls of the opening would
        // otherwise strike there. An opening that fails is fine; one that succeeds must have the
        // right frames.
        host.Faults().Arm(0);
        if (opened) {
            Accept(call_mode::kChange);
            EXPECT_TRUE(Contains(GetCode(call_mode::kChange).text, " Tool[2] Base[3];")) << "call " << call;
        }
        Cancel();
    }
}

}  // namespace
}  // namespace deravidedoz
