#pragma once

#include "catalog/catalog_state.h"
#include "model/list_field.h"

namespace deravidedoz {

/// The static and the dynamic analog output.
void InitIlfAnout(CatalogState& state);

/// Both append what the settings offer at this moment. The channel list is never left empty.
void FillAnoutChannelList(CatalogState& state, CListField& list);
void FillAnoutVarList(CatalogState& state, CListField& list);

}  // namespace deravidedoz
