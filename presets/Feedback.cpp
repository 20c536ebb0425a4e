// The category "Feedback": programs 63 to 69 of the bank.
//
// Delay lines whose output returns to their input: a square wave switching the delay time ("Alt
// Feedback"), an echo loop through a swept bandpass (the three "Echo/Feedback" programs) and loops that an
// envelope follower on the input steers ("EnvFol->Feedback", 2 and 3). In "EnvFol->Feedback" and
// "EnvFol->Feedback2" a loud input lifts the loop gain above 1; the stored values stay as they are, and
// the engine's runaway guard keeps the output bounded.
//
// The records hold what their sheets give and the cleared record elsewhere (presets/ClearedBase.h); every
// module in use counts its frequencies in Hz. Where a slider shows a value, its targets may hold another:
// the program plays what is stored until the slider moves (programs 64, 66, 67 and 68).
#include <iterator>

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Unlike the FM sheets, every module here sets .rateUnit = rateHertz itself. Echo/Feedback1
// spreads one Output Volume slider over unequal levels. At 50, factor one gives module 2 levels of
// 0.5, and factor 0.62 gives modules 0 and 1 levels of 0.31, the values stored. Echo/Feedback2 and
// 3 put factor -1 on module 2's right level. So 120 stores 1.1999999 and -1.1999999 there, and 140
// stores 1.4 and -1.4. Echo/Feedback3 splits its delays by route: module 1 reaches only the left
// bus at 1.4, and module 0 only the right.
constexpr BaseSheet kFeedbackBase = clearedBase("Feedback");
using PresetSheet = PresetSheetOf<kFeedbackBase>;

// clang-format off

// Program 63
constexpr PresetSheet kAltFeedback{
    .name = "Alt Feedback",
    .description = "Alternates between two flavors of feedback distortion.",
    .modules = {
        {.m = 0, .source = sourceSquare, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f), .initialPhase = zero, .slot0 = {1, modDelayTime, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x43, 0xC6, 0x73, 0x34, 396.90002f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x90, 0xE5, 0x60, 1.132f)}, .route = {1, 1},
         .level = {f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .rateUnit = rateHertz,
         .slot0 = {1, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .route = {1, 1},
         .level = {f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xC8, 0x00, 0x00, 25.0f), .value = f(0x41, 0x10, 0x00, 0x00, 9.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x1B, 0x00, 0x00, 155.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Square Rate Hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 64
constexpr PresetSheet kEchoFeedback1{
    .name = "Echo/Feedback1",
    .description = "An echo loop in which the signal goes through a slowly-swept lowpass filter each time through, "
                   "simulating recording tape feedback with a moving mic.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {f(0x3E, 0x9E, 0xB8, 0x52, 0.31f), f(0x3E, 0x9E, 0xB8, 0x52, 0.31f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}, .route = {1, 1},
         .level = {f(0x3E, 0x9E, 0xB8, 0x52, 0.31f), f(0x3E, 0x9E, 0xB8, 0x52, 0.31f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindBandpass, .rateUnit = rateHertz,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one,
         .slot0 = {1, modAudioInput, f(0x40, 0x40, 0x00, 0x00, 3.0f)}, .route = {1, 1},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .initialPhase = zero,
         .slot0 = {2, modFilterFrequency, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
    },
    .sliders = {
        {.label = "Echo Time ms",
         .min = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .max = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Lowpass Freq hz",
         .min = f(0x43, 0xE1, 0x00, 0x00, 450.0f), .max = f(0x44, 0x09, 0x80, 0x00, 550.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Filter LFO hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
         .value = f(0x3E, 0x9A, 0x02, 0x75, 0.3008f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = f(0x42, 0x8C, 0x00, 0x00, 70.0f), .max = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(1, fieldLevelRight, f(0x3F, 0x1E, 0xB8, 0x52, 0.62f)),
                     target(1, fieldLevelLeft, f(0x3F, 0x1E, 0xB8, 0x52, 0.62f)),
                     target(0, fieldLevelRight, f(0x3F, 0x1E, 0xB8, 0x52, 0.62f)),
                     target(0, fieldLevelLeft, f(0x3F, 0x1E, 0xB8, 0x52, 0.62f))}},
    },
};

// Program 65
constexpr PresetSheet kEchoFeedback2{
    .name = "Echo/Feedback2",
    .description = "Echo loop in which the signal goes through a slowly-swept bandpass filter each time through, "
                   "simulating recording tape feedback with a moving mic.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindBandpass, .rateUnit = rateHertz,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one,
         .slot0 = {1, modAudioInput, f(0x40, 0x40, 0x00, 0x00, 3.0f)}, .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0xBF, 0x99, 0x99, 0x99, -1.1999999f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x9A, 0.6f), .initialPhase = zero,
         .slot0 = {2, modFilterFrequency, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
    },
    .sliders = {
        {.label = "Echo Time ms",
         .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Bandpass Frq hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0xAF, 0x00, 0x00, 350.0f), .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Filter LFO hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3F, 0x19, 0x99, 0x9A, 0.6f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, f(0xBF, 0x80, 0x00, 0x00, -1.0f)),
                     target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(0, fieldLevelLeft, one),
                     target(0, fieldLevelRight, one)}},
    },
};

// Program 66
constexpr PresetSheet kEchoFeedback3{
    .name = "Echo/Feedback3",
    .description = "Echo loop in which the signal goes through a slowly-swept bandpass filter each time through, "
                   "simulating recording tape feedback with a moving mic.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f), .route = {0, 1},
         .level = {zero, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f),
         .slot0 = {2, modAudioInput, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}, .route = {1, 0},
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), zero}},
        {.m = 2, .source = sourceStereoInput, .kind = kindBandpass, .rateUnit = rateHertz,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one,
         .slot0 = {1, modAudioInput, f(0x40, 0x39, 0x99, 0x99, 2.8999999f)}, .route = {1, 1},
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), f(0xBF, 0xB3, 0x33, 0x33, -1.4f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .initialPhase = zero,
         .slot0 = {2, modFilterFrequency, f(0x3F, 0x33, 0x33, 0x33, 0.7f)}},
    },
    .sliders = {
        {.label = "Echo Time ms",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Bandpass Frq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x91, 0x00, 0x00, 290.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Filter LFO hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3E, 0x80, 0x00, 0x00, 0.25f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x8C, 0x00, 0x00, 70.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x43, 0x0C, 0x00, 0x00, 140.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, f(0xBF, 0x80, 0x00, 0x00, -1.0f)),
                     target(1, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 67
constexpr PresetSheet kEnvFolToFeedback{
    .name = "EnvFol->Feedback",
    .description = "The sound's amplitude envelope controls the depth of the feedback, for various robotic or "
                   "metallic aftereffects. DelayTime controls pitch.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x43, 0x5C, 0x80, 0x01, 220.50002f), .envelopeDecay = f(0x3F, 0x7F, 0x32, 0x4F, 0.9968614f),
         .envelopeThreshold = zero, .slot0 = {2, modSlot0Amount, f(0x40, 0x39, 0x99, 0x99, 2.8999999f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f), .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {one, one}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .rateUnit = rateHertz, .slot0 = {1, modAudioInput, one},
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "EnvFol Time ms",
         .min = one, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x40, 0xA0, 0x93, 0x75, 5.018f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "EnvFol Thresh",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Env->FB Depth",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x91, 0x00, 0x00, 290.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
    },
};

// Program 68
constexpr PresetSheet kEnvFolToFeedback2{
    .name = "EnvFol->Feedback2",
    .description = "The sound's amplitude envelope controls the depth of the feedback, for various robotic or "
                   "metallic aftereffects. DelayTime controls pitch.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x43, 0x5C, 0x80, 0x01, 220.50002f), .envelopeDecay = f(0x3F, 0x7F, 0x32, 0x4F, 0.9968614f),
         .envelopeThreshold = f(0x3F, 0x3F, 0x3B, 0x64, 0.747f),
         .slot0 = {2, modSlot0Amount, f(0x40, 0x33, 0x33, 0x33, 2.8f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x03, 0x79, 0x1F, 2103.57f), .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {one, one}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .rateUnit = rateHertz,
         .slot0 = {1, modAudioInput, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x3E, 0xCC, 0xCC, 47.699997f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "EnvFol Time ms",
         .min = one, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x40, 0xA0, 0x93, 0x75, 5.018f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "EnvFol Thresh",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x95, 0x66, 0x66, 74.7f),
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Env->FB Depth",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x8C, 0x00, 0x00, 280.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
    },
};

// Program 69
constexpr PresetSheet kEnvFolToFeedback3{
    .name = "EnvFol->Feedback3",
    .description = "The sound's amplitude envelope controls the feedback's delay time, for various robotic or "
                   "metallic effects. DelayTime controls pitch.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x09, 0xD0, 0x00, 2205.0f), .envelopeDecay = f(0x3F, 0x7F, 0xEB, 0x67, 0.9996857f),
         .envelopeThreshold = zero, .slot0 = {1, modDelayTime, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f), .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {one, one}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .rateUnit = rateHertz,
         .slot0 = {1, modAudioInput, f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f)}, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "EnvFol Thresh",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x2F, 0x00, 0x00, 175.0f), .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
    },
};

// clang-format on

constexpr const PresetSheet* kFeedback[] = {
    &kAltFeedback,      &kEchoFeedback1,     &kEchoFeedback2,     &kEchoFeedback3,
    &kEnvFolToFeedback, &kEnvFolToFeedback2, &kEnvFolToFeedback3,
};
// Seven entries in the order of Program 63 to 69 above; the build fails if one is added or dropped
// without changing 7. Delay sliders read in ms while the modules store samples at 44.1 per ms.
// Thus 9 ms gives Alt Feedback's 396.90002 and 150 ms the echo modules' 6615.0005. Likewise 30 ms
// gives the 1323 of EnvFol->Feedback and Feedback3, and 47.7 ms the 2103.57 of Feedback2.
// EnvFol->Feedback3's follower time of 50 ms gives 2205.
static_assert(std::size(kFeedback) == 7);
// Each loop is two slot-0 links of kind modAudioInput pointing at each other. Alt Feedback's delay
// 1 sends to module 2 at 1.132, and module 2 returns to 1 at 1.5, the value its Feedback slider of
// 150 names. The echo programs pair delay 1 with bandpass 2, whose frequency sine 4 sweeps through
// modFilterFrequency. In EnvFol->Feedback and Feedback2, follower 0 aims modSlot0Amount at module
// 2, whose slot 0 holds the return to module 1. In Feedback3 it aims modDelayTime at module 1
// instead.
static_assert(wellFormed(kFeedback));

}  // namespace
}  // namespace presets

// Entry point with external linkage. kFeedback lives in an unnamed namespace, so other translation
// units cannot name these seven sheets and reach them through this function.
long LoadFeedbackPresets(ourSettingsRecord* bank, long first) {
    // bank and first pass through unchanged, and the long returned is writeCategory's own result;
    // nothing here checks or adjusts it.
    return presets::writeCategory(bank, first, presets::kFeedback);
}
