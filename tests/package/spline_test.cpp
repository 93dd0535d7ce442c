/*
 * Opens forms inside a spline block and checks what the package hands over, or refuses to. The
 * fixture first lets the package write a block, puts that text into the host and then moves the
 * line number and edit mode into it, so the tests work on the package's own block layout.
 */
#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

/// An empty block, with the empty line of a new instruction right behind its header.
struct InSplineBlock : PackageFixture {
    InSplineBlock() {
        Open("SPL_PARENT", "SPL_CP");
        Accept();
        auto block = GetCode().text;
        Cancel();
        host.Text(block.insert(block.find('\r'), "\r") + "\r");
        line.lineNo = 2;
        editMode = edit_mode::kEditable | edit_mode::kInsideSplineBlock;
    }
};

TEST_F(InSplineBlock, ALineBeforeTheSplineStatementIsSentBehindIt) {
    const struct {
        std::string_view command;
        std::string_view variant;
        std::string_view change;
        std::string_view written;
    } cases[] = {
        {"SPLINE", "SLIN", "%P 2:SEAM", "\rSLIN XSEAM\r"},
        {"COMMENT", "NORMAL", "%P 2:seam", "; seam;%{E}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Open(c.command, c.variant);
        Change(c.change);
        ASSERT_EQ(Accept(), callback::kAccepted);
        const auto reference = GetCode();
        EXPECT_EQ(reference.text, "");
        EXPECT_EQ(reference.search, "OrvoControls.Line:5");
        EXPECT_EQ(reference.flags, callback::kLineReference);

        const auto code = GetCode();
        EXPECT_TRUE(Contains(code.text, c.written)) << code.text;
        EXPECT_EQ(code.search, "");
        EXPECT_EQ(code.flags, callback::kNone);
        Cancel();
    }
}

TEST_F(InSplineBlock, AMonitoredSegmentIsNotWrittenWithoutItsDataSet) {
    // The default is once an INT and once a data set with T11 alone. Accept still succeeds in both
    // cases; the failure shows in GetCode.
    for (const auto* defaults : {"DECL INT TMDEFAULT=1", "DECL TQM_TQDAT_T TMDEFAULT={T11 90}"}) {
        SCOPED_TRACE(defaults);
        ASSERT_TRUE(host.DeclareGlobal(defaults));
        line.lineNo = 6;
        Open("SPLINE", "SPL");
        Focus(2);
        GetParamList();
        ChangeParams("%P 1:1:TRUE");
        ASSERT_EQ(Accept(), callback::kAccepted);
        const auto code = GetCode();
        EXPECT_EQ(code.text, "");
        EXPECT_EQ(code.flags, callback::kFailed);
        EXPECT_EQ(LastError(), Status::Failed);
        Cancel();
    }
}

}  // namespace
}  // namespace deravidedoz
