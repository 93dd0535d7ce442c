#pragma once

#include <string_view>

#include "model/inline_form.h"
#include "package/package_state.h"

namespace deravidedoz {

// Some lists follow the controller and the settings, so a value that was once offered may be gone, or stand at
// another place. A list keeps its place and not its value: left alone, it would write channel 4 for channel 3.

/// Builds those lists of the current form anew. Sets a status when the instruction has nothing to choose from.
void RenewValueLists(PackageState& state);
/// Selects the values that a fold holds, also among the entries that are hidden at the moment.
void SelectStoredValues(const PackageState& state, const CInlineForm& form, std::string_view params);
/// Refuses a stored value that a shown list does not offer, and an approximation that a hidden list does not hold.
/// Any other such value gives way to the first one offered.
void CheckOfferedValues(PackageState& state, std::string_view params);
/// Refuses a stored line whose data sets hold a value that the list of a shown parameter does not offer, such as a tool
/// beyond the cell's. Left alone, the parameter would keep another value and write it into the data set.
void CheckStoredDataSets(PackageState& state);

}  // namespace deravidedoz
