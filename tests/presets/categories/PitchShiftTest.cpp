// The "Pitch Shift" programs (177 to 200) as their loader writes them, compared with their preset sheets.
// Floats are written as the sheets' decimals, so the compiler's conversion checks the tables' bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

constexpr long kFirst = 177;
constexpr int kCount = 24;

// The category's records, loaded into a bank that held other bytes before.
const Bank& bank() {
    // The bank is a function-local static, so the loader runs once, on the first call, and every
    // test reads the same records. The range runs from 177 up to 201, one past the last program.
    static const Bank records = loadedBank(0xA5, {{LoadPitchShiftPresets, kFirst, kFirst + kCount}});
    return records;
}
// Indexes the bank by the absolute program number, so program(177) is the category's first record
// and program(200) its last.
const ourSettingsRecord& program(int p) { return bank()[static_cast<std::size_t>(p)]; }

TEST(PitchShiftCategory, HoldsItsRowAndTheNamesOfItsPrograms) {
    // The next row, index 14, must start where this category ends: 177 + 24 = 201. A change to
    // kFirst or kCount that leaves this row alone fails here.
    EXPECT_EQ(presets::kCategories[14].firstPreset, 201);

    // The array is declared with kCount entries, so a twenty-fifth name fails to compile. Fewer
    // names would leave null pointers at the end, not a shorter list.
    const char* const names[kCount] = {
        "Alternate Octaves",
        "Crystal Gliss Down",
        "Crystal Gliss Up",
        "Fear",
        "Gliss Up + Filter Sweep",
        "Munchkin Chorus",
        "Phattener",
        "Pitch +/-100 cents",
        "Pitch 0 <-> +1 octave",
        "Pitch 0 <-> -1 octave",
        "Pitch Panic",
        "PitchShift Down",
        "PitchShift Up",
        "PitchSweep Down",
        "PitchSweep Up",
        "PitchSweep UpDown",
        "Stereo Pan/Detune",
        "Stereo Pan/Detune2",
        "Stereo Pan/Detune3",
        "SubOctave Generator",
        "Thick Detune",
        "TwelveString",
        "TwelveString2",
        "Warped Speech",
    };
    // The 177 and 24 are written as literals rather than as kFirst and kCount, so editing either
    // constant cannot silently move the row this test expects.
    expectCategory(bank(), {13, "Pitch Shift", 177, 24, LoadPitchShiftPresets}, names);
}

TEST(PitchShiftCategory, TheLoaderWritesItsRecordsWhereverItStarts) {
    // Two spare records, one before the loaded run and one after it, serve as guards against
    // writes outside the run.
    std::vector<ourSettingsRecord> b(kCount + 2);
    // 0x5A differs from the 0xA5 that the shared bank was filled with. Any byte the loader leaves
    // alone therefore shows up as a different pattern here.
    std::memset(b.data(), 0x5A, b.size() * sizeof(ourSettingsRecord));
    // The loader returns the index just past what it wrote: starting at 1 gives 1 + 24 = 25.
    EXPECT_EQ(LoadPitchShiftPresets(b.data(), 1), 1 + kCount);
    // Each record written at index 1 + i must match, byte for byte, the one the shared bank holds
    // at 177 + i. The loader's output must not depend on where it starts, and `<< i` names the
    // failing record.
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(std::memcmp(&b[1 + i], &program(kFirst + i), sizeof b[0]), 0) << i;
    // before and after are the guard records b[0] and b[25], read as raw bytes.
    const auto* before = reinterpret_cast<const unsigned char*>(&b[0]);
    const auto* after = reinterpret_cast<const unsigned char*>(&b[kCount + 1]);
    for (std::size_t i = 0; i < sizeof b[0]; ++i) {
        // ASSERT stops at the first changed byte, so a clobbered guard reports once instead of
        // once per byte.
        ASSERT_EQ(before[i], 0x5A) << i;
        ASSERT_EQ(after[i], 0x5A) << i;
    }
}

// Which modules are on and where they are routed, per program: "LR" gives the outputRoute of channel 0 and 1
// of a module with a row in the module table, "--" a module that is off.
TEST(PitchShiftFields, OnlyTheModulesOfTheTablesAreOnAndRoutedAsTheyGive) {
    // Each row holds eight two-character cells separated by single blanks. Cell m starts at offset
    // 3 * m: in program 178's row, cell 1 is "11" and cell 3 is "--".
    const char* const modules[kCount] = {
        "00 00 11 00 00 00 11 00",  // 177
        "00 11 11 -- -- -- -- --",  // 178
        "00 11 11 -- -- -- -- --",  // 179
        "00 00 11 00 00 00 11 00",  // 180
        "00 11 00 -- 11 00 -- --",  // 181
        "00 11 11 -- 11 -- -- --",  // 182
        "00 00 01 00 00 00 01 10",  // 183
        "00 00 11 00 00 00 11 00",  // 184
        "00 00 11 00 00 00 11 00",  // 185
        "00 00 11 00 00 00 11 00",  // 186
        "00 11 -- -- 00 11 -- --",  // 187
        "00 00 11 00 00 00 11 00",  // 188
        "00 00 11 00 00 00 11 00",  // 189
        "00 11 -- -- -- -- -- --",  // 190
        "00 11 -- -- -- -- -- --",  // 191
        "00 11 -- -- -- -- -- --",  // 192
        "00 11 -- -- 00 11 -- --",  // 193
        "00 11 -- -- 00 11 -- --",  // 194
        "00 11 -- -- 00 11 -- --",  // 195
        "00 00 01 00 00 00 01 10",  // 196
        "00 11 11 -- 11 -- -- --",  // 197
        "00 11 11 -- 11 -- -- --",  // 198
        "00 00 01 00 00 00 01 10",  // 199
        "00 11 -- -- -- -- -- --",  // 200
    };
    for (int i = 0; i < kCount; ++i) {
        // The traces put the program number, and below it the module number, into every failure
        // message.
        SCOPED_TRACE(kFirst + i);
        const ourSettingsRecord& r = program(kFirst + i);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(m);
            const char* cell = modules[i] + 3 * m;
            // A cell starting with '-' means the module must be off. Any digit means it must be
            // on, with the value 1.
            EXPECT_EQ(r.moduleEnabled[m], cell[0] == '-' ? 0 : 1);
            // An off module's routes are not checked, because its cell gives no digits.
            if (cell[0] == '-') continue;
            // Subtracting '0' turns the characters '0' and '1' into the route values 0 and 1.
            EXPECT_EQ(r.outputRoute[m][0], cell[0] - '0');
            EXPECT_EQ(r.outputRoute[m][1], cell[1] - '0');
        }
    }
}

TEST(PitchShiftFields, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Each case gives the program, the module, the enabled flag, the source, the kind, the two
    // routes and, where given, the two levels. Rows that stop after two routes of 0 give no
    // levels.
    const ModuleCase cases[] = {
        {177, 0, 1, sourceSawtooth, kindNone, 0, 0},
        {177, 2, 1, sourceNone, kindNone, 1, 1, 2, 2},
        {177, 7, 1, sourceSine, kindNone, 0, 0},
        {178, 1, 1, sourceStereoInput, kindNone, 1, 1, 0.70399994f, 0.70399994f},
        {178, 2, 1, sourceNone, kindDelay, 1, 1, 2, 2},
        {181, 1, 1, sourceStereoInput, kindNone, 1, 1, 1.225f, 1.225f},
        {181, 2, 1, sourceNone, kindDelay, 0, 0},
        {181, 4, 1, sourceNone, kindBandpass, 1, 1, 3.5f, 3.5f},
        {181, 5, 1, sourceSine, kindNone, 0, 0},
        {182, 4, 1, sourceStereoInput, kindDelay, 1, 1, 1.5f, 1.5f},
        // Panned modules routed to the right output only: both levels take part.
        {183, 1, 1, sourceRightInput, kindDelay, 0, 0},
        {183, 2, 1, sourceNone, kindNone, 0, 1, 2, 2},
        {183, 6, 1, sourceNone, kindNone, 0, 1, 2, 2},
        {183, 7, 1, sourceLeftInput, kindDelay, 1, 0, 1, kNoLevel},
        {185, 6, 1, sourceNone, kindNone, 1, 1, 1.8f, 1.8f},
        {187, 1, 1, sourceLeftInput, kindDelay, 1, 1, 2, 2},
        {187, 5, 1, sourceRightInput, kindDelay, 1, 1, 2, 2},
        {190, 1, 1, sourceStereoInput, kindDelay, 1, 1, 1, 1},
        {193, 0, 1, sourceTriangle, kindNone, 0, 0},
        {193, 5, 1, sourceRightInput, kindDelay, 1, 1, 2, 2},
        {194, 4, 1, sourceSine, kindNone, 0, 0},
        {196, 2, 1, sourceNone, kindNone, 0, 1, 2, 2},
        {196, 7, 1, sourceLeftInput, kindDelay, 1, 0, 1, kNoLevel},
        {197, 4, 1, sourceStereoInput, kindNone, 1, 1, 1, 1},
        {198, 2, 1, sourceStereoInput, kindDelay, 1, 1, 1, 1},
        {199, 3, 1, sourceSine, kindNone, 0, 0},
        {199, 6, 1, sourceNone, kindNone, 0, 1, 2, 2},
        {200, 1, 1, sourceStereoInput, kindDelay, 1, 1, 1, 1},
    };
    // A level left out (kNoLevel) belongs to a bare route 0: the channel's level takes part nowhere.
    expectModules(bank(), cases);
}

using R = ourSettingsRecord;

// Each case names a per-module field through a member pointer, so one helper checks any of these
// arrays. The phases are in radians: program 190's slider sets 180 degrees and module 0 holds
// 3.1415927. Program 192's slider sets 315 degrees and its module holds 5.497787.
TEST(PitchShiftFields, ModulesHoldTheirSettings) {
    const SettingCase cases[] = {
        {177, 0, &R::oscFrequency, 2},
        {177, 3, &R::initialPhase, 1.5707964f},
        {177, 4, &R::initialPhase, 3.1415927f},
        {177, 7, &R::initialPhase, 4.712389f},
        {177, 5, &R::timeSamples, 11025},
        {178, 0, &R::oscFrequency, 0.19999999f},  // the slider's 0.2 would write 0.2
        {178, 2, &R::timeSamples, 6615.0005f},
        {179, 2, &R::timeSamples, 5512.5f},
        {181, 0, &R::oscFrequency, 0.19999999f},
        {181, 4, &R::filterFrequency, 1000},
        {181, 4, &R::filterQ, 1},
        {181, 5, &R::oscFrequency, 0.14999999f},
        {181, 5, &R::initialPhase, 0},
        {182, 2, &R::timeSamples, 8820},
        {184, 0, &R::oscFrequency, -2},  // the oscillators run backwards
        {184, 7, &R::oscFrequency, -2},
        {184, 1, &R::timeSamples, 657.09f},
        {185, 3, &R::oscFrequency, 4.2f},
        {185, 5, &R::timeSamples, 2646},
        {186, 1, &R::timeSamples, 5292},
        {187, 0, &R::oscFrequency, 0.39999998f},
        {187, 4, &R::initialPhase, 3.1415927f},
        {190, 0, &R::oscFrequency, 0.16045348f},  // the slider's 0.2 would write 0.2
        {190, 0, &R::initialPhase, 3.1415927f},
        {190, 1, &R::timeSamples, 24255},
        {191, 0, &R::oscFrequency, 0.16045348f},
        {191, 0, &R::initialPhase, 0},
        {192, 0, &R::oscFrequency, 0.32090697f},  // the slider's 0.3 would write 0.3
        {192, 0, &R::initialPhase, 5.497787f},
        {193, 1, &R::timeSamples, 22050},
        {193, 4, &R::oscFrequency, 0.5f},
        {196, 7, &R::timeSamples, 8820},
        {197, 2, &R::timeSamples, 661.5f},
        {198, 1, &R::timeSamples, 10980.9f},
        {198, 2, &R::timeSamples, 11069.101f},
        {198, 0, &R::oscFrequency, 8},
        {199, 3, &R::oscFrequency, 3},
        {200, 1, &R::timeSamples, 661.5f},
    };
    // The comparison of each named field with its value is left to the shared helper.
    expectSettings(bank(), cases);
}

TEST(PitchShiftFields, SlotsHoldTheirTypeTargetAndAmount) {
    // Each case gives the program, the module, the slot (0 or 1), the type, the target module and
    // the amount. Program 183 pans module 2 by +1 from slot 0 of module 3, and module 6 by -1 from
    // slot 1.
    const SlotCase cases[] = {
        {177, 0, 0, modDelayTime, 1, -0.5f},
        {177, 0, 1, modNone, kNoTarget, 0},
        {177, 1, 0, modAudioInput, 2, 1},
        {177, 2, 0, modNone, kNoTarget, 0},
        {177, 4, 0, modDelayTime, 5, 0.25f},
        {177, 7, 0, modAmplitude, 6, 1},
        {178, 0, 0, modDelayTime, 2, 0.79999995f},
        {178, 2, 0, modAudioInput, 2, 1.5f},  // the delay line feeds itself
        {179, 0, 0, modDelayTime, 2, -0.79999995f},
        {180, 4, 0, modDelayTime, 5, 0.29999998f},
        {181, 0, 0, modDelayTime, 2, -0.7f},
        {181, 2, 0, modAudioInput, 4, 1},
        {181, 4, 0, modAudioInput, 2, 1},  // back through the bandpass into the delay line
        {181, 5, 0, modFilterFrequency, 4, 0.79999995f},
        {182, 0, 1, modDelayTime, 2, -0.25f},
        {182, 1, 0, modNone, kNoTarget, 0},
        {183, 3, 0, modPan, 2, 1},
        {183, 3, 1, modPan, 6, -1},
        {183, 4, 0, modDelayTime, 5, 0.01f},
        {184, 4, 0, modDelayTime, 5, 1},
        {185, 0, 0, modDelayTime, 1, -1},
        {186, 4, 0, modDelayTime, 5, 0.5f},
        {187, 0, 1, modPan, 1, 1},
        {187, 4, 0, modDelayTime, 5, 0.25f},
        {188, 0, 0, modDelayTime, 1, 0.19999999f},
        {189, 4, 0, modDelayTime, 5, -0.19999999f},
        {192, 0, 0, modDelayTime, 1, 1},
        {193, 0, 0, modDelayTime, 1, 0.005f},
        {193, 4, 1, modPan, 5, 1},
        {195, 4, 0, modDelayTime, 5, 0.5f},
        {196, 0, 0, modDelayTime, 1, 0.41699997f},
        {196, 3, 1, modPan, 6, -1},
        {197, 0, 0, modDelayTime, 1, 0.79999995f},
        {197, 0, 1, modDelayTime, 2, -0.79999995f},
        {198, 0, 1, modDelayTime, 2, -0.25f},
        {199, 4, 0, modDelayTime, 5, -0.83299994f},
        {199, 5, 0, modAudioInput, 6, 1},
        {200, 0, 0, modDelayTime, 1, -0.32999998f},
        {200, 1, 0, modNone, kNoTarget, 0},
    };
    // kNoTarget: a dash, whose target and amount do nothing.
    expectSlots(bank(), cases);
}

// The mixers that a sine fades by amplitude carry the count 1 on both channels; no other count is set.
TEST(PitchShiftFields, OnlyTheFadedMixersCarryAGainCount) {
    // These are the programs whose mixers, modules 2 and 6, take a gain count.
    const std::initializer_list<int> counted = {177, 180, 184, 185, 186, 188, 189};
    for (int p = kFirst; p < kFirst + kCount; ++p) {
        SCOPED_TRACE(p);
        bool withCounts = false;
        // A linear search suffices for seven entries. withCounts ends true only if p is in the
        // list.
        for (int c : counted) withCounts = withCounts || c == p;
        const ourSettingsRecord& r = program(p);
        for (int m = 0; m < kNumModules; ++m) {
            // && binds tighter than ?:, so the count is 1 only for modules 2 and 6 of a counted
            // program. Every other module, and every module of the other programs, expects 0.
            const std::uint16_t expected = withCounts && (m == 2 || m == 6) ? 1 : 0;
            EXPECT_EQ(r.gainModCount[m][0], expected) << m;
            EXPECT_EQ(r.gainModCount[m][1], expected) << m;
            // OR-ing both channels checks that both counts are zero in one comparison.
            EXPECT_EQ(r.filterFreqAbsCount[m][0] | r.filterFreqAbsCount[m][1], 0) << m;
            EXPECT_EQ(r.oscFreqAbsCount[m][0] | r.oscFreqAbsCount[m][1], 0) << m;
            // Every module of every program in the category must carry the hertz rate unit,
            // whether it is on or off.
            EXPECT_EQ(r.rateUnit[m], rateHertz) << m;
        }
    }
}

TEST(PitchShiftFields, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Each case gives the program, the slider, the label, the minimum, the maximum, the value, and
    // the target pairs of a code and a factor. Labels are compared as written, including the raw
    // byte \xA1 and the doubled blanks.
    const SliderCase cases[] = {
        {177, 0, "LFO Mod Rate hz", 0.5f, 10, 2, {{16, 1}, {136, 1}, {106, 1}, {226, 1}}},
        {177, 1, "DelayMod Depth", -50, 0, -50, {{26, 1}, {146, -0.5f}}},
        {178, 0, "Saw LFO Rate hz", 0.1f, 1, 0.2f, {{16, 1}}},
        {178, 5, "Dry Mix", 0, 400, 70.4f, {{63, 1}, {64, 1}}},
        {179, 0, "Saw LFO Rate hz", 0.1f, 1, 0.19999999f, {{16, 1}}},
        {179, 5, "Dry Mix", 0, 300, 70.399994f, {{63, 1}, {64, 1}}},
        {181, 1, "Delay Time hz", 150, 500, 250, {{81, 1}}},  // a time in ms, labelled hz
        {181, 3, "Bandpass Frq hz", 30, 2000, 1000, {{141, 1}}},
        {181, 5, "Output Volume", 0, 400, 350, {{153, 1}, {154, 1}, {63, 0.35f}, {64, 0.35f}}},
        {182, 2, "Neg ModDepth", -100, 0, -25, {{29, 1}}},
        {183, 2, "Output Volume", 0, 200, 100, {{243, 1}, {94, 2}, {214, 2}}},
        {184, 0, "PitchShft Cents", -100, 100, 100, {{26, 1}, {146, 1}}},
        {184, 1, "LFO Rate", -4, -0.5f, -2, {{16, 1}, {136, 1}, {106, 1}, {226, 1}}},
        {184, 2, "Delay Time ms", 0, 30, 14.9f, {{51, 1}, {171, 1}}},
        {185, 2, "Shift 120=oct", 0, 120, 60, {{51, 1}, {171, 1}}},
        {187, 4, "Output Volume", 0, 300, 200, {{63, 1}, {64, 1}, {183, 1}, {184, 1}}},
        {187, 0, "XFade Rate Hz", 0.2f, 1, 0.39999998f, {{16, 1}, {136, 1}}},
        {190, 0, "LFO Init Phase\xA1", 0, 360, 180, {{19, 1}}},
        {190, 3, "LFO Rate Hz", 0.05f, 0.4f, 0.2f, {{16, 1}}},
        {191, 2, "LFO Rate Hz", 0.05f, 0.4f, 0.2f, {{16, 1}}},
        {191, 3, "Delay Time ms", 0, 1100, 550, {{51, 1}}},
        {192, 0, "LFO Init Phase\xA1", 0, 360, 315, {{19, 1}}},
        {192, 2, "LFO Rate Hz", 0.05f, 0.6f, 0.3f, {{16, 1}}},
        {193, 0, "LFO Freq Hz", 0.1f, 2, 0.5f, {{16, 1}, {136, 1}}},
        {194, 1, "PitchMod Depth", 0, 1, 0.5f, {{26, 1}, {146, 1}}},
        {195, 2, "PanMod Depth", 0, 200, 100, {{29, 1}, {149, 1}}},
        {196, 1, "Pitch Shift", 0, 83.399994f, 41.699997f, {{26, 1}, {146, 1}}},
        {196, 2, "Dry   (L) Vol", 0, 200, 100, {{243, 1}}},
        {196, 3, "SubOct (R) Vol", 0, 300, 200, {{94, 1}, {214, 1}}},
        {197, 2, "Neg Mod Depth", -200, 0, -80, {{29, 1}}},
        {198, 1, "LFO Mod Depth", -100, 0, -25, {{26, 1}, {29, 1}}},
        {198, 3, "Delay 2 ms", 0, 500, 251, {{81, 1}}},
        {199, 1, "Pitch Shift", -100, 0, -83.299995f, {{26, 1}, {146, 1}}},
        {199, 2, "Output Volume", 0, 200, 100, {{243, 1}, {94, 2}, {214, 2}}},
        {200, 2, "DelayMod Depth", -66, 0, -33, {{26, 1}}},
    };
    // The option tells the helper what the entries behind the listed targets must hold.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsOne});
}

// The sliders in use come first; those behind them have an empty label, the code 0 and the zero bytes of a
// cleared record.
TEST(PitchShiftFields, SlidersWithoutTargetsAreEmpty) {
    // The count of leading sliders in use for each program, in program order. Program 177 has 3,
    // so sliders 0 to 2 must be filled and sliders 3 onward cleared.
    const int inUse[kCount] = {3, 6, 6, 3, 6, 6, 3, 4, 4, 4, 5, 3, 3, 5, 5, 5, 5, 5, 5, 4, 6, 6, 3, 4};
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(kFirst + i);
        const ourSettingsRecord& r = program(kFirst + i);
        for (int s = 0; s < kNumSliders; ++s) {
            if (s < inUse[i]) {
                // For a slider in use, only a nonzero first target and a non-empty label are
                // required here. Its full contents are checked by
                // SlidersHoldTheirLabelRangeValueAndTargets.
                EXPECT_NE(r.sliderTarget[s][0], 0) << s;
                EXPECT_NE(r.sliderLabel[s][0], '\0') << s;
                continue;
            }
            // Every slider behind the ones in use must match kClearedSlider.
            expectUnusedSlider(r, s, kClearedSlider);
        }
    }
}

TEST(PitchShiftFields, DescriptionsKeepEveryBlank) {
    // Doubled blanks such as "pitch to  shift" are part of the expected text. A loader that trims
    // or collapses blanks fails these cases.
    const TextCase cases[] = {
        {177, "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust pitch."},
        {178,
         "A sawtooth wave modulates the delay time, causing the pitch to  shift down each time it goes through "
         "the feedback loop."},
        {181, "This combines an upward pitch-change loop with a  slow filter sweep in the feedback path."},
        {182,
         "Grungy extreme detune. The pos and neg Mod Depth controls adjust pitch. The Delay Time parameter also "
         "effects pitch, as does the LFO Mod Rate."},
        {186,
         "Pitch shift, -1 octave maximum. Use slider C to adjust pitch. (120 = 1 octave down) (Pitch Shift = 1 "
         "- 2 x delay time x LFO rate x cents)"},
        {187, "Channels get cross-faded left and right while the pitches are  swept in opposite directions."},
        {189, "Pitch shift up, with deglitching. LFO Mod Rate and Delay Mod Depth parameters adjust pitch."},
        {192, "A sine-wave LFO modulates a delay, resulting in an upward,  then downward pitch sweep."},
        {196,
         "Left channel is the original; right channel is an octave lower.  Deglitched by using a sine wave to "
         "cross-pan the outputs."},
        {198,
         "For acoustic guitar: adds a rapidly-plucked note an octave up.  The LFO Freq, LFO Mod Depth and Delay "
         "parameters affect pitch."},
        {200, "A sine-wave LFO modulates a delay, resulting in slow pitch changes a la Twin Peaks."},
    };
    // Only the programs listed above have their descriptions checked.
    expectDescriptions(bank(), cases);
}

// What the sheets leave out: the record defaults, in modules without a row and in the fields a row does not
// give; none of it reaches the sound.
TEST(PitchShiftFields, WhatTheSheetsLeaveOutHoldsTheRecordDefaults) {
    // Program 190 is used because its table row has modules 2 to 7 off. Everything in those
    // modules therefore comes from the record defaults.
    const ourSettingsRecord& r = program(190);
    for (int m = 2; m < kNumModules; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(r.moduleSource[m], sourceLeftInput);
        EXPECT_EQ(r.moduleKind[m], kindNone);
        EXPECT_EQ(r.oscFrequency[m], 440.0f);
        EXPECT_EQ(r.outputRoute[m][0], 1);
        EXPECT_EQ(r.outputLevel[m][1], 1.0f);
        EXPECT_EQ(r.modType[m][0], modNone);
        // The default second slot targets the next module. It wraps the last module back to module
        // 0 through the modulo.
        EXPECT_EQ(r.modTarget[m][1], (m + 1) % kNumModules);
        EXPECT_EQ(r.modAmount[m][1], 1.0f);
    }
    // Module 0's second slot is the unused dash, and it keeps the same default rule: 0 + 1 = 1.
    EXPECT_EQ(r.modTarget[0][1], 1);       // the dash slot of the sine
    // Module 0 routes 0 on both channels in the table, so this level stays at the default 1.
    EXPECT_EQ(r.outputLevel[0][0], 1.0f);  // a channel whose level takes part nowhere
    // Module 0 is a sine oscillator in program 190, so its delay time keeps the default 0.
    EXPECT_EQ(r.timeSamples[0], 0.0f);
    // Module 1 is a delay with no filter settings, so its Q keeps the default 1.
    EXPECT_EQ(r.filterQ[1], 1.0f);
    EXPECT_EQ(r.delaySliceLength, 0u);
    // oscPhase stays 0 even for module 0, whose initialPhase is 3.1415927. The two fields are
    // separate, and the loader writes only the initial phase.
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(r.oscPhase[m][0], 0.0f) << m;
}

}  // namespace
