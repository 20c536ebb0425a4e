// Work the engine does once per block: the modulation counts, the block-rate processing of unmodulated input
// modules, and the plan the per-frame loop follows.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dsp/AQelDsp.h"
#include "dsp/DspMath.h"
#include "dsp/ModuleRules.h"

using qeldsp::channelOneActive;

namespace {

inline bool validTarget(std::int16_t t) { return t >= 0 && t < kNumModules; }

}  // namespace

void AQelDsp::PrecomputeNumMods(long numChannels) {
    const ourSettingsRecord& r = *settings;
    DspValues& v = *values;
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
            coefCountdown[m][c] = 0;
            filterInvQ[m][c] = 1.0;
            filterA1[m][c] = 0.0;
            filterA2[m][c] = 0.0;
            filterGain[m][c] = 0.0;
        }

    int slice = -1;
    for (int m = 0; m < kNumModules; ++m) {
        if (r.moduleEnabled[m] == 0) continue;
        const std::uint16_t kind = r.moduleKind[m];
        if (kind == kindEnvelopeFollower) {
            const float t = r.timeSamples[m];
            envelopeNorm[m] = t >= 1.0f ? 1.0f / t : 1.0f;
        }
        const int active = channelOneActive(r, m) ? nch : std::min(nch, 1);
        for (int c = 0; c < nch; ++c) {
            if (c < active) {
                const int i = 2 * m + c;
                if (r.moduleSource[m] == sourceInternalLfo) v.timeModCount[i] += 1;
                for (int k = 0; k < kNumSlots; ++k) {
                    const std::int16_t t = r.modTarget[m][k];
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
                    default:
                        break;
                    }
                }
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
            if (kind == kindDelay || kind == kindPitchTracker) {
                ++slice;
                if (static_cast<long>(slice + 1) * sliceLength <= kDelayMemorySize)
                    delaySlice[m][c] = delayMemory + static_cast<long>(slice) * sliceLength;
            }
        }
        // A channel this call does not render gets no slice: one left from an earlier block may by now lie in
        // another line's slice or past the memory, and block processing still fills an active channel 1.
        for (int c = nch; c < kNumChannels; ++c) delaySlice[m][c] = nullptr;

        int n = (r.moduleSource[m] == sourceNone || r.moduleSource[m] == sourceInternalLfo) ? 0 : 1;
        for (int j = 0; j < kNumModules; ++j) {
            if (r.moduleEnabled[j] == 0) continue;
            for (int k = 0; k < kNumSlots; ++k)
                if (r.modType[j][k] == modAudioInput && r.modTarget[j][k] == m) ++n;
        }
        inputNorm[m] = n != 0 ? 1.0f / static_cast<float>(n) : 0.0f;
    }

    for (int c = 0; c < nch; ++c) v.busGain[c] = v.busCount[c] > 0.0f ? 1.0f / v.busCount[c] : 0.0f;
}

namespace {

struct BlockFilter {
    double a1;
    double a2;
    double g;
    double invQ;
};

BlockFilter blockFilterCoefficients(std::uint16_t kind, float frequency, float q, float invSr) {
    const double f = std::fabs(static_cast<double>(invSr * frequency));
    BlockFilter b{};
    // The same floor as the per-sample filter, compared in double: a Q of 0.01f (just below 0.01) is floored.
    const double qd = static_cast<double>(q);
    b.invQ = (qd >= 0.01 || qd != qd) ? 1.0 / qd : 100.0;
    const double w = f * static_cast<double>(3.1415927f);
    b.a1 = 2.0 * std::cos(2.0 * w) * std::exp(-w * b.invQ);
    b.a2 = std::exp(-2.0 * w * b.invQ);
    if (kind == kindLowpass)
        b.g = 1.0 - b.a1 + b.a2;
    else if (kind == kindHighpass)
        b.g = std::cos(w);
    else
        b.g = std::cos(w) * std::sqrt(std::max(0.0, 1.0 - b.a1 + b.a2));
    return b;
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
        switch (source) {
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
            continue;  // generated per sample
        }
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
                const double e = static_cast<double>(std::fabs(exponent));
                for (unsigned long n = 0; n < frames; ++n) {
                    float y = 0.0f;
                    if (x[n] > 0.0f) {
                        y = static_cast<float>(qeldsp::power(static_cast<double>(x[n]), e));
                    } else if (x[n] < 0.0f) {
                        y = static_cast<float>(qeldsp::power(static_cast<double>(-x[n]), e));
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
                if (s == nullptr) break;
                float d = r.timeSamples[m];
                if (!(d > 0.0f)) d = 0.0f;
                if (d > longestDelay) d = longestDelay;
                const std::int32_t wp = v.writePosition;
                std::int32_t w = wp;
                for (unsigned long n = 0; n < frames; ++n) {
                    s[w] = x[n];
                    if (++w > sliceLength - 1) w = 0;
                }
                const std::int32_t start = qeldsp::truncToInt(static_cast<float>(wp) - d + sliceLengthFloat) & readMask;
                for (unsigned long n = 0; n < frames; ++n) x[n] = s[(start + static_cast<std::int32_t>(n)) & readMask];
                break;
            }
            case kindLowpass:
            case kindHighpass:
            case kindBandpass: {
                const std::uint16_t kind = r.moduleKind[m];
                const BlockFilter b = blockFilterCoefficients(kind, r.filterFrequency[m], r.filterQ[m], invSr);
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

void AQelDsp::BuildPlan(int channels) {
    const ourSettingsRecord& r = *settings;
    const DspValues& v = *values;
    planSize = 0;
    for (int m = 0; m < kNumModules; ++m) {
        if (r.moduleEnabled[m] == 0) continue;
        ModulePlan& p = plan[planSize++];
        p = ModulePlan{};
        p.module = static_cast<std::uint8_t>(m);
        p.running = static_cast<std::uint8_t>(channelOneActive(r, m) ? channels : 1);

        const std::uint16_t source = r.moduleSource[m];
        switch (source) {
        case sourceLeftInput:
        case sourceRightInput:
        case sourceMonoInput:
        case sourceStereoInput:
            p.source = SourceOp::Buffer;
            break;
        case sourceSine:
        case sourceTriangle:
        case sourceSquare:
        case sourceSawtooth:
        case sourceInternalLfo:
            p.source = SourceOp::Oscillator;
            break;
        case sourceNoise:
            p.source = SourceOp::Noise;
            break;
        default:
            p.source = SourceOp::Silence;
            break;
        }
        p.waveform = source;
        p.oscillator = p.source == SourceOp::Oscillator;
        p.ownSignal = source != sourceNone && source != sourceInternalLfo;
        p.frequency = r.oscFrequency[m];
        p.smooth = r.oscFrequency[m] >= 20.0f;

        const std::uint16_t kind = r.moduleKind[m];
        p.quantize = kind == kindQuantizer;
        p.skew = kind == kindPhaseSkew;
        switch (kind) {
        case kindEnvelopeFollower:
            p.kind = KindOp::Envelope;
            break;
        case kindPitchTracker:
            p.kind = KindOp::Tracker;
            break;
        case kindDcOffset:
            p.kind = KindOp::DcOffset;
            break;
        case kindPower:
            p.kind = KindOp::Power;
            break;
        case kindDelay:
            p.kind = KindOp::Delay;
            break;
        case kindSampleHold:
            p.kind = KindOp::SampleHold;
            break;
        case kindLowpass:
            p.kind = KindOp::Lowpass;
            break;
        case kindHighpass:
            p.kind = KindOp::Highpass;
            break;
        case kindBandpass:
            p.kind = KindOp::Bandpass;
            break;
        default:  // the quantizer and the phase skew act in the oscillator; others pass the sample
            p.kind = KindOp::Pass;
            break;
        }
        if (blockState[m] == -1) p.kind = KindOp::DoneForBlock;
        const Runs runs = SelectRun(p.source, p.kind, p.running);
        p.run = runs.frame;
        p.chunk = runs.chunk;
        p.time = r.timeSamples[m];
        const float length = BoundedDelay(p.time);
        p.delayWhole = static_cast<std::int32_t>(length);
        p.delayFraction = static_cast<float>(p.delayWhole + 2) - length;
        p.envelopeDecay = r.envelopeDecay[m];
        p.envelopeThreshold = r.envelopeThreshold[m];
        p.offset = r.dcOffset[m];
        p.exponent = r.powerExponent[m];
        p.inputNorm = inputNorm[m];

        for (int c = 0; c < kNumChannels; ++c) {
            p.buffer[c] = moduleBuffer[m][c];
            p.slice[c] = delaySlice[m][c];
            p.routed[c] = r.outputRoute[m][c] != 0;
            p.level[c] = r.outputLevel[m][c];
        }
        for (int c = 0; c < channels; ++c) {
            const int i = 2 * m + c;
            p.audioIn[c] = v.audioInCount[i] != 0;
            p.relativeTime[c] = v.timeModCount[i] != 0;
            p.trackerTime[c] = v.trackerTimeModCount[i] != 0;
            p.panCount[c] = static_cast<float>(static_cast<std::int16_t>(v.panModCount[i]));
            if (v.panModCount[i] != 0) p.clearsPan = true;
        }

        const bool tracker = kind == kindPitchTracker;
        for (int k = 0; k < kNumSlots; ++k) {
            SendPlan s{};
            s.slot = static_cast<std::uint8_t>(k);
            s.amount = r.modAmount[m][k];
            bool amountModulated = false;
            for (int c = 0; c < p.running; ++c) {
                s.amountModulated[c] = v.modAmountModCount[2 * m + c][k] != 0;
                amountModulated = amountModulated || s.amountModulated[c];
            }
            s.op = SendOp::AmountOnly;
            const std::int16_t t = r.modTarget[m][k];
            if (validTarget(t) && r.moduleEnabled[t] == 1) {
                s.target = static_cast<std::uint8_t>(t);
                switch (r.modType[m][k]) {
                case modAmplitude:
                    s.op = SendOp::Amplitude;
                    break;
                case modRing:
                    s.op = SendOp::Ring;
                    break;
                case modAudioInput:
                    s.op = SendOp::AudioInput;
                    break;
                case modPan:
                    s.op = SendOp::Pan;
                    break;
                case modFrequency:
                    s.op = tracker ? SendOp::TrackerFrequency : SendOp::Frequency;
                    s.scale = r.oscFrequency[t];
                    break;
                case modDelayTime:
                case modHoldTime:
                    s.op = tracker ? SendOp::TrackerTime : SendOp::Time;
                    break;
                case modSkew:
                    s.op = SendOp::Skew;
                    break;
                case modPower:
                    s.op = SendOp::Power;
                    break;
                case modFilterFrequency:
                    s.op = tracker ? SendOp::TrackerFilterFrequency : SendOp::FilterFrequency;
                    s.scale = r.filterFrequency[t];
                    break;
                case modFilterQ:
                    s.op = SendOp::FilterQ;
                    s.scale = r.filterQ[t];
                    break;
                case modSlot0Amount:
                    s.op = SendOp::Slot0Amount;
                    break;
                case modSlot1Amount:
                    s.op = SendOp::Slot1Amount;
                    break;
                default:
                    break;
                }
            }
            float* sums = nullptr;
            s.path = SendPath::Add;
            switch (s.op) {
            case SendOp::AudioInput:
                sums = values->audioInSum;
                break;
            case SendOp::Pan:
                sums = values->panMod;
                break;
            case SendOp::Time:
                sums = values->timeModRelative;
                break;
            case SendOp::Skew:
                sums = values->skewMod;
                break;
            case SendOp::Power:
                sums = values->powerMod;
                break;
            case SendOp::Frequency:
                sums = values->oscFreqMod;
                s.path = SendPath::AddScaled;
                break;
            case SendOp::FilterFrequency:
                sums = values->filterFreqMod;
                s.path = SendPath::AddScaled;
                break;
            case SendOp::FilterQ:
                sums = values->filterQMod;
                s.path = SendPath::AddScaled;
                break;
            default:
                s.path = SendPath::Other;
                break;
            }
            for (int c = 0; c < kNumChannels; ++c) {
                const int j = 2 * s.target + c;
                if (sums != nullptr) s.inbox[c] = sums + j;
                if (s.op == SendOp::Slot0Amount || s.op == SendOp::Slot1Amount) {
                    s.inbox[c] = &values->modAmountMod[j][s.op == SendOp::Slot0Amount ? 0 : 1];
                    s.path = SendPath::Add;
                }
            }
            // A send that reaches nothing and takes no modulated amount does nothing at all.
            if (s.op != SendOp::AmountOnly || amountModulated) p.send[p.sends++] = s;
        }
        p.plainSends = true;
        for (int k = 0; k < p.sends; ++k)
            for (int c = 0; c < p.running; ++c)
                if (p.send[k].path != SendPath::Add || p.send[k].amountModulated[c]) p.plainSends = false;
    }
}

void AQelDsp::DrawNoise(unsigned long frames) {
    bool any = false;
    for (int e = 0; e < planSize; ++e) any = any || plan[e].source == SourceOp::Noise;
    if (!any) return;
    // In the order the frame-by-frame loop would draw: frame by frame, module by module, channel by channel.
    for (unsigned long f = 0; f < frames; ++f)
        for (int e = 0; e < planSize; ++e) {
            const ModulePlan& p = plan[e];
            if (p.source != SourceOp::Noise) continue;
            for (int c = 0; c < p.running; ++c) {
                const std::int32_t x = static_cast<std::int32_t>(noise.Next()) - ((1 << 30) - 1);
                moduleBuffer[p.module][c][f] = static_cast<float>(x) * 9.31322574615478515625e-10f;  // 2^-30
            }
        }
}

void AQelDsp::PlanAhead() {
    const DspValues& v = *values;
    // What each module receives from the sends of the block.
    bool frequencySent[kNumModules] = {};
    bool timeSent[kNumModules] = {};
    for (int e = 0; e < planSize; ++e)
        for (int k = 0; k < plan[e].sends; ++k) {
            const SendPlan& s = plan[e].send[k];
            switch (s.op) {
            case SendOp::Frequency:
            case SendOp::TrackerFrequency:
            case SendOp::Skew:
                frequencySent[s.target] = true;
                break;
            case SendOp::Time:
            case SendOp::TrackerTime:
                timeSent[s.target] = true;
                break;
            default:
                break;
            }
        }

    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        const int m = p.module;
        p.ahead = nullptr;
        if (frameLoopOnly) continue;
        if (p.kind == KindOp::Tracker || p.kind == KindOp::DoneForBlock) continue;
        const bool whole = blockState[m] == 0;  // nothing modulates the module
        if (p.source == SourceOp::Oscillator && (whole || !frequencySent[m])) {
            // The oscillator is computed ahead, in a tight loop; with nothing modulating the module, its kind too,
            // and the loop only sends and outputs it.
            p.aheadSource = SourceOp::Buffer;
            if (p.waveform == sourceInternalLfo) {
                // The LFO adds to its module's relative time, which its delay line or sample-and-hold empties on
                // every frame; nothing else may add to it, and it must start the block empty (+0).
                bool emptied = !timeSent[m] && (p.kind == KindOp::Delay || p.kind == KindOp::SampleHold);
                for (int c = 0; c < p.running && emptied; ++c) {
                    std::uint32_t bits;
                    std::memcpy(&bits, &v.timeModRelative[2 * m + c], sizeof bits);
                    emptied = bits == 0 && (p.kind != KindOp::Delay || p.slice[c] != nullptr);
                }
                if (emptied) {
                    p.aheadSource = SourceOp::LfoBuffer;
                } else if (whole) {
                    p.ahead = SelectAheadWhole(p.source, p.kind);  // frame by frame, as the loop would
                    p.source = SourceOp::Buffer;
                    p.kind = KindOp::DoneForBlock;
                } else {
                    continue;
                }
            }
            if (p.ahead == nullptr) {
                if (whole) {
                    p.ahead = SelectAheadSplit(p.aheadSource, p.kind);
                    p.source = SourceOp::Buffer;
                    p.kind = KindOp::DoneForBlock;
                } else {
                    p.ahead = &AQelDsp::AheadOscillator;
                    p.source = p.aheadSource;
                }
            }
        } else if (whole && p.source == SourceOp::Silence) {
            p.ahead = SelectAheadWhole(p.source, p.kind);
            p.source = SourceOp::Buffer;
            p.kind = KindOp::DoneForBlock;
        } else {
            continue;
        }
        p.buffer[0] = moduleBuffer[m][0];
        p.buffer[1] = moduleBuffer[m][1];
        const Runs runs = SelectRun(p.source, p.kind, p.running);
        p.run = runs.frame;
        p.chunk = runs.chunk;
    }
}

void AQelDsp::PlanModuleMajor() {
    moduleMajor = false;
    std::uint8_t earliest[kNumModules];  // plan entry e: the earliest module it modulates, or kNumModules
    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        incomingCount[p.module] = 0;
        afterCount[p.module] = 0;
        readsFirst[e] = false;
        p.readFirst = false;
        p.early = false;
        p.first = false;
        // A pitch tracker on an oscillator takes the frequency the last oscillator of the frame left.
        if (p.kind == KindOp::Tracker && p.oscillator) return;
    }
    if (frameLoopOnly) return;
    int terms = 0;
    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        for (int k = 0; k < p.sends; ++k) {
            SendPlan& s = p.send[k];
            const int t = s.target;
            // A send that reaches nothing, or that the module makes to itself, stays as it is.
            if (s.op == SendOp::AmountOnly || t == p.module) continue;
            // One to an earlier module lands on that module's next frame: the target takes it after its frame.
            s.backward = t < p.module;
            for (int c = 0; c < p.running; ++c) {
                s.term[c] = termMemory[terms++];
                if (s.op == SendOp::Ring || s.op == SendOp::TrackerTime) s.termAmount[c] = termMemory[terms++];
                Incoming& in = s.backward ? after[t][afterCount[t]++] : incoming[t][incomingCount[t]++];
                in.op = s.op;
                in.channel = static_cast<std::uint8_t>(c);
                in.sender = p.module;
                in.sum = s.inbox[c];
                in.term = s.term[c];
                in.amount = s.termAmount[c];
            }
        }
    }
    for (int e = 0; e < planSize; ++e) {
        const int m = plan[e].module;
        for (int c = 0; c < kNumChannels; ++c) {
            ChannelTerms& t = channelTerms[m][c];
            t.audioCount = t.panCount = t.gainCount = t.frequencyCount = t.qualityCount = t.otherCount = 0;
            t.laterCount = t.laterTimeCount = t.laterFrequencyCount = t.laterQualityCount = 0;
            for (int q = 0; q < incomingCount[m]; ++q) {
                const Incoming& in = incoming[m][q];
                if (in.channel != c) continue;
                if (in.op == SendOp::Amplitude || in.op == SendOp::Ring)
                    t.gain[t.gainCount++] = &in;
                else if (in.sum == &values->audioInSum[2 * m + c])
                    t.audio[t.audioCount++] = in.term;
                else if (in.sum == &values->panMod[2 * m + c])
                    t.pan[t.panCount++] = in.term;
                else if (in.sum == &values->filterFreqMod[2 * m + c])
                    t.frequency[t.frequencyCount++] = in.term;
                else if (in.sum == &values->filterQMod[2 * m + c])
                    t.quality[t.qualityCount++] = in.term;
                else
                    t.other[t.otherCount++] = in.term;
            }
            for (int q = 0; q < afterCount[m]; ++q) {
                const Incoming& in = after[m][q];
                if (in.channel != c) continue;
                if (in.sum == &values->audioInSum[2 * m + c])
                    t.later[t.laterCount++] = in.term;
                else if (in.sum == &values->timeModRelative[2 * m + c])
                    t.laterTime[t.laterTimeCount++] = in.term;
                else if (in.sum == &values->filterFreqMod[2 * m + c])
                    t.laterFrequency[t.laterFrequencyCount++] = in.term;
                else if (in.sum == &values->filterQMod[2 * m + c])
                    t.laterQuality[t.laterQualityCount++] = in.term;
            }
        }
    }
    // What each module sends, and whether it is straight (see ModulePlan::straight).
    bool simple[kNumModules] = {};
    bool ahead[kNumModules] = {};  // takes nothing from any other module: it may run first (see ModulePlan::first)
    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        const int m = p.module;
        bool simpleSends = true;  // every send adds amount x sample (scaled or not), the amount unmodulated
        bool gainSends = true;    // the same, or modulates a later module's gain: what a straight module sends
        for (int k = 0; k < p.sends; ++k)
            for (int c = 0; c < p.running; ++c) {
                const SendPlan& send = p.send[k];
                const bool adds = send.path == SendPath::Add || send.path == SendPath::AddScaled;
                const bool gain = send.op == SendOp::Amplitude || send.op == SendOp::Ring;
                simpleSends = simpleSends && !send.amountModulated[c] && adds;
                gainSends = gainSends && !send.amountModulated[c] && (adds || gain);
            }
        bool straight = gainSends && !p.clearsPan && incomingCount[m] == 0 && afterCount[m] == 0;
        for (int c = 0; c < p.running; ++c) {
            straight = straight && !p.audioIn[c] && p.panCount[c] == 0.0f;
            for (int k = 0; k < p.sends; ++k) straight = straight && p.send[k].term[c] != nullptr;
        }
        p.straight = straight;
        simple[m] = simpleSends;
        ahead[m] = incomingCount[m] == 0 && afterCount[m] == 0 && !p.clearsPan;
    }
    // Module m: a later module modulates it, other than one that takes nothing (which runs first when it does).
    bool modulatedBack[kNumModules] = {};
    for (int e = 0; e < planSize; ++e)
        for (int k = 0; k < plan[e].sends && !ahead[plan[e].module]; ++k)
            if (plan[e].send[k].op != SendOp::AmountOnly && plan[e].send[k].target < plan[e].module)
                modulatedBack[plan[e].send[k].target] = true;
    // A module taking nothing whose values an earlier module needs runs first of all, over each whole chunk.
    const auto runFirst = [&](int m) {
        for (int x = 1; x < planSize; ++x)
            if (plan[x].module == m) {
                plan[x].readFirst = false;
                plan[x].early = true;
                plan[x].first = true;
                plan[x].firstTarget = plan[0].module;
                readsFirst[0] = true;
            }
    };
    bool writesLast[kNumModules] = {};  // module m: a plain delay line written last (see ModulePlan::writeLast)
    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        const int m = p.module;
        p.writeLast = false;
        // Audio sent back to a line written last reaches it after the frames it is read over: it leaves its values.
        earliest[e] = kNumModules;
        for (int k = 0; k < p.sends; ++k) {
            const SendPlan& s = p.send[k];
            if (s.op != SendOp::AmountOnly && s.target < m && !(writesLast[s.target] && s.op == SendOp::AudioInput))
                earliest[e] = std::min(earliest[e], s.target);
        }

        // A plain loop takes, on the channels that run, audio-input, pan, amplitude and ring modulation sends, and
        // from earlier modules besides the sums `a` and `b` of its own; from later modules audio input, and `a` and
        // `b` from those that take nothing.
        const auto takesOnly = [&](float* a, float* b) {
            for (int q = 0; q < incomingCount[m]; ++q) {
                const Incoming& in = incoming[m][q];
                const int i = 2 * m + in.channel;
                const bool gain = in.op == SendOp::Amplitude || in.op == SendOp::Ring;
                if (in.channel >= p.running ||
                    !(gain || in.sum == &values->audioInSum[i] || in.sum == &values->panMod[i] ||
                      (a != nullptr && in.sum == a + in.channel) || (b != nullptr && in.sum == b + in.channel)))
                    return false;
            }
            // A module that takes nothing and sends back runs first: its values are there before the module runs.
            for (int q = 0; q < afterCount[m]; ++q) {
                const Incoming& in = after[m][q];
                const bool own =
                    (a != nullptr && in.sum == a + in.channel) || (b != nullptr && in.sum == b + in.channel);
                if (in.channel >= p.running ||
                    !(in.sum == &values->audioInSum[2 * m + in.channel] || (own && ahead[in.sender])))
                    return false;
            }
            return true;
        };
        // Its sends go to other modules' sums, or to its own audio input.
        bool ownInput = true;
        for (int c = 0; c < p.running; ++c)
            for (int k = 0; k < p.sends; ++k)
                ownInput =
                    ownInput && (p.send[k].term[c] != nullptr || p.send[k].inbox[c] == &values->audioInSum[2 * m + c]);

        p.plainFilter = simple[m] && ownInput && takesOnly(&values->filterFreqMod[2 * m], &values->filterQMod[2 * m]) &&
                        (p.kind == KindOp::Lowpass || p.kind == KindOp::Highpass || p.kind == KindOp::Bandpass) &&
                        (p.source == SourceOp::Buffer || p.source == SourceOp::Silence);
        p.plainPass = p.plainSends && ownInput && takesOnly(nullptr, nullptr) && p.kind == KindOp::Pass;

        bool plain = p.kind == KindOp::Delay && p.plainSends && ownInput &&
                     takesOnly(&values->timeModRelative[2 * m], nullptr) &&
                     (p.source == SourceOp::Silence || p.source == SourceOp::Buffer || p.source == SourceOp::LfoBuffer);
        for (int c = 0; c < p.running; ++c) plain = plain && !p.trackerTime[c] && p.slice[c] != nullptr;
        // Every time modulation it takes comes from before its earliest target, or from a module that runs first.
        bool timeFromBefore = true;
        for (int q = 0; q < incomingCount[m]; ++q) {
            const Incoming& in = incoming[m][q];
            if (in.sum == &values->timeModRelative[2 * m + in.channel] && in.sender >= earliest[e] && !ahead[in.sender])
                timeFromBefore = false;
        }
        bool fedBack = false;  // later modules send it audio
        for (int c = 0; c < p.running; ++c) fedBack = fedBack || channelTerms[m][c].laterCount > 0;
        if (plain && fedBack) {
            // Later modules feed it back: it is read over the frames first, and written once they have run them.
            // It must send nothing back itself, nor take a gain that the frame loop left it.
            bool clear = earliest[e] == kNumModules;
            for (int c = 0; c < p.running; ++c) clear = clear && settings->gainModCount[m][c] == 0;
            plain = clear;
            p.writeLast = clear;
            writesLast[m] = clear;
            readsFirst[e] = readsFirst[e] || clear;
        }
        p.plainDelay = plain;

        if (earliest[e] == kNumModules) continue;
        // A module that modulates an earlier one: a plain delay line, read before that module runs, or a module
        // that takes nothing from that module on, run whole before it. Either keeps its output for its own turn;
        // an early one keeps it apart, which leaves the buses' sums as they were only when it adds to each bus
        // once (it is not panned).
        if (modulatedBack[m]) return;
        if (ahead[m]) {
            // Taking nothing, it runs first, a plain delay line too: a module run early may take from it (see
            // takesFromBefore), and a line read first is only read when its own target's turn comes.
            runFirst(m);
            continue;
        } else if (plain && timeFromBefore) {
            p.readFirst = true;
        } else {
            bool takesFromBefore = !p.clearsPan;
            for (int q = 0; q < incomingCount[m]; ++q)
                takesFromBefore =
                    takesFromBefore && (incoming[m][q].sender < earliest[e] || ahead[incoming[m][q].sender]);
            for (int q = 0; q < afterCount[m]; ++q) takesFromBefore = takesFromBefore && ahead[after[m][q].sender];
            for (int c = 0; c < p.running; ++c) takesFromBefore = takesFromBefore && p.panCount[c] == 0.0f;
            if (!takesFromBefore) return;
            p.early = true;
        }
        for (int q = 0; q < incomingCount[m]; ++q)
            if (incoming[m][q].sender >= earliest[e] && ahead[incoming[m][q].sender]) runFirst(incoming[m][q].sender);
        p.firstTarget = earliest[e];
        for (int t = 0; t < e; ++t)
            if (plan[t].module == earliest[e]) readsFirst[t] = true;
    }
    moduleMajor = true;
}
