#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/catalog_state.h"
#include "model/inline_form.h"
#include "model/services.h"

namespace deravidedoz {

// The path velocity "CP_VEL" is a number in the unit of the field behind it: the static "CP_VEL_UNIT", which is
// always m/s, or "USR_VEL_UNIT", which the operator can switch. Its maximum always follows that unit.

inline constexpr Message kMissingVelUnit{"MissingCPVelUnitData", 31};

/// Takes the controller's greatest path velocity over into the settings, from where every form gets it.
void InitDefVelCp(CatalogState& state);
void InitVelUnits(CatalogState& state);
/// The label and the velocity field of a path motion or a spline.
void AddCpVelocity(CatalogState& state, CInlineForm& form, std::string_view label, PRM_DEF access = PRM_DEF::Shown);

/// Sets the maximum for the unit that the form shows.
void FollowVelUnit(CatalogState& state, CInlineForm& form);
/// Back to m/s. The number stays as it is.
void ResetVelUnit(CatalogState& state, CInlineForm& form);
/// The same, but only where an earlier line has left a unit behind that the form cannot work with.
void DropUnusableVelUnit(CatalogState& state, CInlineForm& form);

/// Prepares the form for a fold's values: sets the maximum for the unit that they were written in. Answers that
/// unit if it is not known, and nothing if all is well.
std::optional<std::string> GetCpVelUnitValue(CatalogState& state, std::string_view params, CInlineForm& form);
/// After the values are in: converts them for a form with a static unit, and takes "no unit" for m/s.
void SetCpVelUnitValue(CatalogState& state, std::string_view params, CInlineForm& form);
/// `SetParams` between these two. A line in an unknown unit is refused, since it would be rewritten at another speed.
/// Answers the first value that its field cannot hold.
std::optional<std::string> SetMotionParams(CatalogState& state, CInlineForm& form, std::string_view params,
                                           std::optional<std::string_view> fileName = {});
/// Converts the velocity from the unit in the field `unitKey` into m/s.
void ConvertCpVelUnit(CatalogState& state, std::string_view unitKey, CInlineForm& form);
/// Converts the velocity from that unit into m/s.
void ConvertCpVelocity(CatalogState& state, std::string_view unit, CInlineForm& form);

/// Gives the form the velocity that was used last, in the unit that it shows.
void SuggestCpVelocity(CatalogState& state, CInlineForm& form);
/// The soft key that switches the current form to the next unit. Answers callback flags.
std::int32_t ChangeCpVelUnit(CatalogState& state);

}  // namespace deravidedoz
