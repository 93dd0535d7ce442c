#pragma once

#include <string>

#include "codegen/fold.h"

namespace deravidedoz {

/// The data sets that a block or a segment shows. They go first, whatever becomes of the text.
void WriteSplineDataSets(CodegenState& state, const Fold& fold);

// Each of these answers the whole fold.

/// An existing block keeps the lines that it holds.
std::string WriteSplineBlock(CodegenState& state, Fold& fold);
std::string WriteSplineSegment(CodegenState& state, Fold& fold);
std::string WritePathTrigger(Fold& fold);

}  // namespace deravidedoz
