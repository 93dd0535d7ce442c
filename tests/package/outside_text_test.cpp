// Names and values that the package takes from settings, the configuration database, a file or the controller, and
// that hold a line end or another control character. None of them may end a line early: what followed would stand in
// the program, or in the data list, as a line of its own.

#include <algorithm>
#include <functional>
#include <ostream>

#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

struct OutsideText;

struct Source {
    std::string_view name;
    std::function<void(OutsideText&)> prepare;       ///< before the package is started again
    std::function<std::string(OutsideText&)> write;  ///< what the package then writes
    std::string_view shown;                          ///< what stands in that text in place of the line end
    std::string_view lineEnd = "\r";                 ///< of that text: the stand-in gives a data list with LF
};

void PrintTo(const Source& source, std::ostream* out) {
    *out << source.name;
}

struct OutsideText : PackageFixture, testing::WithParamInterface<Source> {
    /// The text of a new instruction, accepted as it was proposed.
    std::string Written(std::string_view command, std::string_view variant) {
        Open(command, variant);
        return AcceptedText();
    }

    std::string AcceptedText() {
        Accept();
        TakeMessages();
        return GetCode().text;
    }

    /// A new instruction behind the statement of a new spline block.
    std::string WrittenInSplineBlock(std::string_view command, std::string_view variant) {
        Open("SPL_PARENT", "SPL_CP");
        auto block = AcceptedText();
        Cancel();
        host.Text(block.insert(block.find('\r'), "\r") + "\r");
        line.lineNo = 6;
        editMode = edit_mode::kEditable | edit_mode::kInsideSplineBlock;
        return Written(command, variant);
    }

    /// A new LIN in a unit of the unit file, as the host offers it.
    void OpenLinInUnitOfFile() {
        RestartWithUnits(R"(<TechParamReal Unit="mm/s&#11;X:=1" FactorSI="1000" IlfMode="Active"/>)");
        Open("MOVE", "LIN");
        // The unit is offered as it was read.
        Change("%P 6:mm/s X:=1");
    }
};

bool HoldsControlCharacter(std::string_view line) {
    return std::ranges::any_of(line, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; });
}

TEST_P(OutsideText, AddsNoLine) {
    const Source& source = GetParam();
    source.prepare(*this);
    Restart();
    const auto text = source.write(*this);
    EXPECT_TRUE(Contains(text, source.shown)) << text;
    // Only the line ends that the package and the stand-in put between the lines.
    for (const auto each : Split(text, source.lineEnd)) EXPECT_FALSE(HoldsControlCharacter(each)) << text;
}

// The stand-in's controller holds no line end in a text, but it holds the other control characters.
const Source kSources[] = {
    {"setting: the label of collision detection",
     [](OutsideText& test) { test.host.Setting("TM_LABEL", "Default", "C\rX:=1"); },
     [](OutsideText& test) {
         test.Open("MOVE", "PTP");
         test.Focus(2);
         test.GetParamList();
         test.ChangeParams("%P 1:4:TRUE");
         return test.AcceptedText();
     },
     " Base[0] C X:=1;%{PE}"},
    {"setting: the default of a field",
     [](OutsideText& test) { test.host.Setting("COMMENT_TEXT", "Default", "note\nX:=1"); },
     [](OutsideText& test) { return test.Written("COMMENT", "NORMAL"); }, ";FOLD ; note X:=1;%{PE}"},
    {"setting: the author of a stamp",
     [](OutsideText& test) { test.host.Setting("COMMENT_NAME", "Default", "op\r\nX:=1"); },
     [](OutsideText& test) { return test.Written("COMMENT", "STAMP"); }, " NAME: op  X:=1 CHANGES:"},
    {"setting: the value of a list entry",
     [](OutsideText& test) { test.host.Setting("MAP_NO\\SEGMENT_1", "Value", "1]\rX:=1"); },
     [](OutsideText& test) { return test.Written("IBUS", "MAP"); }, "\r$IBUS_ON=IBUS_SEGMENT[1] X:=1]\r"},
    {"setting: a last-used name, which is no name and so is not taken",
     [](OutsideText& test) { test.host.Setting("CP_PARAMS", "Default", "LDAT\vX:=1"); },
     [](OutsideText& test) {
         test.Written("MOVE", "PTP");
         return test.host.DataListText();
     },
     ",CP_PARAMS[] \"LDAT0 ", "\n"},
    {"setting: the statement of a path trigger",
     [](OutsideText& test) { test.host.Setting("TRIG_VAR", "Default", "A=1\rX:=1"); },
     [](OutsideText& test) { return test.WrittenInSplineBlock("TRIGGER", "PATH_TRIGGER"); },
     "\rTRIGGER WHEN PATH=0 DELAY=0 DO A=1 X:=1\r"},
    {"configuration database: the long text of an output",
     [](OutsideText& test) { test.host.ConfigEntry("IO", "OUT_1", "gripper\fX:=1"); },
     [](OutsideText& test) { return test.Written("OUT", "OUTX"); }, "'gripper X:=1'"},
    {"configuration database: the long text of a condition's operand",
     [](OutsideText& test) { test.host.ConfigEntry("IO", "IN_1", "door\vX:=1"); },
     [](OutsideText& test) { return test.Written("EXT_WAIT_FOR", "EXT_WAIT_FOR"); }, "( IN 1 'door X:=1' );%{PE}"},
    {"file: a velocity unit", [](OutsideText& /*test*/) {},
     [](OutsideText& test) {
         test.OpenLinInUnitOfFile();
         return test.AcceptedText();
     },
     " mm/s X:=1 LDAT1"},
    {"file: a velocity unit, handed over to the seam package", [](OutsideText& /*test*/) {},
     [](OutsideText& test) {
         test.OpenLinInUnitOfFile();
         test.Refresh();
         test.Cancel();
         test.Open("ARC_SEAM", "");
         return test.description;
     },
     ", 6:mm/s X:=1, 7:"},
    {"controller: the name of a tool",
     [](OutsideText& test) { EXPECT_TRUE(test.host.Put("TOOL_NAME[1,]", "\"grip\vX:=1\"")); },
     [](OutsideText& test) { return test.Written("MOVE", "PTP"); }, "Tool[1]:grip X:=1 Base[0]"},
    {"controller: the name of a base",
     [](OutsideText& test) { EXPECT_TRUE(test.host.Put("BASE_NAME[1,]", "\"table\vX:=1\"")); },
     [](OutsideText& test) {
         test.Open("MOVE", "PTP");
         test.Focus(2);
         test.GetParamList();
         test.ChangeParams("%P 1:2:1");
         return test.AcceptedText();
     },
     "Base[1]:table X:=1;%{PE}"},
    {"controller: the name of a workspace",
     [](OutsideText& test) {
         test.host.Put("$PROGCOOP", "TRUE");
         EXPECT_TRUE(test.host.Put("$WS_CONFIG[1].WS_NAME[]", "\"Table\vX:=1\""));
     },
     [](OutsideText& test) { return test.Written("WSENTER", "WSENTER"); },
     "\r$WS_STATE[1].WS_NAME[] = \"Table X:=1\"\r"},
};

INSTANTIATE_TEST_SUITE_P(Sources, OutsideText, testing::ValuesIn(kSources));

}  // namespace
}  // namespace deravidedoz
