#include "tests/core/ChunkBuilder.h"

#include <cstring>

#include "tests/core/TestRecords.h"

namespace chunks {

std::vector<std::uint8_t> header(std::uint32_t recordCount, std::uint32_t currentProgram) {
    std::vector<std::uint8_t> h(kHeader, 0);
    const std::uint32_t words[] = {0x51656C76, 0x10006, 44, recordCount, kSettingsRecordSize, currentProgram, 6};
    for (std::size_t i = 0; i < 7; ++i) putBigEndian32(h.data() + 4 * i, words[i]);
    std::memset(h.data() + 28, 123, 6);
    return h;
}

static void append(std::vector<std::uint8_t>* chunk, const ourSettingsRecord& record) {
    ourSettingsRecord big = record;
    SwapRecordByteOrder(&big);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&big);
    chunk->insert(chunk->end(), bytes, bytes + sizeof big);
}

std::vector<std::uint8_t> program(const ourSettingsRecord& record) {
    std::vector<std::uint8_t> c = header(1, 0);
    append(&c, record);
    return c;
}

std::vector<std::uint8_t> bank(const std::vector<ourSettingsRecord>& records, std::uint32_t currentProgram) {
    std::vector<std::uint8_t> c = header(static_cast<std::uint32_t>(records.size()), currentProgram);
    for (const ourSettingsRecord& r : records) append(&c, r);
    return c;
}

void setWord(std::vector<std::uint8_t>* chunk, std::size_t offset, std::uint32_t value) {
    putBigEndian32(chunk->data() + offset, value);
}

std::uint32_t word(const std::vector<std::uint8_t>& chunk, std::size_t offset) {
    const std::uint8_t* p = chunk.data() + offset;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

ourSettingsRecord record(const std::vector<std::uint8_t>& chunk, std::size_t i, std::size_t headerSize) {
    ourSettingsRecord r;
    std::memcpy(&r, chunk.data() + headerSize + i * kSettingsRecordSize, sizeof r);
    SwapRecordByteOrder(&r);
    return r;
}

bool sameButRandomByte(std::vector<std::uint8_t> a, std::vector<std::uint8_t> b) {
    if (a.size() != b.size() || a.size() < kHeader) return false;
    a[40] = b[40] = 0;
    return a == b;
}

}  // namespace chunks
