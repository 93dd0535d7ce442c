#pragma once

#include <cstdint>

namespace deravidedoz {

/// Where a field, a list entry or a parameter is shown.
enum class PRM_DEF : std::int16_t { Hidden = 0, INLINEFORM = 1, PARAMLIST = 2, Shown = 3 };

constexpr PRM_DEF ShownIf(bool shown) {
    return shown ? PRM_DEF::Shown : PRM_DEF::Hidden;
}

constexpr bool SharesBit(PRM_DEF access, PRM_DEF mask) {
    return (static_cast<int>(access) & static_cast<int>(mask)) != 0;
}

}  // namespace deravidedoz
