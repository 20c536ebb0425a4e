// The engine object, its memory and the render entry with the per-frame loop over the block's plan.
#include "dsp/AQelDsp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include <emmintrin.h>

#include "dsp/DspMath.h"
#include "dsp/DspStateReset.h"

using qeldsp::kTwoPi;
using qeldsp::truncToInt;

// The frame routines are built from the stage functions; each must be inlined into them for the routine to be
// compiled for its source and kind.
#define QEL_INLINE [[gnu::always_inline]] inline

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.712389f;
constexpr float kTwoOverPi = 0.63661975f;
constexpr float kOneOverPi = 0.31830987f;
constexpr float kDenormalGuard = 1e-15f;
constexpr float kNoSearchValue = 2147483648.0f;  // 2^31, above every difference sum
constexpr std::int32_t kNoLag = -1;
constexpr float kFallbackPitch = 15.0f;
constexpr unsigned long kUnprimedFrames = 4096;
constexpr std::int32_t kCoefReuseFrames = 160;

inline bool isOscillatorSource(std::uint16_t s) {
    return s == sourceSine || s == sourceTriangle || s == sourceSquare || s == sourceSawtooth || s == sourceInternalLfo;
}

// The time rules of the delay (length) and the sample-and-hold (reload) share how they read and empty the
// relative and the pitch-tracker time modulations.
struct TimeMods {
    bool relative;
    bool tracker;
    float rel;
    float abs;
};

inline TimeMods takeTimeMods(DspValues& v, int i, bool relative, bool tracker) {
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

// Delay lengths beyond this many samples are taken as this: every read is masked into the slice anyway, and
// the bound keeps the whole-sample index arithmetic inside 32 bits.
constexpr float kDelayLimit = 16777216.0f;

}  // namespace

float AQelDsp::BoundedDelay(float d) {
    if (!(d == d)) return 0.0f;
    return std::clamp(d, -kDelayLimit, kDelayLimit);
}

AQelDsp::AQelDsp(DspValues* v)
    : noise(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
    values = v;
    delayMemory = static_cast<float*>(std::malloc(sizeof(float) * kDelayMemorySize));
    pitchScratch = static_cast<float*>(std::malloc(sizeof(float) * kPitchScratchSize));
}

AQelDsp::~AQelDsp() {
    std::free(delayMemory);
    delayMemory = nullptr;
    std::free(pitchScratch);
    pitchScratch = nullptr;
    for (auto& pair : moduleBuffer)
        for (auto& buffer : pair) {
            std::free(buffer);
            buffer = nullptr;
        }
}

bool AQelDsp::UpdateBufferSize(long maxFrames) {
    if (maxFrames == requestedFrames) return false;
    requestedFrames = maxFrames;
    // A size that is not positive leaves no buffers rather than wrong ones.
    const std::int32_t frames =
        maxFrames > 0 ? static_cast<std::int32_t>(std::min<long>(maxFrames, kMaxBufferFrames)) : 0;
    bufferSize = frames;
    for (auto& pair : moduleBuffer)
        for (auto& buffer : pair) {
            std::free(buffer);
            buffer =
                frames > 0 ? static_cast<float*>(std::malloc(sizeof(float) * static_cast<size_t>(frames))) : nullptr;
            if (frames > 0 && buffer == nullptr) bufferSize = 0;
        }
    return true;
}

void AQelDsp::ClearBuffers() {
    if (bufferSize >= 1)
        for (auto& pair : moduleBuffer)
            for (auto* buffer : pair)
                if (buffer != nullptr) std::memset(buffer, 0, sizeof(float) * static_cast<size_t>(bufferSize));
    if (delayMemory != nullptr) std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
}

void AQelDsp::DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames, float sampleRate,
                              bool replace) {
    if (settings == nullptr || values == nullptr || delayMemory == nullptr || pitchScratch == nullptr) return;
    if (inputs == nullptr || outputs == nullptr || channels < 1) return;
    // The running state holds two channels.
    const int nch = static_cast<int>(std::min<long>(channels, kNumChannels));
    for (int c = 0; c < nch; ++c)
        if (inputs[c] == nullptr || outputs[c] == nullptr) return;

    Rate rate{};
    // A rate that is not finite or not positive counts as 44100; an absurdly high one is bounded so that every
    // count derived from it stays representable.
    rate.sr = (std::isfinite(sampleRate) && sampleRate > 0.0f) ? std::min(sampleRate, kMaxSampleRate) : 44100.0f;
    rate.invSr = 1.0f / rate.sr;
    rate.twoOverSr = rate.invSr + rate.invSr;
    rate.phaseStep = rate.invSr * kTwoPi;

    if (bufferSize < 1) {
        // No module buffers: nothing can be rendered; the outputs get silence rather than stale memory.
        if (replace)
            for (int c = 0; c < nch; ++c) std::fill(outputs[c], outputs[c] + frames, 0.0f);
        return;
    }
    const auto maxBlock = static_cast<unsigned long>(bufferSize);
    unsigned long done = 0;
    do {
        const unsigned long n = std::min(frames - done, maxBlock);
        float* in[kNumChannels] = {};
        float* out[kNumChannels] = {};
        for (int c = 0; c < nch; ++c) {
            in[c] = inputs[c] + done;
            out[c] = outputs[c] + done;
        }
        if (nch == 1) in[1] = in[0];  // a right-input module of a mono call reads the only input
        RenderBlock(in, out, nch, n, rate, replace);
        done += n;
    } while (done < frames);
}

float AQelDsp::Sine(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != sineArgument) {
        sineArgument = bits;
        sineValue = std::sin(x);
    }
    return sineValue;
}

float AQelDsp::Power(float x, double e) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != powerBase || !(e == powerExponent)) {
        powerBase = bits;
        powerExponent = e;
        powerValue = static_cast<float>(qeldsp::power(static_cast<double>(x), e));
    }
    return powerValue;
}

double AQelDsp::SineOfFloat(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != doubleSineArgument) {
        doubleSineArgument = bits;
        doubleSineValue = std::sin(static_cast<double>(x));
    }
    return doubleSineValue;
}

// Snaps f to base x 2^(k x step / 12), the equal-step scale anchored at the record's frequency.
float AQelDsp::Quantize(const ModulePlan& pl, float f) const {
    f = std::fabs(f);
    const float base = pl.frequency > 0.0f ? pl.frequency : 440.0f;
    const float ratio = f / base;
    const double x = ratio != 0.0f ? static_cast<double>(ratio) : static_cast<double>(0.001f);
    const float step = settings->quantizeStep[pl.module];
    const double n = std::nearbyint(static_cast<double>(12.0f / step) * (std::log(x) * 1.4426950216293335));
    const float e = static_cast<float>(static_cast<double>(step * 0.083333336f) * n);
    return static_cast<float>(std::pow(2.0, static_cast<double>(e))) * base;
}

// The phase skew: phase p warped by the amount s.
float AQelDsp::Skew(float p, float s) {
    if (p < kHalfPi) p += kTwoPi;
    if (s != 0.0f) {
        double w;
        if (s > 0.0f) {
            const float arg = (p - kHalfPi) * 0.25f;
            w = std::pow(SineOfFloat(arg), static_cast<double>(0.12f));
        } else {
            s = -s;
            const float arg = (p - kHalfPi) * 0.25f + kThreeHalfPi;
            w = std::pow(SineOfFloat(arg) + 1.0, static_cast<double>(0.12f));
        }
        const float warped = static_cast<float>(w * 6.2831854820251465 + 1.5707963705062866);
        if (s == 1.0f)
            p = warped;
        else if (s < 1.0f)
            p = p * (1.0f - s) + warped * s;
        else
            p = warped * s;
    }
    return qeldsp::wrapPhaseDown(p);
}

// The waveform at phase p. The internal LFO adds to the module's relative time (index i) and puts out nothing.
template <std::uint16_t W>
float AQelDsp::Wave(const ModulePlan& pl, float p, int i) {
    if constexpr (W == sourceSine) {
        return Sine(p);
    } else if constexpr (W == sourceTriangle) {
        if (p < kHalfPi) return p * kTwoOverPi;
        if (p < kPi) return (p - kHalfPi) * (-kTwoOverPi) + 1.0f;
        if (p < kThreeHalfPi) return (kPi - p) * kTwoOverPi;
        return (p - kThreeHalfPi - kHalfPi) * kTwoOverPi;
    } else if constexpr (W == sourceSquare) {
        if (!pl.smooth) return p < kPi ? 1.0f : -1.0f;
        if (p < 0.06283186f) return Sine(p * 25.0f);
        if (p < 3.0787609f) return 1.0f;
        if (p < 3.2044246f) return Sine((p - 3.2672563f) * 25.0f);
        if (p >= 6.2203536f) return Sine((p - kTwoPi) * 25.0f);
        return -1.0f;
    } else if constexpr (W == sourceSawtooth) {
        if (!pl.smooth) return p < kPi ? p * kOneOverPi : (kTwoPi - p) * (-kOneOverPi);
        if (p < 3.0787609f) return p * 0.324806f;
        if (p < 3.2044246f) return Sine((p - 3.2672563f) * 25.0f);
        return -((p - 3.2044246f) * (-0.324806f) + 1.0f);
    } else {
        DspValues& v = *values;
        v.timeModRelative[i] =
            static_cast<float>(static_cast<double>(v.timeModRelative[i]) +
                               static_cast<double>(settings->initialPhase[pl.module]) * SineOfFloat(p));
        return 0.0f;
    }
}

QEL_INLINE float AQelDsp::OscillatorStep(const ModulePlan& pl, int c, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = pl.module;
    const int i = 2 * m + c;

    float f;
    if (r.oscFreqAbsCount[m][c] != 0) {
        f = v.oscFreqAbs[i] + v.oscFreqMod[i];
        v.oscFreqAbs[i] = 0.0f;
        v.oscFreqMod[i] = 0.0f;
        r.oscFreqAbsCount[m][c] = 0;
    } else {
        f = pl.frequency + v.oscFreqMod[i];
        v.oscFreqMod[i] = 0.0f;
    }
    currentOscFrequency = f;
    if (pl.quantize) {
        f = Quantize(pl, f);
        currentOscFrequency = f;
    }

    float phase = r.oscPhase[m][c] + rate.phaseStep * f;
    phase = qeldsp::wrapPhaseUp(phase);
    r.oscPhase[m][c] = phase;
    float p = phase;

    if (pl.skew) {
        const float s = r.skewAmount[m] + r.skewAmount[m] * v.skewMod[i];
        v.skewMod[i] = 0.0f;
        p = Skew(p, s);
    }

    switch (pl.waveform) {
    case sourceSine:
        return Wave<sourceSine>(pl, p, i);
    case sourceTriangle:
        return Wave<sourceTriangle>(pl, p, i);
    case sourceSquare:
        return Wave<sourceSquare>(pl, p, i);
    case sourceSawtooth:
        return Wave<sourceSawtooth>(pl, p, i);
    default:
        return Wave<sourceInternalLfo>(pl, p, i);
    }
}

QEL_INLINE float AQelDsp::DelayStage(const ModulePlan& p, int c, float sample) {
    float* s = p.slice[c];
    if (s == nullptr) return sample;
    DspValues& v = *values;
    const std::int32_t wp = v.writePosition;
    s[wp] = sample;

    std::int32_t n;
    float t;
    if (!p.relativeTime[c] && !p.trackerTime[c]) {
        // No time modulation: the length, its whole part and its fraction hold for the block.
        n = p.delayWhole;
        t = p.delayFraction;
    } else {
        const float t0 = p.time;
        const TimeMods mods = takeTimeMods(v, 2 * p.module + c, p.relativeTime[c], p.trackerTime[c]);
        float d;
        if (mods.relative && mods.tracker)
            d = t0 + (t0 * mods.rel + mods.abs);
        else if (mods.tracker)
            d = t0 + mods.abs;
        else
            d = t0 * mods.rel + t0;
        d = BoundedDelay(d);
        n = static_cast<std::int32_t>(d);
        t = static_cast<float>(n + 2) - d;
    }
    return DelayRead(s, wp, n, t, readMask);
}

QEL_INLINE float AQelDsp::DelayRead(const float* s, std::int32_t wp, std::int32_t n, float t, std::int32_t mask) {
    const float y0 = s[(wp - (n + 2)) & mask];
    const float y1 = s[(wp - (n + 1)) & mask];
    const float y2 = s[(wp - n) & mask];
    const float y3 = s[(wp - (n - 1)) & mask];
    // Four-point Lagrange interpolation through t = 0, 1, 2, 3.
    return (t - 1.0f) * y0 * (t - 2.0f) * (t - 3.0f) * (-0.16666667f) + t * y1 * (t - 2.0f) * (t - 3.0f) * 0.5f +
           (t - 3.0f) * (t * y2 * (t - 1.0f)) * (-0.5f) + (t - 2.0f) * ((t - 1.0f) * (t * y3)) * 0.16666667f;
}

QEL_INLINE float AQelDsp::SampleHoldStage(const ModulePlan& p, int c, float sample) {
    DspValues& v = *values;
    const int i = 2 * p.module + c;
    if (v.countdown[i] < 0.5f) {
        v.heldValue[i] = sample;
        const float t0 = p.time;
        const TimeMods mods = takeTimeMods(v, i, p.relativeTime[c], p.trackerTime[c]);
        float reload;
        if (mods.relative && mods.tracker)
            reload = t0 * mods.rel + mods.abs;
        else if (mods.tracker)
            reload = mods.abs;
        else if (mods.relative)
            reload = t0 * mods.rel + t0;
        else
            reload = t0;
        // Negative reloads (and ones that are not a number) take a new value every frame.
        v.countdown[i] = reload > 0.0f ? reload : 0.0f;
        return sample;
    }
    v.countdown[i] -= 1.0f;
    v.timeModRelative[i] = 0.0f;
    v.timeModAbsolute[i] = 0.0f;
    return v.heldValue[i];
}

QEL_INLINE float AQelDsp::PowerStage(const ModulePlan& p, int c, float x) {
    DspValues& v = *values;
    const int i = 2 * p.module + c;
    const float exponent = p.exponent;
    double e = static_cast<double>(std::fabs(exponent));
    if (v.powerModCount[i] != 0) {
        e = std::pow(e, static_cast<double>(v.powerMod[i]));
        v.powerMod[i] = 0.0f;
    }
    if (x > 0.0f) {
        x = Power(x, e);
    } else if (x < 0.0f) {
        const float y = Power(-x, e);
        x = exponent >= 0.0f ? -y : y;
    }
    if (x > 1.0f) return 1.0f;
    if (x < -1.0f) return -1.0f;
    return x;
}

// The coefficients of a filter at normalised frequency fn (cycles per sample) and quality q.
template <AQelDsp::KindOp kind>
QEL_INLINE AQelDsp::FilterDesign AQelDsp::DesignFilter(double fn, float q) {
    FilterDesign d{};
    const double w = std::fabs(fn) * 3.1415927410125732;
    const double qd = static_cast<double>(q);
    d.invQ = qd < 0.01 ? 100.0 : 1.0 / qd;
    d.a1 = 2.0 * std::cos(2.0 * w) * std::exp(-w * d.invQ);
    d.a2 = std::exp(-2.0 * w * d.invQ);
    if constexpr (kind == KindOp::Lowpass)
        d.gain = 1.0 - d.a1 + d.a2;
    else if constexpr (kind == KindOp::Highpass)
        d.gain = std::cos(w);
    else
        d.gain = std::cos(w) * std::sqrt(std::max(0.0, 1.0 - d.a1 + d.a2));
    return d;
}

// The filter's output sample from its new value y and the two before it.
template <AQelDsp::KindOp kind>
QEL_INLINE float AQelDsp::FilterOutput(double y, double y1, double y2, double invQ) {
    if constexpr (kind == KindOp::Lowpass)
        return static_cast<float>(y * 0.5);
    else if constexpr (kind == KindOp::Highpass)
        return static_cast<float>((y2 + y - 2.0 * y1) * 0.5);
    else
        return static_cast<float>(2.0 * (y - y1) * invQ);
}

template <AQelDsp::KindOp kind>
QEL_INLINE float AQelDsp::FilterStage(const ModulePlan& p, int c, float sample, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = p.module;
    const int i = 2 * m + c;

    if (coefCountdown[m][c] > 0) {
        coefCountdown[m][c] -= 1;
    } else {
        const float freq =
            (r.filterFreqAbsCount[m][c] != 0 ? v.filterFreqAbs[i] : r.filterFrequency[m]) + v.filterFreqMod[i];
        double fn = static_cast<double>(freq * rate.invSr);
        if (kind == KindOp::Bandpass && v.filterFreqAbs[i] != 60.0f) fn = fn + 1e-8;
        const FilterDesign d = DesignFilter<kind>(fn, r.filterQ[m] + v.filterQMod[i]);
        if constexpr (kind == KindOp::Bandpass) filterInvQ[m][c] = d.invQ;
        filterA1[m][c] = d.a1;
        filterA2[m][c] = d.a2;
        filterGain[m][c] = d.gain;
        coefCountdown[m][c] = kCoefReuseFrames;
    }

    double* state = v.filterState[m];
    const double y1 = state[c];
    const double y2 = state[2 + c];
    const double y = filterA1[m][c] * y1 - filterA2[m][c] * y2 + filterGain[m][c] * static_cast<double>(sample);
    state[2 + c] = y1;
    state[c] = y;

    const float out = FilterOutput<kind>(y, y1, y2, filterInvQ[m][c]);

    v.filterFreqMod[i] = 0.0f;
    v.filterQMod[i] = 0.0f;
    v.filterFreqAbs[i] = 0.0f;
    r.filterFreqAbsCount[m][c] = 0;
    return out;
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K>
QEL_INLINE float AQelDsp::ModuleSample(const ModulePlan& p, int c, unsigned long f, const Rate& rate, float& pitch) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = p.module;
    const int i = 2 * m + c;
    float sample;
    if constexpr (S == SourceOp::Buffer) {
        sample = p.buffer[c][f];
    } else if constexpr (S == SourceOp::LfoBuffer) {
        v.timeModRelative[i] = p.buffer[c][f];
        sample = 0.0f;
    } else if constexpr (S == SourceOp::Oscillator) {
        sample = OscillatorStep(p, c, rate);
    } else {
        // sourceNone, and values that name no source, start from silence.
        sample = 0.0f;
    }
    if (p.audioIn[c]) {
        sample = p.ownSignal ? (sample + v.audioInSum[i]) * p.inputNorm : v.audioInSum[i] * p.inputNorm;
        v.audioInSum[i] = 0.0f;
    }
    if (r.gainModCount[m][c] != 0) {
        sample = sample * v.gainMod[i];
        v.gainMod[i] = 0.0f;
        r.gainModCount[m][c] = 0;
    }
    pitch = r.trackedPitch[m][c];
    if constexpr (K == KindOp::Envelope) {
        const float a = std::fabs(sample);
        v.envelopeValue[i] = p.envelopeDecay * v.envelopeValue[i] + a;
        float env = v.envelopeValue[i] * envelopeNorm[m];
        const float t = p.envelopeThreshold;
        if (t > std::fabs(env)) {
            const float q = env / t;
            env = t * (q * q) * (q * q);
        }
        sample = env + env - 1.0f;
    } else if constexpr (K == KindOp::Tracker) {
        sample = PitchTrackerStage(m, c, sample, f, rate, pitch);
    } else if constexpr (K == KindOp::DcOffset) {
        sample = sample + p.offset;
    } else if constexpr (K == KindOp::Power) {
        sample = PowerStage(p, c, sample);
    } else if constexpr (K == KindOp::Delay) {
        sample = DelayStage(p, c, sample);
    } else if constexpr (K == KindOp::SampleHold) {
        sample = SampleHoldStage(p, c, sample);
    } else if constexpr (K == KindOp::Lowpass || K == KindOp::Highpass || K == KindOp::Bandpass) {
        sample = FilterStage<K>(p, c, sample, rate);
    }
    return sample;
}

// A panned channel's output y onto the buses: the mean of the pan sends it took (sum over count) from -1 (bus 0
// only) to 1 (bus 1 only).
QEL_INLINE void AQelDsp::Pan(float y, float sum, float count, const bool* routed, bool twoBuses, float& bus0,
                             float& bus1) {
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

// One frame of one module: its N running channels through source, audio input, gain and kind, then each channel's
// sends and output in channel order (the channels of a module touch nothing of each other's before that). One
// instance per source, kind and channel count, chosen by the block's plan.
template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N, bool Major>
QEL_INLINE void AQelDsp::RunModule(const ModulePlan& p, unsigned long f, unsigned long k, const Rate& rate, float* bus0,
                                   float* bus1, int channels) {
    DspValues& v = *values;
    const int m = p.module;
    float sample[N];
    float pitch[N];
    for (int c = 0; c < N; ++c) sample[c] = ModuleSample<S, K>(p, c, f, rate, pitch[c]);
    for (int c = 0; c < N; ++c) {
        const int i = 2 * m + c;
        if (p.plainSends) {
            for (int s = 0; s < p.sends; ++s) {
                const SendPlan& send = p.send[s];
                if constexpr (Major) {
                    if (LeavesTerm(send, c)) {
                        send.term[c][k] = send.amount * sample[c];
                        continue;
                    }
                }
                *send.inbox[c] += send.amount * sample[c];
            }
        } else {
            for (int s = 0; s < p.sends; ++s) Send<Major>(p.send[s], i, c, sample[c], pitch[c], rate, k);
        }

        const float y = sample[c] * p.level[c];
        if (p.panCount[c] == 0.0f) {
            if (p.routed[c]) *(c == 0 ? bus0 : bus1) += y;
            continue;
        }
        Pan(y, v.panMod[i], p.panCount[c], p.routed, channels > 1, *bus0, *bus1);
    }
    if (p.clearsPan)
        for (int c = 0; c < channels; ++c) v.panMod[2 * m + c] = 0.0f;
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
void AQelDsp::Run(AQelDsp& engine, const ModulePlan& p, unsigned long f, const Rate& rate, Buses& out) {
    engine.RunModule<S, K, N, false>(p, f, 0, rate, &out.bus[0], &out.bus[1], out.channels);
}

// What a send from an earlier module left for frame k of the chunk, taken as the frame loop's send would have done
// it on that frame.
QEL_INLINE void AQelDsp::TakeIncoming(const Incoming& in, int t, unsigned long k) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int c = in.channel;
    const int j = 2 * t + c;
    switch (in.op) {
    case SendOp::Amplitude: {
        const float g = in.term[k];
        v.gainMod[j] = r.gainModCount[t][c] == 0 ? g : g * v.gainMod[j];
        r.gainModCount[t][c] += 1;
        break;
    }
    case SendOp::Ring: {
        const float a = in.amount[k];
        const float sample = in.term[k];
        v.gainMod[j] = r.gainModCount[t][c] == 0 ? a * sample : a * (sample * v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        break;
    }
    case SendOp::TrackerFrequency:
        v.oscFreqAbs[j] += in.term[k];
        r.oscFreqAbsCount[t][c] += 1;
        break;
    case SendOp::TrackerFilterFrequency:
        v.filterFreqAbs[j] += in.term[k];
        r.filterFreqAbsCount[t][c] += 1;
        break;
    case SendOp::TrackerTime:
        if (in.amount[k] != 0.0f) v.timeModAbsolute[j] += in.term[k];  // none while the pitch was 0
        break;
    default:
        *in.sum += in.term[k];
        break;
    }
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
void AQelDsp::Chunk(AQelDsp& engine, const ModulePlan& plan, unsigned long from, unsigned long k0, unsigned long n,
                    const Rate& r) {
    const ModulePlan& p = plan;
    DspValues& v = *engine.values;
    const int m = p.module;
    const unsigned long end = k0 + n;
    // The plain loops take gain from the chunk's values only: none may be left from the frame loop.
    const ourSettingsRecord& record = *engine.settings;
    bool noGain = true;
    for (int c = 0; c < N; ++c) noGain = noGain && record.gainModCount[m][c] == 0;
    if constexpr (K == KindOp::Pass && (S == SourceOp::Silence || S == SourceOp::Buffer)) {
        if (noGain && p.plainPass && !p.straight) {
            engine.PlainPassChunk<S, N>(p, from, k0, n);
            return;
        }
    }
    if constexpr (S == SourceOp::Buffer && K == KindOp::Pass) {
        // Its sends leave their values, except on frames run one by one, where those back to a module that runs
        // after it on the frame land directly.
        bool leaves = true;
        for (int s = 0; s < p.sends && engine.interleaving; ++s) leaves = leaves && engine.LeavesTerm(p.send[s], 0);
        if (noGain && p.straight && leaves) {
            for (int c = 0; c < N; ++c) {
                const float* x = p.buffer[c] + from - k0;
                for (int s = 0; s < p.sends; ++s) {
                    const SendPlan& send = p.send[s];
                    float* term = send.term[c];
                    const float amount = send.amount;
                    const float scale = send.scale;
                    if (send.op == SendOp::Amplitude) {
                        for (unsigned long k = k0; k < end; ++k) term[k] = amount * x[k] * 0.5f + 0.5f;
                    } else if (send.op == SendOp::Ring) {
                        std::copy(x + k0, x + end, term + k0);
                        std::fill(send.termAmount[c] + k0, send.termAmount[c] + end, amount);
                    } else if (send.path == SendPath::AddScaled) {
                        for (unsigned long k = k0; k < end; ++k) term[k] = amount * x[k] * scale;
                    } else {
                        for (unsigned long k = k0; k < end; ++k) term[k] = amount * x[k];
                    }
                }
                if (!p.routed[c]) continue;
                float* bus = engine.bus[c];
                const float level = p.level[c];
                for (unsigned long k = k0; k < end; ++k) bus[k] += x[k] * level;
            }
            return;
        }
    }
    if constexpr (K == KindOp::Delay && S != SourceOp::Oscillator) {
        if (noGain && p.plainDelay) {
            engine.PlainDelayChunk<S, N>(p, from, k0, n);
            return;
        }
    }
    // Copies nothing the frames write: the compiler may keep them in registers over the frames.
    const ModulePlan local = plan;
    const Rate rate = r;
    if constexpr ((K == KindOp::Lowpass || K == KindOp::Highpass || K == KindOp::Bandpass) &&
                  (S == SourceOp::Buffer || S == SourceOp::Silence)) {
        bool plain = noGain && p.plainFilter;
        for (int c = 0; c < N; ++c) {
            std::uint32_t bits;
            std::memcpy(&bits, &v.filterFreqAbs[2 * m + c], sizeof bits);
            plain = plain && record.filterFreqAbsCount[m][c] == 0 && bits == 0;
        }
        if (plain) {
            engine.PlainFilterChunk<S, K, N>(p, from, k0, n, r);
            return;
        }
    }
    const Incoming* in = engine.incoming[m];
    const int count = engine.incomingCount[m];
    const Incoming* after = engine.after[m];
    const int afterCount = engine.interleaving ? 0 : engine.afterCount[m];
    const int channels = engine.chunkChannels;
    const std::int32_t last = engine.sliceLength - 1;
    for (unsigned long k = k0; k < end; ++k) {
        for (int q = 0; q < count; ++q) engine.TakeIncoming(in[q], m, k);
        engine.RunModule<S, K, N, true>(local, from + (k - k0), k, rate, &engine.bus[0][k], &engine.bus[1][k],
                                        channels);
        for (int q = 0; q < afterCount; ++q) engine.TakeIncoming(after[q], m, k);
        v.writePosition += 1;
        if (v.writePosition > last) v.writePosition -= engine.sliceLength;
    }
}

QEL_INLINE AQelDsp::PlainChannel AQelDsp::PlainSetup(const ModulePlan& p, int c, unsigned long from, unsigned long k0) {
    PlainChannel ch{};
    ch.terms = &channelTerms[p.module][c];
    ch.laterCount = interleaving ? 0 : ch.terms->laterCount;
    ch.source = p.buffer[c] + from - k0;
    ch.bus[0] = bus[0];
    ch.bus[1] = bus[1];
    ch.audioIn = p.audioIn[c];
    ch.ownSignal = p.ownSignal;
    ch.inputNorm = p.inputNorm;
    ch.routed[0] = p.routed[0];
    ch.routed[1] = p.routed[1];
    ch.level = p.level[c];
    ch.panCount = p.panCount[c];
    ch.twoBuses = chunkChannels > 1;
    ch.channel = c;
    return ch;
}

AQelDsp::PlainSums AQelDsp::PlainLoad(int m, int c) const {
    return PlainSums{values->audioInSum[2 * m + c], values->panMod[2 * m + c]};
}

void AQelDsp::PlainStore(const ModulePlan& p, int c, const PlainSums& sums, unsigned long n) {
    const int i = 2 * p.module + c;
    values->audioInSum[i] = sums.audio;
    values->panMod[i] = p.clearsPan && n > 0 ? 0.0f : sums.pan;
    // A channel that does not run has its pan sum emptied all the same.
    if (c == p.running - 1 && p.clearsPan && n > 0)
        for (int other = p.running; other < chunkChannels; ++other) values->panMod[2 * p.module + other] = 0.0f;
}

QEL_INLINE float AQelDsp::PlainInput(const PlainChannel& ch, unsigned long k, float sample, PlainSums& sums) {
    const ChannelTerms& t = *ch.terms;
    for (int q = 0; q < t.panCount; ++q) sums.pan += t.pan[q][k];
    return PlainAudio(ch, k, sample, sums);
}

QEL_INLINE float AQelDsp::PlainAudio(const PlainChannel& ch, unsigned long k, float sample, PlainSums& sums) {
    const ChannelTerms& t = *ch.terms;
    for (int q = 0; q < t.audioCount; ++q) sums.audio += t.audio[q][k];
    if (ch.audioIn) {
        sample = ch.ownSignal ? (sample + sums.audio) * ch.inputNorm : sums.audio * ch.inputNorm;
        sums.audio = 0.0f;
    }
    if (t.gainCount == 0) return sample;
    float gain = 0.0f;
    for (int q = 0; q < t.gainCount; ++q) {
        const Incoming& in = *t.gain[q];
        if (in.op == SendOp::Amplitude) {
            gain = q == 0 ? in.term[k] : in.term[k] * gain;
        } else {
            const float a = in.amount[k];
            const float x = in.term[k];
            gain = q == 0 ? a * x : a * (x * gain);
        }
    }
    return sample * gain;
}

QEL_INLINE void AQelDsp::PlainOutput(const ModulePlan& p, const PlainChannel& ch, unsigned long k, float y,
                                     PlainSums& sums, bool termsLeft) {
    const int c = ch.channel;
    for (int q = 0; q < p.sends; ++q) {
        const SendPlan& send = p.send[q];
        if (send.term[c] == nullptr) {
            sums.audio += send.amount * y;  // into its own input
            continue;
        }
        const float value = send.path == SendPath::AddScaled ? send.amount * y * send.scale : send.amount * y;
        if (!LeavesTerm(send, c))
            *send.inbox[c] += value;
        else if (!termsLeft)
            send.term[c][k] = value;
    }
    PlainBus(ch, k, y, sums);
    for (int q = 0; q < ch.laterCount; ++q) sums.audio += ch.terms->later[q][k];
}

QEL_INLINE void AQelDsp::PlainBus(const PlainChannel& ch, unsigned long k, float y, PlainSums& sums) {
    const float out = y * ch.level;
    if (ch.panCount == 0.0f) {
        if (ch.routed[ch.channel]) ch.bus[ch.channel][k] += out;
    } else {
        Pan(out, sums.pan, ch.panCount, ch.routed, ch.twoBuses, ch.bus[0][k], ch.bus[1][k]);
        sums.pan = 0.0f;
    }
}

// The frames of a plain filter (see ModulePlan::plainFilter), channel by channel, its state and sums in registers:
// the steps of the filter's frame, in the same order.
template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
void AQelDsp::PlainFilterChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n,
                               const Rate& rate) {
    const unsigned long end = k0 + n;
    const float invSr = rate.invSr;
    bool later = false;
    for (int c = 0; c < N && !interleaving; ++c)
        later =
            later || channelTerms[p.module][c].laterFrequencyCount + channelTerms[p.module][c].laterQualityCount > 0;
    if (later) {
        for (int c = 0; c < N; ++c) {
            FilterChannel x = FilterLoad(p, c, from, k0);
            for (unsigned long k = k0; k < end; ++k) FilterFrame<S, K, true>(p, x, k, invSr);
            FilterKeep(p, c, x, n);
        }
        return;
    }
    bool feedsItself = false;
    for (int q = 0; q < p.sends; ++q) feedsItself = feedsItself || p.send[q].term[0] == nullptr;
    if (N == 2 && feedsItself) {
        // A filter feeding its own input waits for its output every frame: its two channels go side by side, so
        // that their waits overlap.
        FilterChannel left = FilterLoad(p, 0, from, k0);
        FilterChannel right = FilterLoad(p, 1, from, k0);
        for (unsigned long k = k0; k < end; ++k) {
            FilterFrame<S, K, false>(p, left, k, invSr);
            FilterFrame<S, K, false>(p, right, k, invSr);
        }
        FilterKeep(p, 0, left, n);
        FilterKeep(p, 1, right, n);
        return;
    }
    for (int c = 0; c < N; ++c) {
        FilterChannel x = FilterLoad(p, c, from, k0);
        for (unsigned long k = k0; k < end; ++k) FilterFrame<S, K, false>(p, x, k, invSr);
        FilterKeep(p, c, x, n);
    }
}

QEL_INLINE AQelDsp::FilterChannel AQelDsp::FilterLoad(const ModulePlan& p, int c, unsigned long from,
                                                      unsigned long k0) {
    const int m = p.module;
    const int i = 2 * m + c;
    const DspValues& v = *values;
    return FilterChannel{PlainSetup(p, c, from, k0), PlainLoad(m, c),     v.filterFreqMod[i],     v.filterQMod[i],
                         coefCountdown[m][c],        filterA1[m][c],      filterA2[m][c],         filterGain[m][c],
                         filterInvQ[m][c],           v.filterState[m][c], v.filterState[m][2 + c]};
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, bool Later>
QEL_INLINE void AQelDsp::FilterFrame(const ModulePlan& p, FilterChannel& x, unsigned long k, float invSr) {
    const ChannelTerms& t = *x.io.terms;
    for (int q = 0; q < t.frequencyCount; ++q) x.frequencyMod += t.frequency[q][k];
    for (int q = 0; q < t.qualityCount; ++q) x.qMod += t.quality[q][k];
    float sample = 0.0f;
    if constexpr (S == SourceOp::Buffer) sample = x.io.source[k];
    sample = PlainInput(x.io, k, sample, x.sums);
    if (x.countdown > 0) {
        x.countdown -= 1;
    } else {
        const ourSettingsRecord& r = *settings;
        double fn = static_cast<double>((r.filterFrequency[p.module] + x.frequencyMod) * invSr);
        if constexpr (K == KindOp::Bandpass) fn = fn + 1e-8;  // no pitch tracker sets it to 60 Hz here
        const FilterDesign d = DesignFilter<K>(fn, r.filterQ[p.module] + x.qMod);
        if constexpr (K == KindOp::Bandpass) x.invQ = d.invQ;
        x.a1 = d.a1;
        x.a2 = d.a2;
        x.gain = d.gain;
        x.countdown = kCoefReuseFrames;
    }
    const double y = x.a1 * x.y1 - x.a2 * x.y2 + x.gain * static_cast<double>(sample);
    const float out = FilterOutput<K>(y, x.y1, x.y2, x.invQ);
    x.y2 = x.y1;
    x.y1 = y;
    x.frequencyMod = 0.0f;
    x.qMod = 0.0f;
    PlainOutput(p, x.io, k, out, x.sums, false);
    if constexpr (!Later) return;
    for (int q = 0; q < t.laterFrequencyCount; ++q) x.frequencyMod += t.laterFrequency[q][k];
    for (int q = 0; q < t.laterQualityCount; ++q) x.qMod += t.laterQuality[q][k];
}

void AQelDsp::FilterKeep(const ModulePlan& p, int c, const FilterChannel& x, unsigned long n) {
    const int m = p.module;
    const int i = 2 * m + c;
    DspValues& v = *values;
    PlainStore(p, c, x.sums, n);
    v.filterFreqMod[i] = x.frequencyMod;
    v.filterQMod[i] = x.qMod;
    coefCountdown[m][c] = x.countdown;
    filterA1[m][c] = x.a1;
    filterA2[m][c] = x.a2;
    filterGain[m][c] = x.gain;
    filterInvQ[m][c] = x.invQ;
    v.filterState[m][c] = x.y1;
    v.filterState[m][2 + c] = x.y2;
}

// The frames of a plain passing module (see ModulePlan::plainPass), channel by channel, its input sum in a register.
template <AQelDsp::SourceOp S, int N>
void AQelDsp::PlainPassChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n) {
    for (int c = 0; c < N; ++c) {
        const PlainChannel ch = PlainSetup(p, c, from, k0);
        PlainSums sums = PlainLoad(p.module, c);
        // No frame waits for an earlier one's output (it does not feed itself, nothing later feeds it, it is not
        // panned): each step runs over all the frames, in the frame's order of operations.
        const ChannelTerms& t = *ch.terms;
        bool frameByFrame = ch.laterCount > 0 || ch.panCount != 0.0f || (!ch.audioIn && t.audioCount > 0);
        for (int q = 0; q < p.sends; ++q) frameByFrame = frameByFrame || !LeavesTerm(p.send[q], c);
        if (!frameByFrame) {
            const unsigned long end = k0 + n;
            float* y = passBuffer;
            for (unsigned long k = k0; k < end; ++k) y[k] = S == SourceOp::Buffer ? ch.source[k] : 0.0f;
            if (ch.audioIn) {
                float* sum = passSum;
                std::fill(sum + k0, sum + end, 0.0f);
                sum[k0] = sums.audio;  // what earlier frames left it
                for (int q = 0; q < t.audioCount; ++q)
                    for (unsigned long k = k0; k < end; ++k) sum[k] += t.audio[q][k];
                const float norm = ch.inputNorm;
                if (ch.ownSignal)
                    for (unsigned long k = k0; k < end; ++k) y[k] = (y[k] + sum[k]) * norm;
                else
                    for (unsigned long k = k0; k < end; ++k) y[k] = sum[k] * norm;
                sums.audio = 0.0f;
            }
            if (t.gainCount > 0) {
                float* gain = passSum;
                for (int q = 0; q < t.gainCount; ++q) {
                    const Incoming& in = *t.gain[q];
                    if (in.op == SendOp::Amplitude && q == 0)
                        std::copy(in.term + k0, in.term + end, gain + k0);
                    else if (in.op == SendOp::Amplitude)
                        for (unsigned long k = k0; k < end; ++k) gain[k] = in.term[k] * gain[k];
                    else if (q == 0)
                        for (unsigned long k = k0; k < end; ++k) gain[k] = in.amount[k] * in.term[k];
                    else
                        for (unsigned long k = k0; k < end; ++k) gain[k] = in.amount[k] * (in.term[k] * gain[k]);
                }
                for (unsigned long k = k0; k < end; ++k) y[k] = y[k] * gain[k];
            }
            for (int q = 0; q < p.sends; ++q) {
                const SendPlan& send = p.send[q];
                float* term = send.term[c];
                const float amount = send.amount;
                const float scale = send.scale;
                if (send.path == SendPath::AddScaled)
                    for (unsigned long k = k0; k < end; ++k) term[k] = amount * y[k] * scale;
                else
                    for (unsigned long k = k0; k < end; ++k) term[k] = amount * y[k];
            }
            if (ch.routed[c]) {
                float* bus = ch.bus[c];
                const float level = ch.level;
                for (unsigned long k = k0; k < end; ++k) bus[k] += y[k] * level;
            }
            PlainStore(p, c, sums, n);
            continue;
        }
        for (unsigned long k = k0; k < k0 + n; ++k) {
            const float sample = S == SourceOp::Buffer ? ch.source[k] : 0.0f;
            PlainOutput(p, ch, k, PlainInput(ch, k, sample, sums), sums, false);
        }
        PlainStore(p, c, sums, n);
    }
}

template <AQelDsp::SourceOp S, int N>
void AQelDsp::PlainDelayChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n) {
    if (p.writeLast && !interleaving) {
        WrittenLastOutput(p, k0, n);
        return;
    }
    DspValues& v = *values;
    const int m = p.module;
    const std::int32_t length = sliceLength;
    const std::int32_t mask = readMask;
    const unsigned long end = k0 + n;
    // Read before the earlier modules ran, its sends already left for them; not on a frame run frame by frame.
    const bool readFirst = p.readFirst && !interleaving;
    for (int c = 0; c < N; ++c) {
        const int i = 2 * m + c;
        const PlainChannel ch = PlainSetup(p, c, from, k0);  // its other sends are time modulation
        PlainSums sums = PlainLoad(m, c);
        float rel = v.timeModRelative[i];
        float* s = p.slice[c];
        const float* read = readBuffer[m][c];
        const bool relative = p.relativeTime[c];
        const float time = p.time;
        const int laterTime = interleaving ? 0 : ch.terms->laterTimeCount;  // see PlainChannel::laterCount
        std::int32_t wp = v.writePosition;
        // Later: modules run first send its time modulation back (rare): a loop of its own keeps the others tight.
        const auto frames = [&](auto later) {
            for (unsigned long k = k0; k < end; ++k) {
                for (int q = 0; q < ch.terms->otherCount; ++q) rel += ch.terms->other[q][k];
                float sample = 0.0f;
                if constexpr (S == SourceOp::Buffer) sample = ch.source[k];
                if constexpr (S == SourceOp::LfoBuffer) rel = ch.source[k];
                sample = PlainInput(ch, k, sample, sums);
                s[wp] = sample;
                float y;
                if (readFirst) {
                    if (relative) rel = 0.0f;
                    y = read[k];
                } else {
                    std::int32_t whole = p.delayWhole;
                    float fraction = p.delayFraction;
                    if (relative) {
                        const float d = BoundedDelay(time * rel + time);
                        rel = 0.0f;
                        whole = static_cast<std::int32_t>(d);
                        fraction = static_cast<float>(whole + 2) - d;
                    }
                    y = DelayRead(s, wp, whole, fraction, mask);
                }
                PlainOutput(p, ch, k, y, sums, readFirst);
                if constexpr (decltype(later)::value)
                    for (int q = 0; q < laterTime; ++q) rel += ch.terms->laterTime[q][k];
                wp += 1;
                if (wp > length - 1) wp -= length;
            }
        };
        if (laterTime > 0)
            frames(std::true_type{});
        else
            frames(std::false_type{});
        PlainStore(p, c, sums, n);
        v.timeModRelative[i] = rel;
    }
}

void AQelDsp::WrittenLastOutput(const ModulePlan& p, unsigned long k0, unsigned long n) {
    for (int c = 0; c < p.running; ++c) {
        const PlainChannel ch = PlainSetup(p, c, 0, k0);
        const ChannelTerms& t = *ch.terms;
        PlainSums sums = PlainLoad(p.module, c);
        const float* read = readBuffer[p.module][c];
        for (unsigned long k = k0; k < k0 + n; ++k) {
            for (int q = 0; q < t.panCount; ++q) sums.pan += t.pan[q][k];
            PlainBus(ch, k, read[k], sums);
        }
        PlainStore(p, c, sums, n);
    }
}

// The input side of PlainDelayChunk's frames, in the same order; what the line sends itself, from the output read
// ahead, and what later modules sent, follow each frame's write.
template <AQelDsp::SourceOp S>
void AQelDsp::WriteLast(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n,
                        std::int32_t position) {
    DspValues& v = *values;
    const int m = p.module;
    const std::int32_t length = sliceLength;
    for (int c = 0; c < p.running; ++c) {
        const int i = 2 * m + c;
        const PlainChannel ch = PlainSetup(p, c, from, k0);
        const ChannelTerms& t = *ch.terms;
        PlainSums sums = PlainLoad(m, c);
        float rel = v.timeModRelative[i];
        float* s = p.slice[c];
        const float* read = readBuffer[m][c];
        const bool relative = p.relativeTime[c];
        std::int32_t wp = position;
        for (unsigned long k = k0; k < k0 + n; ++k) {
            for (int q = 0; q < t.otherCount; ++q) rel += t.other[q][k];
            float sample = 0.0f;
            if constexpr (S == SourceOp::Buffer) sample = ch.source[k];
            if constexpr (S == SourceOp::LfoBuffer) rel = ch.source[k];
            s[wp] = PlainAudio(ch, k, sample, sums);
            if (relative) rel = 0.0f;
            for (int q = 0; q < p.sends; ++q)
                if (p.send[q].term[c] == nullptr) sums.audio += p.send[q].amount * read[k];
            for (int q = 0; q < t.laterCount; ++q) sums.audio += t.later[q][k];
            for (int q = 0; q < t.laterTimeCount; ++q) rel += t.laterTime[q][k];
            wp += 1;
            if (wp > length - 1) wp -= length;
        }
        v.audioInSum[i] = sums.audio;
        v.timeModRelative[i] = rel;
    }
}

// Frames j..j+3 of a delay line read ahead: false, with nothing written, when one of them reads what one of them
// (or an earlier one of the frames read ahead) writes. The same operations as DelayStage and DelayRead, four frames
// side by side.
bool AQelDsp::ReadFour(const DelayLine& line, const ModulePlan& p, int c, __m128 rel, std::int32_t wp, unsigned long j,
                       float* out) {
    __m128i whole;
    __m128 fraction;
    if (p.relativeTime[c]) {
        const __m128 time = _mm_set1_ps(p.time);
        __m128 d = _mm_add_ps(_mm_mul_ps(time, rel), time);
        d = _mm_and_ps(d, _mm_cmpord_ps(d, d));  // not a number: 0
        d = _mm_min_ps(_mm_max_ps(d, _mm_set1_ps(-kDelayLimit)), _mm_set1_ps(kDelayLimit));
        whole = _mm_cvttps_epi32(d);
        fraction = _mm_sub_ps(_mm_cvtepi32_ps(_mm_add_epi32(whole, _mm_set1_epi32(2))), d);
    } else {
        whole = _mm_set1_epi32(p.delayWhole);
        fraction = _mm_set1_ps(p.delayFraction);
    }
    const __m128i length = _mm_set1_epi32(line.length);
    __m128i at = _mm_add_epi32(_mm_set1_epi32(wp), _mm_setr_epi32(0, 1, 2, 3));
    at = _mm_sub_epi32(at, _mm_and_si128(_mm_cmpgt_epi32(at, _mm_set1_epi32(line.length - 1)), length));
    const __m128i mask = _mm_set1_epi32(line.mask);
    const __m128i start = _mm_set1_epi32(line.start);
    const __m128i frame = _mm_add_epi32(_mm_set1_epi32(static_cast<std::int32_t>(j)), _mm_setr_epi32(0, 1, 2, 3));
    __m128i position[4];
    __m128i written = _mm_setzero_si128();
    __m128i apart = _mm_setzero_si128();  // lanes whose four points do not follow each other in the line
    for (int tap = 0; tap < 4; ++tap) {
        // Tap 0 lies whole + 2 samples back, tap 3 whole - 1.
        const __m128i back = _mm_add_epi32(whole, _mm_set1_epi32(2 - tap));
        position[tap] = _mm_and_si128(_mm_sub_epi32(at, back), mask);
        __m128i ahead = _mm_sub_epi32(position[tap], start);
        ahead = _mm_add_epi32(ahead, _mm_and_si128(_mm_cmplt_epi32(ahead, _mm_setzero_si128()), length));
        written = _mm_or_si128(written, _mm_andnot_si128(_mm_cmpgt_epi32(ahead, frame), _mm_set1_epi32(-1)));
        const __m128i next = _mm_add_epi32(position[0], _mm_set1_epi32(tap));
        apart = _mm_or_si128(apart, _mm_andnot_si128(_mm_cmpeq_epi32(position[tap], next), _mm_set1_epi32(-1)));
    }
    if (_mm_movemask_epi8(written) != 0) return false;
    __m128 y[4];
    if (_mm_movemask_epi8(apart) == 0) {
        // Each frame's four points lie side by side: one load a frame, turned into one vector a point.
        alignas(16) std::int32_t first[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(first), position[0]);
        for (int lane = 0; lane < 4; ++lane) y[lane] = _mm_loadu_ps(line.s + first[lane]);
        _MM_TRANSPOSE4_PS(y[0], y[1], y[2], y[3]);
    } else {
        for (int tap = 0; tap < 4; ++tap) {
            alignas(16) std::int32_t index[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(index), position[tap]);
            y[tap] = _mm_setr_ps(line.s[index[0]], line.s[index[1]], line.s[index[2]], line.s[index[3]]);
        }
    }
    const __m128 t = fraction;
    const __m128 t1 = _mm_sub_ps(t, _mm_set1_ps(1.0f));
    const __m128 t2 = _mm_sub_ps(t, _mm_set1_ps(2.0f));
    const __m128 t3 = _mm_sub_ps(t, _mm_set1_ps(3.0f));
    const __m128 a = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(t1, y[0]), t2), t3), _mm_set1_ps(-0.16666667f));
    const __m128 b = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(t, y[1]), t2), t3), _mm_set1_ps(0.5f));
    const __m128 e = _mm_mul_ps(_mm_mul_ps(t3, _mm_mul_ps(_mm_mul_ps(t, y[2]), t1)), _mm_set1_ps(-0.5f));
    const __m128 f = _mm_mul_ps(_mm_mul_ps(t2, _mm_mul_ps(t1, _mm_mul_ps(t, y[3]))), _mm_set1_ps(0.16666667f));
    _mm_storeu_ps(out, _mm_add_ps(_mm_add_ps(_mm_add_ps(a, b), e), f));
    return true;
}

unsigned long AQelDsp::ReadAhead(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n) {
    const DspValues& v = *values;
    const int m = p.module;
    const std::int32_t length = sliceLength;
    const std::int32_t mask = readMask;
    const std::int32_t start = v.writePosition;
    unsigned long valid = n;
    for (int c = 0; c < p.running; ++c) {
        const int i = 2 * m + c;
        const ChannelTerms& terms = channelTerms[m][c];  // a delay line's other sends modulate its time
        float rel = v.timeModRelative[i];
        const float* s = p.slice[c];
        float* read = readBuffer[m][c];
        std::int32_t wp = start;
        unsigned long j = 0;
        // Four frames at a time while none of them reads what they write.
        const DelayLine line{s, start, length, mask};
        for (; j + 4 <= valid; j += 4) {
            const unsigned long k = k0 + j;
            __m128 relative = _mm_setr_ps(rel, 0.0f, 0.0f, 0.0f);
            if (p.relativeTime[c]) {
                if (terms.laterTimeCount > 0) {
                    // Each later frame starts from what modules run first sent back on the frame before it.
                    __m128 carried = _mm_setzero_ps();
                    for (int q = 0; q < terms.laterTimeCount; ++q) {
                        const __m128 sent = _mm_loadu_ps(terms.laterTime[q] + k);
                        carried = _mm_add_ps(carried, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(sent), 4)));
                    }
                    relative = _mm_move_ss(carried, relative);
                }
                for (int q = 0; q < terms.otherCount; ++q)
                    relative = _mm_add_ps(relative, _mm_loadu_ps(terms.other[q] + k));
                if (p.source == SourceOp::LfoBuffer) relative = _mm_loadu_ps(p.buffer[c] + from + j);
            }
            if (!ReadFour(line, p, c, relative, wp, j, read + k)) break;
            if (p.relativeTime[c]) rel = 0.0f;
            for (int q = 0; q < terms.laterTimeCount; ++q) rel += terms.laterTime[q][k + 3];
            wp += 4;
            if (wp > length - 1) wp -= length;
        }
        for (; j < valid; ++j) {
            const unsigned long k = k0 + j;
            for (int q = 0; q < terms.otherCount; ++q) rel += terms.other[q][k];
            if (p.source == SourceOp::LfoBuffer) rel = p.buffer[c][from + j];
            std::int32_t whole = p.delayWhole;
            float fraction = p.delayFraction;
            if (p.relativeTime[c]) {
                const float d = BoundedDelay(p.time * rel + p.time);
                rel = 0.0f;
                whole = static_cast<std::int32_t>(d);
                fraction = static_cast<float>(whole + 2) - d;
            }
            // A point the line has taken on one of these frames, up to this one, is not there yet.
            bool written = false;
            for (std::int32_t back = whole + 2; back >= whole - 1; --back) {
                std::int32_t ahead = ((wp - back) & mask) - start;
                if (ahead < 0) ahead += length;
                written = written || static_cast<unsigned long>(ahead) <= j;
            }
            if (written) {
                valid = j;
                break;
            }
            read[k] = DelayRead(s, wp, whole, fraction, mask);
            for (int q = 0; q < terms.laterTimeCount; ++q) rel += terms.laterTime[q][k];
            wp += 1;
            if (wp > length - 1) wp -= length;
        }
    }
    for (int c = 0; c < p.running; ++c)
        for (int q = 0; q < p.sends; ++q) {
            const SendPlan& send = p.send[q];
            if (send.term[c] == nullptr) continue;
            for (unsigned long k = k0; k < k0 + valid; ++k) send.term[c][k] = send.amount * readBuffer[m][c][k];
        }
    return valid;
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
AQelDsp::Runs AQelDsp::RunsOf() {
    return Runs{&AQelDsp::Run<S, K, N>, &AQelDsp::Chunk<S, K, N>};
}

template <AQelDsp::SourceOp S, int N>
AQelDsp::Runs AQelDsp::RunOfKind(KindOp kind) {
    switch (kind) {
    case KindOp::Envelope:
        return RunsOf<S, KindOp::Envelope, N>();
    case KindOp::Tracker:
        return RunsOf<S, KindOp::Tracker, N>();
    case KindOp::DcOffset:
        return RunsOf<S, KindOp::DcOffset, N>();
    case KindOp::Power:
        return RunsOf<S, KindOp::Power, N>();
    case KindOp::Delay:
        return RunsOf<S, KindOp::Delay, N>();
    case KindOp::SampleHold:
        return RunsOf<S, KindOp::SampleHold, N>();
    case KindOp::Lowpass:
        return RunsOf<S, KindOp::Lowpass, N>();
    case KindOp::Highpass:
        return RunsOf<S, KindOp::Highpass, N>();
    case KindOp::Bandpass:
        return RunsOf<S, KindOp::Bandpass, N>();
    default:  // Pass and DoneForBlock: the sample goes on as it is
        return RunsOf<S, KindOp::Pass, N>();
    }
}

template <AQelDsp::SourceOp S>
AQelDsp::Runs AQelDsp::RunOfSource(KindOp kind, int running) {
    return running == 2 ? RunOfKind<S, 2>(kind) : RunOfKind<S, 1>(kind);
}

template <AQelDsp::SourceOp S>
AQelDsp::AheadRun AQelDsp::AheadOfKind(KindOp kind) {
    switch (kind) {
    case KindOp::Envelope:
        return &AQelDsp::AheadWhole<S, KindOp::Envelope>;
    case KindOp::DcOffset:
        return &AQelDsp::AheadWhole<S, KindOp::DcOffset>;
    case KindOp::Power:
        return &AQelDsp::AheadWhole<S, KindOp::Power>;
    case KindOp::Delay:
        return &AQelDsp::AheadWhole<S, KindOp::Delay>;
    case KindOp::SampleHold:
        return &AQelDsp::AheadWhole<S, KindOp::SampleHold>;
    case KindOp::Lowpass:
        return &AQelDsp::AheadWhole<S, KindOp::Lowpass>;
    case KindOp::Highpass:
        return &AQelDsp::AheadWhole<S, KindOp::Highpass>;
    case KindOp::Bandpass:
        return &AQelDsp::AheadWhole<S, KindOp::Bandpass>;
    default:  // a pitch tracker is never computed ahead
        return &AQelDsp::AheadWhole<S, KindOp::Pass>;
    }
}

template <AQelDsp::SourceOp S>
AQelDsp::AheadRun AQelDsp::SplitOfKind(KindOp kind) {
    switch (kind) {
    case KindOp::Envelope:
        return &AQelDsp::AheadSplit<S, KindOp::Envelope>;
    case KindOp::DcOffset:
        return &AQelDsp::AheadSplit<S, KindOp::DcOffset>;
    case KindOp::Power:
        return &AQelDsp::AheadSplit<S, KindOp::Power>;
    case KindOp::Delay:
        return &AQelDsp::AheadSplit<S, KindOp::Delay>;
    case KindOp::SampleHold:
        return &AQelDsp::AheadSplit<S, KindOp::SampleHold>;
    case KindOp::Lowpass:
        return &AQelDsp::AheadSplit<S, KindOp::Lowpass>;
    case KindOp::Highpass:
        return &AQelDsp::AheadSplit<S, KindOp::Highpass>;
    case KindOp::Bandpass:
        return &AQelDsp::AheadSplit<S, KindOp::Bandpass>;
    default:  // a pitch tracker is never computed ahead
        return &AQelDsp::AheadSplit<S, KindOp::Pass>;
    }
}

AQelDsp::AheadRun AQelDsp::SelectAheadSplit(SourceOp source, KindOp kind) {
    return source == SourceOp::LfoBuffer ? SplitOfKind<SourceOp::LfoBuffer>(kind) : SplitOfKind<SourceOp::Buffer>(kind);
}

AQelDsp::AheadRun AQelDsp::SelectAheadWhole(SourceOp source, KindOp kind) {
    return source == SourceOp::Oscillator ? AheadOfKind<SourceOp::Oscillator>(kind)
                                          : AheadOfKind<SourceOp::Silence>(kind);
}

AQelDsp::Runs AQelDsp::SelectRun(SourceOp source, KindOp kind, int running) {
    switch (source) {
    case SourceOp::Buffer:
    case SourceOp::Noise:  // drawn into the module's buffer for the block
        return RunOfSource<SourceOp::Buffer>(kind, running);
    case SourceOp::LfoBuffer:
        return RunOfSource<SourceOp::LfoBuffer>(kind, running);
    case SourceOp::Oscillator:
        return RunOfSource<SourceOp::Oscillator>(kind, running);
    default:
        return RunOfSource<SourceOp::Silence>(kind, running);
    }
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K>
void AQelDsp::AheadWhole(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate) {
    DspValues& v = *values;
    for (unsigned long f = from; f < to; ++f) {
        for (int c = 0; c < p.running; ++c) {
            float pitch;
            moduleBuffer[p.module][c][f] = ModuleSample<S, K>(p, c, f, rate, pitch);
        }
        v.writePosition += 1;
        if (v.writePosition > sliceLength - 1) v.writePosition -= sliceLength;
    }
}

// Frames from..to-1 of one channel of an oscillator that nothing modulates: the first frame as the loop would
// compute it (it empties what earlier blocks left), the others with the frequency that leaves, the phase kept in a
// register.
template <std::uint16_t W>
void AQelDsp::AheadWave(const ModulePlan& pl, int c, unsigned long from, unsigned long to, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = pl.module;
    const int i = 2 * m + c;
    constexpr bool kLfo = W == sourceInternalLfo;
    float* out = moduleBuffer[m][c];
    auto first = [&] {
        if constexpr (kLfo) {
            // The time modulation the LFO adds to the +0 its kind leaves after every frame.
            v.timeModRelative[i] = 0.0f;
            OscillatorStep(pl, c, rate);
            out[from] = v.timeModRelative[i];
            v.timeModRelative[i] = 0.0f;
        } else {
            out[from] = OscillatorStep(pl, c, rate);
        }
    };
    first();
    if (from + 1 >= to) return;

    float f = pl.frequency + 0.0f;  // what is left of the frequency modulation: +0
    currentOscFrequency = f;
    if (pl.quantize) {
        f = Quantize(pl, f);
        currentOscFrequency = f;
    }
    const float advance = rate.phaseStep * f;
    const float skew = r.skewAmount[m] + r.skewAmount[m] * 0.0f;
    float phase = r.oscPhase[m][c];
    for (unsigned long n = from + 1; n < to; ++n) {
        phase = qeldsp::wrapPhaseUp(phase + advance);
        const float p = pl.skew ? Skew(phase, skew) : phase;
        if constexpr (kLfo)
            out[n] =
                static_cast<float>(static_cast<double>(0.0f) + static_cast<double>(r.initialPhase[m]) * SineOfFloat(p));
        else
            out[n] = Wave<W>(pl, p, i);
    }
    r.oscPhase[m][c] = phase;
    v.skewMod[i] = 0.0f;
}

// An oscillator that nothing modulates and, when nothing modulates its module at all, the module's kind after it
// over the same frames (the two share no state).
template <AQelDsp::SourceOp S, AQelDsp::KindOp K>
void AQelDsp::AheadSplit(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate) {
    AheadOscillator(p, from, to, rate);
    if constexpr (K != KindOp::Pass) {
        DspValues& v = *values;
        for (unsigned long f = from; f < to; ++f) {
            for (int c = 0; c < p.running; ++c) {
                float pitch;
                moduleBuffer[p.module][c][f] = ModuleSample<S, K>(p, c, f, rate, pitch);
            }
            v.writePosition += 1;
            if (v.writePosition > sliceLength - 1) v.writePosition -= sliceLength;
        }
    }
}

void AQelDsp::AheadOscillator(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = p.module;
    // Channel 1 repeats channel 0 when it starts from the same state: same phase, same leftovers of modulation.
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const int i = 2 * m;
    const bool twin = p.running == 2 && same(r.oscPhase[m][0], r.oscPhase[m][1]) &&
                      r.oscFreqAbsCount[m][0] == r.oscFreqAbsCount[m][1] &&
                      (r.oscFreqAbsCount[m][0] == 0 || same(v.oscFreqAbs[i], v.oscFreqAbs[i + 1])) &&
                      same(v.oscFreqMod[i], v.oscFreqMod[i + 1]) && same(v.skewMod[i], v.skewMod[i + 1]);
    const int computed = twin ? 1 : p.running;
    for (int c = 0; c < computed; ++c) {
        switch (p.waveform) {
        case sourceSine:
            AheadWave<sourceSine>(p, c, from, to, rate);
            break;
        case sourceTriangle:
            AheadWave<sourceTriangle>(p, c, from, to, rate);
            break;
        case sourceSquare:
            AheadWave<sourceSquare>(p, c, from, to, rate);
            break;
        case sourceSawtooth:
            AheadWave<sourceSawtooth>(p, c, from, to, rate);
            break;
        default:
            AheadWave<sourceInternalLfo>(p, c, from, to, rate);
            break;
        }
    }
    if (twin) {
        std::memcpy(moduleBuffer[m][1] + from, moduleBuffer[m][0] + from, sizeof(float) * (to - from));
        r.oscPhase[m][1] = r.oscPhase[m][0];
        r.oscFreqAbsCount[m][1] = r.oscFreqAbsCount[m][0];
        v.oscFreqAbs[i + 1] = v.oscFreqAbs[i];
        v.oscFreqMod[i + 1] = v.oscFreqMod[i];
        v.skewMod[i + 1] = v.skewMod[i];
    }
}

void AQelDsp::RunAhead(unsigned long from, unsigned long to, const Rate& rate) {
    if (from >= to) return;
    DspValues& v = *values;
    const std::int32_t position = v.writePosition;
    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        if (p.ahead == nullptr) continue;
        v.writePosition = position;
        (this->*p.ahead)(p, from, to, rate);
        p.lastFrequency = currentOscFrequency;
    }
    v.writePosition = position;
}

void AQelDsp::RenderBlock(float** inputs, float** outputs, int channels, unsigned long frames, const Rate& rate,
                          bool replace) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;

    // Alternating tiny offsets keep decaying recursive state out of the denormal range: + on even frames of the
    // block, - on odd ones.
    for (int c = 0; c < channels; ++c) {
        float* x = inputs[c];
        unsigned long n = 0;
        for (; n + 1 < frames; n += 2) {
            x[n] += kDenormalGuard;
            x[n + 1] += -kDenormalGuard;
        }
        if (n < frames) x[n] += kDenormalGuard;
    }

    v.recordStateBit2 = 0;
    if (v.resetRequest == 1) {
        v.resetRequest = 0;
        primed = 0;
        std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
    }

    // Pitch-tracker search bounds. Every searched lag stays at 1 or more and inside pitchScratch.
    amdfWindow = truncToInt(rate.sr * 0.025f);
    const std::int32_t halfBlock = static_cast<std::int32_t>(frames / 2);
    if (amdfWindow > halfBlock) amdfWindow = halfBlock;
    for (int m = 0; m < kNumModules; ++m) {
        if (r.moduleKind[m] != kindPitchTracker) continue;
        maxLag[m] = r.trackerMaxLag[m] != 0 ? r.trackerMaxLag[m] : amdfWindow;
        if (maxLag[m] > amdfWindow) maxLag[m] = amdfWindow;
        if (maxLag[m] > kPitchScratchSize) maxLag[m] = kPitchScratchSize;
        if (r.trackerMinLag[m] != 0) {
            minLag[m] = r.trackerMinLag[m];
            if (minLag[m] <= 4)
                minLag[m] = 5;
            else if (minLag[m] > maxLag[m])
                minLag[m] = maxLag[m] - 10;
        } else {
            minLag[m] = truncToInt(rate.sr * 0.001f);
        }
        if (minLag[m] < 1) minLag[m] = 1;
    }

    // The slice length comes from the record's delay layout; a value the layout cannot have is bounded so that
    // no slice reaches outside the delay memory.
    sliceLength = static_cast<std::int32_t>(
        std::clamp<std::uint32_t>(r.delaySliceLength, 1u, static_cast<std::uint32_t>(kDelayMemorySize)));
    sliceLengthFloat = static_cast<float>(sliceLength);
    longestDelay = sliceLengthFloat - 1.0f;
    readMask = delayMask & (sliceLength - 1);
    if (v.writePosition < 0 || v.writePosition >= sliceLength) v.writePosition = 0;

    PrecomputeNumMods(channels);
    BlockProcessSomeOscs(frames, channels, inputs, rate.sr);
    BuildPlan(channels);
    DrawNoise(frames);
    PlanAhead();
    RunAhead(0, frames, rate);

    PlanModuleMajor();
    unsigned long from = 0;
    bool resetDone = false;
    if (moduleMajor) {
        const unsigned long silenced = RenderModuleMajor(outputs, channels, frames, rate, replace);
        if (silenced < frames) {
            RestartAfter(silenced, frames, rate);
            resetDone = true;
        }
        from = silenced + 1;
    }
    if (from < frames) RenderFrames(outputs, channels, from, frames, rate, replace, resetDone);

    // The frequency the last oscillator of the last frame left, when that oscillator was computed ahead.
    for (int e = planSize - 1; e >= 0 && frames > 0; --e)
        if (plan[e].oscillator) {
            if (plan[e].ahead != nullptr) currentOscFrequency = plan[e].lastFrequency;
            break;
        }
    ZeroSubnormalFilterState();
    NotePaths();
    primed = 1;
}

unsigned long AQelDsp::RenderModuleMajor(float** outputs, int channels, unsigned long frames, const Rate& rate,
                                         bool replace) {
    DspValues& v = *values;
    const float busGain[kNumChannels] = {v.busGain[0], v.busGain[1]};
    chunkChannels = channels;
    for (unsigned long from = 0; from < frames; from += kChunkFrames) {
        const unsigned long n = std::min<unsigned long>(kChunkFrames, frames - from);
        for (int c = 0; c < channels; ++c) std::fill(chunkBus[c], chunkBus[c] + n, 0.0f);
        const std::int32_t position = v.writePosition;
        RunRange(0, from, 0, n, rate, position, false);
        v.writePosition = position;
        // The chunk's output, checked as a whole; frame by frame only when a sample must be silenced.
        bool bounded = true;
        for (int c = 0; c < channels; ++c) {
            float* y = chunkBus[c];
            const float* to = outputs[c] + from;
            const float gain = busGain[c];
            if (replace)
                for (unsigned long k = 0; k < n; ++k) y[k] = y[k] * gain;
            else
                for (unsigned long k = 0; k < n; ++k) y[k] = to[k] + y[k] * gain;
            for (unsigned long k = 0; k < n; ++k) bounded &= std::fabs(y[k]) <= kRunawayBound;  // false for NaN
        }
        if (bounded) {
            for (int c = 0; c < channels; ++c) std::copy(chunkBus[c], chunkBus[c] + n, outputs[c] + from);
            v.writePosition = Advanced(position, n);
            continue;
        }
        // The restart that follows sets the write position anew.
        for (unsigned long k = 0; k < n; ++k) {
            bool nonFinite = false;
            for (int c = 0; c < channels; ++c) {
                float y = chunkBus[c][k];
                nonFinite = Silence(y) || nonFinite;
                outputs[c][from + k] = y;
            }
            if (nonFinite) return from + k;
        }
    }
    return frames;
}

void AQelDsp::RunRange(int e, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                       std::int32_t position, bool checked) {
    DspValues& v = *values;
    for (; e < planSize; ++e) {
        if (readsFirst[e] && !checked) {
            // The delay lines read first here, over as many frames as they can be; where one reads what the frames
            // write (a line shorter than a sample or two), the frames run frame by frame.
            // Those that take nothing at all run first, over every frame at once, before the lines are read (which
            // may take what they send back).
            for (int x = e + 1; x < planSize; ++x)
                if (plan[x].first && plan[x].firstTarget == plan[e].module) RunEarly(x, from, k0, n, rate, position);
            for (unsigned long done = 0; done < n;) {
                const std::int32_t at = Advanced(position, done);
                unsigned long valid = n - done;
                for (int x = e + 1; x < planSize; ++x)
                    if (plan[x].readFirst && plan[x].firstTarget == plan[e].module) {
                        v.writePosition = at;
                        valid = std::min(valid, ReadAhead(plan[x], from + done, k0 + done, valid));
                    }
                if (plan[e].writeLast) {
                    v.writePosition = at;
                    valid = std::min(valid, ReadAhead(plan[e], from + done, k0 + done, valid));
                }
                // Modules that take nothing from here on run whole now, their output kept until their turn.
                for (int x = e + 1; x < planSize && valid > 0; ++x)
                    if (plan[x].early && plan[x].firstTarget == plan[e].module && !plan[x].first)
                        RunEarly(x, from + done, k0 + done, valid, rate, at);
                if (valid == 0) {
                    // A line this short stays short for a while: a few frames at once.
                    const unsigned long frames = std::min<unsigned long>(8, n - done);
                    Interleave(e, from + done, k0 + done, frames, rate, at);
                    done += frames;
                } else {
                    RunRange(e, from + done, k0 + done, valid, rate, at, true);
                    if (plan[e].writeLast) {
                        switch (plan[e].source) {
                        case SourceOp::Buffer:
                            WriteLast<SourceOp::Buffer>(plan[e], from + done, k0 + done, valid, at);
                            break;
                        case SourceOp::LfoBuffer:
                            WriteLast<SourceOp::LfoBuffer>(plan[e], from + done, k0 + done, valid, at);
                            break;
                        default:
                            WriteLast<SourceOp::Silence>(plan[e], from + done, k0 + done, valid, at);
                            break;
                        }
                    }
                    done += valid;
                }
            }
            return;
        }
        checked = false;
        if (plan[e].early) {
            AddEarly(e, k0, n);
            continue;
        }
        v.writePosition = position;
        plan[e].chunk(*this, plan[e], from, k0, n, rate);
    }
}

void AQelDsp::RunEarly(int x, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                       std::int32_t position) {
    for (int c = 0; c < chunkChannels; ++c) std::fill(earlyBus[x][c] + k0, earlyBus[x][c] + k0 + n, 0.0f);
    bus = earlyBus[x];
    values->writePosition = position;
    plan[x].chunk(*this, plan[x], from, k0, n, rate);
    bus = chunkBus;
}

void AQelDsp::AddEarly(int e, unsigned long k0, unsigned long n) {
    for (int c = 0; c < chunkChannels; ++c)
        for (unsigned long k = k0; k < k0 + n; ++k) chunkBus[c][k] += earlyBus[e][c][k];
}

void AQelDsp::Interleave(int e, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                         std::int32_t position) {
    interleaving = true;
    interleaveFrom = plan[e].module;
    interleavedEntry = std::min(interleavedEntry, e);
    // A module run early for these frames, before the modules it modulates that run here, has its output.
    const auto ranEarly = [&](int x) {
        return plan[x].early && (plan[x].firstTarget < interleaveFrom || plan[x].first);
    };
    for (unsigned long j = 0; j < n; ++j) {
        for (int x = e; x < planSize; ++x) {
            if (ranEarly(x)) {
                AddEarly(x, k0 + j, 1);
                // What it sends back to a module running here lands now, as its send would on this frame; one that
                // ran early has taken it then.
                for (int s = 0; s < plan[x].sends; ++s) {
                    const SendPlan& send = plan[x].send[s];
                    bool running = send.backward && send.target >= interleaveFrom;
                    for (int t = e; t < x && running; ++t) running = plan[t].module != send.target || !ranEarly(t);
                    if (!running) continue;
                    for (int q = 0; q < afterCount[send.target]; ++q) {
                        const Incoming& in = after[send.target][q];
                        if (in.term == send.term[in.channel]) TakeIncoming(in, send.target, k0 + j);
                    }
                }
                continue;
            }
            values->writePosition = position;
            plan[x].chunk(*this, plan[x], from + j, k0 + j, 1, rate);
        }
        position = Advanced(position, 1);
    }
    interleaving = false;
}

std::int32_t AQelDsp::Advanced(std::int32_t position, unsigned long frames) const {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(position) + static_cast<std::int64_t>(frames)) %
                                     sliceLength);
}

bool AQelDsp::Silence(float& y) {
    if (std::fabs(y) <= kRunawayBound) return false;  // false for NaN too
    y = 0.0f;
    return true;
}

void AQelDsp::RestartAfter(unsigned long f, unsigned long frames, const Rate& rate) {
    ResetAfterNonFinite();
    RunAhead(f + 1, frames, rate);  // the rest of the block from the clean state
}

void AQelDsp::RenderFrames(float** outputs, int channels, unsigned long from, unsigned long frames, const Rate& rate,
                           bool replace, bool resetDone) {
    DspValues& v = *values;
    const float busGain[kNumChannels] = {v.busGain[0], v.busGain[1]};
    Buses out{{0.0f, 0.0f}, channels};

    // A non-finite or runaway sample resets the engine at once, so that a single bad value costs one silent
    // sample; further ones in the same block only mark a second reset at its end, because a source that stays bad
    // would otherwise clear the whole delay memory on every frame.
    bool resetPending = false;
    for (unsigned long f = from; f < frames; ++f) {
        for (int s = 0; s < planSize; ++s) plan[s].run(*this, plan[s], f, rate, out);

        bool nonFinite = false;
        for (int c = 0; c < channels; ++c) {
            float y = out.bus[c] * busGain[c];
            if (!replace) y = outputs[c][f] + y;
            nonFinite = Silence(y) || nonFinite;
            outputs[c][f] = y;
            out.bus[c] = 0.0f;
        }

        v.writePosition += 1;
        if (v.writePosition > sliceLength - 1) v.writePosition -= sliceLength;
        if (nonFinite) {
            if (resetDone) {
                resetPending = true;
            } else {
                RestartAfter(f, frames, rate);
                resetDone = true;
            }
        }
    }
    if (resetPending) ResetAfterNonFinite();
}

// A filter channel whose two state values have both fallen below the smallest normal double (a filter left ringing
// on silence that is exactly zero) puts out nothing but a signed zero, and no output sample can carry the sign:
// every bus starts each frame at +0. Once a sample arrives, the subnormal terms vanish beside its product with the
// filter's gain, so the filter puts out exactly what it puts out from rest. Zeroing them changes no output bit and
// spares every later frame the processor's slow path for subnormal arithmetic.
void AQelDsp::ZeroSubnormalFilterState() {
    constexpr double kSmallestNormal = std::numeric_limits<double>::min();
    for (auto& state : values->filterState)
        for (int c = 0; c < kNumChannels; ++c)
            if (std::fabs(state[c]) < kSmallestNormal && std::fabs(state[2 + c]) < kSmallestNormal) {
                state[c] = 0.0;
                state[2 + c] = 0.0;
            }
}

// A sample that is not finite, or that a feedback loop has driven past the runaway bound, never leaves: the
// engine silences it and starts over from a clean state, as the effect's DSP state reset would, with its delay
// memory cleared at once.
void AQelDsp::ResetAfterNonFinite() {
    ResetDspState(values, settings);
    values->resetRequest = 0;
    primed = 0;
    std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
    for (int m = 0; m < kNumModules; ++m)
        for (int c = 0; c < kNumChannels; ++c) coefCountdown[m][c] = 0;
    nonFiniteReset = true;
}

// Reads the tracker's history at position q relative to its slice: positions past the end come from the
// start, positions before the start from the end once the slice has been written through, else silence.
float AQelDsp::HistoryDifference(const float* s, int i, std::int32_t lag, std::int32_t step) const {
    const std::int32_t len = sliceLength;
    const bool wrapped = values->trackerWrapped[i] == 1;
    auto at = [&](std::int32_t q) -> float {
        if (q > len - 1) q -= len;
        if (q < 0) {
            if (!wrapped) return 0.0f;
            q += len;
        }
        return (q >= 0 && q < len) ? s[q] : 0.0f;
    };
    const std::int32_t b = values->writePosition - amdfWindow;
    float sum = 0.0f;
    for (std::int32_t j = 0; j <= amdfWindow; j += step) sum += std::fabs(at(b + j) - at(b + j - lag));
    return sum;
}

// One AMDF measurement: coarse search over every fourth lag, then a fine search around the three best. False
// when nothing could be searched (an empty range, or no difference sum below the start value).
bool AQelDsp::MeasureLag(int m, int c, std::int32_t& lag) {
    const float* s = delaySlice[m][c];
    const int i = 2 * m + c;
    const std::int32_t lo = minLag[m];
    const std::int32_t hi = maxLag[m];
    if (!(lo < hi)) return false;

    float best[3] = {kNoSearchValue, kNoSearchValue, kNoSearchValue};
    std::int32_t bestLag[3] = {kNoLag, kNoLag, kNoLag};
    for (std::int32_t L = lo; L < hi; L += 4) {
        const float d = HistoryDifference(s, i, L, 4);
        pitchScratch[L] = d;
        if (d < best[0]) {
            best[2] = best[1];
            bestLag[2] = bestLag[1];
            best[1] = best[0];
            bestLag[1] = bestLag[0];
            best[0] = d;
            bestLag[0] = L;
        } else if (d < best[1]) {
            best[2] = best[1];
            bestLag[2] = bestLag[1];
            best[1] = d;
            bestLag[1] = L;
        } else if (d < best[2]) {
            best[2] = d;
            bestLag[2] = L;
        }
    }
    if (bestLag[0] == kNoLag) return false;

    float minimum = kNoSearchValue;
    lag = bestLag[0];
    for (const std::int32_t candidate : bestLag) {
        if (candidate == kNoLag) continue;
        const std::int32_t from = std::max(candidate - 2, lo);
        const std::int32_t to = std::min(candidate + 3, hi);
        for (std::int32_t L = from; L < to; ++L) {
            const float d = HistoryDifference(s, i, L, 1);
            pitchScratch[L] = d;
            if (d < minimum) {
                minimum = d;
                lag = L;
            }
        }
    }
    return true;
}

namespace {

// The first of the rows whose value has at most `side` rows strictly below and at most `side` strictly above.
template <int Rows>
std::int32_t firstMedian(const std::int32_t (&rows)[Rows][kNumModuleChannels], int i, int side) {
    for (int a = 0; a < Rows; ++a) {
        int below = 0;
        int above = 0;
        for (int b = 0; b < Rows; ++b) {
            if (rows[b][i] < rows[a][i]) ++below;
            if (rows[b][i] > rows[a][i]) ++above;
        }
        if (below <= side && above <= side) return rows[a][i];
    }
    return 0;
}

}  // namespace

float AQelDsp::PitchTrackerStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int i = 2 * m + c;
    float* s = delaySlice[m][c];
    if (s == nullptr) return sample;

    s[v.writePosition] = sample;
    if (v.writePosition == sliceLength - 1) v.trackerWrapped[i] = 1;

    if (v.countdown[i] > 0.0f) {
        v.countdown[i] -= 1.0f;
        pitch = r.trackedPitch[m][c];
        v.timeModAbsolute[i] = 0.0f;
        v.timeModRelative[i] = 0.0f;
        return pitch * rate.twoOverSr;
    }

    std::int32_t lag = 0;
    if (isOscillatorSource(r.moduleSource[m])) {
        pitch = currentOscFrequency;
    } else if (!MeasureLag(m, c, lag)) {
        // Nothing could be searched: the last pitch holds.
        pitch = r.trackedPitch[m][c];
    } else {
        auto& history = v.lagHistory;
        for (int row = kLagHistoryRows - 1; row > 0; --row) history[row][i] = history[row - 1][i];
        history[0][i] = lag;
        const std::int32_t median5 = firstMedian(history, i, 2);

        auto& medians = v.lagMedians;
        medians[2][i] = medians[1][i];
        medians[1][i] = medians[0][i];
        medians[0][i] = median5;
        const std::int32_t median3 = firstMedian(medians, i, 1);

        auto& smoothed = v.lagSmoothed;
        if (smoothed[1][i] < minLag[m]) smoothed[1][i] = maxLag[m];
        smoothed[2][i] = smoothed[1][i];
        if (smoothed[0][i] < minLag[m]) smoothed[0][i] = maxLag[m];
        smoothed[1][i] = smoothed[0][i];
        smoothed[0][i] = median3;

        const std::int64_t sum =
            static_cast<std::int64_t>(smoothed[0][i]) + 2 * static_cast<std::int64_t>(smoothed[1][i]) + smoothed[2][i];
        const float a = static_cast<float>(sum) * 0.25f;
        pitch = a == 0.0f ? kFallbackPitch : rate.sr / a;
        if (primed == 0 && frame < kUnprimedFrames) pitch = kFallbackPitch;
    }

    // Reload the countdown to the next measurement from the interval and the time modulations.
    const float interval = r.trackerInterval[m];
    float& rel = v.timeModRelative[i];
    float& abs = v.timeModAbsolute[i];
    float next;
    if (v.trackerTimeModCount[i] != 0) {
        if (v.timeModCount[i] != 0) {
            next = interval + (interval * rel + abs);
            rel = 0.0f;
        } else {
            next = abs;
        }
        abs = 0.0f;
    } else {
        float part = 0.0f;
        if (v.timeModCount[i] != 0) {
            part = interval * rel;
            rel = 0.0f;
        }
        next = part + interval;
    }
    v.countdown[i] = next < 0.0f ? 0.0f : next;

    r.trackedPitch[m][c] = pitch;
    return pitch * rate.twoOverSr;
}

template <bool Major>
QEL_INLINE void AQelDsp::Send(const SendPlan& s, int i, int c, float sample, float pitch, const Rate& rate,
                              unsigned long k) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    float a = s.amount;
    if (s.amountModulated[c]) {
        a = a + a * v.modAmountMod[i][s.slot];
        v.modAmountMod[i][s.slot] = 0.0f;
    }
    if constexpr (Major) {
        if (LeavesTerm(s, c)) {
            if (s.op == SendOp::Amplitude) {
                s.term[c][k] = a * sample * 0.5f + 0.5f;
            } else if (s.op == SendOp::Ring) {
                s.term[c][k] = sample;
                s.termAmount[c][k] = a;
            } else if (s.op == SendOp::TrackerFrequency || s.op == SendOp::TrackerFilterFrequency) {
                s.term[c][k] = a * pitch;
            } else if (s.op == SendOp::TrackerTime) {
                s.termAmount[c][k] = pitch != 0.0f ? 1.0f : 0.0f;
                if (pitch != 0.0f) s.term[c][k] = a * rate.sr / pitch;
            } else if (s.path == SendPath::AddScaled) {
                s.term[c][k] = a * sample * s.scale;
            } else {
                s.term[c][k] = a * sample;
            }
            return;
        }
    }
    if (s.path == SendPath::Add) {
        *s.inbox[c] += a * sample;
        return;
    }
    if (s.path == SendPath::AddScaled) {
        *s.inbox[c] += a * sample * s.scale;
        return;
    }
    const int t = s.target;
    const int j = 2 * t + c;
    switch (s.op) {
    case SendOp::Amplitude: {
        const float g = a * sample * 0.5f + 0.5f;
        v.gainMod[j] = r.gainModCount[t][c] == 0 ? g : g * v.gainMod[j];
        r.gainModCount[t][c] += 1;
        break;
    }
    case SendOp::Ring:
        v.gainMod[j] = r.gainModCount[t][c] == 0 ? a * sample : a * (sample * v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        break;
    case SendOp::AudioInput:
        v.audioInSum[j] += a * sample;
        break;
    case SendOp::Pan:
        v.panMod[j] += a * sample;
        break;
    case SendOp::Frequency:
        v.oscFreqMod[j] += a * sample * s.scale;
        break;
    case SendOp::TrackerFrequency:
        v.oscFreqAbs[j] += a * pitch;
        r.oscFreqAbsCount[t][c] += 1;
        break;
    case SendOp::Time:
        v.timeModRelative[j] += a * sample;
        break;
    case SendOp::TrackerTime:
        if (pitch != 0.0f) v.timeModAbsolute[j] += a * rate.sr / pitch;
        break;
    case SendOp::Skew:
        v.skewMod[j] += a * sample;
        break;
    case SendOp::Power:
        v.powerMod[j] += a * sample;
        break;
    case SendOp::FilterFrequency:
        v.filterFreqMod[j] += a * sample * s.scale;
        break;
    case SendOp::TrackerFilterFrequency:
        v.filterFreqAbs[j] += a * pitch;
        r.filterFreqAbsCount[t][c] += 1;
        break;
    case SendOp::FilterQ:
        v.filterQMod[j] += a * sample * s.scale;
        break;
    case SendOp::Slot0Amount:
        v.modAmountMod[j][0] += a * sample;
        break;
    case SendOp::Slot1Amount:
        v.modAmountMod[j][1] += a * sample;
        break;
    default:
        break;
    }
}
