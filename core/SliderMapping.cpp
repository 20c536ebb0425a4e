// Pending slider values reach the module fields of the current record.
#include <atomic>

#include "core/AQel.h"
#include "core/Numeric.h"
#include "dsp/DspValues.h"

// For each slider whose changed flag was set, reads its value once. It then applies value times
// the per-target factor to each target code in order, until the first zero code.
void AQel::UpdateParameters() {
    ourSettingsRecord& r = *currentSettings;
    for (int s = 0; s < kNumSliders; ++s) {
        // Take the flag before reading the value: a value stored meanwhile sets it again and is not lost.
        if (std::atomic_ref<std::uint8_t>(sliderChanged[s]).exchange(0, std::memory_order_acq_rel) == 0) continue;
        const float value = std::atomic_ref<float>(r.sliderValue[s]).load(std::memory_order_relaxed);
        for (int e = 0; e < kNumSliderTargets; ++e) {
            const std::int16_t code = r.sliderTarget[s][e];
            // A zero code ends the list, so targets after it are ignored.
            if (code == 0) break;
            MyChgInField(code, value * r.sliderFactor[s][e]);
        }
    }
}

void AQel::MyChgInField(long code, float v) {
    // A code is kFieldCodeBase + kFieldCodeStride * module + field. Division truncates toward
    // zero, so a code one below the base gives module 0 and field -1, which the check below
    // rejects.
    const long m = (code - kFieldCodeBase) / kFieldCodeStride;
    const long f = (code - kFieldCodeBase) - kFieldCodeStride * m;
    if (m < 0 || m >= kNumModules || f < fieldFrequency || f > fieldLevelRight) return;
    ourSettingsRecord& r = *currentSettings;
    const float sr = static_cast<float>(r.sampleRate);
    const std::uint16_t kind = r.moduleKind[m];
    switch (f) {
    case fieldFrequency:
        // Rate units other than hertz and per minute leave the frequency unchanged. With per
        // minute, 120 gives 2 Hz.
        if (r.rateUnit[m] == rateHertz) {
            r.rateUnitApplied[m] = rateHertz;
            r.oscFrequency[m] = v;
        } else if (r.rateUnit[m] == ratePerMinute) {
            r.rateUnitApplied[m] = ratePerMinute;
            r.oscFrequency[m] = v * 0.016666668f;
        }
        break;
    case fieldPhase:
        if (kind == kindPitchTracker) {
            // v is in milliseconds and is stored in samples. At 48000 Hz, v = 10 gives 480. Above
            // 500 ms it is capped at half a second, and zero or negative gives 40 ms.
            if (v > 500.0f)
                r.trackerInterval[m] = 0.5f * sr;
            else if (v > 0.0f)
                r.trackerInterval[m] = (v * 0.001f) * sr;
            else
                r.trackerInterval[m] = sr * 0.04f;
        } else if (r.moduleSource[m] == sourceInternalLfo) {
            r.initialPhase[m] = v * 0.01f;  // the LFO's depth, percent to fraction
        } else {
            r.initialPhase[m] = v * 0.017453292f;  // degrees to radians
        }
        break;
    case fieldMainParam: {
        // Milliseconds to samples: 20 ms at 44100 Hz gives 882.
        r.timeSamples[m] = (v * 0.001f) * sr;
        if ((kind == kindEnvelopeFollower || kind == kindDelay || kind == kindSampleHold) && r.timeSamples[m] < 0.0f)
            r.timeSamples[m] = 0.0f;
        if (kind == kindEnvelopeFollower) {
            if (dspValues) {
                // The follower's two envelope values are zeroed before its decay is recomputed for
                // the new time.
                dspValues->envelopeValue[2 * m] = 0.0f;
                dspValues->envelopeValue[2 * m + 1] = 0.0f;
            }
            r.envelopeDecay[m] = EnvelopeDecayForTime(r.timeSamples[m]);
        } else if (kind == kindPitchTracker) {
            if (v > 0.0f) {
                // The lag in samples is rounded: 48000 Hz at v = 100 gives 480. Zero or negative v
                // gives a full second, and a negative v is then clamped to 0 for the fields
                // written below.
                r.trackerMaxLag[m] = saturatingTrunc<std::int32_t>(sr / v + 0.5f);
            } else {
                r.trackerMaxLag[m] = r.sampleRate;
                if (v < 0.0f) v = 0.0f;
            }
        } else if (kind == kindPower) {
            r.powerExponent[m] = v;
        } else if (kind == kindDelay) {
            CheckMaxDelayLimit();
        }
        // These fields are written for every module kind. A quantize step of 0 becomes 0.05.
        r.filterFrequency[m] = v;
        r.dcOffset[m] = v * 0.01f;
        r.skewAmount[m] = v * 0.01f;
        r.quantizeStep[m] = v == 0.0f ? 0.05f : v;
        if (dspValues) {
            // Both countdowns of the module restart after any change to its main parameter.
            dspValues->countdown[2 * m] = 0.0f;
            dspValues->countdown[2 * m + 1] = 0.0f;
        }
        break;
    }
    case fieldSecondParam:
        if (kind == kindEnvelopeFollower) {
            // Percent to fraction, with negatives giving 0.
            r.envelopeThreshold[m] = v < 0.0f ? 0.0f : v * 0.01f;
        } else if (kind == kindPitchTracker) {
            // 0 gives 10 samples. A negative v uses 400, so 48000 Hz gives 120.
            if (v == 0.0f)
                r.trackerMinLag[m] = 10;
            else
                r.trackerMinLag[m] = saturatingTrunc<std::int32_t>(sr / (v > 0.0f ? v : 400.0f));
        } else {
            // A Q of zero or below becomes 1.
            r.filterQ[m] = v > 0.0f ? v : 1.0f;
        }
        break;
    case fieldSlot0Amount:
        // Percent to fraction: 50 gives 0.5.
        r.modAmount[m][0] = v * 0.01f;
        break;
    case fieldSlot1Amount:
        r.modAmount[m][1] = v * 0.01f;
        break;
    case fieldLevelLeft:
        r.outputLevel[m][0] = v * 0.01f;
        break;
    case fieldLevelRight:
        r.outputLevel[m][1] = v * 0.01f;
        break;
    default:
        break;
    }
}
