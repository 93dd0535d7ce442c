#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_state.h"
#include "text/export.h"

namespace deravidedoz {

enum class ACCESS_TYPE : std::int16_t { UNIT_TYPE_HIDDEN = 0, UNIT_TYPE_ACTIVE = 1 };

inline constexpr std::string_view kMetresPerSecond = "m/s";

/// A path velocity as the operator sees it.
struct VelocityInUnit {
    std::string unit;
    std::string value;
    double max = 0;
};

/// One velocity unit, and the operations on a list of them.
class DERAVIDEDOZ_EXPORT CFreeUnitList {
public:
    using Units = std::vector<CFreeUnitList>;

    double FactorToSI = 1.0;  ///< a value in this unit is the value in m/s times the factor
    std::string UnitText;
    std::string Keyword;
    ACCESS_TYPE IlfAccess = ACCESS_TYPE::UNIT_TYPE_HIDDEN;

    bool IsActive() const { return IlfAccess == ACCESS_TYPE::UNIT_TYPE_ACTIVE; }
    /// No velocity can be converted with a factor that is not a finite number above 0.
    bool IsUsable() const;

    /// Nothing for a unit that is not in the list or not usable.
    static std::optional<double> GetSIFactor(const Units& units, std::string_view unit);
    /// The velocity in the next active unit; nothing when it cannot be switched. Never fails.
    static std::optional<VelocityInUnit> GetNextUnit(ModelState& state, const Units& units, std::string_view unit,
                                                     std::string_view value);
    static int GetNumActiveUnits(const Units& units);
    static Units GetActiveUnits(const Units& units);
    /// The units of a unit file; nothing when it cannot be read. Never fails.
    static std::optional<Units> GetXmlVelUnitGroup(ModelState& state, std::string_view file, std::string_view tag);
    static CFreeUnitList SetUnitSIDefault();
    static Units SetUnitStandards();
};

}  // namespace deravidedoz
