/*
 * Checks how the parameter text of a spline segment decides which of the form's fields are shown.
 * Both calls under test read the text and switch fields on the form itself, so the tests look at
 * the return value, the visible positions and the status.
 */
#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

struct SplineAccess : ModelTest {
    SplineAccess() {
        // The order matters: the numbers in the texts are these positions, from TYPE at 1 to
        // CP_PARAMS at 6.
        for (const auto* key : {"TYPE", "POINT1", "CP_VEL_PRE", "CP_VEL", "CP_VEL_UNIT", "CP_PARAMS"}) {
            form->AddFree("", {.key = key});
        }
        form->Variante = "SPL";
    }

    std::vector<int> Shown() const {
        // Slot 0 of the table belongs to no field and is skipped.
        const auto table = form->GetFieldPTable(true);
        return {table.begin() + 1, table.end()};
    }
};

TEST_F(SplineAccess, ASegmentShowsJustTheOwnValuesThatItsFoldNames) {
    // The steps share one form, so what one leaves visible is where the next begins. 4:0.5 names
    // CP_VEL and brings its label and unit, 3 and 5, with it. The entry without a number stops the
    // reading, so 6 is shown but 4 is not.
    const struct {
        std::string_view text;
        bool read;
        std::vector<int> shown;
        Status status = Status::Ok;
    } steps[] = {
        {"", false, {1, 2, 3, 4, 5, 6}},
        {"%P 1:SPL, 2:P3, 4:0.5, 9:x", true, {1, 2, 3, 4, 5}},
        {"%P 1:SPL, 2:P3 %O, 6:CPDAT1", true, {1, 2}},
        {"%P 6:CPDAT1, P3, 4:1", false, {1, 2, 6}, Status::MalformedEntry},
        {" ", false, {1, 2}},
        {"%P x:1", false, {1, 2}, Status::Failed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(form->SplineAccessByKey(step.text), step.read);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(TakeStatus(), step.status);
    }
}

TEST_F(SplineAccess, TheKeysComeWithTheSwitch) {
    EXPECT_EQ(form->GetSplineKEYS(" "), std::nullopt);
    EXPECT_EQ(Shown().size(), 6U);
    // Here an entry after %O counts, so field 6 is shown; SplineAccessByKey leaves it hidden.
    EXPECT_EQ(form->GetSplineKEYS("%P 2:P3 %O, 6:CPDAT1"), (Texts{"POINT1", "CP_PARAMS"}));
    EXPECT_EQ(Shown(), (std::vector{1, 2, 6}));
}

TEST_F(SplineAccess, OtherFormsAreLeftAlone) {
    form->Variante = "LIN";
    EXPECT_TRUE(form->SplineAccessByKey("%P 1:LIN"));
    EXPECT_EQ(form->GetSplineKEYS("%P 1:LIN, 6:CPDAT1"), (Texts{"TYPE", "CP_PARAMS"}));
    EXPECT_EQ(Shown().size(), 6U);
}

TEST_F(SplineAccess, AMissingLabelFieldStopsNoSwitch) {
    form->Delete();
    // Without CP_VEL_PRE and POINT1, number 2 is CP_VEL, and it still brings its unit at 3.
    for (const auto* key : {"TYPE", "CP_VEL", "CP_VEL_UNIT"}) form->AddFree("", {.key = key});
    EXPECT_TRUE(form->SplineAccessByKey("%P 1:SPL"));
    EXPECT_EQ(Shown(), (std::vector{1}));
    EXPECT_TRUE(form->SplineAccessByKey("%P 1:SPL, 2:1"));
    EXPECT_EQ(Shown(), (std::vector{1, 2, 3}));
    EXPECT_EQ(TakeStatus(), Status::Ok);
}

TEST_F(SplineAccess, NothingIsSwitchedWhileAStatusIsSet) {
    SetLastError(state, Status::Refused);
    EXPECT_FALSE(form->SplineAccessByKey("%P 1:SPL"));
    EXPECT_EQ(form->GetSplineKEYS("%P 1:SPL"), std::nullopt);
    EXPECT_EQ(Shown().size(), 6U);
    // The status set beforehand is still there: neither call clears or replaces it.
    EXPECT_EQ(TakeStatus(), Status::Refused);
}

}  // namespace
}  // namespace deravidedoz
