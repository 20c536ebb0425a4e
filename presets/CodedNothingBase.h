// The base of the "FM", "Modular Synth" and "Multitap" tables. Their sheets give every field that is read;
// everything else stays as the cleared record has it (ClearedBase.h), with the codes of "nothing" where a field holds a
// code: a module without a row is off, fed by sourceNone and of kindNone; an unused slot is modNone aimed at
// no module (8); a bus that is off has route and level 0; and every module, listed or not, counts its
// frequency in Hz, so that a slider aimed at the frequency of a module that is off still writes it. Every
// module holds 1 in moduleFlagB and 0 in moduleFlagC. A slider not in use holds nothing but its empty
// label and its first code 0.
#pragma once

#include "presets/ClearedBase.h"
#include "presets/PresetSheet.h"

namespace presets {

// The cleared module with the codes of "nothing" in source, kind, rate unit and slots, and moduleFlagB 1.
inline constexpr ModuleBase kCodedNothingModule = [] {
    ModuleBase m = kClearedModule;
    m.source = sourceNone;
    m.kind = kindNone;
    m.rateUnit = rateHertz;
    m.slot0 = m.slot1 = Slot{.target = kNoModule, .type = modNone, .amount = zero};
    m.moduleFlagB = 1;
    return m;
}();

constexpr BaseSheet codedNothingBase(const char* categoryName) {
    return BaseSheet{
        .categoryName = categoryName,
        .recordFlags = kFactoryRecordFlags,
        .delaySliceLength = 0,
        .module = kCodedNothingModule,
        .unlistedSource = sourceNone,
        .flagsFollowModules = true,
        .slider = kClearedSlider,
        .baseForUnusedSliders = false,
    };
}

}  // namespace presets
