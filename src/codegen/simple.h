/*
 * Declares the writers that turn wait, comment and QRN forms into a fold's header or lines.
 */
#pragma once

#include "codegen/fold.h"

namespace deravidedoz {

void WriteWaitTime(CodegenState& state, Fold& fold);
void WriteComment(CodegenState& state, Fold& fold);
void WriteStampComment(CodegenState& state, Fold& fold);
void WriteQuarnExt(CodegenState& state, Fold& fold);
void WriteQuarnIni(CodegenState& state, Fold& fold);

}  // namespace deravidedoz
