// The program bank, the category table, program switching, names and the host display refresh.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dsp/DspValues.h"
#include "tests/plugin/InProcess.h"

using qeltest::HostConfig;
using qeltest::PluginHost;

namespace {

// One expected table row: its name, its first program and how many programs it holds.
struct CategoryExpectation {
    const char* name;
    std::int32_t first, count;
};

// Each row starts where the previous one ends, 0 + 22 = 22 and so on, and the last ends at 269 + 4
// = 273, the bank size.
constexpr CategoryExpectation kCategories[] = {
    {"Assorted FX", 0, 22},       {"Chorus", 22, 8},        {"Delay", 30, 24},
    {"Envelope Follower", 54, 9}, {"Feedback", 63, 7},      {"Filter Effects", 70, 21},
    {"Filter Utilities", 91, 17}, {"Flanger", 108, 15},     {"FM", 123, 6},
    {"Modular Synth", 129, 9},    {"Multitap", 138, 20},    {"MultiVox", 158, 4},
    {"Pan Effects", 162, 15},     {"Pitch Shift", 177, 24}, {"Pitch Track", 201, 9},
    {"Random", 210, 8},           {"Test Tones", 218, 7},   {"Tremolo", 225, 6},
    {"User Presets", 231, 19},    {"Utilities", 250, 19},   {"Vibrato", 269, 4},
};

TEST(Categories, CoverTheBankInTheirFixedOrder) {
    InProcessHost host;
    AQel& q = host.qel();
    // Compares row by row up to kNumCategories, which must not exceed the 21 expected rows.
    for (int row = 0; row < kNumCategories; ++row) {
        SCOPED_TRACE(row);
        EXPECT_STREQ(q.presetCategories[row].name, kCategories[row].name);
        EXPECT_EQ(q.presetCategories[row].firstPreset, kCategories[row].first);
        EXPECT_EQ(q.presetCategories[row].presetCount, kCategories[row].count);
    }
}

TEST(Categories, CurrentProgramsRow) {
    InProcessHost host;
    AQel& q = host.qel();
    EXPECT_EQ(q.GetPresetCategoryIndex(), 0);
    // Pairs at row edges: 21 and 22 sit on either side of the first boundary, 53 and 54 on either
    // side of Delay's end, and 200, 268 and 272 are the last programs of their rows.
    const std::pair<long, long> cases[] = {{21, 0}, {22, 1}, {53, 2}, {54, 3}, {200, 13}, {268, 19}, {272, 20}};
    for (auto [program, row] : cases) {
        ASSERT_TRUE(q.loadpreset(program, true));
        EXPECT_EQ(q.GetPresetCategoryIndex(), row) << program;
    }
    // Row 20 now covers only 269–271, so program 272, the current one, falls in no row.
    q.presetCategories[20].presetCount = 3;  // a table that leaves a program uncovered
    EXPECT_EQ(q.GetPresetCategoryIndex(), -1);
}

TEST(Bank, AfterConstructionProgramZeroIsCurrentAndNothingPends) {
    InProcessHost host;
    AQel& q = host.qel();
    EXPECT_EQ(host.getProgram(), 0);
    EXPECT_EQ(q.currentPreset, 0);
    EXPECT_EQ(q.currentSettings, &q.presetBank[0]);
    EXPECT_FALSE(q.learning);
    EXPECT_EQ(q.learner, -1);
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_EQ(q.sliderChanged[s], 0);
        EXPECT_EQ(q.undoValid[s], 0);
        EXPECT_EQ(q.chunkHeader->midiCC[s], 123);
        EXPECT_EQ(q.chunkHeader->midiChannel[s], 0);
    }
    EXPECT_EQ(q.chunkHeader->magic, 0x51656C76u);
    EXPECT_EQ(q.chunkHeader->version, 0x10006u);
    EXPECT_EQ(q.chunkHeader->headerSize, 44u);
    EXPECT_EQ(q.chunkHeader->recordSize, 2248u);
    EXPECT_EQ(q.chunkHeader->ccCount, 6u);
    EXPECT_EQ(q.chunkHeader->spareBytes[0] | q.chunkHeader->spareBytes[1] | q.chunkHeader->spareBytes[2], 0);
    // One header plus one record: 44 + 2248 = 2292 bytes. The bank has one header and 273 records,
    // 613748 bytes.
    EXPECT_EQ(q.programChunkSize, 44 + 2248);
    EXPECT_EQ(q.bankChunkSize, 44 + 273 * 2248);
    // Normalisation sets both of these flag bits in the current record.
    EXPECT_EQ(q.currentSettings->recordFlags & 0x300, 0x300);  // normalised
}

TEST(Bank, RecordsCarryNoStaleBytesAndInactiveSlidersHaveNoLabel) {
    InProcessHost host;
    AQel& q = host.qel();
    for (long i = 0; i < kNumPrograms; ++i) {
        const ourSettingsRecord& r = q.presetBank[i];
        // Padding is zero in all 273 records, so nothing left over ends up in chunks.
        ASSERT_EQ(r.pad0[0] | r.pad0[1] | r.pad1[0] | r.pad1[1] | r.pad2[0] | r.pad2[1], 0) << i;
        for (int s = 0; s < kNumSliders; ++s)
            if (r.sliderTarget[s][0] == 0) {
                ASSERT_EQ(r.sliderLabel[s][0], 0) << i << " slider " << s;
            }
    }
}

TEST(Switching, RefusesIndicesOutsideTheBank) {
    InProcessHost host;
    AQel& q = host.qel();
    ASSERT_TRUE(q.loadpreset(7, true));
    host.log.clear();
    // 273 is the first index past the bank. Each index is refused both directly and through the
    // host's program call.
    for (long index : {273L, -1L, 100000L, -273L}) {
        EXPECT_FALSE(q.loadpreset(index, true)) << index;
        host.setProgram(static_cast<std::int32_t>(index));
    }
    EXPECT_EQ(q.currentPreset, 7);
    EXPECT_EQ(q.currentSettings, &q.presetBank[7]);
    EXPECT_EQ(host.getProgram(), 7);
    // No vendor query means the post-switch update never ran.
    EXPECT_EQ(host.log.vendorQueries, 0);  // no post-update either
}

TEST(Switching, HostSelectsAProgram) {
    InProcessHost host;
    AQel& q = host.qel();
    host.setProgram(200);
    EXPECT_EQ(host.getProgram(), 200);
    EXPECT_EQ(q.currentPreset, 200);
    EXPECT_EQ(q.currentSettings, &q.presetBank[200]);
}

TEST(Switching, ReselectingResetsRunningStateWithoutNormalising) {
    InProcessHost host;
    AQel& q = host.qel();
    host.setSampleRate(48000.0f);  // the current record stays at its rate until it is normalised again
    ourSettingsRecord& r = *q.currentSettings;
    // These fields are set away from their normal values so the reselect shows which ones it
    // resets and which it leaves.
    r.sampleRate = 44100;
    r.moduleKind[0] = kindNone;
    r.moduleSource[0] = sourceSine;
    r.quantizeStep[0] = 0.0f;
    r.initialPhase[0] = 0.5f;
    r.oscPhase[0][0] = 3.0f;
    q.dspValues->writePosition = 99;
    q.undoValid[0] = 1;
    host.log.clear();
    ASSERT_TRUE(q.loadpreset(0, true));
    // Rate and quantize step stay as set, so no normalisation ran. The oscillator phase restarts
    // from initialPhase, the write position goes to 0, and the undo flag survives.
    EXPECT_EQ(r.sampleRate, 44100);
    EXPECT_EQ(r.quantizeStep[0], 0.0f);
    EXPECT_EQ(r.oscPhase[0][0], 0.5f);
    EXPECT_EQ(q.dspValues->writePosition, 0);
    EXPECT_EQ(q.undoValid[0], 1);
    EXPECT_EQ(host.log.vendorQueries, 1);  // the post-update still runs
}

TEST(DisplayRefresh, OnlyForAbleton) {
    struct Case {
        std::optional<std::string> vendor;
        int refreshes;
    };
    // The vendor matches regardless of case but only as a whole string; a longer or shorter text,
    // an empty answer or no answer gives no refresh.
    const Case cases[] = {{"Ableton", 1}, {"ableton", 1}, {"ABLETON", 1}, {"Ableton Live", 0},
                          {"Ableto", 0},  {"", 0},        {"Bitwig", 0},  {std::nullopt, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vendor.value_or("(no answer)"));
        HostConfig config;
        config.vendor = c.vendor;
        PluginHost host(config);
        host.log.clear();
        host.setProgram(3);
        // Selecting the same program again still refreshes and queries, so a repeat is not
        // skipped.
        host.setProgram(3);
        EXPECT_EQ(host.log.updateDisplayCalls, 2 * c.refreshes);
        EXPECT_EQ(host.log.vendorQueries, 2);
    }
}

TEST(Names, ProgramNamesStoredAndReadWithinLimits) {
    PluginHost host;
    host.setProgram(10);
    const std::string seventy(70, 'x');
    // 71 characters, more than the 63 the record holds.
    host.setProgramName("Z" + seventy);
    // At most 24 characters come back, into a buffer whose later bytes stay untouched.
    char text[64];
    std::memset(text, '#', sizeof text);
    host.dispatch(effGetProgramName, 0, 0, text);
    // The read gives 24 characters with a NUL at index 24.
    EXPECT_EQ(std::string(text), "Z" + std::string(23, 'x'));
    EXPECT_EQ(text[25], '#');
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(host.dispatch(effGetProgramNameIndexed, 10, 0, text), 1);
    EXPECT_EQ(std::string(text), "Z" + std::string(23, 'x'));
    EXPECT_EQ(text[25], '#');
    host.setProgramName("Short");
    EXPECT_EQ(host.programName(), "Short");
    EXPECT_EQ(host.programNameIndexed(10), "Short");
    // The second argument of the indexed read, a category, has no effect on the name.
    EXPECT_EQ(host.programNameIndexed(11), host.programNameIndexed(11, 5));  // the category is ignored
}

TEST(Names, StoredNameIsCutAtSixtyThreeCharacters) {
    InProcessHost host;
    AQel& q = host.qel();
    host.setProgram(272);
    std::string name;
    // A repeating A–Z cycle, so the position of each cut shows in the text.
    for (int i = 0; i < 70; ++i) name += static_cast<char>('A' + i % 26);
    host.setProgramName(name);
    EXPECT_EQ(std::string(q.presetBank[272].programName), name.substr(0, 63));
    EXPECT_EQ(q.presetBank[272].programName[63], 0);  // the NUL in the last byte of the record
    // The record keeps 63 characters, but the host read still stops at 24.
    EXPECT_EQ(host.programNameIndexed(272), name.substr(0, 24));
}

TEST(Names, IndexedNamesRefuseIndicesOutsideTheBank) {
    PluginHost host;
    EXPECT_TRUE(host.programNameIndexed(0).has_value());
    EXPECT_TRUE(host.programNameIndexed(272).has_value());
    for (std::int32_t index : {273, -1, 1 << 30}) EXPECT_FALSE(host.programNameIndexed(index).has_value()) << index;
    // With a null buffer the call returns 0.
    EXPECT_EQ(host.dispatch(effGetProgramNameIndexed, 0, 0, nullptr), 0);
}

}  // namespace
