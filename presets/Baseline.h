// The baseline of the first categories' sheets (Assorted FX, Chorus, Delay, Pitch Shift): the module and
// slider values their records hold wherever a sheet gives nothing, and the base sheet they start from.
// The later categories' base modules (TremoloUserBlank.h, UtilitiesVibratoBase.h, TrackRandomTonesBase.h)
// are this one with a few fields changed, so every field is written out here alone.
#pragma once

#include "presets/PresetSheet.h"

namespace presets {

inline constexpr ModuleBase kBaselineModule{
    .on = 1,
    .source = sourceLeftInput,
    .kind = kindNone,
    .rateUnit = rateHertz,
    .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
    .initialPhase = zero,
    .timeSamples = zero,
    .envelopeDecay = f(0x3F, 0x7A, 0xE1, 0x48, 0.98f),
    .envelopeThreshold = zero,
    .trackerMinLag = 40,
    .trackerMaxLag = 200,
    .trackerInterval = f(0x44, 0xDC, 0x80, 0x00, 1764.0f),  // 40 ms at 44100 Hz
    .oscPhase = {zero, zero},
    .quantizeStep = one,
    .dcOffset = zero,
    .skewAmount = zero,
    .powerExponent = f(0x42, 0x20, 0x00, 0x00, 40.0f),
    .filterFrequency = f(0x42, 0x20, 0x00, 0x00, 40.0f),
    .filterQ = one,
    .gainModCount = {0, 0},
    .slot0 = {},
    .slot1 = {},
    .route = {1, 1},
    .level = {one, one},
    .moduleWordA = 9,
    .moduleWordB = 4,
    .moduleFloatA = one,
    .moduleFlagB = 1,
    .moduleFlagC = 0,
    .rateUnitApplied = rateHertz,
};

inline constexpr SliderBase kBaselineSlider{
    .min = zero,
    .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
    .value = one,
    .factor = one,
};

// The base sheet of Chorus and Delay, which Assorted FX and Pitch Shift change in a few fields: a module
// without a row is the baseline module switched off, moduleFlagA and channelFlagA hold 1, and a slider not
// in use receives the baseline range, value and factors.
constexpr BaseSheet baselineBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 0,
        .module = kBaselineModule,
        .unlistedSource = sourceLeftInput,
        .flagsFollowModules = false,
        .slider = kBaselineSlider,
        .baseForUnusedSliders = true,
    };
}

}  // namespace presets
