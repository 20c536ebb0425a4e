// Factory preset loaders. Each writes its category's complete records into bank[first] onward and
// returns first plus its count. Every float of the tables is given as its four bytes through b2f.
#pragma once

#include <cstring>

#include "record/SettingsRecord.h"

// The single-precision float whose bytes, most significant first, are b0 b1 b2 b3.
float b2f(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3);

long LoadAssortedFXPresets(ourSettingsRecord* bank, long first);  // 22 programs
long LoadChorusPresets(ourSettingsRecord* bank, long first);      // 8 programs
long LoadPitchShiftPresets(ourSettingsRecord* bank, long first);  // 24 programs
long LoadUtilitiesPresets(ourSettingsRecord* bank, long first);   // 19 programs
long LoadVibratoPresets(ourSettingsRecord* bank, long first);     // 4 programs

// The loader of a category whose table has not landed yet: Count empty programs, each the left input
// unchanged on both outputs.
template <long Count>
long LoadEmptyPrograms(ourSettingsRecord* bank, long first) {
    constexpr std::uint16_t kEmptyProgramFlags = flagStereo | 0x200;
    for (long i = first; i < first + Count; ++i) {
        std::memset(&bank[i], 0, sizeof bank[i]);
        FillEmptyRecord(bank[i], kFactorySampleRate, kEmptyProgramFlags, kNumChannels);
    }
    return first + Count;
}
