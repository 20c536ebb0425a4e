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

inline constexpr Slot kNoModuleSlot{.target = kNumModules, .type = modNone, .amount = zero};

inline constexpr ModuleBase kCodedNothingModule{
    .on = 1,
    .source = sourceNone,
    .kind = kindNone,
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
    .slot0 = kNoModuleSlot,
    .slot1 = kNoModuleSlot,
    .route = {0, 0},
    .level = {zero, zero},
    .moduleWordA = 0,
    .moduleWordB = 0,
    .moduleFloatA = zero,
    .moduleFlagB = 1,
    .moduleFlagC = 0,
    .rateUnitApplied = 0,
};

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
