#include "panel/document.h"

#include <gtest/gtest.h>

namespace deravidedoz::panel {
namespace {

// The layout covers the nestings that matter: a fold within an instruction (3 to 4), a block (6 to
// 14) with unnamed folds behind its header and before its end, a segment (9 to 10) and a loose
// line in the block, and a fold without a command (15 to 17).
constexpr std::string_view kProgram =
    "HALT\n"                                               // 1
    ";FOLD A;%{PE}%R 1.2.3,%MX,%CMOVE,%VPTP,%P 1:PTP\n"    // 2
    ";FOLD inner\n"                                        // 3
    ";ENDFOLD\n"                                           // 4
    ";ENDFOLD\n"                                           // 5
    ";FOLD SPLINE;%{P}%MX,%CSPL_PARENT,%VSPL_CP,%P 2:S\n"  // 6
    ";FOLD ;%{H}\n"                                        // 7
    ";ENDFOLD\n"                                           // 8
    ";FOLD SPL;%{E}%MX,%CSPLINE,%VSPL,%P 2:P1\n"           // 9
    ";ENDFOLD\n"                                           // 10
    "; by hand\n"                                          // 11
    ";FOLD ;%{H}\n"                                        // 12
    ";ENDFOLD\n"                                           // 13
    ";ENDFOLD ENDSPLINE ;%{V}\n"                           // 14
    ";FOLD INI\n"                                          // 15
    "HALT\n"                                               // 16
    ";ENDFOLD\n";                                          // 17

class DocumentTest : public testing::Test {
protected:
    // The text is put in place before the document opens the module, so that it reads this
    // program.
    DocumentTest() {
        standIn.Open("/R1/MAIN.SRC");
        standIn.Text(std::string(kProgram));
        document.Open("/R1/MAIN.SRC");
    }

    Span SpanAt(std::int32_t line) { return document.Current().InstructionAt(line).span; }

    standin::StandIn standIn;
    Document document{standIn};
};

TEST_F(DocumentTest, FindsTheInstructionAtTheCursor) {
    const struct {
        int cursor;
        std::string_view command;
        int first, last, editMode;
    } cases[] = {
        {1, "", 1, 1, 0x33},         {4, "MOVE", 2, 5, 0x33},         {7, "SPL_PARENT", 6, 14, 0x33},
        {10, "SPLINE", 9, 10, 0x23}, {11, "SPL_PARENT", 6, 14, 0x33}, {16, "", 16, 16, 0x13},
    };
    for (const auto& [cursor, command, first, last, editMode] : cases) {
        SCOPED_TRACE(cursor);
        document.Goto(cursor);
        const auto found = document.InstructionAtCursor();
        EXPECT_EQ(found.instruction.command, command);
        EXPECT_EQ(found.span.begin.line, first);
        EXPECT_EQ(found.span.end.line, last + 1);
        EXPECT_EQ(found.editMode, editMode);
    }
}

TEST_F(DocumentTest, PlacesANewInstructionAndTakesItsRoomBack) {
    const struct {
        int cursor, line, editMode;
    } cases[] = {
        {0, 1, 0x03},   {1, 2, 0x03},   {3, 6, 0x03},   {6, 9, 0x23},   {7, 9, 0x23},   {8, 9, 0x23},   {9, 11, 0x23},
        {11, 12, 0x23}, {12, 12, 0x23}, {13, 12, 0x23}, {14, 15, 0x03}, {16, 17, 0x13}, {17, 18, 0x03},
    };
    for (const auto& [cursor, line, editMode] : cases) {
        SCOPED_TRACE(cursor);
        document.Goto(cursor);
        const auto room = document.MakeRoom(document.Place());
        EXPECT_EQ(room.begin.line, line);
        EXPECT_EQ(document.Current().Text(room), "\n");
        EXPECT_EQ(document.Current().EditModeOfNewLine(line), editMode);
        document.TakeRoomBack();
        EXPECT_EQ(*standIn.Text(), kProgram);
    }
}

TEST_F(DocumentTest, RemembersThePlaceThatFollowsAWrite) {
    for (const int model : {2, 6}) {
        const std::string text(document.Current().Text(SpanAt(model)));
        document.Goto(document.Current().LineCount());
        document.Write({document.MakeRoom(document.Place()), text});
        // The place kept after the write must equal the one worked out afresh by Goto from the
        // same cursor.
        const auto remembered = document.Place();
        document.Goto(document.Cursor());
        EXPECT_EQ(remembered.line, document.Place().line);
        EXPECT_EQ(remembered.offset, document.Place().offset);
    }
    // The 4 lines of MOVE go to 18 to 21 and the 9 of the block to 22 to 30. The cursor thus
    // stands on the first line of what was written last.
    EXPECT_EQ(document.Cursor(), 22);
    EXPECT_EQ(document.Current().LineCount(), 30);
}

TEST_F(DocumentTest, KeepsTheCursorWithItsInstructionWhenOthersChangeLength) {
    document.Find("by hand");
    const Replacement replacements[] = {{SpanAt(2), "a\n"}, {SpanAt(9), "b\nc\nd\n"}, {SpanAt(16), "e\nf\n"}};
    document.Replace(replacements);
    EXPECT_EQ(document.Cursor(), 9);
    EXPECT_EQ(document.Current().FirstLineWith("by hand"), 9);
    EXPECT_TRUE(standIn.Text()->starts_with("HALT\na\n;FOLD SPLINE"));
    EXPECT_TRUE(standIn.Text()->ends_with(";FOLD INI\ne\nf\n;ENDFOLD\n"));
}

}  // namespace
}  // namespace deravidedoz::panel
