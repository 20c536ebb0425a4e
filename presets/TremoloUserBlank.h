// The blank values of the "Tremolo" and "User Presets" records: what a module without a row, a field a row
// leaves out and a slider not in use hold in these two categories.
//
// The module values are the baseline of the first categories but for the two carried flags: here
// moduleFlagB is 0 and moduleFlagC is 1. A slider not in use holds an empty range and value and the factor
// 1.0 in all sixteen entries.
#pragma once

#include "presets/Baseline.h"
#include "presets/PresetSheet.h"

namespace presets {

inline constexpr ModuleBase kTremoloUserBlankModule = [] {
    ModuleBase m = kBaselineModule;
    m.moduleFlagB = 0;
    m.moduleFlagC = 1;
    return m;
}();

inline constexpr SliderBase kTremoloUserBlankSlider{.min = zero, .max = zero, .value = zero, .factor = one};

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
