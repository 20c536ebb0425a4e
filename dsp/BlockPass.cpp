// The block pass: every input module's input is copied into its buffer, and those that nothing modulates (and that
// are no pitch tracker) are processed over the whole block at once, in their buffers, before the plan is built;
// their plan entries then only send and put out the buffer (kind DoneForBlock). Its arithmetic is the block form of
// each stage, which differs from the frame form in places (a whole-sample delay read, no band-pass nudge, its own
// high-pass and band-pass output order): that is part of the sound, kept as it is. So the block pass is no faster
// way to the frame loop's bits but a stage of the sound: it runs in the frame-loop-alone mode too, and with the
// frame loop and the noise drawn for the block it is what the engine means.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dsp/AQelDsp.h"
#include "dsp/DspMath.h"
#include "dsp/ModuleRules.h"
#include "dsp/Stages.h"

using qeldsp::channelOneActive;

namespace {

// A filter over the block, from its state: the record's frequency and Q, designed once.
template <qeldsp::KindOp K>
void blockFilter(float* x, unsigned long frames, double* state, int c, float frequency, float q, float invSr) {
    const qeldsp::FilterDesign d = qeldsp::designFilter<K>(qeldsp::normalisedFrequency(frequency, invSr), q);
    double y1 = state[c];
    double y2 = state[2 + c];
    for (unsigned long n = 0; n < frames; ++n) {
        const double y = qeldsp::filterRecursion(d.a1, d.a2, d.gain, y1, y2, x[n]);
        x[n] = qeldsp::blockFilterOutput<K>(y, y1, y2, d.invQ);
        y2 = y1;
        y1 = y;
    }
    state[c] = y1;
    state[2 + c] = y2;
}

}  // namespace

void AQelDsp::BlockProcessSomeOscs(unsigned long frames, long /*channels*/, float** inputs, float sampleRate) {
    const ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const float invSr = 1.0f / sampleRate;
    const size_t bytes = sizeof(float) * frames;

    for (int m = 0; m < kNumModules; ++m) {
        blockState[m] = 0;
        if (r.moduleEnabled[m] == 0) continue;
        const int nch = channelOneActive(r, m) ? 2 : 1;
        for (int j = 0; j < kNumModules && blockState[m] == 0; ++j) {
            if (r.moduleEnabled[j] == 0) continue;
            for (int k = 0; k < kNumSlots; ++k)
                if (r.modTarget[j][k] == m && r.modType[j][k] != modNone) blockState[m] = 1;
        }

        float** buf = moduleBuffer[m];
        const std::uint16_t source = r.moduleSource[m];
        switch (source) {  // which input: the codes SourceOp::Buffer names alike
        case sourceLeftInput:
        case sourceRightInput: {
            const float* in = inputs[source == sourceLeftInput ? 0 : 1];
            for (int c = 0; c < nch; ++c) std::memcpy(buf[c], in, bytes);
            break;
        }
        case sourceMonoInput:
            for (unsigned long n = 0; n < frames; ++n) buf[0][n] = (inputs[0][n] + inputs[1][n]) * 0.5f;
            if (nch > 1) std::memcpy(buf[1], buf[0], bytes);
            break;
        case sourceStereoInput:
            for (int c = 0; c < nch; ++c) std::memcpy(buf[c], inputs[c], bytes);
            break;
        default:
            continue;  // no input: generated per frame, or drawn for the block (noise)
        }
        const qeldsp::KindOp kind = qeldsp::kindOpOf(r.moduleKind[m]);
        if (blockState[m] != 0 || kind == qeldsp::KindOp::Tracker) continue;
        blockState[m] = -1;

        for (int c = 0; c < nch; ++c) {
            float* x = buf[c];
            const int i = 2 * m + c;
            switch (kind) {
            case qeldsp::KindOp::Envelope: {
                const float decay = r.envelopeDecay[m];
                const float norm = envelopeNorm[m];
                const float t = r.envelopeThreshold[m];
                float env = v.envelopeValue[i];
                for (unsigned long n = 0; n < frames; ++n) x[n] = qeldsp::envelopeStep(env, x[n], decay, norm, t);
                v.envelopeValue[i] = env;
                break;
            }
            case qeldsp::KindOp::DcOffset: {
                const float offset = r.dcOffset[m];
                for (unsigned long n = 0; n < frames; ++n) x[n] = x[n] + offset;
                break;
            }
            case qeldsp::KindOp::Power: {
                const float exponent = r.powerExponent[m];
                const double e = static_cast<double>(std::fabs(exponent));
                const auto power = [](float b, double ex) {
                    return static_cast<float>(qeldsp::power(static_cast<double>(b), ex));
                };
                // Zero of either sign, and not a number, put out +0 here.
                for (unsigned long n = 0; n < frames; ++n)
                    x[n] = (x[n] > 0.0f || x[n] < 0.0f) ? qeldsp::powerStage(x[n], exponent, e, power) : 0.0f;
                break;
            }
            case qeldsp::KindOp::SampleHold: {
                const float t = r.timeSamples[m];
                float countdown = v.countdown[i];
                float held = v.heldValue[i];
                for (unsigned long n = 0; n < frames; ++n) {
                    if (qeldsp::holdRunsOut(countdown)) {
                        held = x[n];
                        countdown = qeldsp::holdCountdown(t);
                    } else {
                        countdown = countdown - 1.0f;
                        x[n] = held;
                    }
                }
                v.countdown[i] = countdown;
                v.heldValue[i] = held;
                break;
            }
            case qeldsp::KindOp::Delay: {
                // Whole samples: the block form reads the line without interpolation.
                float* s = delaySlice[m][c];
                if (s == nullptr) break;
                float d = r.timeSamples[m];
                if (!(d > 0.0f)) d = 0.0f;
                if (d > longestDelay) d = longestDelay;
                const std::int32_t wp = v.writePosition;
                std::int32_t w = wp;
                for (unsigned long n = 0; n < frames; ++n) {
                    s[w] = x[n];
                    w = qeldsp::stepWrite(w, sliceLength);
                }
                const std::int32_t start = qeldsp::truncToInt(static_cast<float>(wp) - d + sliceLengthFloat) & readMask;
                for (unsigned long n = 0; n < frames; ++n) x[n] = s[(start + static_cast<std::int32_t>(n)) & readMask];
                break;
            }
            case qeldsp::KindOp::Lowpass:
                blockFilter<qeldsp::KindOp::Lowpass>(x, frames, v.filterState[m], c, r.filterFrequency[m],
                                                     r.filterQ[m], invSr);
                break;
            case qeldsp::KindOp::Highpass:
                blockFilter<qeldsp::KindOp::Highpass>(x, frames, v.filterState[m], c, r.filterFrequency[m],
                                                      r.filterQ[m], invSr);
                break;
            case qeldsp::KindOp::Bandpass:
                blockFilter<qeldsp::KindOp::Bandpass>(x, frames, v.filterState[m], c, r.filterFrequency[m],
                                                      r.filterQ[m], invSr);
                v.filterFreqMod[i] = 0.0f;
                v.filterQMod[i] = 0.0f;
                break;
            case qeldsp::KindOp::Pass:
                break;  // the copied input is the module's output
            case qeldsp::KindOp::Tracker:       // never processed for the block (see above)
            case qeldsp::KindOp::DoneForBlock:  // not a record's kind
                break;
            }
        }

    }
}
