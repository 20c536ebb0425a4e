// The category "Test Tones": programs 218 to 224 of the bank.
//
// Test signals from oscillators and noise: a hum added to the input, eight harmonics of a fundamental, a
// click track, the six open strings of a guitar, a sine sweep, a tone in four waveforms and white noise.
// Only "Add 50/60-cycle Hum" lets the input through. "Click Track" labels the sliders of its highpass
// "Lowpass freq Hz" and "Lowpass Q"; "Tone Generator" stores a quantizeStep of 0, which plays as 0.05.
//
// Every field that a sheet leaves out holds the template of TrackRandomTonesBase.h.
#include <iterator>

#include "presets/PresetSheet.h"
#include "presets/Presets.h"
#include "presets/TrackRandomTonesBase.h"

namespace presets {
namespace {

// Built at compile time from the shared template with this category's name. As a namespace-scope
// constexpr object it can bind to PresetSheetOf's const BaseSheet& parameter. Every ModuleRow,
// SliderRow or TargetEntry member a sheet below does not name is initialised from it, and
// writeRecord reads its flags and unlistedSource. A module a sheet never lists, such as module 3
// of Click Track or modules 1 to 7 of White Noise, is written as this base module switched off.
constexpr BaseSheet kTestTonesBase = trackRandomTonesBase("Test Tones");
using PresetSheet = PresetSheetOf<kTestTonesBase>;

// clang-format off

// Program 218
constexpr PresetSheet kAddHum{
    .name = "Add 50/60-cycle Hum",
    .description = "This adds 50 or 60 cycle hum, with optional harmonics.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f), f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f)}},
        {.m = 1, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .powerExponent = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .level = {f(0x3E, 0x80, 0x00, 0x00, 0.25f), f(0x3E, 0x80, 0x00, 0x00, 0.25f)}},
    },
    .sliders = {
        {.label = "Hum Freq hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .value = f(0x42, 0x70, 0x00, 0x00, 60.0f), .targets = {target(1, fieldFrequency, one)}},
        {.label = "Power Distort%", .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Hum Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {}, {},  // sliders 4 and 5 not in use
    },
};

// Program 219
constexpr PresetSheet kAdditiveSynthesis{
    .name = "Additive Synthesis",
    .description = "Slider A controls the frequency of the fundamental tone. The remaining sliders control the "
                   "relative amplitudes of various harmonics.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f)},
        {.m = 2, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .level = {f(0x3E, 0x80, 0x00, 0x00, 0.25f), f(0x3E, 0x80, 0x00, 0x00, 0.25f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .level = {f(0x3E, 0x00, 0x00, 0x00, 0.125f), f(0x3E, 0x00, 0x00, 0x00, 0.125f)}},
        {.m = 5, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x44, 0x16, 0x00, 0x00, 600.0f),
         .level = {f(0x3D, 0x7D, 0xF3, 0xB5, 0.061999995f), f(0x3D, 0x7D, 0xF3, 0xB5, 0.061999995f)}},
        {.m = 6, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x44, 0x2F, 0x00, 0x00, 700.0f),
         .level = {f(0x3C, 0xFD, 0xF3, 0xB5, 0.030999998f), f(0x3C, 0xFD, 0xF3, 0xB5, 0.030999998f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .level = {f(0x3C, 0x83, 0x12, 0x6E, 0.015999999f), f(0x3C, 0x83, 0x12, 0x6E, 0.015999999f)}},
    },
    .sliders = {
        {.label = "Fund. Freq Hz", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldFrequency, one), target(1, fieldFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(2, fieldFrequency, f(0x40, 0x40, 0x00, 0x00, 3.0f)),
                     target(3, fieldFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)),
                     target(4, fieldFrequency, f(0x40, 0xA0, 0x00, 0x00, 5.0f)),
                     target(5, fieldFrequency, f(0x40, 0xC0, 0x00, 0x00, 6.0f)),
                     target(6, fieldFrequency, f(0x40, 0xE0, 0x00, 0x00, 7.0f)),
                     target(7, fieldFrequency, f(0x41, 0x00, 0x00, 0x00, 8.0f))}},
        {.label = "1st Harm Vol", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {.label = "2ndHarm Vol", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "3rdHarm Vol", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "4,6,8 Vol", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(3, fieldLevelLeft, one), target(3, fieldLevelRight, one),
                     target(5, fieldLevelLeft, f(0x3E, 0x7D, 0xF3, 0xB6, 0.248f)),
                     target(5, fieldLevelRight, f(0x3E, 0x7D, 0xF3, 0xB6, 0.248f)),
                     target(7, fieldLevelLeft, f(0x3D, 0x83, 0x12, 0x6E, 0.063999996f)),
                     target(7, fieldLevelRight, f(0x3D, 0x83, 0x12, 0x6E, 0.063999996f))}},
        {.label = "5,7 Vol", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x41, 0x48, 0x00, 0x00, 12.5f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one),
                     target(6, fieldLevelLeft, f(0x3E, 0x7D, 0xF3, 0xB6, 0.248f)),
                     target(6, fieldLevelRight, f(0x3E, 0x7D, 0xF3, 0xB6, 0.248f))}},
    },
};

// Program 220: sliders 2 and 3 drive a highpass, whatever their labels say.
constexpr PresetSheet kClickTrack{
    .name = "Click Track",
    .description = "Simple click-track generator.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindPhaseSkew, .rateUnit = ratePerMinute,
         .oscFrequency = f(0x3F, 0xD5, 0x55, 0x56, 1.6666667f), .skewAmount = f(0x3F, 0xC0, 0x00, 0x00, 1.5f),
         .slot0 = {1, modAudioInput, one}, .route = {0, 0}},
        {.m = 1, .source = sourceNone, .kind = kindPower, .powerExponent = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x44, 0x16, 0x00, 0x00, 600.0f),
         .filterQ = f(0x41, 0x40, 0x00, 0x00, 12.0f), .slot0 = {4, modAudioInput, f(0x41, 0x20, 0x00, 0x00, 10.0f)},
         .route = {0, 0}, .level = {f(0x41, 0x20, 0x00, 0x00, 10.0f), f(0x41, 0x20, 0x00, 0x00, 10.0f)}},
        {.m = 4, .source = sourceNone, .kind = kindPower, .powerExponent = one,
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
    },
    .sliders = {
        {.label = "BeatsPer Minute", .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .targets = {target(0, fieldFrequency, one)}},
        {.label = "Power shaping", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Lowpass freq Hz", .min = f(0x42, 0x70, 0x00, 0x00, 60.0f), .max = f(0x44, 0x96, 0x00, 0x00, 1200.0f),
         .value = f(0x44, 0x16, 0x00, 0x00, 600.0f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "Lowpass Q", .min = zero, .max = f(0x41, 0xC0, 0x00, 0x00, 24.0f),
         .value = f(0x41, 0x40, 0x00, 0x00, 12.0f), .targets = {target(2, fieldSecondParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 221
constexpr PresetSheet kGuitarTuning{
    .name = "Guitar Tuning",
    .description = "Guitar tuning pitches",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x42, 0xA4, 0xD0, 0x50, 82.40686f),
         .powerExponent = f(0x3F, 0xB3, 0x33, 0x33, 1.4f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x42, 0xDB, 0xFF, 0xFC, 109.99997f),
         .powerExponent = f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), .level = {zero, zero}},
        {.m = 2, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x43, 0x12, 0xD5, 0x15, 146.83235f),
         .powerExponent = f(0x3F, 0x8C, 0xCC, 0xCC, 1.0999999f), .level = {zero, zero}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0x43, 0xFF, 0x67, 195.99767f),
         .level = {zero, zero}},
        {.m = 5, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0x76, 0xF1, 0x0D, 246.9416f),
         .level = {zero, zero}},
        {.m = 6, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0xA4, 0xD0, 0x52, 329.6275f),
         .level = {zero, zero}},
    },
    .sliders = {
        {.label = "Low E volume", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {.label = "A volume", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = zero,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "D volume", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = zero,
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "G volume", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = zero,
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
        {.label = "B volume", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = zero,
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {.label = "High E volume", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = zero,
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
    },
};

// Program 222: the sawtooth starts at the phase pi, so each sweep begins at 0 Hz.
constexpr PresetSheet kSineWaveSweep{
    .name = "Sine Wave Sweep",
    .description = "This does an upward sine wave sweep from 0 hz to  twice the specified Carrier frequency.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = one,
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f), .slot0 = {1, modFrequency, one}, .route = {0, 0},
         .level = {one, f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}},
    },
    .sliders = {
        {.label = "Carrier Freq hz", .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x43, 0xDC, 0x00, 0x00, 440.0f), .targets = {target(1, fieldFrequency, one)}},
        {.label = "Mod Rate hz", .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .value = one, .targets = {target(0, fieldFrequency, one)}},
        {.label = "FM Depth", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {}, {},  // sliders 4 and 5 not in use
    },
};

// Program 223: quantizeStep 0 plays as 0.05; nothing modulates the four oscillators.
constexpr PresetSheet kToneGenerator{
    .name = "Tone Generator",
    .description = "Simple tone generator. Set Quant to quantize to the desired number of semitones.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindQuantizer, .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .quantizeStep = zero,
         .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
        {.m = 1, .source = sourceTriangle, .kind = kindQuantizer, .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .quantizeStep = zero, .level = {zero, zero}},
        {.m = 2, .source = sourceSquare, .kind = kindQuantizer, .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .quantizeStep = zero, .level = {zero, zero}},
        {.m = 3, .source = sourceSawtooth, .kind = kindQuantizer, .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .quantizeStep = zero, .level = {zero, zero}},
    },
    .sliders = {
        {.label = "Freq Hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .value = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .targets = {target(0, fieldFrequency, one), target(1, fieldFrequency, one), target(2, fieldFrequency, one),
                     target(3, fieldFrequency, one)}},
        {.label = "Quant Semitones", .min = zero, .max = f(0x41, 0x40, 0x00, 0x00, 12.0f), .value = zero,
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one), target(2, fieldMainParam, one),
                     target(3, fieldMainParam, one)}},
        {.label = "Sine Mix", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {.label = "Triangle Mix", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Square Mix", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Saw Mix", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = zero,
         .targets = {target(3, fieldLevelLeft, one), target(3, fieldLevelRight, one)}},
    },
};

// Program 224
constexpr PresetSheet kWhiteNoise{
    .name = "White Noise",
    .description = "White Noise",
    .modules = {
        {.m = 0, .source = sourceNoise, .kind = kindNone,
         .level = {f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f), f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f)}},
    },
    .sliders = {
        {.label = "Output Volume", .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {}, {}, {}, {}, {},  // sliders 1 to 5 not in use
    },
};

// clang-format on

constexpr const PresetSheet* kTestTones[] = {
    &kAddHum, &kAdditiveSynthesis, &kClickTrack, &kGuitarTuning, &kSineWaveSweep, &kToneGenerator, &kWhiteNoise,
};
// Keeps the list in step with the count Presets.h gives for this loader. writeCategory returns
// first + N, so a sheet added here or dropped stops the build until this number is changed too.
static_assert(std::size(kTestTones) == 7);
// Runs at compile time over all seven sheets. Names, descriptions and labels must fit their
// fields. Module rows must name modules in strictly increasing order, with the unfilled rows (m =
// -1) only at the end. A slider with no first target must have an empty label. Target lists must
// have no gaps and must address known fields. Click Track's rows 0, 1, 2, 4 pass; listing 4 before
// 2 would not. The byte/decimal pairs are already checked by f as the tables compile.
static_assert(wellFormed(kTestTones));

}  // namespace
}  // namespace presets

// Writes the seven records in list order into bank[first] through bank[first + 6] and returns
// first + 7. The caller must supply at least first + 7 records. Each write clears its record
// first, so whatever the bank held at those places is replaced. With first = 218 this fills
// programs 218 to 224 and returns 225.
long LoadTestTonesPresets(ourSettingsRecord* bank, long first) {
    // writeCategory deduces B from the element type and N = 7 from the array, so the count is not
    // repeated here.
    return presets::writeCategory(bank, first, presets::kTestTones);
}
