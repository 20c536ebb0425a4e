// The base of the "Envelope Follower", "Feedback", "Filter Effects", "Filter Utilities" and "Flanger" sheets:
// the cleared record. Their sheets give every field that the engine, the latency and tail analysis or a
// slider reads; everything else stays at zero:
// - a module without a row is off, every field zero but its two slots, which are modNone (as is every
//   slot a sheet shows as a dash) with target 0 and amount 0;
// - a field that a row's source and kind do not use, a bus that a row shows as a dash (route 0, level 0),
//   the oscillator phases, the engine's counters and the carried words and flags (rateUnitApplied,
//   moduleWordA/B, moduleFloatA, moduleFlagA/B/C, channelFlagA);
// - delaySliceLength, which the core recomputes whenever a program becomes current;
// - a slider not in use (only its empty label and its first code, 0, are written) and every target entry
//   behind the 0 that ends a slider's list (code 0, factor 0).
#pragma once

#include "presets/PresetSheet.h"

namespace presets {

inline constexpr ModuleBase kClearedModule{
    .on = 1,
    .source = 0,
    .kind = 0,
    .rateUnit = 0,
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
    .moduleFlagC = 0,
    .rateUnitApplied = 0,
};

inline constexpr SliderBase kClearedSlider{
    .min = zero,
    .max = zero,
    .value = zero,
    .factor = zero,
};

// A category whose records are the cleared record plus what its sheets give.
constexpr BaseSheet clearedBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 0,
        .module = kClearedModule,
        .unlistedSource = 0,
        .flagsFollowModules = false,
        .slider = kClearedSlider,
        .baseForUnusedSliders = false,
        .fixedFlags = 0,
    };
}

}  // namespace presets
