// Chunks as a host would store them, built from crafted records, and records read back out of chunks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/SettingsRecord.h"

namespace chunks {

inline constexpr std::size_t kHeader = 44;
inline constexpr std::size_t kProgramSize = kHeader + kSettingsRecordSize;
inline constexpr std::size_t kBankSize = kHeader + kNumPrograms * kSettingsRecordSize;

// A header as the plug-in writes it (magic, version 0x10006, header size 44, record size 2248, six
// unassigned controllers) with the given record count and program.
std::vector<std::uint8_t> header(std::uint32_t recordCount, std::uint32_t currentProgram);
std::vector<std::uint8_t> program(const ourSettingsRecord& record);
std::vector<std::uint8_t> bank(const std::vector<ourSettingsRecord>& records, std::uint32_t currentProgram);

void setWord(std::vector<std::uint8_t>* chunk, std::size_t offset, std::uint32_t value);
std::uint32_t word(const std::vector<std::uint8_t>& chunk, std::size_t offset);

// Record i of a chunk (0 for a program chunk), in the processor's byte order.
ourSettingsRecord record(const std::vector<std::uint8_t>& chunk, std::size_t i = 0, std::size_t headerSize = kHeader);

// Two saves of the same state differ in their random byte only.
bool sameButRandomByte(std::vector<std::uint8_t> a, std::vector<std::uint8_t> b);

// Where two saved program chunks part besides their random byte, as text naming the first field that differs (its
// values in both) and how many bytes do; empty when they are the same.
std::string programDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

}  // namespace chunks
