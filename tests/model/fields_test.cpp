/*
 * Checks field by field what each kind stores, limits, displays and refuses, mostly without a form
 * around it. Values go in through SetValue or a typed setter and come out through GetValue,
 * GetDisplay and GetFormated. What is stored often outlives a change of bounds or entries and is
 * judged again on reading, so the order of the calls matters in these tests. Name and data set
 * fields also depend on the variables declared in the host, which decide whether a name is free.
 */
#include <limits>

#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

using Fields = ModelTest;

std::string Lines(std::initializer_list<std::string_view> lines) {
    return Join(lines, "\r");
}

// Writing clamps to the bounds of that moment, and reading clamps again to the current ones. The
// stored number itself is not changed by a later bound.
TEST_F(Fields, ANumberIsClampedWhenWrittenAndWhenRead) {
    CNumberField field(state);
    field.SetValue("50");
    field.Max(10);
    EXPECT_EQ(field.GetValue(), "10");

    // The copy takes the value as read, 10, and not the stored 50. Widening both afterwards brings
    // back 50 in the original alone.
    const auto copy = field.Copy();
    field.Max(100);
    copy->As<CNumberField>().Max(100);
    EXPECT_EQ(field.GetValue(), "50");
    EXPECT_EQ(copy->GetValue(), "10");

    // The maximum is 100 at this point, so 100 is what gets stored. Raising the maximum afterwards
    // cannot bring back the 500.
    field.SetValue("500");
    field.Max(1000);
    EXPECT_EQ(field.GetValue(), "100");
    // A text that holds no number reads as 1, although no minimum was set on this field.
    field.SetValue("many");
    EXPECT_EQ(field.GetValue(), "1");
}

// A bound that would cross the other one is moved onto it: the minimum 3 becomes -5 under the
// maximum -5, and the maximum -9 is then held at -5 by that minimum.
TEST_F(Fields, BoundsNeverCrossAndAStepIsPositive) {
    CNumberField field(state);
    field.Max(-5);
    field.Min(3);
    EXPECT_EQ(field.Min(), -5);
    field.Max(-9);
    EXPECT_EQ(field.Max(), -5);
    field.Step(0);
    EXPECT_EQ(field.Step(), std::nullopt);
}

TEST_F(Fields, ANumberStaysWithinClosedBounds) {
    CNumberField field(state);
    field.Min(1);
    field.Max(10);
    // Covers both bounds, their neighbours on either side and the two ends of a 32-bit integer.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "1"}, {"1", "1"}, {"5", "5"}, {"10", "10"}, {"11", "10"}, {"-2147483648", "1"}, {"2147483647", "10"},
    };
    for (const auto& [text, value] : cases) {
        field.SetValue(text);
        EXPECT_EQ(field.GetValue(), value) << text;
    }
}

TEST_F(Fields, ABoundOrStepSetLaterShowsInTheDescription) {
    CNumberField field(state);
    field.Value(50);
    field.Max(10);
    // Neither 0 nor -1 is taken as a step, so the description has no STEP part. MIN is missing as
    // well, because a minimum is described once it has been set.
    field.Step(0);
    field.Step(-1);
    field.Limit = false;
    EXPECT_EQ(field.Value(), 10);
    EXPECT_EQ(field.GetFormated(), Lines({"{VALUE", "{NUMBER:VALUE 10, MAX 10,", "LIMIT FALSE},", "ASCII TRUE", "}"}));

    field.Step(5);
    // The minimum is cut to the maximum, 10. Both bounds are then equal and allow the value 10
    // alone.
    field.Min(20);
    EXPECT_EQ(field.Min(), 10);
    EXPECT_EQ(field.GetFormated(),
              Lines({"{VALUE", "{NUMBER:VALUE 10, MIN 10, MAX 10, STEP 5,", "LIMIT FALSE},", "ASCII TRUE", "}"}));
    // The value written before the bounds is still there, and shows once they allow it.
    field.Max(100);
    EXPECT_EQ(field.GetValue(), "50");
}

TEST_F(Fields, ARealIsAlwaysFinite) {
    CFloatField open(state);
    CFloatField bounded(state);
    bounded.Min(0.5);
    bounded.Max(30);
    // An infinite bound is not taken. The maximum stays 30, as the results for &H20 and 1E999
    // below show.
    bounded.Max(std::numeric_limits<double>::infinity());

    // Blanks are skipped even between digits, so "-2 5" is -25, and reading stops at the first
    // character that does not fit. D works as an exponent sign and &H starts a hexadecimal number,
    // 32 for &H20. A number that is too large becomes the bound on its side, or 0 where there is
    // no such bound.
    const struct {
        std::string_view text, open, bounded;
    } cases[] = {{" 1.5mm", "1.5", "1.5"}, {"1.5 mm", "1.5", "1.5"}, {"mm", "0", "0.5"},   {"\t 2.5", "2.5", "2.5"},
                 {"-2 5", "-25", "0.5"},   {"2D1", "20", "20"},      {"&H20", "32", "30"}, {"nan", "0", "0.5"},
                 {"1E999", "0", "30"},     {"-1E999", "0", "0.5"}};
    for (const auto& c : cases) {
        open.SetValue(c.text);
        bounded.SetValue(c.text);
        EXPECT_EQ(open.GetValue(), c.open) << c.text;
        EXPECT_EQ(bounded.GetValue(), c.bounded) << c.text;
    }
    // Setting the number directly obeys the same rule as the text: what is not a number counts as
    // 0, which the minimum raises to 0.5.
    bounded.Value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bounded.Value(), 0.5);
}

TEST_F(Fields, ACopiedRealKeepsItsFormatOnlyWhenItHasOne) {
    CFloatField formatted(state);
    formatted.Format = "0.00";
    formatted.Max(2);
    formatted.Value(1.25);
    CFloatField plain(state);

    const auto copy = formatted.Copy();
    EXPECT_EQ(copy->GetFormated(),
              Lines({"{ VALUE ", R"({FLOAT:VALUE 1.25, MAX 2, FORMAT[] "0.00",)", "LIMIT TRUE},", "ASCII TRUE", "}"}));
    // A field without a format must not turn into one with an empty format when copied, since that
    // would add a FORMAT part to the text.
    EXPECT_EQ(plain.Copy()->GetFormated(), Lines({"{ VALUE ", "{FLOAT:VALUE 0,", "LIMIT TRUE},", "ASCII TRUE", "}"}));
}

// SetValue and PositionOf compare differently. SetValue trims the given text and respects case;
// PositionOf ignores case but keeps the blanks. Both pass over hidden entries.
TEST_F(Fields, AListSelectsOnlyWhatItOffers) {
    auto list = ListOf({"A", "a", "A", " B"});
    list.Item(1)->Access = PRM_DEF::Hidden;
    EXPECT_EQ(list.GetDisplay(), "");

    // The first A is hidden and the second entry differs in case, so the third is selected.
    list.SetValue(" A ");
    EXPECT_EQ(list.pos(), 3);
    // The text is trimmed to "B", which does not equal the stored " B" with its blank. Without a
    // match the selection stays where it was.
    list.SetValue(" B");
    EXPECT_EQ(list.pos(), 3);

    EXPECT_EQ(list.PositionOf("a"), 2);
    EXPECT_EQ(list.PositionOf(" b"), 4);
    EXPECT_EQ(list.PositionOf("C"), std::nullopt);
}

TEST_F(Fields, AListWhoseSelectionIsGoneFailsInsteadOfGuessing) {
    auto list = ListOf({"A", "B"});
    list.SetValue("B");
    // Delete removes the entries but keeps position 2. After one entry is added again, that
    // position still points past the end, so Value is empty while GetValue and SKB fail.
    list.Delete();
    EXPECT_FALSE(list.Enable());
    list.AddItem("A");
    EXPECT_EQ(list.Value(), "");
    EXPECT_THROW(list.GetValue(), Failure);
    EXPECT_THROW(list.SKB(), Failure);
}

TEST_F(Fields, AListWithNothingToOffer) {
    CListField empty(state);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.Value(), "");
    EXPECT_FALSE(empty.Enable());
    EXPECT_EQ(empty.GetFormated(), "");
    EXPECT_THROW(empty.GetValue(), Failure);

    auto hidden = ListOf({"A", "B"});
    hidden.pos(2);
    // Hiding the entries takes them out of the display and the description, but the selection
    // stands and GetValue still returns B. That is the difference from a list with no entries,
    // where GetValue fails.
    for (auto& item : hidden.Items) item.Access = PRM_DEF::Hidden;
    EXPECT_FALSE(hidden.Enable());
    EXPECT_EQ(hidden.GetDisplay(), "");
    EXPECT_EQ(hidden.GetFormated(), "");
    EXPECT_EQ(hidden.GetValue(), "B");
}

TEST_F(Fields, AListShowsWhatItsSelectedEntryShows) {
    CListField list(state);
    list.AddItem("A");
    // An empty display text that was given counts as a display text: it is described as DISP[] ""
    // and shown as empty. Entry A has none and shows its value.
    list.AddItem("B", "");
    list.Add({.Value = "C", .Disp = "Cee", .Access = PRM_DEF::Hidden});
    list.SetValue("D");
    EXPECT_EQ(list.pos(), 1);
    EXPECT_EQ(list.GetFormated(), Lines({"{VALUE {LIST: ", R"(ITEM[1] { VALUE[] "A"})",
                                         R"(, ITEM[2] { VALUE[] "B", DISP[] ""})", "},", "ASCII TRUE", "}"}));

    // At position 3 the selected entry is hidden, so the display is empty. The list as a whole
    // stays enabled because A and B are still offered.
    const std::pair<int, std::string_view> cases[] = {{1, "A"}, {2, ""}, {3, ""}};
    for (const auto& [position, display] : cases) {
        list.pos(position);
        EXPECT_TRUE(list.Enable()) << position;
        EXPECT_EQ(list.GetDisplay(), display) << position;
    }
    EXPECT_EQ(list.Value(), "C");
}

TEST_F(Fields, AnEntryMayBringItsOwnSoftKeyBar) {
    CListField list(state);
    list.SKB("OWN");
    // A blank soft key bar counts as none, so the bar of the list applies while A is selected.
    list.Add({.Value = "A", .SKB = " "});
    list.Add({.Value = "B", .SKB = "ENTRY"});
    EXPECT_EQ(list.SKB(), "OWN");
    list.SetValue("B");
    // The copy takes over the selection as well as the bars of the list and its entries, and can
    // then be switched on its own.
    const auto copy = list.Copy();
    EXPECT_EQ(copy->SKB(), "ENTRY");
    copy->SetValue("A");
    EXPECT_EQ(copy->SKB(), "OWN");
}

TEST_F(Fields, AListFollowsTheSettings) {
    CListField list(state);
    list.KEY = "MAP";
    list.Add({.Value = "1", .KEY = "ONE"});
    list.Add({.Value = "2", .Disp = "two", .KEY = "TWO"});
    // Keys are compared without regard to case, so "two" clashes with TWO. The refused entry is
    // not added.
    EXPECT_THROW(list.Add({.KEY = "two"}), Failure);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.ItemByKey("TWO")->Value, "2");
    host.Setting("MAP\\ONE", "Display", "unused");
    host.Setting("MAP\\TWO", "Display", "gripper");
    host.Setting("MAP\\TWO", "Value", "7");
    // The default names an entry by its value. The 7 matches TWO just because that entry's value
    // is changed from 2 to 7 by its own setting, so the entries must be updated before the default
    // is applied.
    host.Setting("MAP", "Default", "7");

    // With false the default is not applied, and the first entry stays selected. It shows its
    // value 1 and not the text set for ONE.
    list.UpdateFromRegistry(false);
    EXPECT_EQ(list.GetDisplay(), "1");
    list.UpdateFromRegistry(true);
    EXPECT_EQ(list.GetDisplay(), "gripper");
    EXPECT_EQ(list.Shortcut, std::nullopt);
}

// A name is taken if a variable made of the prefix and the name is declared, here XP2 and XP3.
// SetFreeValue may keep the name it starts from, while SetNextValue moves on at least one number.
TEST_F(Fields, ANameAdvancesToTheFirstFreeOne) {
    Declare("DECL INT XP2=0");
    Declare("DECL INT XP3=0");
    CNameField field(state);
    field.Prefix("X");
    field.FileName(kProgram);
    field.SetValue(" P1 ");

    field.SetFreeValue();
    EXPECT_EQ(field.Value(), "P1");
    // Counting up from P1 passes P2 and P3, which are taken, and ends at P4.
    field.SetNextValue();
    EXPECT_EQ(field.Value(), "P4");
    field.SetFreeValue({.start = "P2"});
    EXPECT_EQ(field.Value(), "P4");
    // Without the check the next number is used as it is, although XP2 is declared.
    field.SetNextValue({.start = "P1", .check = false});
    EXPECT_EQ(field.Value(), "P2");

    // Together with the prefix X this name has exactly the permitted length. Going from 9 to 10
    // would need one more character, so the start name itself is set.
    const auto longest = std::string(NameMaxLen - 2, 'P') + "9";
    field.SetNextValue({.start = longest});
    EXPECT_EQ(field.Value(), longest);
}

TEST_F(Fields, ANameAndItsPrefixStayWithinTheLimit) {
    const struct {
        std::string_view prefix;
        std::size_t length;  ///< of the start name
        bool advances;
    } cases[] = {{"XY", 21, true}, {"XY", 22, false}, {"", 23, true}, {"", 24, false}};
    // The start name ends in 9, so the next one is a character longer. With the prefix XY a length
    // of 21 grows to 22 and fills 24 characters, which still fits; 22 would grow to 25 in all.
    for (const auto& c : cases) {
        CNameField field(state);
        field.Prefix(c.prefix);
        const auto start = std::string(c.length - 1, 'P') + "9";
        field.SetNextValue({.start = start, .check = false});
        EXPECT_EQ(field.Value() != start, c.advances) << c.prefix << ' ' << c.length;
    }
}

TEST_F(Fields, OnlyNamesLoseTheirBlanks) {
    CStaticField label(state);
    CFreeField text(state);
    CNameField name(state);
    for (CField* field : std::initializer_list<CField*>{&label, &text, &name}) field->SetValue(" a b ");
    EXPECT_EQ(label.GetValue(), " a b ");
    EXPECT_EQ(text.GetValue(), " a b ");
    EXPECT_EQ(name.GetValue(), "a b");

    const CFreeUnitList::Units units = {{.UnitText = "m/s"}, {.UnitText = "mm/s"}};
    // Setting the units appends to those already there, so two calls with two units give four.
    text.ValueList(units);
    text.ValueList(units);
    EXPECT_EQ(text.ValueList().size(), 4U);
}

TEST_F(Fields, ADataSetFieldWithoutAListTakesAFileAndANameButCannotShowItself) {
    CParamListField field(state);
    EXPECT_NO_THROW(field.FileName(kProgram));
    field.SetValue(" D ");
    EXPECT_EQ(field.GetValue(), "D");
    EXPECT_THROW(field.Enable(), Failure);
    EXPECT_THROW(field.GetFormated(), Failure);
    // Taking a file and a name must not create a list in the catalogue as a side effect.
    EXPECT_EQ(state.ParamListCatalog.count(), 0);
}

TEST_F(Fields, FrameDataAreNamedAfterAFreePointButABlocksAfterFreeFrameData) {
    FileFrameList();
    Declare("DECL INT XP1=0");
    Declare("DECL FDAT FP2={TOOL_NO 5}");
    form->AddParamList("P0", "FDAT", {.key = "POINT1"});
    form->FileName(kProgram);
    auto& field = form->Get<CParamListField>("POINT1");

    // P1 is skipped because the point XP1 exists. P2 is accepted although its frame data FP2
    // exist, and these are loaded into the list, which gives the tool 5.
    field.SetNextValue();
    EXPECT_EQ(field.DataName(), "FP2");
    EXPECT_EQ(field.List().Get("TOOL").GetValue(), "5");
    field.SetFreeSplineValue({.start = "P1"}, false);
    EXPECT_EQ(field.Value(), "P1");
    // For a spline block the existing frame data FP2 rule out P2 as well, so the result is P3.
    field.SetFreeSplineValue();
    EXPECT_EQ(field.Value(), "P3");
}

TEST_F(Fields, ADataSetFieldNeedsAListThatShowsSomething) {
    form->AddParamList("A", "PDAT", {.key = "DATA"});
    auto& field = form->Get("DATA");
    field.SetValue(" B ");
    EXPECT_EQ(field.GetValue(), "B");
    EXPECT_THROW(field.Enable(), Failure);
    // The form turns the failure of its field into a null pointer and a status, where the field
    // itself throws.
    EXPECT_EQ(form->EnabledField(1), nullptr);
    EXPECT_EQ(TakeStatus(), Status::Failed);

    // The field was added before this list existed and is not touched here. It finds the list by
    // its name at the time of use.
    auto& list = FileList("PDAT", GroupOf({"VEL"}), {.prefix = "P"});
    EXPECT_EQ(form->EnabledParamlists(), Texts{"PDAT"});
    list.Get("VEL").Access(PRM_DEF::Hidden);
    EXPECT_EQ(form->EnabledParamlists(), Texts{});
    EXPECT_EQ(form->Paramlists(), Texts{"PDAT"});
}

}  // namespace
}  // namespace deravidedoz
