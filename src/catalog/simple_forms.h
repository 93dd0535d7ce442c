/*
 * Declares the functions that define the wait, comment and QRN forms in the catalogue.
 */
#pragma once

#include "catalog/catalog_state.h"

namespace deravidedoz {

void InitIlfWaitTime(CatalogState& state);
void InitIlfComment(CatalogState& state);
void InitIlfStampComment(CatalogState& state);
void InitIlfQuarnIni(CatalogState& state);
void InitIlfQuarnExt(CatalogState& state);

}  // namespace deravidedoz
