// Loaders of the factory categories whose tables have not landed yet. Each category's table declares its
// loader in presets/Presets.h when it lands; the declaration here then only repeats it.
#pragma once

#include "core/SettingsRecord.h"

long LoadDelayPresets(ourSettingsRecord* bank, long first);
long LoadEnvelopeFollowerPresets(ourSettingsRecord* bank, long first);
long LoadFeedbackPresets(ourSettingsRecord* bank, long first);
long LoadFilterEffectsPresets(ourSettingsRecord* bank, long first);
long LoadFilterUtilitiesPresets(ourSettingsRecord* bank, long first);
long LoadFlangerPresets(ourSettingsRecord* bank, long first);
long LoadFMPresets(ourSettingsRecord* bank, long first);
long LoadModularSynthPresets(ourSettingsRecord* bank, long first);
long LoadMultitapPresets(ourSettingsRecord* bank, long first);
long LoadMultiVoxPresets(ourSettingsRecord* bank, long first);
long LoadPanEffectsPresets(ourSettingsRecord* bank, long first);
long LoadPitchShiftPresets(ourSettingsRecord* bank, long first);
long LoadPitchTrackPresets(ourSettingsRecord* bank, long first);
long LoadRandomPresets(ourSettingsRecord* bank, long first);
long LoadTestTonesPresets(ourSettingsRecord* bank, long first);
long LoadTremoloPresets(ourSettingsRecord* bank, long first);
long LoadUserPresetsPresets(ourSettingsRecord* bank, long first);
long LoadUtilitiesPresets(ourSettingsRecord* bank, long first);
long LoadVibratoPresets(ourSettingsRecord* bank, long first);
