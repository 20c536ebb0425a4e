// The category "Flanger": programs 108 to 122 of the bank.
//
// Every program flanges with a delay module whose time a modDelayTime slot sweeps: a sine (a triangle and
// a backwards sine in "VocalFlange"), the input's envelope or lowpassed noise. The delays sit in
// modAudioInput loops, several with echo or reverberant delay chains behind them. Where a slider's stored
// value writes another value than its target holds (feedback amounts of "Echo+Flange" and
// "Flange+Echo", LFO rates of "ExtrFlange+EchoExpl", "Thru-Zero Flange" and "2 to 1 Flange"), the record
// plays the stored field until the slider is set.
//
// Every field that a sheet leaves out holds the cleared record (presets/ClearedBase.h).
#include <iterator>

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// The base is built at compile time and passed to PresetSheetOf as a template argument, so every
// sheet declared through the PresetSheet alias below takes its defaults from it. A sheet made with
// another category's alias would be a different type and could not be stored in kFlanger.
constexpr BaseSheet kFlangerBase = clearedBase("Flanger");
using PresetSheet = PresetSheetOf<kFlangerBase>;

// clang-format off

// Program 108
constexpr PresetSheet kEchoFlange{
    .name = "Echo+Flange",
    .description = "Echo followed by Flanger.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, one}},
        {.m = 1, .source = sourceNone, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}, .route = {1, 1},
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x42, 0x84, 0x4C, 0xCD, 66.15f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {1, modAudioInput, one}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {4, modAudioInput, f(0x3F, 0x80, 0x20, 0xC4, 1.0009999f)}},
    },
    .sliders = {
        {.label = "Flange LFO  hz",
         .min = f(0x3C, 0xA3, 0xD7, 0x0A, 0.02f), .max = one, .value = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Delay ms",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0xC0, 0x00, 0x00, 1.5f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Flange Feedback",
         .min = zero, .max = f(0x43, 0x07, 0x00, 0x00, 135.0f), .value = f(0x42, 0xDC, 0x0C, 0xCD, 110.025f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Echo Time ms",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Echo Feedback",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x19, 0x9A, 100.05f),
         .targets = {target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 109
constexpr PresetSheet kEnvFolExtFlangeEcho{
    .name = "EnvFol->ExtFlangeEcho",
    .description = "Envelope Follower modulates extreme flanger plus echo.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f), .envelopeDecay = f(0x3F, 0x7F, 0xDD, 0xAC, 0.9994762f),
         .envelopeThreshold = zero, .slot0 = {2, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0xB0, 0xA3, 0xD7, 1.38f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xB0, 0xA3, 0xD7, 1.38f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 4, .source = sourceNone, .kind = kindNone, .slot0 = {5, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {4, modAudioInput, f(0x3F, 0xFD, 0x70, 0xA3, 1.9799999f)}},
    },
    .sliders = {
        {.label = "Flange Delay ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Flange Feedback",
         .min = zero, .max = f(0x43, 0x0C, 0x00, 0x00, 140.0f), .value = f(0x43, 0x0A, 0x00, 0x00, 138.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Echo Time ms",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Echo Feedback",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x46, 0x00, 0x00, 198.0f),
         .targets = {target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 110
constexpr PresetSheet kExtremeFlangeEcho{
    .name = "ExtremeFlange+Echo",
    .description = "Flanger with extreme feedback, plus echo.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0xAC, 0xCC, 0xCD, 1.35f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x42, 0x84, 0x4C, 0xCD, 66.15f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xAC, 0xCC, 0xCD, 1.35f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 4, .source = sourceNone, .kind = kindNone, .slot0 = {5, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3E, 0x80, 0x00, 0x00, 0.25f), f(0x3E, 0x80, 0x00, 0x00, 0.25f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {4, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Flange LFO  hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Delay ms",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0xC0, 0x00, 0x00, 1.5f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Flange Feedback",
         .min = zero, .max = f(0x43, 0x08, 0x00, 0x00, 136.0f), .value = f(0x43, 0x07, 0x00, 0x00, 135.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Echo Time ms",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Echo Feedback",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0x20, 0x00, 0x00, 40.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 111
constexpr PresetSheet kExtrFlangeEchoExpl{
    .name = "ExtrFlange+EchoExpl",
    .description = "Pitch Shift Flanger with extreme feedback, plus echo explosions.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x3F, 0xE7, 0x67, 12281.851f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 4, .source = sourceNone, .kind = kindNone, .slot0 = {5, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {4, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Flange LFO  hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Delay ms",
         .min = zero, .max = f(0x44, 0x0B, 0x40, 0x00, 557.0f), .value = f(0x43, 0x8B, 0x40, 0x00, 278.5f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Flange Feedback",
         .min = zero, .max = f(0x43, 0x02, 0x00, 0x00, 130.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Echo Time ms",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Echo Feedback",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 112
constexpr PresetSheet kFlangeEcho{
    .name = "Flange+Echo",
    .description = "Flanger plus echo.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x42, 0x84, 0x4C, 0xCD, 66.15f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}, .slot1 = {4, modAudioInput, one}},
        {.m = 4, .source = sourceNone, .kind = kindNone, .slot0 = {5, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0xD3, 0x33, 0x33, 1.65f), f(0x3F, 0xD3, 0x33, 0x33, 1.65f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {4, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Flange LFO  hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Delay ms",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0xC0, 0x00, 0x00, 1.5f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Flange Feedback",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xDC, 0x14, 0x7B, 110.04f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Echo Time ms",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Echo Feedback",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x25, 0x00, 0x00, 165.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 113
constexpr PresetSheet kFlange1{
    .name = "Flange1",
    .description = "Simple flanger ",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}, .route = {1, 1},
         .level = {f(0x40, 0x10, 0x00, 0x00, 2.25f), f(0x40, 0x10, 0x00, 0x00, 2.25f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x42, 0x84, 0x4C, 0xCD, 66.15f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}, .route = {1, 1},
         .level = {f(0x40, 0x10, 0x00, 0x00, 2.25f), f(0x40, 0x10, 0x00, 0x00, 2.25f)}},
    },
    .sliders = {
        {.label = "Flange LFO  hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Delay ms",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0xC0, 0x00, 0x00, 1.5f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Delay Mod",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x61, 0x00, 0x00, 225.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x61, 0x00, 0x00, 225.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 114
constexpr PresetSheet kFlange2{
    .name = "Flange2",
    .description = "Another simple flanger.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x80, 0x00, 0x00, 0.25f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {1, modAudioInput, f(0x3E, 0xA8, 0xF5, 0xC2, 0.32999998f)}, .route = {1, 1},
         .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
    },
    .sliders = {
        {.label = "Flange Rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0x80, 0x00, 0x00, 0.25f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x04, 0x00, 0x00, 33.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x5C, 0x00, 0x00, 220.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x5C, 0x00, 0x00, 220.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 115
constexpr PresetSheet kFlangeVerb{
    .name = "FlangeVerb",
    .description = "Flanger feeds a series of 3 interconnected delays  for a reverberant flange effect.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x73, 0x33, 0x33, 0.95f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1},
         .level = {f(0x40, 0x73, 0x33, 0x33, 3.8f), f(0x40, 0x73, 0x33, 0x33, 3.8f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {2, modAudioInput, one}, .slot1 = {4, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x73, 0x33, 0x33, 3.8f), f(0x40, 0x73, 0x33, 0x33, 3.8f)}},
        {.m = 4, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x4E, 0xB8, 0x01, 3307.5002f),
         .slot0 = {4, modAudioInput, one}, .slot1 = {5, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x73, 0x33, 0x33, 3.8f), f(0x40, 0x73, 0x33, 0x33, 3.8f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x28, 0x21, 0x9A, 2690.1f),
         .slot0 = {5, modAudioInput, one}, .slot1 = {6, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x73, 0x33, 0x33, 3.8f), f(0x40, 0x73, 0x33, 0x33, 3.8f)}},
        // Slot 1 aims at module 3, which is off: it sends nothing.
        {.m = 6, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x59, 0xBE, 0x67, 3483.9001f),
         .slot0 = {6, modAudioInput, one}, .slot1 = {3, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x73, 0x33, 0x33, 3.8f), f(0x40, 0x73, 0x33, 0x33, 3.8f)}},
    },
    .sliders = {
        {.label = "Flange Rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xBE, 0x00, 0x00, 95.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Short Delay ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Long Delay ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x74, 0x00, 0x00, 61.0f),
         .targets = {target(5, fieldMainParam, one),
                     target(4, fieldMainParam, f(0x3F, 0x9D, 0x60, 0x86, 1.2295082f)),
                     target(6, fieldMainParam, f(0x3F, 0xA5, 0xC5, 0x3F, 1.295082f))}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xBE, 0x00, 0x00, 380.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one), target(4, fieldLevelLeft, one),
                     target(4, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xBE, 0x00, 0x00, 380.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 116
constexpr PresetSheet kYorlFlangers{
    .name = "Yorl Flangers",
    .description = "Self-modulating flanger, in which the envelope of the signal  is used to modulate the flanger "
                   "delay time. ",
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x42, 0xB0, 0x66, 0x67, 88.200005f),
         .slot0 = {1, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x45, 0x25, 0x60, 0x00, 2646.0f), .envelopeDecay = f(0x3F, 0x7F, 0xEE, 0xD6, 0.9997381f),
         .envelopeThreshold = zero, .slot0 = {2, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x2F, 0x00, 0x00, 175.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "EnvFol Time ms",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 117
constexpr PresetSheet kRandomFlange{
    .name = "Random Flange",
    .description = "A low-pass filtered noise is used to modulate the flanger delay time. ",
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}, .route = {1, 1},
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 4, .source = sourceNoise, .kind = kindLowpass, .filterFrequency = one, .filterQ = one,
         .slot0 = {2, modDelayTime, f(0x41, 0x70, 0x00, 0x00, 15.0f)}},
    },
    .sliders = {
        {.label = "Noise Cutoff Hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Filter Q Slope",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(4, fieldSecondParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x45, 0x7A, 0x00, 0x00, 4000.0f), .value = f(0x44, 0xBB, 0x80, 0x00, 1500.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x2F, 0x00, 0x00, 175.0f), .value = f(0x43, 0x0C, 0x00, 0x00, 140.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
    },
};

// Program 118
constexpr PresetSheet kSubmarine{
    .name = "Submarine",
    .description = "Flanger feeds a series of 3 interconnected delays for a reverberant metallic underwater sound. "
                   "Adjust Flange Time for different effects.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x7D, 0x70, 0xA3, 0.98999995f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1},
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x43, 0x5C, 0x80, 0x01, 220.50002f),
         .slot0 = {2, modAudioInput, f(0xBF, 0xE0, 0x00, 0x00, -1.75f)}, .slot1 = {4, modAudioInput, one},
         .route = {1, 1}, .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 4, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x4E, 0xB8, 0x01, 3307.5002f),
         .slot0 = {4, modAudioInput, f(0xBF, 0xE0, 0x00, 0x00, -1.75f)}, .slot1 = {5, modAudioInput, one},
         .route = {1, 1}, .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x28, 0x21, 0x9A, 2690.1f),
         .slot0 = {5, modAudioInput, f(0xBF, 0xE0, 0x00, 0x00, -1.75f)}, .slot1 = {6, modAudioInput, one},
         .route = {1, 1}, .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        // Slot 1 aims at module 3, which is off: it sends nothing.
        {.m = 6, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x59, 0xBE, 0x67, 3483.9001f),
         .slot0 = {6, modAudioInput, f(0xBF, 0xE0, 0x00, 0x00, -1.75f)}, .slot1 = {3, modAudioInput, one},
         .route = {1, 1}, .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
    },
    .sliders = {
        {.label = "Flange Rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Flange Time ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x42, 0xF4, 0x00, 0x00, 122.0f), .value = f(0x42, 0x74, 0x00, 0x00, 61.0f),
         .targets = {target(5, fieldMainParam, one),
                     target(4, fieldMainParam, f(0x3F, 0x9D, 0x60, 0x86, 1.2295082f)),
                     target(6, fieldMainParam, f(0x3F, 0xA5, 0xC5, 0x3F, 1.295082f))}},
        {.label = "Feedback",
         .min = f(0xC3, 0x2F, 0x00, 0x00, -175.0f), .max = zero, .value = f(0xC3, 0x2F, 0x00, 0x00, -175.0f),
         .targets = {target(2, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one),
                     target(5, fieldSlot0Amount, one), target(6, fieldSlot0Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one), target(4, fieldLevelLeft, one),
                     target(4, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 119
constexpr PresetSheet kTapeFlange{
    .name = "Tape Flange",
    .description = "Gentle tape flange.  Use for vocals, etc.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x26, 0x66, 0x66, 2.6f), f(0x40, 0x26, 0x66, 0x66, 2.6f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {1, modAudioInput, f(0xBE, 0x75, 0xC2, 0x8F, -0.24f)}, .route = {1, 1},
         .level = {f(0x40, 0x26, 0x66, 0x66, 2.6f), f(0x40, 0x26, 0x66, 0x66, 2.6f)}},
    },
    .sliders = {
        {.label = "Flange Rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC1, 0xC0, 0x00, 0x00, -24.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x82, 0x00, 0x00, 260.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x82, 0x00, 0x00, 260.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 120
constexpr PresetSheet kThruZeroFlange{
    .name = "Thru-Zero Flange",
    .description = "Through-zero tape flange. Depth & delay time vary pitch, Feedback varies sharpness.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {4, modAudioInput, one},
         .slot1 = {5, modAudioInput, one}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = zero,
         .slot0 = {5, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 4, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {0, modAudioInput, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {1, 1},
         .level = {f(0x40, 0x59, 0x99, 0x99, 3.3999999f), f(0x40, 0x59, 0x99, 0x99, 3.3999999f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {0, modAudioInput, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {1, 1},
         .level = {f(0x40, 0x59, 0x99, 0x99, 3.3999999f), f(0x40, 0x59, 0x99, 0x99, 3.3999999f)}},
    },
    .sliders = {
        {.label = "LFO rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0x99, 0x99, 0x9A, 0.3f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Delay time ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(4, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(4, fieldSlot0Amount, one), target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0xAA, 0x00, 0x00, 340.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 121
constexpr PresetSheet kVocalFlange{
    .name = "VocalFlange",
    .description = "Double flange for vocals",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindNone, .slot0 = {2, modAudioInput, one},
         .slot1 = {5, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x84, 0x4C, 0xCD, 264.6f),
         .slot0 = {1, modAudioInput, f(0x3E, 0xE6, 0x66, 0x66, 0.45f)}, .slot1 = {5, modAudioInput, one}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0xBE, 0xCC, 0xCC, 0xCC, -0.39999998f), .initialPhase = zero,
         .slot0 = {6, modDelayTime, f(0x3E, 0xAE, 0x14, 0x7B, 0.34f)}},
        {.m = 5, .source = sourceNone, .kind = kindNone, .slot0 = {6, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x6C, 0xCC, 0xCC, 3.6999998f), f(0x40, 0x6C, 0xCC, 0xCC, 3.6999998f)}},
        {.m = 6, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x84, 0x4C, 0xCD, 264.6f),
         .slot0 = {5, modAudioInput, f(0x3E, 0xE6, 0x66, 0x66, 0.45f)}, .route = {1, 1},
         .level = {f(0x40, 0x6C, 0xCC, 0xCC, 3.6999998f), f(0x40, 0x6C, 0xCC, 0xCC, 3.6999998f)}},
    },
    .sliders = {
        {.label = "LFO 1 hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "LFO 2 hz",
         .min = f(0xBF, 0x80, 0x00, 0x00, -1.0f), .max = f(0xBC, 0xF5, 0xC2, 0x8F, -0.03f),
         .value = f(0xBE, 0xCC, 0xCC, 0xCC, -0.39999998f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(0, fieldSlot0Amount, one),
                     target(4, fieldSlot0Amount, f(0x3F, 0x11, 0x11, 0x11, 0.56666666f))}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x34, 0x00, 0x00, 45.0f),
         .targets = {target(2, fieldSlot0Amount, one), target(6, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(2, fieldMainParam, one), target(6, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xB9, 0x00, 0x00, 370.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one)}},
    },
};

// Program 122
constexpr PresetSheet k2To1Flange{
    .name = "2 to 1 Flange",
    .description = "The left channel flanges at twice the rate of the right channel.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 0},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), zero}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xA0, 0x00, 0x00, 1.25f)}, .route = {1, 0},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), zero}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = zero,
         .slot0 = {6, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 5, .source = sourceRightInput, .kind = kindNone, .slot0 = {6, modAudioInput, one}, .route = {0, 1},
         .level = {zero, f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 6, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x04, 0x4C, 0xCD, 132.3f),
         .slot0 = {5, modAudioInput, f(0x3F, 0xA0, 0x00, 0x00, 1.25f)}, .route = {0, 1},
         .level = {zero, f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
    },
    .sliders = {
        {.label = "LFlange Rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3F, 0x19, 0x99, 0x9A, 0.6f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "RFlange Rate hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = one, .value = f(0x3E, 0x99, 0x99, 0x9A, 0.3f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "Flange Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xFA, 0x00, 0x00, 125.0f),
         .targets = {target(2, fieldSlot0Amount, one), target(6, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldLevelLeft, one), target(2, fieldLevelLeft, one), target(5, fieldLevelRight, one),
                     target(6, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// clang-format on

constexpr const PresetSheet* kFlanger[] = {
    &kEchoFlange,     &kEnvFolExtFlangeEcho, &kExtremeFlangeEcho, &kExtrFlangeEchoExpl, &kFlangeEcho, &kFlange1,
    &kFlange2,        &kFlangeVerb,          &kYorlFlangers,      &kRandomFlange,       &kSubmarine,  &kTapeFlange,
    &kThruZeroFlange, &kVocalFlange,         &k2To1Flange,
};
// The count of 15 matches programs 108 to 122 inclusive (122 - 108 + 1 = 15), and the array lists
// the sheets in that program order. Adding or dropping a sheet without changing this number stops
// the build, so the count and the list must change together.
static_assert(std::size(kFlanger) == 15);
// This check runs at compile time, so any sheet in the list that fails wellFormed stops the build.
static_assert(wellFormed(kFlanger));

}  // namespace
}  // namespace presets

// This is the only name in the file that sits outside the anonymous namespace, so it is the one
// entry other translation units can call to reach these sheets. It passes the caller's bank and
// first, unchanged, to presets::writeCategory together with all fifteen sheets.
long LoadFlangerPresets(ourSettingsRecord* bank, long first) {
    // The result is whatever writeCategory returns for this list. How first picks the starting
    // record and what the returned long counts are decided there, not in this function.
    return presets::writeCategory(bank, first, presets::kFlanger);
}
