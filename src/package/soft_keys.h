#pragma once

#include <cstdint>
#include <string_view>

#include "package/package_state.h"

namespace deravidedoz {

/// The procedures behind the package's soft keys. The word that comes with one tells its keys apart.
enum class ModulProcId : std::int16_t {
    Motion = 1,
    Comment = 2,
    Output = 3,
    OtherCommand = 4,
    FreeNames = 5,
    Synchronisation = 6,
    VelocityUnit = 7,
    Condition = 8,
    Seam = 100,
};

/// Answers callback flags. A procedure or a word that is not known does nothing.
std::int32_t HandleModulProc(PackageState& state, ModulProcId procedure, std::string_view word);

}  // namespace deravidedoz
