// The blank values of the "Tremolo" and "User Presets" records: what a module without a row, a field a row
// leaves out and a slider not in use hold in these two categories.
//
// The module values are the baseline of the first categories but for the two carried flags: here
// moduleFlagB is 0 and moduleFlagC is 1. A slider not in use holds an empty range and value and the factor
// 1.0 in all sixteen entries.
#pragma once

#include "presets/PresetSheet.h"

namespace presets {

inline constexpr ModuleBase kTremoloUserBlankModule{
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
    .moduleFlagB = 0,
    .moduleFlagC = 1,
    .rateUnitApplied = rateHertz,
};

inline constexpr SliderBase kTremoloUserBlankSlider{
    .min = zero,
    .max = zero,
    .value = zero,
    .factor = one,
};

// The base sheet of a category that uses these blank values: modules without a row are off and fed by the
// left input, moduleFlagA and channelFlagA follow the modules, and a slider not in use gets the blank slider.
constexpr BaseSheet tremoloUserBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 1,
        .module = kTremoloUserBlankModule,
        .unlistedSource = sourceLeftInput,
        .flagsFollowModules = true,
        .slider = kTremoloUserBlankSlider,
        .baseForUnusedSliders = true,
    };
}

}  // namespace presets
