// The block's plan: what the engine does once per block before any frame runs. The modulation counts
// (PrecomputeNumMods) and, from them and the record, one plan entry per enabled module (BuildPlan): its source,
// kind, sends and output resolved, and the routine that runs it. Then the path each module takes (PlanAhead,
// PlanModuleMajor). The frame loop, with the block pass and the noise drawn for the block, is what the engine
// means; every other path renders the same bits as the frame loop, and is only chosen where it can.
//
// The decision table, in the order the plan decides (dsp/ENGINE.md says more):
//
//   per instance  frame loop alone (vendor call 'Qfrm')  -> no module computed ahead, no module-by-module pass;
//                 the block pass still runs
//   per module    block pass (BlockProcessSomeOscs): an input source, nothing modulates the module (blockState 0),
//                 not a pitch tracker -> processed over the whole block before the plan, kind DoneForBlock
//   per module    computed ahead (PlanAhead), not a pitch tracker nor done by the block pass:
//                   oscillator, nothing modulates the module        -> oscillator, then kind, over the block (Split)
//                   oscillator, nothing modulates its frequency or  -> oscillator over the block (AheadOscillator);
//                   skew, something else modulates the module          its kind in the frame's routine
//                   internal LFO on a sample-and-hold, or on a      -> the two above, its time modulation put into
//                   delay line with its slices, that no send of        its buffer (the LFO buffer) for its kind to
//                   time reaches, its time sum +0 at the start         read; an LFO takes them only so
//                   internal LFO otherwise, nothing modulates the   -> its frames over the block (Whole); with
//                   module                                             anything modulating it, none of these
//                   no source, nothing modulates the module         -> its frames over the block (Whole)
//   per block     module by module (PlanModuleMajor) unless a pitch tracker runs on an oscillator, or a module
//                 that modulates an earlier one is neither run first, nor a plain delay line read first, nor able
//                 to run early, or is itself modulated back by a module that does not run first
//   per module    in the module-by-module pass (Chunk, each chunk of kChunkFrames frames):
//                   straight      a buffer passing, no send reaches it, not panned, every send to another module
//                                 with a fixed amount
//                   plainPass     a passing module taking audio input, pan and gain sends
//                   plainFilter   a filter taking audio input, pan, gain, frequency and Q sends
//                   plainDelay    a delay line taking audio input, pan, gain and relative time sends
//                     readFirst     ... that modulates earlier modules: read before the earliest runs
//                     writeLast     ... that later modules feed back: read first, written after they ran
//                   early         any other module modulating earlier ones, taking nothing from them on: run
//                                 whole before its earliest target, its output kept for its turn
//                   first         a module taking nothing from other modules, whose values are needed before its
//                                 turn: run before every module
//                   otherwise     the frame's routine over the chunk, taking the values earlier modules left
//   per run       frames on which a delay line read ahead would read what they write run frame by frame, eight
//                 at a time (Interleave)
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dsp/AQelDsp.h"
#include "dsp/DspMath.h"
#include "dsp/ModuleKinds.h"
#include "dsp/ModuleRules.h"
#include "dsp/Stages.h"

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
        const KindOp kind = qeldsp::kindOpOf(r.moduleKind[m]);
        if (kind == KindOp::Envelope) {
            const float t = r.timeSamples[m];
            envelopeNorm[m] = t >= 1.0f ? 1.0f / t : 1.0f;
        }
        const int active = channelOneActive(r, m) ? nch : std::min(nch, 1);
        for (int c = 0; c < nch; ++c) {
            if (c < active) {
                const int i = 2 * m + c;
                // The internal LFO sends its module's relative time on every frame, as a time send would.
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
                        if (kind == KindOp::Tracker)  // the sender's kind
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
            if (kind == KindOp::Delay || kind == KindOp::Tracker) {
                ++slice;
                if (static_cast<long>(slice + 1) * sliceLength <= kDelayMemorySize)
                    delaySlice[m][c] = delayMemory + static_cast<long>(slice) * sliceLength;
            }
        }
        // A channel this call does not render gets no slice: one left from an earlier block may by now lie in
        // another line's slice or past the memory, and block processing still fills an active channel 1.
        for (int c = nch; c < kNumChannels; ++c) delaySlice[m][c] = nullptr;

        // The mean of the audio input counts the module's own signal (see ModulePlan::ownSignal) and each
        // audio-input send aimed at it.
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
        p.source = qeldsp::sourceOpOf(source);
        p.waveform = source;
        p.oscillator = p.source == SourceOp::Oscillator;
        // The module's own signal counts in the mean of its audio input unless its source is sourceNone or the
        // internal LFO: a code that names no source plays silence (SourceOp::Silence) yet counts, so this tests
        // codes, as the count in PrecomputeNumMods does.
        p.ownSignal = source != sourceNone && source != sourceInternalLfo;
        p.frequency = r.oscFrequency[m];
        p.smooth = r.oscFrequency[m] >= 20.0f;

        // The quantizer and the phase skew act in the oscillator; as kinds they pass the sample, and KindOp::Pass
        // does not tell them from kindNone or a code that names no kind: their codes are tested here.
        const std::uint16_t kind = r.moduleKind[m];
        p.quantize = kind == kindQuantizer;
        p.skew = kind == kindPhaseSkew;
        p.kind = qeldsp::kindOpOf(kind);
        const bool tracker = p.kind == KindOp::Tracker;
        if (blockState[m] == -1) p.kind = KindOp::DoneForBlock;
        const Runs runs = SelectRun(p.source, p.kind, p.running);
        p.run = runs.frame;
        p.chunk = runs.chunk;
        p.time = r.timeSamples[m];
        p.delay = qeldsp::delayLength(p.time);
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
            case SendOp::Slot0Amount:
            case SendOp::Slot1Amount:
                break;  // to the slot's amount sum of the target, below
            case SendOp::AmountOnly:
            case SendOp::Amplitude:
            case SendOp::Ring:
            case SendOp::TrackerFrequency:
            case SendOp::TrackerTime:
            case SendOp::TrackerFilterFrequency:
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
            case SendOp::AmountOnly:
            case SendOp::Amplitude:
            case SendOp::Ring:
            case SendOp::AudioInput:
            case SendOp::Pan:
            case SendOp::Power:
            case SendOp::FilterFrequency:
            case SendOp::TrackerFilterFrequency:
            case SendOp::FilterQ:
            case SendOp::Slot0Amount:
            case SendOp::Slot1Amount:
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
        // Not with a pitch tracker on an oscillator: its pitch is currentOscFrequency, engine state that every
        // oscillator sets (its own one has set it on the same frame, just before); such a block is left to the frame
        // loop.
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
    // A module taking nothing whose values are needed before its turn runs first of all, over each whole chunk.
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
