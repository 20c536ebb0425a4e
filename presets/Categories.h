// The factory bank's categories, in bank order: name, first program, number of programs and the loader
// that writes them. The core builds its category rows and its bank from this table.
#pragma once

#include "presets/Presets.h"
#include "record/SettingsRecord.h"

namespace presets {

using PresetLoader = long (*)(ourSettingsRecord* bank, long first);

struct CategoryRow {
    const char* name;
    long firstPreset;
    long presetCount;
    PresetLoader loader;
};

inline constexpr CategoryRow kCategories[kNumCategories] = {
    {"Assorted FX", 0, 22, LoadAssortedFXPresets},
    {"Chorus", 22, 8, LoadChorusPresets},
    {"Delay", 30, 24, LoadDelayPresets},
    {"Envelope Follower", 54, 9, LoadEnvelopeFollowerPresets},
    {"Feedback", 63, 7, LoadFeedbackPresets},
    {"Filter Effects", 70, 21, LoadFilterEffectsPresets},
    {"Filter Utilities", 91, 17, LoadFilterUtilitiesPresets},
    {"Flanger", 108, 15, LoadFlangerPresets},
    {"FM", 123, 6, LoadFMPresets},
    {"Modular Synth", 129, 9, LoadModularSynthPresets},
    {"Multitap", 138, 20, LoadMultitapPresets},
    {"MultiVox", 158, 4, LoadMultiVoxPresets},
    {"Pan Effects", 162, 15, LoadPanEffectsPresets},
    {"Pitch Shift", 177, 24, LoadPitchShiftPresets},
    {"Pitch Track", 201, 9, LoadPitchTrackPresets},
    {"Random", 210, 8, LoadRandomPresets},
    {"Test Tones", 218, 7, LoadTestTonesPresets},
    {"Tremolo", 225, 6, LoadTremoloPresets},
    {"User Presets", 231, 19, LoadUserPresetsPresets},
    {"Utilities", 250, 19, LoadUtilitiesPresets},
    {"Vibrato", 269, 4, LoadVibratoPresets},
};

// The rows follow each other without a gap and fill the bank.
constexpr bool categoriesFillTheBank() {
    long next = 0;
    for (const CategoryRow& row : kCategories) {
        if (row.firstPreset != next || row.presetCount <= 0) return false;
        next += row.presetCount;
    }
    return next == kNumPrograms;
}
static_assert(categoriesFillTheBank());

}  // namespace presets
