// Record defaults and the normalisation of the record that becomes current.
#include <atomic>
#include <cmath>
#include <cstdint>

#include "core/AQel.h"
#include "core/Numeric.h"
#include "dsp/AQelDsp.h"
#include "dsp/DspStateReset.h"
#include "dsp/DspValues.h"

namespace {

// Per-line delay memory: sliceLength samples and a mask of sliceLength - 1 for any real line
// count, so an index ANDed with it stays inside the slice.
struct DelaySlicing {
    std::uint32_t sliceLength;
    std::int32_t mask;
};

// The engine's delay memory divided among the delay and pitch-tracker lines of the current record.
DelaySlicing sliceFor(int lines) {
    // With no lines the slice length is 1.
    if (lines <= 0) return {1, 1};
    // Fewer lines get longer slices. Up to 8 lines use at most 2^19 samples together (1 x 2^19, 2
    // x 2^18, 4 x 2^17, 8 x 2^16); beyond 8, each line gets 2^15.
    int shift = 15;
    if (lines == 1)
        shift = 19;
    else if (lines == 2)
        shift = 18;
    else if (lines <= 4)
        shift = 17;
    else if (lines <= 8)
        shift = 16;
    return {1u << shift, static_cast<std::int32_t>((1u << shift) - 1)};
}

// Only delay and pitch-tracker modules claim a line.
bool usesDelayLine(std::uint16_t kind) { return kind == kindDelay || kind == kindPitchTracker; }

}  // namespace

// The per-sample factor 0.5^(1/t) halves an envelope in t samples; t = 100 gives about 0.99309.
// Zero time gives 0.95 instead of dividing by zero.
float EnvelopeDecayForTime(float timeSamples) {
    if (timeSamples == 0.0f) return 0.95f;
    return static_cast<float>(std::exp(std::log(0.5) / static_cast<double>(timeSamples)));
}

void AQel::DspReset() {
    // Clears the engine's running state and restarts the current record's oscillator phases; the engine
    // clears its delay memory before its next block.
    ResetDspState(dspValues, currentSettings);
}

void AQel::CreateEmptySettings(ourSettingsRecord* record, long channels) {
    if (!record) return;
    // The live DSP state bits come from the engine values, not from plugFlags.
    std::uint16_t flags = static_cast<std::uint16_t>(plugFlags & ~dspStateBits);
    if (dspValues)
        flags = static_cast<std::uint16_t>(flags | dspValues->recordStateBits | (dspValues->recordStateBit2 << 2));
    FillEmptyRecord(*record, hostSampleRate, flags, channels);
    if (dspValues)
        for (int b = 0; b < kNumOutputBuses; ++b) dspValues->busCount[b] = 0.0f;
    DspReset();
}

void AQel::UpdateSampleRateChange(ourSettingsRecord* record) {
    // hostSampleRate is refreshed even when no record is given or its rate already matches.
    const std::int32_t newRate = saturatingTrunc<std::int32_t>(getsamplerate() + 0.001f);
    hostSampleRate = newRate;
    if (!record || record->sampleRate == newRate) return;
    ourSettingsRecord& r = *record;
    // A stored rate of 0 scales by 1, keeping the times. Example: from 44100 to 88200 the ratio is
    // 2, and a 4410-sample delay becomes 8820, still 0.1 s.
    const float ratio = r.sampleRate == 0 ? 1.0f : static_cast<float>(newRate) / static_cast<float>(r.sampleRate);
    r.sampleRate = newRate;
    for (int m = 0; m < kNumModules; ++m) {
        const std::uint16_t kind = r.moduleKind[m];
        // Only these kinds have their time rescaled; the tracker interval and lags are scaled for
        // every module.
        if (kind == kindEnvelopeFollower || kind == kindDelay || kind == kindSampleHold)
            r.timeSamples[m] = r.timeSamples[m] * ratio;
        r.trackerInterval[m] = r.trackerInterval[m] * ratio;
        r.trackerMaxLag[m] = saturatingTrunc<std::int32_t>(static_cast<float>(r.trackerMaxLag[m]) * ratio);
        r.trackerMinLag[m] = saturatingTrunc<std::int32_t>(static_cast<float>(r.trackerMinLag[m]) * ratio);
        // Decay is recomputed from the time for every module, whether it was scaled or not.
        r.envelopeDecay[m] = EnvelopeDecayForTime(r.timeSamples[m]);
    }
}

void AQel::CheckMaxDelayLimit() {
    if (!currentSettings) return;
    ourSettingsRecord& r = *currentSettings;
    // In stereo each delay-line module takes two lines.
    const int linesPerModule = (plugFlags & flagStereo) ? 2 : 1;
    int lines = 0;
    for (int m = 0; m < kNumModules; ++m)
        if (r.moduleEnabled[m] != 0 && usesDelayLine(r.moduleKind[m])) lines += linesPerModule;
    const DelaySlicing slicing = sliceFor(lines);
    r.delaySliceLength = slicing.sliceLength;
    if (dspEngine) dspEngine->delayMask = slicing.mask;
    // The cap leaves one host block of room in the slice: a single enabled mono delay is limited
    // to 2^19 minus the maximum frame size.
    const float limit = static_cast<float>(static_cast<std::int64_t>(slicing.sliceLength) - getmaxframesize());
    for (int m = 0; m < kNumModules; ++m)
        if (r.moduleEnabled[m] != 0 && usesDelayLine(r.moduleKind[m]) && r.timeSamples[m] > limit)
            r.timeSamples[m] = limit;
}

void AQel::FudgeSettingsValues() {
    if (!currentSettings) return;
    ourSettingsRecord& r = *currentSettings;
    DspReset();
    const std::uint16_t old = r.recordFlags;
    // The record takes plugFlags except the DSP state bits, which keep the record's own values.
    r.recordFlags = static_cast<std::uint16_t>((plugFlags & ~dspStateBits) | (old & dspStateBits));
    // Rates are rescaled before the delay cap, so the cap applies to times already at the host
    // rate.
    UpdateSampleRateChange(currentSettings);
    CheckMaxDelayLimit();
    // Judged by its flags before the change, a record without the stereo flag gets stereo input,
    // and its second output channel mirrors the first with the same level.
    if (!(old & flagStereo)) {
        for (int m = 0; m < kNumModules; ++m) {
            if (r.moduleEnabled[m] == 0) continue;
            if (r.moduleSource[m] == sourceLeftInput) r.moduleSource[m] = sourceStereoInput;
            if (r.outputRoute[m][0] == 1) {
                r.outputRoute[m][1] = 1;
                r.outputLevel[m][1] = r.outputLevel[m][0];
            } else {
                r.outputRoute[m][1] = 0;
            }
        }
    }
    for (int m = 0; m < kNumModules; ++m)
        if (r.quantizeStep[m] == 0.0f) r.quantizeStep[m] = 0.05f;
    // Undo entries belonged to the previous record.
    for (int s = 0; s < kNumSliders; ++s) undoValid[s] = 0;
    for (int s = 0; s < kNumSliders; ++s) {
        std::uint32_t curve = curveLinear;
        const int code = r.sliderTarget[s][0];
        // The slider's first target code decodes to module m and field f: kFieldCodeBase + 3 *
        // kFieldCodeStride + f names field f of module 3. Code 0 stays linear.
        const int m = (code - kFieldCodeBase) / kFieldCodeStride;
        const int f = (code - kFieldCodeBase) - kFieldCodeStride * m;
        if (code != 0 && m >= 0 && m < kNumModules) {
            if (f == fieldFrequency) {
                // Hertz frequencies get a square curve when the slider's top is under 30,
                // otherwise cube; per-minute rates get square; other units stay linear.
                if (r.rateUnit[m] == rateHertz)
                    curve = r.sliderMax[s] < 30.0f ? curveSquare : curveCube;
                else if (r.rateUnit[m] == ratePerMinute)
                    curve = curveSquare;
            } else if (f == fieldMainParam) {
                const std::uint16_t kind = r.moduleKind[m];
                if (kind == kindPitchTracker || kind == kindLowpass || kind == kindHighpass || kind == kindBandpass)
                    curve = curveCube;
            }
        }
        // The slider parameters read the curves without the lock.
        std::atomic_ref<std::uint32_t>(sliderCurve[s]).store(curve, std::memory_order_relaxed);
    }
}
