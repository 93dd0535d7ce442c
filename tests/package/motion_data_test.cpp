/*
 * Checks how a motion's text depends on the data sets behind it: the defaults that new sets start
 * from, sets that are declared already, and the record of last used values. It also fails the
 * host's calls one after the other during a switch of motion type, to see that the old form
 * survives.
 */
#include <tuple>

#include "support/package_fixture.h"

namespace deravidedoz {
namespace {

using MotionData = PackageFixture;

TEST_F(MotionData, NoTextNamesADataSetThatHasNoDefaultToStartFrom) {
    for (const auto& [type, record] : {std::tuple{"PTP", "PDEFAULT"}, {"LIN", "LDEFAULT"}}) {
        SCOPED_TRACE(record);
        host.RemoveGlobal(record);
        Restart();
        ASSERT_EQ(Open("MOVE", type), callback::kFormFilled);
        // The missing default does not stop the acceptance. It is found when the text is asked
        // for, which would otherwise name a set that is not declared.
        ASSERT_EQ(Accept(), callback::kAccepted);
        TakeMessages();

        const auto code = GetCode();
        EXPECT_EQ(code.text, "");
        EXPECT_EQ(code.flags, callback::kFailed);
        EXPECT_EQ(LastError(), Status::Failed);
        EXPECT_EQ(TakeMessages(), Texts{Concat("message DefaultParamsNotFound (PL, 0): ", record)});
        Cancel();
    }
}

TEST_F(MotionData, ADeclaredDataSetNeedsNoDefault) {
    host.RemoveGlobal("PDEFAULT");
    Restart();
    ASSERT_TRUE(host.Declare("DECL PDAT PSLOW={VEL 100,ACC 10,APO_DIST 5}"));
    Open("MOVE", "PTP");
    // The field takes the name without its prefix: SLOW stands for the data set PSLOW.
    Change("%P 7:SLOW");
    Accept();
    EXPECT_TRUE(Contains(GetCode().text, "\rPDAT_ACT=PSLOW\r"));
    EXPECT_EQ(host.Get("PSLOW.ACC"), "10");
}

TEST_F(MotionData, ALastUsedRecordThatIsNoStructureRefusesTheForm) {
    // A plain number where a structure is expected. The form is refused and the number is not
    // overwritten.
    ASSERT_TRUE(host.Declare("DECL INT LAST_QUARN=5"));
    EXPECT_EQ(Open("MOVE", "PTP"), callback::kFailed);
    EXPECT_EQ(LastError(), Status::Failed);
    EXPECT_EQ(host.Get("LAST_QUARN"), "5");
}

TEST_F(MotionData, ASwitchThatFailsLeavesTheFormAsItWas) {
    for (const bool byKey : {false, true}) {
        // Has no limit of its own: each round fails a later call, and the loop ends with the first
        // round whose fault was never reached.
        for (int call = 1;; ++call) {
            SCOPED_TRACE(Concat(byKey ? "soft key" : "field", ", call ", call));
            // Removes what the former round declared, so that FP1 can only come from this one.
            host.DataListText("");
            Open("MOVE", "PTP");
            host.Faults().Arm(call);
            const auto flags = byKey ? PressKey(1, "CIRC") : Change("%P 1:CIRC");
            // Read before the fault is disarmed.
            const bool fired = host.Faults().Fired();
            host.Faults().Arm(0);
            // After a failed switch the form must still work as a PTP: velocity 30 has to arrive
            // in QRN(#PTP_PARAMS,30), and the point's frame data must be declared.
            if (flags == callback::kFailed) {
                Change("%P 5:30");
                Accept();
                EXPECT_TRUE(Contains(GetCode().text, "\rFDAT_ACT=FP1\rQRN(#PTP_PARAMS,30)\rPTP XP1 \r"));
                EXPECT_TRUE(host.Get("FP1"));
            }
            Cancel();
            if (!fired) break;
        }
    }
}

}  // namespace
}  // namespace deravidedoz
