// The category "User Presets" (programs 231 to 249): its row, its names, the stored fields of its sheets
// with their particulars, and what its programs set up when they become current. Floats are the sheets'
// decimals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"
#include "tests/presets/categories/TremoloUserPresetsSupport.h"

namespace {

using namespace recordcases;

using tremolo_user::Effect;

constexpr int kFirst = 231;
constexpr int kCount = 19;

// Row 18 of the category table. The first test checks that this row names "User Presets" with
// these bounds, so a reordered table fails there instead of quietly loading another category.
const presets::CategoryRow& userPresetsRow() { return presets::kCategories[18]; }

// Built once on first use and shared by every read-only test below, which index it by program
// number. categoryRecords fills the bank with other bytes before the loader runs, so a field the
// loader skips keeps those bytes instead of a zero that could pass by chance.
const std::vector<ourSettingsRecord>& bank() {
    static const std::vector<ourSettingsRecord> records = tremolo_user::categoryRecords(userPresetsRow());
    return records;
}

// The category is checked twice: once in the records the loader writes, and once in the
// presetCategories copy that a live effect holds. Both must agree with the row.
TEST(UserPresets, TheCategoryRowAndEveryProgramName) {
    const char* names[kCount] = {
        "Cop Radio",         "Evil Triplets",    "Extreme Wow&Flutter", "FlangerHell", "GrittyDelays",
        "HyPeR WaRp",        "MultiVox 6",       "MultiVox Sine",       "PA Effect",   "Paraboost Eq",
        "PTrk -> RM -> DDL", "Radio Prometheus", "Ring Worm",           "Spasms",      "Subtle Boings",
        "Super Flanger",     "The Blech",        "The Cauldron",        "WeirdChorus",
    };
    // expectCategory gets the row index, name, first program, count and loader, and the 19 names
    // in program order.
    expectCategory(bank(), {18, "User Presets", kFirst, kCount, LoadUserPresetsPresets}, names);

    Effect e;
    const PresetCategory& row = e.effect.presetCategories[18];
    EXPECT_STREQ(row.name, "User Presets");
    EXPECT_EQ(row.firstPreset, kFirst);
    EXPECT_EQ(row.presetCount, kCount);
}

// EXPECT_STREQ compares every byte up to the NUL. The double blanks of 231, 236 and 239 and the
// trailing blank of 234 must therefore survive loading. Programs left out (235, 238, 245, 246) are
// not checked here. The lengths are the stored ones. LatencyTailAndSliceLengthWhenCurrent shows
// the lengths in use after setProgram: 232's 16384 becomes 65536 and 233's 49152 becomes 262144,
// while the stored 1s stay 1.
TEST(UserPresets, DescriptionsKeepEveryBlankAndTheStoredSliceLengths) {
    const struct {
        int program;
        const char* description;
        std::uint32_t sliceLength;
    } cases[] = {
        {231,
         "The distortion slider works backwards.  The high mix & hipass vol sliders mix the undistorted highs "
         "back into the signal.",
         1},
        {232, "Evil Triplets Speech Deconstructor", 16384},
        {233, "Extreme Wow & Flutter.", 49152},
        {234, "Flanger with feedback and echo. ", 24576},  // a trailing blank
        {236, "WaRpEd  Pitch Shifting & LFO Modulation", 49152},
        {237, "MultiVox effect using triangle wave and feedback.", 49152},
        {239, "Adjust delay time for faster or slower slap.  Add some feedback if desired.", 49152},
        {240, "Single Band Parametric Boost Eq", 1},
        {241, "Ring mod that follows the original pitch.", 24576},
        {242, "The signal is lowpass filtered to simulate telephone bandwidth.", 1},
        {243, "The signal is lowpass filtered to simulate telephone bandwidth.", 1},  // that of 242
        {244, "Saw LFO modulates delay inside a feedback loop, causing distortion, robotic and flanging effects.",
         49152},
        {247, "The amplitude envelope of the original sound modulates the noise filter cutoff.", 1},
        {248, "Very soupy. Great with drum loops.", 24576},
        {249, "Lots of pitch-shifting", 49152},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(bank()[c.program].description, c.description) << c.program;
        EXPECT_EQ(bank()[c.program].delaySliceLength, c.sliceLength) << c.program;
    }
}

// Each case gives program, module, on flag, source, kind, the left and right routes, and the left
// and right levels. Channels can differ, as in 242 module 3 with levels 10 and 1. Module 5 of 235
// is off, and module 4's slot 0 still aims at it.
TEST(UserPresets, ModulesHoldTheirSourceKindRoutesAndLevels) {
    const ModuleCase cases[] = {
        {231, 0, 1, sourceStereoInput, kindPower, 0, 0, 1.0f, 1.0f},
        {231, 1, 1, sourceNone, kindLowpass, 1, 1, 0.7f, 0.7f},
        {231, 2, 1, sourceStereoInput, kindHighpass, 1, 1, 3.62f, 3.62f},
        {232, 0, 1, sourceTriangle, kindDelay, 0, 0, 1.0f, 1.0f},
        {232, 2, 1, sourceNone, kindNone, 1, 1, 3.0f, 3.0f},
        {232, 3, 0, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},
        {232, 4, 1, sourceStereoInput, kindDelay, 1, 1, 1.5f, 1.5f},
        {233, 1, 1, sourceStereoInput, kindDelay, 1, 1, 2.75f, 2.75f},
        {234, 1, 1, sourceStereoInput, kindNone, 0, 0, 1.1999999f, 1.1999999f},
        {234, 4, 1, sourceNone, kindNone, 1, 1, 1.6999999f, 1.6999999f},
        {234, 5, 1, sourceNone, kindDelay, 0, 0, 1.0f, 1.0f},
        {235, 0, 1, sourceSine, kindNone, 0, 0, 0.3f, 0.3f},
        {235, 2, 1, sourceNone, kindDelay, 0, 0, 1.0f, 3.522f},
        {235, 5, 0, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},  // the off target of module 4's slot 0
        {236, 4, 1, sourceStereoInput, kindEnvelopeFollower, 1, 1, 0.533f, 0.533f},
        {237, 0, 1, sourceSawtooth, kindNone, 0, 0, 1.0f, 1.0f},  // "triangle" in the description
        {237, 2, 1, sourceNone, kindDelay, 1, 1, 3.342f, 3.342f},
        {238, 0, 1, sourceSine, kindDelay, 0, 0, 1.0f, 1.0f},
        {238, 1, 1, sourceStereoInput, kindBandpass, 1, 1, 1.1999999f, 1.1999999f},
        {239, 0, 1, sourceStereoInput, kindPower, 0, 0, 2.916f, 2.916f},
        {239, 2, 1, sourceNone, kindLowpass, 1, 1, 3.312f, 3.312f},
        {240, 0, 1, sourceStereoInput, kindNone, 1, 1, 0.5f, 0.5f},
        {241, 0, 1, sourceStereoInput, kindPitchTracker, 0, 0, 0.5f, 0.5f},
        {241, 5, 1, sourceStereoInput, kindDelay, 1, 1, 0.33499998f, 0.33499998f},
        {242, 3, 1, sourceNone, kindPower, 0, 0, 10.0f, 1.0f},
        {242, 5, 0, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},
        {242, 7, 1, sourceNone, kindLowpass, 1, 1, 11.0f, 11.0f},
        {243, 0, 0, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},  // module 0 is off
        {243, 5, 1, sourceTriangle, kindNone, 0, 0, 1.0f, 1.0f},
        {243, 6, 1, sourceStereoInput, kindNone, 0, 0, 0.19999999f, 1.0f},
        {244, 4, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 0.32f, 0.32f},
        {245, 4, 1, sourceSine, kindNone, 0, 0, 0.79999995f, 0.79999995f},
        {246, 0, 1, sourceSawtooth, kindSampleHold, 0, 0, 1.0f, 1.0f},
        {246, 2, 1, sourceNone, kindDelay, 1, 1, 0.59999996f, 0.59999996f},
        {247, 3, 1, sourceNoise, kindBandpass, 1, 1, 0.19999999f, 0.19999999f},
        {248, 2, 1, sourceStereoInput, kindBandpass, 1, 1, 2.3f, 1.8399999f},
        {248, 4, 1, sourceSawtooth, kindDelay, 0, 0, 1.0f, 1.0f},
        {249, 1, 1, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},
    };
    // These two options differ from the defaults that UtilitiesVibratoTest passes to
    // expectModules, so records of this category are held to them.
    expectModules(bank(), cases, {.flagAIsOn = true, .channelFlagsAreRoutes = true});
}

TEST(UserPresets, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Each case gives program, module, a pointer to one per-module array of the record, and the
    // value. Where a value differs from what its slider would write, the next tests list it. For
    // example, 233's slider 3 shows 0.8 and targets code 16 with factor 1, so setting it writes
    // 0.8. The stored 0.79999995 differs in its bits, which is why "s3 16" appears for 233.
    const SettingCase cases[] = {
        {231, 0, &R::powerExponent, 0.1f},
        {231, 1, &R::filterFrequency, 844.0f},
        {231, 2, &R::filterFrequency, 378.0f},
        {232, 0, &R::oscFrequency, 2.9f},
        {232, 0, &R::initialPhase, 2.565634f},  // 147 degrees
        {232, 0, &R::timeSamples, 6495.93f},
        {232, 1, &R::timeSamples, 2522.5203f},
        {232, 4, &R::timeSamples, 6548.8506f},
        {233, 0, &R::oscFrequency, 0.79999995f},  // a step below the 0.8 its slider shows
        {233, 0, &R::initialPhase, 1.4137167f},
        {233, 1, &R::timeSamples, 1684.6199f},
        {234, 0, &R::oscFrequency, 0.7f},   // slider 0 shows 0.655
        {234, 2, &R::timeSamples, 83.79f},  // slider 1 shows 1.852 ms
        {234, 5, &R::timeSamples, 10337.04f},
        {235, 1, &R::filterFrequency, 616.0f},
        {235, 2, &R::timeSamples, 1270.0801f},
        {235, 3, &R::filterFrequency, 1232.0f},
        {235, 4, &R::timeSamples, 2831.22f},  // not 2.2307692 x 28.8 ms
        {236, 0, &R::initialPhase, 1.3177236f},
        {236, 1, &R::timeSamples, 3276.6304f},
        {236, 4, &R::timeSamples, 4449.691f},
        {236, 4, &R::envelopeDecay, 0.99984425f},
        {236, 4, &R::envelopeThreshold, 0.099999994f},
        {237, 0, &R::oscFrequency, 0.9f},  // slider 0 shows 0.85
        {237, 2, &R::timeSamples, 1323.0f},
        {238, 0, &R::oscFrequency, 1.3f},
        {238, 0, &R::initialPhase, 0.034906585f},
        {238, 0, &R::timeSamples, 1764.0001f},
        {238, 1, &R::filterFrequency, 486.0f},
        {238, 2, &R::timeSamples, 1525.86f},
        {239, 0, &R::powerExponent, 1.1f},
        {239, 1, &R::timeSamples, 6615.0005f},
        {239, 2, &R::filterFrequency, 2786.0f},
        {240, 1, &R::filterFrequency, 1000.0f},
        {240, 1, &R::filterQ, 1.0f},  // slider 1 shows 1.0353
        {241, 0, &R::trackerInterval, 11091.15f},
        {241, 1, &R::oscFrequency, 1.0f},
        {241, 5, &R::timeSamples, 9261.0f},
        {242, 0, &R::filterQ, 2.0f},
        {242, 2, &R::filterFrequency, 2400.0f},
        {242, 2, &R::filterQ, 1.5f},
        {242, 3, &R::powerExponent, 0.7f},
        {242, 4, &R::timeSamples, 661.5f},
        {242, 4, &R::envelopeDecay, 0.9989527f},
        {242, 6, &R::filterFrequency, 300.0f},
        {242, 7, &R::filterFrequency, 6000.0f},
        {243, 2, &R::filterFrequency, 2984.0f},
        {243, 2, &R::filterQ, 4.5f},
        {243, 5, &R::oscFrequency, 5.1f},
        {244, 0, &R::oscFrequency, 5.4f},
        {244, 1, &R::timeSamples, 1997.7301f},
        {244, 4, &R::timeSamples, 20815.201f},
        {244, 4, &R::envelopeDecay, 0.9999667f},
        {244, 4, &R::envelopeThreshold, 0.099999994f},
        {245, 0, &R::timeSamples, 255.78001f},
        {245, 4, &R::oscFrequency, 8.0f},  // slider 2 shows 8.004
        {246, 0, &R::oscFrequency, 0.7f},
        {246, 0, &R::initialPhase, 0.09599311f},
        {246, 0, &R::timeSamples, 8687.7f},
        {246, 1, &R::timeSamples, 233.73001f},  // 5.3 ms, slider 3 shows 5.32
        {246, 2, &R::timeSamples, 370.43997f},
        {246, 4, &R::timeSamples, 1102.5f},
        {246, 4, &R::envelopeDecay, 0.99937147f},
        {246, 4, &R::envelopeThreshold, 0.103999995f},
        {247, 2, &R::timeSamples, 661.5f},
        {247, 3, &R::filterFrequency, 3000.0f},
        {248, 1, &R::timeSamples, 5512.5f},
        {248, 2, &R::filterFrequency, 556.0f},
        {248, 2, &R::filterQ, 8.0f},
        {248, 4, &R::oscFrequency, 3.1999998f},  // slider 3 shows 6.4
        {248, 4, &R::initialPhase, 0.05235988f},
        {248, 4, &R::timeSamples, 1764.0001f},
        {249, 0, &R::oscFrequency, 1.0f},
        {249, 2, &R::timeSamples, 617.4f},
        // Fields a row does not give, and a module without a row, keep the blank values.
        {231, 1, &R::timeSamples, 0.0f},
        {241, 0, &R::envelopeDecay, 0.98f},
        {243, 0, &R::powerExponent, 40.0f},
        {243, 0, &R::quantizeStep, 1.0f},
    };
    // The last four rows show that a module with no sheet row keeps the blank record. An example
    // is module 0 of 243, which is off, with powerExponent 40 and quantizeStep 1.
    expectSettings(bank(), cases);

    // The pitch tracker's lags are whole samples; other modules keep the blank lags.
    EXPECT_EQ(bank()[241].trackerMinLag[0], 86);
    // The maximum lag is twice the minimum, 172 = 2 × 86, both whole samples.
    EXPECT_EQ(bank()[241].trackerMaxLag[0], 172);
    // Module 5 of 241 is a delay, so its lags must stay at the blank values.
    expectBaseTrackerLags(bank()[241], 5);
}

// Each case gives program, module, slot, type, target module and amount. Unlike the Utilities
// test, this list does not require the target to be on: 235 module 4 slot 0 aims at module 5,
// which is off.
TEST(UserPresets, SlotsHoldTheirTypeTargetAndAmount) {
    // The last row is out of program order. It checks a slot of module 0 of 243, which is off and
    // keeps modNone aimed at module 1 with amount 1.
    const SlotCase cases[] = {
        {231, 0, 0, modAudioInput, 1, 1.0f},
        {232, 0, 0, modDelayTime, 1, 0.576f},
        {232, 1, 0, modAudioInput, 2, 0.078f},
        {232, 4, 0, modSlot0Amount, 0, 0.0f},  // depth modulation present, at amount 0.0
        {233, 2, 0, modAudioInput, 1, 0.23199998f},
        {234, 1, 0, modAudioInput, 2, 1.054f},
        {234, 1, 1, modAudioInput, 4, 1.0f},
        {234, 2, 0, modAudioInput, 1, 1.054f},
        {234, 5, 0, modAudioInput, 4, 1.1999999f},
        {235, 4, 0, modAudioInput, 5, 1.0f},  // aimed at the off module 5
        {235, 4, 1, modAudioInput, 1, 3.072f},
        {236, 2, 0, modAudioInput, 1, 0.454f},
        {236, 4, 0, modRing, 0, 0.30299997f},
        {237, 2, 0, modAudioInput, 1, 0.48799998f},
        {238, 2, 0, modAudioInput, 1, 0.92800003f},
        {239, 1, 0, modAudioInput, 1, 0.099999994f},  // into its own input
        {241, 0, 0, modFrequency, 1, 2.48f},
        {241, 1, 0, modRing, 2, 1.0f},
        {242, 3, 0, modAudioInput, 6, 1.0f},
        {242, 4, 0, modPower, 3, -1.0f},
        {243, 1, 0, modFilterFrequency, 2, 1.0f},
        {243, 5, 0, modRing, 6, 1.0f},
        {244, 2, 0, modAudioInput, 1, 1.4789999f},
        {244, 4, 0, modRing, 0, 1.25f},
        {245, 4, 0, modDelayTime, 0, 0.063f},  // slider 3 shows 6.26
        {246, 4, 0, modSlot0Amount, 0, 1.0f},
        {247, 2, 0, modFilterFrequency, 3, 1.0f},
        {248, 2, 0, modAudioInput, 1, 6.8159995f},
        {248, 4, 0, modFilterFrequency, 2, 1.155f},
        {249, 2, 0, modAudioInput, 1, 1.608f},  // slider 3 shows 160.82
        {249, 2, 1, modNone, 3, 1.0f},
        {243, 0, 0, modNone, 1, 1.0f},
    };
    expectSlots(bank(), cases);
}

// Each case gives program, slider, label, minimum, maximum, shown value and targets as {code,
// factor}. Moving a slider writes value × factor into each target. For example, 232's slider 3 at
// 148.5 ms gives code 21 148.5 × 0.9919192 = 147.3 ms, and 147.3 × 44.1 = 6495.93 samples, module
// 0's stored time. Code 51 gets 148.5 × 0.38518518 = 57.2 ms, which is 2522.52 samples for module
// 1.
TEST(UserPresets, SlidersHoldTheirLabelRangeValueAndTargets) {
    const SliderCase cases[] = {
        {231, 0, "Distor- tion", 0.0f, 1.0f, 0.1f, {{21, 1.0f}}},
        {231, 5, "", 0.0f, 0.0f, 0.0f, {}},
        {232, 2, "\xA1 InitPhase", 0.0f, 500.0f, 147.0f, {{19, 1.0f}}},
        {232, 3, "ms Time", 0.0f, 500.0f, 148.5f, {{141, 1.0f}, {21, 0.9919192f}, {51, 0.38518518f}}},
        {232, 4, "Evilness", 0.0f, 10.0f, 0.0f, {{146, 1.0f}}},
        {232,
         5,
         "Output Volume",
         0.0f,
         200.0f,
         150.0f,
         {{153, 1.0f}, {154, 1.0f}, {63, 2.0f}, {64, 2.0f}, {93, 2.0f}, {94, 2.0f}}},
        {233, 3, "LFO Freq", 0.2f, 5.0f, 0.8f, {{16, 1.0f}}},
        {233, 4, "\xA1 InitPhase", 0.0f, 500.0f, 81.0f, {{19, 1.0f}}},
        {234, 0, "LFO on flange", 0.1f, 1.0f, 0.655f, {{16, 1.0f}}},
        {234, 2, "Feedback flange", 0.0f, 106.0f, 105.364f, {{56, 1.0f}, {86, 1.0f}}},
        {235, 1, "Short delay ms", 0.0f, 200.0f, 28.8f, {{81, 1.0f}, {141, 2.2307692f}}},
        {236, 2, "Feedback", 0.0f, 70.0f, 45.36f, {{86, 1.0f}}},
        {236,
         5,
         "Output Volume",
         0.0f,
         250.0f,
         200.0f,
         {{63, 1.0f}, {64, 1.0f}, {93, 1.0f}, {94, 1.0f}, {153, 0.26666668f}, {154, 0.26666668f}}},
        {237, 3, "Feed- Forward", 0.0f, 50.0f, 41.6f, {{56, 1.0f}}},
        {237, 5, "Output Volume", 0.0f, 300.0f, 260.0f, {{63, 1.0f}, {64, 1.0f}, {93, 1.2853471f}, {94, 1.2853471f}}},
        {238, 4, "Delay times ms", 0.0f, 200.0f, 40.0f, {{21, 1.0f}, {81, 0.86499995f}}},
        {239, 4, "Output Volume", 0.0f, 350.4f, 175.2f, {{63, 1.0f}, {64, 1.0f}, {93, 1.890411f}, {94, 1.890411f}}},
        {239, 5, "", 0.0f, 0.0f, 0.0f, {}},
        {240, 1, "Filter Q Width", 1.0f, 20.0f, 1.0353f, {{52, 1.0f}}},
        {241, 2, "Tracker Time ms", 20.0f, 500.0f, 251.5f, {{19, 1.0f}}},
        {241,
         4,
         "Output Volume",
         0.0f,
         160.0f,
         130.0f,
         {{93, 1.0f}, {154, 1.0f}, {183, 0.258f}, {184, 0.258f}, {94, 1.0f}, {153, 1.0f}}},
        {242,
         2,
         "LowPass Freq Hz",
         50.0f,
         12000.0f,
         1800.0f,
         {{21, 1.0f}, {81, 1.3333334f}, {51, 1.6666666f}, {231, 3.3333333f}}},
        {242, 3, "Filter Q Slope", 1.0f, 4.0f, 2.0f, {{22, 1.0f}, {52, 0.5f}, {82, 0.75f}, {202, 0.5f}, {232, 0.5f}}},
        {242, 4, "Output Volume", 0.0f, 1500.0f, 1100.0f, {{243, 1.0f}, {244, 1.0f}}},
        {243, 2, "Wow Freq.", 40.0f, 4000.0f, 2984.0f, {{81, 1.0f}}},
        {245, 2, "Vibrato Rate Hz", 0.5f, 12.0f, 8.004f, {{136, 1.0f}}},
        {245, 3, "Vibrato Depth", 0.0f, 20.0f, 6.26f, {{146, 1.0f}}},
        {246, 1, "Feed- forward", 0.0f, 123.3f, 123.3f, {{56, 1.0f}}},
        {246, 3, "Delay time ms", 0.0f, 20.0f, 5.32f, {{51, 1.0f}, {81, 1.5849055f}}},
        {247, 1, "Filter Q Slope", 1.0f, 10.0f, 1.0f, {{112, 1.0f}}},
        {248, 1, "Lowpass Freq hz", 550.0f, 560.0f, 556.0f, {{81, 1.0f}}},  // sets a bandpass
        {248, 2, "Feedback", 660.0f, 681.6f, 681.6f, {{86, 1.0f}}},
        {248,
         5,
         "Output Volume",
         0.0f,
         250.0f,
         230.0f,
         {{63, 1.0f}, {34, 0.5f}, {93, 1.0f}, {94, 0.8f}, {64, 1.0f}, {33, 0.5f}}},
        {249, 0, "LFO Freq  hz", 0.2f, 10.0f, 1.0f, {{16, 1.0f}}},
        {249, 3, "Feedback", 0.0f, 170.0f, 160.82f, {{86, 1.0f}}},
    };
    // Entries after the listed targets are checked against the pattern this option names. That
    // pattern differs from the one the Utilities and Vibrato records are held to.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsOne});
}

// The fields that a program stores apart from what its slider writes at the value the slider shows, and
// no others: each program runs with these until the slider is first set.
TEST(UserPresets, OnlyTheSheetsParticularFieldsDifferFromTheirSliders) {
    // Each entry is written "s<slider> <code>", sliders ascending and targets in their stored
    // order. EXPECT_EQ compares whole vectors, so order counts. For example, 235's slider 1 shows
    // 28.8 with factor 2.2307692 on code 141. That gives 64.246 ms, or about 2833.26 samples,
    // while module 4 stores 2831.22, so "s1 141" is listed. An empty list means every target
    // already holds what its slider writes.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {231, {}},
        {232, {}},
        {233, {"s1 51", "s2 86", "s3 16"}},           // delay time, return, LFO rate a step or two below
        {234, {"s0 16", "s1 81", "s2 56", "s2 86"}},  // 0.7 Hz, 83.79 samples, 1.054 twice
        {235, {"s1 141"}},                            // module 4's 2831.22 samples
        {236, {"s2 86", "s5 153", "s5 154"}},         // feedback 0.454, module 4 at 0.533
        {237, {"s0 16", "s4 86", "s5 93", "s5 94"}},  // 0.9 Hz, 0.48799998, 3.342
        {238, {}},
        {239, {}},
        {240, {"s1 52"}},             // Q 1.0
        {241, {"s4 183", "s4 184"}},  // module 5 at 0.33499998
        {242, {}},
        {243, {}},
        {244, {}},
        {245, {"s2 136", "s3 146"}},  // 8.0 Hz, depth 0.063
        {246, {"s3 51", "s3 81"}},    // the delay times of 5.3 ms
        {247, {}},
        {248, {"s3 136"}},  // 3.1999998 Hz
        {249, {"s3 86"}},   // 1.608
    };
    // One effect serves every program. fieldsApartFromTheirSliders copies the loaded record back
    // after each program, so no slider write carries over to the next case.
    Effect e;
    for (const auto& [program, apart] : cases)
        EXPECT_EQ(tremolo_user::fieldsApartFromTheirSliders(e, program), apart) << program;
}

// Each case gives program, latency in ms, tail in samples (0 unbounded) and the slice length in
// use. The bounded tails are all 66150, which is 1.5 s at 44100 Hz.
TEST(UserPresets, LatencyTailAndSliceLengthWhenCurrent) {
    const tremolo_user::WhenCurrent cases[] = {
        {231, 0.0, 66150, 1},  {232, 57.2, 0, 65536},  {233, 38.2, 0, 262144},    {234, 0.0, 0, 131072},
        {235, 0.0, 0, 131072}, {236, 74.3, 0, 262144}, {237, 0.0, 0, 262144},     {238, 0.0, 0, 131072},
        {239, 0.0, 0, 262144}, {240, 0.0, 66150, 1},   {241, 0.0, 66150, 131072}, {242, 0.0, 66150, 1},
        {243, 0.0, 66150, 1},  {244, 45.3, 0, 262144}, {245, 5.8, 0, 262144},     {246, 5.3, 0, 131072},
        {247, 0.0, 0, 1},  // the noise reaches the buses
        {248, 0.0, 0, 131072}, {249, 0.0, 0, 262144},
    };
    // expectWhenCurrent calls setProgram itself, so one effect can walk every program in turn.
    Effect e;
    for (const auto& c : cases) tremolo_user::expectWhenCurrent(e, c);

    // Once the only send of program 233's loop back into module 1 is 0.0, the tail is bounded again.
    e.effect.setProgram(233);
    // Parameter 2 is slider 2 of 233, whose target code 86 is listed as apart in the slider test.
    // Setting it to 0 removes the send named in the comment above.
    e.effect.setParameter(2, 0.0f);
    // Rendering a silent block lets the effect apply the moved slider before the tail is read, as
    // in the half-way checks below.
    e.render(64, 0.0f, 0.0f);
    // 66150 is the same bounded tail the other programs report.
    EXPECT_EQ(e.effect.getTailSize(), 66150);
}

// Each slider's curve comes from its first target. The comments name the kind of field that target
// reaches.
TEST(UserPresets, SliderCurvesFollowTheirFirstTargets) {
    Effect e;
    const struct {
        int program, s;
        std::uint32_t curve;
    } curves[] = {
        {237, 0, curveSquare},                       // a rate below 30 Hz
        {239, 3, curveCube},                         // a lowpass frequency
        {240, 0, curveCube},                         // a bandpass frequency
        {240, 1, curveLinear}, {243, 0, curveCube},  // a rate of up to 100 Hz
        {243, 1, curveLinear}, {243, 2, curveCube},   {243, 3, curveLinear},
        {243, 4, curveLinear}, {244, 1, curveLinear},  // a delay time
        {244, 4, curveLinear},                         // an envelope time
        {245, 2, curveSquare}, {245, 3, curveLinear},
    };
    // setProgram is called for each row, so sliderCurve reflects that program's sliders only.
    for (const auto& c : curves) {
        e.effect.setProgram(c.program);
        EXPECT_EQ(e.effect.sliderCurve[c.s], c.curve) << c.program << " slider " << c.s;
    }

    // Half way up: a quarter of the range for the square curve, an eighth for the cube.
    const struct {
        // Each case gives program, slider, module, field and the value expected once the slider is
        // at 0.5. With the square curve, 0.5² = 0.25 of the span is added to the minimum; with the
        // cube curve, 0.5³ = 0.125.
        int program, parameter, m;
        ModuleFloats field;
        float expected;
    } halfWay[] = {
        {237, 0, 0, &ourSettingsRecord::oscFrequency, 2.65f},
        {239, 3, 2, &ourSettingsRecord::filterFrequency, 901.25f},
        {240, 0, 1, &ourSettingsRecord::filterFrequency, 267.5f},
    };
    for (const auto& c : halfWay) {
        SCOPED_TRACE(c.program);
        e.effect.setProgram(c.program);
        e.effect.setParameter(c.parameter, 0.5f);
        // Rendering applies the 0.5 before the record is read, as in the tail check above.
        e.render(64, 0.0f, 0.0f);
        // The pointer to member selects the per-module array, and the module index then selects
        // its entry.
        EXPECT_FLOAT_EQ((e.record().*c.field)[c.m], c.expected);
    }
    Effect fresh;  // the moves above stay in the bank's records
    // getParameter maps the stored 1000 Hz back through the cube curve. 0.791³ ≈ 0.495, so 1000 Hz
    // lies at about half of slider 0's span.
    fresh.effect.setProgram(240);
    EXPECT_NEAR(fresh.effect.getParameter(0), 0.791, 1e-3);  // the stored 1000 Hz
}

// Program 239 leaves slider 5 unused: the host reads 0 and writing it changes nothing.
TEST(UserPresets, AnUnusedSliderReadsZeroAndTakesNoValue) {
    Effect e;
    e.effect.setProgram(239);
    // A full copy of the record, compared byte for byte below, so any field the write touched
    // would show.
    const ourSettingsRecord before = e.record();
    EXPECT_EQ(e.effect.getParameter(5), 0.0f);
    e.effect.setParameter(5, 0.75f);
    // Called directly, without rendering, so the check depends only on the parameter update and
    // not on processing.
    e.effect.UpdateParameters();
    EXPECT_EQ(std::memcmp(&before, &e.record(), sizeof before), 0);
}

// Program 249 takes the left input into both channels of its first module and never reads the right one:
// a right input alone gives what silence gives (the engine's tiny anti-denormal offsets).
TEST(UserPresets, WeirdChorusIgnoresTheRightInput) {
    // Each render builds a fresh effect. Oscillators and delay lines then start from the same
    // state, so outputs of different inputs can be compared sample for sample.
    const auto render = [](float left, float right) {
        Effect e;
        e.effect.setProgram(249);
        return e.render(4096, left, right);
    };
    const Effect::Output silence = render(0.0f, 0.0f);
    const Effect::Output rightOnly = render(0.0f, 0.5f);
    // Exact vector equality: the right input must not change even the anti-denormal offsets.
    EXPECT_EQ(rightOnly.left, silence.left);
    EXPECT_EQ(rightOnly.right, silence.right);

    const Effect::Output leftOnly = render(0.5f, 0.0f);
    // The left input reaches the left output from the very first frame.
    EXPECT_GT(leftOnly.left[0], 0.1f);
    // Both outputs are identical, since only the left input feeds both channels.
    EXPECT_EQ(leftOnly.left, leftOnly.right);
}

}  // namespace
