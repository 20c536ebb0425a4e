// Conversions at the borders where numbers from outside (hosts, chunks, sliders) enter integer fields.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Truncates toward zero; saturates at the ends of the range instead of overflowing; NaN gives 0.
template <typename Int, typename Real>
constexpr Int saturatingTrunc(Real value) {
    if (value != value) return 0;
    constexpr Int lo = std::numeric_limits<Int>::min();
    constexpr Int hi = std::numeric_limits<Int>::max();
    if (value <= static_cast<Real>(lo)) return lo;
    if (value >= static_cast<Real>(hi)) return hi;
    return static_cast<Int>(value);
}
