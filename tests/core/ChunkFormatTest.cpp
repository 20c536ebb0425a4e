/*
 * Checks how a settings record is laid out after a byte-order swap, and which chunks
 * planChunkRestore accepts before anything is restored. The first test sets known fields, swaps
 * once and reads the raw bytes. It then shows on seeded noise that two swaps give back every byte
 * while the text region stays in place. The second test builds chunks from HeaderFields through
 * chunkBytes and runs each PlanCase through planChunkRestore. It compares the verdict and, for
 * accepted chunks, the plan's record count, first-record offset and controller entries taken, and
 * checks that planning leaves the input bytes alone.
 */
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/Chunks.h"
#include "platform/vst/AEffect.h"
#include "tests/core/TestRecords.h"

namespace {

constexpr std::uint32_t kPluginId = fourCharCode('Q', 'e', 'l', 'v');
// A program chunk is the 44-byte header followed by one record, so with 2248-byte records it is
// 2292 bytes.
constexpr std::uint64_t kProgramChunkSize = 44 + kSettingsRecordSize;
// A bank chunk holds one record per program: 44 + 273 × 2248 = 613748 bytes.
constexpr std::uint64_t kBankChunkSize = 44 + kNumPrograms * kSettingsRecordSize;

TEST(ChunkFormat, RecordByteOrderFieldsAndRoundTrip) {
    ourSettingsRecord r = quietRecord();
    std::strcpy(r.programName, "Name");
    r.sliderTarget[2][3] = 0x1234;
    r.sliderValue[5] = 1.0f;  // 0x3F800000
    // After the swap, multi-byte fields read with their most significant byte first.
    SwapRecordByteOrder(&r);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
    const std::uint8_t magic[] = {0x12, 0xB9, 0xB0, 0xA1}, rate[] = {0x00, 0x00, 0xAC, 0x44};
    EXPECT_EQ(std::memcmp(b + 4, magic, 4), 0);
    EXPECT_EQ(std::memcmp(b + 12, rate, 4), 0);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 6);
    // sliderTarget holds 16-bit entries with 16 to a row, so [2][3] is entry 35 and sits 70 bytes
    // in; 0x1234 must come out as 0x12 then 0x34.
    const std::size_t target = offsetof(ourSettingsRecord, sliderTarget) + 2 * (16 * 2 + 3);
    EXPECT_EQ(b[target], 0x12);
    EXPECT_EQ(b[target + 1], 0x34);
    // sliderValue[5] is 5 × 4 = 20 bytes in, and 1.0f has 0x3F as its top byte.
    EXPECT_EQ(b[offsetof(ourSettingsRecord, sliderValue) + 20], 0x3F);
    // Character arrays are not reordered by the swap.
    EXPECT_STREQ(r.programName, "Name");

    // Every byte of the record, reserved bytes included, comes back after two swaps.
    std::vector<std::uint8_t> noise(sizeof(ourSettingsRecord));
    // A fixed seed keeps the noise, and so the inequality below, the same on every run.
    std::mt19937 gen(7);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(gen());
    std::vector<std::uint8_t> copy = noise;
    SwapRecordByteOrder(copy.data());
    EXPECT_NE(copy, noise);
    EXPECT_EQ(std::memcmp(copy.data() + 1404, noise.data() + 1404, 1756 - 1404), 0);  // texts unswapped
    SwapRecordByteOrder(copy.data());
    EXPECT_EQ(copy, noise);
}

struct HeaderFields {
    // The defaults describe a valid one-program chunk: 44-byte header, one 2248-byte record,
    // program 0 and six controller entries.
    std::uint32_t magic = kPluginId, headerSize = 44, recordCount = 1, recordSize = 2248, program = 0, ccCount = 6;
};

// Writes the seven header words big-endian from offset 0 over a zeroed buffer, stopping at the
// first word that would not fit, so small sizes give a cut header; 0x10006 is the fixed word at
// offset 4, and the controller table and records stay zero.
std::vector<std::uint8_t> chunkBytes(const HeaderFields& h, std::size_t size) {
    std::vector<std::uint8_t> c(size, 0);
    const std::uint32_t words[] = {h.magic, 0x10006, h.headerSize, h.recordCount, h.recordSize, h.program, h.ccCount};
    for (std::size_t i = 0; i < 7 && 4 * i + 4 <= size; ++i) putBigEndian32(c.data() + 4 * i, words[i]);
    return c;
}

struct PlanCase {
    const char* what;
    HeaderFields header;
    std::uint64_t size;
    bool isPreset;
    bool accepted;
    // Expected plan for an accepted chunk: records taken, byte offset of the first record used,
    // and controller entries taken.
    std::int32_t n = 0;
    std::uint64_t firstRecord = 0;
    std::int32_t ccTaken = 0;
};

TEST(ChunkFormat, RestoreChecksInSixtyFourBitArithmetic) {
    const std::uint64_t rec = kSettingsRecordSize, prog = kProgramChunkSize, bank = kBankChunkSize;
    // Counts are capped at the slider and program totals, and negative counts read as zero. A
    // program index not below the count selects the first record. The controller table needs 28 +
    // ccCount bytes of controllers plus one channel byte per slider, so a 28-byte header with no
    // records needs 40 bytes.
    const PlanCase cases[] = {
        {"program chunk", {}, prog, true, true, 1, 44, 6},
        {"bank chunk", {.recordCount = 273, .program = 5}, bank, false, true, 273, 44, 6},
        {"too short for the header words", {}, 27, true, false},
        {"wrong magic", {.magic = 0x51656C77}, prog, true, false},
        {"header larger than 44", {.headerSize = 48}, prog + 4, true, false},
        {"smaller header", {.headerSize = 40}, 40 + rec, true, true, 1, 40, 6},
        {"record size 2247", {.recordSize = 2247}, prog, true, false},
        {"record size 2249", {.recordSize = 2249}, prog, true, false},
        {"negative count", {.recordCount = 0xFFFFFFFF}, prog, true, false},
        {"no records", {.recordCount = 0}, 44, true, true, 0, 44, 6},
        {"program 2 of 3", {.recordCount = 3, .program = 2}, 44 + 3 * rec, true, true, 1, 44 + 2 * rec, 6},
        {"program 2 of 3, short", {.recordCount = 3, .program = 2}, 44 + 3 * rec - 1, true, false},
        {"program 5 of 3 takes the first", {.recordCount = 3, .program = 5}, prog, true, true, 1, 44, 6},
        {"bank of 10", {.recordCount = 10}, 44 + 10 * rec, false, true, 10, 44, 6},
        {"bank of 400 needs 273", {.recordCount = 400}, bank - 1, false, false},
        {"bank of 400", {.recordCount = 400}, bank, false, true, 273, 44, 6},
        {"bank one byte short", {.recordCount = 273}, bank - 1, false, false},
        // 32-bit arithmetic would wrap (c + n) x 2248 and 28 + ccCount + k to small numbers.
        {"huge program index", {.recordCount = 0x7FFFFFFF, .program = 1910572}, prog, true, false},
        {"cc channels past the end", {.ccCount = 0x7FFFFFFF}, prog, true, false},
        {"cc count 0", {.ccCount = 0}, prog, true, true, 1, 44, 0},
        {"negative cc count", {.ccCount = 0x80000000}, prog, true, true, 1, 44, 0},
        {"cc count 4", {.ccCount = 4}, prog, true, true, 1, 44, 4},
        {"cc count 10, channels inside", {.recordCount = 0, .ccCount = 10}, 44, true, true, 0, 44, 6},
        {"cc table past a short chunk", {.headerSize = 28, .recordCount = 0}, 39, true, false},
        {"cc table at the end of a short chunk", {.headerSize = 28, .recordCount = 0}, 40, true, true, 0, 28, 6},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = chunkBytes(c.header, c.size);
        const std::vector<std::uint8_t> before = bytes;
        ChunkPlan plan{};
        // The plan is compared only when the chunk is accepted.
        ASSERT_EQ(planChunkRestore(bytes.data(), c.size, c.isPreset, kPluginId, kNumSliders, &plan), c.accepted);
        // Planning only reads the chunk.
        EXPECT_EQ(bytes, before);
        if (!c.accepted) continue;
        EXPECT_EQ(plan.recordCount, c.n);
        EXPECT_EQ(plan.firstRecord, c.firstRecord);
        EXPECT_EQ(plan.ccTaken, c.ccTaken);
    }
    ChunkPlan plan{};
    // A null pointer is refused even when the size would fit.
    EXPECT_FALSE(planChunkRestore(nullptr, prog, true, kPluginId, kNumSliders, &plan));
}

}  // namespace
