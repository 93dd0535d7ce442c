/*
 * Pins the texts that GetFormated gives for forms, single fields, lists and parameter lists, down
 * to blanks, commas and line ends. A test builds its object on the fixture's state, lets the
 * object make its text and compares it with pieces joined by Lines. Hidden parts drop out and the
 * shown ones are numbered from 1 again, so positions and defaults stored against the full contents
 * have to be translated. The text follows the current access and mask: several tests change these
 * between two calls without rebuilding the object.
 */
#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

using Description = ModelTest;

// Joins the pieces with a single carriage return and adds nothing else. Commas and trailing blanks
// therefore belong to the pieces, and an empty piece stands for an empty line in the expected
// text.
std::string Lines(std::initializer_list<std::string_view> lines) {
    return Join(lines, "\r");
}

// Four fields are stored and three shown, so the list, stored third, is described as FIELD[2]. The
// same renumbering happens inside the list, whose first entry is hidden.
TEST_F(Description, AFormCountsOnlyWhatItShows) {
    CListField list(state);
    list.Add({.Value = "A", .Access = PRM_DEF::Hidden});
    list.AddItem("B", "Bee");
    list.AddItem("C");
    form->AddName("P1");
    form->AddStatic("hidden", {.access = PRM_DEF::Hidden});
    // The position counts stored entries, including the hidden A. Position 3 is C, which is the
    // second entry offered, so the text has ITEM[2] and POS 2.
    form->AddList(std::move(list), {.pos = 3, .enableASCII = false});
    // With a shortcut, the ASCII line gains a comma and a SHORTCUT line follows. The name field,
    // which has no shortcut, ends with "ASCII TRUE" and no comma.
    form->AddNumber(5, {.min = 1, .max = 10, .shortcut = "T"});
    form->DefField = 2;

    EXPECT_EQ(form->GetFormated(), Lines({
                                       "{INLINEFORM: ",
                                       "FIELD[1] {VALUE",
                                       R"({NAME:VALUE[] "P1"},)",
                                       "ASCII TRUE",
                                       "}, ",
                                       "FIELD[2] {VALUE {LIST: ",
                                       R"(ITEM[1] { VALUE[] "B", DISP[] "Bee"})",
                                       R"(, ITEM[2] { VALUE[] "C"})",
                                       ", POS 2},",
                                       "ASCII FALSE",
                                       "}, ",
                                       "FIELD[3] {VALUE",
                                       "{NUMBER:VALUE 5, MIN 1, MAX 10,",
                                       "LIMIT TRUE},",
                                       "ASCII TRUE,",
                                       R"(SHORTCUT[] "T")",
                                       "},",
                                       "DEFFIELD 2",
                                       "}",
                                   }));

    // The mask takes effect when the text is made: the fields are untouched, yet none is shown any
    // more. The frame of the form remains, with an empty line where the fields stood, and the
    // default drops from 2 to 0.
    state.AccessMask = PRM_DEF::Hidden;
    EXPECT_EQ(form->GetFormated(), "{INLINEFORM: \r,\rDEFFIELD 0\r}");
}

// The kinds differ in small ways that must stay as they are. A static has no ASCII line, a free
// text has a SHORTCUT line even when it is empty, and a float opens with "{ VALUE " including both
// blanks.
TEST_F(Description, TheOtherKindsOfField) {
    // The quote in a static goes out as it is, while the free text below has its backslash and its
    // quote each preceded by a backslash.
    form->AddStatic("a\"b");
    form->AddFree(R"(\")");
    // The 9 lies above the maximum and is described as 2.5. The minimum of 0 is written too,
    // because it was given.
    form->AddFloat(9, {.min = 0.0, .max = 2.5, .step = 0.05, .format = "0.0", .limit = false});
    form->AddList(ListOf({"A"}));

    EXPECT_EQ(form->Field(1)->GetFormated(), Lines({"{VALUE", R"({STATIC:VALUE[] "a"b"})", "}"}));
    EXPECT_EQ(form->Field(2)->GetFormated(),
              Lines({"{VALUE", R"({FREE:VALUE[] "\\\""},)", "ASCII TRUE,", R"(SHORTCUT[] "")", "}"}));
    EXPECT_EQ(form->Field(3)->GetFormated(),
              Lines({"{ VALUE ", R"({FLOAT:VALUE 2.5, MIN 0, MAX 2.5, STEP 0.05, FORMAT[] "0.0",)", "LIMIT FALSE},",
                     "ASCII TRUE", "}"}));
    // No position was set on this list, so there is no POS piece, although its first entry would
    // be the selection. The next test shows that an explicit position 1 is written.
    EXPECT_EQ(form->Field(4)->GetFormated(),
              Lines({"{VALUE {LIST: ", R"(ITEM[1] { VALUE[] "A"})", "},", "ASCII TRUE", "}"}));
}

// The number after POS works out as one more than the count of offered entries before the stored
// position. For position 4, A and C come before it, which gives 3, one past the two items written.
TEST_F(Description, AListNamesTheEntryThatHoldsTheSelection) {
    const struct {
        int pos;
        std::string_view piece;
    } cases[] = {
        {1, ", POS 1},"},
        {2, ", POS 2},"},  // B is not offered: the next one that is
        {3, ", POS 2},"},
        {4, ", POS 3},"},  // past the last entry
    };
    for (const auto& c : cases) {
        // A new list for each case keeps the position of the previous case from having an
        // influence.
        CListField list(state);
        list.AddItem("A");
        list.Add({.Value = "B", .Access = PRM_DEF::Hidden});
        list.AddItem("C");
        // Position 4 is accepted although the list holds three entries; the setter does not pull
        // it back to 3.
        list.pos(c.pos);
        EXPECT_EQ(list.GetFormated(), Lines({"{VALUE {LIST: ", R"(ITEM[1] { VALUE[] "A"})",
                                             R"(, ITEM[2] { VALUE[] "C"})", c.piece, "ASCII TRUE", "}"}))
            << c.pos;
    }

    form->AddName("P1", {.shortcut = "Point#"});
    form->AddStatic("hidden", {.access = PRM_DEF::Hidden});
    form->AddStatic("x", {.shortcut = "X"});
    // Three fields are stored and two shown, so 5 is beyond both counts. The text names the last
    // shown field, 2.
    form->DefField = 5;
    EXPECT_EQ(form->GetFormated(), Lines({
                                       "{INLINEFORM: ",
                                       "FIELD[1] {VALUE",
                                       R"({NAME:VALUE[] "P1"},)",
                                       "ASCII TRUE,",
                                       R"(SHORTCUT[] "Point#")",
                                       "}, ",
                                       "FIELD[2] {VALUE",
                                       R"({STATIC:VALUE[] "x"},)",
                                       R"(SHORTCUT[] "X")",
                                       "},",
                                       "DEFFIELD 2",
                                       "}",
                                   }));
}

// Numbering starts again within each group. N1 is hidden, so "Two", stored second in its group,
// becomes PARAM[1]. A group or parameter without a default has no DEF line, as the end of GROUP[1]
// shows.
TEST_F(Description, GroupsAndParametersAreNumberedAmongThoseShown) {
    CListField nothingOffered(state);
    // The sole entry is hidden, so this list describes itself as an empty text. That is where the
    // empty line after "VALUE " comes from.
    nothingOffered.Add({.Value = "#BASE", .Access = PRM_DEF::Hidden});
    CGroup first(state);
    first.AddParamFull(CParam::ValueNumber(state, {.access = PRM_DEF::Hidden, .key = "N1"}),
                       {.name = "One", .var = "N1"});
    first.AddParamFull(CParam::ValueList(state, std::move(nothingOffered)), {.name = "Two", .var = "L2"});
    auto& list = FileList("FRAMES", std::move(first), {.title = "First", .prefix = "F"});
    CGroup second(state);
    // The unit is a lone quote and is written without an escape, which gives three quotes in a row
    // in the text.
    second.AddParamFull(CParam::ValueStatic(state, {.key = "S3"}), {.name = "Three", .unit = "\"", .var = "S3"});
    list.AddGroupFull(std::move(second), {.title = "Second", .prefix = "F", .def = 1});
    // The list holds two groups. A default beyond them comes out as 1 here, not as the last group,
    // unlike the default field of a form.
    list.Def = 5;

    // A parameter is shown by its access, even while its list offers nothing: then its value is left empty.
    EXPECT_EQ(list.GetFormated(), Lines({
                                      "{PARAMLIST: ",
                                      "GROUP[1] {GROUP: ",
                                      R"(TITLE[] "First",)",
                                      "PARAM[1] {PARAM: ",
                                      R"(NAME[] "Two",)",
                                      R"(UNIT[] "",)",
                                      "VALUE ",
                                      "",
                                      "}",
                                      "}, ",
                                      "GROUP[2] {GROUP: ",
                                      R"(TITLE[] "Second",)",
                                      "PARAM[1] {PARAM: ",
                                      R"(NAME[] "Three",)",
                                      R"(UNIT[] """,)",
                                      "VALUE {VALUE",
                                      R"({STATIC:VALUE[] ""})",
                                      "}",
                                      "",
                                      "},",
                                      "DEFPARAM 1",
                                      "},",
                                      "DEFGROUP 1",
                                      "}",
                                  }));

    // Both defaults now point at the first entry. Showing N1 makes it PARAM[1] of the first group,
    // and hiding S3 leaves the second group with nothing to show, so that group disappears from
    // the text altogether.
    list.Group(1)->Def = 1;
    list.Def = 1;
    list.Get("N1").Access(PRM_DEF::Shown);
    list.Get("S3").Access(PRM_DEF::Hidden);
    const auto text = list.GetFormated();
    // The end of the text is enough here, since it holds the defaults of the remaining group and
    // of the list.
    EXPECT_TRUE(text.ends_with("},\rDEFPARAM 1\r},\rDEFGROUP 1\r}")) << text;
    EXPECT_EQ(text.find("GROUP[2]"), std::string::npos) << text;

    // The default parameter N1 is hidden again and no shown parameter comes before it, so DEFPARAM
    // becomes 0. The group still shows "Two" and therefore stays the default group.
    list.Get("N1").Access(PRM_DEF::Hidden);
    EXPECT_TRUE(list.GetFormated().ends_with("},\rDEFPARAM 0\r},\rDEFGROUP 1\r}"));
}

// Covers the fallback on both levels: a default is translated to the numbering of what is shown,
// and a default group that shows nothing is replaced by the group before it.
TEST_F(Description, AHiddenDefaultOfAListGivesWayToTheOneBeforeIt) {
    auto group = GroupOf({"ACC"});
    // No value is passed for this static, yet the text expected below has 100. The slider adds a
    // separate comma line and "SLIDER TRUE" after the value.
    group.AddParamFull(CParam::ValueStatic(state), {.name = "Speed", .unit = "%", .var = "VEL", .slider = true});
    auto& list = FileList("PDAT", std::move(group), {.title = "Movement", .prefix = "P", .def = 2});
    // ACC was stored first and the default is parameter 2, "Speed". With ACC hidden, "Speed" is
    // the first one shown, so the text has DEFPARAM 1.
    list.Get("ACC").Access(PRM_DEF::Hidden);
    // A group without parameters shows nothing and is left out, so the default 2 that points at it
    // turns into DEFGROUP 1.
    list.AddGroup(CGroup(state));
    list.Def = 2;

    EXPECT_EQ(list.GetFormated(), Lines({
                                      "{PARAMLIST: ",
                                      "GROUP[1] {GROUP: ",
                                      R"(TITLE[] "Movement",)",
                                      "PARAM[1] {PARAM: ",
                                      R"(NAME[] "Speed",)",
                                      R"(UNIT[] "%",)",
                                      "VALUE {VALUE",
                                      R"({STATIC:VALUE[] "100"})",
                                      "}",
                                      ",",
                                      "SLIDER TRUE",
                                      "},",
                                      "DEFPARAM 1",
                                      "},",
                                      "DEFGROUP 1",
                                      "}",
                                  }));
    // The copy is made after ACC was hidden, so it has to carry the current access, both defaults,
    // the title and the slider, not just the values.
    EXPECT_EQ(list.Copy().GetFormated(), list.GetFormated());
}

}  // namespace
}  // namespace deravidedoz
