// The settings record's byte order inside chunks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "record/SettingsRecord.h"

namespace {

// An inclusive byte span of the record whose elements are width bytes each; width 0 leaves the
// span's bytes in place.
struct Range {
    std::size_t first, last, width;
};

// Byte ranges of the record by element width (0: stored as it is).
const std::vector<Range> kLayout = {
    {0, 1, 2},       {2, 3, 0},       {4, 7, 4},       {8, 9, 2},       {10, 11, 0},     {12, 143, 4},
    {144, 175, 2},   {176, 207, 4},   {208, 239, 2},   {240, 303, 4},   {304, 319, 2},   {320, 451, 4},
    {452, 483, 2},   {484, 547, 4},   {548, 659, 2},   {660, 691, 4},   {692, 723, 2},   {724, 947, 4},
    {948, 963, 2},   {964, 1027, 4},  {1028, 1331, 2}, {1332, 1403, 4}, {1404, 1755, 0}, {1756, 2139, 4},
    {2140, 2141, 2}, {2142, 2143, 0}, {2144, 2151, 4}, {2152, 2247, 0},
};

TEST(RecordByteOrder, SwapsEachElementByItsWidthAndLeavesTextsAlone) {
    std::vector<unsigned char> bytes(kSettingsRecordSize);
    // The pattern i * 7 + 3 gives neighbouring bytes different values, so a byte taken from the
    // wrong place within an element shows up.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    std::vector<unsigned char> swapped = bytes;
    SwapRecordByteOrder(swapped.data());
    std::size_t covered = 0;
    for (const Range& r : kLayout) {
        // Each range must begin where the last one ended, so the layout has no gaps or overlaps.
        ASSERT_EQ(r.first, covered);
        covered = r.last + 1;
        for (std::size_t at = r.first; at <= r.last; ++at) {
            std::size_t from = at;
            if (r.width) {
                // The byte comes from the mirror position in its element: for {4, 7, 4} and at =
                // 5, base is 4 and from is 4 + (3 - 1) = 6.
                const std::size_t base = r.first + (at - r.first) / r.width * r.width;
                from = base + (r.width - 1 - (at - base));
            }
            ASSERT_EQ(swapped[at], bytes[from]) << "byte " << at;
        }
    }
    // The last range ends at 2247, so covered must reach the record's full size.
    EXPECT_EQ(covered, kSettingsRecordSize);
    SwapRecordByteOrder(swapped.data());
    EXPECT_EQ(swapped, bytes);  // the same conversion both ways: reserved bytes included
}

// Checks a few fields at known offsets after swapping; in chunk order they must read most
// significant byte first.
TEST(RecordByteOrder, ChunkOrderIsBigEndian) {
    ourSettingsRecord r{};
    r.recordMagic = kRecordMagic;
    r.sampleRate = 44100;
    r.recordVersion = 6;
    r.sliderTarget[0][0] = -2;
    r.sliderFactor[5][15] = 0.8f;
    std::strcpy(r.programName, "Name");
    std::strcpy(r.sliderLabel[1], "Time ms");
    SwapRecordByteOrder(&r);
    const auto* b = reinterpret_cast<const unsigned char*>(&r);
    const unsigned char magic[] = {0x12, 0xB9, 0xB0, 0xA1};
    // 44100 is 0xAC44, written as a 32-bit value.
    const unsigned char rate[] = {0x00, 0x00, 0xAC, 0x44};
    const unsigned char version[] = {0x00, 0x06};
    // The 16-bit -2 in two's complement is 0xFFFE.
    const unsigned char target[] = {0xFF, 0xFE};
    const unsigned char factor[] = {0x3F, 0x4C, 0xCC, 0xCD};
    EXPECT_EQ(std::memcmp(b + 4, magic, 4), 0);
    EXPECT_EQ(std::memcmp(b + 12, rate, 4), 0);
    EXPECT_EQ(std::memcmp(b + 0, version, 2), 0);
    // Offset 1140 lies in the 2-byte span 1028 to 1331.
    EXPECT_EQ(std::memcmp(b + 1140, target, 2), 0);
    // Index 95 is 5 * 16 + 15, which places row 5, element 15 in the 4-byte span that starts at
    // 1756.
    EXPECT_EQ(std::memcmp(b + 1756 + 4 * 95, factor, 4), 0);
    // Both texts lie in width-0 spans, so the swap leaves their characters in place.
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 2184), "Name");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 1404 + 32), "Time ms");
}

}  // namespace
