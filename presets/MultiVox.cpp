// The category "MultiVox": programs 158 to 161 of the bank.
//
// The four programs are one patch with other values: M0, a low-frequency oscillator (a triangle, a sawtooth
// in "MultiVox 4"), sweeps the length of the delay M2; M1 carries the stereo input into M2 and M2 sends its
// output back into M1, a feedback loop whose delayed copies rise and fall in pitch while the sweep moves.
//
// The sheets give every field that is read while a program is current; every field they leave out holds the
// cleared record (presets/ClearedBase.h).
//
// A few stored values differ from what their slider writes at its stored value, and hold until the slider
// moves: M2's feedback amount in "MultiVox" (-0.5, the slider gives -0.4998), M2's levels (3.599, the slider
// gives 3.5989718) and both send amounts (0.53199995 and 1.0229999, the sliders give 0.532 and 1.023) in
// "MultiVox 4".
#include <iterator>

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Compile-time base for the four programs, built by clearedBase from the category name. The alias
// binds every sheet below to it as a template argument. Delay Time agrees with M2's timeSamples at
// 44.1 samples per ms: 140 ms matches 6174, 89.3 matches 3938.13, 106.4 matches 4692.2397 and
// 129.5 matches 5710.95. This holds in each of the four sheets, so a new stored delay should
// follow the same product to match its slider.
constexpr BaseSheet kMultiVoxBase = clearedBase("MultiVox");
using PresetSheet = PresetSheetOf<kMultiVoxBase>;

// clang-format off

// Program 158
constexpr PresetSheet kMultiVox{
    .name = "MultiVox",
    .description = "This uses a triangle-wave LFO to modulate a delay (with feedback), making the delay alternately "
                   "run at higher and lower than the original pitch.",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = one, .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, one},
         .route = {1, 1}, .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xC0, 0xF0, 0x00, 6174.0f),
         .slot0 = {1, modAudioInput, f(0xBF, 0x00, 0x00, 0x00, -0.5f)},  // the slider "Feedback" at -49.98 gives -0.4998
         .route = {1, 1}, .level = {f(0x40, 0x40, 0x00, 0x00, 3.0f), f(0x40, 0x40, 0x00, 0x00, 3.0f)}},
    },
    .sliders = {
        {.label = "LFO Freq hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x0C, 0x00, 0x00, 140.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feed- Forward", .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Feedback", .min = f(0xC2, 0x8C, 0x00, 0x00, -70.0f), .max = zero, .value = f(0xC2, 0x47, 0xEB, 0x85, -49.98f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 159
constexpr PresetSheet kMultiVox2{
    .name = "MultiVox 2",
    .description = "Another MultiVox effect. The triangle-wave-modulated pitch shifts get trapped in the feedback "
                   "loop until the shift changes direction.",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0x9B, 0xA5, 0xE3, 0.304f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0xB9, 0x16, 0x87, 1.446f)},
         .route = {1, 1}, .level = {f(0x40, 0x13, 0x33, 0x33, 2.3f), f(0x40, 0x13, 0x33, 0x33, 2.3f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x76, 0x22, 0x14, 3938.13f),
         .slot0 = {1, modAudioInput, f(0xBF, 0x48, 0x31, 0x26, -0.78199995f)},
         .route = {1, 1}, .level = {f(0x40, 0x13, 0x33, 0x33, 2.3f), f(0x40, 0x13, 0x33, 0x33, 2.3f)}},
    },
    .sliders = {
        {.label = "LFO Freq hz", .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xF3, 0x33, 0x33, 30.4f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0xB2, 0x99, 0x99, 89.299995f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feed- Forward", .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x43, 0x10, 0x99, 0x9A, 144.6f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Feedback", .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC2, 0x9C, 0x66, 0x66, -78.2f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x66, 0x00, 0x00, 230.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 160
constexpr PresetSheet kMultiVox3{
    .name = "MultiVox 3",
    .description = "Another MultiVox effect, with wider pitch shifts.",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x8C, 0xCC, 0xCC, 1.0999999f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0xB5, 0x3F, 0x7C, 0.35399997f)},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0xA0, 0x00, 0x00, 1.25f)},
         .route = {1, 1}, .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x92, 0xA1, 0xEB, 4692.2397f),
         .slot0 = {1, modAudioInput, f(0xBF, 0x40, 0x00, 0x00, -0.75f)},
         .route = {1, 1}, .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
    },
    .sliders = {
        {.label = "LFO Freq hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0x40, 0x00, 0x00, 3.0f), .value = f(0x3F, 0x8C, 0xCC, 0xCC, 1.0999999f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x0D, 0x99, 0x99, 35.399998f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0xD4, 0xCC, 0xCC, 106.399994f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feed- Forward", .min = zero, .max = f(0x43, 0x0C, 0x00, 0x00, 140.0f), .value = f(0x42, 0xFA, 0x00, 0x00, 125.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Feedback", .min = f(0xC2, 0xA0, 0x00, 0x00, -80.0f), .max = zero, .value = f(0xC2, 0x96, 0x00, 0x00, -75.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x5C, 0x00, 0x00, 220.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 161
constexpr PresetSheet kMultiVox4{
    .name = "MultiVox 4",
    .description = "MultiVox effect using triangle wave and feedback.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .rateUnit = rateHertz,
         .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, one},
         .route = {0, 0}, .level = {one, one}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x3F, 0x08, 0x31, 0x26, 0.53199995f)},  // "Feed- Forward" at 53.2 gives 0.532
         .route = {1, 1}, .level = {f(0x40, 0x33, 0x33, 0x33, 2.8f), f(0x40, 0x33, 0x33, 0x33, 2.8f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xB2, 0x77, 0x9A, 5710.95f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x82, 0xF1, 0xA9, 1.0229999f)},  // "Feedback" at 102.3 gives 1.023
         .route = {1, 1}, .level = {f(0x40, 0x66, 0x56, 0x04, 3.599f), f(0x40, 0x66, 0x56, 0x04, 3.599f)}},  // "Output Volume" at 280 gives 3.5989718
    },
    .sliders = {
        {.label = "LFO Freq hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x01, 0x80, 0x00, 129.5f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feed- Forward", .min = zero, .max = f(0x42, 0x8C, 0x00, 0x00, 70.0f), .value = f(0x42, 0x54, 0xCC, 0xCD, 53.2f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xCC, 0x99, 0x9A, 102.3f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0xA0, 0x00, 0x00, 320.0f), .value = f(0x43, 0x8C, 0x00, 0x00, 280.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, f(0x3F, 0xA4, 0x86, 0x41, 1.2853471f)), target(2, fieldLevelRight, f(0x3F, 0xA4, 0x86, 0x41, 1.2853471f))}},
    },
};

// clang-format on

constexpr const PresetSheet* kMultiVoxSheets[] = {&kMultiVox, &kMultiVox2, &kMultiVox3, &kMultiVox4};
// Pins the count at four, one per program from 158 to 161, in the order MultiVox, 2, 3, 4 that the
// program comments give. A sheet added or removed stops the build here until the count changes.
// Percent sliders match their amounts at one hundredth across the sheets: DelayMod Depth 20, 30.4,
// 35.4 and 100 match 0.19999999, 0.304, 0.35399997 and 1, and Feed- Forward 100, 144.6 and 125
// match 1, 1.446 and 1.25.
static_assert(std::size(kMultiVoxSheets) == 4);
// Evaluated at compile time over the whole array; a false result from wellFormed stops the build.
// Feedback, M2's slot0 back into M1, ranges from a negative minimum up to zero in the first three
// sheets: -49.98, -78.2 and -75 against -0.5, -0.78199995 and -0.75. In "MultiVox 4" its range is
// 0 to 120, so the loop adds rather than subtracts, and the stored 1.0229999 is above one.
static_assert(wellFormed(kMultiVoxSheets));

}  // namespace
}  // namespace presets

// Defined outside namespace presets; bank and first go unchanged to writeCategory with the
// four-sheet array, and its long result is returned as it is. Each Output Volume slider writes the
// levels of both M1 and M2, so the direct input and the delayed copy move together: 300 matches
// 3.0 on both in "MultiVox". In "MultiVox 4", M2's targets carry a scale of 1.2853471, so the
// delayed path sits that many times above M1's 2.8.
long LoadMultiVoxPresets(ourSettingsRecord* bank, long first) {
    // M0 has route {0, 0}, so the LFO reaches the sound only through its slot0 into M2's delay
    // time, with rates of 1, 0.5, 1.1 and 0.7 Hz from the LFO Freq hz sliders. M1 carries the
    // input both to the outputs and, through modAudioInput, into M2. M2 feeds back into M1 through
    // its own slot0, which closes the loop the sweep acts on.
    return presets::writeCategory(bank, first, presets::kMultiVoxSheets);
}
