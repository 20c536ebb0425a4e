// The arithmetic of every stage of a module on one frame, written once.
//
// Each path of the engine (the frame loop, the module-by-module loops, the modules computed ahead and the delay lines
// read ahead) calls these for its arithmetic, so that the order of operations, and with it every output bit, is the
// same whichever path renders a module. The block pass calls them too, but keeps its own form of a few stages (see
// BlockPass.cpp): it is a stage of the sound, not another way to the frame loop's bits. The engine's state (sums,
// counts, caches) stays with the paths; what is here only computes. The SSE forms stand beside their scalar twins
// and do the same operations in the same order on four frames. A change of the sound starts here: see
// dsp/ENGINE.md.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "dsp/DspMath.h"
#include "dsp/DspValues.h"
#include "dsp/ModuleKinds.h"

// The frame routines are built from the stage functions; each must be inlined into them for the routine to be
// compiled for its source and kind.
#define QEL_INLINE [[gnu::always_inline]] inline

namespace qeldsp {

// ---- The write position ----------------------------------------------------------------------------------------

// The write position `frames` frames on (one by default, at most the slice's length), in a slice of `length`
// samples (wp inside it).
QEL_INLINE std::int32_t stepWrite(std::int32_t wp, std::int32_t length, std::int32_t frames = 1) {
    wp += frames;
    if (wp > length - 1) wp -= length;
    return wp;
}

// ---- Modulation amounts and sends ----------------------------------------------------------------------------

// An amount (a slot's, or the skew's) modulated relatively: a + a x mod.
QEL_INLINE float modulated(float a, float mod) { return a + a * mod; }

// What a send adds to its target's sum: amount x sample, scaled by the target's own value for the sends that are
// relative to it (oscillator frequency, filter frequency and Q).
QEL_INLINE float sendTerm(float a, float x) { return a * x; }
QEL_INLINE float scaledSendTerm(float a, float x, float scale) { return a * x * scale; }

// A send's values over frames from..to-1 of a chunk, from the module's samples x.
QEL_INLINE void sendTerms(float* term, float a, bool scaled, float scale, const float* x, unsigned long from,
                          unsigned long to) {
    if (scaled)
        for (unsigned long k = from; k < to; ++k) term[k] = scaledSendTerm(a, x[k], scale);
    else
        for (unsigned long k = from; k < to; ++k) term[k] = sendTerm(a, x[k]);
}

// Amplitude modulation: the sample mapped from -1..1 onto a gain of 0..1 (at full amount).
QEL_INLINE float amplitudeTerm(float a, float x) { return a * x * 0.5f + 0.5f; }
// A module's gain on a frame: the first gain sent sets it, each further one multiplies it.
QEL_INLINE float amplitudeGain(bool first, float g, const float& gain) { return first ? g : g * gain; }
QEL_INLINE float ringGain(bool first, float a, float x, const float& gain) { return first ? a * x : a * (x * gain); }

// A pitch tracker's time send: the period of the pitch, in samples, times the amount (none while the pitch is 0).
QEL_INLINE float trackerTimeTerm(float a, float sampleRate, float pitch) { return a * sampleRate / pitch; }

// ---- Audio input ---------------------------------------------------------------------------------------------

// The module's sample with the audio sent to its input: the mean of its own signal (when it has one) and the sends.
QEL_INLINE float withAudioInput(float x, bool ownSignal, float sum, float norm) {
    return ownSignal ? (x + sum) * norm : sum * norm;
}

// ---- Output and the pan law ----------------------------------------------------------------------------------

// A channel's output sample: the module's sample at its output level.
QEL_INLINE float levelled(float x, float level) { return x * level; }

// A panned channel's output y onto the buses: the mean of the pan sends it took (sum over count) from -1 (bus 0
// only) to 1 (bus 1 only).
QEL_INLINE void panOnto(float y, float sum, float count, const bool* routed, bool twoBuses, float& bus0, float& bus1) {
    float pan = (sum / count) * 0.5f + 0.5f;
    float q;
    if (pan > 1.0f) {
        pan = 1.0f;
        q = 0.0f;
    } else if (pan < 0.0f) {
        pan = 0.0f;
        q = 1.0f;
    } else {
        q = 1.0f - pan;
    }
    if (routed[0]) bus0 += q * y;
    if (twoBuses && routed[1]) bus1 += y * pan;
}

// A channel's output sample y onto the buses: onto its own bus (`own`, where `routedOwn`), or, when it takes pan
// sends (panCount of them, summing to panSum), panned across the buses it is routed to.
QEL_INLINE void busOutput(float y, bool routedOwn, float* own, float panCount, const float* panSum, const bool* routed,
                          bool twoBuses, float* bus0, float* bus1) {
    if (panCount == 0.0f) {
        if (routedOwn) *own += y;
        return;
    }
    panOnto(y, *panSum, panCount, routed, twoBuses, *bus0, *bus1);
}

// An unpanned channel's output over frames from..to-1 of a chunk onto its bus.
QEL_INLINE void addLevelled(float* bus, const float* x, float level, unsigned long from, unsigned long to) {
    for (unsigned long k = from; k < to; ++k) bus[k] += levelled(x[k], level);
}

// ---- Oscillator ----------------------------------------------------------------------------------------------

inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kThreeHalfPi = 4.712389f;
inline constexpr float kTwoOverPi = 0.63661975f;
inline constexpr float kOneOverPi = 0.31830987f;

// The phase advance of one frame at frequency f (phaseStep: 2 pi over the sample rate).
QEL_INLINE float phaseAdvance(float phaseStep, float f) { return phaseStep * f; }
// The phase one frame on, in [0, 2 pi).
QEL_INLINE float advancePhase(float phase, float advance) { return wrapPhaseUp(phase + advance); }

// Snaps f to base x 2^(k x step / 12), the equal-step scale anchored at the record's frequency.
inline float quantizeFrequency(float f, float recordFrequency, float step) {
    f = std::fabs(f);
    const float base = recordFrequency > 0.0f ? recordFrequency : 440.0f;
    const float ratio = f / base;
    const double x = ratio != 0.0f ? static_cast<double>(ratio) : static_cast<double>(0.001f);
    const double n = std::nearbyint(static_cast<double>(12.0f / step) * (std::log(x) * 1.4426950216293335));
    const float e = static_cast<float>(static_cast<double>(step * 0.083333336f) * n);
    return static_cast<float>(std::pow(2.0, static_cast<double>(e))) * base;
}

// The phase skew: phase p warped by the amount s. sineOfFloat(x) is sin((double)x).
template <class SineOfFloat>
inline float skewPhase(float p, float s, SineOfFloat&& sineOfFloat) {
    if (p < kHalfPi) p += kTwoPi;
    if (s != 0.0f) {
        double w;
        if (s > 0.0f) {
            const float arg = (p - kHalfPi) * 0.25f;
            w = std::pow(sineOfFloat(arg), static_cast<double>(0.12f));
        } else {
            s = -s;
            const float arg = (p - kHalfPi) * 0.25f + kThreeHalfPi;
            w = std::pow(sineOfFloat(arg) + 1.0, static_cast<double>(0.12f));
        }
        const float warped = static_cast<float>(w * 6.2831854820251465 + 1.5707963705062866);
        if (s == 1.0f)
            p = warped;
        else if (s < 1.0f)
            p = p * (1.0f - s) + warped * s;
        else
            p = warped * s;
    }
    return wrapPhaseDown(p);
}

// The waveforms at phase p in [0, 2 pi). Square and sawtooth have band-limited edges (sine segments) when smooth.
QEL_INLINE float triangleWave(float p) {
    if (p < kHalfPi) return p * kTwoOverPi;
    if (p < kPi) return (p - kHalfPi) * (-kTwoOverPi) + 1.0f;
    if (p < kThreeHalfPi) return (kPi - p) * kTwoOverPi;
    return (p - kThreeHalfPi - kHalfPi) * kTwoOverPi;
}

template <class Sine>
QEL_INLINE float squareWave(float p, bool smooth, Sine&& sine) {
    if (!smooth) return p < kPi ? 1.0f : -1.0f;
    if (p < 0.06283186f) return sine(p * 25.0f);
    if (p < 3.0787609f) return 1.0f;
    if (p < 3.2044246f) return sine((p - 3.2672563f) * 25.0f);
    if (p >= 6.2203536f) return sine((p - kTwoPi) * 25.0f);
    return -1.0f;
}

template <class Sine>
QEL_INLINE float sawtoothWave(float p, bool smooth, Sine&& sine) {
    if (!smooth) return p < kPi ? p * kOneOverPi : (kTwoPi - p) * (-kOneOverPi);
    if (p < 3.0787609f) return p * 0.324806f;
    if (p < 3.2044246f) return sine((p - 3.2672563f) * 25.0f);
    return -((p - 3.2044246f) * (-0.324806f) + 1.0f);
}

// The internal LFO puts out nothing: it adds depth x sin(phase) to its module's relative time, in double.
QEL_INLINE float lfoTime(float relative, float depth, double sineOfPhase) {
    return static_cast<float>(static_cast<double>(relative) + static_cast<double>(depth) * sineOfPhase);
}

// ---- Envelope follower ---------------------------------------------------------------------------------------

// The follower's running value takes |x| onto the decayed value; normalised, it is shaped below the threshold
// (fourth power) and mapped from 0..1 onto -1..1.
QEL_INLINE float envelopeStep(float& env, float x, float decay, float norm, float threshold) {
    env = decay * env + std::fabs(x);
    float e = env * norm;
    if (threshold > std::fabs(e)) {
        const float q = e / threshold;
        e = threshold * (q * q) * (q * q);
    }
    return e + e - 1.0f;
}

// ---- Power ---------------------------------------------------------------------------------------------------

// |x|^e with the sign of x, turned over by a negative exponent, clipped to -1..1. power(x, e) is (float)(x^e) for
// x > 0. Zero (of either sign) and not-a-number pass as they are.
template <class Power>
QEL_INLINE float powerStage(float x, float exponent, double e, Power&& power) {
    if (x > 0.0f) {
        x = power(x, e);
    } else if (x < 0.0f) {
        const float y = power(-x, e);
        x = exponent >= 0.0f ? -y : y;
    }
    if (x > 1.0f) return 1.0f;
    if (x < -1.0f) return -1.0f;
    return x;
}

// ---- Time modulation (delay length, hold time) ---------------------------------------------------------------

// The relative and the pitch-tracker time modulations a delay line or a sample-and-hold takes on a frame.
struct TimeMods {
    bool relative;
    bool tracker;
    float rel;
    float abs;
};

// Takes the time modulations of module channel i that the plan says it receives, and empties them.
QEL_INLINE TimeMods takeTimeMods(DspValues& v, int i, bool relative, bool tracker) {
    TimeMods t{relative, tracker, 0.0f, 0.0f};
    if (t.relative) {
        t.rel = v.timeModRelative[i];
        v.timeModRelative[i] = 0.0f;
    }
    if (t.tracker) {
        t.abs = v.timeModAbsolute[i];
        v.timeModAbsolute[i] = 0.0f;
    }
    return t;
}

// A time t0 modulated relatively by rel: t0 x rel + t0.
QEL_INLINE float relativeTime(float t0, float rel) { return t0 * rel + t0; }
QEL_INLINE __m128 relativeTime4(__m128 t0, __m128 rel) { return _mm_add_ps(_mm_mul_ps(t0, rel), t0); }

// ---- Delay line ----------------------------------------------------------------------------------------------

// Delay lengths beyond this many samples are taken as this: every read is masked into the slice anyway, and the
// bound keeps the whole-sample index arithmetic inside 32 bits.
inline constexpr float kDelayLimit = 16777216.0f;

// The interpolation window: four points, from kWindowOldest samples behind the whole length (the oldest) to one
// sample ahead of it. A read-ahead that checks whether a frame reads a point a later frame writes checks these.
inline constexpr int kWindowPoints = 4;
inline constexpr std::int32_t kWindowOldest = 2;

// A delay length split into whole samples and the fraction the interpolation takes: the line is read at
// n + fraction t samples behind the write position, with t = (n + 2) - d in [1, 2] for positive lengths.
struct DelayLength {
    std::int32_t whole;
    float fraction;
};

// A delay length d bounded where the whole-sample index arithmetic stays inside 32 bits; not a number is 0.
QEL_INLINE float boundedDelay(float d) {
    if (!(d == d)) return 0.0f;
    return std::clamp(d, -kDelayLimit, kDelayLimit);
}

QEL_INLINE DelayLength delayLength(float d) {
    d = boundedDelay(d);
    const auto whole = static_cast<std::int32_t>(d);
    return DelayLength{whole, static_cast<float>(whole + kWindowOldest) - d};
}

// The same for four lengths at once.
QEL_INLINE void delayLength4(__m128 d, __m128i& whole, __m128& fraction) {
    d = _mm_and_ps(d, _mm_cmpord_ps(d, d));  // not a number: 0
    d = _mm_min_ps(_mm_max_ps(d, _mm_set1_ps(-kDelayLimit)), _mm_set1_ps(kDelayLimit));
    whole = _mm_cvttps_epi32(d);
    fraction = _mm_sub_ps(_mm_cvtepi32_ps(_mm_add_epi32(whole, _mm_set1_epi32(kWindowOldest))), d);
}

// The length of a delay line of time t0 on a frame, with the time modulations it took.
QEL_INLINE float modulatedDelay(float t0, const TimeMods& mods) {
    if (mods.relative && mods.tracker) return t0 + (t0 * mods.rel + mods.abs);
    if (mods.tracker) return t0 + mods.abs;
    return relativeTime(t0, mods.rel);
}

// Four-point Lagrange interpolation through the points y0..y3 at t = 0, 1, 2, 3.
QEL_INLINE float lagrange4(float t, float y0, float y1, float y2, float y3) {
    return (t - 1.0f) * y0 * (t - 2.0f) * (t - 3.0f) * (-0.16666667f) + t * y1 * (t - 2.0f) * (t - 3.0f) * 0.5f +
           (t - 3.0f) * (t * y2 * (t - 1.0f)) * (-0.5f) + (t - 2.0f) * ((t - 1.0f) * (t * y3)) * 0.16666667f;
}

QEL_INLINE __m128 lagrange4(__m128 t, const __m128 (&y)[kWindowPoints]) {
    const __m128 t1 = _mm_sub_ps(t, _mm_set1_ps(1.0f));
    const __m128 t2 = _mm_sub_ps(t, _mm_set1_ps(2.0f));
    const __m128 t3 = _mm_sub_ps(t, _mm_set1_ps(3.0f));
    const __m128 a = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(t1, y[0]), t2), t3), _mm_set1_ps(-0.16666667f));
    const __m128 b = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(t, y[1]), t2), t3), _mm_set1_ps(0.5f));
    const __m128 e = _mm_mul_ps(_mm_mul_ps(t3, _mm_mul_ps(_mm_mul_ps(t, y[2]), t1)), _mm_set1_ps(-0.5f));
    const __m128 f = _mm_mul_ps(_mm_mul_ps(t2, _mm_mul_ps(t1, _mm_mul_ps(t, y[3]))), _mm_set1_ps(0.16666667f));
    return _mm_add_ps(_mm_add_ps(_mm_add_ps(a, b), e), f);
}

// How far behind the write position point `point` (0: the oldest) of the window of a whole length lies.
QEL_INLINE std::int32_t windowBack(std::int32_t whole, int point) { return whole + (kWindowOldest - point); }

// The delay line's output: slice s read at the length's whole samples and fraction behind write position wp.
QEL_INLINE float delayTap(const float* s, std::int32_t wp, DelayLength d, std::int32_t mask) {
    const float y0 = s[(wp - windowBack(d.whole, 0)) & mask];
    const float y1 = s[(wp - windowBack(d.whole, 1)) & mask];
    const float y2 = s[(wp - windowBack(d.whole, 2)) & mask];
    const float y3 = s[(wp - windowBack(d.whole, 3)) & mask];
    return lagrange4(d.fraction, y0, y1, y2, y3);
}

// ---- Sample-and-hold -----------------------------------------------------------------------------------------

// The hold has run out: the stage takes a new value on this frame.
QEL_INLINE bool holdRunsOut(float countdown) { return countdown < 0.5f; }

// The frames a new value is held for, from the reload time: negative reloads (and ones that are not a number)
// take a new value every frame.
QEL_INLINE float holdCountdown(float reload) { return reload > 0.0f ? reload : 0.0f; }

// The reload time of a hold time t0 with the time modulations it took.
QEL_INLINE float modulatedHold(float t0, const TimeMods& mods) {
    if (mods.relative && mods.tracker) return t0 * mods.rel + mods.abs;
    if (mods.tracker) return mods.abs;
    if (mods.relative) return relativeTime(t0, mods.rel);
    return t0;
}

// ---- Filters -------------------------------------------------------------------------------------------------

// A filter designed once serves this many more frames before it is designed again from its modulated values.
inline constexpr std::int32_t kCoefReuseFrames = 160;
// The band-pass filter's frequency is nudged off the exact value, except where a pitch tracker has set it to 60 Hz.
inline constexpr double kBandpassNudge = 1e-8;

struct FilterDesign {
    double a1;
    double a2;
    double gain;
    double invQ;
};

// The normalised frequency (cycles per sample) of freq Hz.
QEL_INLINE double normalisedFrequency(float freq, float invSr) { return static_cast<double>(freq * invSr); }

// The coefficients of a filter at normalised frequency fn and quality q.
template <KindOp K>
QEL_INLINE FilterDesign designFilter(double fn, float q) {
    static_assert(isFilter(K));
    FilterDesign d{};
    const double w = std::fabs(fn) * 3.1415927410125732;
    const double qd = static_cast<double>(q);
    d.invQ = qd < 0.01 ? 100.0 : 1.0 / qd;
    d.a1 = 2.0 * std::cos(2.0 * w) * std::exp(-w * d.invQ);
    d.a2 = std::exp(-2.0 * w * d.invQ);
    if constexpr (K == KindOp::Lowpass)
        d.gain = 1.0 - d.a1 + d.a2;
    else if constexpr (K == KindOp::Highpass)
        d.gain = std::cos(w);
    else
        d.gain = std::cos(w) * std::sqrt(std::max(0.0, 1.0 - d.a1 + d.a2));
    return d;
}

// The filter's recursion: its new value from the two before it and the input sample.
QEL_INLINE double filterRecursion(double a1, double a2, double gain, double y1, double y2, float x) {
    return a1 * y1 - a2 * y2 + gain * static_cast<double>(x);
}

// The filter's output sample from its new value y and the two before it.
template <KindOp K>
QEL_INLINE float filterOutput(double y, double y1, double y2, double invQ) {
    static_assert(isFilter(K));
    if constexpr (K == KindOp::Lowpass)
        return static_cast<float>(y * 0.5);
    else if constexpr (K == KindOp::Highpass)
        return static_cast<float>((y2 + y - 2.0 * y1) * 0.5);
    else
        return static_cast<float>(2.0 * (y - y1) * invQ);
}

// The block pass's form of the output (BlockPass.cpp): the same values in another order of operations, which the
// block pass keeps.
template <KindOp K>
QEL_INLINE float blockFilterOutput(double y, double y1, double y2, double invQ) {
    static_assert(isFilter(K));
    if constexpr (K == KindOp::Lowpass)
        return static_cast<float>(0.5 * y);
    else if constexpr (K == KindOp::Highpass)
        return static_cast<float>(0.5 * (y + y2) - y1);
    else
        return static_cast<float>(2.0 * invQ * (y - y1));
}

}  // namespace qeldsp
