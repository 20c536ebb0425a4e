// The legacy preset file: a big-endian image of an older, larger settings layout, imported into the
// current program on the user's request.
#pragma once

#include <cstdint>
#include <vector>

#include "record/SettingsRecord.h"

inline constexpr std::uint64_t kLegacyMinSize = 4784;
// Longer files also carry the three reserved fields.
inline constexpr std::uint64_t kLegacyReservedFromSize = 5756;
// A legacy preset is a few kilobytes; anything larger is not one and is not read.
inline constexpr std::uint64_t kLegacyMaxSize = 64 * 1024;

// Status codes of the import.
inline constexpr int kLegacyImported = 0;
inline constexpr int kLegacyNotAPreset = 99;
inline constexpr int kLegacyCannotOpen = 100;
inline constexpr int kLegacyCancelled = -128;

// Any thread. Every control character (1 to 31, 127) among the first maxLength characters, up to the first
// NUL, becomes a blank; returns text.
char* makereadable(char* text, int maxLength);

// Any thread. The acceptance test: at least 4784 bytes, at most 64 KiB, format version 3 or 4 in byte 1.
bool isLegacyPreset(const std::uint8_t* data, std::uint64_t size);

// Any thread. Converts an accepted legacy file into record; the text scrub writes into data.
// size must be at least kLegacyMinSize.
void convertLegacySettings(ourSettingsRecord* record, std::uint8_t* data, std::uint64_t size);

// Control thread, may block on the file system. Reads the whole file: kLegacyImported, kLegacyCannotOpen
// when it cannot be opened, kLegacyNotAPreset when it is larger than kLegacyMaxSize, or a negative errno
// when reading fails.
int readLegacyFile(const char* path, std::vector<std::uint8_t>* contents);

// Any thread. The program name that the file's name gives: its last path component, at most 63 characters
// and a NUL, in a field of kProgramNameSize bytes.
void legacyProgramName(const char* path, char* programName);
