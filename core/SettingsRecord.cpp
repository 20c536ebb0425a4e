/*
 * Converts a settings record between big-endian stored order and native order by reversing the
 * bytes of each 2-byte and 4-byte number, listed as inclusive byte ranges. On a big-endian machine
 * it does nothing. Reversal is its own inverse, so the same call both reads and writes. The
 * static_asserts check at compile time that each range splits evenly into elements and lies inside
 * the record.
 */
#include "core/SettingsRecord.h"

#include <bit>
#include <iterator>
#include <utility>

namespace {

struct ByteRange {
    std::size_t first;
    std::size_t last;  // included
};

// The record's numbers by element width; texts and reserved bytes are in neither list.
constexpr ByteRange kWords[] = {{0, 1},       {8, 9},       {144, 175},   {208, 239},   {304, 319}, {452, 483},
                                {548, 659},   {692, 723},   {948, 963},   {1028, 1331}, {2140, 2141}};
// {4, 7} is a single 4-byte value, and {12, 143} is 33 of them.
constexpr ByteRange kLongs[] = {{4, 7},       {12, 143},    {176, 207},   {240, 303},   {320, 451},   {484, 547},
                                {660, 691},   {724, 947},   {964, 1027},  {1332, 1403}, {1756, 2139}, {2144, 2151}};

constexpr bool rangesFit(const ByteRange* ranges, std::size_t count, std::size_t width) {
    for (std::size_t i = 0; i < count; ++i)
        if ((ranges[i].last + 1 - ranges[i].first) % width != 0 || ranges[i].last >= kSettingsRecordSize)
            return false;
    return true;
}
static_assert(rangesFit(kWords, std::size(kWords), 2));
static_assert(rangesFit(kLongs, std::size(kLongs), 4));

// For the range {8, 9} at width 2, this swaps bytes 8 and 9. At width 4, bytes 0 and 3 trade
// places, then bytes 1 and 2.
void reverseEach(unsigned char* bytes, const ByteRange& range, std::size_t width) {
    for (std::size_t at = range.first; at <= range.last; at += width)
        for (std::size_t i = 0; i < width / 2; ++i) std::swap(bytes[at + i], bytes[at + width - 1 - i]);
}

}  // namespace

void SwapRecordByteOrder(void* record) {
    if constexpr (std::endian::native == std::endian::big) return;
    auto* bytes = static_cast<unsigned char*>(record);
    for (const ByteRange& r : kWords) reverseEach(bytes, r, 2);
    for (const ByteRange& r : kLongs) reverseEach(bytes, r, 4);
}
