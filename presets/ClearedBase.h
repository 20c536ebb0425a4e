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

// Every field zero but on, which a row leaves switched on, and the two slots.
inline constexpr ModuleBase kClearedModule = [] {
    ModuleBase m{};
    m.on = 1;
    m.slot0 = m.slot1 = Slot{.target = 0, .type = modNone, .amount = zero};
    return m;
}();

inline constexpr SliderBase kClearedSlider{.min = zero, .max = zero, .value = zero, .factor = zero};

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
