// The category "User Presets": programs 231 to 249 of the bank.
//
// Nineteen programs of mixed character: distortions (Cop Radio, Radio Prometheus), swept delays inside
// feedback loops (Evil Triplets, Extreme Wow&Flutter, HyPeR WaRp, MultiVox 6 and Sine, Spasms, Subtle
// Boings, Super Flanger, WeirdChorus), flangers and echoes (FlangerHell, GrittyDelays, PA Effect), filter
// effects (Paraboost Eq, Ring Worm, The Blech, The Cauldron) and a ring modulator that follows the pitch
// (PTrk -> RM -> DDL).
//
// Several programs store a module field that differs from what its slider writes at the value it shows
// (a frequency, a delay time, a slot amount or a level); the program runs with the stored field until the
// slider is first set. Every field that a sheet leaves out holds the blank values of TremoloUserBlank.h,
// modules without a row included. The stored slice lengths are replaced when a program becomes current.
#include <iterator>

#include "presets/PresetSheet.h"
#include "presets/Presets.h"
#include "presets/TremoloUserBlank.h"

namespace presets {
namespace {

// Uses the same builder as the Tremolo category, so only the category name differs. The base's
// slice length is 1, yet only five sheets here store 1 (Cop Radio, Paraboost Eq, Radio Prometheus,
// Ring Worm, The Blech), and these are just the sheets with no kindDelay module. The other
// fourteen each have at least one delay module and store 16384 (Evil Triplets alone), 24576 or
// 49152. A new sheet with a delay keeps this pattern only by giving its own length. Module 3 has a
// row only in GrittyDelays and Radio Prometheus, and module 7 only in Radio Prometheus.
constexpr BaseSheet kUserPresetsBase = tremoloUserBase("User Presets");
using PresetSheet = PresetSheetOf<kUserPresetsBase>;

// clang-format off

// Program 231: the exponent slider distorts harder the lower it goes; its label holds a blank after the
// hyphen, and the description two blanks after its first sentence.
constexpr PresetSheet kCopRadio{
    .name = "Cop Radio",
    .description = "The distortion slider works backwards.  The high mix & hipass vol sliders mix the undistorted "
                   "highs back into the signal.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPower, .powerExponent = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .slot0 = {1, modAudioInput, one}, .route = {0, 0}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x44, 0x53, 0x00, 0x00, 844.0f),
         .filterQ = one, .level = {f(0x3F, 0x33, 0x33, 0x33, 0.7f), f(0x3F, 0x33, 0x33, 0x33, 0.7f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0xBD, 0x00, 0x00, 378.0f), .filterQ = one,
         .level = {f(0x40, 0x67, 0xAE, 0x14, 3.62f), f(0x40, 0x67, 0xAE, 0x14, 3.62f)}},
    },
    .sliders = {
        {.label = "Distor- tion",
         .min = zero, .max = one, .value = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "DistRoll off hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x45, 0x7A, 0x00, 0x00, 4000.0f),
         .value = f(0x44, 0x53, 0x00, 0x00, 844.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "HighMix Freq hz",
         .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x45, 0xBB, 0x80, 0x00, 6000.0f),
         .value = f(0x43, 0xBD, 0x00, 0x00, 378.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Lowpass Volume",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x8C, 0x00, 0x00, 70.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Hipass Volume",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xB5, 0x00, 0x00, 362.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 232: the phase slider's label begins with the degree sign (Mac Roman 0xA1).
constexpr PresetSheet kEvilTriplets{
    .name = "Evil Triplets",
    .description = "Evil Triplets Speech Deconstructor",
    .delaySliceLength = 16384,
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindDelay, .oscFrequency = f(0x40, 0x39, 0x99, 0x9A, 2.9f),
         .initialPhase = f(0x40, 0x24, 0x33, 0x59, 2.565634f), .timeSamples = f(0x45, 0xCA, 0xFF, 0x71, 6495.93f),
         .slot0 = {1, modDelayTime, f(0x3F, 0x13, 0x74, 0xBC, 0.576f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x1D, 0xA8, 0x53, 2522.5203f),
         .slot0 = {2, modAudioInput, f(0x3D, 0x9F, 0xBE, 0x77, 0.078f)},
         .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .slot0 = {1, modAudioInput, f(0x3F, 0x00, 0x00, 0x00, 0.5f)},
         .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xCC, 0xA6, 0xCE, 6548.8506f),
         .slot0 = {0, modSlot0Amount, zero},
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x66, 0x66, 0x66, 57.6f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "LFO rate Hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x39, 0x99, 0x9A, 2.9f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "\xA1 InitPhase",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x13, 0x00, 0x00, 147.0f),
         .targets = {target(0, fieldPhase, one)}},
        {.label = "ms Time",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x14, 0x80, 0x00, 148.5f),
         .targets = {target(4, fieldMainParam, one), target(0, fieldMainParam, f(0x3F, 0x7D, 0xEE, 0x6B, 0.9919192f)),
                     target(1, fieldMainParam, f(0x3E, 0xC5, 0x36, 0xFE, 0.38518518f))}},
        {.label = "Evilness",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = zero,
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one),
                     target(1, fieldLevelLeft, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(1, fieldLevelRight, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(2, fieldLevelLeft, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(2, fieldLevelRight, f(0x40, 0x00, 0x00, 0x00, 2.0f))}},
    },
};

// Program 233: module 0's rate, module 1's delay and module 2's return lie a step or two below what their
// sliders write at 0.8, 38.2 and 23.2.
constexpr PresetSheet kExtremeWowFlutter{
    .name = "Extreme Wow&Flutter",
    .description = "Extreme Wow & Flutter.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f),
         .initialPhase = f(0x3F, 0xB4, 0xF4, 0xAB, 1.4137167f),
         .slot0 = {1, modDelayTime, f(0x3F, 0x40, 0x00, 0x00, 0.75f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0xD2, 0x93, 0xD6, 1684.6199f),
         .slot0 = {2, modAudioInput, f(0x3E, 0xD8, 0x10, 0x61, 0.42199996f)},
         .level = {f(0x40, 0x30, 0x00, 0x00, 2.75f), f(0x40, 0x30, 0x00, 0x00, 2.75f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x3E, 0x6D, 0x91, 0x67, 0.23199998f)},
         .level = {f(0x40, 0x30, 0x00, 0x00, 2.75f), f(0x40, 0x30, 0x00, 0x00, 2.75f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x96, 0x00, 0x00, 75.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0x18, 0xCC, 0xCD, 38.2f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xB9, 0x99, 0x9A, 23.2f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "LFO Freq",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .value = f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "\xA1 InitPhase",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x42, 0xA2, 0x00, 0x00, 81.0f),
         .targets = {target(0, fieldPhase, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xAF, 0x00, 0x00, 350.0f), .value = f(0x43, 0x89, 0x80, 0x00, 275.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 234: the LFO runs at 0.7 Hz, the flanger delay at 83.79 samples and both flanger feedbacks at
// 1.054, not at what sliders 0, 1 and 2 show. The description ends in a blank.
constexpr PresetSheet kFlangerHell{
    .name = "FlangerHell",
    .description = "Flanger with feedback and echo. ",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .initialPhase = zero, .slot0 = {2, modDelayTime, one}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0x86, 0xE9, 0x79, 1.054f)}, .slot1 = {4, modAudioInput, one},
         .route = {0, 0}, .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x42, 0xA7, 0x94, 0x7B, 83.79f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x86, 0xE9, 0x79, 1.054f)}, .slot1 = {4, modAudioInput, one},
         .route = {0, 0}, .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 4, .source = sourceNone, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .level = {f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f), f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f)}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x21, 0x84, 0x29, 10337.04f),
         .slot0 = {4, modAudioInput, f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "LFO on flange",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3F, 0x27, 0xAE, 0x14, 0.655f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay on flange",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0xED, 0x0E, 0x56, 1.852f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback flange",
         .min = zero, .max = f(0x42, 0xD4, 0x00, 0x00, 106.0f), .value = f(0x42, 0xD2, 0xBA, 0x5E, 105.364f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Echo time",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x6A, 0x66, 0x66, 234.4f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(5, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 235: module 4's delay is stored as 2831.22 samples, not 2.2307692 times slider 1's 28.8 ms;
// module 4's slot 0 aims at module 5, which is off.
constexpr PresetSheet kGrittyDelays{
    .name = "GrittyDelays",
    .description = "The module adds a gritty, vibrating delay to your sound.",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {2, modDelayTime, f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f)}, .route = {0, 0},
         .level = {f(0x3E, 0x99, 0x99, 0x9A, 0.3f), f(0x3E, 0x99, 0x99, 0x9A, 0.3f)}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x44, 0x1A, 0x00, 0x00, 616.0f),
         .filterQ = one, .slot0 = {2, modAudioInput, one},
         .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x9E, 0xC2, 0x90, 1270.0801f),
         .slot0 = {4, modAudioInput, one}, .route = {0, 0}, .level = {one, f(0x40, 0x61, 0x68, 0x73, 3.522f)}},
        {.m = 3, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x44, 0x9A, 0x00, 0x00, 1232.0f), .filterQ = one,
         .slot0 = {1, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
        {.m = 4, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x30, 0xF3, 0x85, 2831.22f),
         .slot0 = {5, modAudioInput, one}, .slot1 = {1, modAudioInput, f(0x40, 0x44, 0x9B, 0xA6, 3.072f)},
         .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
    },
    .sliders = {
        {.label = "Lowpass freq hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x9A, 0x00, 0x00, 1232.0f),
         .targets = {target(3, fieldMainParam, one), target(1, fieldMainParam, f(0x3F, 0x00, 0x00, 0x00, 0.5f))}},
        {.label = "Short delay ms",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x41, 0xE6, 0x66, 0x66, 28.8f),
         .targets = {target(2, fieldMainParam, one), target(4, fieldMainParam, f(0x40, 0x0E, 0xC4, 0xEC, 2.2307692f))}},
        {.label = "LFO Freq Hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x5C, 0x00, 0x00, 220.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(3, fieldLevelLeft, one), target(3, fieldLevelRight, one),
                     target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 236: module 2's feedback is stored as 0.454 and module 4's levels as 0.533, not what sliders 2
// and 5 write. The description has two blanks after its first word.
constexpr PresetSheet kHyperWarp{
    .name = "HyPeR WaRp",
    .description = "WaRpEd  Pitch Shifting & LFO Modulation",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = f(0x3F, 0xA8, 0xAB, 0x2B, 1.3177236f),
         .slot0 = {1, modDelayTime, f(0x3F, 0xBF, 0x7C, 0xEE, 1.496f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x4C, 0xCA, 0x16, 3276.6304f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x90, 0xE5, 0x60, 1.132f)},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .slot0 = {1, modAudioInput, f(0x3E, 0xE8, 0x72, 0xB0, 0.454f)},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x45, 0x8B, 0x0D, 0x87, 4449.691f), .envelopeDecay = f(0x3F, 0x7F, 0xF5, 0xCB, 0.99984425f),
         .envelopeThreshold = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f),
         .slot0 = {0, modRing, f(0x3E, 0x9B, 0x22, 0xD0, 0.30299997f)},
         .level = {f(0x3F, 0x08, 0x72, 0xB0, 0.533f), f(0x3F, 0x08, 0x72, 0xB0, 0.533f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x15, 0x99, 0x9A, 149.6f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0x94, 0x99, 0x9A, 74.3f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0x8C, 0x00, 0x00, 70.0f), .value = f(0x42, 0x35, 0x70, 0xA4, 45.36f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "RingMod Depth",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xF2, 0x66, 0x66, 30.3f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "LFO Freq Hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(4, fieldLevelLeft, f(0x3E, 0x88, 0x88, 0x89, 0.26666668f)),
                     target(4, fieldLevelRight, f(0x3E, 0x88, 0x88, 0x89, 0.26666668f))}},
    },
};

// Program 237: module 0 is a sawtooth, though the description speaks of a triangle. Its rate, module 2's
// return and module 2's levels are stored apart from what sliders 0, 4 and 5 write.
constexpr PresetSheet kMultiVox6{
    .name = "MultiVox 6",
    .description = "MultiVox effect using triangle wave and feedback.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x3F, 0x66, 0x66, 0x66, 0.9f),
         .initialPhase = zero, .slot0 = {2, modDelayTime, f(0x3F, 0x3D, 0x70, 0xA4, 0.74f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3E, 0xD4, 0xFD, 0xF3, 0.41599998f)},
         .level = {f(0x40, 0x26, 0x66, 0x66, 2.6f), f(0x40, 0x26, 0x66, 0x66, 2.6f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f),
         .slot0 = {1, modAudioInput, f(0x3E, 0xF9, 0xDB, 0x22, 0.48799998f)},
         .level = {f(0x40, 0x55, 0xE3, 0x54, 3.342f), f(0x40, 0x55, 0xE3, 0x54, 3.342f)}},
    },
    .sliders = {
        {.label = "LFO Freq hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x3F, 0x59, 0x99, 0x9A, 0.85f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x94, 0x00, 0x00, 74.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feed- Forward",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x42, 0x26, 0x66, 0x66, 41.6f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x43, 0x00, 0x00, 48.75f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x82, 0x00, 0x00, 260.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, f(0x3F, 0xA4, 0x86, 0x41, 1.2853471f)),
                     target(2, fieldLevelRight, f(0x3F, 0xA4, 0x86, 0x41, 1.2853471f))}},
    },
};

// Program 238: module 0 is an oscillator and a delay at once.
constexpr PresetSheet kMultiVoxSine{
    .name = "MultiVox Sine",
    .description = "A MultiVox effect using Sine.",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindDelay, .oscFrequency = f(0x3F, 0xA6, 0x66, 0x66, 1.3f),
         .initialPhase = f(0x3D, 0x0E, 0xFA, 0x35, 0.034906585f), .timeSamples = f(0x44, 0xDC, 0x80, 0x01, 1764.0001f),
         .slot0 = {2, modDelayTime, f(0x3E, 0xF4, 0xBC, 0x6A, 0.478f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0xF3, 0x00, 0x00, 486.0f), .filterQ = one,
         .slot0 = {2, modAudioInput, f(0x3E, 0xAC, 0x08, 0x30, 0.33599997f)},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0xBE, 0xBB, 0x85, 1525.86f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x6D, 0x91, 0x69, 0.92800003f)},
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x3F, 0x33, 0x33, 47.8f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Repeat Volume",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x42, 0x06, 0x66, 0x66, 33.6f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Feedback Danger",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xB9, 0x99, 0x9A, 92.8f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "LFO Rate Hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x3F, 0xA6, 0x66, 0x66, 1.3f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay times ms",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(0, fieldMainParam, one),
                     target(2, fieldMainParam, f(0x3F, 0x5D, 0x70, 0xA3, 0.86499995f))}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 239: module 1 sends into its own input. The description has two blanks after "slap.".
constexpr PresetSheet kPaEffect{
    .name = "PA Effect",
    .description = "Adjust delay time for faster or slower slap.  Add some feedback if desired.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPower, .powerExponent = f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0},
         .level = {f(0x40, 0x3A, 0x9F, 0xBE, 2.916f), f(0x40, 0x3A, 0x9F, 0xBE, 2.916f)}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f),
         .slot0 = {1, modAudioInput, f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f)},
         .level = {f(0x3F, 0xE0, 0x41, 0x89, 1.752f), f(0x3F, 0xE0, 0x41, 0x89, 1.752f)}},
        {.m = 2, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x2E, 0x20, 0x00, 2786.0f),
         .filterQ = one, .slot0 = {1, modAudioInput, one},
         .level = {f(0x40, 0x53, 0xF7, 0xCF, 3.312f), f(0x40, 0x53, 0xF7, 0xCF, 3.312f)}},
    },
    .sliders = {
        {.label = "Delay time ms",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Distort Power",
         .min = one, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "FiltFreq Hz",
         .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x45, 0xDA, 0xC0, 0x00, 7000.0f),
         .value = f(0x45, 0x2E, 0x20, 0x00, 2786.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xAF, 0x33, 0x33, 350.4f), .value = f(0x43, 0x2F, 0x33, 0x33, 175.2f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, f(0x3F, 0xF1, 0xF8, 0xFD, 1.890411f)),
                     target(2, fieldLevelRight, f(0x3F, 0xF1, 0xF8, 0xFD, 1.890411f))}},
        {},  // slider 5 not in use
    },
};

// Program 240: module 1's Q is stored as 1.0 while its slider shows 1.0353.
constexpr PresetSheet kParaboostEq{
    .name = "Paraboost Eq",
    .description = "Single Band Parametric Boost Eq",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .filterQ = one,
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
    },
    .sliders = {
        {.label = "Freq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Filter Q Width",
         .min = one, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x3F, 0x84, 0x84, 0xB6, 1.0353f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 241: module 5's levels are stored as 0.33499998, not a hundredth of 130.0 x 0.258.
constexpr PresetSheet kPitchTrackRingModDelay{
    .name = "PTrk -> RM -> DDL",
    .description = "Ring mod that follows the original pitch.",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 86, .trackerMaxLag = 172,
         .trackerInterval = f(0x46, 0x2D, 0x4C, 0x9A, 11091.15f),
         .slot0 = {1, modFrequency, f(0x40, 0x1E, 0xB8, 0x52, 2.48f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = one, .initialPhase = zero,
         .slot0 = {2, modRing, one}, .route = {0, 0}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x10, 0xB4, 0x00, 9261.0f),
         .level = {f(0x3E, 0xAB, 0x85, 0x1E, 0.33499998f), f(0x3E, 0xAB, 0x85, 0x1E, 0.33499998f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo Hz",
         .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x80, 0x80, 0x00, 257.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi Hz",
         .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xFE, 0x80, 0x00, 509.0f),
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Tracker Time ms",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x7B, 0x80, 0x00, 251.5f),
         .targets = {target(0, fieldPhase, one)}},
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x78, 0x00, 0x00, 248.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x20, 0x00, 0x00, 160.0f), .value = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .targets = {target(2, fieldLevelLeft, one), target(4, fieldLevelRight, one),
                     target(5, fieldLevelLeft, f(0x3E, 0x84, 0x18, 0x93, 0.258f)),
                     target(5, fieldLevelRight, f(0x3E, 0x84, 0x18, 0x93, 0.258f)),
                     target(2, fieldLevelRight, one), target(4, fieldLevelLeft, one)}},
        {},  // slider 5 not in use
    },
};

// Program 242: only module 7 reaches the buses; the levels of the modules before it act on nothing.
constexpr PresetSheet kRadioPrometheus{
    .name = "Radio Prometheus",
    .description = "The signal is lowpass filtered to simulate telephone bandwidth.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x44, 0xE1, 0x00, 0x00, 1800.0f), .filterQ = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .slot0 = {1, modAudioInput, one}, .route = {0, 0}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x3B, 0x80, 0x00, 3000.0f),
         .filterQ = one, .slot0 = {2, modAudioInput, one}, .route = {0, 0},
         .level = {f(0x40, 0x20, 0x00, 0x00, 2.5f), f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 2, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x16, 0x00, 0x00, 2400.0f),
         .filterQ = f(0x3F, 0xC0, 0x00, 0x00, 1.5f), .slot0 = {3, modAudioInput, one}, .route = {0, 0},
         .level = {f(0x40, 0x80, 0x00, 0x00, 4.0f), f(0x40, 0x80, 0x00, 0x00, 4.0f)}},
        {.m = 3, .source = sourceNone, .kind = kindPower, .powerExponent = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}, .level = {f(0x41, 0x20, 0x00, 0x00, 10.0f), one}},
        {.m = 4, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f), .envelopeDecay = f(0x3F, 0x7F, 0xBB, 0x5D, 0.9989527f),
         .envelopeThreshold = zero, .slot0 = {3, modPower, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .filterQ = one, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 7, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0xBB, 0x80, 0x00, 6000.0f),
         .filterQ = one, .level = {f(0x41, 0x30, 0x00, 0x00, 11.0f), f(0x41, 0x30, 0x00, 0x00, 11.0f)}},
    },
    .sliders = {
        {.label = "HighPass FreqHz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x44, 0x16, 0x00, 0x00, 600.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(6, fieldMainParam, one)}},
        {.label = "Distort Power",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x3F, 0xB3, 0x33, 0x33, 1.4f),
         .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(3, fieldMainParam, one)}},
        {.label = "LowPass Freq Hz",
         .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x46, 0x3B, 0x80, 0x00, 12000.0f),
         .value = f(0x44, 0xE1, 0x00, 0x00, 1800.0f),
         .targets = {target(0, fieldMainParam, one), target(2, fieldMainParam, f(0x3F, 0xAA, 0xAA, 0xAB, 1.3333334f)),
                     target(1, fieldMainParam, f(0x3F, 0xD5, 0x55, 0x55, 1.6666666f)),
                     target(7, fieldMainParam, f(0x40, 0x55, 0x55, 0x55, 3.3333333f))}},
        {.label = "Filter Q Slope",
         .min = one, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                     target(2, fieldSecondParam, f(0x3F, 0x40, 0x00, 0x00, 0.75f)),
                     target(6, fieldSecondParam, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                     target(7, fieldSecondParam, f(0x3F, 0x00, 0x00, 0x00, 0.5f))}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x44, 0xBB, 0x80, 0x00, 1500.0f), .value = f(0x44, 0x89, 0x80, 0x00, 1100.0f),
         .targets = {target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 243: module 0 is off. Module 6's levels act on nothing, since it reaches no bus. The description
// is that of program 242.
constexpr PresetSheet kRingWorm{
    .name = "Ring Worm",
    .description = "The signal is lowpass filtered to simulate telephone bandwidth.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f), .envelopeDecay = f(0x3F, 0x7F, 0xBB, 0x5D, 0.9989527f),
         .envelopeThreshold = zero, .slot0 = {2, modFilterFrequency, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindBandpass, .filterFrequency = f(0x45, 0x3A, 0x80, 0x00, 2984.0f),
         .filterQ = f(0x40, 0x90, 0x00, 0x00, 4.5f),
         .level = {f(0x40, 0x60, 0x00, 0x00, 3.5f), f(0x40, 0x60, 0x00, 0x00, 3.5f)}},
        {.m = 5, .source = sourceTriangle, .kind = kindNone, .oscFrequency = f(0x40, 0xA3, 0x33, 0x33, 5.1f),
         .initialPhase = zero, .slot0 = {6, modRing, one}, .route = {0, 0}},
        {.m = 6, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {0, 0},
         .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), one}},
    },
    .sliders = {
        {.label = "LFO Rate Hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x40, 0xA3, 0x33, 0x33, 5.1f),
         .targets = {target(5, fieldFrequency, one)}},
        {.label = "Wow Factor",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Wow Freq.",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x45, 0x7A, 0x00, 0x00, 4000.0f),
         .value = f(0x45, 0x3A, 0x80, 0x00, 2984.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Wow Q",
         .min = one, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x90, 0x00, 0x00, 4.5f),
         .targets = {target(2, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0xAF, 0x00, 0x00, 350.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 244
constexpr PresetSheet kSpasms{
    .name = "Spasms",
    .description = "Saw LFO modulates delay inside a feedback loop, causing distortion, robotic and flanging "
                   "effects.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0xAC, 0xCC, 0xCD, 5.4f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3F, 0x0B, 0x85, 0x1F, 0.545f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0xF9, 0xB7, 0x5D, 1997.7301f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x90, 0xE5, 0x60, 1.132f)},
         .level = {f(0x3F, 0x33, 0x33, 0x33, 0.7f), f(0x3F, 0x33, 0x33, 0x33, 0.7f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x3F, 0xBD, 0x4F, 0xDE, 1.4789999f)},
         .level = {f(0x3F, 0x33, 0x33, 0x33, 0.7f), f(0x3F, 0x33, 0x33, 0x33, 0.7f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x46, 0xA2, 0x9E, 0x67, 20815.201f), .envelopeDecay = f(0x3F, 0x7F, 0xFD, 0xD1, 0.9999667f),
         .envelopeThreshold = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f),
         .slot0 = {0, modRing, f(0x3F, 0xA0, 0x00, 0x00, 1.25f)}, .route = {0, 0},
         .level = {f(0x3E, 0xA3, 0xD7, 0x0A, 0.32f), f(0x3E, 0xA3, 0xD7, 0x0A, 0.32f)}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x42, 0x5A, 0x00, 0x00, 54.5f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0x35, 0x33, 0x33, 45.3f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x43, 0x13, 0xE6, 0x66, 147.9f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "RingMod Depth",
         .min = zero, .max = f(0x43, 0x2A, 0x00, 0x00, 170.0f), .value = f(0x42, 0xFA, 0x00, 0x00, 125.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "EnvFol Time ms",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xEC, 0x00, 0x00, 472.0f),
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x8C, 0x00, 0x00, 70.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 245: module 4 runs at 8.0 Hz with the depth 0.063 while sliders 2 and 3 show 8.004 and 6.26.
constexpr PresetSheet kSubtleBoings{
    .name = "Subtle Boings",
    .description = "Boings caused by delay modulating a short delay inside a feedback loop.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x43, 0x7F, 0xC7, 0xAF, 255.78001f),
         .slot0 = {1, modAudioInput, one},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 1, .source = sourceNone, .kind = kindNone, .slot0 = {0, modAudioInput, f(0x3F, 0x38, 0x10, 0x62, 0.719f)},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x41, 0x00, 0x00, 0x00, 8.0f),
         .initialPhase = zero, .slot0 = {0, modDelayTime, f(0x3D, 0x81, 0x06, 0x25, 0.063f)}, .route = {0, 0},
         .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x40, 0xB9, 0x99, 0x9A, 5.8f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x8F, 0xCC, 0xCD, 71.9f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Vibrato Rate Hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .value = f(0x41, 0x00, 0x10, 0x62, 8.004f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "Vibrato Depth",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x40, 0xC8, 0x51, 0xEC, 6.26f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one),
                     target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 246: the two delay times are those of a slider 3 value of 5.3, while the slider shows 5.32.
constexpr PresetSheet kSuperFlanger{
    .name = "Super Flanger",
    .description = "Super Flanger",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindSampleHold, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .initialPhase = f(0x3D, 0xC4, 0x98, 0x09, 0.09599311f), .timeSamples = f(0x46, 0x07, 0xBE, 0xCD, 8687.7f),
         .slot0 = {1, modDelayTime, f(0x3F, 0x8C, 0x49, 0xBA, 1.096f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x43, 0x69, 0xBA, 0xE2, 233.73001f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x9D, 0xD2, 0xF2, 1.233f)},
         .level = {f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0xB9, 0x38, 0x51, 370.43997f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xC2, 0x4D, 0xD3, 1.518f)},
         .level = {f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x44, 0x89, 0xD0, 0x00, 1102.5f), .envelopeDecay = f(0x3F, 0x7F, 0xD6, 0xCF, 0.99937147f),
         .envelopeThreshold = f(0x3D, 0xD4, 0xFD, 0xF3, 0.103999995f), .slot0 = {0, modSlot0Amount, one},
         .route = {0, 0}},
    },
    .sliders = {
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x17, 0xCC, 0xCD, 151.8f), .value = f(0x43, 0x17, 0xCC, 0xCD, 151.8f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Feed- forward",
         .min = zero, .max = f(0x42, 0xF6, 0x99, 0x9A, 123.3f), .value = f(0x42, 0xF6, 0x99, 0x9A, 123.3f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "HoldTime ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x45, 0x00, 0x00, 197.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Delay time ms",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x40, 0xAA, 0x3D, 0x71, 5.32f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, f(0x3F, 0xCA, 0xDE, 0x2F, 1.5849055f))}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xDB, 0x33, 0x33, 109.6f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 247
constexpr PresetSheet kTheBlech{
    .name = "The Blech",
    .description = "The amplitude envelope of the original sound modulates the noise filter cutoff.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f), .envelopeDecay = f(0x3F, 0x7F, 0xBB, 0x5D, 0.9989527f),
         .envelopeThreshold = zero, .slot0 = {3, modFilterFrequency, one}, .route = {0, 0}},
        {.m = 3, .source = sourceNoise, .kind = kindBandpass, .filterFrequency = f(0x45, 0x3B, 0x80, 0x00, 3000.0f),
         .filterQ = one, .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}},
    },
    .sliders = {
        {.label = "Filt Freq Hz",
         .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x45, 0x3B, 0x80, 0x00, 3000.0f),
         .targets = {target(3, fieldMainParam, one)}},
        {.label = "Filter Q Slope",
         .min = one, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = one,
         .targets = {target(3, fieldSecondParam, one)}},
        {.label = "EnvFol Time ms",
         .min = one, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "FiltMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Noise Mix",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(3, fieldLevelLeft, one), target(3, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 248: module 4 sweeps at 3.1999998 Hz while slider 3 shows 6.4 (range 6.0 to 7.0). Slider 1 is
// labelled "Lowpass" although the module it sets is a bandpass.
constexpr PresetSheet kTheCauldron{
    .name = "The Cauldron",
    .description = "Very soupy. Great with drum loops.",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0x93, 0x33, 0x33, 1.15f), f(0x3F, 0x93, 0x33, 0x33, 1.15f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xAC, 0x44, 0x00, 5512.5f),
         .slot0 = {2, modAudioInput, f(0x3F, 0x40, 0x83, 0x12, 0.752f)},
         .level = {f(0x40, 0x13, 0x33, 0x33, 2.3f), f(0x40, 0x13, 0x33, 0x33, 2.3f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x44, 0x0B, 0x00, 0x00, 556.0f), .filterQ = f(0x41, 0x00, 0x00, 0x00, 8.0f),
         .slot0 = {1, modAudioInput, f(0x40, 0xDA, 0x1C, 0xAB, 6.8159995f)},
         .level = {f(0x40, 0x13, 0x33, 0x33, 2.3f), f(0x3F, 0xEB, 0x85, 0x1E, 1.8399999f)}},
        {.m = 4, .source = sourceSawtooth, .kind = kindDelay, .oscFrequency = f(0x40, 0x4C, 0xCC, 0xCC, 3.1999998f),
         .initialPhase = f(0x3D, 0x56, 0x77, 0x50, 0.05235988f), .timeSamples = f(0x44, 0xDC, 0x80, 0x01, 1764.0001f),
         .slot0 = {2, modFilterFrequency, f(0x3F, 0x93, 0xD7, 0x0A, 1.155f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Echo Time ms",
         .min = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .max = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .value = f(0x42, 0xFA, 0x00, 0x00, 125.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Lowpass Freq hz",
         .min = f(0x44, 0x09, 0x80, 0x00, 550.0f), .max = f(0x44, 0x0C, 0x00, 0x00, 560.0f),
         .value = f(0x44, 0x0B, 0x00, 0x00, 556.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = f(0x44, 0x25, 0x00, 0x00, 660.0f), .max = f(0x44, 0x2A, 0x66, 0x66, 681.6f),
         .value = f(0x44, 0x2A, 0x66, 0x66, 681.6f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Filter LFO hz",
         .min = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .max = f(0x40, 0xE0, 0x00, 0x00, 7.0f),
         .value = f(0x40, 0xCC, 0xCC, 0xCD, 6.4f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = f(0x42, 0xDC, 0x00, 0x00, 110.0f), .max = f(0x42, 0xE7, 0x00, 0x00, 115.5f),
         .value = f(0x42, 0xE7, 0x00, 0x00, 115.5f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x66, 0x00, 0x00, 230.0f),
         .targets = {target(1, fieldLevelLeft, one), target(0, fieldLevelRight, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f)),
                     target(1, fieldLevelRight, one), target(0, fieldLevelLeft, f(0x3F, 0x00, 0x00, 0x00, 0.5f))}},
    },
};

// Program 249: module 1 takes the left input into both channels; module 2's return is stored as 1.608
// while slider 3 shows 160.82. Slider 0's label holds two blanks.
constexpr PresetSheet kWeirdChorus{
    .name = "WeirdChorus",
    .description = "Lots of pitch-shifting",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindNone, .oscFrequency = one, .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}, .route = {0, 0}},
        {.m = 1, .source = sourceLeftInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x1A, 0x59, 0x9A, 617.4f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xCD, 0xD2, 0xF2, 1.608f)}},
    },
    .sliders = {
        {.label = "LFO Freq  hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = one,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x41, 0x60, 0x00, 0x00, 14.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x2A, 0x00, 0x00, 170.0f), .value = f(0x43, 0x20, 0xD1, 0xEC, 160.82f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// clang-format on

constexpr const PresetSheet* kUserPresets[] = {
    &kCopRadio,
    &kEvilTriplets,
    &kExtremeWowFlutter,
    &kFlangerHell,
    &kGrittyDelays,
    &kHyperWarp,
    &kMultiVox6,
    &kMultiVoxSine,
    &kPaEffect,
    &kParaboostEq,
    &kPitchTrackRingModDelay,
    &kRadioPrometheus,
    &kRingWorm,
    &kSpasms,
    &kSubtleBoings,
    &kSuperFlanger,
    &kTheBlech,
    &kTheCauldron,
    &kWeirdChorus,
};
// Fixes the count at nineteen, the span 231 to 249 (249 − 231 + 1 = 19). The entries run in
// alphabetical order of their names, ignoring case: PA Effect comes before Paraboost Eq, which
// comes before PTrk -> RM -> DDL. The program numbers marked on the sheets follow this order, from
// 231 for Cop Radio to 249 for WeirdChorus, so a sheet added or dropped fails here until the count
// and the marks are changed together.
static_assert(std::size(kUserPresets) == 19);
// Runs wellFormed over all nineteen sheets at compile time, and a false result stops the build.
// Every slider target in these sheets names a module with a row, and so does every slot target but
// the one noted on GrittyDelays. Two ways of leaving sliders unused occur. Eight sheets list five
// sliders and an explicit {} as the sixth, and Paraboost Eq lists only four. In both cases the
// rest fall to the base's blank slider, since the base sets baseForUnusedSliders.
static_assert(wellFormed(kUserPresets));

}  // namespace
}  // namespace presets

// A slider with several targets scales its value per target. In Radio Prometheus, LowPass Freq Hz
// at 1800 times 1.3333334, 1.6666666 and 3.3333333 gives the stored cutoffs 2400, 3000 and 6000 of
// modules 2, 1 and 7. Filter Q Slope at 2.0 times 0.75 and 0.5 gives module 2's Q of 1.5 and the
// 1.0 of modules 1, 6 and 7. Times go in at 44.1 samples per millisecond. In Evil Triplets, ms
// Time at 148.5 gives module 4 6548.85 samples, module 0 at 0.9919192 gives 6495.93, and module 1
// at 0.38518518 gives 2522.52.
long LoadUserPresetsPresets(ourSettingsRecord* bank, long first) {
    // kUserPresets has internal linkage, so this extern function is the only way another file
    // reaches these sheets. It passes bank and first to writeCategory unchanged and returns its
    // result. Levels follow the same scaling as other fields, at a hundredth of the slider value
    // times the factor. For example, Evil Triplets' Output Volume at 150 gives module 4 the level
    // 1.5 and modules 1 and 2, at factor 2.0, the level 3.0.
    return presets::writeCategory(bank, first, presets::kUserPresets);
}
