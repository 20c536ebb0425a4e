// Numeric helpers of the engine: conversions that cannot overflow and a phase wrap that always ends.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qeldsp {

inline constexpr float kTwoPi = 6.2831855f;

// Float to int32, truncating toward zero like a cast, but saturating instead of overflowing; NaN gives 0.
inline std::int32_t truncToInt(float x) {
    if (!(x == x)) return 0;
    if (x >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

// Brings a phase into [0, 2 pi) by whole periods, adding first and subtracting second. A phase that is not
// finite restarts at 0; one so far out that stepping would take long (or never end, where subtracting 2 pi no
// longer changes the float) is first reduced modulo 2 pi. Phases within a few hundred periods wrap exactly as
// by stepping.
inline float wrapPhaseUp(float p) {
    if (p >= 0.0f && p < kTwoPi) return p;  // the usual case: nothing to do
    if (!std::isfinite(p)) return 0.0f;
    if (p > 256.0f * kTwoPi || p < -256.0f * kTwoPi) p = std::fmod(p, kTwoPi);
    while (p < 0.0f) p += kTwoPi;
    while (p >= kTwoPi) p -= kTwoPi;
    return p;
}

// x to the power e, for x > 0. For e = 1 and e = 2 the library's pow returns the exact result, which is a double
// (x itself, and x*x for an x that came from a float, 48 significant bits at most): those two are computed
// directly, to the same bits.
inline double power(double x, double e) {
    if (e == 1.0) return x;
    if (e == 2.0) return x * x;
    return std::pow(x, e);
}

// The same wrap with the two steps in the other order (subtract first), as the phase skew does it.
inline float wrapPhaseDown(float p) {
    if (!std::isfinite(p)) return 0.0f;
    if (p > 256.0f * kTwoPi || p < -256.0f * kTwoPi) p = std::fmod(p, kTwoPi);
    while (p >= kTwoPi) p -= kTwoPi;
    while (p < 0.0f) p += kTwoPi;
    return p;
}

}  // namespace qeldsp
