/*
 * Checks what becomes of the points of a motion line when its form is accepted. ImplizitTouch
 * teaches a point at once, opens a dialog or refuses, and the status tells which; the answer to a
 * dialog then gives the verdict whether the line may be written. A line with two points settles
 * them in order, so a form may have to be accepted again after the first answer. Several tests let
 * host calls fail one after the other to show that no point is taught and no dialog left open by
 * mistake.
 */
#include "program/implicit_touch.h"

#include "program/point_global.h"
#include "program/program_fixture.h"

namespace deravidedoz {
namespace {

struct ImplicitTouch : ProgramTest {
    // Runs the touch-up as when a new line is inserted, unless told otherwise, and reads the
    // status, which empties it for the next call.
    Status Accept(std::int16_t mode = call_mode::kInsert) {
        ImplizitTouch(state, kProgram, mode);
        return TakeStatus();
    }

    /// Opens an existing line with the points P1 and P2, and gives one of them another name.
    void Rename(std::string_view variant, std::string_view field, std::string_view name) {
        // The number becomes the point's X, so P2 has X 2, while a taught point gets the robot's X
        // 500. This tells a copy from a touch-up below.
        DeclarePoint("P1", 1);
        DeclarePoint("P2", 2);
        DeclarePoint("P3", 3);
        // Set before the form is opened, so that the form is opened as that of an existing line.
        state.EditExistingLine = true;
        OpenForm(variant).Get(field).SetValue(name);
    }

    // Both the dialog known to the host and the object that handles its answer have to be
    // released.
    bool DialogIsOver() const { return !state.OpenHostDialog && !state.PointDialogHolder; }
};

TEST_F(ImplicitTouch, TeachesTheNewPointOfANewLineOnce) {
    OpenForm("LIN");
    // Pasting a line teaches nothing, even if its point does not exist.
    EXPECT_EQ(Accept(call_mode::kPaste), Status::Ok);
    EXPECT_EQ(Get("XP1"), "nothing");

    EXPECT_EQ(Accept(), Status::Ok);
    // The robot moves between the two calls, so a second touch-up would show in X, which must
    // still be 500.
    host.Jog({.x = 1});
    EXPECT_EQ(Accept(), Status::Ok);
    EXPECT_EQ(TakeMessages(), Texts{"message PointImplizitTouched (MVQUARN, 104): P1"});
    EXPECT_EQ(Get("XP1.X"), "500");
    EXPECT_TRUE(Get("$COOP_UPDATE").ends_with(R"(FLAG 2,TYPE 1,NAME[] "XP1"})")) << Get("$COOP_UPDATE");
}

TEST_F(ImplicitTouch, NeverTeachesTheFirstOfTwoPoints) {
    CInlineForm& form = OpenForm("CIRC");
    // The first point, AUX, does not exist and is not taught from the robot's position. The
    // variant only decides what it is called in the message: a help point for CIRC, a start point
    // for NORMAL.
    form.Get(kPoint1).SetValue("AUX");
    EXPECT_EQ(Accept(), Status::FirstPointPending);
    form.Variante = "NORMAL";
    EXPECT_EQ(Accept(), Status::FirstPointPending);

    DeclarePoint("AUX", 1);
    // With AUX declared the second point has its turn, and a refused touch-up leaves that one
    // pending.
    host.Knobs().touchUpRefused = true;
    EXPECT_EQ(Accept(), Status::SecondPointPending);
    host.Knobs().touchUpRefused = false;
    form.Variante = "CIRC";
    EXPECT_EQ(Accept(), Status::Ok);
    EXPECT_EQ(TakeMessages(), (Texts{"message HelpPointUnTouched (MVQUARN, 21): AUX",
                                     "message StartPointUnTouched (DERAVIDEDOZ, 21): AUX",
                                     "message SearchPointUnTouched (DERAVIDEDOZ, 20): P2",
                                     "message TargetPointImplizitTouched (MVQUARN, 104): P2"}));
}

TEST_F(ImplicitTouch, TeachesTheSecondPointOfALineThatBecameACircle) {
    Rename("LIN", kPoint1, "P1");
    // Only the current form is replaced. The line was opened as a LIN, which had no second point
    // to copy from, so the unknown P9 is taught without a question.
    state.CurrentIlf = state.IlfCatalog.At("CIRC");
    state.CurrentIlf->Get(kPoint2).SetValue("P9");
    EXPECT_EQ(Accept(), Status::Ok);
    EXPECT_EQ(Get("XP9.X"), "500");
}

TEST_F(ImplicitTouch, AsksAboutATakenSecondPointOfALineThatBecameACircle) {
    // Yes comes last because it overwrites the X of 2 that the other rows expect. Cancel gives no
    // verdict and leads back to the form, No goes on with the point as it is.
    const struct {
        std::string_view answer;
        Verdict verdict;
        std::string_view x;
        Texts messages;
    } cases[] = {
        {"Cancel", Verdict::None, "2", {}},
        {"No", Verdict::Confirmed, "2", {}},
        {"Yes", Verdict::Confirmed, "500", {"message TargetPointTouched (MVQUARN, 0): P2"}},
    };
    Rename("LIN", kPoint1, "P1");
    state.CurrentIlf = state.IlfCatalog.At("CIRC");
    state.CurrentIlf->Get(kPoint1).SetValue("P1");
    state.CurrentIlf->Get(kPoint2).SetValue("P2");
    for (const auto& [answer, verdict, x, messages] : cases) {
        EXPECT_EQ(Accept(), Status::SecondPointPending);
        EXPECT_EQ(TakeMessages(), Texts{"dialog DlgTouchUpExistingPoint: Cancel Yes No"});
        EXPECT_EQ(Answer(answer), verdict) << answer;
        EXPECT_EQ(Get("XP2.X"), x) << answer;
        EXPECT_EQ(TakeMessages(), messages);
    }
}

TEST_F(ImplicitTouch, RespectsRightsAndRuntimeValues) {
    OpenForm("CIRC");
    // Both points are reported, not just the first, and neither is taught.
    host.Knobs().runtimeValues = {"XP1", "XP2"};
    EXPECT_EQ(Accept(), Status::PointOrFrameCondition);
    EXPECT_EQ(TakeMessages(), (Texts{"message RuntimeValueTouchUpNotAllowed (MVQUARN, 32): XP1",
                                     "message RuntimeValueTouchUpNotAllowed (MVQUARN, 32): XP2"}));
    DeclarePoint("P1", 1);
    host.Knobs().touchUpUnrestricted = false;
    host.Knobs().touchUpRightLimited = true;
    EXPECT_EQ(Accept(), Status::PointOrFrameCondition);
    EXPECT_EQ(TakeMessages(), Texts{"message LimitPointCorrectionTouchUpNotAllowed (MVQUARN, 30)"});

    host.Knobs().runtimeValues.clear();
    // The restricted right still holds here. Whichever of the first 30 host calls fails, the
    // failure must not be taken for permission, so P2 stays untaught.
    for (int call = 1; call <= 30; ++call) {
        host.Faults().Arm(call);
        EXPECT_NE(Accept(), Status::Ok);
        ASSERT_EQ(Get("XP2"), "nothing") << "taught after a failure of call " << call;
    }
}

TEST_F(ImplicitTouch, AsksAboutARenamedPoint) {
    // The answers mean different things in the two dialogs. For a new name, Yes copies the old
    // point P1 (X 1) and No teaches the robot's position (X 500). For P3, which exists, Yes
    // teaches and No keeps X 3. Cancel changes nothing in either. The rows with P3 depend on their
    // order, since Yes overwrites it.
    const struct {
        std::string_view name;
        std::string_view answer;
        Verdict verdict;
        std::string_view x;
        Texts messages;
    } cases[] = {
        {"NEW1", "Yes", Verdict::Confirmed, "1", {"message PointCopied (MVQUARN, 0): NEW1"}},
        {"NEW2", "No", Verdict::Confirmed, "500", {"message PointImplizitTouched (MVQUARN, 0): NEW2"}},
        {"NEW3", "Cancel", Verdict::None, "nothing", {}},
        {"P3", "Cancel", Verdict::None, "3", {}},
        {"P3", "No", Verdict::Confirmed, "3", {}},
        {"P3", "Yes", Verdict::Confirmed, "500", {"message PointTouched (MVQUARN, 0): P3"}},
    };
    state.ChangeLogOn = true;
    Rename("LIN", kPoint1, "HOME");
    EXPECT_EQ(Accept(), Status::Ok) << "a global point is used as it is";
    for (const auto& [name, answer, verdict, x, messages] : cases) {
        state.CurrentIlf->Get(kPoint1).SetValue(name);
        EXPECT_EQ(Accept(), Status::PointOrFrameCondition);
        EXPECT_EQ(TakeMessages(), Texts{name == "P3" ? "dialog DlgTouchUpExistingPoint: Cancel Yes No"
                                                     : "dialog DlgCopyPreviousPosition: Cancel Yes No"});
        EXPECT_EQ(Answer(answer), verdict) << name << ' ' << answer;
        EXPECT_EQ(Get(Concat('X', name, ".X")), x);
        EXPECT_EQ(TakeMessages(), messages);
        EXPECT_TRUE(DialogIsOver());
    }
    // Only the copy and the touch-up of the existing point are logged. Teaching NEW2 is not.
    EXPECT_EQ(TakeLog(), (Texts{"TouchUp|Point, NEW1", "TouchUp|Point, P3"}));
}

TEST_F(ImplicitTouch, AsksWithThePointAndItsFramesAndTellsTheCellWhatWasTaught) {
    const auto coopUpdate = [&] { return Get("$COOP_UPDATE"); };
    // Empties the log after reading, so each check sees only the records since the one before.
    const auto records = [&] {
        std::vector<std::string> texts;
        for (const auto& record : host.Display().Log()) {
            texts.push_back(Concat(record.event, '|', record.source, '|', record.module, '|', record.level, '|',
                                   record.category, '|', record.number1, '|', record.number2));
        }
        host.Display().ClearLog();
        return texts;
    };
    state.ChangeLogOn = true;
    Rename("LIN", kPoint1, "NEW");
    ChooseFrames(4, 5);
    EXPECT_EQ(Accept(), Status::PointOrFrameCondition);
    ASSERT_NE(host.Display().OpenDialog(), nullptr);
    // The dialog gets the point's name, then tool, base and mode as chosen in the form, not those
    // of the old point.
    EXPECT_EQ(host.Display().OpenDialog()->params, (Texts{"NEW", "TOOL_DATA[4]", "BASE_DATA[5]", "#BASE"}));
    const auto before = coopUpdate();
    EXPECT_EQ(Answer("Yes"), Verdict::Confirmed);
    EXPECT_EQ(coopUpdate(), before) << "a copy is no touch-up";
    EXPECT_EQ(records(), Texts{"TouchUp|MV_ORVO|MVQUARN|10|MVQUARN|2|2"});

    state.CurrentIlf->Get(kPoint1).SetValue("NEW2");
    Accept();
    EXPECT_EQ(Answer("No"), Verdict::Confirmed);
    // The cell is told of a point taught in an existing line with TYPE 2; the new line in the
    // first test gives TYPE 1.
    EXPECT_TRUE(coopUpdate().ends_with(R"(FLAG 2,TYPE 2,NAME[] "XNEW2"})")) << coopUpdate();
    EXPECT_EQ(records(), Texts{}) << "the robot's position taught into a new name is not logged";

    state.CurrentIlf->Get(kPoint1).SetValue("P3");
    Accept();
    EXPECT_EQ(host.Display().OpenDialog()->params, (Texts{"P3", "TOOL_DATA[4]", "BASE_DATA[5]", "#BASE"}));
    EXPECT_EQ(Answer("Yes"), Verdict::Confirmed);
    EXPECT_TRUE(coopUpdate().ends_with(R"(FLAG 2,TYPE 2,NAME[] "XP3"})")) << coopUpdate();
    EXPECT_EQ(records(), Texts{"TouchUp|MV_ORVO|MVQUARN|10|MVQUARN|2|2"});

    // A new line whose point cannot be taught: the refusal is logged in the name of the implicit touch-up.
    state.EditExistingLine = false;
    host.Knobs().touchUpRefused = true;
    state.CurrentIlf->Get(kPoint1).SetValue("NEW3");
    EXPECT_EQ(Accept(), Status::PointOrFrameCondition);
    EXPECT_EQ(records(), Texts{"PointUnTouched|ImplizitTouch|ImplizitTouch|10|ImplizitTouch|2|2"});

    state.ApproxDisplayText = "C_DIS";
    FirePointMessage(state, "Careful");
    EXPECT_EQ(Answer("Ok"), Verdict::Confirmed);
    EXPECT_EQ(records(), Texts{"Change|MV_ORVO|MVQUARN|100|MVQUARN|2|2"});
}

TEST_F(ImplicitTouch, SettlesTheTwoPointsOfACircleInTurn) {
    Rename("CIRC", kPoint1, "AUX");
    state.ShownIlf->Get(kPoint2).SetValue("HOME");
    state.CurrentIlf->Get(kPoint2).SetValue("END");
    EXPECT_EQ(Accept(), Status::FirstPointPending);
    // The answer settles only the first point, so there is no verdict yet. The next Accept finds
    // AUX done and asks about END.
    EXPECT_EQ(Answer("Yes"), Verdict::None);
    EXPECT_EQ(Accept(), Status::SecondPointPending);
    EXPECT_EQ(Answer("Yes"), Verdict::Confirmed);
    EXPECT_EQ(TakeMessages(), Texts{"message TargetPointCopied (MVQUARN, 0): END"});
    EXPECT_EQ(Get("XAUX"), Get("XP1"));
    // The copy keeps the type of its source: HOME holds axis values, so END is declared as E6AXIS.
    EXPECT_TRUE(Contains(host.DataListText(), "DECL E6AXIS XEND="));
}

TEST_F(ImplicitTouch, ASisterPackageKeepsItsOwnPointMessages) {
    Rename("CIRC", kPoint2, "NEW");
    const auto dialog = std::make_shared<CPointCopy>(state);
    // The kind is the target point, yet under this package name the message is plain PointCopied
    // and not TargetPointCopied as for a circle above.
    dialog->Init({"DlgCopyPreviousPosition", state.Tools->GetModulePath(kProgram), "NEW", {}, PointKind::TargetPoint});
    ASSERT_TRUE(dialog->Fire("MvKelvra", *state.Client));
    EXPECT_EQ(Answer("Yes"), Verdict::Confirmed);
    EXPECT_EQ(TakeMessages(), Texts{"message PointCopied (MVKELVRA, 0): NEW"});
    EXPECT_EQ(Get("XNEW.X"), "2");
}

TEST_F(ImplicitTouch, LeavesTheLastWordToAWarningThatIsDue) {
    // Frame data of that name with tool 9 already exist, but they must not replace tool 4 chosen
    // in the form.
    Declare("DECL FDAT FNEW={TOOL_NO 9}");
    Rename("LIN", kPoint1, "NEW");
    ChooseFrames(4, 0);
    state.WarningDue = true;
    Accept();
    // The point is copied, but the verdict is held back for the warning. The next Accept does not
    // ask about NEW again, although the point exists by then.
    EXPECT_EQ(Answer("Yes"), Verdict::None);
    EXPECT_EQ(Get("XNEW.X"), "1");
    EXPECT_EQ(Frames().Get("TOOL").GetValue(), "4");
    EXPECT_EQ(Accept(), Status::Ok);
}

TEST_F(ImplicitTouch, NeverGoesOnWithoutThePoint) {
    Rename("CIRC", kPoint1, "NEW");
    host.Knobs().touchUpRefused = true;
    Accept();
    // No means teaching the robot's position. As this is refused, the line is rejected, or it
    // would refer to a point that does not exist.
    EXPECT_EQ(Answer("No"), Verdict::Rejected);
    EXPECT_EQ(TakeMessages(), Texts{"message HelpPointUnTouched (MVQUARN, 0): NEW"});

    host.Knobs().dialogsRefused = true;
    // A dialog that the host does not open counts as a failure and must not stay registered as
    // open.
    EXPECT_EQ(Accept(), Status::Failed);
    EXPECT_EQ(state.OpenHostDialog, nullptr);

    host.Knobs().dialogsRefused = false;
    Accept();
    // The edit ends while the question is open, so a late Yes copies nothing and rejects the line.
    DropEditState(state);
    EXPECT_EQ(Answer("Yes"), Verdict::Rejected);
    EXPECT_EQ(TakeMessages(), Texts{"message HelpPointNotCopied (MVQUARN, 0): NEW"});
}

TEST_F(ImplicitTouch, NoFailureOfTheHostLeavesADialogHanging) {
    Rename("LIN", kPoint1, "NEW");
    const auto data = host.DataListText();
    bool fired = true;
    for (int call = 1; fired; ++call) {
        // Puts the data back, so that NEW is unknown again and each round takes the same path.
        host.DataListText(data);
        host.Faults().Arm(call);
        EXPECT_NE(Accept(), Status::Ok);
        Attempt([&] { host.Display().Answer("Yes"); });
        // The armed failure may strike while asking or while answering. The first round in which
        // it does not strike has passed the last call and ends the loop.
        fired = host.Faults().Fired();
        EXPECT_EQ(state.OpenHostDialog, nullptr) << call;
        // A confirmed verdict is allowed despite a failure, but only if the point was really
        // copied.
        if (host.Display().TakeVerdict() == Verdict::Confirmed) {
            EXPECT_EQ(Get("XNEW.X"), "1") << call;
        }
    }
}

TEST_F(ImplicitTouch, AWarningIsAcknowledgedOrEndsTheEdit) {
    state.ChangeLogOn = true;
    ASSERT_TRUE(FirePointMessage(state, "Careful"));
    EXPECT_EQ(TakeMessages(), Texts{"dialog Careful: Cancel Ok"});
    EXPECT_EQ(Answer("Ok"), Verdict::Confirmed);
    state.ApproxDisplayText = "C_DIS";
    FirePointMessage(state, "Careful");
    EXPECT_EQ(Answer("Cancel"), Verdict::Rejected);
    // The second warning takes the place of the first, and the answer goes to the second.
    FirePointMessage(state, "Replaced");
    FirePointMessage(state, "Careful");
    EXPECT_EQ(Answer("Ok"), Verdict::Confirmed);
    // One record for three answers: the first Ok came before ApproxDisplayText was set, and Cancel
    // is not logged.
    EXPECT_EQ(TakeLog(), Texts{"Change| C_DIS"});
    EXPECT_TRUE(DialogIsOver());
}

TEST_F(ImplicitTouch, AnAnswerAfterThePackageHasGoneReachesNobody) {
    {
        ProgramState gone(host);
        gone.Client = host.Client();
        gone.PointDialogs = host.CreatePointDialogs();
        ASSERT_TRUE(FirePointMessage(gone, "Careful"));
        // Makes the first host call fail that the state makes while it is destroyed. An exception
        // leaving the destructor would end the program, so it has to be caught inside.
        host.Faults().Arm(1);
    }
    // Proves that the destructor did call the host. The answer below then finds no one to take it
    // and gives no verdict.
    EXPECT_TRUE(host.Faults().Fired());
    EXPECT_EQ(Answer("Ok"), Verdict::None);
}

}  // namespace
}  // namespace deravidedoz
