/*
 * Checks how a list of velocity units is read from an XML file, how factors are looked up in it,
 * and how a value is carried from one unit to the next. Reading tests write units.xml to the host
 * through Read and look at the returned list and at the messages. The stepping and form tests use
 * one fixed list whose entries differ in mode and factor.
 */
#include "model/unit_list.h"

#include "model/model_fixture.h"

namespace deravidedoz {
namespace {

constexpr auto kActive = ACCESS_TYPE::UNIT_TYPE_ACTIVE;

struct UnitList : ModelTest {
    std::optional<CFreeUnitList::Units> Read(std::string_view elements) {
        host.PutFile("units.xml", Concat("<Units>", elements, "</Units>"));
        return CFreeUnitList::GetXmlVelUnitGroup(state, state.Files->GetBaseDirectory() + "units.xml", "U");
    }

    // Only "m/s" and "inch/s" are both active and have a factor. "m/min" has a factor but no mode,
    // and "broken" is active with factor 0, so a step from "m/s" has to pass over two entries for
    // two different reasons.
    const CFreeUnitList::Units units{
        {1, "m/s", "", kActive}, {60, "m/min"}, {0, "broken", "", kActive}, {1000 / 25.4, "inch/s", "", kActive}};
};

TEST_F(UnitList, TheFileGivesTheElementsThatHaveAMode) {
    // "mm/s" has no IlfMode and is dropped, while "m/min" is found although it is nested. Its
    // lower-case "active" keeps it in the list but does not make it count as active.
    const auto read =
        Read(R"(<U Unit="m/s" IlfMode="Active"/><U Unit="mm/s"/><G><U Unit="m/min" IlfMode="active"/></G>)");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2U);
    EXPECT_EQ(read->back().UnitText, "m/min");
    EXPECT_EQ(CFreeUnitList::GetNumActiveUnits(*read), 1);
    EXPECT_EQ(CFreeUnitList::GetSIFactor(*read, "m/s"), 1);
}

TEST_F(UnitList, AFactorIsANumberOrAFraction) {
    // A comma is the decimal sign here. Zero stands for every text that gives no factor, a
    // division by zero included.
    const std::pair<std::string_view, double> cases[] = {
        {"0,5", 0.5}, {"60000/25,4", 60000 / 25.4}, {"1/0", 0}, {"1/2/3", 0}, {"x/2", 0}, {"x", 0}, {"", 0}};
    for (const auto& [text, factor] : cases) {
        EXPECT_EQ(Read(Concat(R"(<U Unit="u" IlfMode="" FactorSI=")", text, R"("/>)")).value().at(0).FactorToSI, factor)
            << text;
    }
}

TEST_F(UnitList, ABadFileGivesNoUnits) {
    // Names that differ only in case are duplicates and cost the whole list, without a message.
    // Broken XML does give one.
    EXPECT_FALSE(Read(R"(<U Unit="m/s" IlfMode=""/><U Unit="M/S" IlfMode=""/>)"));
    EXPECT_EQ(TakeMessages(), Texts{});
    EXPECT_FALSE(Read("<U"));
    EXPECT_TRUE(TakeMessages().at(0).starts_with("message ErrorLoadingXmlFile (MVQUARN, 31)"));
}

TEST_F(UnitList, AnUnreadableFileIsLoggedInTheNameOfTheParsersReason) {
    state.ChangeLogOn = true;
    const auto file = state.Files->GetBaseDirectory() + "missing.xml";
    EXPECT_FALSE(CFreeUnitList::GetXmlVelUnitGroup(state, file, "U"));

    EXPECT_EQ(TakeMessages(), Texts{"message ErrorLoadingXmlFile (MVQUARN, 31): " + file});
    ASSERT_EQ(host.Display().Log().size(), 1U);
    const auto& record = host.Display().Log().front();
    // The reason's name is not fixed here, so module and category are compared with the record's
    // own source. The check that the source is not empty keeps three empty texts from passing.
    EXPECT_EQ((Texts{record.event, record.module, record.category}),
              (Texts{"ErrorLoadingXmlFile", record.source, record.source}));
    EXPECT_FALSE(record.source.empty());
    EXPECT_EQ(record.details, Texts{file});
    EXPECT_EQ(record.level, 10);
}

TEST_F(UnitList, TheNextUnitIsActiveAndUsableAndTheListGoesRound) {
    state.DefVelCpMax = 2;
    // 2 times 1000 / 25.4 is 78.740157, given with five decimals as 78.74016. The maximum is not
    // rounded.
    const auto inches = CFreeUnitList::GetNextUnit(state, units, "m/s", "2.0").value();
    EXPECT_EQ((Texts{inches.unit, inches.value}), (Texts{"inch/s", "78.74016"}));
    EXPECT_DOUBLE_EQ(inches.max, 2000 / 25.4);

    // From the last entry the search starts again at the first, and the rounded 78.74016 still
    // comes back as plain 2.
    const auto metres = CFreeUnitList::GetNextUnit(state, units, inches.unit, inches.value).value();
    EXPECT_EQ((Texts{metres.unit, metres.value}), (Texts{"m/s", "2"}));

    EXPECT_FALSE(CFreeUnitList::GetNextUnit(state, units, "M/S", "1"));
    EXPECT_FALSE(CFreeUnitList::GetNextUnit(state, units, "broken", "1"));
    EXPECT_FALSE(CFreeUnitList::GetNextUnit(state, units, "m/s", "fast"));
    EXPECT_FALSE(CFreeUnitList::GetSIFactor(units, "broken"));
}

TEST_F(UnitList, TheUnitFieldOffersAChoiceOnlyWhenThereIsOne) {
    state.CpVelUnitSwitch = true;
    // Three entries are active here, which gives a field with three values. The first two entries
    // alone contain one active unit, so the second call makes a static field.
    form->AddUnitElement(units, "m/s", {.freeKey = "FREE", .staticKey = "UNUSED"});
    form->AddUnitElement({units[0], units[1]}, "m/s", {.freeKey = "UNUSED", .staticKey = "STATIC"});

    EXPECT_EQ(form->Get<CFreeField>("FREE").ValueList().size(), 3U);
    EXPECT_FALSE(form->Get("FREE").EnableASCII);
    EXPECT_TRUE(form->Get("STATIC").Is<CStaticField>());
    EXPECT_EQ(host.Setting("CP_VEL_UNIT", "Default"), "m/s");
}

}  // namespace
}  // namespace deravidedoz
