/*
 * Converts settings records between processor and big-endian byte order in place, and writes an
 * empty program into a record. The conversion reverses the bytes of each element listed in two
 * range tables, one per element width; other bytes keep their order.
 */
#include "record/SettingsRecord.h"

#include <bit>
#include <iterator>
#include <utility>

namespace {

// Both ends are included: {0, 1} is two bytes.
struct ByteRange {
    std::size_t first;
    std::size_t last;  // included
};

// The record's numbers by element width; texts and reserved bytes are in neither list.
constexpr ByteRange kWords[] = {{0, 1},     {8, 9},     {144, 175}, {208, 239},   {304, 319},  {452, 483},
                                {548, 659}, {692, 723}, {948, 963}, {1028, 1331}, {2140, 2141}};
// Floats sit here with the 32-bit integers, as their bytes reverse alike; 1404..1755, the labels
// and the description, is in neither table.
constexpr ByteRange kLongs[] = {{4, 7},     {12, 143},  {176, 207},  {240, 303},   {320, 451},   {484, 547},
                                {660, 691}, {724, 947}, {964, 1027}, {1332, 1403}, {1756, 2139}, {2144, 2151}};

// Fails on a range that is not a whole number of elements, such as 3 bytes at width 2, or that
// ends past the record.
constexpr bool rangesFit(const ByteRange* ranges, std::size_t count, std::size_t width) {
    for (std::size_t i = 0; i < count; ++i)
        if ((ranges[i].last + 1 - ranges[i].first) % width != 0 || ranges[i].last >= kSettingsRecordSize) return false;
    return true;
}
static_assert(rangesFit(kWords, std::size(kWords), 2));
static_assert(rangesFit(kLongs, std::size(kLongs), 4));

// Width 4 swaps bytes 0 with 3 and 1 with 2 of each element; width 2 swaps 0 and 1.
void reverseEach(unsigned char* bytes, const ByteRange& range, std::size_t width) {
    for (std::size_t at = range.first; at <= range.last; at += width)
        for (std::size_t i = 0; i < width / 2; ++i) std::swap(bytes[at + i], bytes[at + width - 1 - i]);
}

}  // namespace

void SwapRecordByteOrder(void* record) {
    // Memory already holds the chunk order.
    if constexpr (std::endian::native == std::endian::big) return;
    auto* bytes = static_cast<unsigned char*>(record);
    for (const ByteRange& r : kWords) reverseEach(bytes, r, 2);
    for (const ByteRange& r : kLongs) reverseEach(bytes, r, 4);
}

// Leaves delaySliceLength, the module flags, rateUnit, the slider ranges, labels and factors, and
// every text as they were.
void FillEmptyRecord(ourSettingsRecord& r, std::int32_t sampleRate, std::uint16_t recordFlags, long channels) {
    // Zero or fewer channels writes no per-channel field.
    if (channels > kNumChannels) channels = kNumChannels;
    r.recordVersion = kRecordVersion;
    r.sampleRate = sampleRate;
    r.recordFlags = recordFlags;
    for (int m = 0; m < kNumModules; ++m) {
        r.dcOffset[m] = 0.0f;
        for (int k = 0; k < kNumSlots; ++k) {
            // Each slot targets the next module, wrapping: module 7 targets module 0.
            r.modTarget[m][k] = static_cast<std::int16_t>((m + 1) % kNumModules);
            r.modType[m][k] = modNone;
            r.modAmount[m][k] = 1.0f;
        }
        r.envelopeDecay[m] = 0.98f;
        r.envelopeThreshold[m] = 0.0f;
        r.rateUnitApplied[m] = rateHertz;
        r.filterFrequency[m] = 40.0f;
        r.filterQ[m] = 1.0f;
        r.oscFrequency[m] = 440.0f;
        r.initialPhase[m] = 0.0f;
        r.moduleWordA[m] = 9;
        r.moduleFloatA[m] = 1.0f;
        r.moduleWordB[m] = 4;
        r.moduleEnabled[m] = 0;
        r.skewAmount[m] = 0.0f;
        r.trackerMinLag[m] = 40;
        // 4% of the sample rate: 1764 at 44100.
        r.trackerInterval[m] = static_cast<float>(sampleRate) * 0.04f;
        r.trackerMaxLag[m] = 200;
        r.powerExponent[m] = 40.0f;
        r.moduleKind[m] = kindNone;
        r.quantizeStep[m] = 1.0f;
        r.timeSamples[m] = 0.0f;
        r.moduleSource[m] = sourceLeftInput;
        for (long c = 0; c < channels; ++c) {
            r.oscPhase[m][c] = 0.0f;
            r.gainModCount[m][c] = 0;
            r.filterFreqAbsCount[m][c] = 0;
            r.trackedPitch[m][c] = 0.0f;
            r.outputRoute[m][c] = 1;
            r.outputLevel[m][c] = 1.0f;
        }
    }
    r.moduleEnabled[0] = 1;
    // Zero is below every code fieldCode builds, the smallest being 16 for module 0, field 8.
    for (auto& targets : r.sliderTarget)
        for (auto& code : targets) code = 0;
    r.recordMagic = kRecordMagic;
}
