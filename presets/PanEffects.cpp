// The category "Pan Effects": programs 162 to 176 of the bank.
//
// Most programs pan the modules that carry the input (modPan) from an oscillator, an envelope follower, a
// pitch tracker or lowpassed sample-and-hold noise; the others build a stereo image from delays and
// filters (complementary combs, slowly varied delays, ping-pong echoes, two cross-panned bands).
//
// The sheets give every field that is read while a program is current; every field they leave out holds the
// cleared record (presets/ClearedBase.h).
//
// "Doppler Passby" stores a ring-modulation count of 1 on both channels of M2, so its first frame after the
// program becomes current enters the delay line as silence. In "VariBand CrossPan" and "VariBand
// CrossPan2" the filters store 500 Hz (and Q 5, and LFO rates and depths of 0.29999998) where the sliders at
// their stored values would write 500.008 (5.005, 0.3); the stored values hold until the sliders move.
#include <iterator>

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Compile-time base for the fifteen programs from clearedBase; the alias ties each sheet below to
// it. Delay and hold fields agree with their ms sliders at 44.1 samples per ms: 15 ms matches
// 661.5, 250 matches 11025, 371.4 matches 16378.74, 200 matches 8820, 50 matches 2205 and 6
// matches 264.6. In "EnvFol->Rotary", 180 ms matches M0's 7938.0005. Its 0.6666667 scale makes 120
// ms, the 5292 stored on M3, M4 and M7. In "EnvFol->Pan", Time Const% 25 writes both M1 and M2, so
// the follower's 1102.5 and the delay's 1102.5 stay equal.
constexpr BaseSheet kPanEffectsBase = clearedBase("Pan Effects");
using PresetSheet = PresetSheetOf<kPanEffectsBase>;

// clang-format off

// Program 162
constexpr PresetSheet kAutoPan{
    .name = "AutoPan",
    .description = "This patch automatically pans a stereo selection between left and right.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .initialPhase = zero,
         .slot0 = {1, modPan, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)},
         .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
    },
    .sliders = {
        {.label = "Pan Rate hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "PanMod Depth", .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 163
constexpr PresetSheet kBpmPan{
    .name = "BPM Pan",
    .description = "Slider A controls the Pan Rate (bpm). Slider B controls whether the panning LFO is an abrupt "
                   "square wave (0), a sine (1), or left/center/right (5).",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindPower, .rateUnit = ratePerMinute,
         .oscFrequency = f(0x3F, 0xD5, 0x55, 0x56, 1.6666667f), .initialPhase = zero,  // 100 per minute times 0.016666668
         .powerExponent = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .slot0 = {1, modPan, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Pan Rate bpm", .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Pan Shape", .min = zero, .max = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Pan Mod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 164
constexpr PresetSheet kCombPseudoStereo{
    .name = "Comb Pseudo-Stereo",
    .description = "Pseudo-stereo using two comb filters.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, one},
         .route = {1, 0}, .level = {one, one}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .route = {1, 0}, .level = {one, f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 4, .source = sourceRightInput, .kind = kindNone,
         .slot0 = {5, modAudioInput, one},
         .route = {0, 1}, .level = {one, one}},
        {.m = 5, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .route = {0, 1}, .level = {one, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}},
    },
    .sliders = {
        {.label = "Delay Time ms", .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldLevelLeft, one), target(1, fieldLevelLeft, one),
                     target(4, fieldLevelRight, one), target(5, fieldLevelRight, f(0xBF, 0x80, 0x00, 0x00, -1.0f))}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 165
constexpr PresetSheet kCrossPan{
    .name = "CrossPan",
    .description = "This patch automatically cross-pans a stereo selection between left and right.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .initialPhase = zero,
         .slot0 = {1, modPan, one}, .slot1 = {2, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 2, .source = sourceRightInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Pan Rate hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Pan Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, f(0xBF, 0x80, 0x00, 0x00, -1.0f))}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 166
constexpr PresetSheet kDopplerPassby{
    .name = "Doppler Passby",
    .description = "This pans a sound from left to right, drops its pitch and varies the volume to simulate a "
                   "Doppler passby.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindPower,
         .oscFrequency = f(0x3E, 0x23, 0x61, 0x6F, 0.15955137f), .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .powerExponent = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .slot0 = {1, modFrequency, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceSawtooth, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0xBE, 0x19, 0x99, 0x99, -0.14999999f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .gainModCount = {1, 1},  // meets the ring gain the reset cleared: the first frame enters as 0
         .route = {1, 1}, .level = {f(0x40, 0x20, 0x00, 0x00, 2.5f), f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 4, .source = sourceSine, .kind = kindPower,
         .oscFrequency = f(0x3E, 0x23, 0x61, 0x6F, 0.15955137f), .initialPhase = zero, .powerExponent = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .slot0 = {2, modRing, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 5, .source = sourceSawtooth, .kind = kindNone,
         .oscFrequency = f(0x3E, 0xA3, 0x61, 0x6F, 0.31910273f), .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {2, modPan, one},
         .route = {0, 0}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Freq Curve", .min = zero, .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Volume Curve", .min = f(0xC0, 0x80, 0x00, 0x00, -4.0f), .max = f(0xBD, 0xCC, 0xCC, 0xCC, -0.099999994f), .value = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "SawLFO Rate hz", .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "PitchMod Depth", .min = f(0xC1, 0xF0, 0x00, 0x00, -30.0f), .max = zero, .value = f(0xC1, 0x70, 0x00, 0x00, -15.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 167
constexpr PresetSheet kEnvFolPan{
    .name = "EnvFol->Pan",
    .description = "Pan sounds left/right according to their amplitude Envelope. PanMod Depth varies effect "
                   "amount. Adjust L/R Offset as desired.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceNone, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x44, 0x89, 0xD0, 0x00, 1102.5f), .envelopeDecay = f(0x3F, 0x7F, 0xD6, 0xCF, 0.99937147f), .envelopeThreshold = zero,
         .slot0 = {2, modPan, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x89, 0xD0, 0x00, 1102.5f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "PanMod Depth", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "L/R Pan Offset", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Time Const%", .min = one, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, one)}},
        {.label = "EnvFol Thresh", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 168
constexpr PresetSheet kEnvFolRotary{
    .name = "EnvFol->Rotary",
    .description = "The signal's envelope controls an LFO which sweeps the filter frequency and delay time, "
                   "resulting in phase shifts, filter and panning fx.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x45, 0xF8, 0x10, 0x01, 7938.0005f), .envelopeDecay = f(0x3F, 0x7F, 0xFA, 0x47, 0.9999127f), .envelopeThreshold = zero,
         .slot0 = {1, modFrequency, one}, .slot1 = {5, modFrequency, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x41, 0x40, 0x00, 0x00, 12.0f), .initialPhase = zero,
         .slot0 = {2, modFilterFrequency, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}, .slot1 = {3, modDelayTime, f(0x3A, 0x83, 0x12, 0x6F, 0.001f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x45, 0x1C, 0x40, 0x00, 2500.0f), .filterQ = one,
         .slot0 = {3, modAudioInput, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 3, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .route = {1, 0}, .level = {f(0x40, 0x2C, 0xCC, 0xCD, 2.7f), one}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .route = {1, 1}, .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
        {.m = 5, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0xC1, 0x40, 0x00, 0x00, -12.0f), .initialPhase = zero,  // runs its phase backwards
         .slot0 = {6, modFilterFrequency, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}, .slot1 = {7, modDelayTime, f(0x3A, 0x83, 0x12, 0x6F, 0.001f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 6, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x45, 0x1C, 0x40, 0x00, 2500.0f), .filterQ = one,
         .slot0 = {7, modAudioInput, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 7, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .route = {0, 1}, .level = {one, f(0x40, 0x2C, 0xCC, 0xCD, 2.7f)}},
    },
    .sliders = {
        {.label = "EnvFol Time ms", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(0, fieldMainParam, one), target(4, fieldMainParam, f(0x3F, 0x2A, 0xAA, 0xAB, 0.6666667f)),
                     target(3, fieldMainParam, f(0x3F, 0x2A, 0xAA, 0xAB, 0.6666667f)), target(7, fieldMainParam, f(0x3F, 0x2A, 0xAA, 0xAB, 0.6666667f))}},
        {.label = "LFO Freq Hz", .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0xC0, 0x00, 0x00, 24.0f), .value = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .targets = {target(1, fieldFrequency, one), target(5, fieldFrequency, f(0xBF, 0x80, 0x00, 0x00, -1.0f))}},
        {.label = "FiltMod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(5, fieldSlot0Amount, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = one, .value = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .targets = {target(1, fieldSlot1Amount, one), target(5, fieldSlot1Amount, one)}},
        {.label = "Lowpass Freq Hz", .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f), .value = f(0x45, 0x1C, 0x40, 0x00, 2500.0f),
         .targets = {target(2, fieldMainParam, one)}},  // module 6 keeps its 2500 Hz
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0xAF, 0x00, 0x00, 350.0f), .value = f(0x43, 0x87, 0x00, 0x00, 270.0f),
         .targets = {target(3, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
    },
};

// Program 169
constexpr PresetSheet kModulatedAutoPan{
    .name = "Modulated AutoPan",
    .description = "The sine wave which pans a stereo selection between left and right is itself slowly frequency "
                   "modulated.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {1, modFrequency, f(0x3F, 0x33, 0x33, 0x33, 0.7f)},
         .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x40, 0x80, 0x00, 0x00, 4.0f), .initialPhase = zero,
         .slot0 = {2, modPan, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Pan Rate Hz", .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x00, 0x00, 0x00, 8.0f), .value = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Pan Depth", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Pan Mod Rate Hz", .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Pan Mod Depth", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x8C, 0x00, 0x00, 70.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 170
constexpr PresetSheet kPingPongEchoes{
    .name = "PingPong Echoes",
    .description = "Stereo echoes ping-pong back and forth.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x7F, 0xEA, 0xF6, 16378.74f),
         .slot0 = {2, modAudioInput, f(0x3E, 0xE6, 0x66, 0x66, 0.45f)},
         .route = {0, 1}, .level = {one, f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 2, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x7F, 0xEA, 0xF6, 16378.74f),
         .slot0 = {1, modAudioInput, f(0x3E, 0xE6, 0x66, 0x66, 0.45f)},
         .route = {1, 0}, .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), one}},
    },
    .sliders = {
        {.label = "Delay ms", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xB9, 0xB3, 0x33, 371.4f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x43, 0x34, 0x00, 0x00, 180.0f), .value = f(0x42, 0x34, 0x00, 0x00, 45.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 171
constexpr PresetSheet kPitchTrackPan{
    .name = "PitchTrack->Pan",
    .description = "Pan monophonic sounds left/right according to their pitch. PanMod varies effect amount. Adjust "
                   "L/R skew - negative skews to left.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker,
         .trackerMinLag = 147, .trackerMaxLag = 294, .trackerInterval = f(0x44, 0xA5, 0x60, 0x00, 1323.0f),
         .slot0 = {1, modAudioInput, f(0x42, 0xC6, 0x00, 0x00, 99.0f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceNone, .kind = kindDcOffset, .dcOffset = f(0xBF, 0x66, 0x66, 0x66, -0.9f),
         .slot0 = {2, modPan, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f),
         .route = {1, 1}, .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk  Hi hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "PtchTrk Int ms", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldPhase, one)}},
        {.label = "Pan Mod Depth", .min = zero, .max = f(0x46, 0x3B, 0x80, 0x00, 12000.0f), .value = f(0x46, 0x1A, 0xB0, 0x00, 9900.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "L/R Skew", .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC2, 0xB4, 0x00, 0x00, -90.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x0C, 0x00, 0x00, 140.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 172
constexpr PresetSheet kPsychoAcousticPan{
    .name = "PsychoAcoustic Pan",
    .description = "This does psycho-acoustic panning by varying the phase and delay between the two channels. "
                   "Best with held chords and headphones.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = one, .initialPhase = zero,
         .slot0 = {1, modDelayTime, f(0x3B, 0x03, 0x12, 0x6E, 0.0019999999f)},
         .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {1, 0}, .level = {one, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0xA6, 0x66, 0x66, 1.3f), .initialPhase = zero,
         .slot0 = {5, modDelayTime, f(0x3B, 0x03, 0x12, 0x6E, 0.0019999999f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {0, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Pan Rate 1 hz", .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = one,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Pan Rate 2 hz", .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x0C, 0xCC, 0xCC, 2.1999998f), .value = f(0x3F, 0xA6, 0x66, 0x66, 1.3f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Delay Time 1", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Delay Time 2", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(5, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
    },
};

// Program 173
constexpr PresetSheet kRandomPan{
    .name = "Random Pan",
    .description = "This samples white noise, lowpasses it, and uses the resulting signal to randomly pan the source "
                   "signal left and right.",
    .modules = {
        {.m = 0, .source = sourceNoise, .kind = kindSampleHold, .timeSamples = f(0x45, 0x09, 0xD0, 0x00, 2205.0f),
         .slot0 = {1, modAudioInput, one},
         .route = {0, 0}, .level = {one, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f), .filterQ = one,
         .slot0 = {2, modPan, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
    },
    .sliders = {
        {.label = "S/H Time ms", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Lowpass Freq Hz", .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Lowpass Q", .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "PanMod Depth", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 174
constexpr PresetSheet kStereoSim{
    .name = "Stereo_Sim",
    .description = "Stereo simulation: Sums both source channels, sends LF to both sides, applies mono compatible "
                   "stereo effect on HF.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x3F, 0x40, 0x00, 0x00, 0.75f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x42, 0xA0, 0x00, 0x00, 80.0f), .filterQ = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .slot0 = {2, modAudioInput, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {1, 1}, .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {3, modAudioInput, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}, .slot1 = {4, modAudioInput, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 3, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x84, 0x4C, 0xCD, 264.6f),
         .slot0 = {5, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .slot1 = {6, modAudioInput, f(0xBF, 0xC0, 0x00, 0x00, -1.5f)},
         .route = {0, 0}, .level = {one, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}},
        {.m = 4, .source = sourceNone, .kind = kindNone,
         .slot0 = {5, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .slot1 = {6, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)},
         .route = {0, 0}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 5, .source = sourceNone, .kind = kindNone,
         .route = {1, 0}, .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 6, .source = sourceNone, .kind = kindNone,
         .route = {0, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
    },
    .sliders = {
        {.label = "Combs (ms)", .min = f(0x40, 0x00, 0x00, 0x00, 2.0f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(3, fieldMainParam, one)}},
        {.label = "Width", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Input Trim", .min = f(0x41, 0x60, 0x00, 0x00, 14.0f), .max = f(0x42, 0xFA, 0x00, 0x00, 125.0f), .value = f(0x42, 0x96, 0x00, 0x00, 75.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "hz Cutoff", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x42, 0xFA, 0x00, 0x00, 125.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(5, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 175
constexpr PresetSheet kVariBandCrossPan{
    .name = "VariBand CrossPan",
    .description = "The signal is split into 2 frequency bands which are crosspanned. The crosspan LFO rate is "
                   "slowly modulated by the LFO Mod Freq.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one,  // "Cutoff Freq Hz" at 500.008 gives 500.008
         .route = {1, 1}, .level = {f(0x40, 0x83, 0x33, 0x33, 4.1f), f(0x40, 0x83, 0x33, 0x33, 4.1f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one,
         .route = {1, 1}, .level = {f(0x40, 0x83, 0x33, 0x33, 4.1f), f(0x40, 0x83, 0x33, 0x33, 4.1f)}},
        {.m = 2, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .initialPhase = zero,
         .slot0 = {0, modPan, one}, .slot1 = {1, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 6, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)},
         .route = {0, 0}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Cutoff Freq Hz", .min = f(0x40, 0x80, 0x00, 0x00, 4.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x43, 0xFA, 0x01, 0x06, 500.008f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one)}},
        {.label = "Filter Q", .min = one, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one)}},
        {.label = "LFO Rate Hz", .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(2, fieldFrequency, one)}},
        {.label = "LFO Mod Freq Hz", .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f),
         .targets = {target(6, fieldFrequency, one)}},
        {.label = "LFO Mod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(6, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xCD, 0x00, 0x00, 410.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one),
                     target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 176
constexpr PresetSheet kVariBandCrossPan2{
    .name = "VariBand CrossPan2",
    .description = "Two frequency bands are crosspanned at a rate which is slowly modulated by the LFO Mod Freq. The "
                   "Cutoff Freq is also modulated.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = f(0x40, 0xA0, 0x00, 0x00, 5.0f),  // the sliders at 500.008 and 5.005 give those
         .route = {1, 1}, .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .route = {1, 1}, .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
        {.m = 2, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .initialPhase = zero,
         .slot0 = {0, modPan, one}, .slot1 = {1, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 5, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = zero,  // "LFO Mod Freq Hz" at 0.3 gives 0.3
         .slot0 = {0, modFilterFrequency, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)},  // "LFO&Filt Depth" at 50 gives 0.3
         .slot1 = {1, modFilterFrequency, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 6, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x99, 0x99, 0x99, 0.29999998f), .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)},
         .route = {0, 0}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Cutoff Freq Hz", .min = f(0x40, 0x80, 0x00, 0x00, 4.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x43, 0xFA, 0x01, 0x06, 500.008f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one)}},
        {.label = "Filter Q", .min = one, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xA0, 0x28, 0xF6, 5.005f),
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one)}},
        {.label = "LFO Rate Hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(2, fieldFrequency, one)}},
        {.label = "LFO Mod Freq Hz", .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), .value = f(0x3E, 0x99, 0x99, 0x9A, 0.3f),
         .targets = {target(5, fieldFrequency, one), target(6, fieldFrequency, one)}},
        {.label = "LFO&Filt Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(6, fieldSlot0Amount, one), target(5, fieldSlot0Amount, f(0x3F, 0x19, 0x99, 0x9A, 0.6f)),
                     target(5, fieldSlot1Amount, f(0x3F, 0x19, 0x99, 0x9A, 0.6f))}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one),
                     target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// clang-format on

constexpr const PresetSheet* kPanEffectsSheets[] = {
    &kAutoPan,           &kBpmPan,       &kCombPseudoStereo, &kCrossPan,         &kDopplerPassby,
    &kEnvFolPan,         &kEnvFolRotary, &kModulatedAutoPan, &kPingPongEchoes,   &kPitchTrackPan,
    &kPsychoAcousticPan, &kRandomPan,    &kStereoSim,        &kVariBandCrossPan, &kVariBandCrossPan2,
};
// Pins the count at fifteen, one per program from 162 to 176, in the order the program comments
// give. In "PitchTrack->Pan" the stored lags are 44100 divided by the slider frequencies: PitchTrk
// Lo at 150 Hz matches trackerMaxLag 294 and Hi at 300 Hz matches trackerMinLag 147. The low
// frequency pairs with the long lag. The 30 ms interval matches 1323 samples, and the same 1323
// delays M2 so the panned copy lags by one interval. Pan Mod Depth 9900 matches 99 and L/R Skew
// -90 matches -0.9.
static_assert(std::size(kPanEffectsSheets) == 15);
// Evaluated at compile time; a false result from wellFormed stops the build. The cross-panning
// sheets pan two modules from one oscillator with opposite signs. In "CrossPan", M0's slot0 is +1
// into the left-input M1 and its slot1 is -1 into the right-input M2. Pan Depth writes slot1
// through a scale of -1, so at 100 the two stay equal and opposite. The VariBand sheets do the
// same with the lowpass M0 and the highpass M1. "EnvFol->Rotary" holds M5 at -12 Hz against M1's
// 12 through a -1 frequency scale.
static_assert(wellFormed(kPanEffectsSheets));

}  // namespace
}  // namespace presets

// Defined outside namespace presets; bank and first go unchanged to writeCategory with the
// fifteen-sheet array, and its long result is returned as it is. In "Comb Pseudo-Stereo" the left
// side gets the input plus M1's delay, and the right gets the input with M5's delay at level -1.
// Output Volume writes M5's right level through a scale of -1, so at 100 the two combs stay
// complementary. In "Stereo_Sim", Output Volume 300 sets M1, M5's left and M6's right to 3.0,
// while M5's right and M6's left stay at 2.0 under every slider.
long LoadPanEffectsPresets(ourSettingsRecord* bank, long first) {
    // In "PingPong Echoes", M1 reads the left input and sends to the right (route {0, 1}), M2
    // reads the right and sends to the left, and each feeds the other through slot0. Every repeat
    // therefore changes side; Feedback 45 matches 0.45 on both. Wet Mix 160 matches 1.5999999 on
    // M1's right and M2's left, and Dry Mix writes only M0. In "Random Pan", noise is held for
    // 2205 samples, lowpassed at 2 Hz in M1 and then pans M2; PanMod Depth 250 matches amount 2.5.
    return presets::writeCategory(bank, first, presets::kPanEffectsSheets);
}
