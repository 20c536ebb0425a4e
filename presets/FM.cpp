// The category "FM": programs 123 to 128 of the bank.
//
// Five programs share one shape: an oscillator in module 0 modulates, through its slot 0, the frequency of
// the sine in module 1, which alone reaches the buses, so they play a tone of their own and pass no input.
// "FM'ed Delay Mod" sweeps the delay time of the stereo input the same way.
//
// What a sheet leaves out holds the base of CodedNothingBase.h.
#include <iterator>

#include "presets/CodedNothingBase.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Evaluated at compile time from codedNothingBase with the category name "FM".
// PresetSheetOf<kFMBase> makes that base part of the sheet type, so every sheet below and the kFM
// array share one type tied to this base, and a sheet built on another base cannot be placed in
// kFM. Five of the six sheets use only modules 0 and 1. Every sheet lists six slider entries, and
// the ones with four or five real sliders pad the rest with {}.
constexpr BaseSheet kFMBase = codedNothingBase("FM");
using PresetSheet = PresetSheetOf<kFMBase>;

// clang-format off

// Program 123
constexpr PresetSheet kCarAlarm{
    .name = "Car Alarm",
    .description = "The negative modulation depth makes the sawtooth wave  slide down instead of up.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x2C, 0xCC, 0xCC, 2.6999998f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {1, modFrequency, f(0xBE, 0x57, 0x0A, 0x3D, -0.21f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x44, 0x3B, 0x80, 0x00, 750.0f),
         .initialPhase = zero, .route = {1, 1},
         .level = {f(0x3E, 0x19, 0x99, 0x99, 0.14999999f), f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}},
    },
    .sliders = {
        {.label = "Carrier Freq hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x3B, 0x80, 0x00, 750.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Mod Rate hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x2C, 0xCC, 0xCC, 2.6999998f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0xC1, 0xA8, 0x00, 0x00, -21.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 124
constexpr PresetSheet kFMedDelayMod{
    .name = "FM'ed Delay Mod",
    .description =
        "Sine wave FM controls the delay time, resulting in  FM-like effects being applied to the source "
        "signal.",
    .modules = {
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x60, 0x00, 0x00, 3.5f),
         .initialPhase = zero, .slot0 = {2, modFrequency, f(0x3F, 0x40, 0x00, 0x00, 0.75f)}},
        {.m = 2, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x42, 0x83, 0x00, 0x00, 65.5f),
         .initialPhase = zero, .slot0 = {4, modDelayTime, f(0x3A, 0x83, 0x12, 0x6F, 0.001f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x4E, 0xB8, 0x01, 13230.001f),
         .route = {1, 1}, .level = {f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f), f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}},
    },
    .sliders = {
        {.label = "LFO 1 Freq Hz",
         .min = one, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x40, 0x60, 0x00, 0x00, 3.5f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "LFO 2 Freq Hz",
         .min = one, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x42, 0x83, 0x00, 0x00, 65.5f),
         .targets = {target(2, fieldFrequency, one)}},
        {.label = "FM Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x96, 0x00, 0x00, 75.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00, 600.0f), .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 125
constexpr PresetSheet kRayGun{
    .name = "Ray Gun",
    .description = "Simple FM effect",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x41, 0x8A, 0x97, 0x5E, 17.32391f),
         .initialPhase = zero, .slot0 = {1, modFrequency, f(0x3E, 0xB3, 0x33, 0x33, 0.35f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x44, 0x8A, 0x97, 0x5F, 1108.7303f),
         .initialPhase = zero, .route = {1, 1},
         .level = {f(0x3E, 0x19, 0x99, 0x99, 0.14999999f), f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}},
    },
    .sliders = {
        {.label = "Carrier Freq hz",
         .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x8A, 0x96, 0x66, 1108.7f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Mod Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .value = f(0x41, 0x8A, 0x66, 0x66, 17.3f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x0C, 0x00, 0x00, 35.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0xC8, 0x00, 0x00, 25.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 126
constexpr PresetSheet kSiren{
    .name = "Siren",
    .description =
        "Raising the output to the 2nd power (adjusted for sign)  gives the sine wave some higher harmonics.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x2C, 0xCC, 0xCC, 2.6999998f),
         .initialPhase = zero, .slot0 = {1, modFrequency, f(0x3E, 0x57, 0x0A, 0x3D, 0.21f)}},
        {.m = 1, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x44, 0x3B, 0x80, 0x00, 750.0f),
         .initialPhase = zero, .powerExponent = f(0x40, 0x00, 0x00, 0x00, 2.0f), .route = {1, 1},
         .level = {f(0x3E, 0x19, 0x99, 0x99, 0.14999999f), f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}},
    },
    .sliders = {
        {.label = "Carrier Freq hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x3B, 0x80, 0x00, 750.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Mod Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x2C, 0xCC, 0xCD, 2.7f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xA8, 0x00, 0x00, 21.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Raise to Power",
         .min = zero, .max = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0xC8, 0x00, 0x00, 25.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 127
constexpr PresetSheet kTelephoneRing{
    .name = "Telephone Ring",
    .description =
        "Mod Depth controls the musical interval produced by the square LFO. (For a major 3rd interval, "
        "square root of 5/4 yields 1.095 -> 9.5% mod.)",
    .modules = {
        {.m = 0, .source = sourceSquare, .kind = kindNone, .oscFrequency = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .initialPhase = zero, .slot0 = {1, modFrequency, f(0x3D, 0xC3, 0x61, 0x13, 0.0954f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .initialPhase = zero, .route = {1, 1},
         .level = {f(0x3E, 0x19, 0x99, 0x99, 0.14999999f), f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}},
    },
    .sliders = {
        {.label = "Carrier Freq hz",
         .min = f(0x42, 0x70, 0x00, 0x00, 60.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Mod Rate hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Mod Depth",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x18, 0xA3, 0xD7, 9.54f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0xC8, 0x00, 0x00, 25.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 128
constexpr PresetSheet kTwoToneSiren{
    .name = "Two-tone siren",
    .description = "Two-tone siren, with a sine pulse wave.",
    .modules = {
        {.m = 0, .source = sourceSquare, .kind = kindNone, .oscFrequency = f(0x3F, 0x99, 0x99, 0x99, 1.1999999f),
         .initialPhase = zero, .slot0 = {1, modFrequency, f(0x3E, 0x05, 0x1E, 0xB8, 0.13f)}},
        {.m = 1, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x44, 0x2F, 0x00, 0x00, 700.0f),
         .initialPhase = zero, .powerExponent = f(0x40, 0x00, 0x00, 0x00, 2.0f), .route = {1, 1},
         .level = {f(0x3E, 0x19, 0x99, 0x99, 0.14999999f), f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}},
    },
    .sliders = {
        {.label = "LFO Freq hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x19, 0x99, 0x99, 2.3999999f),
         .value = f(0x3F, 0x99, 0x99, 0x99, 1.1999999f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "FreqMod Depth",
         .min = zero, .max = f(0x41, 0xD0, 0x00, 0x00, 26.0f), .value = f(0x41, 0x50, 0x00, 0x00, 13.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Sine Freq hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0xAF, 0x00, 0x00, 1400.0f),
         .value = f(0x44, 0x2F, 0x00, 0x00, 700.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "Power distort.",
         .min = zero, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x41, 0xC8, 0x00, 0x00, 25.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

constexpr const PresetSheet* kFM[] = {
    &kCarAlarm, &kFMedDelayMod, &kRayGun, &kSiren, &kTelephoneRing, &kTwoToneSiren,
};
// clang-format on
static_assert(std::size(kFM) == 6);
// Both asserts run at compile time. The count stops the build when a sheet is added to or dropped
// from kFM without changing 6. Since wellFormed sits in a static_assert, it must be usable in a
// constant expression, and a false result stops compilation before any bank can be written.
static_assert(wellFormed(kFM));

}  // namespace
}  // namespace presets

// Entry point with external linkage. kFM sits in an unnamed namespace, so other translation units
// cannot name these six sheets and reach them through this function. It passes bank and first to
// writeCategory unchanged and returns that call's result as is.
long LoadFMPresets(ourSettingsRecord* bank, long first) { return presets::writeCategory(bank, first, presets::kFM); }
