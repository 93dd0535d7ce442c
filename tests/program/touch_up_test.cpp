/*
 * Checks which point and frames the touch-up dialog offers for a request, and when it is refused.
 * GetIlfPointName takes the values from the open form if the host still edits it, and otherwise
 * from the request's parameters and the declared frames. The fixture plays the dialog's owner, and
 * Ask turns each outcome into one text: the dialog's parameters or the messages.
 */
#include "program/touch_up.h"

#include "program/program_fixture.h"

namespace deravidedoz {
namespace {

struct TouchUp : ProgramTest, TouchUpOwner {
    void ITouchUp_AnswerObject(const HostTouchUpAnswer& /*obj*/) override {}
    // The owner merely notes which kind of dialog it was handed: 1 for a single point, 2 for a
    // circle.
    void SetTouchUpDlg(std::shared_ptr<HostTouchUpDialog> /*dialog*/) override { pointsOffered = 1; }
    void SetTouchCircDlg(std::shared_ptr<HostCircTouchUpDialog> /*dialog*/) override { pointsOffered = 2; }

    /// The point and the frames of the dialog that opens, or else the messages.
    std::string Ask(TouchUpRequest request) {
        request.fileName = kProgram;
        // An open dialog blocks the next request, so it is closed first to let a test ask several
        // times.
        state.OpenHostDialog.reset();
        const auto frames = GetIlfPointName(state, request, *this);
        const auto messages = TakeMessages();
        // Frames and an open dialog must go together: one without the other is an error even if
        // the text matches.
        EXPECT_EQ(frames.has_value(), state.OpenHostDialog != nullptr);
        return Join(frames ? Require(host.Display().OpenDialog()).params : messages, " ");
    }

    int pointsOffered = 0;
};

TEST_F(TouchUp, TeachesALinesPointInItsOwnFrames) {
    Program(";FOLD\nCIRC XP4, XP5\n;ENDFOLD\n");
    Declare("DECL FDAT FP5={TOOL_NO 3,BASE_NO 4,IPO_FRAME #BASE,TQ_STATE TRUE}");
    // The circle offers both points and lists P4 first, but the frames come from FP5, since P5
    // alone has a frame list.
    EXPECT_EQ(Ask({.params = "%P 1:P4, 2:P5", .line = 1, .command = "MOVE", .variant = "CIRC"}),
              "P4 TOOL_DATA[3] BASE_DATA[4] #BASE");
    EXPECT_EQ(pointsOffered, 2);
    EXPECT_TRUE(state.EditModel().TqState);
    EXPECT_EQ(state.EditModel().InnerCode, "CIRC XP4, XP5\n");
    // The request's values don't stick to the catalogue's form, which still shows its default P2.
    EXPECT_EQ(Form("CIRC").ValueOf(kPoint2), "P2");

    // This call goes past Ask, so the dialog from above is still open and the request is turned
    // down without a message.
    EXPECT_FALSE(GetIlfPointName(state, {.fileName = kProgram, .command = "MOVE", .variant = "LIN"}, *this));
    EXPECT_EQ(TakeMessages(), Texts{}) << "one dialog at a time";
}

TEST_F(TouchUp, PrefersTheOpenFormUnlessTheHostHasClosedIt) {
    const TouchUpRequest request{.params = "%P 1:P4, 2:P5", .pointParam = 2, .command = "MOVE", .variant = "CIRC"};
    OpenForm("CIRC");
    ChooseFrames(7, 0);
    // The form's P2 wins over the P5 of the request, and the frames are those just chosen.
    EXPECT_EQ(Ask(request), "P2 TOOL_DATA[7] $WORLD #BASE");
    EXPECT_EQ(pointsOffered, 1);

    // The record checked below is written while the change log is on, so it is switched on before
    // the stale form is found.
    state.ChangeLogOn = true;
    host.Knobs().editInProgress = false;
    // With no edit running in the host, the shown form is dropped and the request's own P5 is
    // used.
    EXPECT_TRUE(Ask(request).starts_with("P5 "));
    EXPECT_FALSE(state.ShownIlf);
    EXPECT_EQ(TakeLog(), Texts{"QuarnPointName-inconsistent ILF|"});
}

TEST_F(TouchUp, TeachesASegmentInTheFramesOfItsBlockOrNotAtAll) {
    constexpr std::string_view kRefusal = "message CommandWithoutPoint (MVQUARN, 22): SplineParameterNotAvailable";
    ProgramWithBlock();
    const auto askAt = [&](int line) {
        return Ask({.params = "%P 1:P7", .line = line, .command = "SPLINE", .variant = "SPL"});
    };
    EXPECT_EQ(askAt(2), "P7 TOOL_DATA[2] BASE_DATA[3] #TCP");
    EXPECT_EQ(askAt(10), kRefusal);
    host.Knobs().hasModuleText = false;
    EXPECT_EQ(askAt(2), kRefusal);
}

TEST_F(TouchUp, RefusesWhatIsNoPoint) {
    // The comment's free text holds a colon and a comma, yet nothing in it is taken for a point.
    EXPECT_EQ(Ask({.params = "%P 1:at 10:30, or: later", .command = "COMMENT", .variant = "NORMAL"}),
              "message CommandWithoutPoint (MVQUARN, 22)");
    // A blank makes the name invalid and the message quotes it. Without parameters the name is
    // empty, so the message ends without one.
    EXPECT_EQ(Ask({.params = "%P 1:P4, 2:P 5", .command = "MOVE", .variant = "CIRC"}),
              "message InvalidMOXName (DERAVIDEDOZ, 0): P 5");
    EXPECT_EQ(Ask({.command = "MOVE", .variant = "LIN"}), "message InvalidMOXName (DERAVIDEDOZ, 0)");
    // Refusals are messages and leave the status Ok. An unknown variant does the reverse: no
    // message, but a status.
    EXPECT_EQ(TakeStatus(), Status::Ok);
    EXPECT_EQ(Ask({.command = "MOVE", .variant = "JUMP"}), "");
    EXPECT_EQ(TakeStatus(), Status::UnknownVariant);
}

TEST_F(TouchUp, ADialogThatIsNotShownIsNotOpen) {
    host.Knobs().dialogsRefused = true;
    GetIlfPointName(state, {.params = "%P 1:P1", .fileName = kProgram, .command = "MOVE", .variant = "LIN"}, *this);
    // The owner has been handed the dialog before the host refuses to show it. The state must stay
    // empty all the same, or the next request would be blocked by a dialog nobody sees.
    EXPECT_EQ(pointsOffered, 1);
    EXPECT_EQ(state.OpenHostDialog, nullptr);
}

TEST_F(TouchUp, FindsTheFirstShownNameThatNoVariableCanHave) {
    CInlineForm& form = OpenForm("CIRC");
    // The field's prefix X counts: "1" alone is no name, but X1 is.
    form.Get(kPoint1).SetValue("1");
    EXPECT_EQ(FindInvalidName(state, form), nullptr) << "the prefix makes it a name";
    // These are all valid letters, so it is the length that is refused.
    form.Get(kPoint2).SetValue(std::string(24, 'P'));
    EXPECT_EQ(FindInvalidName(state, form), form.FieldByKey(kPoint2));
    // P2 is still too long, but P1 comes first in the form and is the one returned. An empty value
    // is not rescued by its prefix.
    form.Get(kPoint1).SetValue("");
    EXPECT_EQ(FindInvalidName(state, form), form.FieldByKey(kPoint1));
    // Hidden fields are skipped, so two bad names no longer matter.
    form.Get(kPoint1).Access = form.Get(kPoint2).Access = PRM_DEF::Hidden;
    EXPECT_EQ(FindInvalidName(state, form), nullptr);
}

}  // namespace
}  // namespace deravidedoz
