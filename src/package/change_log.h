#pragma once

#include "package/package_state.h"

namespace deravidedoz {

void ResetChangeLog(PackageState& state);

/// The record "Change" begins when an existing line has been opened.
void WriteChangeLogFrom(PackageState& state, const Instruction& line);

/// An accepted line is logged as new or changed only once its text is written: an acceptance may still be refused, or
/// given up at one of its questions, and then the program stays as it was. Each acceptance replaces the record that an
/// earlier one of the same edit has left.
void PrepareLineRecord(PackageState& state, const Instruction& line, std::int16_t mode);
/// Describes the current form, as its text has just been written.
void WriteLineRecord(PackageState& state);

/// Describes the current form.
void LogDeletedLine(PackageState& state, const Instruction& line);

}  // namespace deravidedoz
