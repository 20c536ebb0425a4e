// "MultiVox" (programs 158 to 161) and "Pan Effects" (162 to 176): their category rows, names and texts, and
// the stored field values of their sheets, with the values that differ from what their sliders write. Floats
// are written as the sheets' decimals and compared bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// The three bounds form two half-open ranges. MultiVox holds 162 − 158 = 4 programs and Pan
// Effects holds 177 − 162 = 15, the same counts the category rows give in the first test.
constexpr int kMultiVoxFirst = 158;
constexpr int kPanEffectsFirst = 162;
// One past the last Pan Effects program: loops below run while p < 177, and 177 is also the first
// program of the next category row.
constexpr int kPanEffectsEnd = 177;

// The two categories written into a bank that held other bytes before.
const Bank& bank() {
    // A function-local static, so the bank is loaded once, on the first call from any test, and
    // every test in this file then reads that same const object. Each loader entry gives a first
    // program and an end, and the first entry's end equals the second entry's first program, so
    // the two ranges meet with no gap.
    static const Bank records = loadedBank(0xA5, {{LoadMultiVoxPresets, kMultiVoxFirst, kPanEffectsFirst},
                                                  {LoadPanEffectsPresets, kPanEffectsFirst, kPanEffectsEnd}});
    // The reference stays valid for the rest of the run, because the static outlives every test.
    return records;
}

// The neighbouring rows are included so the chain is checked. Multitap 138 + 20 = 158, where
// MultiVox starts; 158 + 4 = 162, where Pan Effects starts; 162 + 15 = 177, where Pitch Shift
// starts. Changing one count or first program without the next shows up here.
TEST(MultiVoxPanEffectsCategories, RowsFollowMultitapAndPrecedePitchShift) {
    const CategoryCase cases[] = {{10, "Multitap", 138, 20, LoadMultitapPresets},
                                  {11, "MultiVox", 158, 4, LoadMultiVoxPresets},
                                  {12, "Pan Effects", 162, 15, LoadPanEffectsPresets},
                                  {13, "Pitch Shift", 177, 24, LoadPitchShiftPresets}};
    // Each row is checked on its own, so one failing row does not hide the others.
    for (const CategoryCase& c : cases) expectCategoryRow(c);
}

TEST(MultiVoxPanEffectsTexts, EveryProgramHoldsTheNameCategoryAndDescriptionOfItsSheet) {
    // Three C-string pointers per sheet, in program order from 158; the index in this array is the
    // offset from kMultiVoxFirst.
    const struct {
        const char* name;
        const char* category;
        const char* description;
    } sheets[] = {
        {"MultiVox", "MultiVox",
         "This uses a triangle-wave LFO to modulate a delay (with feedback), making the delay alternately run at "
         "higher and lower than the original pitch."},
        {"MultiVox 2", "MultiVox",
         "Another MultiVox effect. The triangle-wave-modulated pitch shifts get trapped in the feedback loop until "
         "the shift changes direction."},
        {"MultiVox 3", "MultiVox", "Another MultiVox effect, with wider pitch shifts."},
        {"MultiVox 4", "MultiVox", "MultiVox effect using triangle wave and feedback."},
        {"AutoPan", "Pan Effects", "This patch automatically pans a stereo selection between left and right."},
        {"BPM Pan", "Pan Effects",
         "Slider A controls the Pan Rate (bpm). Slider B controls whether the panning LFO is an abrupt square wave "
         "(0), a sine (1), or left/center/right (5)."},
        {"Comb Pseudo-Stereo", "Pan Effects", "Pseudo-stereo using two comb filters."},
        {"CrossPan", "Pan Effects", "This patch automatically cross-pans a stereo selection between left and right."},
        {"Doppler Passby", "Pan Effects",
         "This pans a sound from left to right, drops its pitch and varies the volume to simulate a Doppler "
         "passby."},
        {"EnvFol->Pan", "Pan Effects",
         "Pan sounds left/right according to their amplitude Envelope. PanMod Depth varies effect amount. Adjust "
         "L/R Offset as desired."},
        {"EnvFol->Rotary", "Pan Effects",
         "The signal's envelope controls an LFO which sweeps the filter frequency and delay time, resulting in "
         "phase shifts, filter and panning fx."},
        {"Modulated AutoPan", "Pan Effects",
         "The sine wave which pans a stereo selection between left and right is itself slowly frequency "
         "modulated."},
        {"PingPong Echoes", "Pan Effects", "Stereo echoes ping-pong back and forth."},
        {"PitchTrack->Pan", "Pan Effects",
         "Pan monophonic sounds left/right according to their pitch. PanMod varies effect amount. Adjust L/R skew "
         "- negative skews to left."},
        {"PsychoAcoustic Pan", "Pan Effects",
         "This does psycho-acoustic panning by varying the phase and delay between the two channels. Best with "
         "held chords and headphones."},
        {"Random Pan", "Pan Effects",
         "This samples white noise, lowpasses it, and uses the resulting signal to randomly pan the source signal "
         "left and right."},
        {"Stereo_Sim", "Pan Effects",
         "Stereo simulation: Sums both source channels, sends LF to both sides, applies mono compatible stereo "
         "effect on HF."},
        {"VariBand CrossPan", "Pan Effects",
         "The signal is split into 2 frequency bands which are crosspanned. The crosspan LFO rate is slowly "
         "modulated by the LFO Mod Freq."},
        {"VariBand CrossPan2", "Pan Effects",
         "Two frequency bands are crosspanned at a rate which is slowly modulated by the LFO Mod Freq. The Cutoff "
         "Freq is also modulated."},
    };
    // Fails the build unless the table has exactly 177 − 158 = 19 entries, so a sheet added or
    // dropped without moving the bounds cannot pass by skipping or overrunning programs.
    static_assert(std::size(sheets) == kPanEffectsEnd - kMultiVoxFirst);
    for (int i = 0; i < static_cast<int>(std::size(sheets)); ++i) {
        // bank() is indexed by the absolute program number, not by the offset, so entry i is
        // checked against program 158 + i.
        const ourSettingsRecord& r = bank()[kMultiVoxFirst + i];
        // Adds the program number to every failure reported in this iteration, since the EXPECT
        // lines below do not print it.
        SCOPED_TRACE(kMultiVoxFirst + i);
        // EXPECT_STREQ compares contents, not pointers, so every character must match, including
        // punctuation such as the "->" in "EnvFol->Pan". The record's arrays must end in a NUL for
        // the comparison to stop.
        EXPECT_STREQ(r.programName, sheets[i].name);
        EXPECT_STREQ(r.categoryName, sheets[i].category);
        EXPECT_STREQ(r.description, sheets[i].description);
    }
}

// In each row the last four columns are the left and right routes, then the left and right levels.
// No options are passed, so levels are compared even on a channel whose route is 0, as in the row
// for program 164, module 1.
TEST(MultiVoxPanEffectsFields, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Values such as 0.79999995f are written as the stored float, not as the rounder sheet value.
    // 0.8f and 0.79999995f convert to different bit patterns and the comparison is bit for bit, so
    // tidying a literal breaks the test.
    const ModuleCase cases[] = {
        {158, 0, 1, sourceTriangle, kindNone, 0, 0, 1, 1},
        {158, 1, 1, sourceStereoInput, kindNone, 1, 1, 3, 3},
        {158, 2, 1, sourceNone, kindDelay, 1, 1, 3, 3},
        {159, 2, 1, sourceNone, kindDelay, 1, 1, 2.3f, 2.3f},
        {160, 1, 1, sourceStereoInput, kindNone, 1, 1, 2.2f, 2.2f},
        {161, 0, 1, sourceSawtooth, kindNone, 0, 0, 1, 1},
        {161, 1, 1, sourceStereoInput, kindNone, 1, 1, 2.8f, 2.8f},
        {161, 2, 1, sourceNone, kindDelay, 1, 1, 3.599f, 3.599f},  // the slider at 280 writes 3.5989718
        {162, 0, 1, sourceSine, kindNone, 0, 0, 0.5f, 0.5f},
        {162, 1, 1, sourceStereoInput, kindNone, 1, 1, 1.3f, 1.3f},
        {163, 0, 1, sourceSine, kindPower, 0, 0, 1, 1},
        {164, 1, 1, sourceNone, kindDelay, 1, 0, 1, 1.1999999f},  // an unrouted channel keeps its level
        {164, 4, 1, sourceRightInput, kindNone, 0, 1, 1, 1},
        {164, 5, 1, sourceNone, kindDelay, 0, 1, 1, -1},
        {165, 2, 1, sourceRightInput, kindNone, 1, 1, 2, 2},
        {166, 2, 1, sourceStereoInput, kindDelay, 1, 1, 2.5f, 2.5f},
        {166, 5, 1, sourceSawtooth, kindNone, 0, 0, 1, 1},
        {167, 1, 1, sourceNone, kindEnvelopeFollower, 0, 0, 1, 1},
        {168, 0, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 1, 1},
        {168, 3, 1, sourceNone, kindDelay, 1, 0, 2.7f, 1},
        {168, 4, 1, sourceStereoInput, kindDelay, 1, 1, 0.79999995f, 0.79999995f},
        {168, 6, 1, sourceStereoInput, kindLowpass, 0, 0, 1, 1},
        {168, 7, 1, sourceNone, kindDelay, 0, 1, 1, 2.7f},
        {170, 0, 1, sourceStereoInput, kindNone, 1, 1, 1.5999999f, 1.5999999f},
        {170, 1, 1, sourceLeftInput, kindDelay, 0, 1, 1, 1.5999999f},
        {170, 2, 1, sourceRightInput, kindDelay, 1, 0, 1.5999999f, 1},
        {171, 0, 1, sourceStereoInput, kindPitchTracker, 0, 0, 1, 1},
        {171, 1, 1, sourceNone, kindDcOffset, 0, 0, 1, 1},
        {172, 1, 1, sourceLeftInput, kindDelay, 1, 0, 1, 2},
        {172, 5, 1, sourceRightInput, kindDelay, 0, 1, 1, 1},
        {173, 0, 1, sourceNoise, kindSampleHold, 0, 0, 1, 0.5f},
        {174, 3, 1, sourceNone, kindDelay, 0, 0, 1, -1},
        {174, 5, 1, sourceNone, kindNone, 1, 0, 3, 2},
        {174, 6, 1, sourceNone, kindNone, 0, 1, 2, 3},
        {175, 1, 1, sourceStereoInput, kindHighpass, 1, 1, 4.1f, 4.1f},
        {176, 0, 1, sourceStereoInput, kindLowpass, 1, 1, 3, 3},
    };
    // Only modules with a row are compared here; the next test covers the enabled flags of the
    // modules left out.
    expectModules(bank(), cases);
}

// Covers only the ten programs listed. For each of them all kNumModules flags are compared, so the
// test fails if a module without a row in its sheet is switched on, or if a module with a row is
// left off.
TEST(MultiVoxPanEffectsFields, OnlyTheModulesWithARowAreEnabled) {
    const struct {
        int program;
        // One flag per module index, 1 for on and 0 for off; each row gives eight values.
        std::uint16_t enabled[kNumModules];
    } cases[] = {
        {158, {1, 1, 1, 0, 0, 0, 0, 0}}, {161, {1, 1, 1, 0, 0, 0, 0, 0}}, {162, {1, 1, 0, 0, 0, 0, 0, 0}},
        {164, {1, 1, 0, 0, 1, 1, 0, 0}}, {166, {1, 1, 1, 0, 1, 1, 0, 0}}, {168, {1, 1, 1, 1, 1, 1, 1, 1}},
        {172, {1, 1, 0, 0, 1, 1, 0, 0}}, {174, {1, 1, 1, 1, 1, 1, 1, 0}}, {175, {1, 1, 1, 0, 0, 0, 1, 0}},
        {176, {1, 1, 1, 0, 0, 1, 1, 0}},
    };
    // The streamed message names the program and module, since this loop sets no SCOPED_TRACE.
    for (const auto& c : cases)
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ(bank()[c.program].moduleEnabled[m], c.enabled[m]) << "program " << c.program << " module " << m;
}

TEST(MultiVoxPanEffectsFields, ModulesHoldTheSettingsOfTheirSheets) {
    using R = ourSettingsRecord;
    // Each case names a program, a module index and a pointer to a data member of
    // ourSettingsRecord, so one table can compare fields with different names. The delay times
    // follow the "Delay Time ms" sliders at 44.1 samples per millisecond: 140 ms gives 6174 for
    // program 158, and 89.3 ms gives 3938.13 for program 159.
    const SettingCase cases[] = {
        {158, 0, &R::oscFrequency, 1},
        {158, 0, &R::initialPhase, 0},
        {158, 2, &R::timeSamples, 6174},
        {159, 0, &R::oscFrequency, 0.5f},
        {159, 2, &R::timeSamples, 3938.13f},
        {160, 0, &R::oscFrequency, 1.0999999f},
        {160, 2, &R::timeSamples, 4692.2397f},
        {161, 0, &R::oscFrequency, 0.7f},
        {161, 2, &R::timeSamples, 5710.95f},
        {162, 0, &R::oscFrequency, 0.5f},
        {163, 0, &R::oscFrequency, 1.6666667f},  // 100 per minute in single precision, not 100 / 60
        {163, 0, &R::powerExponent, 0.5f},
        {164, 1, &R::timeSamples, 661.5f},
        {164, 5, &R::timeSamples, 661.5f},
        {166, 0, &R::oscFrequency, 0.15955137f},
        {166, 0, &R::initialPhase, 1.5707964f},
        {166, 0, &R::powerExponent, 0.39999998f},
        {166, 1, &R::oscFrequency, 2},
        {166, 2, &R::timeSamples, 11025},
        {166, 4, &R::powerExponent, -2},
        {166, 5, &R::oscFrequency, 0.31910273f},
        {166, 5, &R::initialPhase, 3.1415927f},
        {167, 1, &R::envelopeDecay, 0.99937147f},
        {167, 1, &R::envelopeThreshold, 0},
        {167, 1, &R::timeSamples, 1102.5f},
        {167, 2, &R::timeSamples, 1102.5f},
        {168, 0, &R::timeSamples, 7938.0005f},
        {168, 0, &R::envelopeDecay, 0.9999127f},
        {168, 1, &R::oscFrequency, 12},
        {168, 5, &R::oscFrequency, -12},  // a negative rate runs the phase backwards
        {168, 2, &R::filterFrequency, 2500},
        {168, 6, &R::filterFrequency, 2500},
        {168, 6, &R::filterQ, 1},
        {168, 7, &R::timeSamples, 5292},
        {169, 0, &R::oscFrequency, 0.39999998f},
        {169, 0, &R::initialPhase, 3.1415927f},
        {169, 1, &R::oscFrequency, 4},
        {170, 1, &R::timeSamples, 16378.74f},
        {170, 2, &R::timeSamples, 16378.74f},
        {171, 0, &R::trackerInterval, 1323},
        {171, 1, &R::dcOffset, -0.9f},
        {171, 2, &R::timeSamples, 1323},
        {172, 4, &R::oscFrequency, 1.3f},
        {172, 5, &R::timeSamples, 8820},
        {173, 0, &R::timeSamples, 2205},
        {173, 1, &R::filterFrequency, 2},
        {173, 1, &R::filterQ, 1},
        {174, 1, &R::filterFrequency, 80},
        {174, 1, &R::filterQ, 10},
        {174, 3, &R::timeSamples, 264.6f},
        {175, 0, &R::filterFrequency, 500},  // the slider at 500.008 writes 500.008
        {175, 1, &R::filterQ, 1},
        {175, 2, &R::oscFrequency, 6},
        {175, 6, &R::oscFrequency, 0.29999998f},
        {175, 6, &R::initialPhase, 3.1415927f},
        {176, 1, &R::filterFrequency, 500},
        {176, 1, &R::filterQ, 5},                 // the slider at 5.005 writes 5.005
        {176, 5, &R::oscFrequency, 0.29999998f},  // the slider at 0.3 writes 0.3
        {176, 5, &R::initialPhase, 0},
        {176, 6, &R::initialPhase, 3.1415927f},
    };
    expectSettings(bank(), cases);
}

TEST(MultiVoxPanEffectsFields, ModulesHoldTheirRateUnitsTrackerLagsAndStoredCounters) {
    // The modules whose frequency a slider addresses: "BPM Pan" takes its rate per minute.
    const struct {
        int program, m;
        std::uint16_t unit;
    } units[] = {{158, 0, rateHertz}, {161, 0, rateHertz}, {163, 0, ratePerMinute}, {166, 1, rateHertz},
                 {168, 5, rateHertz}, {172, 4, rateHertz}, {175, 6, rateHertz},     {176, 5, rateHertz}};
    // Only the eight modules listed have their unit checked; every one expects rateHertz except
    // program 163, module 0.
    for (const auto& u : units) EXPECT_EQ(bank()[u.program].rateUnit[u.m], u.unit) << u.program << ' ' << u.m;

    // The lags pair with the sliders crosswise. 147 and 294 are 44100 / 300 and 44100 / 150, from
    // the "Hi" and "Lo" values, so the shortest lag comes from the highest pitch. In the same way,
    // trackerInterval 1323 is 30 ms × 44.1.
    const ourSettingsRecord& pitchTrack = bank()[171];
    EXPECT_EQ(pitchTrack.trackerMinLag[0], 147);
    EXPECT_EQ(pitchTrack.trackerMaxLag[0], 294);

    // "Doppler Passby" stores a ring-modulation count of 1 on both channels of M2; no other module of the
    // two categories holds a count.
    for (int p = kMultiVoxFirst; p < kPanEffectsEnd; ++p)
        for (int m = 0; m < kNumModules; ++m)
            for (int c = 0; c < kNumChannels; ++c) {
                // == binds tighter than &&, and both bind tighter than ?:, so this reads (p == 166
                // && m == 2) ? 1 : 0. The count of 1 matches the slot {166, 4, 0, modRing, 2, 1},
                // whose target is module 2.
                const int expected = p == 166 && m == 2 ? 1 : 0;
                // The nested loops cover all 19 programs, every module and every channel, so a
                // stray count anywhere in the two categories fails.
                EXPECT_EQ(bank()[p].gainModCount[m][c], expected) << "program " << p << " module " << m;
                // Unlike gainModCount, these two counters must be 0 in every program, module and
                // channel.
                EXPECT_EQ(bank()[p].filterFreqAbsCount[m][c], 0);
                EXPECT_EQ(bank()[p].oscFreqAbsCount[m][c], 0);
            }
}

// Each case is program, module, slot, modulation type, target module index and amount.
TEST(MultiVoxPanEffectsFields, SlotsHoldTheirTypeTargetAndAmount) {
    const SlotCase cases[] = {
        {158, 0, 0, modDelayTime, 2, 0.19999999f},
        {158, 1, 0, modAudioInput, 2, 1},
        {158, 2, 0, modAudioInput, 1, -0.5f},  // the slider "Feedback" at -49.98 writes -0.4998
        {159, 0, 0, modDelayTime, 2, 0.304f},
        {159, 1, 0, modAudioInput, 2, 1.446f},
        {159, 2, 0, modAudioInput, 1, -0.78199995f},
        {160, 0, 0, modDelayTime, 2, 0.35399997f},
        {161, 0, 0, modDelayTime, 2, 1},
        {161, 1, 0, modAudioInput, 2, 0.53199995f},  // the slider at 53.2 writes 0.532
        {161, 2, 0, modAudioInput, 1, 1.0229999f},   // the slider at 102.3 writes 1.023
        {162, 0, 0, modPan, 1, 0.59999996f},
        {163, 0, 0, modPan, 1, 1},
        {164, 4, 0, modAudioInput, 5, 1},
        {165, 0, 0, modPan, 1, 1},
        {165, 0, 1, modPan, 2, -1},
        {166, 0, 0, modFrequency, 1, 1},
        {166, 1, 0, modDelayTime, 2, -0.14999999f},
        {166, 4, 0, modRing, 2, 1},
        {166, 5, 0, modPan, 2, 1},
        {167, 0, 0, modAudioInput, 1, 2},
        {167, 1, 0, modPan, 2, 1.5f},
        {168, 0, 1, modFrequency, 5, 1},
        {168, 1, 0, modFilterFrequency, 2, 0.39999998f},
        {168, 1, 1, modDelayTime, 3, 0.001f},
        {168, 6, 0, modAudioInput, 7, 1},
        {169, 0, 0, modFrequency, 1, 0.7f},
        {170, 1, 0, modAudioInput, 2, 0.45f},
        {170, 2, 0, modAudioInput, 1, 0.45f},
        {171, 0, 0, modAudioInput, 1, 99},
        {171, 1, 0, modPan, 2, 1},
        {172, 4, 0, modDelayTime, 5, 0.0019999999f},
        {173, 1, 0, modPan, 2, 2.5f},
        {174, 1, 0, modAudioInput, 2, -1},
        {174, 2, 1, modAudioInput, 4, 1},
        {174, 3, 1, modAudioInput, 6, -1.5f},
        {174, 4, 1, modAudioInput, 6, 1.5f},
        {175, 2, 1, modPan, 1, -1},
        {175, 6, 0, modFrequency, 2, 0.5f},
        {176, 5, 0, modFilterFrequency, 0, 0.29999998f},  // the slider at 50 writes 0.3
        {176, 5, 1, modFilterFrequency, 1, 0.29999998f},
    };
    expectSlots(bank(), cases);
}

// Only modType is compared. A dash slot's target and amount are not checked here, unlike the
// Multitap rows, which also expect kNoTarget and 0.
TEST(MultiVoxPanEffectsFields, SlotsWrittenAsADashAreNotInUse) {
    const struct {
        int program, m, k;
    } cases[] = {{158, 0, 1}, {158, 2, 1}, {161, 1, 1}, {162, 1, 0}, {164, 1, 0},
                 {166, 2, 0}, {170, 0, 0}, {174, 5, 0}, {174, 6, 1}, {176, 0, 0}};
    // Each tuple is program, module and slot index into modType.
    for (const auto& c : cases)
        EXPECT_EQ(bank()[c.program].modType[c.m][c.k], modNone)
            << "program " << c.program << " module " << c.m << " slot " << c.k;
}

// Each case is program, slider index, label, minimum, maximum, value, and a list of {target code,
// factor} pairs in stored order.
TEST(MultiVoxPanEffectsFields, SlidersHoldTheirLabelRangeValueAndTargets) {
    // The factors scale what a slider writes. In program 161, Output Volume at 280 writes 280 ×
    // 1.2853471 / 100 ≈ 3.5989718 through codes 93 and 94, which is the value the module row's
    // note cites, while the module itself holds 3.599f.
    const SliderCase cases[] = {
        {158, 0, "LFO Freq hz", 0.3f, 2, 1, {{16, 1}}},
        {158, 1, "DelayMod Depth", 0, 100, 20, {{26, 1}}},
        {158, 2, "Delay Time ms", 0, 250, 140, {{81, 1}}},
        {158, 3, "Feed- Forward", 0, 120, 100, {{56, 1}}},
        {158, 4, "Feedback", -70, 0, -49.98f, {{86, 1}}},
        {158, 5, "Output Volume", 0, 400, 300, {{63, 1}, {64, 1}, {93, 1}, {94, 1}}},
        {159, 2, "Delay Time ms", 0, 250, 89.299995f, {{81, 1}}},
        {159, 4, "Feedback", -100, 0, -78.2f, {{86, 1}}},
        {160, 1, "DelayMod Depth", 0, 100, 35.399998f, {{26, 1}}},
        {160, 2, "Delay Time ms", 0, 250, 106.399994f, {{81, 1}}},
        {161, 0, "LFO Freq hz", 0.3f, 2, 0.7f, {{16, 1}}},
        {161, 1, "DelayMod Depth", 0, 200, 100, {{26, 1}}},
        {161, 2, "Delay Time ms", 0, 500, 129.5f, {{81, 1}}},
        {161, 3, "Feed- Forward", 0, 70, 53.2f, {{56, 1}}},
        {161, 4, "Feedback", 0, 120, 102.3f, {{86, 1}}},
        {161, 5, "Output Volume", 0, 320, 280, {{63, 1}, {64, 1}, {93, 1.2853471f}, {94, 1.2853471f}}},
        {162, 1, "PanMod Depth", 0, 120, 60, {{26, 1}}},
        {163, 0, "Pan Rate bpm", 30, 250, 100, {{16, 1}}},
        {163, 1, "Pan Shape", 0, 5, 0.5f, {{21, 1}}},
        {164, 0, "Delay Time ms", 0, 30, 15, {{51, 1}, {171, 1}}},
        {164, 1, "Output Volume", 0, 120, 100, {{33, 1}, {63, 1}, {154, 1}, {184, -1}}},
        {165, 1, "Pan Depth", 0, 100, 100, {{26, 1}, {29, -1}}},
        {166, 0, "Freq Curve", 0, 1, 0.39999998f, {{21, 1}}},
        {166, 1, "Volume Curve", -4, -0.099999994f, -2, {{141, 1}}},
        {166, 3, "PitchMod Depth", -30, 0, -15, {{56, 1}}},
        {167, 1, "L/R Pan Offset", 0, 400, 200, {{26, 1}}},
        {167, 2, "Time Const%", 1, 50, 25, {{51, 1}, {81, 1}}},
        {167, 3, "EnvFol Thresh", 0, 100, 0, {{52, 1}}},
        {168, 0, "EnvFol Time ms", 0, 400, 180, {{21, 1}, {141, 0.6666667f}, {111, 0.6666667f}, {231, 0.6666667f}}},
        {168, 1, "LFO Freq Hz", 0.5f, 24, 12, {{46, 1}, {166, -1}}},
        {168, 3, "DelayMod Depth", 0, 1, 0.1f, {{59, 1}, {179, 1}}},
        {168, 4, "Lowpass Freq Hz", 30, 5000, 2500, {{81, 1}}},
        {168, 5, "Wet Mix", 0, 350, 270, {{123, 1}, {244, 1}}},
        {169, 2, "Pan Mod Rate Hz", 0.1f, 1, 0.39999998f, {{16, 1}}},
        {170, 0, "Delay ms", 0, 500, 371.4f, {{51, 1}, {81, 1}}},
        {170, 2, "Wet Mix", 0, 500, 160, {{64, 1}, {93, 1}}},
        {171, 0, "PitchTrk Lo hz", 50, 300, 150, {{21, 1}}},
        {171, 1, "PitchTrk  Hi hz", 150, 500, 300, {{22, 1}}},
        {171, 2, "PtchTrk Int ms", 20, 50, 30, {{19, 1}}},
        {171, 3, "Pan Mod Depth", 0, 12000, 9900, {{26, 1}}},
        {171, 4, "L/R Skew", -100, 0, -90, {{51, 1}}},
        {172, 1, "Pan Rate 2 hz", 0.1f, 2.1999998f, 1.3f, {{136, 1}}},
        {172, 2, "DelayMod Depth", 0, 20, 0.19999999f, {{26, 1}, {146, 1}}},
        {172, 4, "Delay Time 2", 0, 400, 200, {{171, 1}}},
        {172, 5, "Output Volume", 0, 200, 100, {{63, 1}, {184, 1}}},
        {173, 1, "Lowpass Freq Hz", 0.1f, 4, 2, {{51, 1}}},
        {174, 0, "Combs (ms)", 2, 12, 6, {{111, 1}}},
        {174, 3, "hz Cutoff", 20, 125, 80, {{51, 1}}},
        {174, 4, "Output Volume", 0, 400, 300, {{63, 1}, {64, 1}, {183, 1}, {214, 1}}},
        {175, 0, "Cutoff Freq Hz", 4, 1000, 500.008f, {{21, 1}, {51, 1}}},
        {175, 3, "LFO Mod Freq Hz", 0.1f, 2, 0.29999998f, {{196, 1}}},
        {175, 5, "Output Volume", 0, 500, 410, {{33, 1}, {34, 1}, {63, 1}, {64, 1}}},
        {176, 1, "Filter Q", 1, 10, 5.005f, {{22, 1}, {52, 1}}},
        {176, 3, "LFO Mod Freq Hz", 0.1f, 0.59999996f, 0.3f, {{166, 1}, {196, 1}}},
        {176, 4, "LFO&Filt Depth", 0, 100, 50, {{206, 1}, {176, 0.6f}, {179, 0.6f}}},
    };
    // The list ends after its last target: code 0 in every later entry.
    expectSliders(bank(), cases, {AfterTheList::codesZero});
}

// For each listed program the unused set must match exactly. A slider outside the set needs a
// label and a first target code other than 0; a slider inside it needs both empty. An empty list
// means every slider is in use.
TEST(MultiVoxPanEffectsFields, SlidersNotInUseHaveNoLabelAndNoTarget) {
    const struct {
        int program;
        // Slider indices from 0 to kNumSliders − 1 that carry neither a label nor a target.
        std::vector<int> unused;
    } cases[] = {{158, {}}, {162, {3, 4, 5}}, {163, {4, 5}}, {164, {2, 3, 4, 5}}, {165, {3, 4, 5}},
                 {166, {}}, {167, {5}},       {168, {}},     {169, {5}},          {170, {4, 5}},
                 {171, {}}, {172, {}},        {173, {5}},    {174, {5}},          {176, {}}};
    for (const auto& c : cases) {
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << s);
            const ourSettingsRecord& r = bank()[c.program];
            // A linear search, which is enough for lists of at most four entries.
            const bool unused = std::find(c.unused.begin(), c.unused.end(), s) != c.unused.end();
            // Comparing the two bools checks both directions: used means a nonzero code, and
            // unused means code 0.
            EXPECT_EQ(r.sliderTarget[s][0] == 0, unused);
            EXPECT_EQ(r.sliderLabel[s][0] == '\0', unused);
        }
    }
}

}  // namespace
