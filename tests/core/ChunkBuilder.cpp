/*
 * Builds chunks as a host would get them and reads records back for tests. A chunk is a 44-byte
 * header of big-endian words, then records made big-endian with SwapRecordByteOrder on a copy;
 * record undoes that. Both comparisons skip byte 40, which header leaves zero.
 */
#include "tests/core/ChunkBuilder.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "tests/core/TestRecords.h"

namespace chunks {

std::vector<std::uint8_t> header(std::uint32_t recordCount, std::uint32_t currentProgram) {
    std::vector<std::uint8_t> h(kHeader, 0);
    // The record count lands at byte 12 and the current program at byte 20, where setWord and word
    // reach them.
    const std::uint32_t words[] = {0x51656C76, 0x10006, 44, recordCount, kSettingsRecordSize, currentProgram, 6};
    for (std::size_t i = 0; i < 7; ++i) putBigEndian32(h.data() + 4 * i, words[i]);
    // Bytes 34..43, byte 40 among them, stay 0.
    std::memset(h.data() + 28, 123, 6);
    return h;
}

// Swaps a copy so the caller's record stays in processor order.
static void append(std::vector<std::uint8_t>* chunk, const ourSettingsRecord& record) {
    ourSettingsRecord big = record;
    SwapRecordByteOrder(&big);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&big);
    chunk->insert(chunk->end(), bytes, bytes + sizeof big);
}

// One record and program 0: kProgramSize, 2292 bytes.
std::vector<std::uint8_t> program(const ourSettingsRecord& record) {
    std::vector<std::uint8_t> c = header(1, 0);
    append(&c, record);
    return c;
}

// Records keep their given order; 273 of them make kBankSize, 613748 bytes.
std::vector<std::uint8_t> bank(const std::vector<ourSettingsRecord>& records, std::uint32_t currentProgram) {
    std::vector<std::uint8_t> c = header(static_cast<std::uint32_t>(records.size()), currentProgram);
    for (const ourSettingsRecord& r : records) append(&c, r);
    return c;
}

void setWord(std::vector<std::uint8_t>* chunk, std::size_t offset, std::uint32_t value) {
    putBigEndian32(chunk->data() + offset, value);
}

// The inverse of setWord: on a built chunk, word(c, 12) is the record count.
std::uint32_t word(const std::vector<std::uint8_t>& chunk, std::size_t offset) {
    const std::uint8_t* p = chunk.data() + offset;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Record i starts at headerSize + i * 2248, so record 1 of a bank starts at byte 2292; the chunk
// must hold all of it.
ourSettingsRecord record(const std::vector<std::uint8_t>& chunk, std::size_t i, std::size_t headerSize) {
    ourSettingsRecord r;
    std::memcpy(&r, chunk.data() + headerSize + i * kSettingsRecordSize, sizeof r);
    SwapRecordByteOrder(&r);
    return r;
}

// Taken by value so clearing byte 40 leaves the callers' chunks alone; different sizes, or fewer
// than 44 bytes, never match.
bool sameButRandomByte(std::vector<std::uint8_t> a, std::vector<std::uint8_t> b) {
    if (a.size() != b.size() || a.size() < kHeader) return false;
    a[40] = b[40] = 0;
    return a == b;
}

namespace {

// The fields the engine writes as it renders, named in a report; any other byte is named by its offset.
struct RunningField {
    const char* name;
    // offset and size span the whole [module][channel] array, so an element index splits into
    // module and channel.
    std::size_t offset;
    std::size_t size;
    bool isFloat;  // else a 16-bit count
};
constexpr RunningField kRunningFields[] = {
    {"oscPhase", offsetof(ourSettingsRecord, oscPhase), sizeof(ourSettingsRecord::oscPhase), true},
    {"gainModCount", offsetof(ourSettingsRecord, gainModCount), sizeof(ourSettingsRecord::gainModCount), false},
    {"filterFreqAbsCount", offsetof(ourSettingsRecord, filterFreqAbsCount),
     sizeof(ourSettingsRecord::filterFreqAbsCount), false},
    {"oscFreqAbsCount", offsetof(ourSettingsRecord, oscFreqAbsCount), sizeof(ourSettingsRecord::oscFreqAbsCount),
     false},
    {"trackedPitch", offsetof(ourSettingsRecord, trackedPitch), sizeof(ourSettingsRecord::trackedPitch), true},
};

// memcpy reads the element without assuming alignment; %a prints the float's exact value.
std::string valueAt(const ourSettingsRecord& r, std::size_t at, bool isFloat) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
    char text[64];
    if (isFloat) {
        float x;
        std::memcpy(&x, bytes + at, sizeof x);
        std::snprintf(text, sizeof text, "%a", static_cast<double>(x));
    } else {
        std::uint16_t x;
        std::memcpy(&x, bytes + at, sizeof x);
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(x));
    }
    return text;
}

}  // namespace

std::string programDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != kProgramSize || b.size() != kProgramSize)
        return "saved programs of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes";
    for (std::size_t n = 0; n < kHeader; ++n)
        if (n != 40 && a[n] != b[n]) return "the headers differ at byte " + std::to_string(n);
    const ourSettingsRecord ra = record(a), rb = record(b);
    const auto* x = reinterpret_cast<const std::uint8_t*>(&ra);
    const auto* y = reinterpret_cast<const std::uint8_t*>(&rb);
    std::size_t count = 0, first = 0;
    for (std::size_t n = 0; n < sizeof ra; ++n) {
        if (x[n] == y[n]) continue;
        if (count == 0) first = n;
        ++count;
    }
    if (count == 0) return {};
    std::string where = "byte " + std::to_string(first) + " of the record";
    // The arrays do not overlap, so at most one contains first; if none does, where keeps the
    // plain byte offset.
    for (const RunningField& f : kRunningFields) {
        if (first < f.offset || first >= f.offset + f.size) continue;
        const std::size_t width = f.isFloat ? 4 : 2;
        // In oscPhase, at offset 16, byte 45 falls in element 7, module 3 channel 1, read from
        // byte 44.
        const std::size_t element = (first - f.offset) / width;
        const std::size_t at = f.offset + element * width;
        where = std::string(f.name) + "[" + std::to_string(element / kNumChannels) + "][" +
                std::to_string(element % kNumChannels) + "], " + valueAt(ra, at, f.isFloat) + " against " +
                valueAt(rb, at, f.isFloat);
    }
    // The count is of bytes, so one changed float can count up to 4.
    return std::to_string(count) + " bytes of the saved record differ; first at " + where;
}

}  // namespace chunks
