#pragma once

#include "catalog/catalog_state.h"

namespace deravidedoz {

// A fold stores each value under the position of its field, so the order of the fields is part of every program
// that was ever written.

void InitIlfPtp(CatalogState& state);
void InitIlfLin(CatalogState& state);
void InitIlfCirc(CatalogState& state);
/// Untouched copies, from which a synchronised LIN or CIRC gets its plain shape back.
void InitIlfLinX(CatalogState& state);
void InitIlfCircX(CatalogState& state);

/// "A motion": the package chooses which, by the place of the line.
void InitIlfMoveCommand(CatalogState& state);
void InitIlfPtpWildcard(CatalogState& state);

void InitIlfSplineBlock(CatalogState& state);
void InitIlfSlin(CatalogState& state);
void InitIlfSpl(CatalogState& state);
void InitIlfScirc(CatalogState& state);

}  // namespace deravidedoz
