#pragma once

#include <string_view>

#include "catalog/catalog_state.h"
#include "model/param_list.h"

namespace deravidedoz {

/// The lists "FDAT", "FSPL", "PDAT" and "LDAT".
void InitParamLists(CatalogState& state);

/// Makes a list of one group and files it under its name.
void FileParamList(ModelState& state, std::string_view name, CGroup group, const GroupOptions& options,
                   int defaultGroup);

}  // namespace deravidedoz
