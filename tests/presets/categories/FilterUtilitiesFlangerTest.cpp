// Stored field values of the "Filter Utilities" (91 to 107) and "Flanger" (108 to 122) programs, taken from
// their preset sheets, and the cleared record that holds every field the sheets leave out. Floats are
// written as the sheets' decimals.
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

// The program numbers form half-open ranges: Filter Utilities run from 91 up to but not including
// 108, which is 17 programs, matching the 17 names below and the count in its category row.
constexpr int kFirstFilterUtility = 91;
// Flanger programs run from 108 up to kEnd, which is 15 programs, matching the 15 entries of
// kFlangerNames.
constexpr int kFirstFlanger = 108;
// One past the last Flanger program, 122; every loader range and program loop here stops before
// it.
constexpr int kEnd = 123;

// The two categories' records, written into a bank whose bytes were not cleared.
const Bank& bank() {
    // A function-local static, so the bank is built on the first call and then shared by every
    // test in this file. 0xA5 is passed as the bytes the bank held before loading, so a field that
    // neither loader writes would not read back as zero in the clearing test. Each loader gets its
    // own half-open program range.
    static const Bank records = loadedBank(0xA5, {{LoadFilterUtilitiesPresets, kFirstFilterUtility, kFirstFlanger},
                                                  {LoadFlangerPresets, kFirstFlanger, kEnd}});
    return records;
}

// Names of programs 91 to 107, in program order, handed to expectCategory together with the
// category row.
const char* const kFilterUtilityNames[] = {
    "Bandpass",          "Cardboard Tube",      "DC Offset Filter", "Highpass",          "Lowpass",
    "Notch Filter",      "Phone Bandwidth",     "Pseudo-Stereo",    "Simple Graphic EQ", "SimpleNoiseReduction",
    "SingleEndNoiseRed", "Swept 4Pole Lowpass", "Swept Bandpass",   "Swept Lowpass",     "Vocal Pop Remover",
    "Whisper",           "Wind Noise Filter",
};
const char* const kFlangerNames[] = {
    "Echo+Flange",
    "EnvFol->ExtFlangeEcho",
    "ExtremeFlange+Echo",
    "ExtrFlange+EchoExpl",
    "Flange+Echo",
    "Flange1",
    "Flange2",
    "FlangeVerb",
    "Yorl Flangers",
    "Random Flange",
    "Submarine",
    "Tape Flange",
    "Thru-Zero Flange",
    "VocalFlange",
    "2 to 1 Flange",
};

TEST(FilterUtilities, TheCategoryRowAndTheProgramNamesAreTheSheets) {
    // 91 and 17 are this category's first program and count. The Flanger row below starts at 108 =
    // 91 + 17, so the two categories sit back to back with no gap.
    expectCategory(bank(), {6, "Filter Utilities", 91, 17, LoadFilterUtilitiesPresets}, kFilterUtilityNames);
}

TEST(Flanger, TheCategoryRowAndTheProgramNamesAreTheSheets) {
    expectCategory(bank(), {7, "Flanger", 108, 15, LoadFlangerPresets}, kFlangerNames);
}

TEST(FilterUtilitiesAndFlanger, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Each row gives the program, module, enabled flag, source and kind, then the left and right
    // route and the left and right level. Only the listed modules are checked. A row of zeros
    // after the module number means that module is off. A decimal such as 1.9599999f or
    // 0.59999996f names the float one step below 1.96f or 0.6f, which keeps the exact value the
    // loader stores. Program 98 routes module 0 only left and module 7 only right.
    const ModuleCase cases[] = {
        {91, 0, 1, sourceStereoInput, kindBandpass, 1, 1, 0.55f, 0.55f},
        {92, 1, 1, sourceNone, kindDelay, 0, 0, 0, 0},
        {92, 6, 1, sourceNone, kindLowpass, 1, 1, 4.6f, 4.6f},
        {92, 3, 0, 0, 0, 0, 0, 0, 0},
        {93, 2, 1, sourceNone, kindHighpass, 1, 1, 1.9599999f, 1.9599999f},
        {96, 7, 1, sourceNone, kindHighpass, 1, 1, 11.5f, 11.5f},
        {98, 0, 1, sourceStereoInput, kindBandpass, 1, 0, 1.4f, 0},
        {98, 7, 1, sourceStereoInput, kindBandpass, 0, 1, 0, 1.4f},
        {99, 3, 1, sourceStereoInput, kindBandpass, 1, 1, 1.5999999f, 1.5999999f},
        {100, 0, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 0, 0},
        {102, 2, 1, sourceStereoInput, kindNone, 1, 1, 0.39999998f, 0.39999998f},
        {102, 5, 1, sourceStereoInput, kindLowpass, 1, 1, 0.59999996f, 0.59999996f},
        {103, 1, 1, sourceStereoInput, kindBandpass, 1, 1, 10, 10},
        {106, 1, 1, sourceNone, kindLowpass, 1, 1, 4, 4},
        {107, 0, 0, 0, 0, 0, 0, 0, 0},  // its one module is module 2
        {107, 2, 1, sourceStereoInput, kindHighpass, 1, 1, 1.8f, 1.8f},
        {108, 1, 1, sourceNone, kindNone, 1, 1, 1.8f, 1.8f},
        {108, 3, 0, 0, 0, 0, 0, 0, 0},
        {109, 0, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 0, 0},
        {109, 4, 1, sourceNone, kindNone, 1, 1, 0.59999996f, 0.59999996f},
        {110, 4, 1, sourceNone, kindNone, 1, 1, 0.25f, 0.25f},
        {111, 4, 1, sourceNone, kindNone, 1, 1, 1.5f, 1.5f},
        {112, 4, 1, sourceNone, kindNone, 1, 1, 1.65f, 1.65f},
        {113, 2, 1, sourceNone, kindDelay, 1, 1, 2.25f, 2.25f},
        {114, 1, 1, sourceStereoInput, kindNone, 1, 1, 2.2f, 2.2f},
        {115, 2, 1, sourceStereoInput, kindDelay, 1, 1, 3.8f, 3.8f},
        {115, 3, 0, 0, 0, 0, 0, 0, 0},
        {116, 0, 0, 0, 0, 0, 0, 0, 0},
        {116, 2, 1, sourceNone, kindDelay, 1, 1, 1.1999999f, 1.1999999f},
        {116, 4, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 0, 0},
        {117, 4, 1, sourceNoise, kindLowpass, 0, 0, 0, 0},
        {118, 6, 1, sourceNone, kindDelay, 1, 1, 1.8f, 1.8f},
        {119, 2, 1, sourceNone, kindDelay, 1, 1, 2.6f, 2.6f},
        {120, 0, 1, sourceStereoInput, kindNone, 0, 0, 0, 0},
        {120, 5, 1, sourceNone, kindDelay, 1, 1, 3.3999999f, 3.3999999f},
        {121, 0, 1, sourceTriangle, kindNone, 0, 0, 0, 0},
        {121, 1, 1, sourceLeftInput, kindNone, 0, 0, 0, 0},
        {121, 6, 1, sourceNone, kindDelay, 1, 1, 3.6999998f, 3.6999998f},
        {122, 1, 1, sourceLeftInput, kindNone, 1, 0, 1.1999999f, 0},
        {122, 5, 1, sourceRightInput, kindNone, 0, 1, 0, 1.1999999f},
        {122, 6, 1, sourceNone, kindDelay, 0, 1, 0, 1.1999999f},
    };
    expectModules(bank(), cases);
}

TEST(FilterUtilitiesAndFlanger, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Each row gives a program, a module, a field of ourSettingsRecord as a pointer to member, and
    // the expected value. The timeSamples values match a slider in ms times 44.1, at the 44100
    // rate checked below. For example, 116's "EnvFol Time ms" slider stands at 60 and its module 4
    // holds 2646. Likewise, 111's delay slider stands at 278.5 and its module 2 holds 12281.851.
    // The value 3.1415927f is π as a float.
    const SettingCase cases[] = {
        {92, 1, &R::timeSamples, 141.12001f},
        {92, 6, &R::filterFrequency, 350},
        {92, 6, &R::filterQ, 0.1f},
        {94, 0, &R::filterFrequency, 500},
        {95, 0, &R::filterQ, 1},
        {96, 3, &R::filterFrequency, 200},
        {96, 6, &R::filterQ, 1},  // slider 1 stands at 0.956
        {97, 0, &R::filterQ, 2},  // slider 3 stands at 2.002
        {97, 1, &R::filterFrequency, 3000},
        {97, 2, &R::filterFrequency, 2400},
        {97, 2, &R::filterQ, 1.5f},
        {98, 7, &R::filterFrequency, 12800},
        {100, 0, &R::timeSamples, 220.50002f},
        {100, 0, &R::envelopeDecay, 0.9968614f},
        {100, 0, &R::envelopeThreshold, 0},
        {100, 1, &R::filterFrequency, 7000},
        {100, 1, &R::filterQ, 0.25f},
        {101, 1, &R::filterQ, 0.2f},  // slider 4 stands at 0.25
        {102, 0, &R::oscFrequency, 1},
        {102, 0, &R::initialPhase, 3.1415927f},
        {102, 1, &R::filterQ, 10},
        {103, 0, &R::oscFrequency, 0.19999999f},
        {103, 1, &R::filterQ, 40},  // slider 3 stands at 40.04
        {104, 0, &R::initialPhase, 3.1415927f},
        {104, 1, &R::filterQ, 40},
        {105, 0, &R::filterQ, 2},
        {106, 0, &R::filterFrequency, 3700},
        {106, 1, &R::filterFrequency, 5000},
        {107, 2, &R::filterFrequency, 150},
        {108, 0, &R::oscFrequency, 0.29999998f},
        {108, 0, &R::initialPhase, 0},
        {108, 2, &R::timeSamples, 66.15f},
        {108, 5, &R::timeSamples, 8820},
        {109, 0, &R::timeSamples, 1323},
        {109, 0, &R::envelopeDecay, 0.9994762f},
        {109, 2, &R::timeSamples, 661.5f},
        {111, 0, &R::oscFrequency, 0.39999998f},  // slider 0 stands at 0.4
        {111, 2, &R::timeSamples, 12281.851f},
        {114, 2, &R::timeSamples, 132.3f},
        {115, 4, &R::timeSamples, 3307.5002f},
        {115, 5, &R::timeSamples, 2690.1f},
        {115, 6, &R::timeSamples, 3483.9001f},
        {116, 2, &R::timeSamples, 88.200005f},
        {116, 4, &R::timeSamples, 2646},
        {116, 4, &R::envelopeDecay, 0.9997381f},
        {117, 4, &R::filterFrequency, 1},
        {117, 4, &R::filterQ, 1},
        {118, 0, &R::oscFrequency, 0.7f},
        {118, 2, &R::timeSamples, 220.50002f},
        {120, 1, &R::oscFrequency, 0.29999998f},  // slider 0 stands at 0.3
        {121, 0, &R::oscFrequency, 0.7f},
        {121, 4, &R::oscFrequency, -0.39999998f},
        {121, 6, &R::timeSamples, 264.6f},
        {122, 0, &R::oscFrequency, 0.59999996f},  // slider 0 stands at 0.6
        {122, 4, &R::oscFrequency, 0.29999998f},  // slider 1 stands at 0.3
    };
    expectSettings(bank(), cases);
}

TEST(FilterUtilitiesAndFlanger, SlotsHoldTheirTypeTargetAndAmount) {
    // Each row gives the program, module, slot, modulation type, target and amount. The target is
    // a module number, as the notes on 115 and 118 show, so slot 1 of 92's module 2 feeds module
    // 6, its lowpass. Several amounts match their slider divided by 100 and scaled by the slider's
    // factor. For example, 121's "DelayMod Depth" stands at 60 with factor 0.56666666 on code 146,
    // and slot 0 of 121's module 4 holds 0.34. In the same way, 117's 1500 on code 146 gives 15.
    const SlotCase cases[] = {
        {92, 0, 0, modAudioInput, 2, 1},
        {92, 0, 1, modNone, 0, 0},         // a dash: the cleared target and amount
        {92, 1, 0, modAudioInput, 2, -1},  // slider 1 stands at -99.96
        {92, 2, 1, modAudioInput, 6, 1},
        {93, 1, 0, modAudioInput, 2, 2},
        {96, 5, 1, modAudioInput, 7, 2.5f},
        {97, 0, 0, modAudioInput, 1, 1},
        {100, 0, 0, modFilterFrequency, 1, 0.9f},
        {102, 0, 0, modFilterFrequency, 1, 0.59999996f},
        {102, 0, 1, modNone, 0, 0},
        {102, 1, 0, modAudioInput, 5, 1},
        {104, 0, 0, modFilterFrequency, 1, 0.59999996f},
        {106, 0, 0, modAudioInput, 1, 1},
        {108, 0, 0, modDelayTime, 2, 1},
        {108, 1, 0, modAudioInput, 2, 1.1f},  // slider 2 stands at 110.025
        {108, 2, 0, modAudioInput, 1, 1.1f},
        {108, 4, 1, modAudioInput, 1, 1},
        {108, 5, 0, modAudioInput, 4, 1.0009999f},  // slider 4 stands at 100.05
        {109, 0, 0, modDelayTime, 2, 0.5f},
        {109, 1, 0, modAudioInput, 2, 1.38f},
        {109, 5, 0, modAudioInput, 4, 1.9799999f},
        {111, 1, 0, modAudioInput, 2, 1.1999999f},
        {112, 2, 0, modAudioInput, 1, 1.1f},  // slider 2 stands at 110.04
        {114, 0, 0, modDelayTime, 2, 0.9f},
        {114, 2, 0, modAudioInput, 1, 0.32999998f},
        {115, 2, 0, modAudioInput, 2, 1},
        {115, 6, 1, modAudioInput, 3, 1},  // aimed at module 3, which is off
        {116, 4, 0, modDelayTime, 2, 0.5f},
        {117, 2, 0, modAudioInput, 1, 1.4f},
        {117, 4, 0, modDelayTime, 2, 15},
        {118, 0, 0, modDelayTime, 2, 0.98999995f},
        {118, 4, 0, modAudioInput, 4, -1.75f},
        {118, 6, 1, modAudioInput, 3, 1},  // aimed at module 3, which is off
        {119, 2, 0, modAudioInput, 1, -0.24f},
        {120, 0, 1, modAudioInput, 5, 1},
        {120, 1, 0, modDelayTime, 5, 0.5f},
        {120, 5, 0, modAudioInput, 0, 0.5f},
        {121, 4, 0, modDelayTime, 6, 0.34f},
        {121, 6, 0, modAudioInput, 5, 0.45f},
        {122, 2, 0, modAudioInput, 1, 1.25f},
        {122, 6, 0, modAudioInput, 5, 1.25f},
    };
    expectSlots(bank(), cases);
}

TEST(FilterUtilitiesAndFlanger, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Each row gives the program, slider, label, minimum, maximum and value, then its targets as
    // {code, factor} pairs. Codes step by 30 from one module to the next: 98's "Lowest Band Hz"
    // reaches 21, 51 and so on up to 231, one code per module 0 to 7, with factors doubling from 1
    // to 128. For 115's "Long Delay ms" at 61, the factors 1, 1.2295082 and 1.295082 give 61, 75
    // and 79 on its three codes. Labels are written as stored, including the double blank in
    // "Flange LFO  hz".
    const SliderCase cases[] = {
        {91, 0, "Cutoff Freq Hz", 20, 5000, 500, {{21, 1}}},
        {92, 1, "Feedback", -120, 0, -99.96f, {{56, 1}}},
        {93, 0, "Cutoff Freq hz", 10, 100, 10, {{21, 1}, {51, 1}, {81, 1}}},
        {93, 1, "Filter Q slope", 1, 2, 1, {{22, 1}, {52, 1}}},
        {96,
         1,
         "Notch Q",
         1,
         2,
         0.956f,  // below its own range
         {{22, 1}, {52, 1}, {82, 1}, {142, 1}, {172, 1}, {202, 1}, {112, 1}, {232, 1}}},
        {96,
         2,
         "Feedfwd Gain",
         0,
         300,
         250,
         {{26, 1},
          {29, 1},
          {56, 1},
          {59, 1},
          {86, 1},
          {89, 1},
          {146, 1},
          {149, 1},
          {176, 1},
          {179, 1},
          {116, 1},
          {119, 1}}},
        {97, 1, "Lowpass Freq Hz", 100, 5000, 2400, {{81, 1}}},
        {97, 3, "Q Slope", 1, 4, 2.002f, {{22, 1}, {82, 0.75f}, {52, 0.5f}}},
        {98,
         0,
         "Lowest Band Hz",
         4,
         120,
         100,
         {{21, 1}, {51, 2}, {81, 4}, {111, 8}, {141, 16}, {171, 32}, {201, 64}, {231, 128}}},
        {98,
         2,
         "Output Volume",
         0,
         300,
         140,
         {{33, 1}, {64, 1}, {93, 1}, {124, 1}, {153, 1}, {184, 1}, {213, 1}, {244, 1}}},
        {99, 4, "1.6 kHz level", 0, 400, 160, {{153, 1}, {154, 1}}},
        {99, 5, "3.2 kHz & above", 0, 400, 160, {{183, 1}, {184, 1}, {213, 1}, {214, 1}, {243, 1}, {244, 1}}},
        {100, 3, "Q Slope", 0, 0.5f, 0.25f, {{52, 1}}},
        {101, 1, "EnvFol Thresh", 0, 100, 0, {{22, 1}}},
        {101, 4, "Lowpass Q", 0, 2, 0.25f, {{52, 1}}},
        {102, 0, "LFO Freq Hz", 0.1f, 2, 1, {{16, 1}}},
        {103, 0, "Sweep Freq Hz", 0.1f, 0.59999996f, 0.19999999f, {{16, 1}}},
        {103, 3, "Bandpass Q", 20, 80, 40.04f, {{52, 1}}},
        {104, 5, "Wet Mix", 0, 300, 100, {{63, 1}, {64, 1}}},
        {106, 0, "Lowpass Freq Hz", 10, 7400, 3700, {{21, 1}}},  // drives the highpass
        {106, 2, "Hipass Freq Hz", 10, 10000, 5000, {{51, 1}}},  // drives the lowpass
        {107, 0, "Cutoff Freq Hz", 20, 500, 150, {{81, 1}}},
        {108, 0, "Flange LFO  hz", 0.02f, 1, 0.29999998f, {{16, 1}}},
        {108, 2, "Flange Feedback", 0, 135, 110.025f, {{56, 1}, {86, 1}}},
        {108, 4, "Echo Feedback", 0, 150, 100.05f, {{176, 1}}},
        {109, 4, "Output Volume", 0, 100, 60, {{153, 1}, {154, 1}}},
        {111, 0, "Flange LFO  hz", 0.03f, 1, 0.4f, {{16, 1}}},
        {111, 1, "Flange Delay ms", 0, 557, 278.5f, {{81, 1}}},
        {112, 2, "Flange Feedback", 0, 120, 110.04f, {{56, 1}, {86, 1}}},
        {114, 0, "Flange Rate hz", 0.03f, 1, 0.25f, {{16, 1}}},
        {115, 3, "Long Delay ms", 0, 100, 61, {{171, 1}, {141, 1.2295082f}, {201, 1.295082f}}},
        {115,
         4,
         "Wet Mix",
         0,
         500,
         380,
         {{93, 1}, {94, 1}, {153, 1}, {154, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}}},
        {116, 3, "EnvFol Time ms", 5, 120, 60, {{141, 1}}},
        {117, 2, "DelayMod Depth", 0, 4000, 1500, {{146, 1}}},
        {118, 3, "Feedback", -175, 0, -175, {{86, 1}, {146, 1}, {176, 1}, {206, 1}}},
        {119, 2, "Feedback", -100, 0, -24, {{86, 1}}},
        {120, 0, "LFO rate hz", 0.03f, 1, 0.3f, {{46, 1}}},
        {120, 2, "Delay time ms", 0, 10, 3, {{141, 1}, {171, 1}}},
        {121, 1, "LFO 2 hz", -1, -0.03f, -0.39999998f, {{136, 1}}},
        {121, 2, "DelayMod Depth", 0, 100, 60, {{26, 1}, {146, 0.56666666f}}},
        {122, 1, "RFlange Rate hz", 0.03f, 1, 0.3f, {{136, 1}}},
        {122, 4, "Output Volume", 0, 200, 120, {{63, 1}, {93, 1}, {184, 1}, {214, 1}}},
    };
    // AfterTheList::codesZeroFactorsZero chooses how the entries after each row's target list are
    // checked. The Modular Synth test passes AfterTheList::oneZero here instead.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsZero});
}

TEST(FilterUtilitiesAndFlanger, ProgramsUseTheSlidersTheirSheetsList) {
    // Only these ten programs are checked. Each lists the sliders it uses, and every slider
    // outside its list must have a first target code of 0.
    const std::pair<int, std::vector<int>> cases[] = {
        {91, {0, 1, 2}},           {92, {0, 1, 2, 3, 4}},  {96, {0, 1, 2, 3}},     {99, {0, 1, 2, 3, 4, 5}},
        {101, {0, 1, 2, 3, 4, 5}}, {107, {0, 1, 2}},       {109, {0, 1, 2, 3, 4}}, {115, {0, 1, 2, 3, 4, 5}},
        {120, {0, 1, 2, 3, 4}},    {122, {0, 1, 2, 3, 4}},
    };
    for (const auto& [program, active] : cases) {
        for (int s = 0; s < kNumSliders; ++s) {
            // The trace names the program and slider, since one expectation serves every pair.
            SCOPED_TRACE(testing::Message() << "program " << program << " slider " << s);
            bool listed = false;
            // A linear search is enough, because no list holds more than six sliders.
            for (int a : active) listed = listed || a == s;
            // A slider counts as in use exactly when its first target code is non-zero, the same
            // test the clearing test uses to pick out unused sliders.
            EXPECT_EQ(bank()[program].sliderTarget[s][0] != 0, listed);
        }
    }
}

TEST(FilterUtilitiesAndFlanger, DescriptionsKeepEveryBlankAndQuote) {
    // Each text must match to the character. The trailing blanks of 91 and 107, the doubled blanks
    // of 101 and 102, and the escaped double quote of 92 are all part of the stored description.
    const TextCase cases[] = {
        {91, "Second-order bandpass filter. "},
        {92,
         "Simple physical model of an 11\" cardboard tube. Feedback controls the resonance of the comb filter; "
         "delay time varies length of tube."},
        {100,
         "Simple single-ended noise reduction. We track the amplitude envelope of the input and use it to "
         "control the cutoff of a bandpass filter. "},
        {101,
         "Simple single-ended noise reduction. When the amplitude envelope  tails off, we lower the cutoff of "
         "a bandpass filter."},
        {102,
         "This slowly sweeps a pair of lowpass filters in series.  Additional filters can be chained if "
         "desired."},
        {105,
         "Remove vocal pops ('P's and 'B's, etc.).  Highpass filters the signal to get rid of the strong low "
         "frequency burst."},
        {107, "A simple filter for removing low-frequency wind noise. "},
        {108, "Echo followed by Flanger."},
        {113, "Simple flanger "},
        {115, "Flanger feeds a series of 3 interconnected delays  for a reverberant flange effect."},
        {116,
         "Self-modulating flanger, in which the envelope of the signal  is used to modulate the flanger delay "
         "time. "},
        {118,
         "Flanger feeds a series of 3 interconnected delays for a reverberant metallic underwater sound. "
         "Adjust Flange Time for different effects."},
        {119, "Gentle tape flange.  Use for vocals, etc."},
        {121, "Double flange for vocals"},
    };
    expectDescriptions(bank(), cases);
}

// What the sheets leave out is the cleared record: the header, the engine's counters and the carried words
// and flags of every module, every field of a module that is off, the oscillator settings of a module that
// is no oscillator, the range and targets of a slider not in use.
TEST(FilterUtilitiesAndFlanger, EveryFieldTheSheetsLeaveOutIsCleared) {
    // This covers all 32 programs, 91 through 122, not only those named in the case tables above.
    for (int p = kFirstFilterUtility; p < kEnd; ++p) {
        SCOPED_TRACE(p);
        const ourSettingsRecord& r = bank()[p];
        // These header values are the same for every program of both categories.
        EXPECT_EQ(r.recordVersion, 6);
        EXPECT_EQ(r.recordMagic, 314159265u);
        EXPECT_EQ(r.recordFlags, 0x302);
        EXPECT_EQ(r.sampleRate, 44100);
        EXPECT_EQ(r.delaySliceLength, 0u);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(m);
            // Only sine and triangle sources count as oscillators here. Modules whose oscFrequency
            // the settings table sets, such as 102's module 0 or 121's module 4, must therefore
            // have one of these sources, or the frequency check below would fail.
            const bool oscillator = r.moduleSource[m] == sourceSine || r.moduleSource[m] == sourceTriangle;
            // An oscillator must carry rateHertz, and every other module must carry 0.
            EXPECT_EQ(r.rateUnit[m], oscillator ? rateHertz : 0);
            if (!oscillator) {
                // Both values must be 0 only for a module that is not an oscillator. An
                // oscillator's values are left to the settings cases, such as 108's module 0 with
                // phase 0.
                EXPECT_EQ(r.oscFrequency[m], 0.0f);
                EXPECT_EQ(r.initialPhase[m], 0.0f);
            }
            EXPECT_EQ(r.rateUnitApplied[m], 0);
            // The carried words and flags must be zero in every module, whether it is on or off.
            expectCarriedWords(r, m, {.wordA = 0, .wordB = 0, .floatA = 0.0f, .flagB = 0, .flagC = 0});
            EXPECT_EQ(r.moduleFlagA[m], 0);
            EXPECT_EQ(r.trackerMinLag[m], 0);
            EXPECT_EQ(r.trackerMaxLag[m], 0);
            EXPECT_EQ(r.quantizeStep[m], 0.0f);
            for (int c = 0; c < kNumChannels; ++c) {
                EXPECT_EQ(r.oscPhase[m][c], 0.0f);
                EXPECT_EQ(r.gainModCount[m][c], 0);
                EXPECT_EQ(r.filterFreqAbsCount[m][c], 0);
                EXPECT_EQ(r.oscFreqAbsCount[m][c], 0);
                EXPECT_EQ(r.channelFlagA[m][c], 0);
                // A level must be 0 only on an unrouted channel. A routed channel keeps the level
                // from its sheet, which the module cases check.
                if (r.outputRoute[m][c] == 0) {
                    EXPECT_EQ(r.outputLevel[m][c], 0.0f);
                }
            }
            for (int k = 0; k < kNumSlots; ++k) {
                // A slot of type modNone must also hold target 0 and amount 0, matching the dash
                // rows of the slot table.
                if (r.modType[m][k] != modNone) continue;
                EXPECT_EQ(r.modTarget[m][k], 0);
                EXPECT_EQ(r.modAmount[m][k], 0.0f);
            }
            // A module that is off has nothing set: no source or kind, both slots modNone, no
            // route, and zero time, frequency and Q.
            if (r.moduleEnabled[m] == 0) {
                EXPECT_EQ(r.moduleSource[m], 0);
                EXPECT_EQ(r.moduleKind[m], 0);
                EXPECT_EQ(r.modType[m][0], modNone);
                EXPECT_EQ(r.modType[m][1], modNone);
                EXPECT_EQ(r.outputRoute[m][0] + r.outputRoute[m][1], 0);
                EXPECT_EQ(r.timeSamples[m], 0.0f);
                EXPECT_EQ(r.filterFrequency[m], 0.0f);
                EXPECT_EQ(r.filterQ[m], 0.0f);
            } else {
                // An enabled module must hold exactly 1, so the flag is checked as a value and not
                // merely as non-zero.
                EXPECT_EQ(r.moduleEnabled[m], 1);
            }
        }
        for (int s = 0; s < kNumSliders; ++s) {
            // A slider with a first target code is in use, and its fields come from the sheets.
            // Every other slider must equal kClearedSlider in full.
            if (r.sliderTarget[s][0] != 0) continue;
            expectUnusedSlider(r, s, kClearedSlider);
        }
    }
}

}  // namespace
