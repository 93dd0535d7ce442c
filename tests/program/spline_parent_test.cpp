#include "program/spline_parent.h"

#include "program/insert_position.h"
#include "program/program_fixture.h"

namespace deravidedoz {
namespace {

using SplineParent = ProgramTest;

TEST_F(SplineParent, GivesASegmentTheValuesOfItsBlock) {
    ProgramWithBlock();
    ASSERT_TRUE(FillSplineParentInfo(state, kProgram, 3));
    const CMoxModel& model = state.EditModel();
    EXPECT_EQ(Concat(model.ParentToolNo, ' ', model.ParentBaseNo, ' ', model.ParentIpoMode, ' ', model.ParentCpVel),
              "2 3 #TCP 0.5");
    EXPECT_EQ(model.ParentParams, "%P 1:S1, 2:0.5, 3:CPDAT1");
    EXPECT_EQ(model.ParentCPDAT, "{LDAT: ACC 55}");
    EXPECT_EQ(model.StartLineNo, 2);

    // There is no copied model yet, so there is nothing to agree with.
    EXPECT_FALSE(SameParentFrames(state));
    state.CopyModel = model.Copy();
    EXPECT_TRUE(SameParentFrames(state));
    state.EditModel().ParentIpoMode = kIpoBase;
    EXPECT_FALSE(SameParentFrames(state));
    // A copy from outside any block agrees with none, not even with frames that are all left empty.
    state.CopyModel->ForgetSplineParent();
    state.EditModel().ForgetSplineParent();
    EXPECT_FALSE(SameParentFrames(state));

    Declare("DECL FDAT FP7={TQ_STATE TRUE}");
    EXPECT_EQ(GetFoldPointValue(state, kProgram, 3, "SPLINE", "SPL"), "{FDAT: TQ_STATE TRUE}");
}

TEST_F(SplineParent, HasNoValuesOutsideABlockOrWithoutItsFrames) {
    ProgramWithBlock();
    EXPECT_FALSE(FillSplineParentInfo(state, kProgram, 8));
    EXPECT_FALSE(FillSplineParentInfo(state, kProgram, 10));
    // FS2 exists but has no IPO_FRAME, S9 has no declaration, and the empty text names no block.
    // These are ordinary refusals and leave the status Ok, while the unknown variant further down
    // is reported as a failure.
    Declare("DECL FDAT FS2={TOOL_NO 1,BASE_NO 1}");
    for (const auto* params : {"%P 1:S2", "%P 1:S9", ""}) {
        EXPECT_FALSE(GetSplineParentValues(state, params, kProgram, kSplineParent, kSplineParentVariant)) << params;
    }
    EXPECT_EQ(TakeStatus(), Status::Ok);
    EXPECT_FALSE(FillSplineParentInfo(state, kProgram, 3, kSplineParent, "OTHER"));
    EXPECT_EQ(TakeStatus(), Status::UnknownVariant);
}

TEST_F(SplineParent, DecidesWhatMayStandWhere) {
    constexpr int kInBlock = 5;
    constexpr int kElsewhere = 8;
    constexpr std::string_view kOpened = "NotAllowedInsideAnOpenedFold";
    constexpr std::string_view kInside = "NotAllowedInsideAnOpenedSplineFold";
    constexpr std::string_view kOutside = "NotAllowedOutsideAnOpenedSplineFold";
    const struct {
        std::int16_t edMode;
        int line;
        bool existing;
        std::vector<std::string_view> refusals;  ///< of a segment, a motion, a block and a comment
    } cases[] = {
        {0x13, kInBlock, false, {kOpened, kOpened, kOpened, kOpened}},
        {0x13, kInBlock, true, {"", "", "", ""}},
        {0x13, kElsewhere, true, {kOutside, "", "", ""}},
        {0x23, kElsewhere, false, {kOpened, kOpened, kOpened, kOpened}},
        {0x23, kElsewhere, true, {kOutside, "", "", ""}},
        {0x23, kInBlock, false, {"", kInside, kInside, ""}},
        {0x23, kInBlock, true, {"", kInside, "", ""}},
        {0x33, kInBlock, false, {kOutside, "", "", ""}},
        {0x03, kElsewhere, false, {kOutside, "", "", ""}},
        {0x03, kInBlock, false, {"", "", "", ""}},
    };
    // These two checks must run before a program is loaded. Mode 0x30 is refused under module TH,
    // and 0x03 fails because there is no text to look at.
    EXPECT_EQ(CheckInsertInFold(state, 1, 0x30).value().module, "TH");
    EXPECT_EQ(CheckInsertInFold(state, 1, 0x03).value().key, "ErrorGettingPlyview");

    ProgramWithBlock();
    for (const auto& [edMode, line, existing, refusals] : cases) {
        state.EditExistingLine = existing;
        std::vector<std::string_view> found;
        // The variants follow the column order of the refusals, and an empty key means allowed.
        // Collecting all four first shows the whole row when one differs.
        for (const auto* variant : {"SPL", "LIN", "SPL_CP", "NORMAL"}) {
            OpenForm(variant);
            found.push_back(CheckInsertInFold(state, line, edMode).value_or(Message{}).key);
        }
        // The mode prints in decimal, so the row for 0x13 is reported as 19.
        EXPECT_EQ(found, refusals) << edMode << " on line " << line << (existing ? ", existing" : ", new");
    }
}

// The reference is start line plus offset, 10 + 3 = 13. Asking for it also clears LineBeforeFold,
// so the flag serves a single request.
TEST_F(SplineParent, RefersTheHostToTheFirstSegment) {
    state.EditModel().StartLineNo = 10;
    state.EditModel().StartLineOffset = 3;
    state.LineBeforeFold = true;
    EXPECT_EQ(GetLineReference(state), "OrvoControls.Line:13");
    EXPECT_FALSE(state.LineBeforeFold);
}

}  // namespace
}  // namespace deravidedoz
