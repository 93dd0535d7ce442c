/*
 * Checks the single line of text that a form displays for its shown fields, and what a motion adds
 * to it: the approximation distance, tool and base, and the monitoring label. OpenMotion prepares
 * the lists, the declared data and the form; the tests then change host variables or settings and
 * ask for the text again. Settings and tool names are looked up at each GetDisplay, whereas
 * changed point or motion data show up after another SetParams. FormatDisplay is a separate,
 * static tidying step on the finished text.
 */
#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

struct Display : ModelTest {
    void OpenMotion() {
        FileFrameList();
        FileMotionList();
        Declare("DECL FDAT FP1={TOOL_NO 1,BASE_NO 2,IPO_FRAME #BASE,TQ_STATE TRUE}");
        Declare("DECL PDAT PPDAT1={APO_DIST 120}");
        // Both entries display CONT, so the text alone does not tell them apart. The stored value
        // decides the unit of the distance: C_DIS gives mm, C_PTP gives %.
        CListField cont(state);
        cont.AddItem("C_DIS", "CONT");
        cont.AddItem("C_PTP", "CONT");
        form->AddStatic("PTP");
        form->AddParamList("P1", "FDAT", {.key = "POINT1"});
        form->AddList(std::move(cont), {.key = "CONT"});
        form->AddStatic("Vel=");
        form->AddNumber(100);
        form->AddStatic("%");
        form->AddParamList("PDAT1", "PDAT", {.key = "PTP_PARAMS"});
        form->Def({.keyword = "MOVE", .variant = "PTP"});
        // The text is empty, so the fields keep the values given above. The call is needed to load
        // FP1 and PPDAT1 into their lists, which is why both are declared before it.
        form->SetParams("", kProgram);
        state.CurrentIlf = form;
    }
};

TEST_F(Display, AMotionShowsItsDistanceFramesAndMonitoring) {
    OpenMotion();
    host.Setting("WRITE_APO", "State", "True");
    ASSERT_TRUE(host.Put("TOOL_NAME[1,]", "\"gripper\""));
    ASSERT_TRUE(host.Put("BASE_NAME[2,]", "\"table\""));
    EXPECT_EQ(form->GetDisplay(), " PTP P1 CONT= 120 mm Vel= 100 % PDAT1 Tool[1]:gripper Base[2]:table CD");

    // As a percentage the stored distance of 120 is limited, and the text shows 100 %.
    form->Get("CONT").SetValue("C_PTP");
    // Switches off the tool and base part. The monitoring label stays, and an empty default for it
    // falls back to CD.
    host.Setting("WRITE_TBI", "State", "0");
    host.Setting("TM_LABEL", "Default", "Crash");
    EXPECT_EQ(form->GetDisplay(), " PTP P1 CONT= 100 % Vel= 100 % PDAT1 Crash");
    host.Setting("TM_LABEL", "Default", "");
    EXPECT_EQ(form->GetDisplay(), " PTP P1 CONT= 100 % Vel= 100 % PDAT1 CD");

    // A state that cannot be read as on or off raises a Failure and is not taken as either.
    host.Setting("WRITE_TBI", "State", "perhaps");
    EXPECT_THROW(form->GetDisplay(), Failure);
}

TEST_F(Display, TheFoldLineOfAPointToPointMotion) {
    OpenMotion();
    ASSERT_TRUE(host.Put("PPDAT1", "{APO_DIST 20}"));
    // The data changed in the host after the form was opened, so they are loaded again. Without
    // this the list would still hold the distance of 120.
    form->SetParams("");
    host.Setting("WRITE_APO", "State", "True");
    ASSERT_TRUE(host.Put("TOOL_NAME[1,]", "\"gripper\""));
    ASSERT_TRUE(host.Put("BASE_NAME[2,]", "\"table\""));

    const auto shown = form->GetDisplay(" ");
    EXPECT_EQ(shown, " PTP P1 CONT= 20 mm Vel= 100 % PDAT1 Tool[1]:gripper Base[2]:table CD");
    EXPECT_EQ(CInlineForm::FormatDisplay(shown), " PTP P1 CONT=20 mm Vel=100 % PDAT1 Tool[1]:gripper Base[2]:table CD");
    // The parameter in the catalogue itself carries the unit and the upper limit that go with
    // C_DIS, not just the displayed text.
    const CParam& distance = CatalogList(state, "PDAT").Get("APO_DIS");
    EXPECT_EQ(distance.Unit, "mm");
    EXPECT_EQ(distance.Value().As<CNumberField>().Max(), 300);
}

TEST_F(Display, AnAxisPointHasNoFrames) {
    OpenMotion();
    // TOOL_NO and BASE_NO are not given and keep 1 and 2. No names were put for them either, so
    // the numbers stand without a colon and a name.
    ASSERT_TRUE(host.Put("FP1", "{IPO_FRAME #TCP,TQ_STATE FALSE}"));
    form->SetParams("");
    EXPECT_EQ(form->GetDisplay(), " PTP P1 CONT Vel= 100 % PDAT1 Tool[1] Base[2] extTCP");
    // Once an axis variable exists for the point, the tool and base part is dropped. It is looked
    // up at display time, as there is no SetParams in between.
    Declare("DECL E6AXIS XP1={A1 0}");
    EXPECT_EQ(form->GetDisplay(), " PTP P1 CONT Vel= 100 % PDAT1");
}

// The hidden text leaves its empty quotes behind, directly after OUT and without a blank, while
// its content stays out. The empty list adds nothing.
TEST_F(Display, LongTextsAreQuotedEvenWhenHidden) {
    form->AddStatic("OUT");
    form->AddFree("unseen", {.access = PRM_DEF::Hidden, .key = "OUT_NAME"});
    form->AddList(ListOf({}));
    form->AddFree("door, left", {.skb = "EWF_TEXT_SKB"});
    state.CurrentIlf = form;
    EXPECT_EQ(form->GetDisplay(), " OUT'' 'door, left'");
}

TEST_F(Display, TidyingIsOnePassForEachRule) {
    EXPECT_EQ(CInlineForm::FormatDisplay(" A  B = C"), " A B=C");
    // Each pair of blanks is replaced once: of three blanks the first two become one and the third
    // stays, so two remain.
    EXPECT_EQ(CInlineForm::FormatDisplay("A   B"), "A  B");
}

}  // namespace
}  // namespace deravidedoz
