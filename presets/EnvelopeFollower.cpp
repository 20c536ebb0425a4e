// The category "Envelope Follower": programs 54 to 62 of the bank.
//
// In every program an envelope follower hears an input and steers other modules with it: an oscillator's
// frequency and level, a filter's frequency, a gate, a delay time, a gain that flattens the input's
// envelope or makes one input channel follow the other's level.
//
// The records hold what their sheets give and the cleared record elsewhere (presets/ClearedBase.h); every
// module in use counts its frequencies in Hz. Where a slider shows a value, its targets may hold another:
// the program plays what is stored until the slider moves (programs 56, 57 and 60). Module 2 of
// "EnvRemover" carries a gain count of 1 in both channels, which silences its first sample.
#include <iterator>

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Each sheet below is built on this base through the PresetSheet alias, so the category name comes
// from here and not from each record. Stored values follow their sliders by fixed ratios. A time
// in samples is 44.1 times the milliseconds shown: 30 ms gives 1323 and 50 ms gives 2205. A level
// or modulation amount is the slider value over 100: Wet Mix 120 gives 1.2, and Clipping Gain 1500
// gives 15. A target's last argument scales further; in "Noise Gate", module 4's time is 1323 ×
// 1.1666666 ≈ 1543.5.
constexpr BaseSheet kEnvelopeFollowerBase = clearedBase("Envelope Follower");
using PresetSheet = PresetSheetOf<kEnvelopeFollowerBase>;

// clang-format off

// Program 54
constexpr PresetSheet kAmplEnvToFreqEnv{
    .name = "Ampl Env -> Freq Env",
    .description = "The amplitude envelope of the input controls the frequency envelope of a distorted sine wave.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f), .envelopeDecay = f(0x3F, 0x7F, 0xDD, 0xAC, 0.9994762f),
         .envelopeThreshold = zero, .slot0 = {1, modFrequency, f(0x3F, 0x40, 0x00, 0x00, 0.75f)},
         .slot1 = {1, modAmplitude, one}},
        {.m = 1, .source = sourceSine, .kind = kindPower, .rateUnit = rateHertz,
         .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f), .initialPhase = zero,
         .powerExponent = f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f), .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Freq Mod Depth",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0x96, 0x00, 0x00, 75.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Carrier Freq Hz",
         .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x44, 0x5C, 0x00, 0x00, 880.0f),
         .value = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Distort Power",
         .min = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f), .max = f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f),
         .value = f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 55
constexpr PresetSheet kDeClipper{
    .name = "DeClipper",
    .description = "Simple Declipper for signals recorded too hot. EnvFol sees a clipped signal, smoothes it by "
                   "lowering the Lowpass Freq. Adjust Thresh, Filt Mod Depth.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f), .envelopeDecay = f(0x3F, 0x7F, 0xDD, 0xAC, 0.9994762f),
         .envelopeThreshold = f(0x3F, 0x7A, 0xE1, 0x47, 0.97999996f), .slot0 = {1, modAudioInput, one}},
        {.m = 1, .source = sourceNone, .kind = kindDcOffset, .rateUnit = rateHertz, .dcOffset = one,
         .slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 2, .source = sourceNone, .kind = kindPower, .rateUnit = rateHertz, .powerExponent = one,
         .slot0 = {5, modFilterFrequency, f(0xBF, 0x6E, 0x14, 0x7B, -0.93f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f),
         .slot0 = {5, modAudioInput, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
        {.m = 5, .source = sourceNone, .kind = kindLowpass, .rateUnit = rateHertz,
         .filterFrequency = f(0x46, 0x9C, 0x54, 0x00, 20010.0f), .filterQ = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldMainParam, one), target(4, fieldMainParam, one)}},
        {.label = "Declip Thresh",
         .min = zero, .max = f(0x43, 0x2A, 0x00, 0x00, 170.0f), .value = f(0x42, 0xC4, 0x00, 0x00, 98.0f),
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Fudge Factor",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Filt Mod Depth",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC2, 0xBA, 0x00, 0x00, -93.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Lowpass Freq",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x47, 0x1C, 0x40, 0x00, 40000.0f),
         .value = f(0x46, 0x9C, 0x54, 0x00, 20010.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
    },
};

// Program 56
constexpr PresetSheet kDrumsGateBass{
    .name = "Drums Gate Bass",
    .description = "Put bass on the left, drums on the right. Tracks the amplitude of the drums and uses it to gate "
                   "the bass.",
    .modules = {
        {.m = 0, .source = sourceRightInput, .kind = kindNone, .rateUnit = rateHertz, .route = {0, 1},
         .level = {zero, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}},
        {.m = 1, .source = sourceRightInput, .kind = kindNone, .rateUnit = rateHertz,
         .slot0 = {2, modAudioInput, f(0x40, 0xA0, 0x00, 0x00, 5.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x43, 0xDC, 0x80, 0x01, 441.00003f), .envelopeDecay = f(0x3F, 0x7F, 0x99, 0x13, 0.9984295f),
         .envelopeThreshold = zero, .slot0 = {6, modAmplitude, one}},
        {.m = 6, .source = sourceLeftInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 0},
         .level = {f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), zero}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = one, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x20, 0x66, 0x66, 10.025f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Left Out Amp",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(6, fieldLevelLeft, one)}},
        {.label = "Right Out Amp",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(0, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 57
constexpr PresetSheet kEnvFolToCombFilter{
    .name = "EnvFol -> Comb Filter",
    .description = "We track the amplitude envelope of the input and use it to delay-modulate  a comb filter, "
                   "resulting in a non-mechanical flange sweep.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x78, 0x10, 0x01, 3969.0002f),
         .envelopeDecay = f(0x3F, 0x7F, 0xF4, 0x8E, 0.99982536f), .envelopeThreshold = zero,
         .slot0 = {2, modDelayTime, f(0x3F, 0x55, 0x81, 0x05, 0.83399993f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz,
         .slot0 = {1, modAudioInput, one}, .slot1 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x42, 0xB9, 0x38, 0x51, 92.60999f),
         .slot0 = {1, modAudioInput, f(0x40, 0x05, 0x4F, 0xDF, 2.083f)}, .route = {1, 1},
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0xBF, 0xA6, 0x66, 0x66, -1.3f)}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xB4, 0x0A, 0x3D, 90.02f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Comb Delay ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x06, 0x66, 0x66, 2.1f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xA6, 0xCC, 0xCC, 83.399994f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x70, 0x00, 0x00, 240.0f), .value = f(0x43, 0x50, 0x51, 0xEC, 208.32f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x20, 0x00, 0x00, 160.0f), .value = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, f(0xBF, 0x80, 0x00, 0x00, -1.0f))}},
        {},  // slider 5 not in use
    },
};

// Program 58
constexpr PresetSheet kEnvFolToRingMod{
    .name = "EnvFol -> Ring Mod",
    .description = "We track the amplitude envelope of the input and use that to control the Ring Modulation "
                   "frequency, avoiding a fixed or repetitive ring mod sound.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x09, 0xD0, 0x00, 2205.0f), .envelopeDecay = f(0x3F, 0x7F, 0xEB, 0x67, 0.9996857f),
         .envelopeThreshold = zero, .slot0 = {1, modFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x43, 0x96, 0x00, 0x00, 300.0f), .initialPhase = zero, .slot0 = {2, modRing, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {one, one}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {one, one}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Freq Mod",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Carrier Freq hz",
         .min = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .max = f(0x44, 0x16, 0x00, 0x00, 600.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 59
constexpr PresetSheet kEnvFolToRingMod2{
    .name = "EnvFol->RingMod 2",
    .description = "A weirder Envelope Follower -> Ring Mod patch.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x46, 0x47, 0x7B, 0xCE, 12766.951f), .envelopeDecay = f(0x3F, 0x7F, 0xFC, 0x71, 0.9999457f),
         .envelopeThreshold = zero, .slot0 = {1, modFrequency, f(0x40, 0x14, 0x7A, 0xE1, 2.32f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x44, 0x8D, 0x96, 0x66, 1132.7f), .initialPhase = zero,
         .slot0 = {2, modRing, f(0x40, 0x14, 0xCC, 0xCD, 2.325f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindSampleHold, .rateUnit = rateHertz,
         .timeSamples = f(0x46, 0x50, 0xC9, 0x33, 13362.3f), .slot0 = {0, modFrequency, one},
         .slot1 = {1, modFrequency, f(0x40, 0x9B, 0xD7, 0x0A, 4.87f)}, .route = {1, 1},
         .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
    },
    .sliders = {
        {.label = "AM Depth",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x68, 0x00, 0x00, 232.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Sine Freq Hz",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x8D, 0x96, 0x66, 1132.7f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "RingMod Depth",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x68, 0x80, 0x00, 232.5f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Freq Mod Depth",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x43, 0xF3, 0x80, 0x00, 487.0f),
         .targets = {target(4, fieldSlot1Amount, one)}},
        {.label = "EnvFol Time ms",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x90, 0xC0, 0x00, 289.5f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one), target(4, fieldLevelLeft, one),
                     target(4, fieldLevelRight, one)}},
    },
};

// Program 60
constexpr PresetSheet kEnvRemover{
    .name = "EnvRemover",
    .description = "The envelope is inverted, shifted, and used to AM the original signal to remove the envelope. "
                   "Adjust parameters to work with your material.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x09, 0xD0, 0x00, 2205.0f), .envelopeDecay = f(0x3F, 0x7F, 0xEB, 0x67, 0.9996857f),
         .envelopeThreshold = zero, .slot0 = {4, modAudioInput, f(0xBF, 0xC0, 0x00, 0x00, -1.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x09, 0xD0, 0x00, 2205.0f), .slot0 = {2, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .rateUnit = rateHertz, .gainModCount = {1, 1},
         .route = {1, 1}, .level = {f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f), f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}},
        {.m = 4, .source = sourceNone, .kind = kindDcOffset, .rateUnit = rateHertz,
         .dcOffset = f(0xBF, 0x00, 0x00, 0x00, -0.5f), .slot0 = {2, modAmplitude, one}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x1E, 0xB8, 50.03f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one)}},
        {.label = "AmpMod Depth",
         .min = f(0xC3, 0xFA, 0x00, 0x00, -500.0f), .max = zero, .value = f(0xC3, 0x16, 0x00, 0x00, -150.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "DC Offset",
         .min = f(0xC3, 0x96, 0x00, 0x00, -300.0f), .max = zero, .value = f(0xC2, 0x48, 0x00, 0x00, -50.0f),
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x20, 0x00, 0x00, 160.0f), .value = f(0x42, 0xDC, 0x00, 0x00, 110.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 61
constexpr PresetSheet kNoiseGate{
    .name = "Noise Gate",
    .description = "Noise Gate boosts the EnvFol output, clips it, and modulates the source. Raise EnvFol Thresh "
                   "&/or lower Clipping Gain to increase sensitivity.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f), .envelopeDecay = f(0x3F, 0x7F, 0xDD, 0xAC, 0.9994762f),
         .envelopeThreshold = f(0x3D, 0x4C, 0xCC, 0xCC, 0.049999997f), .slot0 = {1, modAudioInput, one}},
        {.m = 1, .source = sourceNone, .kind = kindDcOffset, .rateUnit = rateHertz, .dcOffset = one,
         .slot0 = {2, modAudioInput, f(0x41, 0x70, 0x00, 0x00, 15.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindPower, .rateUnit = rateHertz, .powerExponent = one,
         .slot0 = {4, modRing, one}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .rateUnit = rateHertz,
         .timeSamples = f(0x44, 0xC0, 0xF0, 0x00, 1543.5f), .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldMainParam, one), target(4, fieldMainParam, f(0x3F, 0x95, 0x55, 0x55, 1.1666666f))}},
        {.label = "EnvFol Thresh",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Clipping Gain",
         .min = zero, .max = f(0x45, 0x3B, 0x80, 0x00, 3000.0f), .value = f(0x44, 0xBB, 0x80, 0x00, 1500.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 62
constexpr PresetSheet kSubliminalizer{
    .name = "Subliminalizer",
    .description = "Put spoken voice on the left, music on the right. Tracks the music's level & drops the level of "
                   "the voice whenever the music gets soft.",
    .modules = {
        {.m = 0, .source = sourceRightInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 1, .source = sourceRightInput, .kind = kindEnvelopeFollower, .rateUnit = rateHertz,
         .timeSamples = f(0x45, 0x09, 0xD0, 0x00, 2205.0f), .envelopeDecay = f(0x3F, 0x7F, 0xEB, 0x67, 0.9996857f),
         .envelopeThreshold = zero, .slot0 = {2, modAmplitude, one}},
        {.m = 2, .source = sourceLeftInput, .kind = kindNone, .rateUnit = rateHertz, .route = {1, 1},
         .level = {f(0x3E, 0x8A, 0x3D, 0x70, 0.26999998f), f(0x3E, 0x8A, 0x3D, 0x70, 0.26999998f)}},
    },
    .sliders = {
        {.label = "Voice Level",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xD8, 0x00, 0x00, 27.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Music Level",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {.label = "EnvFol Time ms",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// clang-format on

constexpr const PresetSheet* kEnvelopeFollower[] = {
    &kAmplEnvToFreqEnv, &kDeClipper,  &kDrumsGateBass, &kEnvFolToCombFilter, &kEnvFolToRingMod,
    &kEnvFolToRingMod2, &kEnvRemover, &kNoiseGate,     &kSubliminalizer,
};
// The nine entries match programs 54 to 62 one for one, in the order of the headings above, from
// "Ampl Env -> Freq Env" to "Subliminalizer". Adding or dropping a sheet stops the build here
// until this count is changed to match.
static_assert(std::size(kEnvelopeFollower) == 9);
// Runs at compile time over every sheet in the array, so a sheet that fails this check is a build
// error before any record can be written.
static_assert(wellFormed(kEnvelopeFollower));

}  // namespace
}  // namespace presets

// This is the file's only name with external linkage, because the sheets and the array sit in an
// anonymous namespace and can be reached from elsewhere only through this call. It passes bank,
// first and the nine sheets to writeCategory and returns that call's result unchanged, so what
// first and the return value mean is decided there.
long LoadEnvelopeFollowerPresets(ourSettingsRecord* bank, long first) {
    return presets::writeCategory(bank, first, presets::kEnvelopeFollower);
}
