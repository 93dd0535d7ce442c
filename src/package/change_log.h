#pragma once

#include "package/package_state.h"

namespace deravidedoz {

void ResetChangeLog(PackageState& state);

/// The record "Change" begins when an existing line has been opened, and is written when that line is accepted.
void WriteChangeLogFrom(PackageState& state, const Instruction& line);
void WriteChangeLogTo(PackageState& state, const Instruction& line);

/// Both describe the current form.
void LogNewLine(PackageState& state, const Instruction& line);
void LogDeletedLine(PackageState& state, const Instruction& line);

}  // namespace deravidedoz
