// Frozen reference engine, test only: the engine's code as it stood before its per-block plan, renamed into
// namespace qelref. The bit-identity test renders every program through it and through the plug-in and compares
// the output bits. It never follows later engine changes.
//
// The engine object, its memory and the render entry with the per-sample module loop.
#include "tests/dsp/reference/ReferenceDsp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tests/dsp/reference/ReferenceMath.h"
#include "tests/dsp/reference/ReferenceReset.h"
#include "tests/dsp/reference/ReferenceRules.h"

namespace qelref {

namespace {

// Renders audio through a fixed set of modules, one frame at a time, using a shared settings
// record and a ReferenceValues record; every per-channel slot is indexed 2 * module + channel.
// DoDSPProcessing checks the pointers and the rate, then cuts the call into blocks no longer than
// the module buffers and hands each block to RenderBlock. RenderBlock sets the tracker search
// bounds and the delay slice, then runs every enabled module through source, summed inputs and
// gain, its kind stage, two modulation send slots and the output stage. Sends add into per-target
// accumulators that the target reads and clears on its next pass, so a send to a module later in
// the loop acts in the same frame and one to an earlier module acts in the next. The summed bus is
// checked each frame, and a runaway sample triggers a full state reset.
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.712389f;
constexpr float kTwoOverPi = 0.63661975f;
constexpr float kOneOverPi = 0.31830987f;
constexpr float kDenormalGuard = 1e-15f;
// Start value of MeasureLag's three best sums, so the first finite sum below it takes a slot; a
// NaN sum fails every comparison and never does.
constexpr float kNoSearchValue = 2147483648.0f;  // 2^31, above every difference sum
// Marks an unfilled best slot: the fine search skips such slots, and MeasureLag fails if slot 0
// stays unfilled.
constexpr std::int32_t kNoLag = -1;
constexpr float kFallbackPitch = 15.0f;
// While primed is 0, a tracker measurement in the first this-many frames of a block reports
// kFallbackPitch instead of the measured one.
constexpr unsigned long kUnprimedFrames = 4096;
// After FilterStage computes coefficients they serve this many further frames; computed at frame
// 0, they are reused on frames 1 to 160 and recomputed on frame 161.
constexpr std::int32_t kCoefReuseFrames = 160;

// Sources whose samples OscillatorStep makes; a pitch tracker on such a module takes the
// oscillator's current frequency instead of measuring.
inline bool isOscillatorSource(std::uint16_t s) {
    return s == sourceSine || s == sourceTriangle || s == sourceSquare || s == sourceSawtooth || s == sourceInternalLfo;
}

// The time rules of the delay (length) and the sample-and-hold (reload) share how they read and empty the
// relative and the pitch-tracker time modulations.
struct TimeMods {
    // True when the module has relative time modulations counted.
    bool relative;
    // True when the module has pitch-tracker (absolute) time modulations counted.
    bool tracker;
    // The relative sum, as a fraction of the base time; 0 when relative is false.
    float rel;
    // The absolute sum in samples; 0 when tracker is false.
    float abs;
};

// Each sum is read and zeroed only when its count is nonzero; a sum whose count is zero is left
// untouched.
inline TimeMods takeTimeMods(ReferenceValues& v, int i) {
    TimeMods t{v.timeModCount[i] != 0, v.trackerTimeModCount[i] != 0, 0.0f, 0.0f};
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

// d == d is false only for NaN, which gives a zero delay; 3e7 becomes 16777216.
inline float boundedDelay(float d) {
    if (!(d == d)) return 0.0f;
    return std::clamp(d, -kDelayLimit, kDelayLimit);
}

}  // namespace

ReferenceDsp::ReferenceDsp(ReferenceValues* v)
    : noise(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
    values = v;
    delayMemory = static_cast<float*>(std::malloc(sizeof(float) * kDelayMemorySize));
    pitchScratch = static_cast<float*>(std::malloc(sizeof(float) * kPitchScratchSize));
}

// Frees the delay memory, the pitch scratch and every module buffer; each pointer is set to null
// after its free.
ReferenceDsp::~ReferenceDsp() {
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

// Returns true and reallocates every module buffer when the request changes, false when it is the
// same. The compare is against the request, not the capped size, so repeating a request does
// nothing even if its allocation failed. The new buffers are not zeroed here; ClearBuffers does
// that.
bool ReferenceDsp::UpdateBufferSize(long maxFrames) {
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
            // One failed allocation leaves bufferSize at 0, and RenderBlock is then never reached.
            if (frames > 0 && buffer == nullptr) bufferSize = 0;
        }
    return true;
}

// Zeroes every allocated module buffer over bufferSize frames and the whole delay memory; null
// buffers are skipped.
void ReferenceDsp::ClearBuffers() {
    if (bufferSize >= 1)
        for (auto& pair : moduleBuffer)
            for (auto* buffer : pair)
                if (buffer != nullptr) std::memset(buffer, 0, sizeof(float) * static_cast<size_t>(bufferSize));
    if (delayMemory != nullptr) std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
}

void ReferenceDsp::DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames,
                                   float sampleRate, bool replace) {
    // A missing record or missing memory returns without writing the outputs.
    if (settings == nullptr || values == nullptr || delayMemory == nullptr || pitchScratch == nullptr) return;
    if (inputs == nullptr || outputs == nullptr || channels < 1) return;
    // The running state holds two channels.
    const int nch = static_cast<int>(std::min<long>(channels, kNumChannels));
    // A null pointer on any channel in use also returns before anything is written.
    for (int c = 0; c < nch; ++c)
        if (inputs[c] == nullptr || outputs[c] == nullptr) return;

    Rate rate{};
    // A rate that is not finite or not positive counts as 44100; an absurdly high one is bounded so that every
    // count derived from it stays representable.
    rate.sr = (std::isfinite(sampleRate) && sampleRate > 0.0f) ? std::min(sampleRate, kMaxSampleRate) : 44100.0f;
    // At 48000 Hz, invSr is about 2.083e-5, twoOverSr about 4.167e-5 and phaseStep about 1.309e-4
    // radians per hertz per sample.
    rate.invSr = 1.0f / rate.sr;
    rate.twoOverSr = rate.invSr + rate.invSr;
    rate.phaseStep = rate.invSr * kTwoPi;

    if (bufferSize < 1) {
        // No module buffers: nothing can be rendered; the outputs get silence rather than stale memory.
        if (replace)
            for (int c = 0; c < nch; ++c) std::fill(outputs[c], outputs[c] + frames, 0.0f);
        return;
    }
    // With 1000 frames and bufferSize 256, the blocks are 256, 256, 256 and 232. Because this is a
    // do-while loop, a call with zero frames still renders one empty block, which applies a
    // pending reset request and marks the engine primed.
    const auto maxBlock = static_cast<unsigned long>(bufferSize);
    unsigned long done = 0;
    do {
        const unsigned long n = std::min(frames - done, maxBlock);
        // Pointers for channels the call does not use stay null.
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

void ReferenceDsp::RenderBlock(float** inputs, float** outputs, int channels, unsigned long frames, const Rate& rate,
                               bool replace) {
    ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;

    // Alternating tiny offsets keep decaying recursive state out of the denormal range.
    for (int c = 0; c < channels; ++c)
        for (unsigned long n = 0; n < frames; ++n) inputs[c][n] += (n & 1) ? -kDenormalGuard : kDenormalGuard;

    v.recordStateBit2 = 0;
    // A reset request clears the delay memory and the priming. Unlike ResetAfterNonFinite, it
    // leaves the rest of ReferenceValues and the filter countdowns as they are.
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
        // A zero record value means the whole window. Any value is limited by the window and by
        // the scratch size, because MeasureLag writes pitchScratch[L] for every L below maxLag.
        maxLag[m] = r.trackerMaxLag[m] != 0 ? r.trackerMaxLag[m] : amdfWindow;
        if (maxLag[m] > amdfWindow) maxLag[m] = amdfWindow;
        if (maxLag[m] > kPitchScratchSize) maxLag[m] = kPitchScratchSize;
        // Record minimums of 1 to 4 become 5, and a minimum above the maximum becomes maximum -
        // 10. A zero record value means 1 ms of samples (48 at 48000 Hz). The last clamp turns a
        // result such as 8 - 10 = -2 into 1.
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
    // DelayStage ANDs every read index with readMask, so reads wrap by bit masking rather than by
    // a remainder.
    readMask = delayMask & (sliceLength - 1);
    // Keeps every s[writePosition] store inside the slice after a change of slice length.
    if (v.writePosition < 0 || v.writePosition >= sliceLength) v.writePosition = 0;

    PrecomputeNumMods(channels);
    BlockProcessSomeOscs(frames, channels, inputs, rate.sr);

    // A non-finite or runaway sample resets the engine at once, so that a single bad value costs one silent
    // sample; further ones in the same block only mark a second reset at its end, because a source that stays bad
    // would otherwise clear the whole delay memory on every frame.
    bool resetDone = false;
    bool resetPending = false;
    for (unsigned long f = 0; f < frames; ++f) {
        for (int m = 0; m < kNumModules; ++m) {
            if (r.moduleEnabled[m] != 0) {
                // A module runs on every channel when channelOneActive holds for it, and otherwise
                // only on channel 0.
                const int running = channelOneActive(r, m) ? channels : 1;
                for (int c = 0; c < running; ++c) {
                    float sample = SourceStage(m, c, f, rate);
                    const int i = 2 * m + c;
                    // A module that makes its own signal (any source other than none or the
                    // internal LFO) adds the input sum to it; any other module takes the sum
                    // alone. Either way the result is scaled by inputNorm. The sum is cleared
                    // here, but its count is not.
                    if (v.audioInCount[i] != 0) {
                        const bool ownSignal =
                            r.moduleSource[m] != sourceNone && r.moduleSource[m] != sourceInternalLfo;
                        sample = ownSignal ? (sample + v.audioInSum[i]) * inputNorm[m] : v.audioInSum[i] * inputNorm[m];
                        v.audioInSum[i] = 0.0f;
                    }
                    // Gain sends multiply into each other within a frame. Clearing both the
                    // product and its count lets the next frame's first send start a fresh
                    // product.
                    if (r.gainModCount[m][c] != 0) {
                        sample = sample * v.gainMod[i];
                        v.gainMod[i] = 0.0f;
                        r.gainModCount[m][c] = 0;
                    }
                    // Every module starts from its stored tracked pitch; only the tracker's kind
                    // stage changes it through the reference. A blockState of -1 skips the kind
                    // stage, so the raw sample goes on to the sends and the output.
                    float pitch = r.trackedPitch[m][c];
                    if (blockState[m] != -1) sample = KindStage(m, c, sample, f, rate, pitch);
                    SendSlot(m, c, 0, sample, pitch, rate);
                    SendSlot(m, c, 1, sample, pitch, rate);
                    OutputStage(m, c, sample, channels);
                }
            }
            // Runs after each module's pass, enabled or not, so a pan send lasts only until the
            // target's next pass.
            for (int c = 0; c < channels; ++c) v.panMod[2 * m + c] = 0.0f;
        }

        bool nonFinite = false;
        for (int c = 0; c < channels; ++c) {
            // With replace false, the frame is added to what the caller's output already holds.
            // The bound check comes after that sum.
            float y = v.outputBus[c] * v.busGain[c];
            if (!replace) y = outputs[c][f] + y;
            if (!(std::fabs(y) <= kRunawayBound)) {  // also true for NaN
                y = 0.0f;
                nonFinite = true;
            }
            outputs[c][f] = y;
            v.outputBus[c] = 0.0f;
        }

        // One write position is shared by every slice and moves once per frame; with a slice
        // length of 4096, position 4095 wraps to 0.
        v.writePosition += 1;
        if (v.writePosition > sliceLength - 1) v.writePosition -= sliceLength;
        if (nonFinite) {
            if (resetDone) {
                resetPending = true;
            } else {
                ResetAfterNonFinite();
                resetDone = true;
            }
        }
    }
    if (resetPending) ResetAfterNonFinite();
    // Runs even after a reset inside this block, so that reset leaves the engine unprimed only for
    // the rest of the block.
    primed = 1;
}

// A sample that is not finite, or that a feedback loop has driven past the runaway bound, never leaves: the
// engine silences it and starts over from a clean state, as the effect's DSP state reset would, with its delay
// memory cleared at once.
void ReferenceDsp::ResetAfterNonFinite() {
    // resetRequest is cleared so that the next block does not clear the memory again. The filter
    // countdowns are zeroed so that every filter recomputes its coefficients on its next frame.
    ResetReferenceState(values, settings);
    values->resetRequest = 0;
    primed = 0;
    std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
    for (int m = 0; m < kNumModules; ++m)
        for (int c = 0; c < kNumChannels; ++c) coefCountdown[m][c] = 0;
    // Set here for code outside the render loop to read.
    nonFiniteReset = true;
}

// Input sources read the block buffer at this frame, oscillator sources advance one step, and
// noise draws a new value.
float ReferenceDsp::SourceStage(int m, int c, unsigned long frame, const Rate& rate) {
    const std::uint16_t source = settings->moduleSource[m];
    switch (source) {
    case sourceLeftInput:
    case sourceRightInput:
    case sourceMonoInput:
    case sourceStereoInput:
        return moduleBuffer[m][c][frame];
    case sourceSine:
    case sourceTriangle:
    case sourceSquare:
    case sourceSawtooth:
    case sourceInternalLfo:
        return OscillatorStep(m, c, rate);
    case sourceNoise: {
        // The draw is recentred by 2^30 - 1, so a draw of 2^30 - 1 gives 0.0 and one of 2^31 - 1
        // gives 1.0.
        const std::int32_t r = static_cast<std::int32_t>(noise.Next()) - ((1 << 30) - 1);
        return static_cast<float>(r) * 9.31322574615478515625e-10f;  // 2^-30
    }
    default:
        // sourceNone, and values that name no source, start from silence.
        return 0.0f;
    }
}

float ReferenceDsp::OscillatorStep(int m, int c, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const int i = 2 * m + c;

    float f;
    // Absolute frequency sends from a pitch tracker replace the record frequency for this frame.
    // Relative sends are added in both cases. Every sum read here is cleared.
    if (r.oscFreqAbsCount[m][c] != 0) {
        f = v.oscFreqAbs[i] + v.oscFreqMod[i];
        v.oscFreqAbs[i] = 0.0f;
        v.oscFreqMod[i] = 0.0f;
        r.oscFreqAbsCount[m][c] = 0;
    } else {
        f = r.oscFrequency[m] + v.oscFreqMod[i];
        v.oscFreqMod[i] = 0.0f;
    }
    currentOscFrequency = f;

    // With base 440, f 466 and step 1: the ratio 1.0591 has a base-2 log of 0.0829, which times 12
    // is 0.995 and rounds to 1. So e = 1/12 and f = 440 * 2^(1/12) = 466.16. A zero ratio is
    // replaced by 0.001 so that the log stays finite.
    if (r.moduleKind[m] == kindQuantizer) {
        // Snap to base x 2^(k x step / 12), the equal-step scale anchored at the record's frequency.
        f = std::fabs(f);
        const float base = r.oscFrequency[m] > 0.0f ? r.oscFrequency[m] : 440.0f;
        const float ratio = f / base;
        const double x = ratio != 0.0f ? static_cast<double>(ratio) : static_cast<double>(0.001f);
        const float step = r.quantizeStep[m];
        const double n = std::nearbyint(static_cast<double>(12.0f / step) * (std::log(x) * 1.4426950216293335));
        const float e = static_cast<float>(static_cast<double>(step * 0.083333336f) * n);
        f = static_cast<float>(std::pow(2.0, static_cast<double>(e))) * base;
        currentOscFrequency = f;
    }

    // At 48000 Hz a 440 Hz oscillator advances about 0.0576 radians per sample. The wrapped phase
    // is stored before any skew, so skew bends only the output and never the running phase.
    float phase = r.oscPhase[m][c] + rate.phaseStep * f;
    phase = qelref::wrapPhaseUp(phase);
    r.oscPhase[m][c] = phase;
    float p = phase;

    // The skew is the amount scaled by (1 + modulation). At 1 the warped phase is used as is,
    // below 1 it is blended linearly with the plain phase, and above 1 the warped phase is
    // multiplied by it. A negative skew uses the mirrored warp with its magnitude.
    if (r.moduleKind[m] == kindPhaseSkew) {
        float s = r.skewAmount[m] + r.skewAmount[m] * v.skewMod[i];
        v.skewMod[i] = 0.0f;
        if (p < kHalfPi) p += kTwoPi;
        if (s != 0.0f) {
            double w;
            if (s > 0.0f) {
                const float arg = (p - kHalfPi) * 0.25f;
                w = std::pow(std::sin(static_cast<double>(arg)), static_cast<double>(0.12f));
            } else {
                s = -s;
                const float arg = (p - kHalfPi) * 0.25f + kThreeHalfPi;
                w = std::pow(std::sin(static_cast<double>(arg)) + 1.0, static_cast<double>(0.12f));
            }
            const float warped = static_cast<float>(w * 6.2831854820251465 + 1.5707963705062866);
            if (s == 1.0f)
                p = warped;
            else if (s < 1.0f)
                p = p * (1.0f - s) + warped * s;
            else
                p = warped * s;
        }
        p = qelref::wrapPhaseDown(p);
    }

    // Tests the record frequency, not the modulated one. At 20 Hz or more, the square and sawtooth
    // replace their jumps with short sine segments; below that they step hard.
    const bool smooth = r.oscFrequency[m] >= 20.0f;
    switch (r.moduleSource[m]) {
    case sourceSine:
        return std::sin(p);
    case sourceTriangle:
        // Piecewise linear: 0 at phase 0, 1 at pi/2, 0 at pi, -1 at 3pi/2 and back to 0 at 2pi.
        if (p < kHalfPi) return p * kTwoOverPi;
        if (p < kPi) return (p - kHalfPi) * (-kTwoOverPi) + 1.0f;
        if (p < kThreeHalfPi) return (kPi - p) * kTwoOverPi;
        return (p - kThreeHalfPi - kHalfPi) * kTwoOverPi;
    case sourceSquare:
        if (!smooth) return p < kPi ? 1.0f : -1.0f;
        if (p < 0.06283186f) return std::sin(p * 25.0f);
        if (p < 3.0787609f) return 1.0f;
        if (p < 3.2044246f) return std::sin((p - 3.2672563f) * 25.0f);
        if (p >= 6.2203536f) return std::sin((p - kTwoPi) * 25.0f);
        return -1.0f;
    case sourceSawtooth:
        if (!smooth) return p < kPi ? p * kOneOverPi : (kTwoPi - p) * (-kOneOverPi);
        if (p < 3.0787609f) return p * 0.324806f;
        if (p < 3.2044246f) return std::sin((p - 3.2672563f) * 25.0f);
        return -((p - 3.2044246f) * (-0.324806f) + 1.0f);
    default:  // sourceInternalLfo: modulates the module's own time and puts out nothing
        // The LFO's output is added into the module's own relative time sum, scaled by the
        // record's initialPhase; the module itself puts out silence.
        v.timeModRelative[i] =
            static_cast<float>(static_cast<double>(v.timeModRelative[i]) +
                               static_cast<double>(r.initialPhase[m]) * std::sin(static_cast<double>(p)));
        return 0.0f;
    }
}

float ReferenceDsp::KindStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch) {
    const ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    switch (r.moduleKind[m]) {
    // A one-pole follower of |x|, then normalized. Below the threshold it expands as t * (env /
    // t)^4, and the result is mapped by 2 * env - 1. With t = 0.5 and env = 0.25: q = 0.5, env
    // becomes 0.03125, and the output is -0.9375.
    case kindEnvelopeFollower: {
        const float a = std::fabs(sample);
        v.envelopeValue[i] = r.envelopeDecay[m] * v.envelopeValue[i] + a;
        float env = v.envelopeValue[i] * envelopeNorm[m];
        const float t = r.envelopeThreshold[m];
        if (t > std::fabs(env)) {
            const float q = env / t;
            env = t * (q * q) * (q * q);
        }
        return env + env - 1.0f;
    }
    case kindPitchTracker:
        return PitchTrackerStage(m, c, sample, frame, rate, pitch);
    case kindDcOffset:
        return sample + r.dcOffset[m];
    case kindPower:
        return PowerStage(m, c, sample);
    case kindDelay:
        return DelayStage(m, c, sample);
    case kindSampleHold:
        return SampleHoldStage(m, c, sample);
    case kindLowpass:
    case kindHighpass:
    case kindBandpass:
        return FilterStage(m, c, sample, rate);
    default:
        return sample;
    }
}

float ReferenceDsp::DelayStage(int m, int c, float sample) {
    float* s = delaySlice[m][c];
    if (s == nullptr) return sample;
    ReferenceValues& v = *values;
    const std::int32_t wp = v.writePosition;
    // The write comes before the reads, so delays below 2 samples can reach this frame's sample.
    s[wp] = sample;

    const float t0 = settings->timeSamples[m];
    const TimeMods mods = takeTimeMods(v, 2 * m + c);
    float d;
    // With t0 = 1000, a relative sum of 0.5 and no tracker sum, d = 1500. A tracker sum adds
    // samples directly.
    if (mods.relative && mods.tracker)
        d = t0 + (t0 * mods.rel + mods.abs);
    else if (mods.tracker)
        d = t0 + mods.abs;
    else if (mods.relative)
        d = t0 * mods.rel + t0;
    else
        d = t0;
    d = boundedDelay(d);

    // For d = 10.25: n = 10 and t = 1.75, and the reads are 12, 11, 10 and 9 samples back. Node t
    // sits at delay n + 2 - t, so t = 1.75 gives exactly 10.25.
    const std::int32_t n = static_cast<std::int32_t>(d);
    const float t = static_cast<float>(n + 2) - d;
    const std::int32_t mask = readMask;
    const float y0 = s[(wp - (n + 2)) & mask];
    const float y1 = s[(wp - (n + 1)) & mask];
    const float y2 = s[(wp - n) & mask];
    const float y3 = s[(wp - (n - 1)) & mask];
    // Four-point Lagrange interpolation through t = 0, 1, 2, 3.
    return (t - 1.0f) * y0 * (t - 2.0f) * (t - 3.0f) * (-0.16666667f) + t * y1 * (t - 2.0f) * (t - 3.0f) * 0.5f +
           (t - 3.0f) * (t * y2 * (t - 1.0f)) * (-0.5f) + (t - 2.0f) * ((t - 1.0f) * (t * y3)) * 0.16666667f;
}

float ReferenceDsp::SampleHoldStage(int m, int c, float sample) {
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    // With t0 = 3 and no modulation, a value is taken on frame 0, held on frames 1 to 3 while the
    // countdown runs 3 to 0, and a new one is taken on frame 4. So a new value comes every t0 + 1
    // frames.
    if (v.countdown[i] < 0.5f) {
        v.heldValue[i] = sample;
        const float t0 = settings->timeSamples[m];
        const TimeMods mods = takeTimeMods(v, i);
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
    // Time sums arriving while a value is held are thrown away, so only those present on the frame
    // of a new take count.
    v.timeModRelative[i] = 0.0f;
    v.timeModAbsolute[i] = 0.0f;
    return v.heldValue[i];
}

float ReferenceDsp::PowerStage(int m, int c, float x) {
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    const float exponent = settings->powerExponent[m];
    // Works on the exponent's magnitude, which a power send can raise to the power of the
    // modulation sum. Zero input stays zero.
    double e = static_cast<double>(std::fabs(exponent));
    if (v.powerModCount[i] != 0) {
        e = std::pow(e, static_cast<double>(v.powerMod[i]));
        v.powerMod[i] = 0.0f;
    }
    if (x > 0.0f) {
        x = static_cast<float>(std::pow(static_cast<double>(x), e));
    } else if (x < 0.0f) {
        const float y = static_cast<float>(std::pow(static_cast<double>(-x), e));
        // The sign is kept for a non-negative exponent and flipped for a negative one: with x =
        // -0.5, exponent 2 gives -0.25, and exponent -2 gives +0.25.
        x = exponent >= 0.0f ? -y : y;
    }
    if (x > 1.0f) return 1.0f;
    if (x < -1.0f) return -1.0f;
    return x;
}

float ReferenceDsp::FilterStage(int m, int c, float sample, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    const std::uint16_t kind = r.moduleKind[m];

    // While the countdown runs, the stored coefficients are reused. The frequency and Q sums are
    // still cleared below on those frames, so modulation arriving then has no effect.
    if (coefCountdown[m][c] > 0) {
        coefCountdown[m][c] -= 1;
    } else {
        const float freq =
            (r.filterFreqAbsCount[m][c] != 0 ? v.filterFreqAbs[i] : r.filterFrequency[m]) + v.filterFreqMod[i];
        double fn = static_cast<double>(freq * rate.invSr);
        if (kind == kindBandpass && v.filterFreqAbs[i] != 60.0f) fn = fn + 1e-8;
        // A two-pole resonator. At 1000 Hz and 48000 Hz with Q 1: w = 0.06545, a1 = 1.8573 and a2
        // = 0.8773, so the lowpass gain 1 - a1 + a2 = 0.0200. A Q below 0.01 uses invQ = 100.
        const double w = std::fabs(fn) * 3.1415927410125732;
        const double q = static_cast<double>(r.filterQ[m] + v.filterQMod[i]);
        const double invQ = q < 0.01 ? 100.0 : 1.0 / q;
        const double a1 = 2.0 * std::cos(2.0 * w) * std::exp(-w * invQ);
        const double a2 = std::exp(-2.0 * w * invQ);
        double g;
        if (kind == kindLowpass) {
            g = 1.0 - a1 + a2;
        } else if (kind == kindHighpass) {
            g = std::cos(w);
        } else {
            g = std::cos(w) * std::sqrt(std::max(0.0, 1.0 - a1 + a2));
            // Only the bandpass output stage reads filterInvQ, so only that kind stores it.
            filterInvQ[m][c] = invQ;
        }
        filterA1[m][c] = a1;
        filterA2[m][c] = a2;
        filterGain[m][c] = g;
        coefCountdown[m][c] = kCoefReuseFrames;
    }

    // Per module, state[c] holds channel c's last output and state[2 + c] the one before, kept in
    // double precision.
    double* state = v.filterState[m];
    const double y1 = state[c];
    const double y2 = state[2 + c];
    const double y = filterA1[m][c] * y1 - filterA2[m][c] * y2 + filterGain[m][c] * static_cast<double>(sample);
    state[2 + c] = y1;
    state[c] = y;

    float out;
    // The lowpass takes half the output, the highpass half the second difference y2 + y - 2 y1,
    // and the bandpass twice the first difference scaled by invQ.
    if (kind == kindLowpass)
        out = static_cast<float>(y * 0.5);
    else if (kind == kindHighpass)
        out = static_cast<float>((y2 + y - 2.0 * y1) * 0.5);
    else
        out = static_cast<float>(2.0 * (y - y1) * filterInvQ[m][c]);

    v.filterFreqMod[i] = 0.0f;
    v.filterQMod[i] = 0.0f;
    v.filterFreqAbs[i] = 0.0f;
    // The absolute-frequency count is cleared every frame, so a tracker's frequency send must
    // arrive again each frame to keep replacing the record frequency.
    r.filterFreqAbsCount[m][c] = 0;
    return out;
}

// Reads the tracker's history at position q relative to its slice: positions past the end come from the
// start, positions before the start from the end once the slice has been written through, else silence.
float ReferenceDsp::HistoryDifference(const float* s, int i, std::int32_t lag, std::int32_t step) const {
    const std::int32_t len = sliceLength;
    const bool wrapped = values->trackerWrapped[i] == 1;
    auto at = [&](std::int32_t q) -> float {
        if (q > len - 1) q -= len;
        if (q < 0) {
            if (!wrapped) return 0.0f;
            q += len;
        }
        // One adjustment brings back only positions less than one slice outside; anything further
        // off reads silence.
        return (q >= 0 && q < len) ? s[q] : 0.0f;
    };
    // The window ends at the write position. With amdfWindow 1200 and a step of 4, the sum holds
    // 301 terms, for j = 0, 4, ..., 1200.
    const std::int32_t b = values->writePosition - amdfWindow;
    float sum = 0.0f;
    for (std::int32_t j = 0; j <= amdfWindow; j += step) sum += std::fabs(at(b + j) - at(b + j - lag));
    return sum;
}

// One AMDF measurement: coarse search over every fourth lag, then a fine search around the three best. False
// when nothing could be searched (an empty range, or no difference sum below the start value).
bool ReferenceDsp::MeasureLag(int m, int c, std::int32_t& lag) {
    const float* s = delaySlice[m][c];
    const int i = 2 * m + c;
    const std::int32_t lo = minLag[m];
    const std::int32_t hi = maxLag[m];
    // An empty range, such as a minimum and maximum of 48, measures nothing.
    if (!(lo < hi)) return false;

    float best[3] = {kNoSearchValue, kNoSearchValue, kNoSearchValue};
    std::int32_t bestLag[3] = {kNoLag, kNoLag, kNoLag};
    // Keeps the three lowest sums in ascending order. Because the tests are strict, a tie keeps
    // the earlier, shorter lag.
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
    // Stays the coarse best if every fine sum is NaN.
    lag = bestLag[0];
    // Searches from each candidate - 2 to candidate + 2, clipped to [lo, hi): with a candidate of
    // 100, lags 98 to 102. Where two ranges overlap, lags are simply measured again; the strict <
    // keeps the first minimum found.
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
    // With five rows and side 2, the values 10, 12, 11, 50, 12 give 12: for the value 12, two
    // values lie below and one lies above.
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

float ReferenceDsp::PitchTrackerStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch) {
    ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    float* s = delaySlice[m][c];
    if (s == nullptr) return sample;

    // The tracker fills its own slice every frame, measuring or not. The wrapped flag lets
    // HistoryDifference read behind position 0 once the slice has been filled.
    s[v.writePosition] = sample;
    if (v.writePosition == sliceLength - 1) v.trackerWrapped[i] = 1;

    // Between measurements the held pitch goes out scaled by 2 / sr (440 Hz at 48000 Hz gives
    // 0.01833), and the time sums are cleared.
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
        // The new lag enters a shifting history. A median of the history feeds a median of the
        // last three such medians.
        for (int row = kLagHistoryRows - 1; row > 0; --row) history[row][i] = history[row - 1][i];
        history[0][i] = lag;
        const std::int32_t median5 = firstMedian(history, i, 2);

        auto& medians = v.lagMedians;
        medians[2][i] = medians[1][i];
        medians[1][i] = medians[0][i];
        medians[0][i] = median5;
        const std::int32_t median3 = firstMedian(medians, i, 1);

        auto& smoothed = v.lagSmoothed;
        // Entries below minLag, such as the zeros of a fresh state, count as maxLag before they
        // shift.
        if (smoothed[1][i] < minLag[m]) smoothed[1][i] = maxLag[m];
        smoothed[2][i] = smoothed[1][i];
        if (smoothed[0][i] < minLag[m]) smoothed[0][i] = maxLag[m];
        smoothed[1][i] = smoothed[0][i];
        smoothed[0][i] = median3;

        // A 1-2-1 average of the last three: with 100, 100 and 104 the sum is 404, giving a = 101
        // and, at 48000 Hz, a pitch of 475.2 Hz.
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
    // With both kinds of sum: interval + interval * rel + abs. With only a tracker sum: abs alone.
    // Otherwise: interval + interval * rel. A negative result becomes 0, which means a measurement
    // on every frame.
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
    // As with the sample-and-hold, a countdown of N gives a measurement every N + 1 frames.
    v.countdown[i] = next < 0.0f ? 0.0f : next;

    // The stored pitch is what RenderBlock hands every later frame, and it is the pitch this
    // tracker's sends use.
    r.trackedPitch[m][c] = pitch;
    return pitch * rate.twoOverSr;
}

void ReferenceDsp::SendSlot(int m, int c, int k, float sample, float pitch, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    float a = r.modAmount[m][k];
    // An amount send scales the slot's amount by (1 + sum). The sum is cleared even when the
    // target below turns out to be invalid.
    if (v.modAmountModCount[i][k] != 0) {
        a = a + a * v.modAmountMod[i][k];
        v.modAmountMod[i][k] = 0.0f;
    }
    const std::int16_t t = r.modTarget[m][k];
    // A target must be an in-range module whose enabled flag is exactly 1. Channel c of the sender
    // feeds channel c of the target.
    if (t < 0 || t >= kNumModules || r.moduleEnabled[t] != 1) return;
    const int j = 2 * t + c;
    const bool tracker = r.moduleKind[m] == kindPitchTracker;
    switch (r.modType[m][k]) {
    case modAmplitude: {
        // Maps the sample from [-1, 1] to a gain of [0, 1] at amount 1. A further send in the same
        // frame multiplies into the gain.
        const float g = a * sample * 0.5f + 0.5f;
        v.gainMod[j] = r.gainModCount[t][c] == 0 ? g : g * v.gainMod[j];
        r.gainModCount[t][c] += 1;
        break;
    }
    case modRing:
        v.gainMod[j] = r.gainModCount[t][c] == 0 ? a * sample : a * (sample * v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        break;
    case modAudioInput:
        v.audioInSum[j] += a * sample;
        break;
    case modPan:
        v.panMod[j] += a * sample;
        break;
    case modFrequency:
        // A tracker sends absolute hertz (amount * pitch) and raises the count that makes
        // OscillatorStep drop the record frequency. Other modules send an offset scaled by the
        // target's record frequency.
        if (tracker) {
            v.oscFreqAbs[j] += a * pitch;
            r.oscFreqAbsCount[t][c] += 1;
        } else {
            v.oscFreqMod[j] += a * sample * r.oscFrequency[t];
        }
        break;
    case modDelayTime:
    case modHoldTime:
        // A tracker sends a period in samples: amount 1 at 440 Hz and 48000 Hz adds 109.09. A zero
        // pitch sends nothing.
        if (!tracker)
            v.timeModRelative[j] += a * sample;
        else if (pitch != 0.0f)
            v.timeModAbsolute[j] += a * rate.sr / pitch;
        break;
    case modSkew:
        v.skewMod[j] += a * sample;
        break;
    case modPower:
        v.powerMod[j] += a * sample;
        break;
    case modFilterFrequency:
        if (tracker) {
            v.filterFreqAbs[j] += a * pitch;
            r.filterFreqAbsCount[t][c] += 1;
        } else {
            v.filterFreqMod[j] += a * sample * r.filterFrequency[t];
        }
        break;
    case modFilterQ:
        v.filterQMod[j] += a * sample * r.filterQ[t];
        break;
    case modSlot0Amount:
        v.modAmountMod[j][0] += a * sample;
        break;
    case modSlot1Amount:
        v.modAmountMod[j][1] += a * sample;
        break;
    default:
        break;
    }
}

// Without pan sends, channel c's scaled sample goes to bus c if that route is set.
void ReferenceDsp::OutputStage(int m, int c, float sample, int channels) {
    const ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const int i = 2 * m + c;
    const float y = sample * r.outputLevel[m][c];
    if (v.panModCount[i] == 0) {
        if (r.outputRoute[m][c] != 0) v.outputBus[c] += y;
        return;
    }
    // The pan sum is averaged over its count and mapped from [-1, 1] to [0, 1]: an average of -0.5
    // gives p = 0.25, so the left bus gets 0.75 y and the right 0.25 y. Out-of-range averages
    // clamp to one side.
    float p = (v.panMod[i] / static_cast<float>(static_cast<std::int16_t>(v.panModCount[i]))) * 0.5f + 0.5f;
    float q;
    if (p > 1.0f) {
        p = 1.0f;
        q = 0.0f;
    } else if (p < 0.0f) {
        p = 0.0f;
        q = 1.0f;
    } else {
        q = 1.0f - p;
    }
    // With panning, either channel of the module can feed both buses, each gated by its own route.
    // A mono call reaches only the left bus.
    for (int b = 0; b < channels; ++b) {
        if (r.outputRoute[m][b] == 0) continue;
        if (b == 0)
            v.outputBus[0] += q * y;
        else
            v.outputBus[1] += y * p;
    }
}

}  // namespace qelref
