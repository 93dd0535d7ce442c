#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "text/numbers.h"

namespace deravidedoz::standin {

/// To so many decimal places, halves away from zero.
inline double Round(double value, int places) {
    constexpr double kNoFractionLeft = 1e15;
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    return scale > 0 && std::abs(scaled) < kNoFractionLeft ? std::round(scaled) / scale : value;
}

/// The integer that the controller makes of any number.
inline std::optional<std::int32_t> NearestLong(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    const auto number = ParseReal(text);
    if (!number) return std::nullopt;
    return static_cast<std::int32_t>(std::clamp<double>(std::nearbyint(*number), Limits::min(), Limits::max()));
}

}  // namespace deravidedoz::standin
