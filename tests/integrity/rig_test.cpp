/*
 * Checks which names in a piece of robot code the rig reports as lacking a declaration in the open
 * program.
 */
#include "integrity/rig.h"

#include <gtest/gtest.h>

namespace deravidedoz::integrity {
namespace {

TEST(Rig, FindsThePointsAndDataSetsThatAreNotDeclared) {
    Rig rig(R"(
        open /R1/MAIN.SRC
        declare DECL E6POS XP1={X 1}
        declare DECL FDAT FP1={TOOL_NO 1}
        declare DECL LDAT LS1={VEL 2})");
    constexpr std::string_view kCode = R"(;FOLD LIN P4;%{PE}
FDAT_ACT=FP1
PTP XP1 C_PTP
LIN XP2 C_DIS
CIRC XHOME, XP3
SPLINE WITH $TOOL= STOOL( FS9.TOOL_NO), $ACC= SACC_CP( LS1)
TRIGGER WHEN DISTANCE=0 DELAY=0 DO TQM_START_MON(TM2) PRIO = -1
;ENDFOLD
)";
    // The names come in order of appearance, a data set with its member; XHOME is not reported
    // although the setup does not declare it.
    EXPECT_EQ(rig.Undeclared(kCode), (std::vector<std::string>{"XP2", "XP3", "FS9.TOOL_NO", "TM2"}));
}

}  // namespace
}  // namespace deravidedoz::integrity
