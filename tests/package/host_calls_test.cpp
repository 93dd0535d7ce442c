/*
 * Goes through the calls a host makes to the package and checks what each one answers: flags,
 * status, messages, and the description, soft key bar or handle that the host keeps. Most tests
 * open a line, move the focus or change fields, and cancel. A status is that of the latest call,
 * whereas messages collect until they are taken, so several tests take them early to see only
 * those of the call under test. Permission is asked without a form and depends on modes, the line
 * and the module text.
 */
#include <functional>

#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

using namespace callback;

// Opening with these parameters means an existing line, and opening without them a new one. The
// soft key bar shows the difference.
constexpr std::string_view kStoredPtp = "%P 1:PTP, 2:P1, 3:, 5:100, 7:PDAT1";
constexpr std::string_view kInternalErrorShown = "message InternalError (DERAVIDEDOZ, 0)";

using HostCalls = PackageFixture;

TEST_F(HostCalls, WithoutAFormEachFailsInItsOwnWay) {
    struct Case {
        std::string_view name;
        std::function<bool()> answersFailure;
        Status status;
        std::string_view message;
    };
    constexpr std::string_view kNoForm = "message NoInlineForm (DERAVIDEDOZ, 0)";
    const auto pressKey = [&] {
        // Starts as none, so the failure flag must have been written by the call.
        std::int32_t flags = kNone;
        return package.IXVP_ModulProc(flags, 5, "PTP") == -3 && flags == kFailed;
    };
    // A case without a message expects that there is none, because joining no messages gives an
    // empty text.
    const Case cases[] = {
        {"focus", [&] { return Focus(1) == kFailed; }, Status::NoCurrentForm},
        {"bar", [&] { return SoftKeyBar() == "999"; }, Status::Failed},
        {"change", [&] { return Change("%P 2:P1") == kFailed; }, Status::Failed},
        {"list", [&] { return GetParamList().empty() && handle.empty(); }, Status::NoCurrentForm, kNoForm},
        {"parameter", [&] { return ChangeParams("%P 1:1:2") == kFailed; }, Status::NoCurrentForm, kNoForm},
        {"key", pressKey, Status::Failed, kInternalErrorShown},
        {"text", [&] { return GetCode().flags == kFailed; }, Status::Failed, kInternalErrorShown},
    };
    // Leaves the host with the handle of a closed form. The list call has to clear it, and the
    // parameter call has to complain of the missing form and not of the handle.
    Open("MOVE", "PTP");
    Focus(2);
    GetParamList();
    Cancel();
    for (const auto& [name, answersFailure, status, message] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(answersFailure());
        EXPECT_EQ(LastError(), status);
        EXPECT_EQ(Join(TakeMessages(), "\n"), message);
    }
}

TEST_F(HostCalls, SoftKeysThatAreNotKnownDoNothing) {
    struct Case {
        std::int16_t procedure;
        std::string_view word;
    };
    // Both the number and the word have to match, and the case counts: procedure 4 knows "IBUS"
    // but not "ibus".
    constexpr Case kUnknown[] = {{0, ""}, {9, "PTP"}, {99, "IBUS"}, {4, "MAP"}, {4, "ibus"}, {3, "OUT"}, {1, "SPL"}};
    const auto pressAll = [&] {
        for (const auto& [procedure, word] : kUnknown) {
            SCOPED_TRACE(Concat(procedure, ' ', word));
            // Starts as failed, so the test sees that the call resets the flags.
            std::int32_t flags = kFailed;
            EXPECT_EQ(package.IXVP_ModulProc(flags, procedure, word), 0);
            EXPECT_EQ(flags, kNone);
            EXPECT_EQ(LastError(), Status::Ok);
            EXPECT_EQ(TakeMessages(), Texts{});
        }
    };
    pressAll();
    // Nor does a key that does nothing leave a variant behind for the next opening.
    EXPECT_EQ(Open("WAIT", "WAIT"), kFormFilled);
    EXPECT_TRUE(Contains(description, "WAIT Time=")) << description;
    // Pressed again with a form open: the refresh must still show the same WAIT line.
    pressAll();
    EXPECT_EQ(Refresh(), kFormFilled);
    EXPECT_TRUE(Contains(description, "WAIT Time=")) << description;
}

TEST_F(HostCalls, WithoutAFormOnlyTheKeysThatChooseACommandWork) {
    std::int32_t flags = kNone;
    // This key works on a field of the open form, so without a form it fails.
    EXPECT_EQ(package.IXVP_ModulProc(flags, 3, "FREE_NAME"), -3);
    EXPECT_EQ(flags, kFailed);
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_EQ(TakeMessages(), Texts{std::string(kInternalErrorShown)});

    // This key chooses a command and needs no form. The choice waits for the next opening, which
    // shows IBUS although WAIT is asked for.
    EXPECT_EQ(package.IXVP_ModulProc(flags, 4, "IBUS"), 0);
    EXPECT_EQ(flags, kFormChanged);
    EXPECT_EQ(LastError(), Status::Ok);
    EXPECT_EQ(Open("WAIT", "WAIT"), kFormFilled);
    EXPECT_TRUE(Contains(description, "IBUS ")) << description;
}

TEST_F(HostCalls, AStatusLastsUntilTheNextCall) {
    EXPECT_EQ(Open("MOVE", "NOSUCH"), kFailed);
    EXPECT_EQ(description, "");
    EXPECT_EQ(LastError(), Status::UnknownVariant);
    // Asked twice, since reading the status must not clear it. Only the next call does.
    EXPECT_EQ(LastError(), Status::UnknownVariant);

    EXPECT_EQ(Open("MOVE", ""), kFormFilled);
    EXPECT_EQ(line.variant, "PTP");
    EXPECT_EQ(LastError(), Status::Ok);
}

TEST_F(HostCalls, AFailedOpeningLeavesNoForm) {
    Open("MOVE", "PTP");
    editMode = edit_mode::kOnClosedFold;
    // The refused refresh also gives up the form that was open before, as the failing focus shows.
    EXPECT_EQ(Refresh(), kFailed);
    EXPECT_EQ(LastError(), Status::Refused);
    EXPECT_EQ(Focus(1), kFailed);

    editMode = edit_mode::kEditable;
    host.Knobs().hasModuleText = false;
    EXPECT_EQ(Open("MOVE", "PTP"), kFailed);
    host.RemoveGlobal("$ROB_CAL");
    EXPECT_EQ(Open("MOVE", "PTP"), kFailed);
    EXPECT_EQ(LastError(), Status::Failed);
    // Taken once for all three failures, so their order is checked too.
    EXPECT_EQ(TakeMessages(), (Texts{"message NotAllowed (TH, 30)", "message ErrorGettingPlyview (MVQUARN, 10)",
                                     std::string(kInternalErrorShown)}));
}

TEST_F(HostCalls, ARestartWithoutClientKeepsTheOldOne) {
    package.IXVP_InitMorvel(nullptr, nullptr);
    EXPECT_EQ(Open("MOVE", "LIN"), kFormFilled);
}

TEST_F(HostCalls, TheFocusOpensAndClosesLists) {
    Open("MOVE", "PTP");
    EXPECT_EQ(Focus(2), kHasParamList);
    // Field 2 has a list, but the host has not fetched it, so there is nothing to close.
    EXPECT_EQ(Focus(4), kNone);
    Focus(7);
    GetParamList();
    // From one field with a list to another, the flag for the new list is enough. Only field 5,
    // which has none, asks the host to close the list.
    EXPECT_EQ(Focus(2), kHasParamList);
    EXPECT_EQ(Focus(5), kCloseParamList);
    // The host still holds the handle, but the list was closed with the change of focus.
    EXPECT_EQ(ChangeParams("%P 1:1:50"), kFailed);
    Refresh();
    EXPECT_TRUE(Contains(description, "DEFFIELD 5"));

    TakeMessages();
    EXPECT_EQ(GetParamList(), "");
    EXPECT_EQ(TakeMessages(), Texts{std::string(kInternalErrorShown)});
    // One past the last field of this form, which is field 7.
    EXPECT_EQ(Focus(8), kFailed);
}

TEST_F(HostCalls, AnAuxiliaryPointOffersNoList) {
    // It is a plain name, without frame data. Only the target point of a circle has them.
    for (const std::string_view variant : {"CIRC", "CIRCX"}) {
        SCOPED_TRACE(variant);
        Open("MOVE", variant);
        // Field 3 is the target point and field 2 the auxiliary one. Single bits are tested, as
        // the answer may hold other flags too.
        EXPECT_NE(Focus(3) & kHasParamList, 0);
        EXPECT_FALSE(GetParamList().empty());
        // Fails both when the closing flag is missing and when a list is offered.
        EXPECT_EQ(Focus(2) & (kHasParamList | kCloseParamList), kCloseParamList);
        TakeMessages();
        EXPECT_EQ(GetParamList(), "");
        EXPECT_EQ(handle, "");
        EXPECT_EQ(LastError(), Status::Failed);
        EXPECT_EQ(TakeMessages(), Texts{std::string(kInternalErrorShown)});
        Cancel();
    }
}

TEST_F(HostCalls, TheVelocityUnitBringsItsOwnBar) {
    // Two active units are needed, because with a single one the unit is a static field without a
    // choice.
    RestartWithUnits(R"(<TechParamReal Unit="m/s" FactorSI="1" IlfMode="Active"/>)"
                     R"(<TechParamReal Unit="m/min" FactorSI="60" IlfMode="Active"/>)");
    struct Case {
        std::string_view variant;
        std::int16_t unit;
        std::string_view bar;
    };
    // The circle has one more point in front, so its unit is field 7 instead of 6. The velocity is
    // the field before the unit in both.
    for (const auto& [variant, unit, bar] : {Case{"LIN", 6, "LIN_SKB"}, Case{"CIRC", 7, "CIRC_SKB"}}) {
        SCOPED_TRACE(variant);
        Open("MOVE", variant);
        EXPECT_EQ(Focus(unit), kFormFilled);
        EXPECT_EQ(SoftKeyBar(), "UNIT_CPVEL_SKB");
        // The velocity has no bar of its own, so the form's shows, and that is the motion's again.
        EXPECT_EQ(Focus(unit - 1), kFormFilled);
        EXPECT_EQ(SoftKeyBar(), bar);
        EXPECT_EQ(Focus(unit), kFormFilled);
        // The point also offers its list, so only the one flag is tested here.
        EXPECT_NE(Focus(2) & kFormFilled, 0);
        EXPECT_EQ(SoftKeyBar(), bar);
        Cancel();
    }
    // Neither a PTP nor a WAIT has a unit field, so moving the focus changes no bar.
    Open("MOVE", "PTP");
    EXPECT_EQ(Focus(5), kNone);
    EXPECT_EQ(SoftKeyBar(), "PTP_SKB");
    Cancel();
    Open("WAIT", "WAIT");
    EXPECT_EQ(Focus(1), kNone);
}

TEST_F(HostCalls, AListIsChangedOnlyThroughItsHandle) {
    Open("MOVE", "LIN");
    EXPECT_EQ(Focus(2), kHasParamList | kFormFilled);
    const auto before = GetParamList();
    // The handle ends with command and variant, so a list of another motion type can be told
    // apart.
    EXPECT_EQ(handle, "MovesMOVELIN");

    // Looks like a handle but belongs to a form that is not open.
    handle = "MovesMOVEPTP";
    EXPECT_EQ(ChangeParams("%P 1:1:5"), kFailed);
    EXPECT_EQ(LastError(), Status::UnknownHandle);
    EXPECT_EQ(TakeMessages(), Texts{"message ParamListHandleUnknown (DERAVIDEDOZ, 0)"});
    // Shows that the refused change left the list as it was. Fetching it also gives the host the
    // right handle again, which the next change needs.
    EXPECT_EQ(GetParamList(), before);

    // Two parameters in one call: tool 5 and base 6 both have to reach the text.
    EXPECT_EQ(ChangeParams("%P 1:1:5, 1:2:6"), kNone);
    Accept();
    EXPECT_TRUE(Contains(GetCode().text, " Tool[5] Base[6];"));
}

TEST_F(HostCalls, AnExistingLineKeepsItsBarThroughASwitch) {
    Open("MOVE", "PTP");
    EXPECT_EQ(SoftKeyBar(), "PTP_SKB");
    Cancel();

    Open("MOVE", "PTP", kStoredPtp);
    EXPECT_EQ(SoftKeyBar(), "MOD_PTP_SKB");
    // The flags grow with the effect: a number needs nothing, another data set brings its own
    // list, and another motion type changes the whole form.
    EXPECT_EQ(Change("%P 5:50"), kNone);
    EXPECT_EQ(Change("%P 7:PDAT2"), kHasParamList);
    EXPECT_EQ(Change("%P 1:LIN"), kFormChanged | kFormFilled);
    EXPECT_EQ(line.variant, "LIN");
    // After a switch of type the host asks for the new form. The line was not new, so the bar is
    // again one for existing lines.
    Refresh();
    EXPECT_EQ(SoftKeyBar(), "MOD_LIN_SKB");
}

TEST_F(HostCalls, ARefusedRefreshIsStillAboutTheExistingLine) {
    Open("MOVE", "PTP", kStoredPtp);
    // The switch is still open when the next refresh is refused. That refresh must not use up the
    // knowledge that the line exists.
    EXPECT_EQ(Change("%P 1:LIN"), kFormChanged | kFormFilled);

    // A line that may not be edited here: refused without a form, and what the host holds stays as it is.
    editMode = edit_mode::kOnClosedFold;
    // A marker text, to see whether a refused refresh touches what the host holds.
    description = "as the host had it";
    EXPECT_EQ(Refresh(), kFailed);
    EXPECT_EQ(LastError(), Status::Refused);
    EXPECT_EQ(description, "as the host had it");
    EXPECT_EQ(Focus(1), kFailed);

    editMode = edit_mode::kEditable;
    EXPECT_EQ(Refresh(), kFormFilled);
    EXPECT_EQ(SoftKeyBar(), "MOD_LIN_SKB");

    // A form that is not found empties the description.
    line.variant = "NOSUCH";
    description = "as the host had it";
    EXPECT_EQ(Refresh(), kFailed);
    EXPECT_EQ(LastError(), Status::UnknownVariant);
    EXPECT_EQ(description, "");
}

TEST_F(HostCalls, EachModeHasItsOwnPermission) {
    struct Case {
        std::int16_t mode;
        std::int16_t editMode;
        std::string_view destination;
        bool allowed;
        std::string_view message;
    };
    constexpr std::string_view kNotAllowed = "message NotAllowed (TH, 30)";
    constexpr std::string_view kInsideFold = "message NotAllowedInsideAnOpenedFold (MVQUARN, 30)";
    constexpr std::string_view kOtherCase = "/R1/Main.SRC";
    // A refusal is an answer and no error, so flags and status stay clear in every row. The last
    // two rows are refused without a message. Edit mode 0x03 stops an insertion and a reopening,
    // and the pastes that are refused with a message are those into an opened fold.
    constexpr Case kCases[] = {
        {call_mode::kInsert, 0x00, kProgram, true},
        {call_mode::kInsert, 0x03, kOtherCase, false, kNotAllowed},
        {call_mode::kReopen, 0x03, kOtherCase, false, kNotAllowed},
        {call_mode::kChange, 0x00, kOtherCase, true},
        {call_mode::kUnchecked, 0x00, kOtherCase, true},
        {call_mode::kCopy, 0x00, kOtherCase, true},
        {call_mode::kDelete, 0x11, kProgram, true},
        {call_mode::kDelete, 0x30, kProgram, false, kNotAllowed},
        {call_mode::kPaste, 0x35, kOtherCase, true},
        {call_mode::kPaste, 0x13, kProgram, false, kInsideFold},
        {call_mode::kPaste, 0x23, kProgram, false, kInsideFold},
        {call_mode::kPaste, 0x43, kProgram, false},
        {7, 0x03, kProgram, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(Concat("mode ", c.mode, ", edit mode ", c.editMode));
        std::int32_t flags = kFailed;
        EXPECT_EQ(package.IXVP_IsAllowed(flags, kStoredPtp, kProgram, c.destination, 1, c.editMode, "MOVE", "PTP", "",
                                         c.mode),
                  c.allowed);
        EXPECT_EQ(flags, kNone);
        EXPECT_EQ(LastError(), Status::Ok);
        EXPECT_EQ(Join(TakeMessages(), "\n"), c.message);
    }
}

TEST_F(HostCalls, APasteIntoAnOpenedSplineBlockDependsOnTheLineAndTheCommand) {
    host.Text(
        ";FOLD SPLINE S1 Vel=2 m/s LDAT1;%{P}%R 5.5.32,%MDERAVIDEDOZ,%CSPL_PARENT,%VSPL_CP,%P 2:S1, 3:, 5:2, 7:LDAT1\n"
        ";FOLD ;%{H}\n"
        "SPLINE WITH $VEL= SVEL_CP( 2)\n"
        ";ENDFOLD\n"
        "\n"
        ";FOLD ;%{H}\n"
        "ENDSPLINE \n"
        ";ENDFOLD\n"
        ";ENDFOLD ENDSPLINE ;%{V}\n"
        ";FOLD plain\n"
        "\n"
        ";ENDFOLD\n");
    constexpr std::string_view kInBlock = "message NotAllowedInsideAnOpenedSplineFold (MVQUARN, 30)";
    constexpr std::string_view kAtEnd = "message InsertNotAllowedAtThisLine (MVQUARN, 30)";
    constexpr std::string_view kInFold = "message NotAllowedInsideAnOpenedFold (MVQUARN, 30)";
    const struct {
        std::int16_t lineNo;
        std::string_view command;
        std::string_view variant;
        bool allowed;
        std::string_view message;
    } cases[] = {
        {5, "SPLINE", "SLIN", true, ""},
        // A motion is made a segment, whatever its form says of its place.
        {5, "MOVE", "PTP", true, ""},
        {5, "OUT", "OUTX", false, kInBlock},
        {5, "SPL_PARENT", "SPL_CP", false, kInBlock},
        {5, "NOSUCH", "CMD", false, ""},
        {9, "SPLINE", "SLIN", false, kAtEnd},
        {11, "SPLINE", "SLIN", false, kInFold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.command, ' ', c.variant, " on line ", c.lineNo));
        std::int32_t flags = kFailed;
        // Edit mode 0x23 is refused in an ordinary fold. It is the module text around the line
        // that makes the exception for splines.
        EXPECT_EQ(package.IXVP_IsAllowed(flags, "", kProgram, kProgram, c.lineNo, 0x23, c.command, c.variant, "",
                                         call_mode::kPaste),
                  c.allowed);
        EXPECT_EQ(flags, kNone);
        EXPECT_EQ(LastError(), Status::Ok);
        EXPECT_EQ(Join(TakeMessages(), "\n"), c.message);
    }
}

TEST_F(HostCalls, ACopiedSegmentReadsWhetherItsPointIsMonitored) {
    host.Text(
        ";FOLD SPLINE S1 Vel=2 m/s LDAT1;%{P}%R 5.5.32,%MDERAVIDEDOZ,%CSPL_PARENT,%VSPL_CP,%P 2:S1, 3:, 5:2, 7:LDAT1\n"
        ";FOLD ;%{H}\n"
        "SPLINE WITH $VEL= SVEL_CP( 2)\n"
        ";ENDFOLD\n"
        ";FOLD SLIN P1;%{E}%R 5.5.32,%MDERAVIDEDOZ,%CSPLINE,%VSLIN,%P 1:SLIN, 2:P1\n"
        "SLIN XP1\n"
        ";ENDFOLD\n"
        ";FOLD ;%{H}\n"
        "ENDSPLINE \n"
        ";ENDFOLD\n"
        ";ENDFOLD ENDSPLINE ;%{V}\n");
    // The block start and the point both get frame data without TQ_STATE, the form they have in
    // old programs.
    ASSERT_TRUE(host.Declare("DECL FDAT FS1={TOOL_NO 1,BASE_NO 0,IPO_FRAME #BASE}"));
    ASSERT_TRUE(host.Declare("DECL E6POS XP1={X 1,Y 2,Z 3,A 0,B 0,C 0}"));
    ASSERT_TRUE(host.Declare("DECL FDAT FP1={TOOL_NO 1,BASE_NO 0,IPO_FRAME #BASE}"));
    const auto copy = [&] {
        std::int32_t flags = kFailed;
        const bool allowed = package.IXVP_IsAllowed(flags, "%P 1:SLIN, 2:P1", kProgram, kProgram, 5, 0x23, "SPLINE",
                                                    "SLIN", "", call_mode::kCopy);
        EXPECT_EQ(flags, kNone);
        return allowed;
    };
    // Frame data from before there was collision detection lack the member: they were not monitored.
    EXPECT_TRUE(copy());
    EXPECT_EQ(LastError(), Status::Ok);
    EXPECT_EQ(TakeMessages(), Texts{});

    // A member that is there has to say.
    ASSERT_TRUE(host.Put("FP1.TQ_STATE", "#ON"));
    EXPECT_FALSE(copy());
    // Unlike an ordinary refusal, which leaves the status Ok, a value that is neither true nor
    // false is a failure of the call.
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_EQ(TakeMessages(), Texts{std::string(kInternalErrorShown)});
}

TEST_F(HostCalls, ReopeningAcceptsALineWithoutAnOpenForm) {
    host.Declare("DECL E6POS XP1={X 1}");
    // The line is filled in by hand, because no opening has done it.
    line = {std::string(kStoredPtp), line.fileName, 1, "MOVE", "PTP"};
    EXPECT_EQ(Accept(call_mode::kReopen), kAccepted);
    const auto code = GetCode(call_mode::kReopen);
    EXPECT_EQ(code.flags, kNone);
    EXPECT_TRUE(code.text.ends_with("\rPTP XP1 \r;ENDFOLD"));
    // The stored coordinate is unchanged, so reopening did not teach the point again.
    EXPECT_EQ(host.Get("XP1.X"), "1");
}

}  // namespace
}  // namespace deravidedoz
