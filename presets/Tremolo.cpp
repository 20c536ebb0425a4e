// The category "Tremolo": programs 225 to 230 of the bank.
//
// Each program moves the level or the stereo position of the input with a slow sine: by panning
// (CrossPan, Pan Tremolo), by amplitude modulation whose rate and depth follow the input's envelope
// (EnvFol->AM&FM Trm), by a ring modulator that is itself modulated in rate, exponent and depth (RingMod
// Tremolo), and by a wet path under amplitude modulation beside a dry path (Tremolo 1, 60's Tremolo).
//
// Every field that a sheet leaves out holds the blank values of TremoloUserBlank.h, modules without a row
// included; none of these programs has a delay line, so every record keeps the slice length 1.
#include <iterator>

#include "presets/PresetSheet.h"
#include "presets/Presets.h"
#include "presets/TremoloUserBlank.h"

namespace presets {
namespace {

// Builds the base once and hands it to PresetSheetOf, so all six sheets below are filled from the
// blank module and blank slider of TremoloUserBlank.h, with the string as the base's categoryName.
// The base's slice length 1 agrees with the 1 that each sheet gives. Module 3, 6 and 7 get a row
// in none of the six programs, modules 4 and 5 only in RingMod Tremolo, and module 2 has none in
// Pan Tremolo. Those modules keep the blank values and the base's unlisted source. Every slot and
// slider target in these sheets names a module that does have a row.
constexpr BaseSheet kTremoloBase = tremoloUserBase("Tremolo");
using PresetSheet = PresetSheetOf<kTremoloBase>;

// clang-format off

// Program 225
constexpr PresetSheet kCrossPanTremolo{
    .name = "CrossPan Tremolo",
    .description = "This tremolo rapidly cross-pans a stereo selection from left to right.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .initialPhase = zero, .slot0 = {1, modPan, one}, .slot1 = {2, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindNone,
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 2, .source = sourceRightInput, .kind = kindNone,
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Tremolo Rate hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 226
constexpr PresetSheet kEnvFolAmFmTremolo{
    .name = "EnvFol->AM&FM Trm",
    .description = "We track the amplitude envelope and use the result to amplitude- and frequency-modulate the "
                   "tremolo, for a less regular, more natural effect.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower,
         .timeSamples = f(0x45, 0x78, 0x10, 0x01, 3969.0002f), .envelopeDecay = f(0x3F, 0x7F, 0xF4, 0x8E, 0.99982536f),
         .envelopeThreshold = zero, .slot0 = {1, modAmplitude, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)},
         .slot1 = {1, modFrequency, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xE0, 0x00, 0x00, 7.0f),
         .initialPhase = zero, .slot0 = {2, modAmplitude, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
    },
    .sliders = {
        {.label = "Tremolo Freq hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x60, 0x00, 0x00, 14.0f),
         .value = f(0x40, 0xE0, 0x00, 0x00, 7.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "EnvFol AM",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "EnvFol FM",
         .min = zero, .max = f(0x42, 0x70, 0x00, 0x00, 60.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldSlot1Amount, one)}},
        {.label = "Tremolo Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "EnvFol Time ms",
         .min = zero, .max = f(0x43, 0x34, 0x00, 0x00, 180.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(0, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 227
constexpr PresetSheet kPanTremolo{
    .name = "Pan Tremolo",
    .description = "This tremolo rapidly pans a stereo selection from left to right.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .initialPhase = zero, .slot0 = {1, modPan, f(0x3F, 0x33, 0x33, 0x33, 0.7f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xA0, 0x00, 0x00, 1.25f), f(0x3F, 0xA0, 0x00, 0x00, 1.25f)}},
    },
    .sliders = {
        {.label = "Tremolo Rate hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x8C, 0x00, 0x00, 70.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xFA, 0x00, 0x00, 125.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 228
constexpr PresetSheet kRingModTremolo{
    .name = "RingMod Tremolo",
    .description = "This creates a low-frequency Ring Mod (tremolo) effect, with the Ring Modulator itself being "
                   "frequency, power, and mod depth modulated.",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindDcOffset, .oscFrequency = f(0x3F, 0x19, 0x99, 0x9A, 0.6f),
         .initialPhase = zero, .dcOffset = one, .slot0 = {1, modPower, f(0x3F, 0x00, 0x00, 0x00, 0.5f)},
         .route = {0, 0}},
        {.m = 1, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .initialPhase = zero, .powerExponent = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .slot0 = {2, modRing, f(0x3F, 0x28, 0xF5, 0xC2, 0.65999997f)}, .route = {0, 0}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
         .initialPhase = zero, .slot0 = {1, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 5, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = zero, .slot0 = {1, modSlot0Amount, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "RingMod Freq Hz",
         .min = f(0x40, 0x00, 0x00, 0x00, 2.0f), .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "PowrMod LFO Hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x19, 0x99, 0x9A, 0.6f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "PowrMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "FreqMod LFO Hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "FreqMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "RM Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(5, fieldFrequency, one)}},
    },
};

// Program 229
constexpr PresetSheet kTremolo1{
    .name = "Tremolo 1",
    .description = "Slight Tremolo",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .initialPhase = zero, .slot0 = {1, modAmplitude, one}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
    },
    .sliders = {
        {.label = "Tremolo Rate hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Tremolo Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 230: the patch of "Tremolo 1" with other values. Module 2 is routed at level 0.0, so it adds
// nothing but still counts in each bus's average; the depth slider is labelled "PanMod Depth" although it
// sets an amplitude modulation.
constexpr PresetSheet k60sTremolo{
    .name = "60's Tremolo",
    .description = "60's Tremolo",
    .delaySliceLength = 1,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .initialPhase = zero, .slot0 = {1, modAmplitude, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x40, 0x2C, 0xCC, 0xCD, 2.7f), f(0x40, 0x2C, 0xCC, 0xCD, 2.7f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .level = {zero, zero}},
    },
    .sliders = {
        {.label = "Tremolo Rate hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "PanMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x87, 0x00, 0x00, 270.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = zero,
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// clang-format on

constexpr const PresetSheet* kTremolo[] = {
    &kCrossPanTremolo, &kEnvFolAmFmTremolo, &kPanTremolo, &kRingModTremolo, &kTremolo1, &k60sTremolo,
};
// Fixes the count at six, the span 225 to 230 (230 − 225 + 1 = 6). The program numbers marked on
// the sheets follow the array's order, CrossPan Tremolo first and 60's Tremolo last. A sheet added
// or dropped fails this check until the count and the marks are changed with it, and the User
// Presets marks begin at 231, one past the last entry here.
static_assert(std::size(kTremolo) == 6);
// Runs wellFormed over the six sheets at compile time, so a false result stops the build before
// LoadTremoloPresets can exist. Each stored field here agrees with what its slider writes at the
// value it shows. Levels and slot amounts are a hundredth of the value (Output Volume 200 gives
// the 2.0 levels of modules 1 and 2 in CrossPan Tremolo), times are 44.1 samples per millisecond
// (EnvFol Time 90 gives 3969) and frequencies are as shown. In CrossPan Tremolo, Mod Depth writes
// only slot 0's amount, so slot 1 stays at -1.0 and the two pans differ in depth at any setting
// but 100.
static_assert(wellFormed(kTremolo));

}  // namespace
}  // namespace presets

// kTremolo has internal linkage, so this extern function is the only way another file reaches
// these sheets. It adds no checks of its own: bank and first pass to writeCategory unchanged, and
// writeCategory's result comes back as the long.
long LoadTremoloPresets(ourSettingsRecord* bank, long first) {
    // The presets:: qualifier is needed because this function is declared outside namespace
    // presets.
    return presets::writeCategory(bank, first, presets::kTremolo);
}
