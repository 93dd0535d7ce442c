#pragma once

#include "catalog/catalog_state.h"

namespace deravidedoz {

/// Builds every parameter list and every form into the empty catalogues.
void InitIlfCatalog(CatalogState& state);
/// Empties both catalogues.
void ExitIlfCatalog(CatalogState& state);

/// The catalogue's form still holds the line opened before, and a fold need not name every field that it stores: an
/// older one lacks the fields added since, and a spline segment leaves out those it hides. Each field but the statics
/// that these parameters do not name gets the value that the form was built with, before the parameters go in. A name
/// gets none, since the built one may well be that of another motion's point or data set: the operator names one before
/// the line is accepted.
void ClearFieldsOutsideFold(CatalogState& state, CInlineForm& form, std::string_view params);
/// The same for the one field of that key.
void TakeBuiltValue(CatalogState& state, CInlineForm& form, std::string_view key);

}  // namespace deravidedoz
