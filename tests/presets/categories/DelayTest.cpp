// The "Delay" programs as their loader writes them: the category row, names, texts and stored field values,
// taken from the preset sheets. Floats are written as the sheets' decimals.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// kFirst and kCount fix the slice of the bank these tests read: programs kFirst to kFirst + kCount
// - 1, that is 30 to 53. Each table indexed by i pairs its entry i with record kFirst + i.
constexpr int kFirst = 30;
constexpr int kCount = 24;

// Records 30 to 53, written into a bank whose bytes were not zero.
const Bank& bank() {
    // A function-local static is built on the first call, so every test in this file reads the
    // same records and the loader runs once. The fill byte 0x5A is not zero, so a field that reads
    // 0 or a baseline value below cannot be fill left in place.
    static const Bank records = loadedBank(0x5A, {{LoadDelayPresets, kFirst, kFirst + kCount}});
    return records;
}

TEST(DelayPresets, TheCategoryRowNamesTheLoaderOfPrograms30To53) {
    // The row is given as its number 2, the category name, the first program 30, the count 24 and
    // the loader. 30 + 24 = 54 is the value the next check expects the loader to return.
    expectCategoryRow({2, "Delay", 30, 24, LoadDelayPresets});
    // The vector holds exactly kFirst + kCount = 54 records. A loader that starts at 30 and writes
    // 24 programs fills indices 30 to 53 and stays inside the buffer. The expected return of 54 is
    // one past the last program written.
    std::vector<ourSettingsRecord> b(kFirst + kCount);
    EXPECT_EQ(LoadDelayPresets(b.data(), 30), 54);
}

// Name, description and stored slice length of every program, as its sheet gives them.
struct ProgramTexts {
    const char* name;
    const char* description;
    std::uint32_t delaySliceLength;
};

TEST(DelayPresets, EveryProgramHoldsTheNameDescriptionAndSliceLengthOfItsSheet) {
    // The seven FasterEchoes programs share this text, so editing it changes the expected
    // description of each of them.
    const char* const fasterEchoes =
        "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time adjusts the "
        "first delay time.";
    // The double blank after "lowpass-filtered" is part of the expected text. EXPECT_STREQ
    // compares every byte, so the record must keep it too. The same holds for the trailing blanks
    // of "PitchTrk->SitarDrone" and "Random Double".
    const char* const preEchoes =
        "This creates 4 pre-echoes, which are lowpass-filtered  and mixed together with the dry signal.";
    // Entries must follow program order from 30, because the loop pairs programs[i] with record
    // kFirst + i. With kCount as the array bound, a missing entry is value-initialized to null
    // pointers. The string checks then fail, but the file still builds.
    const ProgramTexts programs[kCount] = {
        {"DorvanSlapback",
         "Dorvan-style slapback echo, with low-cut and high-cut in the delay path. Adjust delay time and feedback "
         "as desired.",
         49152},
        {"Faster&FasterEchoes",
         "Echo Spacing gets progressively closer. Delay time adjusts the first delay time as well as the "
         "Sample/Hold time.",
         49152},
        {"FasterEchoes 1", fasterEchoes, 49152},
        {"FasterEchoes 2", fasterEchoes, 49152},
        {"FasterEchoes 3", fasterEchoes, 49152},
        {"FasterEchoes 4", fasterEchoes, 24576},
        {"FasterEchoes 5", fasterEchoes, 24576},
        {"FasterEchoes 6", fasterEchoes, 49152},
        {"FasterEchoes 7", fasterEchoes, 49152},
        {"Pelko Echo", "Echo with pre-delay and cross-panning. Adjust pre-delay, delay time and feedback as desired.",
         12288},
        {"HastrelSlapback",
         "Hastrel-style slapback, with pre-delay and lowpass filter. Adjust pre-delay, delay time and feedback as "
         "desired.",
         24576},
        {"MultiEchoes", "Multiple slow echoes with various delays.", 16384},
        {"PitchTrk->SitarDrone",
         "Resonant delay gives voice or instrumentals a sitar-like drone. Pitch Tracker modulates Delay Time, "
         "which in turn controls the drone pitch. ",
         24576},
        {"PreEchoes 1", preEchoes, 12288},
        {"PreEchoes 2", preEchoes, 12288},
        {"Random Double",
         "A low-pass filtered noise is used to modulate the delay time of a delayed version of the original "
         "signal. ",
         49152},
        {"Sitar Drone",
         "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time controls the drone pitch. "
         "Scale back delay input to avoid clipping.",
         49152},
        {"Slapback",
         "50's-style slapback echo. Adjust delay time for faster or slower slap.  Add some feedback if desired.",
         49152},
        {"Slapbacks",
         "50's-style slapback echoes. Adjust delay time for faster or slower slap.  Adjust feedback as desired.",
         49152},
        {"Slow Echoes", "Slow Echo", 49152},
        {"Wider&Wider Delay", "Stereo delay gets progressively wider each time through.", 24576},
        {"Yodeling in the Canyon", "Long delay, gets lowpassed a little each time through", 49152},
        {"2 to 1 Echoes",
         "Left ch echoes twice in the time that right ch echoes once. L&R Delay times vary this ratio. L&R "
         "Feedback vary buildup.",
         24576},
        {"3 vs 2 Echoes",
         "Left channel echoes 3 times in the time it takes the right channel to echo twice. Delay sliders will "
         "change this ratio.",
         24576},
    };
    for (int i = 0; i < kCount; ++i) {
        // The trace adds the program number to each failure in this iteration, since the four
        // checks below do not name the program themselves.
        SCOPED_TRACE(kFirst + i);
        const ourSettingsRecord& r = bank()[kFirst + i];
        EXPECT_STREQ(r.programName, programs[i].name);
        EXPECT_STREQ(r.description, programs[i].description);
        // Each program stores the category name itself, besides the category row checked in the
        // first test.
        EXPECT_STREQ(r.categoryName, "Delay");
        EXPECT_EQ(r.delaySliceLength, programs[i].delaySliceLength);
    }
}

TEST(DelayPresets, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Each case reads: program, module, whether the module is on, source, kind, the two output
    // routes and the two output levels. In this bank a channel with route 0 keeps level 1. Program
    // 41's module 1, for example, is routed left only and holds 4.4 left and 1 right. Modules that
    // are off show source left input, routes 1 and levels 1.
    const ModuleCase cases[] = {
        {30, 0, 1, sourceStereoInput, kindNone, 1, 1, 1.6999999f, 1.6999999f},
        {30, 2, 1, sourceNone, kindHighpass, 0, 0, 1, 1},  // not routed: the levels keep the baseline
        {30, 6, 1, sourceNone, kindDelay, 1, 1, 1.6999999f, 1.6999999f},
        {31, 6, 1, sourceTriangle, kindSampleHold, 0, 0, 1, 1},
        {32, 0, 1, sourceSine, kindPower, 0, 0, 1, 1},
        {32, 6, 1, sourceSawtooth, kindNone, 0, 0, 1, 1},
        {33, 4, 1, sourceStereoInput, kindNone, 1, 1, 0.19999999f, 0.19999999f},
        {34, 1, 1, sourceSawtooth, kindNone, 0, 0, 1, 1},  // a tone in place of the input
        {35, 4, 1, sourceStereoInput, kindDelay, 1, 1, 0.19999999f, 0.19999999f},
        {36, 6, 1, sourceTriangle, kindNone, 0, 0, 1, 1},
        {37, 2, 1, sourceNone, kindDelay, 1, 1, 3.8f, 3.8f},
        {37, 7, 1, sourceSine, kindNone, 0, 0, 1, 1},
        {38, 2, 1, sourceNone, kindDelay, 1, 1, 0.39999998f, 0.39999998f},
        // Pelko Echo: each delay reaches one side only; the other channel's level keeps the baseline.
        {39, 0, 1, sourceLeftInput, kindDelay, 0, 0, 1, 1},
        {39, 3, 1, sourceNone, kindDelay, 0, 1, 1, 1.1f},
        {39, 4, 1, sourceRightInput, kindDelay, 0, 0, 1, 1},
        {39, 6, 1, sourceNone, kindDelay, 1, 0, 1.1f, 1},
        {39, 7, 1, sourceStereoInput, kindNone, 1, 1, 1.9f, 1.9f},
        {40, 2, 1, sourceNone, kindDelay, 1, 1, 0.59999996f, 0.59999996f},
        {41, 1, 1, sourceNone, kindDelay, 1, 0, 4.4f, 1},
        {41, 2, 1, sourceNone, kindDelay, 0, 1, 1, 4.4f},
        {42, 2, 1, sourceStereoInput, kindPitchTracker, 0, 0, 1, 1},
        {43, 6, 1, sourceStereoInput, kindLowpass, 1, 1, 1.6999999f, 1.6999999f},
        {44, 5, 1, sourceStereoInput, kindDelay, 1, 1, 1.5f, 1.5f},
        {45, 4, 1, sourceNoise, kindLowpass, 0, 0, 1, 1},
        {46, 1, 1, sourceNone, kindDelay, 1, 1, 2, 2},
        {47, 0, 1, sourceStereoInput, kindNone, 1, 1, 1.5999999f, 1.5999999f},
        {49, 1, 1, sourceNone, kindDelay, 1, 1, 1.4499999f, 1.4499999f},
        {50, 1, 1, sourceLeftInput, kindDelay, 1, 0, 1.5999999f, 1},
        {50, 2, 1, sourceRightInput, kindDelay, 0, 1, 1, 1.5999999f},
        {51, 1, 1, sourceStereoInput, kindDelay, 0, 0, 1, 1},
        {51, 2, 1, sourceNone, kindLowpass, 1, 1, 1.75f, 1.75f},
        {53, 2, 1, sourceRightInput, kindDelay, 0, 1, 1, 1.5999999f},
        // Modules without a row are off, on the left input, and do nothing.
        {31, 0, 0, sourceLeftInput, kindNone, 1, 1, 1, 1},
        {45, 0, 0, sourceLeftInput, kindNone, 1, 1, 1, 1},
        {47, 7, 0, sourceLeftInput, kindNone, 1, 1, 1, 1},
    };
    // The cases name chosen modules only. Which modules are on, program by program, is checked in
    // full by the next test.
    expectModules(bank(), cases);
}

// Exactly the modules of each sheet's table are on.
TEST(DelayPresets, OnlyTheModulesOfTheSheetsAreOn) {
    // Bit m of each mask stands for module m. Program 30's 0b01000111 turns on modules 0, 1, 2 and
    // 6. Program 46's 0b00000011 turns on only modules 0 and 1. The loop takes the program from
    // each pair, so the order of pairs does not matter.
    const std::pair<int, unsigned> enabled[] = {
        {30, 0b01000111}, {31, 0b01000110}, {32, 0b01100111}, {33, 0b01110111}, {34, 0b01100111}, {35, 0b01110111},
        {36, 0b01110111}, {37, 0b11111111}, {38, 0b01100111}, {39, 0b11111111}, {40, 0b00010111}, {41, 0b00010111},
        {42, 0b00000111}, {43, 0b01110111}, {44, 0b01110111}, {45, 0b00010110}, {46, 0b00000011}, {47, 0b00000011},
        {48, 0b00000011}, {49, 0b00000011}, {50, 0b00000111}, {51, 0b00000111}, {52, 0b00000111}, {53, 0b00000111},
    };
    for (const auto& [program, mask] : enabled) {
        // The stored flag must equal the bit exactly. An enable value other than 0 or 1 fails even
        // where the bit is 1.
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ(bank()[program].moduleEnabled[m], (mask >> m) & 1u) << "program " << program << " module " << m;
    }
}

TEST(DelayPresets, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Each case gives program, module, a pointer to the per-module array to read, and the expected
    // value. Stored times are milliseconds times 44.1, as the Slapback case shows: 120 ms gives
    // 5292. So program 31's 11025 is the 250 ms its "Delay Time ms" slider shows, and program 30's
    // 4189.5005 is 95 ms.
    const SettingCase cases[] = {
        {30, 1, &R::filterFrequency, 4000},
        {30, 2, &R::filterFrequency, 20},
        {30, 6, &R::timeSamples, 4189.5005f},
        {31, 2, &R::timeSamples, 11025},
        {31, 6, &R::timeSamples, 11025},
        {31, 6, &R::oscFrequency, 0.15f},
        {31, 6, &R::initialPhase, 1.5707964f},
        {32, 0, &R::oscFrequency, 5},
        {32, 0, &R::powerExponent, -20},
        {32, 6, &R::oscFrequency, -1},
        {32, 6, &R::initialPhase, 1.5707964f},
        {33, 0, &R::initialPhase, 0},
        {33, 0, &R::powerExponent, -5},
        {33, 2, &R::timeSamples, 13230.001f},
        {33, 6, &R::oscFrequency, -0.5f},
        {34, 0, &R::oscFrequency, 0.2f},
        {34, 1, &R::oscFrequency, 439.99988f},
        {35, 0, &R::powerExponent, -50},
        {35, 4, &R::timeSamples, 4410},
        {36, 6, &R::oscFrequency, -0.5f},
        {37, 0, &R::powerExponent, -40},
        {37, 2, &R::timeSamples, 8820},
        {37, 3, &R::oscFrequency, 1},
        {37, 7, &R::oscFrequency, 0.2f},
        {38, 2, &R::timeSamples, 4410},  // while slider 4 stores 100.04
        {38, 0, &R::powerExponent, -20},
        {39, 0, &R::timeSamples, 6615.0005f},
        {39, 1, &R::filterQ, 1.5f},
        {39, 4, &R::timeSamples, 6659.1006f},
        {39, 6, &R::timeSamples, 4233.6f},
        {40, 0, &R::timeSamples, 3528.0002f},
        {40, 1, &R::filterFrequency, 2500},
        {41, 1, &R::timeSamples, 9084.601f},
        {41, 2, &R::timeSamples, 7276.5005f},
        {41, 4, &R::timeSamples, 10914.751f},
        {42, 1, &R::timeSamples, 17.64f},
        {42, 2, &R::trackerInterval, 882.00006f},
        {42, 2, &R::timeSamples, 0},  // a tracker reads no time
        {43, 1, &R::timeSamples, 3042.9001f},
        {43, 2, &R::timeSamples, 6085.8003f},
        {43, 4, &R::timeSamples, 9128.701f},
        {43, 5, &R::timeSamples, 12259.801f},
        {43, 6, &R::filterFrequency, 1000},
        {44, 1, &R::timeSamples, 1719.9f},
        {44, 2, &R::timeSamples, 3395.7002f},
        {44, 4, &R::timeSamples, 5115.6f},
        {45, 2, &R::timeSamples, 3087},
        {45, 4, &R::filterFrequency, 1},
        {45, 4, &R::filterQ, 1},
        {46, 1, &R::timeSamples, 308.7f},
        {47, 1, &R::timeSamples, 5292},  // 120 ms while "Delay time ms" stands at 100
        {49, 1, &R::timeSamples, 19404.002f},
        {50, 1, &R::timeSamples, 15876.001f},
        {50, 2, &R::timeSamples, 16378.74f},
        {51, 1, &R::timeSamples, 32761.89f},
        {51, 2, &R::filterFrequency, 10000},
        {52, 1, &R::timeSamples, 8189.37f},
        {52, 2, &R::timeSamples, 16378.74f},
        {53, 1, &R::timeSamples, 10919.16f},
    };
    // The same 44.1 factor links the slider and settings tables: program 51's 742.9 ms gives
    // 32761.89, program 52's 185.7 ms gives 8189.37, and program 42's 0.4 ms gives 17.64.
    expectSettings(bank(), cases);
}

// The pitch tracker of "PitchTrk->SitarDrone" holds its lags; its phase and pitch are running state.
TEST(DelayPresets, ThePitchTrackerHoldsItsLagsAndNoRunningState) {
    const ourSettingsRecord& r = bank()[42];
    EXPECT_EQ(r.trackerMinLag[2], 147);
    EXPECT_EQ(r.trackerMaxLag[2], 276);
    // Phase and tracked pitch are kept per channel, so both channels of module 2 are checked for
    // 0.
    for (int c = 0; c < kNumChannels; ++c) {
        EXPECT_EQ(r.oscPhase[2][c], 0.0f);
        EXPECT_EQ(r.trackedPitch[2][c], 0.0f);
    }
    // Every other module keeps the baseline lags.
    expectBaseTrackerLags(r, 1);
}

TEST(DelayPresets, SlotsHoldTheirTypeTargetAndAmount) {
    // Each case is program, module, slot, type, target and amount. Empty slots point at the next
    // module with amount 1: program 43's module 5 at 6, program 53's module 0 at 1. Feedback slots
    // hold the Feedback slider divided by 100. Program 38's slider 0 at 135 gives module 2's 1.35,
    // and program 46's slider 1 at 198 gives module 1's 1.98.
    const SlotCase cases[] = {
        {30, 1, 0, modAudioInput, 2, 2},
        {30, 6, 0, modAudioInput, 1, 0.19999999f},
        {30, 6, 1, modNone, 7, 1},  // a dash: the baseline target (m + 1) mod 8
        {31, 2, 0, modAudioInput, 2, 1.9499999f},
        {31, 6, 0, modDelayTime, 2, 0.9f},
        {32, 0, 0, modRing, 1, 1},
        {32, 1, 0, modAudioInput, 2, 2},
        {32, 2, 0, modAudioInput, 5, 1.5f},
        {32, 5, 0, modAudioInput, 2, 1.1f},
        {32, 6, 0, modDelayTime, 2, 1},
        {33, 1, 0, modAudioInput, 2, 1.5f},
        {33, 5, 0, modAudioInput, 2, 1},
        {33, 6, 0, modDelayTime, 2, 0.29999998f},
        {34, 1, 0, modAudioInput, 2, 2},
        {37, 3, 0, modFrequency, 0, 0.14999999f},
        {37, 3, 1, modFrequency, 6, 0.19999999f},
        {37, 6, 0, modDelayTime, 2, 0.099999994f},
        {37, 7, 0, modPower, 0, 1},
        // FasterEchoes 7: 1 x 1.35 x 1.5 / 2, a loop gain above 1.
        {38, 1, 0, modAudioInput, 2, 1},
        {38, 2, 0, modAudioInput, 5, 1.35f},
        {38, 5, 0, modAudioInput, 2, 1.5f},
        {39, 3, 0, modAudioInput, 1, 0.59999996f},  // no slider sets it
        {39, 6, 0, modAudioInput, 4, 0.39999998f},
        {40, 2, 0, modAudioInput, 1, 0.39999998f},
        {41, 0, 1, modAudioInput, 2, 1},
        {41, 1, 1, modAudioInput, 4, 1},
        {41, 4, 0, modAudioInput, 1, 1},
        {41, 4, 1, modAudioInput, 2, 1},
        {42, 0, 0, modAudioInput, 1, 0.14999999f},
        {42, 1, 0, modAudioInput, 1, 1.9799999f},
        {42, 2, 0, modDelayTime, 1, 0.9f},
        {43, 0, 0, modAudioInput, 6, 0.375f},
        {43, 4, 0, modAudioInput, 6, 3},
        {43, 5, 0, modNone, 6, 1},
        {44, 0, 0, modAudioInput, 1, 2},
        {44, 0, 1, modAudioInput, 6, 0.25f},
        {44, 2, 1, modAudioInput, 6, 1},
        {44, 4, 1, modNone, 5, 1},
        {45, 2, 0, modNone, 3, 1},
        {45, 4, 0, modDelayTime, 2, 10},
        {46, 1, 0, modAudioInput, 1, 1.9799999f},
        {47, 1, 0, modAudioInput, 1, 0},  // sends nothing, still counts in M1's mean
        {48, 1, 0, modAudioInput, 1, 1.3f},
        {49, 1, 0, modAudioInput, 1, 0.26f},
        {50, 1, 0, modAudioInput, 1, 0.38f},
        {50, 2, 0, modAudioInput, 2, 0.35f},
        {51, 2, 0, modAudioInput, 1, 0.35f},
        {52, 1, 0, modAudioInput, 1, 0.42f},
        {53, 1, 0, modAudioInput, 1, 0.38f},
        {53, 0, 0, modNone, 1, 1},
    };
    expectSlots(bank(), cases);
}

TEST(DelayPresets, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Each case is program, slider, label, minimum, maximum, stored value, then its targets as
    // module, field and factor. A stored value may sit outside its range or disagree with the
    // module it drives; the test checks what is stored. Factors spread one slider over several
    // modules. For program 43 at 278 ms, module 4 gets 278 × 0.7446043 = 207 ms, stored as 207 ×
    // 44.1 = 9128.7. Modules 2 and 1 get 138 and 69 ms, stored as 6085.8 and 3042.9.
    const SliderCase cases[] = {
        // DorvanSlapback: "Lowpass Freq Hz" drives the highpass M2, "Hipass Freq Hz" the lowpass M1.
        {30, 0, "Lowpass Freq Hz", 10, 200, 20, {{2, fieldMainParam, 1}}},
        {30, 1, "Hipass Freq Hz", 10, 10000, 4000, {{1, fieldMainParam, 1}}},
        {30, 3, "Feedback", 0, 40, 20, {{6, fieldSlot0Amount, 1}}},
        {31, 0, "Delay Time ms", 0, 500, 250, {{2, fieldMainParam, 1}, {6, fieldMainParam, 1}}},
        {31,
         4,
         "Output Volume",
         0,
         150,
         110,
         {{2, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}, {1, fieldLevelRight, 1}, {1, fieldLevelLeft, 1}}},
        // FasterEchoes: slider 2 stores a value below its range.
        {32, 2, "DelayMod LFO Hz", -0.01f, 0, -1, {{6, fieldFrequency, 1}}},
        {32, 3, "Power (width)", -40, 0, -20, {{0, fieldMainParam, 1}}},
        {32, 4, "Delay Time ms", 1, 200, 100, {{2, fieldMainParam, 1}}},
        {33, 1, "LFO Rate Hz", 0.01f, 1, 0.5f, {{0, fieldFrequency, 1}}},
        {33, 2, "DelayMod LFO Hz", -0.01f, 0, -0.5f, {{6, fieldFrequency, 1}}},
        {33, 4, "Delay Time ms", 0, 600, 300, {{2, fieldMainParam, 1}}},
        {34, 5, "Output Volume", 0, 30, 20, {{2, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}}},
        {35, 1, "LFO Rate Hz", 0.1f, 1.6f, 0.8f, {{0, fieldFrequency, 1}}},
        {36, 2, "DelayMod LFO Hz", -0.01f, 0, -0.5f, {{6, fieldFrequency, 1}}},
        {36, 3, "Power (width)", -80, 0, -40, {{0, fieldMainParam, 1}}},
        {37, 1, "LFO Rate Hz", 0.2f, 1, 0.5f, {{0, fieldFrequency, 1}}},
        {37, 5, "Output Volume", 0, 450, 380, {{2, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}}},
        {38, 0, "Feedback", 0, 135, 135, {{2, fieldSlot0Amount, 1}}},
        {38, 4, "Delay Time ms", 30, 200, 100.04f, {{2, fieldMainParam, 1}}},
        {38, 2, "DelayMod LFO Hz", -0.01f, 0, -1, {{6, fieldFrequency, 1}}},
        {39, 1, "PreDelay ms", 0, 300, 150, {{0, fieldMainParam, 1}, {4, fieldMainParam, 1.0066667f}}},
        {39, 2, "Delay Time ms", 0, 190, 95, {{3, fieldMainParam, 1}, {6, fieldMainParam, 1.0105263f}}},
        {39, 4, "Wet Mix", 0, 200, 110, {{3, fieldLevelRight, 1}, {6, fieldLevelLeft, 1}}},
        {40, 2, "Lowpass Freq Hz", 20, 5000, 2500, {{1, fieldMainParam, 1}}},
        // MultiEchoes: the unit comes first in these labels.
        {41, 2, "ms Delay Time 3", 0, 400, 247.5f, {{4, fieldMainParam, 1}}},
        {41,
         4,
         "Wet Mix",
         0,
         500,
         440,
         {{1, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}, {4, fieldLevelLeft, 1}, {4, fieldLevelRight, 1}}},
        {42, 0, "Delay Time ms", 0, 2, 0.4f, {{1, fieldMainParam, 1}}},
        {42, 1, "Feedback", -90, 198, 198, {{1, fieldSlot0Amount, 1}}},
        {42, 2, "DelayMod Depth", 0, 200, 90, {{2, fieldSlot0Amount, 1}}},
        {43,
         0,
         "Delay Time ms",
         0,
         278,
         278,
         {{5, fieldMainParam, 1},
          {4, fieldMainParam, 0.7446043f},
          {2, fieldMainParam, 0.4964029f},
          {1, fieldMainParam, 0.24820144f}}},
        {43,
         1,
         "Echo Depth",
         0,
         500,
         300,
         {{4, fieldSlot0Amount, 1},
          {2, fieldSlot0Amount, 0.5f},
          {1, fieldSlot0Amount, 0.25f},
          {0, fieldSlot0Amount, 0.125f}}},
        {43, 3, "Lowpass Q", 0, 2, 1, {{6, fieldSecondParam, 1}}},
        {44,
         1,
         "Wet Delay ms",
         0,
         232,
         116,
         {{4, fieldMainParam, 1}, {2, fieldMainParam, 0.6637931f}, {1, fieldMainParam, 0.33620688f}}},
        {44,
         2,
         "Feedfwd",
         0,
         100,
         100,
         {{2, fieldSlot1Amount, 1},
          {1, fieldSlot1Amount, 0.5f},
          {0, fieldSlot1Amount, 0.25f},
          {4, fieldSlot0Amount, 2},
          {2, fieldSlot0Amount, 2},
          {1, fieldSlot0Amount, 2},
          {0, fieldSlot0Amount, 2}}},
        {45, 0, "Noise Cutoff Hz", 0.3f, 5, 1, {{4, fieldMainParam, 1}}},
        {45,
         4,
         "Output Volume",
         0,
         150,
         100,
         {{2, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}, {1, fieldLevelLeft, 1}, {1, fieldLevelRight, 1}}},
        {46, 1, "Feedback", 150, 198, 198, {{1, fieldSlot0Amount, 1}}},
        {46, 2, "Wet Mix", 0, 250, 200, {{1, fieldLevelLeft, 1}, {1, fieldLevelRight, 1}}},
        // Slapback: "Delay time ms" stands at 100 while M1 holds 120 ms.
        {47, 0, "Delay time ms", 0, 200, 100, {{1, fieldMainParam, 1}}},
        {47, 1, "Feedback", 0, 180, 0, {{1, fieldSlot0Amount, 1}}},
        {48, 1, "Feedback", 0, 180, 130, {{1, fieldSlot0Amount, 1}}},
        // Slow Echoes: another label, and the right channel's level listed first.
        {49, 0, "Delay Time ms", 0, 1000, 440, {{1, fieldMainParam, 1}}},
        {49, 1, "Feedback", 0, 150, 26, {{1, fieldSlot0Amount, 1}}},
        {49, 2, "Wet Mix", 0, 200, 145, {{1, fieldLevelRight, 1}, {1, fieldLevelLeft, 1}}},
        {49, 3, "Dry Mix", 0, 200, 145, {{0, fieldLevelRight, 1}, {0, fieldLevelLeft, 1}}},
        // Wider&Wider Delay: slider 2 stores 38.009 while M1's slot holds 0.38.
        {50, 2, "Left Feedback", 0, 180, 38.009f, {{1, fieldSlot0Amount, 1}}},
        {50, 4, "Wet Mix", 0, 200, 160, {{1, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}}},
        {51, 0, "Delay time ms", 0, 1000, 742.89996f, {{1, fieldMainParam, 1}}},
        {51, 2, "LowPass Freq Hz", 20, 20000, 10000, {{2, fieldMainParam, 1}}},
        {52, 0, "Left Delay ms", 0, 1000, 185.7f, {{1, fieldMainParam, 1}}},
        {52, 2, "Left Feedback", 0, 100, 42, {{1, fieldSlot0Amount, 1}}},
        {52, 5, "Dry Mix", 0, 250, 160, {{0, fieldLevelLeft, 1}, {0, fieldLevelRight, 1}}},
        {53, 0, "Left Delay ms", 0, 1000, 247.59999f, {{1, fieldMainParam, 1}}},
        {53, 2, "Left Feedback", 0, 100, 38, {{1, fieldSlot0Amount, 1}}},
        {53, 4, "Wet Mix", 0, 200, 160, {{1, fieldLevelLeft, 1}, {2, fieldLevelRight, 1}}},
        // Sliders not in use: empty label, no target, the baseline range and value.
        {31, 5, "", 0, 200, 1, {}},
        {42, 5, "", 0, 200, 1, {}},
        {46, 4, "", 0, 200, 1, {}},
        {47, 5, "", 0, 200, 1, {}},
        {51, 5, "", 0, 200, 1, {}},
    };
    // The rule codesZeroFactorsOne covers the target entries after each listed target. The other
    // three categories are checked with oneZero instead. Program 39's pre-delay shows a factor on
    // a time: slider 1 at 150 gives module 4 150 × 1.0066667 = 151 ms, stored as 6659.1.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsOne});
}

// Which sliders are in use, program by program (bit s for slider s).
TEST(DelayPresets, TheSheetsSlidersAreInUseAndNoOthers) {
    // Bit s stands for slider s. Program 31's 0b011111 leaves slider 5 unused, which matches that
    // program's empty slider 5 case in the slider test.
    const unsigned inUse[kCount] = {
        0b111111, 0b011111, 0b111111, 0b111111, 0b111111, 0b111111, 0b111111, 0b111111,  // 30 to 37
        0b111111, 0b111111, 0b111111, 0b111111, 0b011111, 0b111111, 0b111111, 0b011111,  // 38 to 45
        0b001111, 0b001111, 0b001111, 0b001111, 0b111111, 0b011111, 0b111111, 0b111111,  // 46 to 53
    };
    for (int i = 0; i < kCount; ++i) {
        for (int s = 0; s < kNumSliders; ++s) {
            const bool used = (inUse[i] >> s) & 1u;
            // A slider counts as in use exactly when its first target code is non-zero. An unused
            // slider must also have an empty label. Its range and value are not checked here.
            EXPECT_EQ(bank()[kFirst + i].sliderTarget[s][0] != 0, used) << "program " << kFirst + i << " slider " << s;
            if (!used) {
                EXPECT_STREQ(bank()[kFirst + i].sliderLabel[s], "") << kFirst + i;
            }
        }
    }
}

// No Delay sheet gives these fields: every module holds the baseline in them, on or off.
TEST(DelayPresets, FieldsNoSheetGivesHoldTheBaseline) {
    for (int p = kFirst; p < kFirst + kCount; ++p) {
        SCOPED_TRACE(p);
        const ourSettingsRecord& r = bank()[p];
        // The flag word is compared whole, so every Delay program must store the same value.
        EXPECT_EQ(r.recordFlags, 0x302);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(m);
            // These fields are checked for modules that are on and off alike. A loader change that
            // writes one of them for a single program fails this test.
            EXPECT_EQ(r.rateUnit[m], rateHertz);
            EXPECT_EQ(r.rateUnitApplied[m], rateHertz);
            EXPECT_EQ(r.dcOffset[m], 0.0f);
            EXPECT_EQ(r.skewAmount[m], 0.0f);
            EXPECT_EQ(r.quantizeStep[m], 1.0f);
            EXPECT_EQ(r.envelopeDecay[m], 0.98f);
            EXPECT_EQ(r.envelopeThreshold[m], 0.0f);
            // The Envelope/Feedback/Filter bank expects 0 in all of these carried words. This bank
            // expects wordA 9, wordB 4, floatA 1 and flagB 1.
            expectCarriedWords(r, m, {.wordA = 9, .wordB = 4, .floatA = 1.0f, .flagB = 1, .flagC = 0});
            EXPECT_EQ(r.moduleFlagA[m], 1);
            for (int c = 0; c < kNumChannels; ++c) {
                EXPECT_EQ(r.channelFlagA[m][c], 1);
                // No Delay module carries a gain count in either channel.
                EXPECT_EQ(r.gainModCount[m][c], 0);
                EXPECT_EQ(r.oscPhase[m][c], 0.0f);
            }
            // Only off modules are held to the baseline oscillator, time, filter and power values,
            // because an on module's sheet may set any of them. Values on modules are checked case
            // by case in the settings test.
            if (r.moduleEnabled[m] == 0) {
                EXPECT_EQ(r.oscFrequency[m], 440.0f);
                EXPECT_EQ(r.timeSamples[m], 0.0f);
                EXPECT_EQ(r.filterFrequency[m], 40.0f);
                EXPECT_EQ(r.powerExponent[m], 40.0f);
                // The expected baseline target is the next module, wrapping at kNumModules. Module
                // 3's slots point at 4, and module 7's wrap to (7 + 1) % kNumModules. Amount 1
                // goes with it.
                expectEmptySlots(r, m, static_cast<std::int16_t>((m + 1) % kNumModules), 1.0f);
            }
        }
    }
}

}  // namespace
