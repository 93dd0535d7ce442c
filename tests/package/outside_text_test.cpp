// Names and values that the package takes from settings, the controller, the data list or a file, and that hold a
// line end. None of them may end a line early: what followed would stand in the program as a line of its own.

#include <algorithm>
#include <functional>

#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

bool HoldsControlCharacter(std::string_view line) {
    return std::ranges::any_of(line, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; });
}

struct OutsideText : PackageFixture {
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

    /// A new LIN in the unit of that text.
    void OpenLin(std::string_view unit) {
        Open("MOVE", "LIN");
        Change(Concat("%P 6:", unit));
    }
};

TEST_F(OutsideText, ALineEndFromOutsideAddsNoLine) {
    // The stand-in's controller holds no line end in a text, but it holds the other control characters.
    constexpr std::string_view kUnit = "mm/s\vX:=1";
    struct Case {
        std::string_view source;
        std::function<void(OutsideText&)> prepare;
        std::function<std::string(OutsideText&)> write;  ///< what the package then writes
        std::string_view shown;                          ///< what stands in that text in place of the line end
    };
    const Case cases[] = {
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
        {"configuration database: the long text of an output",
         [](OutsideText& test) { test.host.ConfigEntry("IO", "OUT_1", "gripper\fX:=1"); },
         [](OutsideText& test) { return test.Written("OUT", "OUTX"); }, "'gripper X:=1'"},
        {"file: a velocity unit, as the host offers it",
         [](OutsideText& test) {
             test.RestartWithUnits(R"(<TechParamReal Unit="mm/s&#11;X:=1" FactorSI="1000" IlfMode="Active"/>)");
         },
         [&](OutsideText& test) {
             test.OpenLin(kUnit);
             return test.AcceptedText();
         },
         " mm/s X:=1 LDAT1"},
        {"file: a velocity unit, handed over to the seam package",
         [](OutsideText& test) {
             test.RestartWithUnits(R"(<TechParamReal Unit="mm/s&#11;X:=1" FactorSI="1000" IlfMode="Active"/>)");
         },
         [&](OutsideText& test) {
             test.OpenLin(kUnit);
             test.Refresh();
             test.Cancel();
             test.Open("ARC_SEAM", "");
             return test.description;
         },
         ", 6:mm/s X:=1, 7:"},
        {"controller: the name of a tool",
         [](OutsideText& test) { EXPECT_TRUE(test.host.Put("TOOL_NAME[1,]", "\"grip\vX:=1\"")); },
         [](OutsideText& test) { return test.Written("MOVE", "PTP"); }, "Tool[1]:grip X:=1 Base[0]"},
        {"controller: the name of a workspace",
         [](OutsideText& test) {
             test.host.Put("$PROGCOOP", "TRUE");
             EXPECT_TRUE(test.host.Put("$WS_CONFIG[1].WS_NAME[]", "\"Table\vX:=1\""));
         },
         [](OutsideText& test) { return test.Written("WSENTER", "WSENTER"); },
         "\r$WS_STATE[1].WS_NAME[] = \"Table X:=1\"\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        c.prepare(*this);
        Restart();
        const auto text = c.write(*this);
        EXPECT_TRUE(Contains(text, c.shown)) << text;
        // Only the package's own line ends, between the lines of the instruction.
        for (const auto each : Split(text, "\r")) EXPECT_FALSE(HoldsControlCharacter(each)) << text;
        Cancel();
    }
}

}  // namespace
}  // namespace deravidedoz
