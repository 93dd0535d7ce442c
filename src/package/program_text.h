#pragma once

#include <cstdint>
#include <string_view>

#include "codegen/generator.h"
#include "package/package_state.h"

namespace deravidedoz {

/// The text of the accepted form, with all that goes into the data list besides it. This ends the edit, although
/// only a paste closes the form. Runs in a call frame of its own.
GeneratedCode WriteProgramText(PackageState& state, std::string_view fileName, std::int16_t mode);

}  // namespace deravidedoz
