// Crafted programs that load the engine heavily (all eight modules busy, per-sample delays and filters, pitch
// trackers), for the real-time tests and the benchmark. Each starts from a record as the empty program's
// defaults leave it and is made current by the effect's normalisation afterwards.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"

namespace qelheavy {

inline constexpr int kCount = 4;
inline const char* const kNames[kCount] = {"heavy: 8 modulated delays", "heavy: 8 modulated filters",
                                           "heavy: 4 trackers steering 4 oscillators", "heavy: every stage"};

inline void Use(ourSettingsRecord& r, int m, std::uint16_t source, std::uint16_t kind) {
    r.moduleEnabled[m] = 1;
    r.moduleSource[m] = source;
    r.moduleKind[m] = kind;
    r.outputRoute[m][0] = r.outputRoute[m][1] = 1;
    r.outputLevel[m][0] = r.outputLevel[m][1] = 1.0f;
    r.modType[m][0] = r.modType[m][1] = modNone;
}

inline void Send(ourSettingsRecord& r, int m, int k, int target, std::uint16_t type, float amount) {
    r.modTarget[m][k] = static_cast<std::int16_t>(target);
    r.modType[m][k] = type;
    r.modAmount[m][k] = amount;
}

// Rewrites the module part of r (a record at 44100 Hz) into heavy program `which` (0 to kCount - 1).
inline void Make(ourSettingsRecord& r, int which) {
    for (int m = 0; m < kNumModules; ++m) r.moduleEnabled[m] = 0;
    switch (which) {
    case 0:  // four stereo delays, each swept and panned by an oscillator of its own
        for (int m = 0; m < 4; ++m) {
            Use(r, m, sourceStereoInput, kindDelay);
            r.timeSamples[m] = 400.0f + 331.0f * static_cast<float>(m);
            Use(r, 4 + m, m % 2 ? sourceTriangle : sourceSine, kindNone);
            r.oscFrequency[4 + m] = 0.3f + 0.7f * static_cast<float>(m);
            r.outputRoute[4 + m][0] = r.outputRoute[4 + m][1] = 0;
            Send(r, 4 + m, 0, m, modDelayTime, 0.2f);
            Send(r, 4 + m, 1, m, modPan, 0.8f);
        }
        break;
    case 1:  // eight resonant filters in a ring of frequency modulations
        for (int m = 0; m < kNumModules; ++m) {
            Use(r, m, m % 2 ? sourceStereoInput : sourceMonoInput, static_cast<std::uint16_t>(kindLowpass + m % 3));
            r.filterFrequency[m] = 200.0f * static_cast<float>(m + 1);
            r.filterQ[m] = 0.7f + 0.5f * static_cast<float>(m);
            Send(r, m, 0, (m + 1) % kNumModules, modFilterFrequency, 0.3f);
            Send(r, m, 1, (m + 3) % kNumModules, modFilterQ, 0.1f);
        }
        break;
    case 2:  // four input pitch trackers setting four oscillators' frequencies
        for (int m = 0; m < 4; ++m) {
            Use(r, m, m % 2 ? sourceRightInput : sourceLeftInput, kindPitchTracker);
            r.trackerMinLag[m] = 40;
            r.trackerMaxLag[m] = 882;
            r.trackerInterval[m] = 441.0f * static_cast<float>(m + 1);
            r.outputRoute[m][0] = r.outputRoute[m][1] = 0;
            Send(r, m, 0, 4 + m, modFrequency, 0.5f * static_cast<float>(m + 1));
            Use(r, 4 + m, static_cast<std::uint16_t>(sourceSine + m), kindNone);
        }
        break;
    default:  // one module of nearly every kind, all modulated
        Use(r, 0, sourceMonoInput, kindEnvelopeFollower);
        r.timeSamples[0] = 441.0f;
        r.outputRoute[0][0] = r.outputRoute[0][1] = 0;
        Send(r, 0, 0, 1, modAmplitude, 1.0f);
        Send(r, 0, 1, 5, modSkew, 0.5f);
        Use(r, 1, sourceNoise, kindSampleHold);
        r.timeSamples[1] = 50.0f;
        Send(r, 1, 0, 2, modPower, 0.5f);
        Use(r, 2, sourceStereoInput, kindPower);
        r.powerExponent[2] = 0.7f;
        Send(r, 2, 0, 3, modAudioInput, 0.5f);
        Use(r, 3, sourceStereoInput, kindDelay);
        r.timeSamples[3] = 2205.5f;
        Send(r, 3, 0, 4, modFilterFrequency, 0.5f);
        Send(r, 3, 1, 3, modDelayTime, 0.001f);
        Use(r, 4, sourceSawtooth, kindQuantizer);
        r.oscFrequency[4] = 110.0f;
        r.quantizeStep[4] = 2.0f;
        Send(r, 4, 0, 6, modRing, 1.0f);
        Use(r, 5, sourceSquare, kindPhaseSkew);
        r.oscFrequency[5] = 220.0f;
        r.skewAmount[5] = 0.4f;
        Send(r, 5, 0, 7, modSlot0Amount, 0.2f);
        Use(r, 6, sourceLeftInput, kindPitchTracker);
        Send(r, 6, 0, 4, modFrequency, 1.0f);
        Send(r, 6, 1, 7, modFilterFrequency, 1.0f);
        Use(r, 7, sourceRightInput, kindBandpass);
        r.filterFrequency[7] = 800.0f;
        r.filterQ[7] = 4.0f;
        Send(r, 7, 0, 0, modHoldTime, 0.1f);
        break;
    }
}

}  // namespace qelheavy
