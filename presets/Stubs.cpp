#include "presets/Presets.h"

// Placeholders until the tables land: the records keep the defaults the bank was filled with.
long LoadAssortedFXPresets(ourSettingsRecord*, long first) { return first + 22; }
long LoadChorusPresets(ourSettingsRecord*, long first) { return first + 8; }
