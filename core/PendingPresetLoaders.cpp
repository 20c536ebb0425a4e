// Placeholders for the factory categories whose tables have not landed yet: each keeps its programs as the
// empty records the bank starts with. When a category's table lands, delete its line here.
#include "core/PendingPresetLoaders.h"

long LoadDelayPresets(ourSettingsRecord*, long first) { return first + 24; }
long LoadEnvelopeFollowerPresets(ourSettingsRecord*, long first) { return first + 9; }
long LoadFeedbackPresets(ourSettingsRecord*, long first) { return first + 7; }
long LoadFilterEffectsPresets(ourSettingsRecord*, long first) { return first + 21; }
long LoadFilterUtilitiesPresets(ourSettingsRecord*, long first) { return first + 17; }
long LoadFlangerPresets(ourSettingsRecord*, long first) { return first + 15; }
long LoadFMPresets(ourSettingsRecord*, long first) { return first + 6; }
long LoadModularSynthPresets(ourSettingsRecord*, long first) { return first + 9; }
long LoadMultitapPresets(ourSettingsRecord*, long first) { return first + 20; }
long LoadMultiVoxPresets(ourSettingsRecord*, long first) { return first + 4; }
long LoadPanEffectsPresets(ourSettingsRecord*, long first) { return first + 15; }
long LoadPitchShiftPresets(ourSettingsRecord*, long first) { return first + 24; }
long LoadPitchTrackPresets(ourSettingsRecord*, long first) { return first + 9; }
long LoadRandomPresets(ourSettingsRecord*, long first) { return first + 8; }
long LoadTestTonesPresets(ourSettingsRecord*, long first) { return first + 7; }
long LoadTremoloPresets(ourSettingsRecord*, long first) { return first + 6; }
long LoadUserPresetsPresets(ourSettingsRecord*, long first) { return first + 19; }
long LoadUtilitiesPresets(ourSettingsRecord*, long first) { return first + 19; }
long LoadVibratoPresets(ourSettingsRecord*, long first) { return first + 4; }
