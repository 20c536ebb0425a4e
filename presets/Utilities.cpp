// The category "Utilities": programs 250 to 268 of the bank.
//
// Plain tools rather than effects: routing that balances, copies, swaps or silences the two channels; stereo
// matrixing to difference, mono, and sum and difference (a module sends its input negated into another,
// which averages it with its own source); DC offset and polarity conversion; two comb filters against mains
// hum and a three-stage highpass against rumble; a plain and a stereo delay; and "Xfade", in which two slow
// sawtooth oscillators ring-modulate the two inputs against each other.
//
// The stored fields are what their sliders write at their stored values, but for the delay 366.03 samples
// of "Filter 60Hz+oddHarm", one bit away from what its 8.3 ms write. The levels of channels that are routed
// nowhere take part nowhere (0.1 in "Zero Left Channel", 0.70399994 in the Xfade oscillators, which act
// only through their slots). The dry slider of "Stereo Delay" has a second target with the factor 0, which
// keeps the dry signal off the right output at every setting. The last rumble stage and the Xfade
// oscillators carry the rate unit rateOther, which no slider of theirs reads. Seven programs keep the flag
// bit 0x002 clear.
//
// Every field that a sheet leaves out holds the base of these records (UtilitiesVibratoBase.h).
#include <iterator>

#include "presets/PresetSheet.h"
#include "presets/Presets.h"
#include "presets/UtilitiesVibratoBase.h"

namespace presets {
namespace {

constexpr BaseSheet kUtilitiesBase = utilitiesVibratoBase("Utilities");
using PresetSheet = PresetSheetOf<kUtilitiesBase>;

// clang-format off

// Program 250
constexpr PresetSheet kAdjustBalance{
    .name = "Adjust L/R Balance",
    .description = "Use this to adjust the left/right balance, in case one channel is louder  than the other. "
                   "Check for clipping.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone, .route = {1, 0}, .level = {one, one}},
        {.m = 1, .source = sourceRightInput, .kind = kindNone, .route = {0, 1}, .level = {zero, one}},
    },
    .sliders = {
        {.label = "Left Out Vol",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldLevelLeft, one)}},
        {.label = "Right Out Vol",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelRight, one)}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 251
constexpr PresetSheet kBipolarToUnipolar{
    .name = "Bipolar->Unipolar",
    .description = "Converts a normal bipolar (pos & neg) signal to unipolar (positive only) by doing a DC offset "
                   "then scaling by half. Only for test signals, not music.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDcOffset, .dcOffset = one,
         .route = {1, 1}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kFactoryRecordFlags,
};

// Program 252
constexpr PresetSheet kCorrectDcOffset{
    .name = "Correct DC Offset",
    .description = "Adjust Slider A to correct a DC offset without filtering. If this results in clipping, use "
                   "the Output Amp slider to scale back the gain.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDcOffset, .dcOffset = f(0xBD, 0x4C, 0xCC, 0xCC, -0.049999997f),
         .route = {1, 1}, .level = {f(0x3F, 0x73, 0x33, 0x33, 0.95f), f(0x3F, 0x73, 0x33, 0x33, 0.95f)}},
    },
    .sliders = {
        {.label = "DC Offset %",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0xC0, 0xA0, 0x00, 0x00, -5.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Output Level",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xBE, 0x00, 0x00, 95.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 253
constexpr PresetSheet kFilter60HzHarmonics{
    .name = "Filter 60Hz+harmonix",
    .description = "This comb filter puts notches at 60 Hz & each harmonic (0, 120, 180, etc.) (Delay Time = "
                   "1/frequency). The result can be rough due to cancellations.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x38, 0x1E, 0x14, 736.47f),
         .route = {1, 1}, .level = {f(0xBF, 0x99, 0x99, 0x99, -1.1999999f), f(0xBF, 0x99, 0x99, 0x99, -1.1999999f)}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x42, 0x20, 0x00, 0x00, 40.0f), .value = f(0x41, 0x85, 0x99, 0x99, 16.699999f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one),
                     target(1, fieldLevelLeft, f(0xBF, 0x80, 0x00, 0x00, -1.0f)), target(1, fieldLevelRight, f(0xBF, 0x80, 0x00, 0x00, -1.0f))}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 254
constexpr PresetSheet kFilter60HzOddHarmonics{
    .name = "Filter 60Hz+oddHarm",
    .description = "This comb filter puts notches at 60 Hz and each odd harmonic (180, etc.) (Delay Time = "
                   ".5/frequency). The result can be rough due to cancellations.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .route = {1, 1}, .level = {f(0x3F, 0x93, 0x33, 0x33, 1.15f), f(0x3F, 0x93, 0x33, 0x33, 1.15f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x43, 0xB7, 0x03, 0xD7, 366.03f),
         .route = {1, 1}, .level = {f(0x3F, 0x93, 0x33, 0x33, 1.15f), f(0x3F, 0x93, 0x33, 0x33, 1.15f)}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x04, 0xCC, 0xCD, 8.3f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xE6, 0x00, 0x00, 115.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one),
                     target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 255
constexpr PresetSheet kLeftToBoth{
    .name = "Left -> Both",
    .description = "This copies the left channel of a stereo sound to both channels.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// Program 256
constexpr PresetSheet kPhaseInverter{
    .name = "Phase Inverter",
    .description = "This inverts the phase of the right channel. You can invert either or both channels.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone, .route = {1, 0}, .level = {one, one}},
        {.m = 1, .source = sourceRightInput, .kind = kindNone, .route = {0, 1}, .level = {one, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}},
    },
    .sliders = {
        {.label = "Left scaling %",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldLevelLeft, one)}},
        {.label = "Right scaling %",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0xC2, 0xC8, 0x00, 0x00, -100.0f),
         .targets = {target(1, fieldLevelRight, one)}},
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 257
constexpr PresetSheet kRightToBoth{
    .name = "Right -> Both",
    .description = "This copies the right channel of a stereo sound to both channels.",
    .modules = {
        {.m = 0, .source = sourceRightInput, .kind = kindNone, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// Program 258
constexpr PresetSheet kRumbleFilter{
    .name = "Rumble Filter",
    .description = "Rumble filter. This does a good job of taking out 50/60 cycle hum. Adjust Cutoff to raise or "
                   "lower filter freq. Lower Feedfwd if it clips. ",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindHighpass, .filterFrequency = f(0x42, 0xB4, 0x00, 0x00, 90.0f), .filterQ = one,
         .slot0 = {1, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x42, 0xB4, 0x00, 0x00, 90.0f), .filterQ = one,
         .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceNone, .kind = kindHighpass, .rateUnit = rateOther,
         .filterFrequency = f(0x42, 0xB4, 0x00, 0x00, 90.0f), .filterQ = one, .route = {1, 1}, .level = {f(0x3F, 0xD3, 0x33, 0x33, 1.65f), f(0x3F, 0xD3, 0x33, 0x33, 1.65f)}},
    },
    .sliders = {
        {.label = "Cutoff Freq hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one),
                     target(2, fieldMainParam, one)}},
        {.label = "Filter Q slope",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one)}},
        {.label = "Feed- forward",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(1, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x25, 0x00, 0x00, 165.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 259
constexpr PresetSheet kSimpleDelay{
    .name = "Simple Delay",
    .description = "Simple Delay",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1}, .level = {zero, zero}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = zero,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 260
constexpr PresetSheet kStereoDelay{
    .name = "Stereo Delay",
    .description = "Stereo Delay",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
         .route = {1, 0}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1}, .level = {zero, zero}},
        {.m = 2, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
         .route = {0, 1}, .level = {one, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Left Delay ms",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Right Delay ms",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Left Wet Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldLevelLeft, one)}},
        {.label = "Right Wet Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = zero,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, zero)}},
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 261
constexpr PresetSheet kStereoToDifference{
    .name = "Stereo->Difference",
    .description = "This sets both channels to the signal formed from  the difference of the left and right "
                   "channels.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone, .slot0 = {1, modAudioInput, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceRightInput, .kind = kindNone, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// Program 262
constexpr PresetSheet kStereoToMono{
    .name = "Stereo->Mono",
    .description = "This sets each channel to the average of the left and right channels. (The result still has "
                   "the original number of channels.)",
    .modules = {
        {.m = 0, .source = sourceMonoInput, .kind = kindNone, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kFactoryRecordFlags,
};

// Program 263
constexpr PresetSheet kStereoToSumAndDifference{
    .name = "Stereo->Sum&Diff",
    .description = "This sets the left channel to the sum of the left + right channels and sets the right channel "
                   "to their difference (right - left).",
    .modules = {
        {.m = 0, .source = sourceMonoInput, .kind = kindNone, .route = {1, 0}, .level = {one, one}},
        {.m = 1, .source = sourceLeftInput, .kind = kindNone, .slot0 = {2, modAudioInput, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceRightInput, .kind = kindNone, .route = {0, 1}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// Program 264
constexpr PresetSheet kSwapChannels{
    .name = "Swap Channels",
    .description = "This swaps the left and right channels.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone, .route = {0, 1}, .level = {one, one}},
        {.m = 1, .source = sourceRightInput, .kind = kindNone, .route = {1, 0}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// Program 265
constexpr PresetSheet kUnipolarToBipolar{
    .name = "Unipolar->Bipolar",
    .description = "This converts a unipolar (positive only) signal to a bipolar signal (pos & neg). Only for test "
                   "signals, not music.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDcOffset, .dcOffset = f(0xBF, 0x00, 0x00, 0x00, -0.5f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kFactoryRecordFlags,
};

// Program 266
constexpr PresetSheet kXfade{
    .name = "Xfade",
    .description = "We crossfade from one signal to another, fading in the left input as we fade out the right. "
                   "The output is 2-channel mono. ",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .rateUnit = rateOther,
         .oscFrequency = f(0x3E, 0x23, 0xB5, 0xBE, 0.15987298f), .initialPhase = zero, .slot0 = {4, modRing, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceSawtooth, .kind = kindNone, .rateUnit = rateOther,
         .oscFrequency = f(0xBE, 0x23, 0xB5, 0xBE, -0.15987298f), .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f), .slot0 = {5, modRing, one},
         .route = {0, 0}, .level = {f(0x3F, 0x34, 0x39, 0x57, 0.70399994f), f(0x3F, 0x34, 0x39, 0x57, 0.70399994f)}},
        {.m = 4, .source = sourceLeftInput, .kind = kindNone, .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 5, .source = sourceRightInput, .kind = kindNone, .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one),
                     target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {},  // slider 1 not in use
        {},  // slider 2 not in use
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 267
constexpr PresetSheet kZeroLeftChannel{
    .name = "Zero Left Channel",
    .description = "This silences the left channel.",
    .modules = {
        {.m = 0, .source = sourceRightInput, .kind = kindNone, .route = {0, 1}, .level = {f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// Program 268
constexpr PresetSheet kZeroRightChannel{
    .name = "Zero Right Channel",
    .description = "This silences the right channel.",
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindNone, .route = {1, 0}, .level = {one, one}},
    },
    .sliders = {},  // no slider in use
    .recordFlags = kPlainStereoFlags,
};

// clang-format on

constexpr const PresetSheet* kUtilities[] = {
    &kAdjustBalance,
    &kBipolarToUnipolar,
    &kCorrectDcOffset,
    &kFilter60HzHarmonics,
    &kFilter60HzOddHarmonics,
    &kLeftToBoth,
    &kPhaseInverter,
    &kRightToBoth,
    &kRumbleFilter,
    &kSimpleDelay,
    &kStereoDelay,
    &kStereoToDifference,
    &kStereoToMono,
    &kStereoToSumAndDifference,
    &kSwapChannels,
    &kUnipolarToBipolar,
    &kXfade,
    &kZeroLeftChannel,
    &kZeroRightChannel,
};
static_assert(std::size(kUtilities) == 19);
static_assert(wellFormed(kUtilities));

}  // namespace
}  // namespace presets

long LoadUtilitiesPresets(ourSettingsRecord* bank, long first) {
    return presets::writeCategory(bank, first, presets::kUtilities);
}
