// The record template shared by "Pitch Track", "Random" and "Test Tones": what their records hold wherever a
// sheet gives nothing.
//
// A module without a row is off, fed by sourceNone and passes its input (kindNone); a slot left out does
// nothing (modNone) and aims at no module (8) with amount 1; an unused slider holds no targets, an empty
// label, the range 0..0 with value 0, and factor 1 in all its entries. moduleFlagA follows moduleEnabled;
// channelFlagA is 0 in every module; moduleFlagB and moduleFlagC hold 0 and 1.
#pragma once

#include "presets/Baseline.h"
#include "presets/PresetSheet.h"

namespace presets {

// The baseline module but for the source, a faster envelope decay, the slots' target and the carried flags.
inline constexpr ModuleBase kTrackRandomTonesModule = [] {
    ModuleBase m = kBaselineModule;
    m.source = sourceNone;
    m.envelopeDecay = f(0x3F, 0x73, 0x33, 0x33, 0.95f);
    m.slot0 = m.slot1 = Slot{.target = kNoModule, .type = modNone, .amount = one};
    m.moduleFlagB = 0;
    m.moduleFlagC = 1;
    return m;
}();

inline constexpr SliderBase kTrackRandomTonesSlider{.min = zero, .max = zero, .value = zero, .factor = one};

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
