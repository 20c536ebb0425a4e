// The record template shared by "Pitch Track", "Random" and "Test Tones": what their records hold wherever a
// sheet gives nothing.
//
// A module without a row is off, fed by sourceNone and passes its input (kindNone); a slot left out does
// nothing (modNone) and aims at no module (8) with amount 1; an unused slider holds no targets, an empty
// label, the range 0..0 with value 0, and factor 1 in all its entries. moduleFlagA follows moduleEnabled;
// channelFlagA is 0 in every module; moduleFlagB and moduleFlagC hold 0 and 1.
#pragma once

#include "presets/PresetSheet.h"

namespace presets {

// Stands for "no module" in a slot's target.
inline constexpr std::int16_t kNoModule = 8;

inline constexpr ModuleBase kTrackRandomTonesModule{
    .on = 1,
    .source = sourceNone,
    .kind = kindNone,
    .rateUnit = rateHertz,
    .oscFrequency = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
    .initialPhase = zero,
    .timeSamples = zero,
    .envelopeDecay = f(0x3F, 0x73, 0x33, 0x33, 0.95f),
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
    .slot0 = {kNoModule, modNone, one},
    .slot1 = {kNoModule, modNone, one},
    .route = {1, 1},
    .level = {one, one},
    .moduleWordA = 9,
    .moduleWordB = 4,
    .moduleFloatA = one,
    .moduleFlagB = 0,
    .moduleFlagC = 1,
    .rateUnitApplied = rateHertz,
};

inline constexpr SliderBase kTrackRandomTonesSlider{
    .min = zero,
    .max = zero,
    .value = zero,
    .factor = one,
};

// The base sheet of one of the three categories.
constexpr BaseSheet trackRandomTonesBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 1,
        .module = kTrackRandomTonesModule,
        .unlistedSource = sourceNone,
        .flagsFollowModules = true,
        .slider = kTrackRandomTonesSlider,
        .baseForUnusedSliders = true,
        .channelFlagsCleared = true,
    };
}

}  // namespace presets
