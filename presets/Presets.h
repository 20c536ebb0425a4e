// Factory preset loaders. Each writes its category's complete records into bank[first] onward and
// returns first plus its count. Every float of the tables is given as its four bytes through b2f.
#pragma once

#include "record/SettingsRecord.h"

// The single-precision float whose bytes, most significant first, are b0 b1 b2 b3.
float b2f(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3);

// In bank order.
long LoadAssortedFXPresets(ourSettingsRecord* bank, long first);        // 22 programs
long LoadChorusPresets(ourSettingsRecord* bank, long first);            // 8 programs
long LoadDelayPresets(ourSettingsRecord* bank, long first);             // 24 programs
long LoadEnvelopeFollowerPresets(ourSettingsRecord* bank, long first);  // 9 programs
long LoadFeedbackPresets(ourSettingsRecord* bank, long first);          // 7 programs
long LoadFilterEffectsPresets(ourSettingsRecord* bank, long first);     // 21 programs
long LoadFilterUtilitiesPresets(ourSettingsRecord* bank, long first);   // 17 programs
long LoadFlangerPresets(ourSettingsRecord* bank, long first);           // 15 programs
long LoadFMPresets(ourSettingsRecord* bank, long first);                // 6 programs
long LoadModularSynthPresets(ourSettingsRecord* bank, long first);      // 9 programs
long LoadMultitapPresets(ourSettingsRecord* bank, long first);          // 20 programs
long LoadMultiVoxPresets(ourSettingsRecord* bank, long first);          // 4 programs
long LoadPanEffectsPresets(ourSettingsRecord* bank, long first);        // 15 programs
long LoadPitchShiftPresets(ourSettingsRecord* bank, long first);        // 24 programs
long LoadPitchTrackPresets(ourSettingsRecord* bank, long first);        // 9 programs
long LoadRandomPresets(ourSettingsRecord* bank, long first);            // 8 programs
long LoadTestTonesPresets(ourSettingsRecord* bank, long first);         // 7 programs
long LoadTremoloPresets(ourSettingsRecord* bank, long first);           // 6 programs
long LoadUserPresetsPresets(ourSettingsRecord* bank, long first);       // 19 programs
long LoadUtilitiesPresets(ourSettingsRecord* bank, long first);         // 19 programs
long LoadVibratoPresets(ourSettingsRecord* bank, long first);           // 4 programs
