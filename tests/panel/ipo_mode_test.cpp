#include <sstream>

#include <gtest/gtest.h>

#include "package/cmv.h"
#include "panel/panel.h"
#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

struct Motion {
    std::string_view kind;
    std::string script;       ///< teaches it with tool 0 and base 1
    std::string_view frames;  ///< the frame data that it moves in
    std::string_view point;
};

constexpr std::string_view kFrames = "params 2\nparam 1 0\nparam 2 1\n";
constexpr std::string_view kCircleFrames = "params 3\nparam 1 0\nparam 2 1\ntouchup 1\nanswer yes\n";
constexpr std::string_view kBlock = "insert SPL_PARENT SPL_CP\nparams 2\nparam 1 0\nparam 2 1\naccept\n";

// The flange stands at X 500, Y 0, Z 800, and the frames are null: a point taught with a fixed tool is inverted.
TEST(IpoMode, AMotionsFrameDataHoldTheModeThatTheControllerChoseForItsFoldAndPoint) {
    const Motion motions[] = {
        {"PTP", Concat("insert MOVE PTP\n", kFrames, "accept"), "FP1", "XP1"},
        {"LIN", Concat("insert MOVE LIN\n", kFrames, "accept"), "FP1", "XP1"},
        {"CIRC", Concat("insert MOVE CIRC\n", kCircleFrames, "accept"), "FP2", "XP2"},
        {"synchronised LIN", Concat("insert MOVE LIN\nkey 6\n", kFrames, "accept"), "FP1", "XP1"},
        {"synchronised CIRC", Concat("insert MOVE CIRC\nkey 6\n", kCircleFrames, "accept"), "FP2", "XP2"},
        {"SPL", Concat(kBlock, "insert SPLINE SPL\naccept"), "FS1", "XP1"},
        {"SLIN", Concat(kBlock, "insert SPLINE SLIN\naccept"), "FS1", "XP1"},
        {"SCIRC", Concat(kBlock, "insert SPLINE SCIRC\ntouchup 1\nanswer yes\naccept"), "FS1", "XP2"},
    };
    // Base 1 is of that type, and tool 0 has none.
    const struct {
        std::string_view mode;
        std::string_view fold;
        std::string_view x;
    } modes[] = {{"#TCP", "Tool[0] Base[1] extTCP;", "-500"}, {"#BASE", "Tool[0] Base[1];", "500"}};
    for (const auto& [mode, fold, x] : modes) {
        for (const auto& [kind, script, frames, point] : motions) {
            SCOPED_TRACE(Concat(kind, " under ", mode));
            standin::StandIn standIn;
            std::ostringstream out;
            Panel panel{standIn, CreateDeravidedozPackage, out};
            // New frame data start with the other mode.
            const auto setUp =
                Concat("put $MOTIONCOOP TRUE\nput FDEFAULT.IPO_FRAME ", mode == "#TCP" ? "#BASE" : "#TCP",
                       "\nrestart\nput AUTO_IPO_M TRUE\nput BASE_TYPE[1] ", mode, "\nopen /R1/MAIN.SRC\n", script);
            for (const auto line : Split(setUp, "\n")) ASSERT_TRUE(panel.Execute(line)) << out.str();

            EXPECT_EQ(standIn.Get(Concat(frames, ".IPO_FRAME")), mode);
            EXPECT_TRUE(Contains(*standIn.Text(), fold)) << *standIn.Text();
            EXPECT_EQ(standIn.Get(Concat(point, ".X")), x);
            EXPECT_EQ(Contains(*standIn.Text(), "AutoSync"), kind.starts_with("synchronised"));
        }
    }
}

// A line that is opened again keeps its frame data, and with them their mode, in which a point that is stored anew is
// stored too. Only frames that the operator changes take the mode that their types call for.
TEST(IpoMode, AnExistingLineRunsAndIsTaughtInTheModeOfItsFrameData) {
    const struct {
        std::string_view how;
        std::string_view steps;
        std::string_view frames;
        std::string_view point;
        std::string_view mode;
        std::string_view x;
        std::string_view fold;
    } edits[] = {
        {"renamed to a new point that copies the old one", "set 2 P7\naccept\nanswer yes", "FP7", "XP7", "#BASE",
         "-500", "Tool[0] Base[1];"},
        {"renamed to a new point that is taught", "set 2 P7\naccept\nanswer no", "FP7", "XP7", "#BASE", "500",
         "Tool[0] Base[1];"},
        {"renamed to another point that is taught again", "set 2 P2\naccept\nanswer yes", "FP2", "XP2", "#BASE", "500",
         "Tool[0] Base[1];"},
        {"touched up", "touchup\nanswer yes\naccept", "FP1", "XP1", "#BASE", "500", "Tool[0] Base[1];"},
        {"given its frames again and touched up",
         "params 2\nparam 2 0\nparam 2 1\ntouchup\nanswer yes\naccept\nanswer ok", "FP1", "XP1", "#TCP", "-500",
         "Tool[0] Base[1] extTCP;"},
    };
    for (const auto& [how, steps, frames, point, mode, x, fold] : edits) {
        SCOPED_TRACE(how);
        standin::StandIn standIn;
        std::ostringstream out;
        Panel panel{standIn, CreateDeravidedozPackage, out};
        // P1 and P2 are taught under #TCP. Then their frame data are given #BASE, as if they were stored before the
        // base became a fixed one.
        const auto script =
            Concat("put FDEFAULT.IPO_FRAME #BASE\nrestart\nput AUTO_IPO_M TRUE\nput BASE_TYPE[1] #TCP\n",
                   "open /R1/MAIN.SRC\ninsert MOVE PTP\n", kFrames, "accept\ninsert MOVE PTP\naccept\n",
                   "put FP1.IPO_FRAME #BASE\nput FP2.IPO_FRAME #BASE\ngoto 1\nedit\n", steps);
        for (const auto line : Split(script, "\n")) ASSERT_TRUE(panel.Execute(line)) << out.str();

        EXPECT_EQ(standIn.Get(Concat(frames, ".IPO_FRAME")), mode);
        EXPECT_EQ(standIn.Get(Concat(point, ".X")), x);
        EXPECT_TRUE(Contains(*standIn.Text(), fold)) << *standIn.Text();
    }
}

}  // namespace
}  // namespace deravidedoz::panel
