#include "core/Chunks.h"

#include <algorithm>
#include <cstring>

namespace {

struct ByteRange {
    std::uint16_t first;
    std::uint16_t last;  // included
};

// The record's numeric fields by width; the bytes in neither list (texts, reserved bytes) are never swapped.
constexpr ByteRange kTwoByteRanges[] = {
    {0, 1}, {8, 9}, {144, 175}, {208, 239}, {304, 319}, {452, 483}, {548, 659}, {692, 723}, {948, 963},
    {1028, 1331}, {2140, 2141},
};
constexpr ByteRange kFourByteRanges[] = {
    {4, 7}, {12, 143}, {176, 207}, {240, 303}, {320, 451}, {484, 547}, {660, 691}, {724, 947}, {964, 1027},
    {1332, 1403}, {1756, 2139}, {2144, 2151},
};

void swap16(std::uint8_t* p) { std::swap(p[0], p[1]); }
void swap32(std::uint8_t* p) {
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
}

std::uint32_t byteSwapped(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

}  // namespace

std::uint32_t readBigEndian32(const void* at) {
    const auto* p = static_cast<const std::uint8_t*>(at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t readBigEndian16(const void* at) {
    const auto* p = static_cast<const std::uint8_t*>(at);
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

void initChunkHeader(ChunkHeader* header) {
    std::memset(header, 0, sizeof *header);
    header->magic = kPluginId;
    header->version = kVendorVersion;
    header->headerSize = kChunkHeaderSize;
    header->recordSize = kSettingsRecordSize;
    header->ccCount = kNumSliders;
    std::memset(header->midiCC, ccUnassigned, sizeof header->midiCC);
}

void swapRecordByteOrder(void* record) {
    auto* bytes = static_cast<std::uint8_t*>(record);
    for (const ByteRange& r : kTwoByteRanges)
        for (unsigned at = r.first; at < r.last; at += 2) swap16(bytes + at);
    for (const ByteRange& r : kFourByteRanges)
        for (unsigned at = r.first; at < r.last; at += 4) swap32(bytes + at);
}

void forceChunkEndian(void* chunk, bool headerIsBigEndian) {
    auto* bytes = static_cast<std::uint8_t*>(chunk);
    ChunkHeader header;
    std::memcpy(&header, bytes, sizeof header);
    std::uint32_t headerSize = header.headerSize;
    std::uint32_t recordCount = header.recordCount;
    std::uint32_t recordSize = header.recordSize;
    if (headerIsBigEndian) {
        headerSize = byteSwapped(headerSize);
        recordCount = byteSwapped(recordCount);
        recordSize = byteSwapped(recordSize);
    }
    for (std::uint32_t word = 0; word < kChunkHeaderWords; ++word) swap32(bytes + 4 * word);
    const auto count = static_cast<std::int32_t>(recordCount);
    for (std::int32_t i = 0; i < count; ++i)
        swapRecordByteOrder(bytes + headerSize + static_cast<std::uint64_t>(i) * recordSize);
}

bool planChunkRestore(const void* data, std::uint64_t size, bool isPreset, std::uint32_t liveMagic,
                      std::int32_t liveCcCount, ChunkPlan* plan) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!bytes || size == 0) return false;
    if (size < 4 * kChunkHeaderWords) return false;
    if (readBigEndian32(bytes + offsetof(ChunkHeader, magic)) != liveMagic) return false;
    const std::uint64_t headerSize = readBigEndian32(bytes + offsetof(ChunkHeader, headerSize));
    if (headerSize > kChunkHeaderSize) return false;
    if (readBigEndian32(bytes + offsetof(ChunkHeader, recordSize)) != kSettingsRecordSize) return false;
    const auto recordCount = static_cast<std::int32_t>(readBigEndian32(bytes + offsetof(ChunkHeader, recordCount)));
    if (recordCount < 0) return false;
    const std::int32_t n = std::min(recordCount, isPreset ? 1 : kNumPrograms);
    const auto program = static_cast<std::int32_t>(readBigEndian32(bytes + offsetof(ChunkHeader, currentProgram)));
    const std::int64_t source = (isPreset && program >= 1 && program < recordCount) ? program : 0;
    const std::uint64_t firstRecord = headerSize + static_cast<std::uint64_t>(source) * kSettingsRecordSize;
    if (size < firstRecord + static_cast<std::uint64_t>(n) * kSettingsRecordSize) return false;

    // The controller table: channel bytes that would lie past the chunk's end refuse the whole chunk, so
    // that nothing changes for a chunk that cannot be taken completely.
    const auto ccCount = static_cast<std::int32_t>(readBigEndian32(bytes + offsetof(ChunkHeader, ccCount)));
    const std::int32_t k = std::min(ccCount, liveCcCount);
    const std::uint64_t ccChannelStart = offsetof(ChunkHeader, midiCC) + static_cast<std::uint64_t>(k > 0 ? ccCount : 0);
    if (k > 0 && size < ccChannelStart + static_cast<std::uint64_t>(k)) return false;

    plan->firstRecord = firstRecord;
    plan->recordCount = n;
    plan->currentProgram = program;
    plan->ccTaken = k > 0 ? k : 0;
    plan->ccChannelStart = ccChannelStart;
    return true;
}
