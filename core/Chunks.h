// State chunks without the effect: the chunk header, the record byte order, and the checks that a chunk
// from the host must pass before anything of the effect's state changes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/ChunkHeader.h"
#include "record/SettingsRecord.h"

inline constexpr std::uint32_t kChunkHeaderWords = 7;  // the 32-bit words before the controller table

// Any thread. Converts a whole chunk image in place (header words and every record it announces).
// headerIsBigEndian tells in which order the header's counts are on entry. The image must hold every record
// that its header announces.
void forceChunkEndian(void* chunk, bool headerIsBigEndian);

// What a restore takes from a chunk that passed every check.
struct ChunkPlan {
    std::uint64_t firstRecord;     // byte offset of the first record taken
    std::int32_t recordCount;      // n records taken
    std::int32_t currentProgram;   // the header's program, as signed
    std::int32_t ccTaken;          // k controller entries taken
    std::uint64_t ccChannelStart;  // byte offset of the channel bytes
};

// Any thread. The checks of a restore, in order, on the host's bytes (only read). Every size and offset is
// computed in 64-bit arithmetic. False when the chunk is refused.
bool planChunkRestore(const void* data, std::uint64_t size, bool isPreset, std::uint32_t liveMagic,
                      std::int32_t liveCcCount, ChunkPlan* plan);

// Big-endian access to the host's bytes.
std::uint32_t readBigEndian32(const void* at);
