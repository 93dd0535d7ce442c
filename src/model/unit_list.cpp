/*
 * Loads, filters and converts the velocity units that a field can offer. A unit's factor says how
 * many of it make one metre per second, so dividing by it leads to m/s and multiplying leads away
 * from it. Units without a usable factor may stand in a list, but lookups and conversions pass
 * them over. The functions work on a list handed in, and those that touch the host or a file turn
 * a failure into an empty answer.
 */
#include "model/unit_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/keyed_collection.h"
#include "model/services.h"
#include "text/strings.h"

namespace deravidedoz {
namespace {

using Units = CFreeUnitList::Units;

constexpr Message kErrorLoadingXmlFile{"ErrorLoadingXmlFile", 31};
constexpr int kVelocityDigits = 5;
constexpr double kMillimetresPerInch = 25.4;

Units::const_iterator FindUsable(const Units& units, std::string_view text) {
    // Letter case counts, and only the first unit with this text is looked at. One with an
    // unusable factor is reported as not found.
    const auto unit = std::ranges::find(units, text, &CFreeUnitList::UnitText);
    return unit != units.end() && unit->IsUsable() ? unit : units.end();
}

/// The search goes round, so it may end at the unit that it began with.
const CFreeUnitList* NextActive(const Units& units, Units::const_iterator unit) {
    // The bound ends the search when no unit fits. From the second of three units it tries the
    // third, the first and then the second again. The iterator must point at a unit, since it is
    // advanced before it is compared with the end.
    for (std::size_t tried = 0; tried < units.size(); ++tried) {
        if (++unit == units.end()) unit = units.begin();
        if (unit->IsActive() && unit->IsUsable()) return &*unit;
    }
    return nullptr;
}

std::optional<VelocityInUnit> InNextUnit(ModelState& state, const Units& units, std::string_view unit,
                                         std::string_view value) {
    const auto velocity = state.Tools->TextToDouble(value);
    const auto from = FindUsable(units, unit);
    // The unit started from must be usable but need not be active; only the target has to be both.
    if (!velocity || units.size() < 2 || from == units.end()) return std::nullopt;
    const auto* to = NextActive(units, from);
    if (to == nullptr) return std::nullopt;

    // The conversion goes through m/s: 120 m/min with factor 60 is 2 m/s, which is about 78.74
    // inch/s. A value already in m/s is taken as it stands, without its factor.
    const double metresPerSecond = unit == kMetresPerSecond ? *velocity : *velocity / from->FactorToSI;
    const double converted = metresPerSecond * to->FactorToSI;
    // The product can overflow even though both factors are finite, and such a value must not
    // reach the field.
    if (!std::isfinite(converted)) return std::nullopt;
    // The maximum is kept in m/s and scaled by the same factor, so value and limit stay
    // comparable.
    return VelocityInUnit{.unit = to->UnitText,
                          .value = state.Tools->DoubleToText(state.Tools->RoundDouble(converted, kVelocityDigits)),
                          .max = state.DefVelCpMax * to->FactorToSI};
}

/// A number or a fraction, with a decimal point or comma; 0 for anything else.
double ReadFactor(HostTools& tools, std::string_view text) {
    const auto number = [&](std::string_view piece) {
        return tools.TextToDouble(ReplaceAll(piece, ",", ".")).value_or(0);
    };
    // Both "39,37" and "1000/25.4" give about 39.37. A second slash or a zero divisor gives 0,
    // which IsUsable rejects, so the unit can be listed but not converted.
    const auto pieces = Split(text, "/");
    if (pieces.size() == 1) return number(pieces[0]);
    if (pieces.size() != 2) return 0;
    const double divisor = number(pieces[1]);
    return divisor == 0 ? 0 : number(pieces[0]) / divisor;
}

/// Fails for an element that names no unit.
CFreeUnitList ReadUnit(HostTools& tools, const XmlAttributes& element) {
    // A null pointer marks a missing attribute, which Require turns into a failure; an empty
    // attribute is still found.
    const auto attribute = [&](std::string_view name) {
        const auto found = element.find(name);
        return found == element.end() ? nullptr : &found->second;
    };
    // The unit is looked up by its text as a fold gives it back, which is trimmed.
    CFreeUnitList unit{.UnitText = std::string(Trim(OneLine(Require(attribute("Unit")))))};
    // Without FactorSI the unit keeps the default factor of its type.
    if (const auto* factor = attribute("FactorSI")) unit.FactorToSI = ReadFactor(tools, *factor);
    if (Require(attribute("IlfMode")) == "Active") unit.IlfAccess = ACCESS_TYPE::UNIT_TYPE_ACTIVE;
    return unit;
}

/// Fails when the file has a unit twice.
std::optional<Units> ReadUnitFile(ModelState& state, std::string_view file, std::string_view tag) {
    const auto document = state.Files->LoadXmlDocument(file);
    if (const auto error = document->ParseError()) {
        ShowMessage(state, kErrorLoadingXmlFile, error->reason, error->url);
        return std::nullopt;
    }
    KeyedCollection<CFreeUnitList> units;
    for (const auto& element : document->SelectElements(tag)) {
        // Elements without a mode are skipped here, before ReadUnit would fail on them and lose
        // the whole file.
        if (!element.contains("IlfMode")) continue;
        const auto unit = ReadUnit(*state.Tools, element);
        // A comma would end the unit's entry in the fold: such a unit could be chosen, but never read back.
        if (Contains(unit.UnitText, ",")) continue;
        units.Add(unit, unit.UnitText);
    }
    return Units(units.begin(), units.end());
}

}  // namespace

bool CFreeUnitList::IsUsable() const {
    // The factor is used as a divisor, so zero, negative, infinite and NaN values are all ruled
    // out.
    return std::isfinite(FactorToSI) && FactorToSI > 0;
}

std::optional<double> CFreeUnitList::GetSIFactor(const Units& units, std::string_view unit) {
    const auto found = FindUsable(units, unit);
    if (found == units.end()) return std::nullopt;
    return found->FactorToSI;
}

std::optional<VelocityInUnit> CFreeUnitList::GetNextUnit(ModelState& state, const Units& units, std::string_view unit,
                                                         std::string_view value) {
    return Attempted([&] { return InNextUnit(state, units, unit, value); });
}

int CFreeUnitList::GetNumActiveUnits(const Units& units) {
    // Counts active units whether usable or not, so GetNextUnit may reach fewer than this number.
    return static_cast<int>(std::ranges::count_if(units, &CFreeUnitList::IsActive));
}

Units CFreeUnitList::GetActiveUnits(const Units& units) {
    Units active;
    std::ranges::copy_if(units, std::back_inserter(active), &CFreeUnitList::IsActive);
    return active;
}

std::optional<Units> CFreeUnitList::GetXmlVelUnitGroup(ModelState& state, std::string_view file, std::string_view tag) {
    // One element without a unit text, or one unit given twice, discards the whole file without a
    // message. A parse error also gives no units, but is shown first.
    return Attempted([&] { return ReadUnitFile(state, file, tag); });
}

CFreeUnitList CFreeUnitList::SetUnitSIDefault() {
    return {.UnitText = std::string(kMetresPerSecond), .IlfAccess = ACCESS_TYPE::UNIT_TYPE_ACTIVE};
}

Units CFreeUnitList::SetUnitStandards() {
    // The factor comes first, then the text. One metre is about 39.37 inches, so 1 m/s is about
    // 39.37 inch/s, or 2362.2 inch/min.
    return {{1, std::string(kMetresPerSecond)},
            {60, "m/min"},
            {1000 / kMillimetresPerInch, "inch/s"},
            {60000 / kMillimetresPerInch, "inch/min"}};
}

}  // namespace deravidedoz
