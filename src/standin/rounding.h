#pragma once

#include <cmath>

namespace deravidedoz::standin {

/// To so many decimal places, halves away from zero.
inline double Round(double value, int places) {
    constexpr double kNoFractionLeft = 1e15;
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    return scale > 0 && std::abs(scaled) < kNoFractionLeft ? std::round(scaled) / scale : value;
}

}  // namespace deravidedoz::standin
