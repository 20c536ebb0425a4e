// The loaders' contract: what they return, which records they write, that every byte they write is
// fixed by the tables, and the values every factory record holds.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/ProgramNames.h"

namespace {

std::uint32_t bitsOf(float x) { return std::bit_cast<std::uint32_t>(x); }

struct B2fCase {
    unsigned char b0, b1, b2, b3;
    std::uint32_t bits;
};

TEST(B2f, ReturnsTheSingleWhosePatternIsTheFourBytesMostSignificantFirst) {
    const B2fCase cases[] = {
        {63, 128, 0, 0, bitsOf(1.0f)},
        {67, 220, 0, 0, bitsOf(440.0f)},
        {191, 179, 51, 51, bitsOf(-1.4f)},
        {68, 92, 128, 1, bitsOf(882.00006f)},
        {0x3F, 0x4C, 0xCC, 0xCD, bitsOf(0.8f)},
        {0, 0, 0, 0, 0},
        {0, 0, 128, 63, 0x0000803Fu},  // a subnormal near 4.6e-41, not 1.0
        {0, 0, 6, 228, 1764u},         // the subnormal whose pattern is the integer 1764
        {0x80, 0, 0, 0, 0x80000000u},  // negative zero keeps its sign
        {0x7F, 0x7F, 0xFF, 0xFF, 0x7F7FFFFFu},
    };
    for (const B2fCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b0) << ' ' << int(c.b1) << ' ' << int(c.b2) << ' ' << int(c.b3));
        EXPECT_EQ(bitsOf(b2f(c.b0, c.b1, c.b2, c.b3)), c.bits);
    }
    EXPECT_EQ(b2f(63, 128, 0, 0), 1.0f);
    EXPECT_EQ(b2f(67, 220, 0, 0), 440.0f);
    EXPECT_NEAR(b2f(0, 0, 128, 63), 4.6e-41, 0.1e-41);
}

using Bank = std::vector<ourSettingsRecord>;

Bank bankFilledWith(unsigned char byte, std::size_t records = kNumPrograms) {
    Bank bank(records);
    std::memset(bank.data(), byte, bank.size() * sizeof(ourSettingsRecord));
    return bank;
}

using presets::kCategories;

Bank factoryBank(unsigned char fill) {
    Bank bank = bankFilledWith(fill);
    for (const presets::CategoryRow& row : kCategories)
        EXPECT_EQ(row.loader(bank.data(), row.firstPreset), row.firstPreset + row.presetCount) << row.name;
    return bank;
}

bool sameBytes(const ourSettingsRecord& a, const ourSettingsRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool allBytesAre(const ourSettingsRecord& r, unsigned char byte) {
    const auto* p = reinterpret_cast<const unsigned char*>(&r);
    for (std::size_t i = 0; i < sizeof r; ++i)
        if (p[i] != byte) return false;
    return true;
}

TEST(PresetLoaders, EveryByteOfEveryRecordIsFixedByTheTables) {
    // Banks that held different bytes before the loaders ran come out identical, so two instances save
    // identical banks.
    const Bank zeros = factoryBank(0x00);
    const Bank ones = factoryBank(0xFF);
    const Bank other = factoryBank(0xA5);
    for (int p = 0; p < kNumPrograms; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(sameBytes(zeros[p], ones[p]));
        EXPECT_TRUE(sameBytes(zeros[p], other[p]));
    }
}

// Every loader, started anywhere in a bank, writes its own records and nothing else, and a second call
// leaves them byte for byte as the first left them.
TEST(PresetLoaders, WriteOnlyTheirOwnRecordsWhereverTheyStart) {
    const Bank reference = factoryBank(0x00);
    for (const presets::CategoryRow& row : kCategories) {
        SCOPED_TRACE(row.name);
        for (const long first : {row.firstPreset, 3L}) {
            Bank bank = bankFilledWith(0xA5, static_cast<std::size_t>(first + row.presetCount + 5));
            EXPECT_EQ(row.loader(bank.data(), first), first + row.presetCount);
            EXPECT_EQ(row.loader(bank.data(), first), first + row.presetCount);
            for (long i = 0; i < static_cast<long>(bank.size()); ++i) {
                SCOPED_TRACE(i);
                if (i >= first && i < first + row.presetCount)
                    EXPECT_TRUE(sameBytes(bank[i], reference[i - first + row.firstPreset]));
                else
                    EXPECT_TRUE(allBytesAre(bank[i], 0xA5));
            }
        }
    }
}

// A category's named programs carry its name.
TEST(PresetLoaders, EveryNamedProgramCarriesItsCategoryName) {
    const Bank bank = factoryBank(0);
    for (const presets::CategoryRow& row : kCategories) {
        for (long p = row.firstPreset; p < row.firstPreset + row.presetCount; ++p) {
            if (bank[p].programName[0] != 0) {
                EXPECT_STREQ(bank[p].categoryName, row.name) << p;
            }
        }
    }
}

TEST(PresetLoaders, NameEveryProgramAsItsSheet) {
    const Bank bank = factoryBank(0);
    for (int p = 0; p < static_cast<int>(std::size(kFactoryProgramNames)); ++p)
        EXPECT_STREQ(bank[p].programName, kFactoryProgramNames[p]) << p;
}

// Text fields end with a NUL inside and hold zero bytes behind it.
void expectCleanText(const char* field, std::size_t size, const char* what) {
    const std::size_t n = strnlen(field, size);
    ASSERT_LT(n, size) << what;
    for (std::size_t i = n; i < size; ++i) EXPECT_EQ(field[i], '\0') << what << " byte " << i;
}

TEST(PresetLoaders, WriteTheValuesCommonToEveryRecord) {
    const Bank bank = factoryBank(0xEE);
    for (int p = 0; p < kNumPrograms; ++p) {
        SCOPED_TRACE(p);
        const ourSettingsRecord& r = bank[p];
        if (r.programName[0] == 0) continue;  // an empty program of a category still to come
        EXPECT_EQ(r.recordVersion, 6);
        EXPECT_EQ(r.recordMagic, 314159265u);
        // flagStereo and 0x200 always; some programs leave the low bit 0x002 clear.
        EXPECT_EQ(r.recordFlags | 0x002, 0x302);
        EXPECT_EQ(r.sampleRate, 44100);
        EXPECT_EQ(r.reservedWord, 0);
        EXPECT_EQ(r.reservedLongA, 0u);
        EXPECT_EQ(r.reservedLongB, 0u);
        for (unsigned char b : r.pad0) EXPECT_EQ(b, 0);
        for (unsigned char b : r.pad1) EXPECT_EQ(b, 0);
        for (unsigned char b : r.pad2) EXPECT_EQ(b, 0);
        expectCleanText(r.programName, kProgramNameSize, "programName");
        expectCleanText(r.categoryName, kCategoryNameSize, "categoryName");
        expectCleanText(r.description, kDescriptionSize, "description");
        for (int s = 0; s < kNumSliders; ++s) expectCleanText(r.sliderLabel[s], kSliderLabelSize, "sliderLabel");
        for (int m = 0; m < kNumModules; ++m) {
            // Categories built on the cleared record hold 0 in both.
            if (r.moduleFlagB[m] != 0 || r.moduleFlagC[m] != 0) {
                EXPECT_EQ(r.moduleFlagC[m], 1 - r.moduleFlagB[m]);
            }
            for (int c = 0; c < kNumChannels; ++c) {
                EXPECT_EQ(r.filterFreqAbsCount[m][c], 0);
                EXPECT_EQ(r.oscFreqAbsCount[m][c], 0);
                EXPECT_EQ(r.trackedPitch[m][c], 0.0f);
            }
        }
        // Every slider in use lists only codes that address a module field, and its list ends with 0.
        for (int s = 0; s < kNumSliders; ++s) {
            bool ended = false;
            for (int e = 0; e < kNumSliderTargets; ++e) {
                const int code = r.sliderTarget[s][e];
                if (code == 0) {
                    ended = true;
                    continue;
                }
                EXPECT_FALSE(ended) << "slider " << s << " entry " << e;
                EXPECT_GE(code, 16);
                EXPECT_LE(code, 244);
            }
        }
    }
}

}  // namespace
