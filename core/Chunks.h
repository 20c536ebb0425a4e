// State chunks without the effect: the chunk header, the record byte order, and the checks that a chunk
// from the host must pass before anything of the effect's state changes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/SettingsRecord.h"

// The header in front of every program or bank chunk. In a chunk every 32-bit field is big-endian; the live
// header of the effect is kept in the processor's byte order.
struct ChunkHeader {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t headerSize;
    std::uint32_t recordCount;     // read as signed
    std::uint32_t recordSize;
    std::uint32_t currentProgram;  // read as signed
    std::uint32_t ccCount;         // read as signed
    std::uint8_t midiCC[kNumSliders];
    std::uint8_t midiChannel[kNumSliders];
    std::uint8_t randomByte;
    std::uint8_t spareBytes[3];
};
static_assert(sizeof(ChunkHeader) == 44);
static_assert(offsetof(ChunkHeader, midiCC) == 28);
static_assert(offsetof(ChunkHeader, midiChannel) == 34);
static_assert(offsetof(ChunkHeader, randomByte) == 40);

inline constexpr std::uint32_t kPluginId = 0x51656C76;  // 'Qelv'
inline constexpr std::uint32_t kVendorVersion = 0x10006;
inline constexpr std::uint32_t kChunkHeaderSize = sizeof(ChunkHeader);
inline constexpr std::uint32_t kChunkHeaderWords = 7;  // the 32-bit words before the controller table
inline constexpr std::uint8_t ccUnassigned = 123;
inline constexpr std::int32_t kProgramChunkSize = kChunkHeaderSize + kSettingsRecordSize;
inline constexpr std::int32_t kBankChunkSize = kChunkHeaderSize + kNumPrograms * kSettingsRecordSize;

// Any thread. The live header as the effect builds it: fixed fields set, every controller unassigned,
// everything else (record count, program, random and spare bytes) zero.
void initChunkHeader(ChunkHeader* header);

// Any thread. Swaps every 2-byte and 4-byte field of a record between the processor's order and big-endian
// (the same operation both ways); texts and reserved bytes stay.
void swapRecordByteOrder(void* record);

// Any thread. Converts a whole chunk image in place (header words and every record it announces).
// headerIsBigEndian tells in which order the header's counts are on entry. The image must hold every record
// that its header announces.
void forceChunkEndian(void* chunk, bool headerIsBigEndian);

// What a restore takes from a chunk that passed every check.
struct ChunkPlan {
    std::uint64_t firstRecord;    // byte offset of the first record taken
    std::int32_t recordCount;     // n records taken
    std::int32_t currentProgram;  // the header's program, as signed
    std::int32_t ccTaken;         // k controller entries taken
    std::uint64_t ccChannelStart; // byte offset of the channel bytes
};

// Any thread. The checks of a restore, in order, on the host's bytes (only read). Every size and offset is
// computed in 64-bit arithmetic. False when the chunk is refused.
bool planChunkRestore(const void* data, std::uint64_t size, bool isPreset, std::uint32_t liveMagic,
                      std::int32_t liveCcCount, ChunkPlan* plan);

// Big-endian access to the host's bytes.
std::uint32_t readBigEndian32(const void* at);
std::uint16_t readBigEndian16(const void* at);
