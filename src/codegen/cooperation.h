/*
 * Declares the fold writers for workspace, synchronisation and remote commands, which the
 * generator picks by the form's variant.
 */
#pragma once

#include "codegen/fold.h"

namespace deravidedoz {

void WriteWsEnter(CodegenState& state, Fold& fold);
void WriteWsExit(CodegenState& state, Fold& fold);
void WriteProgSync(CodegenState& state, Fold& fold);
void WriteGeolink(CodegenState& state, Fold& fold);
void WriteRemoteStart(CodegenState& state, Fold& fold);
void WriteRemoteWait(CodegenState& state, Fold& fold);

}  // namespace deravidedoz
