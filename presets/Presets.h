// Factory preset loaders. Each writes its category's complete records into bank[first] onward and
// returns first plus its count. Every float of the tables is given as its four bytes through b2f.
#pragma once

#include "core/SettingsRecord.h"

// The single-precision float whose bytes, most significant first, are b0 b1 b2 b3.
float b2f(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3);

long LoadAssortedFXPresets(ourSettingsRecord* bank, long first);  // 22 programs
long LoadChorusPresets(ourSettingsRecord* bank, long first);      // 8 programs
