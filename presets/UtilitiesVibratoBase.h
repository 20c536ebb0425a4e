// The base of the "Utilities" and "Vibrato" records: what every one of their records holds where its sheet
// gives nothing. The two categories share it; only the category name differs.
//
// A module without a row is off, has no source and does nothing. A module with a row keeps every field its
// source and kind do not use at the base value; its moduleFlagA is 1 and each channelFlagA is the channel's
// route. A slot left out is not in use. A slider without targets is all zero bytes, label included, and the
// entries after a slider's last target hold code 0 and factor 0. The slice length 1 and the zero phases are
// what a record holds before it first becomes current, when the core computes both again.
#pragma once

#include "presets/Baseline.h"
#include "presets/PresetSheet.h"

namespace presets {

// The baseline module but for the source, a faster envelope decay and the carried flags.
inline constexpr ModuleBase kUtilitiesVibratoModule = [] {
    ModuleBase m = kBaselineModule;
    m.source = sourceNone;
    m.envelopeDecay = f(0x3F, 0x73, 0x33, 0x33, 0.95f);
    m.moduleFlagB = 0;
    m.moduleFlagC = 1;
    return m;
}();

inline constexpr SliderBase kUtilitiesVibratoSlider{.min = zero, .max = zero, .value = zero, .factor = zero};

// The base sheet of a category of these records.
constexpr BaseSheet utilitiesVibratoBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 1,
        .module = kUtilitiesVibratoModule,
        .unlistedSource = sourceNone,
        .flagsFollowModules = true,
        .slider = kUtilitiesVibratoSlider,
        .baseForUnusedSliders = false,
    };
}

// recordFlags of the records that leave the low flag bit 0x002 clear: flagStereo and the bit 0x200 only.
inline constexpr std::uint16_t kPlainStereoFlags = 0x300;

}  // namespace presets
