#pragma once

#include <string_view>

#include "catalog/catalog_state.h"

namespace deravidedoz {

inline constexpr int kIbusSegments = 16;

/// OUT, OUT at point, PULSE, SYN OUT and SYN PULSE.
void InitIlfOut(CatalogState& state);
void InitIlfWaitForIn(CatalogState& state);
void InitIlfIbusMap(CatalogState& state);
void InitIlfPathTrigger(CatalogState& state);

/// Undoes what an edit leaves on the input and output forms: names opened for typing, and a grown condition.
void ResetIoIlf(CatalogState& state);
/// Refuses to open a line that holds a value which its list no longer offers.
void RefuseListEntry(CatalogState& state, std::string_view value);

}  // namespace deravidedoz
