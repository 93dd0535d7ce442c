/*
 * Keeps the path velocity of a form consistent with the unit it is shown in. The limits are stored
 * in m/s in the state and multiplied by the unit's factor whenever a form changes its unit. When a
 * fold is read, the limits are set first, then the values go in, and then the velocity is
 * converted if the form's unit is fixed. AddCpVelocity has to run before limits are set, because
 * it supplies the minimum, and the maximum if the controller gave none.
 */
#include "catalog/velocity.h"

#include <algorithm>

namespace deravidedoz {
namespace {

constexpr Message kNoUnitsAvailable{"NoUnitsAvailable", 31};
constexpr std::string_view kUnitFile = R"(HMI\Config\Save\VelUnitsConfig.xml)";
constexpr std::string_view kStaticUnit = "CP_VEL_UNIT";
constexpr std::string_view kUserUnit = "USR_VEL_UNIT";

// A unit field that the operator can switch takes precedence over the static one.
std::string_view UnitKey(const CInlineForm& form) {
    return form.Has(kUserUnit) ? kUserUnit : kStaticUnit;
}

std::optional<double> Factor(const CatalogState& state, std::string_view unit) {
    return CFreeUnitList::GetSIFactor(state.VelUnits, unit);
}

/// Both limits are kept in m/s and given in the unit shown. A minimum left in m/s would take a velocity that the robot
/// line, which is written in m/s, rounds to 0.
void SetLimits(const CatalogState& state, CFloatField& velocity, double factor) {
    // Out of the way first, since a bound never passes the other one.
    velocity.Min(0);
    // With a maximum of 2 m/s, a minimum of 0.001 m/s and a factor of 1000, the field accepts 1 to
    // 2000.
    velocity.Max(state.DefVelCpMax * factor);
    velocity.Min(state.MinVelCp * factor);
}

void SetLimits(const CatalogState& state, CInlineForm& form, double factor) {
    SetLimits(state, form.Get<CFloatField>("CP_VEL"), factor);
}

CFreeUnitList::Units ReadUnitFile(CatalogState& state) {
    const auto file = Concat(state.Files->GetBaseDirectory(), kUnitFile);
    // A file that yields no unit group counts as an empty list, for which InitVelUnits has a
    // fallback.
    auto units = CFreeUnitList::GetXmlVelUnitGroup(state, file, "TechParamReal").value_or(CFreeUnitList::Units());
    std::erase_if(units, [](const auto& unit) { return !unit.IsUsable(); });
    return units;
}

}  // namespace

void InitDefVelCp(CatalogState& state) {
    const auto text = state.Client->GetVar("DEF_VEL_CP");
    // A missing or unreadable limit becomes 0, which means "not known" here and leaves the
    // settings untouched.
    state.DefVelCpMax = text ? state.Tools->TextToDouble(*text).value_or(0) : 0;
    if (state.DefVelCpMax <= 0) return;

    const auto max = state.Tools->DoubleToText(state.DefVelCpMax);
    WriteSetting(state, "CP_VEL", "Max", max);
    const auto usual = state.Tools->TextToDouble(ReadSetting(state, "CP_VEL", "Default", "2.0"));
    // The default must not exceed the maximum: with a limit of 1.5 and a default of 2.0, the
    // default is lowered to 1.5.
    if (usual && state.DefVelCpMax < *usual) WriteSetting(state, "CP_VEL", "Default", max);
}

void InitVelUnits(CatalogState& state) {
    auto& units = state.VelUnits;
    units = state.CpVelUnitSwitch ? ReadUnitFile(state) : CFreeUnitList::Units();
    // This also covers the case where switching units is turned off, since the list is then empty.
    if (CFreeUnitList::GetNumActiveUnits(units) == 0) {
        units = CFreeUnitList::SetUnitStandards();
    } else if (const auto si = std::ranges::find(units, kMetresPerSecond, &CFreeUnitList::UnitText);
               si != units.end()) {
        // m/s has to be available whatever the file says, because ResetVelUnit falls back on it.
        // If the file has it, it is made active; if not, it is put in front.
        si->IlfAccess = ACCESS_TYPE::UNIT_TYPE_ACTIVE;
    } else {
        units.insert(units.begin(), CFreeUnitList::SetUnitSIDefault());
    }
}

void AddCpVelocity(CatalogState& state, CInlineForm& form, std::string_view label, PRM_DEF access) {
    form.AddStatic(label, {.access = access, .key = "CP_VEL_PRE"});
    form.AddFloat(
        2.0,
        {.min = 0.001, .max = 2.0, .step = 0.01, .format = " ", .shortcut = "Vel", .access = access, .key = "CP_VEL"});
    const auto& velocity = form.Get<CFloatField>("CP_VEL");
    // Where the controller named no limit, the field's own serves: 0 would bring every motion to a crawl.
    if (state.DefVelCpMax <= 0) state.DefVelCpMax = velocity.Max().value_or(0);
    state.MinVelCp = velocity.Min().value_or(0);
}

void FollowVelUnit(CatalogState& state, CInlineForm& form) {
    if (!form.Has(kUserUnit)) return;
    if (const auto factor = Factor(state, form.ValueOf(kUserUnit))) SetLimits(state, form, *factor);
}

void ResetVelUnit(CatalogState& state, CInlineForm& form) {
    if (!form.Has("CP_VEL")) return;
    // The caller has to convert the number beforehand or know that it is already in m/s.
    form.Get(UnitKey(form)).SetValue(kMetresPerSecond);
    SetLimits(state, form, 1);
}

void DropUnusableVelUnit(CatalogState& state, CInlineForm& form) {
    if (form.Keyword != "MOVE") return;
    // A form with a static unit is reset as well, which takes back limits that an earlier line in
    // another unit may have left.
    if (!form.Has(kUserUnit) || !Factor(state, form.ValueOf(kUserUnit))) ResetVelUnit(state, form);
}

std::optional<std::string> GetCpVelUnitValue(CatalogState& state, std::string_view params, CInlineForm& form) {
    if (IsBlank(params) || !form.Has("CP_VEL")) return std::nullopt;
    const auto stored = form.GetParamByKey(UnitKey(form), params);
    const auto unit = stored ? stored->value : std::string(kMetresPerSecond);
    const auto factor = Factor(state, unit);
    // An unknown unit is reported before the limits are touched, so the form is still unchanged.
    if (!factor) return unit;
    // The maximum goes first: the field clamps whatever it is given.
    SetLimits(state, form, *factor);
    return std::nullopt;
}

void SetCpVelUnitValue(CatalogState& state, std::string_view params, CInlineForm& form) {
    if (IsBlank(params) || !form.Has("CP_VEL")) return;
    const auto stored = form.GetParamByKey(UnitKey(form), params);
    if (form.Has(kUserUnit)) {
        // The line names no unit, so its number is already in m/s and only the unit shown and the
        // limits have to follow.
        if (!stored) ResetVelUnit(state, form);
    } else if (stored && stored->value != kMetresPerSecond) {
        // The label stays "m/s": only the velocity is converted.
        ConvertCpVelocity(state, stored->value, form);
    }
}

// The order is essential: limits, values, conversion. A line with 500 in a unit of factor 1000
// would be clamped if the limits were still those for m/s; in a form with a static unit it ends up
// as 0.5. The empty answer for an unknown unit looks like success, so callers can tell the refusal
// only by the last error.
std::optional<std::string> SetMotionParams(CatalogState& state, CInlineForm& form, std::string_view params,
                                           std::optional<std::string_view> fileName) {
    if (const auto unknownUnit = GetCpVelUnitValue(state, params, form)) {
        SetLastError(state, Status::Failed);
        ShowMessage(state, kMissingVelUnit, "GetCpVelUnitValue", *unknownUnit);
        return std::nullopt;
    }
    auto unheld = form.SetParams(params, fileName);
    SetCpVelUnitValue(state, params, form);
    return unheld;
}

void ConvertCpVelUnit(CatalogState& state, std::string_view unitKey, CInlineForm& form) {
    if (form.Has(unitKey)) ConvertCpVelocity(state, form.ValueOf(unitKey), form);
}

void ConvertCpVelocity(CatalogState& state, std::string_view unit, CInlineForm& form) {
    auto* velocity = form.Find<CFloatField>("CP_VEL");
    if (velocity == nullptr) return;
    const auto factor = Factor(state, unit);
    if (!factor) return;
    // Calculated while the field still holds the number in the old unit, and set after
    // ResetVelUnit so that the limits for m/s apply to it.
    const auto converted = state.Tools->DoubleToText(state.Tools->RoundDouble(velocity->Value() / *factor, 5));
    ResetVelUnit(state, form);
    velocity->SetValue(converted);
}

void SuggestCpVelocity(CatalogState& state, CInlineForm& form) {
    auto* velocity = form.FieldByKey("CP_VEL");
    if (velocity == nullptr) return;
    const auto& last = state.LastSuggestion.CP_VEL;
    const auto* unit = form.Find<CFreeField>(kUserUnit);
    if (unit == nullptr) {
        velocity->SetValue(last);
        return;
    }
    // m/s needs no entry in the field's list. Other units are looked up there and not in the
    // state's list.
    auto factor =
        unit->Value() == kMetresPerSecond ? 1.0 : CFreeUnitList::GetSIFactor(unit->ValueList(), unit->Value());
    // A stored line may have left a unit that the operator cannot choose, such as a hidden one.
    if (!factor) {
        ResetVelUnit(state, form);
        factor = 1.0;
    }
    const auto metresPerSecond = state.Tools->TextToDouble(last);
    if (!metresPerSecond) return;
    // The last velocity is kept in m/s: 0.25 becomes 250 at a factor of 1000. The limits are not
    // adapted here, so they must already suit the unit shown.
    velocity->SetValue(state.Tools->DoubleToText(state.Tools->RoundDouble(*metresPerSecond * *factor, 6)));
}

std::int32_t ChangeCpVelUnit(CatalogState& state) {
    auto& form = *state.CurrentIlf;
    auto* unit = form.FieldByKey(kUserUnit);
    if (unit == nullptr) return callback::kNone;
    auto& velocity = form.Get<CFloatField>("CP_VEL");
    const auto next = CFreeUnitList::GetNextUnit(state, state.VelUnits, unit->GetValue(), velocity.GetValue());
    if (!next) {
        Notify(state, kNoUnitsAvailable);
        return callback::kNone;
    }
    unit->SetValue(next->unit);
    // Limits before value: going from 0.5 to 500, the new number would otherwise be cut to the old
    // maximum.
    SetLimits(state, velocity, Factor(state, next->unit).value_or(1));
    velocity.SetValue(next->value);
    state.ModulProcActive = true;
    return callback::kFormChanged;
}

}  // namespace deravidedoz
