// Frozen reference engine, test only: the engine's code as it stood before its per-block plan, renamed into
// namespace qelref. The bit-identity test renders every program through it and through the plug-in and compares
// the output bits. It never follows later engine changes.
//
// Work the engine does once per block: the modulation plan and the block-rate processing of unmodulated input
// modules.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tests/dsp/reference/ReferenceDsp.h"
#include "tests/dsp/reference/ReferenceMath.h"
#include "tests/dsp/reference/ReferenceRules.h"

namespace qelref {

namespace {

// A slot's target is usable only when it lies in 0..kNumModules-1; the records carry -1, 100 or
// -32768 as well, and those sends are skipped wherever this is checked.
inline bool validTarget(std::int16_t t) { return t >= 0 && t < kNumModules; }

}  // namespace

// Counts, per target module and channel at index 2 * module + channel, how many sends of each type
// arrive. It also counts the modules feeding each bus, hands out the delay slices, and sets each
// module's input normalisation, so the per-sample code can divide by these counts.
void ReferenceDsp::PrecomputeNumMods(long numChannels) {
    const ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    // A negative count renders no channel and resets nothing; a count above kNumChannels renders
    // only kNumChannels.
    const int nch = static_cast<int>(std::clamp<long>(numChannels, 0, kNumChannels));

    for (int c = 0; c < nch; ++c) v.busCount[c] = 0.0f;
    for (int m = 0; m < kNumModules; ++m)
        for (int c = 0; c < nch; ++c) {
            const int i = 2 * m + c;
            v.audioInCount[i] = 0;
            v.timeModCount[i] = 0;
            v.trackerTimeModCount[i] = 0;
            v.panModCount[i] = 0;
            v.powerModCount[i] = 0;
            v.modAmountModCount[i][0] = 0;
            v.modAmountModCount[i][1] = 0;
            // The per-sample filter's cached coefficients and countdown start every block from
            // these values for each rendered channel.
            coefCountdown[m][c] = 0;
            filterInvQ[m][c] = 1.0;
            filterA1[m][c] = 0.0;
            filterA2[m][c] = 0.0;
            filterGain[m][c] = 0.0;
        }

    // Starts at -1 because it is incremented before use, so the first line gets slice 0.
    int slice = -1;
    for (int m = 0; m < kNumModules; ++m) {
        if (r.moduleEnabled[m] == 0) continue;
        const std::uint16_t kind = r.moduleKind[m];
        if (kind == kindEnvelopeFollower) {
            const float t = r.timeSamples[m];
            // A time below 1 sample, zero, negative or not a number, gives a norm of 1; a time of
            // 100 samples gives 0.01.
            envelopeNorm[m] = t >= 1.0f ? 1.0f / t : 1.0f;
        }
        const int active = channelOneActive(r, m) ? nch : std::min(nch, 1);
        for (int c = 0; c < nch; ++c) {
            if (c < active) {
                const int i = 2 * m + c;
                // A module running its own LFO counts as one time modulation of itself.
                if (r.moduleSource[m] == sourceInternalLfo) v.timeModCount[i] += 1;
                for (int k = 0; k < kNumSlots; ++k) {
                    const std::int16_t t = r.modTarget[m][k];
                    // Only a target whose enabled field is exactly 1 is counted; a module marked 2
                    // or 0xFFFF is in use but receives no counts.
                    if (!validTarget(t) || r.moduleEnabled[t] != 1) continue;
                    const int j = 2 * t + c;
                    switch (r.modType[m][k]) {
                    case modAudioInput:
                        v.audioInCount[j] += 1;
                        break;
                    case modPan:
                        v.panModCount[j] += 1;
                        break;
                    case modDelayTime:
                    case modHoldTime:
                        // The choice goes by the sender's kind, not the target's: a pitch tracker
                        // sending delay or hold time fills the tracker counter of its target.
                        if (kind == kindPitchTracker)
                            v.trackerTimeModCount[j] += 1;
                        else
                            v.timeModCount[j] += 1;
                        break;
                    case modPower:
                        v.powerModCount[j] += 1;
                        break;
                    case modSlot0Amount:
                        v.modAmountModCount[j][0] += 1;
                        break;
                    case modSlot1Amount:
                        v.modAmountModCount[j][1] += 1;
                        break;
                    // Amplitude, ring, frequency, filter and other types are not counted here.
                    default:
                        break;
                    }
                }
                // At this point panModCount[i] holds only sends from modules 0..m, since later
                // senders are counted in later passes of the outer loop; reordering the loops
                // changes the counts and so the output bits.
                if (v.panModCount[i] != 0) {
                    for (int b = 0; b < nch; ++b)
                        if (r.outputRoute[m][b] != 0) v.busCount[b] += 1.0f;
                } else if (r.outputRoute[m][c] != 0) {
                    v.busCount[c] += 1.0f;
                }
            }
            // Slices go out in module order, channel 0 first; a slice that would reach past the delay memory
            // (a record whose slice length does not match its lines) is not handed out.
            delaySlice[m][c] = nullptr;
            // Every rendered channel of a delay line or pitch tracker takes a slice, active or
            // not: with two channels, delay module 3 and tracker module 5 get slices 0, 1 and 2,
            // 3.
            if (kind == kindDelay || kind == kindPitchTracker) {
                ++slice;
                // Computed in long so that a large slice length times the index cannot overflow
                // int.
                if (static_cast<long>(slice + 1) * sliceLength <= kDelayMemorySize)
                    delaySlice[m][c] = delayMemory + static_cast<long>(slice) * sliceLength;
            }
        }
        // A channel this call does not render gets no slice: one left from an earlier block may by now lie in
        // another line's slice or past the memory, and block processing still fills an active channel 1.
        for (int c = nch; c < kNumChannels; ++c) delaySlice[m][c] = nullptr;

        // One input for the module's own source unless it is silence or the LFO, plus one per
        // audio-input send from any enabled module; sends are counted regardless of channel or of
        // the target being marked 1.
        int n = (r.moduleSource[m] == sourceNone || r.moduleSource[m] == sourceInternalLfo) ? 0 : 1;
        for (int j = 0; j < kNumModules; ++j) {
            if (r.moduleEnabled[j] == 0) continue;
            for (int k = 0; k < kNumSlots; ++k)
                if (r.modType[j][k] == modAudioInput && r.modTarget[j][k] == m) ++n;
        }
        // A stereo input plus two audio sends gives n = 3 and a norm of 1/3; a module with no
        // input gets 0.
        inputNorm[m] = n != 0 ? 1.0f / static_cast<float>(n) : 0.0f;
    }

    // A bus fed by four modules gets gain 0.25; a bus fed by none gets 0 rather than a division by
    // zero.
    for (int c = 0; c < nch; ++c) v.busGain[c] = v.busCount[c] > 0.0f ? 1.0f / v.busCount[c] : 0.0f;
}

namespace {

// Coefficients of the two-pole recursion used by block processing: feedback a1 and a2, input gain
// g, and the inverse of Q.
struct BlockFilter {
    double a1;
    double a2;
    double g;
    double invQ;
};

// The frequency over the sample rate is formed in float, then widened, and its magnitude is used,
// so a negative frequency acts like a positive one; w is that fraction times pi.
BlockFilter blockFilterCoefficients(std::uint16_t kind, float frequency, float q, float invSr) {
    const double f = std::fabs(static_cast<double>(invSr * frequency));
    BlockFilter b{};
    // The same floor as the per-sample filter, compared in double: a Q of 0.01f (just below 0.01) is floored.
    const double qd = static_cast<double>(q);
    // qd != qd is the NaN test: a NaN Q passes to 1/qd and stays NaN, while zero, negative and
    // tiny Q all become an inverse of 100.
    b.invQ = (qd >= 0.01 || qd != qd) ? 1.0 / qd : 100.0;
    const double w = f * static_cast<double>(3.1415927f);
    b.a1 = 2.0 * std::cos(2.0 * w) * std::exp(-w * b.invQ);
    b.a2 = std::exp(-2.0 * w * b.invQ);
    // Lowpass gain is 1 - a1 + a2; bandpass takes its square root, clamped at 0 so a negative sum
    // cannot yield NaN.
    if (kind == kindLowpass)
        b.g = 1.0 - b.a1 + b.a2;
    else if (kind == kindHighpass)
        b.g = std::cos(w);
    else
        b.g = std::cos(w) * std::sqrt(std::max(0.0, 1.0 - b.a1 + b.a2));
    return b;
}

}  // namespace

// Copies host input into the buffer of each enabled module that reads it. A module that no enabled
// module modulates and that is not a pitch tracker is then processed for the whole block and
// marked -1. Modulated modules stay 1 and generated sources stay 0 for per-sample rendering.
// inputs[1] is read for right, mono and stereo sources whatever the channel count.
void ReferenceDsp::BlockProcessSomeOscs(unsigned long frames, long /*channels*/, float** inputs, float sampleRate) {
    const ourSettingsRecord& r = *settings;
    ReferenceValues& v = *values;
    const float invSr = 1.0f / sampleRate;
    const size_t bytes = sizeof(float) * frames;

    for (int m = 0; m < kNumModules; ++m) {
        blockState[m] = 0;
        if (r.moduleEnabled[m] == 0) continue;
        const int nch = channelOneActive(r, m) ? 2 : 1;
        // Stops at the first enabled sender whose slot names this module with any type but none.
        for (int j = 0; j < kNumModules && blockState[m] == 0; ++j) {
            if (r.moduleEnabled[j] == 0) continue;
            for (int k = 0; k < kNumSlots; ++k)
                if (r.modTarget[j][k] == m && r.modType[j][k] != modNone) blockState[m] = 1;
        }

        float** buf = moduleBuffer[m];
        const std::uint16_t source = r.moduleSource[m];
        switch (source) {
        case sourceLeftInput:
        case sourceRightInput: {
            // A single input side feeds both channels of a stereo module.
            const float* in = inputs[source == sourceLeftInput ? 0 : 1];
            for (int c = 0; c < nch; ++c) std::memcpy(buf[c], in, bytes);
            break;
        }
        case sourceMonoInput:
            // An input pair 0.4 and -0.2 gives 0.1 on channel 0, copied to channel 1 when it is
            // active.
            for (unsigned long n = 0; n < frames; ++n) buf[0][n] = (inputs[0][n] + inputs[1][n]) * 0.5f;
            if (nch > 1) std::memcpy(buf[1], buf[0], bytes);
            break;
        case sourceStereoInput:
            for (int c = 0; c < nch; ++c) std::memcpy(buf[c], inputs[c], bytes);
            break;
        default:
            continue;  // generated per sample
        }
        // Modulated modules and pitch trackers keep only the copied input; their kind is applied
        // per sample.
        if (blockState[m] != 0 || r.moduleKind[m] == kindPitchTracker) continue;
        blockState[m] = -1;

        for (int c = 0; c < nch; ++c) {
            float* x = buf[c];
            const int i = 2 * m + c;
            switch (r.moduleKind[m]) {
            case kindEnvelopeFollower: {
                const float decay = r.envelopeDecay[m];
                const float norm = envelopeNorm[m];
                const float t = r.envelopeThreshold[m];
                float env = v.envelopeValue[i];
                for (unsigned long n = 0; n < frames; ++n) {
                    // The envelope sums decayed absolute input; below the threshold the scaled
                    // value e becomes t * (e/t)^4, so t = 0.2, e = 0.1 gives 0.0125, and the
                    // output maps e to 2e - 1. A threshold of 0 never takes this branch.
                    env = decay * env + std::fabs(x[n]);
                    float e = env * norm;
                    if (std::fabs(e) < t) {
                        const float q = (e / t) * (e / t);
                        e = t * q * q;
                    }
                    x[n] = 2.0f * e - 1.0f;
                }
                v.envelopeValue[i] = env;
                break;
            }
            case kindDcOffset: {
                const float offset = r.dcOffset[m];
                for (unsigned long n = 0; n < frames; ++n) x[n] = x[n] + offset;
                break;
            }
            case kindPower: {
                const float exponent = r.powerExponent[m];
                // The magnitude is raised to |exponent|; the sign comes back only for exponent >=
                // 0, so x = -0.5 gives -0.25 at exponent 2 but +0.5 at exponent -1. Zero and NaN
                // input give 0, avoiding pow(0, e).
                const double e = static_cast<double>(std::fabs(exponent));
                for (unsigned long n = 0; n < frames; ++n) {
                    float y = 0.0f;
                    if (x[n] > 0.0f) {
                        y = static_cast<float>(std::pow(static_cast<double>(x[n]), e));
                    } else if (x[n] < 0.0f) {
                        y = static_cast<float>(std::pow(static_cast<double>(-x[n]), e));
                        if (exponent >= 0.0f) y = -y;
                    }
                    x[n] = y > 1.0f ? 1.0f : std::max(y, -1.0f);
                }
                break;
            }
            case kindSampleHold: {
                const float t = r.timeSamples[m];
                float countdown = v.countdown[i];
                float held = v.heldValue[i];
                for (unsigned long n = 0; n < frames; ++n) {
                    // A sample passes through and the count restarts at t; with t = 2 frames 0 and
                    // 3 are taken, frames 1 and 2 repeat frame 0. A non-positive or NaN time takes
                    // every frame.
                    if (countdown < 0.5f) {
                        held = x[n];
                        countdown = t > 0.0f ? t : 0.0f;
                    } else {
                        countdown = countdown - 1.0f;
                        x[n] = held;
                    }
                }
                v.countdown[i] = countdown;
                v.heldValue[i] = held;
                break;
            }
            case kindDelay: {
                float* s = delaySlice[m][c];
                // Without a slice the copied input is the output.
                if (s == nullptr) break;
                float d = r.timeSamples[m];
                // The negated test also turns NaN into 0.
                if (!(d > 0.0f)) d = 0.0f;
                if (d > longestDelay) d = longestDelay;
                // Writes start at the shared write position, which this loop does not advance.
                const std::int32_t wp = v.writePosition;
                std::int32_t w = wp;
                for (unsigned long n = 0; n < frames; ++n) {
                    s[w] = x[n];
                    if (++w > sliceLength - 1) w = 0;
                }
                // The read start lags the block's first write by d, truncated: wp = 10, d = 2.75
                // reads from 7 (after adding the slice length and masking). Writing the whole
                // block first lets a delay shorter than the block read this block's own samples.
                const std::int32_t start = qelref::truncToInt(static_cast<float>(wp) - d + sliceLengthFloat) & readMask;
                for (unsigned long n = 0; n < frames; ++n) x[n] = s[(start + static_cast<std::int32_t>(n)) & readMask];
                break;
            }
            case kindLowpass:
            case kindHighpass:
            case kindBandpass: {
                const std::uint16_t kind = r.moduleKind[m];
                const BlockFilter b = blockFilterCoefficients(kind, r.filterFrequency[m], r.filterQ[m], invSr);
                // state[c] holds the last output and state[2 + c] the one before, for each
                // channel, kept across blocks.
                double* state = v.filterState[m];
                double y1 = state[c];
                double y2 = state[2 + c];
                for (unsigned long n = 0; n < frames; ++n) {
                    const double y = b.a1 * y1 - b.a2 * y2 + b.g * static_cast<double>(x[n]);
                    if (kind == kindLowpass)
                        x[n] = static_cast<float>(0.5 * y);
                    else if (kind == kindHighpass)
                        x[n] = static_cast<float>(0.5 * (y + y2) - y1);
                    else
                        x[n] = static_cast<float>(2.0 * b.invQ * (y - y1));
                    y2 = y1;
                    y1 = y;
                }
                state[c] = y1;
                state[2 + c] = y2;
                // A block-processed bandpass leaves its frequency and Q modulation for this
                // channel at zero.
                if (kind == kindBandpass) {
                    v.filterFreqMod[i] = 0.0f;
                    v.filterQMod[i] = 0.0f;
                }
                break;
            }
            default:
                break;  // the copied input is the module's output
            }
        }
    }
}

}  // namespace qelref
