/*
 * Tests the reader for legacy preset files: which sizes and versions are accepted, how each field
 * is taken from its big-endian offset in a file built by makeLegacyFile, how makereadable scrubs
 * text, what readLegacyFile returns for missing, directory, valid and oversized files, and how
 * legacyProgramName derives a name from a path.
 */
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/LegacyImport.h"
#include "tests/core/TestRecords.h"

namespace {

// Only files from 4784 bytes up to 64 KiB inclusive with version 3 or 4 are accepted, so 4783
// bytes, version 2 and version 5 all fail.
TEST(LegacyFile, AcceptanceBySizeAndVersion) {
    struct {
        std::size_t size;
        std::uint8_t version;
        bool accepted;
    } cases[] = {
        {4783, 3, false}, {4784, 3, true},      {4784, 4, true},           {4784, 2, false},
        {6000, 5, false}, {64 * 1024, 4, true}, {64 * 1024 + 1, 4, false},
    };
    for (const auto& c : cases) {
        const auto file = makeLegacyFile(c.size, c.version);
        EXPECT_EQ(isLegacyPreset(file.data(), file.size()), c.accepted) << c.size << " v" << int(c.version);
    }
}

TEST(LegacyFile, ConvertsEveryFieldFromItsOffset) {
    auto file = makeLegacyFile(4784, 3);
    ourSettingsRecord r;
    // Filling with 0x5A lets each check against before show which fields the conversion left
    // untouched.
    std::memset(&r, 0x5A, sizeof r);
    const ourSettingsRecord before = r;
    convertLegacySettings(&r, file.data(), file.size());

    EXPECT_EQ(r.recordVersion, 6);
    EXPECT_EQ(r.recordMagic, kRecordMagic);
    EXPECT_EQ(r.recordFlags, 0x0002);
    EXPECT_EQ(r.sampleRate, 44100);
    EXPECT_EQ(r.delaySliceLength, 4096u);
    EXPECT_EQ(r.dcOffset[3], 0.75f);
    EXPECT_EQ(r.filterFrequency[7], 107.0f);
    EXPECT_EQ(r.oscFrequency[1], 440.0f);
    // The file stores 0xFFFD, which reads back as the signed value -3.
    EXPECT_EQ(r.moduleWordB[2], -3);
    EXPECT_EQ(r.moduleEnabled[1], 1);
    EXPECT_EQ(r.moduleEnabled[2], 0);
    EXPECT_EQ(r.moduleKind[1], kindDelay);
    EXPECT_EQ(r.timeSamples[1], 4410.0f);
    EXPECT_EQ(r.trackerMaxLag[4], 200);
    // makeLegacyFile writes 0.5 + 0.125 * c, so the right channel (c = 1) gives 0.625.
    EXPECT_EQ(r.outputLevel[5][1], 0.625f);
    EXPECT_EQ(r.outputRoute[5][0], 1);
    EXPECT_EQ(r.outputRoute[5][1], 0);
    // The file writes (m + 1) % 8, so module 7 targets 0.
    EXPECT_EQ(r.modTarget[7][1], 0);
    EXPECT_EQ(r.modAmount[6][0], 0.75f);
    EXPECT_EQ(r.sliderTarget[0][0], fieldCode(0, fieldLevelLeft));
    EXPECT_EQ(r.sliderTarget[0][1], 0);
    // Slider values are written as 10 * s, so slider 4 holds 40.
    EXPECT_EQ(r.sliderValue[4], 40.0f);
    EXPECT_EQ(r.sliderMax[5], 100.0f);
    EXPECT_EQ(r.sliderFactor[5][15], 1.0f);

    // Texts: scrubbed, cut and always terminated inside their fields.
    EXPECT_STREQ(r.sliderLabel[0], "Level %");
    // A label filling all 15 bytes with no NUL is kept whole and still terminated.
    EXPECT_STREQ(r.sliderLabel[1], "ExactlyFifteenC");
    // The tab and the carriage return in "Tab\there\r!" each become a blank.
    EXPECT_STREQ(r.sliderLabel[2], "Tab here !");
    EXPECT_STREQ(r.sliderLabel[3], "Caf\x8E");
    // 158 'D' bytes without a NUL are cut to 157 so that a terminator fits.
    EXPECT_EQ(std::string(r.description), std::string(157, 'D'));
    EXPECT_EQ(r.description[158], before.description[158]);  // bytes past the text stay as they were

    // A file of 4784 bytes does not carry the reserved fields; the category and the name stay.
    EXPECT_EQ(r.reservedWord, before.reservedWord);
    EXPECT_EQ(r.reservedLongA, before.reservedLongA);
    EXPECT_EQ(r.reservedLongB, before.reservedLongB);
    EXPECT_EQ(std::memcmp(r.categoryName, before.categoryName, sizeof r.categoryName), 0);
    EXPECT_EQ(std::memcmp(r.programName, before.programName, sizeof r.programName), 0);
    EXPECT_EQ(std::memcmp(r.pad0, before.pad0, sizeof r.pad0), 0);

    // At 5755 bytes reservedWord stays as it was, and 5756 bytes is the size at which the reserved
    // fields are first taken.
    file = makeLegacyFile(5755, 4);
    convertLegacySettings(&r, file.data(), file.size());
    EXPECT_EQ(r.reservedWord, before.reservedWord);
    file = makeLegacyFile(5756, 4);
    convertLegacySettings(&r, file.data(), file.size());
    EXPECT_EQ(r.reservedWord, 0xBEEF);
    EXPECT_EQ(r.reservedLongA, 0x01020304u);
    EXPECT_EQ(r.reservedLongB, 0xA0B0C0D0u);
}

// Tab, DEL and 0x01 become blanks while 0x8E stays, and scrubbing stops at the NUL, so the tab
// after it survives.
TEST(LegacyFile, MakeReadable) {
    char text[] =
        "a\tb\x7F"
        "c\x01\x8E\0\t";
    makereadable(text, 20);
    EXPECT_EQ(std::memcmp(text, "a b c \x8E\0\t", 9), 0);  // stops at the NUL
    char bounded[] = "\t\t\t";
    // A length of 2 scrubs only the first two tabs, and a length of 0 changes nothing.
    makereadable(bounded, 2);
    EXPECT_STREQ(bounded, "  \t");
    makereadable(bounded, 0);
    EXPECT_STREQ(bounded, "  \t");
}

TEST(LegacyFile, ReadingAndNaming) {
    std::vector<std::uint8_t> contents;
    EXPECT_EQ(readLegacyFile("/nonexistent/qelvane-legacy", &contents), kLegacyCannotOpen);
    // A directory cannot be read as a preset, so it gives the same result as a missing path.
    EXPECT_EQ(readLegacyFile("/", &contents), kLegacyCannotOpen);

    char path[] = "/tmp/qelvane-legacy-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const auto file = makeLegacyFile(5000, 3);
    ASSERT_EQ(write(fd, file.data(), file.size()), static_cast<ssize_t>(file.size()));
    EXPECT_EQ(readLegacyFile(path, &contents), kLegacyImported);
    EXPECT_EQ(contents, file);
    // Larger than 64 KiB: not a legacy preset, whatever it begins with.
    const std::vector<std::uint8_t> filler(64 * 1024, 0);
    // Appending 64 KiB makes the file 5000 + 65536 = 70536 bytes, past the limit.
    ASSERT_EQ(write(fd, filler.data(), filler.size()), static_cast<ssize_t>(filler.size()));
    EXPECT_EQ(readLegacyFile(path, &contents), kLegacyNotAPreset);
    close(fd);
    unlink(path);

    char name[kProgramNameSize];
    // The name is the last path component.
    legacyProgramName("/home/user/My Preset", name);
    EXPECT_STREQ(name, "My Preset");
    const std::string longName(70, 'n');
    std::memset(name, 'x', sizeof name);
    legacyProgramName(("/a/" + longName).c_str(), name);
    // A 70-character component is cut to its first 63 characters, with the terminator after them.
    EXPECT_EQ(std::string(name), longName.substr(0, 63));
}

}  // namespace
