// Crafted records and legacy files for the core's tests.
#pragma once

#include <cstdint>
#include <vector>

#include "record/SettingsRecord.h"

// A zero-filled record at 44100 with every module off, every slot unused (modNone, no target) and no
// slider in use.
ourSettingsRecord quietRecord();

// Module m enabled with the given source and kind, routed to both buses at level 1.
void addModule(ourSettingsRecord* r, int m, std::uint16_t source, std::uint16_t kind, float timeSamples = 0.0f);
// Slot k of module from sends audio into module to with the given amount.
void addAudioLink(ourSettingsRecord* r, int from, int k, int to, float amount = 1.0f);
void unroute(ourSettingsRecord* r, int m);

// An envelope follower whose value grows by a fifth on every frame (module 0, on a triangle at 0.5 Hz), so that the
// engine restarts within a chunk of frames rendered module by module; a pitch tracker on the mono input (module 1)
// that sets, absolutely, the filter frequency of a stereo input module without a filter (module 2), which counts
// those sends on every frame and never empties the count.
ourSettingsRecord restartCountsRecord();

// Slider 0 linear (module 0's left level), 1 cube (main parameter of a lowpass), 2 square (a frequency in Hz
// up to 10), 3 inactive, 4 an empty range (a slot amount), 5 a stored value that is not a number (module 0's
// right level). Module 0 takes the left input and is routed.
ourSettingsRecord sliderRecord();

// A legacy preset file image of the given size and format version, every field filled with a value that
// tells it apart (see LegacyImportTest for the values).
std::vector<std::uint8_t> makeLegacyFile(std::size_t size, std::uint8_t version);

void putBigEndian16(std::uint8_t* at, std::uint16_t v);
void putBigEndian32(std::uint8_t* at, std::uint32_t v);
void putBigEndianFloat(std::uint8_t* at, float v);
