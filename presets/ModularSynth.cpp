// The category "Modular Synth": programs 129 to 137 of the bank.
//
// Small patches built on the kinds that reshape a waveform rather than filter or delay it: sample-and-hold,
// pitch quantiser, raising to a power, DC offset and phase skew, and two swept bandpasses. Programs 130,
// 131 and 137 process the input; the others play a tone of their own.
//
// What a sheet leaves out holds the base of CodedNothingBase.h.
#include <iterator>

#include "presets/CodedNothingBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

constexpr BaseSheet kModularSynthBase = codedNothingBase("Modular Synth");
using PresetSheet = PresetSheetOf<kModularSynthBase>;

// clang-format off

// Program 129
constexpr PresetSheet kDiminishedSH{
    .name = "Diminished S/H",
    .description =
        "Stereo diminished Sample/Hold arpeggios. The Semitone slider controls the pitch quantization "
        "interval.",
    .modules = {
        {.m = 0, .source = sourceNoise, .kind = kindSampleHold, .timeSamples = f(0x45, 0x79, 0x2A, 0x3D, 3986.64f),
         .slot0 = {1, modFrequency, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
        {.m = 1, .source = sourceSine, .kind = kindQuantizer, .oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f),
         .initialPhase = zero, .quantizeStep = f(0x40, 0x40, 0x00, 0x00, 3.0f), .slot0 = {2, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindPower, .powerExponent = f(0x40, 0x66, 0x66, 0x66, 3.6f),
         .route = {1, 1}, .level = {f(0x3E, 0x80, 0x00, 0x00, 0.25f), f(0x3E, 0x80, 0x00, 0x00, 0.25f)}},
    },
    .sliders = {
        {.label = "Hold Time ms",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xB4, 0xCC, 0xCC, 90.399994f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Center Freq hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Quant. Semitone",
         .min = zero, .max = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Raise to Power",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x66, 0x66, 0x66, 3.6f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0x20, 0x00, 0x00, 40.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 130
constexpr PresetSheet kFullWaveRectifier{
    .name = "Full Wave Rectifier",
    .description = "Full Wave Rectifier. The negative part of the waveform is inverted to become positive.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPower, .powerExponent = f(0xBF, 0x80, 0x00, 0x00, -1.0f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Raise to Power",
         .min = f(0xC0, 0xA0, 0x00, 0x00, -5.0f), .max = zero, .value = f(0xBF, 0x80, 0x00, 0x00, -1.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 131
constexpr PresetSheet kInfiniteClipper{
    .name = "Infinite Clipper",
    .description =
        "Extreme Distortion. Multiplies the gain by 100 million, then uses Raise to Power to clip the signal "
        "at +/- 100% (1 bit). Wet Mix lowers the volume.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x42, 0xC8, 0x00, 0x00, 100.0f)}},
        {.m = 1, .source = sourceNone, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x42, 0xC8, 0x00, 0x00, 100.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone,
         .slot0 = {4, modAudioInput, f(0x42, 0xC8, 0x00, 0x00, 100.0f)}},
        {.m = 4, .source = sourceNone, .kind = kindNone,
         .slot0 = {5, modAudioInput, f(0x42, 0xC8, 0x00, 0x00, 100.0f)}},
        {.m = 5, .source = sourceNone, .kind = kindPower, .powerExponent = one, .route = {1, 1},
         .level = {f(0x3E, 0x19, 0x99, 0x99, 0.14999999f), f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}},
        {.m = 6, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1}, .level = {zero, zero}},
    },
    .sliders = {
        {.label = "Distort. mult.",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .value = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(1, fieldSlot0Amount, one),
                     target(2, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Wet mix",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {.label = "Dry mix",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, zero)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 132
constexpr PresetSheet kPhaseModAltTones{
    .name = "Phase Mod Alt Tones",
    .description = "Harsh PhaseShaping tone",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindPhaseSkew, .oscFrequency = f(0x43, 0x5C, 0xE6, 0x66, 220.9f),
         .initialPhase = zero, .skewAmount = one, .route = {1, 1},
         .level = {f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f), f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x42, 0x2F, 0x33, 0x33, 43.8f),
         .initialPhase = zero, .slot0 = {0, modSkew, one}},
    },
    .sliders = {
        {.label = "Carrier Freq hz",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x5C, 0xE6, 0x66, 220.9f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Phase Shape",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Mod Freq hz",
         .min = one, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0x2F, 0x33, 0x33, 43.8f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Phase ModDepth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0x70, 0x00, 0x00, 15.0f), .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 133
constexpr PresetSheet kPhaseShapeOverMod{
    .name = "PhaseShape OverMod",
    .description = "Harsh PhaseShaping overmodulation.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindDcOffset, .oscFrequency = f(0x43, 0x54, 0xE6, 0x66, 212.9f),
         .initialPhase = zero, .dcOffset = one, .slot0 = {1, modSkew, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceSine, .kind = kindPhaseSkew, .oscFrequency = f(0x43, 0x5D, 0xB3, 0x33, 221.7f),
         .initialPhase = zero, .skewAmount = one, .route = {1, 1},
         .level = {f(0x3D, 0x4C, 0xCC, 0xCC, 0.049999997f), f(0x3D, 0x4C, 0xCC, 0xCC, 0.049999997f)}},
        {.m = 2, .source = sourceSine, .kind = kindNone, .rateUnit = rateOther,
         .oscFrequency = f(0x3E, 0xA3, 0xB5, 0x70, 0.31974363f), .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f),
         .slot0 = {0, modSlot0Amount, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Mod Freq hz",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x54, 0xE6, 0x66, 212.9f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Carrier Freq hz",
         .min = one, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x5D, 0xB3, 0x33, 221.7f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Phase ModDepth",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Phase Mod Mod",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 134
constexpr PresetSheet kSampleHoldTones{
    .name = "Sample/Hold Tones",
    .description =
        "We sample and hold the modulating sine wave and use that to frequency modulate the carrier. All "
        "parameters affect the resulting pattern.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindSampleHold, .oscFrequency = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .initialPhase = zero, .timeSamples = f(0x45, 0x78, 0x10, 0x01, 3969.0002f),
         .slot0 = {1, modFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f),
         .initialPhase = zero, .route = {1, 1},
         .level = {f(0x3E, 0x38, 0x51, 0xEB, 0.17999999f), f(0x3E, 0x38, 0x51, 0xEB, 0.17999999f)}},
    },
    .sliders = {
        {.label = "Mod Freq hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Carrier Freq hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Hold Time ms",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "FM Depth",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x90, 0x00, 0x00, 18.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 135
constexpr PresetSheet kSawHarmonics{
    .name = "Saw Harmonics",
    .description = "A swept bandpass filter separates out the harmonics of a fixed sawtooth wave.",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindDcOffset, .oscFrequency = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .dcOffset = one,
         .slot0 = {1, modFilterFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceSawtooth, .kind = kindBandpass, .oscFrequency = f(0x43, 0x02, 0xD0, 0x10, 130.81274f),
         .initialPhase = zero, .filterFrequency = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .filterQ = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .route = {1, 1},
         .level = {f(0x3F, 0x66, 0x66, 0x66, 0.9f), f(0x3F, 0x66, 0x66, 0x66, 0.9f)}},
    },
    .sliders = {
        {.label = "Saw Freq Hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x02, 0xCC, 0xCD, 130.8f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "FiltMod LFO Hz",
         .min = f(0x3C, 0xA3, 0xD7, 0x0A, 0.02f), .max = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .value = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "FiltMod Depth",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Bandpass Frq Hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0x16, 0x00, 0x00, 600.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Filter Q slope",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 136
constexpr PresetSheet kSquareHarmonics{
    .name = "Square Harmonics",
    .description =
        "This demonstrates how a swept bandpass filter can separate out the harmonics of a fixed square "
        "wave. Note it has odd harmonics only.",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindDcOffset, .oscFrequency = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .dcOffset = one,
         .slot0 = {1, modFilterFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)}},
        {.m = 1, .source = sourceSquare, .kind = kindBandpass, .oscFrequency = f(0x43, 0x02, 0xD0, 0x10, 130.81274f),
         .initialPhase = zero, .filterFrequency = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .filterQ = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .route = {1, 1},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
    },
    .sliders = {
        {.label = "Square Freq Hz",
         .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x02, 0xCC, 0xCD, 130.8f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "FiltMod LFO Hz",
         .min = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f), .max = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
         .value = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "FiltMod Depth",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00, 600.0f), .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Bandpass Frq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x44, 0x16, 0x00, 0x00, 600.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Filter Q slope",
         .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0x8C, 0x00, 0x00, 70.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 137
constexpr PresetSheet kSweptAliasing{
    .name = "Swept Aliasing",
    .description = "Harsh aliasing sounds produced by sweeping a very short sample/hold time.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f),
         .initialPhase = zero, .slot0 = {1, modHoldTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindSampleHold,
         .timeSamples = f(0x41, 0xB0, 0x66, 0x67, 22.050001f), .route = {1, 1},
         .level = {f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}},
    },
    .sliders = {
        {.label = "SampHold Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "SampHold Frq hz",
         .min = f(0x3D, 0x75, 0xC2, 0x8F, 0.06f), .max = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .value = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "S/H Time ms",
         .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Lists the nine sheets in the order of the program numbers the comments above them give, 129
// first and 137 last. Percent sliders agree with their amounts at one hundredth: Output Volume 25
// matches 0.25, PitchMod Depth 80 matches 0.8, and Phase ModDepth 200 matches 2.0. Raise to Power,
// Hz and Q sliders match their fields as they are (3.6, 300 Hz, Q 100). In "Infinite Clipper",
// Distort. mult. at 10000 matches an amount of 100 on each of the stages M0, M1, M2 and M4. A
// hundred to the fourth power is the 100 million its description names.
constexpr const PresetSheet* kModularSynth[] = {
    &kDiminishedSH, &kFullWaveRectifier, &kInfiniteClipper, &kPhaseModAltTones, &kPhaseShapeOverMod,
    &kSampleHoldTones, &kSawHarmonics, &kSquareHarmonics, &kSweptAliasing,
};
// clang-format on
static_assert(std::size(kModularSynth) == 9);
// Both checks run at compile time. The first pins the count at nine, the size of the range 129 to
// 137, so adding or removing a sheet stops the build until this number changes too. The second
// hands the whole array to wellFormed, so that function must be usable in a constant expression,
// and a false result stops the build.
static_assert(wellFormed(kModularSynth));

}  // namespace
}  // namespace presets

// Defined outside namespace presets, so callers reach these sheets only through it. bank and first
// go unchanged to writeCategory together with the nine-sheet array, and its long result is
// returned as it is. Nothing here checks bank or first before the call.
long LoadModularSynthPresets(ourSettingsRecord* bank, long first) {
    // Among the sheets written here, "Phase Mod Alt Tones" lets M1 at 43.8 Hz skew M0 through
    // modSkew at amount 1 (Phase ModDepth 100). In "PhaseShape OverMod", M2 drives M0's slot0
    // amount through modSlot0Amount, a depth that modulates another depth; Phase Mod Mod 200
    // matches its 2.0. The two harmonic sheets sweep M1's bandpass from a 0.1 Hz triangle M0 with
    // DC offset 1 through modFilterFrequency. FiltMod Depth 200 matches 2.0 for the sawtooth and
    // 400 matches 4.0 for the square.
    return presets::writeCategory(bank, first, presets::kModularSynth);
}
