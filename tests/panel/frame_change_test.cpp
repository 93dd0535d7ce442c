#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "package/cmv.h"
#include "panel/panel.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace deravidedoz::panel {
namespace {

// The geometry is worked out here, so that a mistake in the stand-in's cannot hide one in the package.

constexpr double kDegree = std::numbers::pi / 180;

/// The upper three rows of a homogeneous matrix.
using Pose = std::array<std::array<double, 4>, 3>;

// The fourth row, 0 0 0 1, is implied: the translation of a is added once, to column 3, on top of
// the rotated translation of b.
Pose operator*(const Pose& a, const Pose& b) {
    Pose product{};
    for (std::size_t row = 0; row < 3; ++row) {
        product[row][3] = a[row][3];
        for (std::size_t column = 0; column < 4; ++column) {
            for (std::size_t i = 0; i < 3; ++i) product[row][column] += a[row][i] * b[i][column];
        }
    }
    return product;
}

// The rotation is inverted by transposing it, and the translation becomes minus that transpose
// times the old one. This holds for rigid poses, without scaling.
Pose Inverse(const Pose& pose) {
    Pose inverse{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t i = 0; i < 3; ++i) {
            inverse[row][i] = pose[i][row];
            inverse[row][3] -= pose[i][row] * pose[i][3];
        }
    }
    return inverse;
}

// Angles are in degrees, and the rotations apply as A about Z, then B about the new Y, then C
// about the new X. An all-zero frame gives the identity.
Pose PoseOf(const standin::Frame& frame) {
    const auto [x, y, z, a, b, c] = frame;
    const auto cos = [](double degrees) { return std::cos(degrees * kDegree); };
    const auto sin = [](double degrees) { return std::sin(degrees * kDegree); };
    return Pose{{{cos(a), -sin(a), 0, x}, {sin(a), cos(a), 0, y}, {0, 0, 1, z}}} *
           Pose{{{cos(b), 0, sin(b), 0}, {0, 1, 0, 0}, {-sin(b), 0, cos(b), 0}}} *
           Pose{{{1, 0, 0, 0}, {0, cos(c), -sin(c), 0}, {0, sin(c), cos(c), 0}}};
}

struct TaughtPoint {
    std::string_view variable;
    standin::Frame flange;
};

// XP4 has B at 90, where A and C turn about the same axis and many pairs of them describe one
// orientation. Poses are therefore compared as matrices, not by their angles.
constexpr std::array kPoints{
    TaughtPoint{"XP1", {500, -200, 800, 10, 20, 30}},
    TaughtPoint{"XP2", {650, 40, 710, -120, 65, 175}},
    TaughtPoint{"XP3", {-300, 900, 420, 170, -40, -95}},
    TaughtPoint{"XP4", {820, 130, 90, 0, 90, 0}},
};

/// A block with all kinds of segments, which ends at the point that it began with.
class FrameChange : public testing::Test {
protected:
    FrameChange() {
        Run("open /R1/MAIN.SRC\n"
            "put TOOL_DATA[1] {X 10,Y -4,Z 200,A 5,B 45,C 0}\n"
            "put TOOL_DATA[2] {X -30,Y 5,Z 120,A 20,B -15,C 70}\n"
            "put BASE_DATA[1] {X 900,Y 100,Z -20,A 90,B 3,C 0}\n"
            "put BASE_DATA[2] {X 15,Y -400,Z 50,A -30,B 10,C 125}\n"
            "insert SPL_PARENT SPL_CP\nparams 2\nparam 2 1\naccept");
        // The segments take the points in order. SCIRC uses two entries, because its auxiliary
        // point XP3 is touched up at one flange pose and its end point XP4 is accepted at the
        // next.
        const std::array teachings{"insert SPLINE SPL\naccept", "insert SPLINE SLIN\naccept",
                                   "insert SPLINE SCIRC\ntouchup 1\nanswer yes", "accept"};
        for (std::size_t i = 0; i < kPoints.size(); ++i) {
            standIn.Jog(kPoints[i].flange);
            Run(teachings[i]);
        }
        // The last segment names the first point again, in lower case. XP1 is thus used twice in
        // the block, and converting it once per segment would move it.
        Run("insert SPLINE SPL\nset 2 p1\naccept\nanswer no\ngoto 1");
    }

    void Run(std::string_view lines) {
        for (const auto line : Split(lines, "\n")) EXPECT_TRUE(panel.Execute(line)) << out.str();
    }

    std::string Get(std::string_view variable) { return standIn.Get(variable).value_or("none"); }

    Pose StoredPose(std::string_view variable) {
        const auto part = [&](char name) { return ToReal(Get(Concat(variable, '.', name))); };
        return PoseOf({part('X'), part('Y'), part('Z'), part('A'), part('B'), part('C')});
    }

    // Number 0 has no entry in the data and stands for the identity.
    Pose StoredFrame(std::string_view kind) {
        const auto number = Get(Concat("FS1.", kind, "_NO"));
        return number == "0" ? PoseOf({}) : StoredPose(Concat(kind, "_DATA[", number, ']'));
    }

    void ExpectFlangeAsTaught() {
        for (const auto& [variable, taught] : kPoints) {
            const auto point = Get("FS1.IPO_FRAME") == "#TCP" ? Inverse(StoredPose(variable)) : StoredPose(variable);
            // The flange is base times point times the inverse of the tool. Under #TCP the point
            // is stored inverted, so it is turned back first. If the result equals the taught
            // pose, off is the identity.
            const auto off = Inverse(PoseOf(taught)) * StoredFrame("BASE") * point * Inverse(StoredFrame("TOOL"));
            // The angle comes from atan2 of sine and cosine, since acos of the trace alone is
            // imprecise near zero, where the limit of 0.001 degrees lies.
            const double sine = std::hypot(off[2][1] - off[1][2], off[0][2] - off[2][0], off[1][0] - off[0][1]) / 2;
            const double cosine = (off[0][0] + off[1][1] + off[2][2] - 1) / 2;
            EXPECT_LT(std::hypot(off[0][3], off[1][3], off[2][3]), 0.001) << variable;
            EXPECT_LT(std::atan2(sine, cosine), 0.001 * kDegree) << variable;
            EXPECT_TRUE(Get(variable).ends_with(",S 1,T 2,E1 0,E2 0,E3 0,E4 0,E5 0,E6 0}")) << Get(variable);
        }
    }

    standin::StandIn standIn;
    std::ostringstream out;
    // Declared last, because it is built from the two members above, and members are initialised
    // in the order of their declaration.
    Panel panel{standIn, CreateDeravidedozPackage, out};
};

TEST_F(FrameChange, YesLeavesTheFlangeWhereItWasTaught) {
    const struct {
        int tool;
        int base;
        // The steps build on each other: each converts the points that the step before left, so an
        // error would carry on. Some change a single value, such as the mode from the second to
        // the third.
        std::string_view mode;
    } tour[] = {{2, 1, "#BASE"}, {2, 2, "#BASE"}, {2, 2, "#TCP"}, {1, 2, "#TCP"}, {1, 1, "#TCP"},
                {1, 1, "#BASE"}, {0, 0, "#BASE"}, {2, 1, "#TCP"}, {1, 0, "#BASE"}};
    for (const auto& [tool, base, mode] : tour) {
        const auto frames = Concat("TOOL_NO ", tool, ",BASE_NO ", base, ",IPO_FRAME ", mode);
        SCOPED_TRACE(frames);
        Run(Concat("edit\nparams 2\nparam 1 ", tool, "\nparam 2 ", base, "\nparam 3 ", mode, "\naccept\nanswer yes"));
        EXPECT_TRUE(Contains(Get("FS1"), frames)) << Get("FS1");
        ExpectFlangeAsTaught();
    }
}

TEST_F(FrameChange, FramesPointsAndTextChangeTogetherWhicheverCallFails) {
    const auto data = standIn.DataListText();
    const auto program = standIn.Text();
    // Each round makes a later call fail, until a round ends with the text changed and no fault
    // fired. Text and data are put back when the text has changed; otherwise the next round starts
    // from what the failed change left behind.
    for (int call = 1; *standIn.Text() == *program || standIn.Faults().Fired(); ++call) {
        SCOPED_TRACE(call);
        if (*standIn.Text() != *program) {
            standIn.Text(program);
            standIn.DataListText(data);
        }
        Run("open /R1/MAIN.SRC\ngoto 1\nedit\nparams 2\nparam 1 2\nparam 2 2\nparam 3 #TCP");
        standIn.Faults().Arm(call);
        // Results are ignored, as the fault may strike in any of these commands.
        for (const auto* line : {"accept", "answer yes", "cancel"}) panel.Execute(line);
        ExpectFlangeAsTaught();
        EXPECT_EQ(Get("FS1.TOOL_NO") == "2", Contains(*standIn.Text(), "Tool[2]"));
        // A round without a fault must change the text, or the loop would not end.
        EXPECT_TRUE(standIn.Faults().Fired() || *standIn.Text() != *program);
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(FrameChange, ASecondYesAfterAFailedOneConvertsEachPointOnce) {
    const auto data = standIn.DataListText();
    const auto program = standIn.Text();
    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        standIn.Text(program);
        standIn.DataListText(data);
        Run("open /R1/MAIN.SRC\ngoto 1\nedit\nparams 2\nparam 1 2\nparam 2 2\nparam 3 #TCP\naccept");
        // Armed after the first accept, so that the calls are counted from the answer on.
        standIn.Faults().Arm(call);
        panel.Execute("answer yes");
        // Read before the second try, whose calls could still reach the armed one and make this
        // round look like a failed first answer.
        const bool fired = standIn.Faults().Fired();
        // Whatever the first answer left open, the operator asks again.
        if (panel.Execute("accept")) {
            EXPECT_TRUE(panel.Execute("answer yes")) << out.str();
        }
        panel.Execute("cancel");
        ExpectFlangeAsTaught();
        EXPECT_EQ(Get("FS1.TOOL_NO") == "2", Contains(*standIn.Text(), "Tool[2]"));
        ASSERT_FALSE(HasFailure());
        if (!fired) break;
    }
    EXPECT_TRUE(Contains(Get("FS1"), "TOOL_NO 2,BASE_NO 2,IPO_FRAME #TCP")) << Get("FS1");
}

}  // namespace
}  // namespace deravidedoz::panel
