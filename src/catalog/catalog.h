#pragma once

#include "catalog/catalog_state.h"

namespace deravidedoz {

/// Builds every parameter list and every form into the empty catalogues.
void InitIlfCatalog(CatalogState& state);
/// Empties both catalogues.
void ExitIlfCatalog(CatalogState& state);

/// The catalogue's form still holds the line opened before, and so do the parameter lists that all forms share. A line
/// that is stored starts from the form as it was built instead: every field, statics too, gets the value that it was
/// built with, and every list that the form names the values of the controller's default record. What the line's fold
/// and data sets hold goes in after that, and what they leave out stays what the robot would run with. A name gets no
/// value, since the built one may well be that of another motion's point or data set: the operator names one before
/// the line is accepted.
void StartFromBuiltForm(CatalogState& state, CInlineForm& form);
/// The value that the form was built with, for the one field of that key.
void TakeBuiltValue(CatalogState& state, CInlineForm& form, std::string_view key);

}  // namespace deravidedoz
