/*
 * Checks how CMoxModel reads program text: it finds the folds around a line, takes fold lines
 * apart and collects point names from motion commands. The navigation tests load a module with
 * Program and ask about line numbers counted from 1, while the text tests pass strings straight
 * in. A host or pattern failure reaches the test through the shared state and TakeStatus, whereas
 * a mere lack of a match is an empty answer. Point lists grow from call to call, so a test that
 * needs a fresh start clears its list or makes a new model.
 */
#include <array>

#include "program/program_fixture.h"

namespace deravidedoz {
namespace {

using MoxModel = ProgramTest;
using Views = std::vector<std::string_view>;

constexpr std::string_view kNested =
    ";FOLD outer\n"
    ";FOLD a\n"
    ";FOLD deep\n"
    "PTP XP1\n"
    ";ENDFOLD deep\n"
    ";ENDFOLD a\n"
    ";FOLD b\n"
    ";ENDFOLD b\n"
    ";ENDFOLD outer\n"
    "HALT\n";

// Both cases answer a null module, so the status is the one thing that tells them apart: Ok when
// there is no text to read, Failed when the host itself breaks down.
TEST_F(MoxModel, TellsAMissingTextFromAFailingHost) {
    const CMoxModel model(state);
    EXPECT_NE(model.FillMoxModule(), nullptr);
    EXPECT_EQ(model.FillTextModule(""), nullptr);
    host.Knobs().hasModuleText = false;
    EXPECT_EQ(model.FillMoxModule(), nullptr);
    EXPECT_EQ(TakeStatus(), Status::Ok);

    // The armed fault hits the next host call, so a text that would otherwise be usable yields no
    // module.
    host.Faults().Arm(1);
    EXPECT_EQ(model.FillTextModule("HALT"), nullptr);
    EXPECT_EQ(TakeStatus(), Status::Failed);
}

TEST_F(MoxModel, NavigatesFromTheInnermostFold) {
    const IMoxModule* module = Program(std::string(kNested));
    EXPECT_EQ(CMoxModel::GetInnerCode(module, 4), "PTP XP1\n");
    EXPECT_EQ(CMoxModel::GetFoldStartLine(module, 4), ";FOLD deep");
    EXPECT_EQ(CMoxModel::GetFoldEndLine(module, 4), ";ENDFOLD deep");
    EXPECT_EQ(CMoxModel::GetFoldStartLineNo(module, 4), 3);
    EXPECT_EQ(CMoxModel::GetFoldEndLineNo(module, 4), 5);
    EXPECT_EQ(CMoxModel::GetParentStartLine(module, 4), ";FOLD a");
    EXPECT_EQ(CMoxModel::GetParentEndLine(module, 4), ";ENDFOLD a");
    EXPECT_EQ(CMoxModel::GetParentInnerText(module, 4), ";FOLD deep\nPTP XP1\n;ENDFOLD deep\n");
    EXPECT_EQ(CMoxModel::GetNestedInnerCode(module, 4), CMoxModel::GetInnerCode(module, 1));
    EXPECT_EQ(CMoxModel::GetChilds(module, 1), Concat(CMoxModel::GetFold(module, 4), ";FOLD b\n;ENDFOLD b\n"));

    EXPECT_EQ(CMoxModel::GetParentStartLine(module, 9), ";FOLD outer");
    EXPECT_EQ(CMoxModel::GetFold(module, 9), "");
    EXPECT_EQ(CMoxModel::GetActLine(module, 10), "HALT");
}

TEST_F(MoxModel, AnswersEmptyOutsideFoldsAndWithoutAModule) {
    // The cast gives both list elements one type; with a bare nullptr the element type could not
    // be deduced.
    for (const IMoxModule* module : {Program(std::string(kNested)), static_cast<const IMoxModule*>(nullptr)}) {
        for (const int line : {-1, 0, 10, 40000}) {
            // Outside a fold the line number comes back unchanged, even -1 or 40000, so a caller
            // can't take a nonzero result as proof of a fold. Without a module the answer is 0.
            EXPECT_EQ(CMoxModel::GetFoldStartLineNo(module, line), module != nullptr ? line : 0);
            EXPECT_EQ(CMoxModel::GetParentStartLine(module, line), "");
            EXPECT_EQ(CMoxModel::GetNestedInnerCode(module, line), "");
            EXPECT_TRUE(CMoxModel::GetChildCollection(module, line).empty());
        }
        // A line past the end has no value at all, which keeps it distinct from an empty line.
        EXPECT_EQ(CMoxModel::GetActLine(module, 40000), std::nullopt);
    }
}

// The copy keeps what describes the command, such as keyword, parent tool and inner code. It drops
// where the edit took place, its flags and the points already collected, so whoever pastes must
// set the place anew.
TEST_F(MoxModel, CopiesNeitherThePlaceNorTheStateOfTheEdit) {
    CMoxModel model(state);
    model.FileName = "/R1/MAIN.SRC";
    model.Keyword = kSplineParent;
    model.ParentFoldLine = ";FOLD SPLINE S1";
    model.ParentToolNo = 3;
    model.InnerCode = "SPL XP1\n";
    model.FoldParaListName = "CP_PARAMS";
    model.StartLineOffset = 2;
    model.StartLineNo = 12;
    model.ProgLineNo = 13;
    model.EndLineNo = 14;
    model.EdMode = 2;
    model.CopyValid = true;
    model.SplineToMove = true;
    model.MatchSplinePoints(model.InnerCode);

    const auto copy = model.Copy();
    EXPECT_EQ(copy->FileName, model.FileName);
    EXPECT_EQ(copy->Keyword, model.Keyword);
    EXPECT_EQ(copy->ParentToolNo, 3);
    EXPECT_EQ(copy->InnerCode, model.InnerCode);
    EXPECT_EQ(copy->EdMode, 2);
    EXPECT_EQ(copy->ParentFoldLine, "");
    EXPECT_EQ(copy->FoldParaListName, "");
    // One sum checks four numbers at once; in the source model they add up to 2 + 12 + 13 + 14 =
    // 41.
    EXPECT_EQ(copy->StartLineOffset + copy->StartLineNo + copy->ProgLineNo + copy->EndLineNo, 0);
    EXPECT_FALSE(copy->CopyValid);
    EXPECT_FALSE(copy->SplineToMove);
    // The source model holds XP1 by now. The copy has the same inner code but no points until
    // MatchSplinePoints is called on it.
    EXPECT_TRUE(copy->InnerPoints().empty());
}

TEST_F(MoxModel, KnowsASplineBlockByItsOwnMetadata) {
    const IMoxModule* module = ProgramWithBlock();
    for (int line = 1; line <= 10; ++line) {
        EXPECT_EQ(CMoxModel::IsSpecifiedParentFold(module, line, kSplineParentMarker), line <= 6) << line;
    }
    // The marker may be any piece of the block's fold line. An empty one must be refused
    // explicitly, since a plain substring search would find it everywhere.
    EXPECT_TRUE(CMoxModel::IsSpecifiedParentFold(module, 3, "SPLINE S1"));
    EXPECT_FALSE(CMoxModel::IsSpecifiedParentFold(module, 3, ""));
}

// A short line without a tag is read from the comma before the parameter part, so the blank after
// that comma stays in the result. With full metadata the part starts at its percent sign.
TEST_F(MoxModel, ReadsFoldLinesByTheirPieces) {
    EXPECT_EQ(CMoxModel::GetParamFromFold("a, %P 1:x, 2:y"), " %P 1:x, 2:y");
    EXPECT_EQ(CMoxModel::GetParamFromFold("a,b"), "");
    EXPECT_EQ(CMoxModel::GetParamFromFold(";FOLD PTP P1 Vel=100 % PDAT1 Tool[1] Base[0];%{PE}%R 5.5.32,%MDERAVIDEDOZ,"
                                          "%CMOVE,%VPTP,%P 1:PTP, 2:P1, 3:, 5:100, 7:PDAT1"),
              "%P 1:PTP, 2:P1, 3:, 5:100, 7:PDAT1");
    // A comment that quotes a parameter part is not the fold's own.
    EXPECT_EQ(CMoxModel::GetParamFromFold(";FOLD ; a,%P 9:z;%{PE}%R 5.5.32,%MDERAVIDEDOZ,%CCOMMENT,%VNORMAL,%P 1:x"),
              "%P 1:x");
    // The last keyword of the line wins, and it comes without its leading C and without trailing
    // blanks. The variant below keeps its V, so the two results can't be treated alike.
    EXPECT_EQ(CMoxModel::GetKeywordFromFold("%CONE,%CTWO "), "TWO");
    EXPECT_EQ(CMoxModel::GetVarianteFromFold("a, %VPTP"), "VPTP");
    EXPECT_EQ(CMoxModel::GetVarianteFromFold("a"), "");
}

TEST_F(MoxModel, FindsTheDisplayedText) {
    // In the second case the same tag stands in the text and again in the parameter. The cut falls
    // at the tag that full metadata follows, giving "a;%{E}%b". The third case has no metadata, so
    // the last tag decides. An unknown or unfinished tag, a missing fold word or a text that runs
    // over a line end gives an empty answer.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  ;fold   WAIT FOR x;%{PE}%R 1,%MA,%CB,%VC,%P 1:x", "WAIT FOR x"},
        {";FOLD a;%{E}%b;%{PE}%R 1,%MA,%CB,%VC,%P 1:a;%{E}%b", "a;%{E}%b"},
        {";FOLD a;%{E}%b;%{PE}%", "a;%{E}%b"},
        {";FOLD a;%{PEX}%", ""},
        {";FOLD a;%{", ""},
        {"a;%{PE}%", ""},
        {"\n;fold \n WAIT;%{PE}%", "WAIT"},
        {";FOLD a\nb;%{PE}%", ""},
        // Metadata counts only behind its tag, or else the last tag of the line ends the text.
        {";FOLD a;%R 1,%MA,%CB,%VC,%P 1:x", ""},
        {";FOLD a;%{}%MA,%CB,%VC,%P 1:x", ""},
        {";FOLD a;%{}%MA,%CB,%VC,%P 1:x;%{E}%y", "a;%{}%MA,%CB,%VC,%P 1:x"},
    };
    for (const auto& [line, displayed] : cases) EXPECT_EQ(CMoxModel::MatchDisplayedText(line), displayed) << line;
}

TEST_F(MoxModel, TakesOnlyAMatchThatIsTheOnlyOne) {
    const CMoxModel model(state);
    // Letter case and the blanks around the number don't matter, but the closing semicolon does:
    // "Line:12" without it gives nothing. Two matches are ambiguous and also give nothing, rather
    // than the first.
    EXPECT_EQ(model.MatchBlockChangeLineParam("OrvoControls.LINE: 12 ;;"), "12");
    EXPECT_EQ(model.MatchBlockChangeLineParam("Line:12"), "");
    EXPECT_EQ(model.MatchBlockChangeLineParam("Line:1;Line:2;"), "");
    EXPECT_EQ(model.MatchTruncateString("a1 B2", R"(b\d)"), "B2");
    EXPECT_EQ(model.MatchTruncateString("b1 B2", R"(b\d)"), "");
    // No match and several matches are ordinary answers. A pattern that can't be compiled gives
    // the same empty text, but leaves Status::Failed behind.
    EXPECT_EQ(TakeStatus(), Status::Ok);
    EXPECT_EQ(model.MatchTruncateString("a", "("), "");
    EXPECT_EQ(TakeStatus(), Status::Failed);
}

TEST_F(MoxModel, ReadsTheLeadingAggregatesOfAnArray) {
    // The second argument caps the count, so C is not read here. The type before the colon may be
    // empty, and blanks around the content are dropped.
    EXPECT_EQ(CMoxModel::MatchCurlyBracketsStream(" {T: A 1 } {:B 2}{T: C}", 2), (Views{"A 1", "B 2"}));
    // Reading stops at the first thing that is no aggregate: the x ends it although B would be
    // well formed.
    EXPECT_EQ(CMoxModel::MatchCurlyBracketsStream("{T: A} x {T: B}", 16), Views{"A"});
    // A brace in a text is part of it, and an aggregate inside is taken whole.
    EXPECT_EQ(CMoxModel::MatchCurlyBracketsStream(R"({T: N[] "Fo}ur"} {T: N[] "{", F {FRAME: X 1}} {T: C})", 16),
              (Views{R"(N[] "Fo}ur")", R"(N[] "{", F {FRAME: X 1})", "C"}));
    // The quote never closes, so the brace behind it belongs to the text and the second aggregate
    // has no end. What was read before it is kept.
    EXPECT_EQ(CMoxModel::MatchCurlyBracketsStream(R"({T: A} {T: N[] "x})", 16), Views{"A"});
    for (const auto* text : {"", "{", "{A 1}", "{T: A", "{A 1} {T: B}", "{A B: C}"}) {
        EXPECT_EQ(CMoxModel::MatchCurlyBracketsStream(text, 16), Views{}) << text;
    }
}

TEST_F(MoxModel, SplitsBlocksOfLines) {
    // The bar marks a cut that was made and the dot a block left whole, so a failed cut can't pass
    // for one with an empty right side.
    const auto text = [](const BlockCut& cut) { return Concat(cut.left, cut.split ? '|' : '.', cut.right); };
    // The cut swallows the carriage return but leaves the line feed at the head of the right part.
    // A carriage return alone is no line end here, unlike in the point matching.
    EXPECT_EQ(text(CMoxModel::TruncateFirstLine("a\r\nb\r\nc")), "a|\nb\r\nc");
    EXPECT_EQ(text(CMoxModel::TruncateFirstLine("a\rb")), "a\rb.");
    EXPECT_EQ(text(CMoxModel::TruncateLastLine("a\r\nb\r\nc")), "a\r\nb|\nc");
    // A line end at the very end doesn't open an empty last line, so b is the last line and keeps
    // its ending.
    EXPECT_EQ(text(CMoxModel::TruncateLastLine("a\r\nb\r\n")), "a|\nb\r\n");

    constexpr std::string_view kBlock = "A\r\n B1\r\n C\r\nB2\r\nD";
    // Forward, the result is what follows the first match B1; backward, it is what precedes the
    // last match B2. Either way the lines come out without their leading blanks, and no match
    // leaves nothing.
    EXPECT_EQ(CMoxModel::TruncateLinesFarArg(kBlock, true, Views{"B"}), "C\r\nB2\r\nD\r\n");
    EXPECT_EQ(CMoxModel::TruncateLinesFarArg(kBlock, false, Views{"B#"}), "A\r\nB1\r\nC\r\n");
    EXPECT_EQ(CMoxModel::TruncateLinesFarArg(kBlock, true, Views{"Z"}), "");
    // Tokens are used up in order and each drops one line. Forward, the two B tokens remove B1 and
    // B2. Backward, B removes B2 and then D is sought above it, so D and B1 stay. The kept lines
    // retain their blanks.
    EXPECT_EQ(CMoxModel::TruncateTokenLines(kBlock, true, Views{"B", "B"}), "A\r\n C\r\nD\r\n");
    EXPECT_EQ(CMoxModel::TruncateTokenLines(kBlock, false, Views{"B", "D"}), "A\r\n B1\r\n C\r\nD\r\n");
    EXPECT_THROW(CMoxModel::TruncateTokenLines(kBlock, true, {}), Failure);
}

TEST_F(MoxModel, FindsThePointsOfEveryLine) {
    constexpr std::string_view kBlock =
        ";FOLD PTP P9\nPTP XP1\nLIN XP2\rPTP XP1 C_PTP\n CIRC XP3, XP4\nptp xp6\nbf_search ( #MoveWithLin , XP5)\n"
        "\vSLIN\fXP8\n";
    const CMoxModel model(state);
    PointList points;
    model.MatchAllFoldPoints(kBlock, points);
    // A lone carriage return ends a line here, and vertical tab and form feed pass as blanks. The
    // fold line's P9 is ignored, the second XP1 is not added again, and a circle gives its end
    // point XP4 alone.
    EXPECT_EQ(points, (PointList{"XP1", "XP2", "XP4", "xp6", "XP5", "XP8"}));
    // The flag also asks for auxiliary points. The list still holds the first result, so XP3 alone
    // is new and lands at the end.
    model.MatchAllFoldPoints(kBlock, points, true);
    EXPECT_EQ(points, (PointList{"XP1", "XP2", "XP4", "xp6", "XP5", "XP8", "XP3"}));

    // The auxiliary point comes first; a circle that lacks its end point, or a search that goes on in the next
    // line, names nothing there.
    points.clear();
    model.MatchAllFoldPoints("CIRC XP3,XP4\nCIRC XP9\nBF_Search(#MoveWithLin,\nXP7)\nBF_SEARCH(#movewithlin,xP5)\n",
                             points, true);
    EXPECT_EQ(points, (PointList{"XP3", "XP4", "XP9", "xP5"}));
}

// The model gathers points over several calls and ignores letter case when it looks for
// duplicates: xp1 is dropped because XP1 is there, and the second call adds nothing. A spline
// circle gives both of its points, or the one it has.
TEST_F(MoxModel, CollectsEachSplinePointOnce) {
    CMoxModel model(state);
    model.MatchSplinePoints("SPL XP1\nSLIN XP2 WITH $VEL=1\nSCIRC XP3, XP4\nSCIRC XP5\nSPL xp1\nspl XP6\nLIN XP7\n");
    model.MatchSplinePoints("SPL XP2\n");
    EXPECT_EQ(model.InnerPoints(), (PointList{"XP1", "XP2", "XP3", "XP4", "XP5", "XP6"}));
}

TEST_F(MoxModel, KnowsCommandsInAnyLetterCase) {
    enum class Matcher { All, Linear, Spline };
    struct Case {
        Matcher matcher;
        std::string_view text;
        PointList points;
    };
    const Case cases[] = {
        {Matcher::All, "ptp XP1\nLin XP2\ncirc XP3, XP4\n", {"XP1", "XP2", "XP4"}},
        {Matcher::All, "Spl XP5\nsLIN XP6\nScirc XP7, XP8\n", {"XP5", "XP6", "XP8"}},
        {Matcher::All, "bf_SEARCH(#movewithLIN, xP9)\n", {"xP9"}},
        {Matcher::Linear, "lin XP1\nLiN XP2\nptp XP3\n", {"XP1", "XP2"}},
        {Matcher::Spline, "SPL XP2\nspl XP3\n", {"XP2", "XP3"}},
        {Matcher::Spline, "  Slin XP4\nsCirc XP5, XP6\nspline with $vel=1\nsplXP7\n", {"XP4", "XP5", "XP6"}},
    };
    for (const auto& [matcher, text, expected] : cases) {
        // Each case needs its own model, since the spline points of an earlier case would
        // otherwise still be in it.
        CMoxModel model(state);
        PointList points;
        switch (matcher) {
        case Matcher::All:
            model.MatchAllFoldPoints(text, points);
            break;
        case Matcher::Linear:
            model.MatchFoldPointsLIN(text, points);
            break;
        case Matcher::Spline:
            model.MatchSplinePoints(text);
            points = model.InnerPoints();
            break;
        }
        EXPECT_EQ(points, expected) << text;
    }
}

// Long runs of blanks and openings that never become a tag must not cost a recursion level or a
// full rescan each; that would exhaust the stack or make the time grow with the square of the
// length.
TEST_F(MoxModel, CopesWithHugeTexts) {
    const CMoxModel model(state);
    PointList points;
    model.MatchAllFoldPoints(Concat(std::string(100'000, '\n'), std::string(1'000'000, ' '), "\nLIN XP1"), points);
    EXPECT_EQ(points, PointList{"XP1"});
    std::string openings = ";FOLD ";
    for (int i = 0; i < 300'000; ++i) openings += ";%{";
    EXPECT_EQ(CMoxModel::MatchDisplayedText(openings), "");
}

TEST_F(MoxModel, ListsThePointsOfFoldsInOrder) {
    const CMoxModel model(state);
    const auto folds =
        Program(";FOLD\nPTP XHOME\n;ENDFOLD\n;FOLD\nLIN XP10\nLIN xp2\nPTP XP1\nLIN Xp2\n;ENDFOLD\n")->TopLevelFolds();
    // The order goes by characters without regard to case, not by number, so XP10 precedes xp2.
    // Spellings that differ in case both stay, in the order found, and XHOME is left out.
    EXPECT_EQ(model.GetCartesianPointArray(kProgram, folds), (PointList{"XP1", "XP10", "xp2", "Xp2"}));
    EXPECT_EQ(model.GetLINPointArray(folds), (PointList{"XP10", "xp2", "Xp2"}));
    EXPECT_EQ(model.GetCartesianPointArray(kProgram, std::array{folds.front()}), PointList{});
    // Folds without a linear motion give one entry of five blanks instead of an empty list, so
    // callers can't test for emptiness.
    EXPECT_EQ(model.GetLINPointArray(std::array{folds.front()}), PointList{"     "});
}

}  // namespace
}  // namespace deravidedoz
