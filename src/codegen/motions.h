#pragma once

#include <string>

#include "codegen/fold.h"

namespace deravidedoz {

void WritePtp(CodegenState& state, Fold& fold);
/// LIN and CIRC, plain or synchronised.
void WritePathMotion(CodegenState& state, Fold& fold);
void WritePtpWildcard(CodegenState& state, Fold& fold);

enum class UnknownUnit { Report, KeepQuiet };

/// The current form's path velocity in m/s, or the one used last when it has none. An unknown unit sets a status.
std::string GetSIStringValue(CodegenState& state, int digits, UnknownUnit unknownUnit);

}  // namespace deravidedoz
