#pragma once

#include <string>
#include <string_view>

#include "catalog/catalog_state.h"
#include "model/inline_form.h"
#include "model/services.h"

namespace deravidedoz {

// A LIN or CIRC is synchronised with other robots when it ends in the fields of the form "MOTSYNC". The catalogue's
// entry changes between the two shapes along with the current form.

inline constexpr Message kInvalidFieldSize{"InvalidFieldSize", 43, kApplication};

bool IsSynchronised(const CInlineForm& form);
/// Whether a LIN or CIRC fold was written from the synchronised shape: only that one has entries beyond the plain
/// shape's fields. A fold may lack entries, so its last one tells nothing.
bool IsWrittenSynchronised(const CatalogState& state, const CInlineForm& form, std::string_view params);

/// Switches the current form to its other shape. The plain one keeps only the approximation, and is to be filled.
bool CopyIlfMotSync(CatalogState& state);
/// The soft key: the same, but all values are kept and the data set gets its automatic name.
bool SetIlfMotSyncList(CatalogState& state);
/// Takes the clause off a synchronised form that stays in the catalogue.
void RemoveSyncFields(CatalogState& state, CInlineForm& form);

/// Entries that name the synchronisation fields by key, numbered for the current form.
std::string GetSyncString(const CatalogState& state, std::string_view entries);
/// Whether the current form's synchronisation text may be accepted. Tells the operator if not.
bool CheckSyncString(CatalogState& state);

}  // namespace deravidedoz
