/*
 * Covers the panel's reading of form descriptions and its handling of what an operator types.
 * ReadDescription turns the package's notation into a flat list of fields or parameters. A
 * ShownField then either objects to an entry or takes it through Enter, which brings the text into
 * the form that the package would give it.
 */
#include "panel/description.h"

#include <gtest/gtest.h>

namespace deravidedoz::panel {
namespace {

using Texts = std::vector<std::string>;

TEST(Description, ReadsTextsThatLookLikeNotation) {
    // Each field hides notation inside a quoted text. In field 1 the inner quotes are kept, and
    // the text ends at the quote before the real \"},\\r\". In field 2 three backslashes and a
    // quote are read as one backslash and a quote, and the quoted ASCII FALSE must not override
    // the real ASCII TRUE. In field 3 the POS 1 within a DISP text is no selection, so POS 2 picks
    // \"2\". In field 4 the MIN 1 within FORMAT leaves the minimum unset.
    const auto fields = ReadDescription(
        "{INLINEFORM: \r"
        "FIELD[1] {VALUE\r{STATIC:VALUE[] \"a \"b\"}, FIELD[9] {\"},\rSHORTCUT[] \"x\"\r}, \r"
        "FIELD[2] {VALUE\r{FREE:VALUE[] \"\\\\\\\"}, ASCII FALSE\"},\rASCII TRUE,\rSHORTCUT[] \"\"\r}, \r"
        "FIELD[3] {VALUE {LIST: \r"
        "ITEM[1] { VALUE[] \"\", DISP[] \"\"}\r"
        ", ITEM[2] { VALUE[] \"2\", DISP[] \"[2]: 3\", POS 1}\"}\r"
        ", ITEM[3] { VALUE[] \"C_DIS C_DIS\"}\r"
        ", POS 2},\rASCII FALSE\r}, \r"
        "FIELD[4] { VALUE \r{FLOAT:VALUE -0.5, MAX 2, STEP 0.01, FORMAT[] \", MIN 1\",\rLIMIT TRUE},\rASCII TRUE\r},\r"
        "DEFFIELD 2\r}");

    ASSERT_EQ(fields.size(), 4U);
    EXPECT_EQ(fields[0].value, "a \"b\"}, FIELD[9] {");
    EXPECT_EQ(fields[1].value, "\\\"}, ASCII FALSE");
    EXPECT_TRUE(fields[1].typable);
    EXPECT_EQ(fields[2].choices, (Texts{"", "2", "C_DIS C_DIS"}));
    EXPECT_EQ(fields[2].value, "2");
    EXPECT_EQ(fields[3].value, "-0.5");
    EXPECT_EQ(fields[3].min, std::nullopt);
    EXPECT_EQ(fields[3].max, 2);
}

TEST(Description, ReadsParametersWithAndWithoutASelection) {
    // Without POS the first item is the value, so Tool gives \"0\". Base has POS 2 but one item,
    // and gives an empty value instead of reading past the list. The title of the group adds no
    // parameter.
    const auto params = ReadDescription(
        "{PARAMLIST: \rGROUP[1] {GROUP: \rTITLE[] \"Frames\",\r"
        "PARAM[1] {PARAM: \rNAME[] \"Tool\",\rUNIT[] \"\",\r"
        "VALUE {VALUE {LIST: \rITEM[1] { VALUE[] \"0\"}\r, ITEM[2] { VALUE[] \"1\"}\r},\rASCII TRUE\r}\r\r}, \r"
        "PARAM[2] {PARAM: \rNAME[] \"Base\",\rUNIT[] \"\",\r"
        "VALUE {VALUE {LIST: \rITEM[1] { VALUE[] \"0\"}\r, POS 2},\rASCII TRUE\r}\r\r}\r}\r}");

    ASSERT_EQ(params.size(), 2U);
    EXPECT_EQ(params[0].name, "Tool");
    EXPECT_EQ(params[0].value, "0");
    EXPECT_EQ(params[1].name, "Base");
    EXPECT_EQ(params[1].value, "");
}

TEST(ShownField, ShowsWhatThePackageMakesOfAnEntry) {
    const ShownField percent{.kind = FieldKind::Number, .min = 0, .max = 100};
    const ShownField seconds{.kind = FieldKind::Real, .min = 0.1, .max = 3};
    // Numbers are rounded and held to their range: 7.6 gives 8 and 1E99 gives 100. 1E999 is too
    // large for a double, and gives the maximum 3 where there is one, otherwise 0. Text that is no
    // number gives 1 for the whole number, but 0.1 for the seconds.
    const struct {
        ShownField field;
        std::string_view entered;
        std::string_view shown;
    } cases[] = {
        {percent, " 050 ", "50"},
        {percent, "7.6", "8"},
        {percent, "1E99", "100"},
        {percent, "-3", "0"},
        {percent, "fast", "1"},
        {percent, "50,", "50"},
        {seconds, "1.50 sec", "1.5"},
        {seconds, "soon", "0.1"},
        {seconds, "1E999", "3"},
        {{.kind = FieldKind::Real}, "1E999", "0"},
        {{.kind = FieldKind::Name}, " P1 ", "P1"},
        {{.kind = FieldKind::Free}, " a,", " a"},
        {{.kind = FieldKind::Free, .commas = Commas::Kept}, " a, b", " a, b"},
        {{.kind = FieldKind::Free, .commas = Commas::KeptUpToAnEntry}, "F(a, 2)", "F(a, 2)"},
    };
    // The binding copies each case, so Enter can change the field although the table is const.
    for (auto [field, entered, shown] : cases) {
        field.Enter(entered);
        EXPECT_EQ(field.value, shown) << entered;
    }
}

TEST(ShownField, ObjectsToWhatAnOperatorCannotEnter) {
    const ShownField list{.kind = FieldKind::List, .choices = {"", "C_PTP"}, .typable = false};
    EXPECT_FALSE(list.Objection(""));
    EXPECT_TRUE(list.Objection("CONT"));
    EXPECT_TRUE(ShownField{.kind = FieldKind::Static}.Objection("x"));
    EXPECT_TRUE((ShownField{.kind = FieldKind::Free, .typable = false}.Objection("x")));
    EXPECT_FALSE((ShownField{.kind = FieldKind::Number, .typable = false}.Objection("1")));
    // A comma followed by a number and a colon would read as the next entry of a parameter list,
    // here as entry 5.
    EXPECT_TRUE(ShownField{.kind = FieldKind::Name}.Objection("P1, 5:50"));
    EXPECT_TRUE(ShownField{.kind = FieldKind::Free}.Objection("first, 2:second"));
    EXPECT_FALSE((ShownField{.kind = FieldKind::Free, .commas = Commas::Kept}.Objection("first, 2:second")));
    // With KeptUpToAnEntry, \", x:y\" may stay since x is no number, while \", 1:y\" looks like
    // entry 1.
    const ShownField last{.kind = FieldKind::Free, .commas = Commas::KeptUpToAnEntry};
    EXPECT_FALSE(last.Objection("F(a, 2), x:y"));
    EXPECT_TRUE(last.Objection("F(a, 2), 1:y"));
}

}  // namespace
}  // namespace deravidedoz::panel
