// The base of the categories whose sheets give every value their programs play with and keep nothing else
// ("Envelope Follower", "Feedback", "Filter Effects"). Their records hold cleared bytes wherever a sheet is
// silent: a module without a row is off with every field 0; an enabled module counts its frequencies in
// Hz and holds 0 in every setting its row does not give; a slot a row does not give is modNone, aimed at
// module 0 with amount 0; a channel a row does not route is off at level 0; the counters and carried
// words are 0; a slider not in use holds only its empty label and first code 0, and a slider in use holds
// 0 with factor 0 after the end of its target list. Only the carried module flags keep what every factory
// record holds: moduleFlagA follows moduleEnabled, moduleFlagB is 0 and moduleFlagC 1 (its complement) in
// every module; channelFlagA is 0.
#pragma once

#include "presets/PresetSheet.h"

namespace presets {

inline constexpr ModuleBase kClearedModule{
    .on = 1,
    .source = 0,
    .kind = 0,
    .rateUnit = rateHertz,
    .oscFrequency = zero,
    .initialPhase = zero,
    .timeSamples = zero,
    .envelopeDecay = zero,
    .envelopeThreshold = zero,
    .trackerMinLag = 0,
    .trackerMaxLag = 0,
    .trackerInterval = zero,
    .oscPhase = {zero, zero},
    .quantizeStep = zero,
    .dcOffset = zero,
    .skewAmount = zero,
    .powerExponent = zero,
    .filterFrequency = zero,
    .filterQ = zero,
    .gainModCount = {0, 0},
    .slot0 = {0, modNone, zero},
    .slot1 = {0, modNone, zero},
    .route = {0, 0},
    .level = {zero, zero},
    .moduleWordA = 0,
    .moduleWordB = 0,
    .moduleFloatA = zero,
    .moduleFlagB = 0,
    .moduleFlagC = 1,
    .rateUnitApplied = 0,
};

inline constexpr SliderBase kClearedSlider{
    .min = zero,
    .max = zero,
    .value = zero,
    .factor = zero,
};

// The base sheet of such a category, named categoryName.
constexpr BaseSheet clearedBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 0,
        .module = kClearedModule,
        .unlistedSource = 0,
        .flagsFollowModules = true,
        .slider = kClearedSlider,
        .baseForUnusedSliders = false,
        .keepsClearedBytes = true,
    };
}

}  // namespace presets
