// The category "Vibrato": programs 269 to 272 of the bank, the last of the bank.
//
// "Vibrato 1" and "Vibrato 2" sweep the time of a delay line on the stereo input with a sine LFO
// (modDelayTime); only the delayed signal reaches the outputs. "EnvFol -> Vibrato" does the same with an
// envelope follower on the input that drives both the rate (modFrequency) and the gain (modAmplitude) of the
// LFO, so the vibrato stands still in silence. "Filter Vibrato" sweeps the centre of a bandpass on the input
// instead (modFilterFrequency) and mixes it with the dry input.
//
// The labels of sliders 1 and 2 of "EnvFol -> Vibrato" are crossed: "LFO AM Depth" drives the frequency slot,
// "LFO FM Depth" the amplitude slot. "Vibrato 2" stores the slot amount 0.0009999999 while its depth slider
// stands at 0.14999999, which would write about 0.0015 once the slider is set; the program plays the stored
// amount until then. Every other stored field is what its slider writes at its stored value.
//
// Every field that a sheet leaves out holds the base of these records (UtilitiesVibratoBase.h).
#include <iterator>

#include "presets/PresetSheet.h"
#include "presets/Presets.h"
#include "presets/UtilitiesVibratoBase.h"

namespace presets {
namespace {

constexpr BaseSheet kVibratoBase = utilitiesVibratoBase("Vibrato");
using PresetSheet = PresetSheetOf<kVibratoBase>;

// clang-format off

// Program 269
constexpr PresetSheet kEnvelopeVibrato{
    .name = "EnvFol -> Vibrato",
    .description = "We let the amplitude envelope of the original sound modulate both the amplitude and frequency "
                   "of the vibrato LFO, for an effect that breathes.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindEnvelopeFollower, .timeSamples = f(0x45, 0x40, 0xF0, 0x00, 3087.0f),
         .envelopeDecay = f(0x3F, 0x7F, 0xF1, 0x49, 0.99977547f), .envelopeThreshold = zero,
         .slot0 = {1, modFrequency, f(0x3E, 0x80, 0x00, 0x00, 0.25f)}, .slot1 = {1, modAmplitude, one},
         .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}, .route = {0, 0}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x04, 0x4C, 0xCD, 529.2f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "LFO Freq hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(1, fieldFrequency, one)}},
        {.label = "LFO AM Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "LFO FM Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot1Amount, one)}},
        {.label = "Vibrato Depth",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xC0, 0x00, 0x00, 24.0f), .value = f(0x41, 0x40, 0x00, 0x00, 12.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 270
constexpr PresetSheet kFilterVibrato{
    .name = "Filter Vibrato",
    .description = "Vibrato-like effect that varies the filter frequency  instead of the signal's pitch.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .initialPhase = zero,
         .slot0 = {1, modFilterFrequency, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}, .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass, .filterFrequency = f(0x44, 0x48, 0x00, 0x00, 800.0f), .filterQ = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .route = {1, 1}, .level = {f(0x3F, 0x66, 0x66, 0x66, 0.9f), f(0x3F, 0x66, 0x66, 0x66, 0.9f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1}, .level = {f(0x3F, 0x66, 0x66, 0x66, 0.9f), f(0x3F, 0x66, 0x66, 0x66, 0.9f)}},
    },
    .sliders = {
        {.label = "Vibrato Rate Hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Vibrato Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Bandpass Frq Hz",
         .min = f(0x42, 0x20, 0x00, 0x00, 40.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f), .value = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Bandpass Q",
         .min = one, .max = f(0x40, 0x80, 0x00, 0x00, 4.0f), .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 271
constexpr PresetSheet kVibrato1{
    .name = "Vibrato 1",
    .description = "Simple vibrato. Adjust rate and depth for desired effect.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .initialPhase = zero,
         .slot0 = {1, modDelayTime, f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f)}, .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x43, 0xDC, 0x80, 0x01, 441.00003f),
         .route = {1, 1}, .level = {f(0x3F, 0x73, 0x33, 0x33, 0.95f), f(0x3F, 0x73, 0x33, 0x33, 0.95f)}},
    },
    .sliders = {
        {.label = "Vibrato Rate hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x40, 0x00, 0x00, 12.0f), .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Vibrato Depth",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Time Delay ms",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xBE, 0x00, 0x00, 95.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// Program 272
constexpr PresetSheet kVibrato2{
    .name = "Vibrato 2",
    .description = "Subtle vibrato. Adjust rate and depth for desired effect.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xB0, 0x00, 0x00, 5.5f), .initialPhase = zero,
         .slot0 = {1, modDelayTime, f(0x3A, 0x83, 0x12, 0x6E, 0.0009999999f)}, .route = {0, 0}, .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Vibrato Rate hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0xB0, 0x00, 0x00, 5.5f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Vibrato Depth",
         .min = zero, .max = one, .value = f(0x3E, 0x19, 0x99, 0x99, 0.14999999f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Time Delay ms",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
    .recordFlags = kFactoryRecordFlags,
};

// clang-format on

constexpr const PresetSheet* kVibrato[] = {&kEnvelopeVibrato, &kFilterVibrato, &kVibrato1, &kVibrato2};
static_assert(std::size(kVibrato) == 4);
static_assert(wellFormed(kVibrato));

}  // namespace
}  // namespace presets

long LoadVibratoPresets(ourSettingsRecord* bank, long first) {
    return presets::writeCategory(bank, first, presets::kVibrato);
}
