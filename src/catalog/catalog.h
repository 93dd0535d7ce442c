#pragma once

#include "catalog/catalog_state.h"

namespace deravidedoz {

/// Builds every parameter list and every form into the empty catalogues.
void InitIlfCatalog(CatalogState& state);
/// Empties both catalogues.
void ExitIlfCatalog(CatalogState& state);

}  // namespace deravidedoz
