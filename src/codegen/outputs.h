#pragma once

#include <string>
#include <string_view>

#include "codegen/fold.h"

namespace deravidedoz {

void WriteOut(CodegenState& state, Fold& fold);
void WriteOutAtPoint(CodegenState& state, Fold& fold);
void WritePulse(CodegenState& state, Fold& fold);
void WriteSynOut(CodegenState& state, Fold& fold);
void WriteSynPulse(CodegenState& state, Fold& fold);
void WriteStaticAnout(CodegenState& state, Fold& fold);
void WriteDynamicAnout(CodegenState& state, Fold& fold);
void WriteWaitFor(CodegenState& state, Fold& fold);
void WriteIbusMap(CodegenState& state, Fold& fold);

/// The key of the long text of the signal that an output or WAIT FOR form names, such as "OUT_17".
std::string SignalKey(const CInlineForm& form);
/// The field that shows this long text; null for any other form.
CField* SignalNameField(const CInlineForm& form);

}  // namespace deravidedoz
