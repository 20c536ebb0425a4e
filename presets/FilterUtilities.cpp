// The category "Filter Utilities": programs 91 to 107 of the bank.
//
// Plain and swept two-pole filters on the stereo input, filter chains and banks, single-ended noise
// reduction and a comb-filter tube. Several sliders stand where their targets do not: the record plays
// its stored fields until the slider is set ("Cardboard Tube" feedback, "Notch Filter" Q, "Phone
// Bandwidth" Q, "SingleEndNoiseRed" Q, "Swept Bandpass" Q), and the Q slider of "Notch Filter" stands
// below its own range.
//
// Every field that a sheet leaves out holds the cleared record (presets/ClearedBase.h).
#include <iterator>

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Every sheet in this category is declared with this PresetSheet type, so the category name is
// given once here rather than in each sheet. Because the base is a template argument, it has to
// stay a constant expression. Each sheet numbers its modules with .m, and those numbers need not
// start at zero or run without gaps: Wind Noise Filter fills only module 2, Cardboard Tube uses 0,
// 1, 2 and 6, and every slider target names one of its own sheet's module numbers. Every sheet
// lists exactly six sliders, with {} standing for each unused one. The third arguments of
// Pseudo-Stereo's band targets, 1, 2, 4 and so on up to 128, stand in the same ratios as the
// stored band frequencies, 100, 200, 400 and so on up to 12800 Hz.
constexpr BaseSheet kFilterUtilitiesBase = clearedBase("Filter Utilities");
using PresetSheet = PresetSheetOf<kFilterUtilitiesBase>;

// clang-format off

// Program 91
constexpr PresetSheet kBandpass{
    .name = "Bandpass",
    .description = "Second-order bandpass filter. ",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0x0C, 0xCC, 0xCD, 0.55f), f(0x3F, 0x0C, 0xCC, 0xCD, 0.55f)}},
    },
    .sliders = {
        {.label = "Cutoff Freq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Q Slope",
         .min = one, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x5C, 0x00, 0x00, 55.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 92
constexpr PresetSheet kCardboardTube{
    .name = "Cardboard Tube",
    .description = "Simple physical model of an 11\" cardboard tube. Feedback controls the resonance of the comb "
                   "filter; delay time varies length of tube.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x0D, 0x1E, 0xB9, 141.12001f),
         .slot0 = {2, modAudioInput, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .slot0 = {1, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}},
        {.m = 6, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x43, 0xAF, 0x00, 0x00, 350.0f),
         .filterQ = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .route = {1, 1},
         .level = {f(0x40, 0x93, 0x33, 0x33, 4.6f), f(0x40, 0x93, 0x33, 0x33, 4.6f)}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x4C, 0xCC, 0xCD, 3.2f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = f(0xC2, 0xF0, 0x00, 0x00, -120.0f), .max = zero, .value = f(0xC2, 0xC7, 0xEB, 0x85, -99.96f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xAF, 0x00, 0x00, 350.0f),
         .targets = {target(6, fieldMainParam, one)}},
        {.label = "Lowpass Q",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .value = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .targets = {target(6, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00, 600.0f), .value = f(0x43, 0xE6, 0x00, 0x00, 460.0f),
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 93
constexpr PresetSheet kDCOffsetFilter{
    .name = "DC Offset Filter",
    .description = "6th-order filter for eliminating DC offsets.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x41, 0x20, 0x00, 0x00, 10.0f), .filterQ = one,
         .slot0 = {1, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .filterQ = one, .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xFA, 0xE1, 0x47, 1.9599999f), f(0x3F, 0xFA, 0xE1, 0x47, 1.9599999f)}},
    },
    .sliders = {
        {.label = "Cutoff Freq hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one), target(2, fieldMainParam, one)}},
        {.label = "Filter Q slope",
         .min = one, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x44, 0x00, 0x00, 196.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 94
constexpr PresetSheet kHighpass{
    .name = "Highpass",
    .description = "Second-order highpass filter. ",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xE0, 0x00, 0x00, 1.75f), f(0x3F, 0xE0, 0x00, 0x00, 1.75f)}},
    },
    .sliders = {
        {.label = "Cutoff Freq Hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Q Slope",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x2F, 0x00, 0x00, 175.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 95
constexpr PresetSheet kLowpass{
    .name = "Lowpass",
    .description = "Second-order lowpass filter. ",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xEC, 0xCC, 0xCC, 1.8499999f), f(0x3F, 0xEC, 0xCC, 0xCC, 1.8499999f)}},
    },
    .sliders = {
        {.label = "Cutoff Freq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Q Slope",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x39, 0x00, 0x00, 185.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 96
constexpr PresetSheet kNotchFilter{
    .name = "Notch Filter",
    .description = "A notch filter made from multiple parallel lowpass and highpass filters. (Works most predictably "
                   "with a Q of 1.)",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f), .filterQ = one,
         .slot0 = {2, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .slot1 = {3, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f), .filterQ = one,
         .slot0 = {2, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .slot1 = {3, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 2, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = one, .slot0 = {4, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .slot1 = {5, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 3, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = one, .slot0 = {4, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .slot1 = {5, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 4, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = one, .slot0 = {6, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .slot1 = {7, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 5, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = one, .slot0 = {6, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)},
         .slot1 = {7, modAudioInput, f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 6, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = one, .route = {1, 1},
         .level = {f(0x41, 0x38, 0x00, 0x00, 11.5f), f(0x41, 0x38, 0x00, 0x00, 11.5f)}},
        {.m = 7, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = one, .route = {1, 1},
         .level = {f(0x41, 0x38, 0x00, 0x00, 11.5f), f(0x41, 0x38, 0x00, 0x00, 11.5f)}},
    },
    .sliders = {
        {.label = "Notch Freq Hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one), target(2, fieldMainParam, one),
                     target(4, fieldMainParam, one), target(5, fieldMainParam, one), target(6, fieldMainParam, one),
                     target(3, fieldMainParam, one), target(7, fieldMainParam, one)}},
        // Stands below its own range; the filters play their stored Q 1 until the slider is set.
        {.label = "Notch Q",
         .min = one, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3F, 0x74, 0xBC, 0x6A, 0.956f),
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one),
                     target(2, fieldSecondParam, one), target(4, fieldSecondParam, one),
                     target(5, fieldSecondParam, one), target(6, fieldSecondParam, one),
                     target(3, fieldSecondParam, one), target(7, fieldSecondParam, one)}},
        {.label = "Feedfwd Gain",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, one),
                     target(1, fieldSlot0Amount, one), target(1, fieldSlot1Amount, one),
                     target(2, fieldSlot0Amount, one), target(2, fieldSlot1Amount, one),
                     target(4, fieldSlot0Amount, one), target(4, fieldSlot1Amount, one),
                     target(5, fieldSlot0Amount, one), target(5, fieldSlot1Amount, one),
                     target(3, fieldSlot0Amount, one), target(3, fieldSlot1Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x44, 0xC8, 0x00, 0x00, 1600.0f), .value = f(0x44, 0x8F, 0xC0, 0x00, 1150.0f),
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one),
                     target(7, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 97
constexpr PresetSheet kPhoneBandwidth{
    .name = "Phone Bandwidth",
    .description = "Three lowpass filters in series, to simulate telephone bandwidth.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x44, 0xE1, 0xA0, 0x00, 1805.0f), .filterQ = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .slot0 = {1, modAudioInput, one}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x3B, 0x80, 0x00, 3000.0f),
         .filterQ = one, .slot0 = {2, modAudioInput, one}},
        {.m = 2, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x16, 0x00, 0x00, 2400.0f),
         .filterQ = f(0x3F, 0xC0, 0x00, 0x00, 1.5f), .route = {1, 1},
         .level = {f(0x40, 0x86, 0x66, 0x66, 4.2f), f(0x40, 0x86, 0x66, 0x66, 4.2f)}},
    },
    .sliders = {
        {.label = "Lowpass Freq Hz",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x44, 0xE1, 0xA0, 0x00, 1805.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x45, 0x16, 0x00, 0x00, 2400.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x45, 0x3B, 0x80, 0x00, 3000.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Q Slope",
         .min = one, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x20, 0xC5, 2.002f),
         .targets = {target(0, fieldSecondParam, one), target(2, fieldSecondParam, f(0x3F, 0x40, 0x00, 0x00, 0.75f)),
                     target(1, fieldSecondParam, f(0x3F, 0x00, 0x00, 0x00, 0.5f))}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xD2, 0x00, 0x00, 420.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 98
constexpr PresetSheet kPseudoStereo{
    .name = "Pseudo-Stereo",
    .description = "Simple Pseudo-Stereo using alternate filter banks. Start with a 2-channel selection with both "
                   "channels being the same.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .filterQ = one, .route = {1, 0},
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), zero}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f), .filterQ = one, .route = {0, 1},
         .level = {zero, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .filterQ = one, .route = {1, 0},
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), zero}},
        {.m = 3, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x44, 0x48, 0x00, 0x00, 800.0f), .filterQ = one, .route = {0, 1},
         .level = {zero, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x44, 0xC8, 0x00, 0x00, 1600.0f), .filterQ = one, .route = {1, 0},
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), zero}},
        {.m = 5, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x45, 0x48, 0x00, 0x00, 3200.0f), .filterQ = one, .route = {0, 1},
         .level = {zero, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
        {.m = 6, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x45, 0xC8, 0x00, 0x00, 6400.0f), .filterQ = one, .route = {1, 0},
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), zero}},
        {.m = 7, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x46, 0x48, 0x00, 0x00, 12800.0f), .filterQ = one, .route = {0, 1},
         .level = {zero, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
    },
    .sliders = {
        {.label = "Lowest Band Hz",
         .min = f(0x40, 0x80, 0x00, 0x00, 4.0f), .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(2, fieldMainParam, f(0x40, 0x80, 0x00, 0x00, 4.0f)),
                     target(3, fieldMainParam, f(0x41, 0x00, 0x00, 0x00, 8.0f)),
                     target(4, fieldMainParam, f(0x41, 0x80, 0x00, 0x00, 16.0f)),
                     target(5, fieldMainParam, f(0x42, 0x00, 0x00, 0x00, 32.0f)),
                     target(6, fieldMainParam, f(0x42, 0x80, 0x00, 0x00, 64.0f)),
                     target(7, fieldMainParam, f(0x43, 0x00, 0x00, 0x00, 128.0f))}},
        {.label = "Q Slope",
         .min = one, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one),
                     target(2, fieldSecondParam, one), target(3, fieldSecondParam, one),
                     target(4, fieldSecondParam, one), target(5, fieldSecondParam, one),
                     target(6, fieldSecondParam, one), target(7, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x0C, 0x00, 0x00, 140.0f),
         .targets = {target(0, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(3, fieldLevelRight, one), target(4, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 99
constexpr PresetSheet kSimpleGraphicEQ{
    .name = "Simple Graphic EQ",
    .description = "Simple parallel filter bank.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 3, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x44, 0x48, 0x00, 0x00, 800.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x44, 0xC8, 0x00, 0x00, 1600.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 5, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x45, 0x48, 0x00, 0x00, 3200.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 6, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x45, 0xC8, 0x00, 0x00, 6400.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 7, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x46, 0x48, 0x00, 0x00, 12800.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
    },
    .sliders = {
        {.label = "100 hz level",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {.label = "200 hz level",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "400 hz level",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "800 hz level",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(3, fieldLevelLeft, one), target(3, fieldLevelRight, one)}},
        {.label = "1.6 kHz level",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {.label = "3.2 kHz & above",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
    },
};

// Program 100
constexpr PresetSheet kSimpleNoiseReduction{
    .name = "SimpleNoiseReduction",
    .description = "Simple single-ended noise reduction. We track the amplitude envelope of the input and use it to "
                   "control the cutoff of a bandpass filter. ",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x43, 0x5C, 0x80, 0x01, 220.50002f),
         .envelopeDecay = f(0x3F, 0x7F, 0x32, 0x4F, 0.9968614f), .envelopeThreshold = zero,
         .slot0 = {1, modFilterFrequency, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x45, 0xDA, 0xC0, 0x00, 7000.0f), .filterQ = f(0x3E, 0x80, 0x00, 0x00, 0.25f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "FilterMod Depth",
         .min = zero, .max = f(0x43, 0x34, 0x00, 0x00, 180.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x46, 0x5A, 0xC0, 0x00, 14000.0f),
         .value = f(0x45, 0xDA, 0xC0, 0x00, 7000.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Q Slope",
         .min = zero, .max = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .value = f(0x3E, 0x80, 0x00, 0x00, 0.25f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 101
constexpr PresetSheet kSingleEndNoiseRed{
    .name = "SingleEndNoiseRed",
    .description = "Simple single-ended noise reduction. When the amplitude envelope  tails off, we lower the cutoff "
                   "of a bandpass filter.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x43, 0x5C, 0x80, 0x01, 220.50002f),
         .envelopeDecay = f(0x3F, 0x7F, 0x32, 0x4F, 0.9968614f), .envelopeThreshold = zero,
         .slot0 = {1, modFilterFrequency, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x45, 0xDA, 0xC0, 0x00, 7000.0f), .filterQ = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "EnvFol Time ms",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "EnvFol Thresh",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "EnvFol Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x46, 0x6A, 0x60, 0x00, 15000.0f),
         .value = f(0x45, 0xDA, 0xC0, 0x00, 7000.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Lowpass Q",
         .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3E, 0x80, 0x00, 0x00, 0.25f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 102
constexpr PresetSheet kSwept4PoleLowpass{
    .name = "Swept 4Pole Lowpass",
    .description = "This slowly sweeps a pair of lowpass filters in series.  Additional filters can be chained if "
                   "desired.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz, .oscFrequency = one,
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {1, modFilterFrequency, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .slot0 = {5, modAudioInput, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1},
         .level = {f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}},
        {.m = 5, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .route = {1, 1}, .level = {f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
    },
    .sliders = {
        {.label = "LFO Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Filter Q",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(1, fieldSecondParam, one), target(5, fieldSecondParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x70, 0x00, 0x00, 240.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x20, 0x00, 0x00, 160.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 103
constexpr PresetSheet kSweptBandpass{
    .name = "Swept Bandpass",
    .description = "This slowly sweeps a highly resonant bandpass filter.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {1, modFilterFrequency, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .route = {1, 1}, .level = {f(0x41, 0x20, 0x00, 0x00, 10.0f), f(0x41, 0x20, 0x00, 0x00, 10.0f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Sweep Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f),
         .value = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Bandpass Frq Hz",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Bandpass Q",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .value = f(0x42, 0x20, 0x28, 0xF6, 40.04f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00, 600.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x44, 0xBB, 0x80, 0x00, 1500.0f), .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 104
constexpr PresetSheet kSweptLowpass{
    .name = "Swept Lowpass",
    .description = "This slowly sweeps a highly resonant lowpass filter.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {1, modFilterFrequency, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .filterQ = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .route = {1, 1}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
    },
    .sliders = {
        {.label = "Sweep Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f),
         .value = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "FilterMod Depth",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Lowpass Freq Hz",
         .min = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Filter Q",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 105
constexpr PresetSheet kVocalPopRemover{
    .name = "Vocal Pop Remover",
    .description = "Remove vocal pops ('P's and 'B's, etc.).  Highpass filters the signal to get rid of the strong "
                   "low frequency burst.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f), .filterQ = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .route = {1, 1}, .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
    },
    .sliders = {
        {.label = "Highpass Frq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Highpass Q",
         .min = one, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 106
constexpr PresetSheet kWhisper{
    .name = "Whisper",
    .description = "This filters out much of a voice's fundamental and its harmonics, and passes the sibilants.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x45, 0x67, 0x40, 0x00, 3700.0f), .filterQ = one, .slot0 = {1, modAudioInput, one}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .filterQ = one, .route = {1, 1}, .level = {f(0x40, 0x80, 0x00, 0x00, 4.0f), f(0x40, 0x80, 0x00, 0x00, 4.0f)}},
    },
    .sliders = {
        {.label = "Lowpass Freq Hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x45, 0xE7, 0x40, 0x00, 7400.0f),
         .value = f(0x45, 0x67, 0x40, 0x00, 3700.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Lowpass Q",
         .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Hipass Freq Hz",
         .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .value = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Highpass Q",
         .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 107
constexpr PresetSheet kWindNoiseFilter{
    .name = "Wind Noise Filter",
    .description = "A simple filter for removing low-frequency wind noise. ",
    .modules = {
        {.m = 2, .source = sourceStereoInput, .kind = kindHighpass,
         .filterFrequency = f(0x43, 0x16, 0x00, 0x00, 150.0f), .filterQ = one, .route = {1, 1},
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
    },
    .sliders = {
        {.label = "Cutoff Freq Hz",
         .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Q Slope",
         .min = one, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(2, fieldSecondParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// clang-format on

constexpr const PresetSheet* kFilterUtilities[] = {
    &kBandpass,          &kCardboardTube,     &kDCOffsetFilter, &kHighpass,        &kLowpass,
    &kNotchFilter,       &kPhoneBandwidth,    &kPseudoStereo,   &kSimpleGraphicEQ, &kSimpleNoiseReduction,
    &kSingleEndNoiseRed, &kSwept4PoleLowpass, &kSweptBandpass,  &kSweptLowpass,    &kVocalPopRemover,
    &kWhisper,           &kWindNoiseFilter,
};
// The table lists the sheets in the order of their program comments, from 91 Bandpass to 107 Wind
// Noise Filter. 17 is that span counted inclusively: 107 − 91 + 1 = 17. Adding a sheet to the
// table or removing one means changing this number too, or the build stops here.
static_assert(std::size(kFilterUtilities) == 17);
// static_assert is checked at compile time. If wellFormed returns false for the table, the build
// fails, so no sheet it rejects can reach LoadFilterUtilitiesPresets at run time.
static_assert(wellFormed(kFilterUtilities));

}  // namespace
}  // namespace presets

// The sheets and the table live in an unnamed namespace, so this function is the only way other
// files can reach them. It passes bank and first through unchanged to writeCategory, together with
// the 17-entry table in the order listed above. It returns writeCategory's result as it stands.
long LoadFilterUtilitiesPresets(ourSettingsRecord* bank, long first) {
    return presets::writeCategory(bank, first, presets::kFilterUtilities);
}
