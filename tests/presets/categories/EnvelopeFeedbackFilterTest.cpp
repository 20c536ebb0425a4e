// Stored values of the categories "Envelope Follower" (programs 54 to 62), "Feedback" (63 to 69) and "Filter
// Effects" (70 to 90), taken from their preset sheets. Floats are written as the sheets' decimals. Each category
// has its own tables; the checks are shared.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

constexpr int kFirst = 54;  // the first program of the three categories
constexpr int kEnd = 91;    // the first program after them

// Programs 54 to 90, written by the three loaders into a bank whose bytes were not cleared before.
const Bank& bank() {
    // The three loaders fill ranges that meet end to end, with the end excluded: 54 to 63, 63 to
    // 70 and 70 to 91. No program falls between them or in two of them. The fill byte 0xA5 is not
    // zero, so the final test's zeros can only come from the loaders.
    static const Bank records = loadedBank(
        0xA5,
        {{LoadEnvelopeFollowerPresets, 54, 63}, {LoadFeedbackPresets, 63, 70}, {LoadFilterEffectsPresets, 70, kEnd}});
    return records;
}

// One slot as a sheet lists it: modulation type, the module it aims at, and its amount.
struct SlotSheet {
    std::uint16_t type;
    std::int16_t target;
    float amount;
};
constexpr SlotSheet kDash{modNone, 0, 0};  // a slot the sheet leaves empty: modNone, cleared

// One row of a module table: source, kind, the two slots and the two outputs (route 0 where the sheet has a
// dash, and level 0 with it). A module with a row is on and counts its rates in Hz.
struct ModuleSheetRow {
    int program, m;
    std::uint16_t source, kind;
    SlotSheet slot0, slot1;
    std::uint16_t route0, route1;
    float level0, level1;
};

// For each row, the module is checked as on with its rate unit in Hz, then each of its two slots
// against slot0 and slot1. Modules without a row are not checked here; the final test holds them
// to zero.
void expectModuleRows(std::span<const ModuleSheetRow> rows) {
    for (const ModuleSheetRow& c : rows) {
        // The trace names program and module, so a failing slot check shows which row it came
        // from, on top of the slot number added inside the loop.
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m);
        const ourSettingsRecord& r = bank()[c.program];
        expectModule(r, {c.program, c.m, 1, c.source, c.kind, c.route0, c.route1, c.level0, c.level1},
                     {.rateUnit = rateHertz});
        // slots has two entries and the loop indexes it up to kNumSlots, so the loop relies on
        // kNumSlots being 2.
        const SlotSheet slots[] = {c.slot0, c.slot1};
        for (int k = 0; k < kNumSlots; ++k) {
            SCOPED_TRACE(testing::Message() << "slot " << k);
            expectSlot(r, {c.program, c.m, k, slots[k].type, slots[k].target, slots[k].amount});
        }
    }
}

// A slider's list of fewer than sixteen targets ends with code 0.
constexpr SliderRules kSliderRules{AfterTheList::oneZero};

// Sliders a sheet leaves out of its table: first code 0 and an empty label.
void expectInactive(int program, std::vector<int> sliders) {
    // Only the first target code and the label are checked here. Once entry 0 is code 0, the final
    // test requires each later entry of that slider, and its range and value, to be 0 too.
    for (int s : sliders) {
        EXPECT_EQ(bank()[program].sliderTarget[s][0], 0) << "program " << program << " slider " << s;
        EXPECT_STREQ(bank()[program].sliderLabel[s], "") << "program " << program << " slider " << s;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Envelope Follower

TEST(EnvelopeFollowerPresets, TheCategoryRowAndTheProgramNames) {
    // The nine names are listed in program order from 54, one for each of the row's nine programs.
    const char* const names[] = {
        "Ampl Env -> Freq Env", "DeClipper",  "Drums Gate Bass", "EnvFol -> Comb Filter", "EnvFol -> Ring Mod",
        "EnvFol->RingMod 2",    "EnvRemover", "Noise Gate",      "Subliminalizer"};
    // The three categories take rows 3, 4 and 5, after Delay's row 2.
    expectCategory(bank(), {3, "Envelope Follower", 54, 9, LoadEnvelopeFollowerPresets}, names);
}

TEST(EnvelopeFollowerPresets, ModulesHoldTheirSourceKindSlotsAndOutputs) {
    // Each row is program, module, source, kind, slot 0, slot 1, routes and levels. A modulator
    // with both routes 0 reaches the sound only through its slots. Program 54's envelope follower
    // in module 0, for example, acts through the frequency and amplitude of module 1. Unrouted
    // channels store level 0 here, where the Delay bank keeps 1.
    const ModuleSheetRow rows[] = {
        {54, 0, sourceStereoInput, kindEnvelopeFollower, {modFrequency, 1, 0.75f}, {modAmplitude, 1, 1}, 0, 0, 0, 0},
        {54, 1, sourceSine, kindPower, kDash, kDash, 1, 1, 1.1999999f, 1.1999999f},
        {55, 2, sourceNone, kindPower, {modFilterFrequency, 5, -0.93f}, kDash, 0, 0, 0, 0},
        {55, 4, sourceStereoInput, kindDelay, {modAudioInput, 5, 0.79999995f}, kDash, 0, 0, 0, 0},
        {55, 5, sourceNone, kindLowpass, kDash, kDash, 1, 1, 2, 2},
        // Bass on the left, drums on the right: one module on each bus.
        {56, 0, sourceRightInput, kindNone, kDash, kDash, 0, 1, 0, 0.39999998f},
        {56, 1, sourceRightInput, kindNone, {modAudioInput, 2, 5}, kDash, 0, 0, 0, 0},
        {56, 2, sourceNone, kindEnvelopeFollower, {modAmplitude, 6, 1}, kDash, 0, 0, 0, 0},
        {56, 6, sourceLeftInput, kindNone, kDash, kDash, 1, 0, 0.39999998f, 0},
        // The comb filter: module 1 sends to itself, module 2 goes to bus 1 inverted.
        {57, 0, sourceStereoInput, kindEnvelopeFollower, {modDelayTime, 2, 0.83399993f}, kDash, 0, 0, 0, 0},
        {57, 1, sourceStereoInput, kindNone, {modAudioInput, 1, 1}, {modAudioInput, 2, 1}, 1, 1, 1.3f, 1.3f},
        {57, 2, sourceStereoInput, kindDelay, {modAudioInput, 1, 2.083f}, kDash, 1, 1, 1.3f, -1.3f},
        {58, 1, sourceSine, kindNone, {modRing, 2, 1}, kDash, 0, 0, 0, 0},
        // A frequency modulation aimed at a module without an oscillator stays as stored.
        {59,
         4,
         sourceStereoInput,
         kindSampleHold,
         {modFrequency, 0, 1},
         {modFrequency, 1, 4.87f},
         1,
         1,
         0.79999995f,
         0.79999995f},
        {60, 0, sourceStereoInput, kindEnvelopeFollower, {modAudioInput, 4, -1.5f}, kDash, 0, 0, 0, 0},
        {60, 2, sourceNone, kindNone, kDash, kDash, 1, 1, 1.1f, 1.1f},
        {60, 4, sourceNone, kindDcOffset, {modAmplitude, 2, 1}, kDash, 0, 0, 0, 0},
        {61, 1, sourceNone, kindDcOffset, {modAudioInput, 2, 15}, kDash, 0, 0, 0, 0},
        {61, 2, sourceNone, kindPower, {modRing, 4, 1}, kDash, 0, 0, 0, 0},
        {62, 0, sourceRightInput, kindNone, kDash, kDash, 1, 1, 1.8f, 1.8f},
        {62, 2, sourceLeftInput, kindNone, kDash, kDash, 1, 1, 0.26999998f, 0.26999998f},
    };
    expectModuleRows(rows);
}

TEST(EnvelopeFollowerPresets, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Times are milliseconds times 44.1. Program 54's 1323 is the 30 ms of its "EnvFol Time ms"
    // slider, and program 61's module 4 holds 1543.5 = 35 ms. Filter values can equal a slider
    // value directly, as program 55's 20010 does. Decays are checked as stored, not recomputed
    // from the times.
    const SettingCase cases[] = {
        {54, 0, &R::timeSamples, 1323},
        {54, 0, &R::envelopeDecay, 0.9994762f},
        {54, 1, &R::oscFrequency, 440},
        {54, 1, &R::powerExponent, 0.8f},
        {55, 0, &R::envelopeThreshold, 0.97999996f},
        {55, 1, &R::dcOffset, 1},
        {55, 5, &R::filterFrequency, 20010},
        {55, 5, &R::filterQ, 0.01f},
        // Stored while slider 0 shows 10.025 (which would write 442.1025 and 0.9984334).
        {56, 2, &R::timeSamples, 441.00003f},
        {56, 2, &R::envelopeDecay, 0.9984295f},
        // Stored while slider 0 shows 90.02 (3969.882 and 0.9998254 once it moves).
        {57, 0, &R::timeSamples, 3969.0002f},
        {57, 0, &R::envelopeDecay, 0.99982536f},
        {57, 2, &R::timeSamples, 92.60999f},
        {59, 0, &R::timeSamples, 12766.951f},
        {59, 0, &R::envelopeDecay, 0.9999457f},
        {59, 1, &R::oscFrequency, 1132.7f},
        {59, 4, &R::timeSamples, 13362.3f},
        // Stored while slider 0 shows 50.03.
        {60, 0, &R::timeSamples, 2205},
        {60, 0, &R::envelopeDecay, 0.9996857f},
        {60, 1, &R::timeSamples, 2205},
        {60, 4, &R::dcOffset, -0.5f},
        {61, 0, &R::envelopeThreshold, 0.049999997f},
        {61, 4, &R::timeSamples, 1543.5f},
        {62, 1, &R::timeSamples, 2205},
    };
    expectSettings(bank(), cases);
}

TEST(EnvelopeFollowerPresets, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Targets are given as a raw code and a factor, not as module, field and factor. Slot amounts
    // are the slider value divided by 100: program 57's 83.4 gives module 0's 0.834, and program
    // 55's -93 gives module 2's -0.93. A factor scales only its own entry: program 61's slider at
    // 30 gives its second target 30 × 1.1666666 = 35. Program 57's factor -1 gives its last target
    // the negative of the others.
    const SliderCase cases[] = {
        {54, 0, "EnvFol Time ms", 0.2f, 60, 30, {{21, 1}}},
        {54, 3, "Distort Power", 0.4f, 1.5999999f, 0.8f, {{51, 1}}},
        {55, 3, "Filt Mod Depth", -100, 0, -93, {{86, 1}}},
        {55, 4, "Lowpass Freq", 20, 40000, 20010, {{171, 1}}},
        {56, 0, "EnvFol Time ms", 1, 20, 10.025f, {{81, 1}}},
        {56, 3, "Right Out Amp", 0, 100, 40, {{34, 1}}},
        {57, 2, "DelayMod Depth", 0, 200, 83.399994f, {{26, 1}}},
        {57, 3, "Feedback", 0, 240, 208.32f, {{86, 1}}},  // module 2's slot holds 2.083
        {57, 4, "Output Volume", 0, 160, 130, {{63, 1}, {64, 1}, {93, 1}, {94, -1}}},
        {58, 2, "Carrier Freq hz", 6, 600, 300, {{46, 1}}},
        {59, 1, "Sine Freq Hz", -100, 2000, 1132.7f, {{46, 1}}},
        {59, 5, "Output Volume", 0, 100, 80, {{93, 1}, {94, 1}, {153, 1}, {154, 1}}},
        {60, 0, "EnvFol Time ms", 5, 100, 50.03f, {{21, 1}, {51, 1}}},
        {60, 1, "AmpMod Depth", -500, 0, -150, {{26, 1}}},
        {61, 0, "EnvFol Time ms", 0, 60, 30, {{21, 1}, {141, 1.1666666f}}},
        {62, 2, "EnvFol Time ms", 5, 100, 50, {{51, 1}}},
    };
    // kSliderRules requires each list shorter than sixteen targets to end in one code 0.
    expectSliders(bank(), cases, kSliderRules);
    // Each call names the sliders one program's sheet leaves out. Program 62 keeps only sliders 0
    // to 2 in use.
    expectInactive(56, {4, 5});
    expectInactive(57, {5});
    expectInactive(58, {5});
    expectInactive(60, {4, 5});
    expectInactive(61, {4, 5});
    expectInactive(62, {3, 4, 5});
}

TEST(EnvelopeFollowerPresets, DescriptionsKeepEveryBlank) {
    // EXPECT_STREQ compares every byte, so the double blank after "delay-modulate" must be stored
    // exactly as the sheet has it.
    EXPECT_STREQ(bank()[57].description,
                 "We track the amplitude envelope of the input and use it to delay-modulate  a comb filter, "
                 "resulting in a non-mechanical flange sweep.");
    EXPECT_STREQ(bank()[55].description,
                 "Simple Declipper for signals recorded too hot. EnvFol sees a clipped signal, smoothes it by "
                 "lowering the Lowpass Freq. Adjust Thresh, Filt Mod Depth.");
    // Program 61's text is checked by length only. std::string counts up to the first null, so a
    // dropped or added blank changes the 142.
    EXPECT_EQ(std::string(bank()[61].description).size(), 142u);
}

// "EnvRemover" stores a gain count of 1 in both channels of module 2, which the engine uses up in the first
// frame; every other module of the three categories stores 0.
TEST(EnvelopeFollowerPresets, OnlyEnvRemoverCarriesAGainCount) {
    // The loops cover all three categories, because the claim that only EnvRemover carries a count
    // spans the whole bank.
    for (int p = kFirst; p < kEnd; ++p) {
        for (int m = 0; m < kNumModules; ++m) {
            for (int c = 0; c < kNumChannels; ++c) {
                // Program 60 is "EnvRemover", the seventh name of the Envelope Follower list (54 +
                // 6).
                const int expected = p == 60 && m == 2 ? 1 : 0;
                EXPECT_EQ(bank()[p].gainModCount[m][c], expected) << p << ' ' << m << ' ' << c;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Feedback

TEST(FeedbackPresets, TheCategoryRowAndTheProgramNames) {
    // Seven names, in order, for programs 63 to 69.
    const char* const names[] = {"Alt Feedback",     "Echo/Feedback1",    "Echo/Feedback2",   "Echo/Feedback3",
                                 "EnvFol->Feedback", "EnvFol->Feedback2", "EnvFol->Feedback3"};
    expectCategory(bank(), {4, "Feedback", 63, 7, LoadFeedbackPresets}, names);
}

TEST(FeedbackPresets, ModulesHoldTheirSourceKindSlotsAndOutputs) {
    // Several programs pair modules 1 and 2 in a loop, each taking audio from the other through
    // slot 0. Program 63 does this with amounts 1.132 and 1.5, and program 65 with 0.5 and 3,
    // inverting module 2's second level.
    const ModuleSheetRow rows[] = {
        {63, 0, sourceSquare, kindNone, {modDelayTime, 1, 1}, kDash, 0, 0, 0, 0},
        {63, 1, sourceStereoInput, kindDelay, {modAudioInput, 2, 1.132f}, kDash, 1, 1, 0.39999998f, 0.39999998f},
        {63, 2, sourceNone, kindNone, {modAudioInput, 1, 1.5f}, kDash, 1, 1, 0.39999998f, 0.39999998f},
        {64, 0, sourceStereoInput, kindNone, kDash, kDash, 1, 1, 0.31f, 0.31f},
        {64, 2, sourceStereoInput, kindBandpass, {modAudioInput, 1, 3}, kDash, 1, 1, 0.5f, 0.5f},
        {64, 4, sourceSine, kindNone, {modFilterFrequency, 2, 0.79999995f}, kDash, 0, 0, 0, 0},
        {65, 1, sourceStereoInput, kindDelay, {modAudioInput, 2, 0.5f}, kDash, 1, 1, 1.1999999f, 1.1999999f},
        {65, 2, sourceStereoInput, kindBandpass, {modAudioInput, 1, 3}, kDash, 1, 1, 1.1999999f, -1.1999999f},
        // Module 0 delays the right input onto bus 1 only; module 1 reaches bus 0 only.
        {66, 0, sourceStereoInput, kindDelay, kDash, kDash, 0, 1, 0, 1.4f},
        {66, 1, sourceStereoInput, kindDelay, {modAudioInput, 2, 0.39999998f}, kDash, 1, 0, 1.4f, 0},
        {66, 2, sourceStereoInput, kindBandpass, {modAudioInput, 1, 2.8999999f}, kDash, 1, 1, 1.4f, -1.4f},
        {66, 4, sourceSine, kindNone, {modFilterFrequency, 2, 0.7f}, kDash, 0, 0, 0, 0},
        {67, 0, sourceStereoInput, kindEnvelopeFollower, {modSlot0Amount, 2, 2.8999999f}, kDash, 0, 0, 0, 0},
        {67, 1, sourceStereoInput, kindDelay, {modAudioInput, 2, 1}, kDash, 1, 1, 1, 1},
        {67, 2, sourceNone, kindNone, {modAudioInput, 1, 1}, kDash, 1, 1, 1, 1},
        {68, 0, sourceStereoInput, kindEnvelopeFollower, {modSlot0Amount, 2, 2.8f}, kDash, 0, 0, 0, 0},
        {68, 2, sourceNone, kindNone, {modAudioInput, 1, 0.79999995f}, kDash, 1, 1, 1, 1},
        {69, 0, sourceStereoInput, kindEnvelopeFollower, {modDelayTime, 1, 0.29999998f}, kDash, 0, 0, 0, 0},
        {69, 2, sourceNone, kindNone, {modAudioInput, 1, 1.6999999f}, kDash, 1, 1, 1, 1},
    };
    expectModuleRows(rows);
}

TEST(FeedbackPresets, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Times are milliseconds times 44.1. Program 63's 396.9 is 9 ms, and program 68's 2103.57 is
    // the 47.7 ms its slider 0 shows. Program 68's threshold 0.747 is slider 3's 74.7 over 100;
    // program 67 stores 0.
    const SettingCase cases[] = {
        {63, 0, &R::oscFrequency, 0.7f},
        {63, 0, &R::initialPhase, 0},
        {63, 1, &R::timeSamples, 396.90002f},
        {64, 1, &R::timeSamples, 6615.0005f},
        {64, 2, &R::filterFrequency, 500},
        {64, 2, &R::filterQ, 1},
        {64, 4, &R::oscFrequency, 0.3f},  // while slider 3 shows 0.3008
        {65, 4, &R::oscFrequency, 0.6f},
        {66, 0, &R::timeSamples, 6615.0005f},
        {66, 4, &R::oscFrequency, 0.2f},  // while slider 3 shows 0.25
        // Stored while slider 2 shows 5.018 (221.29382 and 0.99687266 once it moves).
        {67, 0, &R::timeSamples, 220.50002f},
        {67, 0, &R::envelopeDecay, 0.9968614f},
        {67, 0, &R::envelopeThreshold, 0},
        {67, 1, &R::timeSamples, 1323},
        {68, 0, &R::timeSamples, 220.50002f},
        {68, 0, &R::envelopeDecay, 0.9968614f},
        {68, 0, &R::envelopeThreshold, 0.747f},
        {68, 1, &R::timeSamples, 2103.57f},
        {69, 0, &R::timeSamples, 2205},
        {69, 0, &R::envelopeDecay, 0.9996857f},
        {69, 1, &R::timeSamples, 1323},
    };
    expectSettings(bank(), cases);
}

TEST(FeedbackPresets, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Factors below 1 lower some targets against others. Program 64's slider 5 at 50 gives 50 to
    // its first two targets and 50 × 0.62 = 31 to the rest, matching the 0.31 module 0 stores as
    // its levels.
    const SliderCase cases[] = {
        {63, 3, "Square Rate Hz", 0.2f, 2, 0.7f, {{16, 1}}},
        {63, 4, "Output Volume", 0, 60, 40, {{63, 1}, {64, 1}, {93, 1}, {94, 1}}},
        {64, 1, "Lowpass Freq hz", 450, 550, 500, {{81, 1}}},  // module 2 is a bandpass
        {64, 2, "Feedback", 250, 300, 300, {{86, 1}}},
        {64, 3, "Filter LFO hz", 0.2f, 0.4f, 0.3008f, {{136, 1}}},
        {64, 5, "Output Volume", 0, 60, 50, {{93, 1}, {94, 1}, {64, 0.62f}, {63, 0.62f}, {34, 0.62f}, {33, 0.62f}}},
        {65, 1, "Bandpass Frq hz", 20, 1000, 500, {{81, 1}}},
        {65, 5, "Output Volume", 0, 150, 120, {{93, 1}, {94, -1}, {63, 1}, {64, 1}, {33, 1}, {34, 1}}},
        {66, 1, "Bandpass Frq Hz", 20, 1000, 500, {{81, 1}}},
        {66, 3, "Filter LFO hz", 0.1f, 1, 0.25f, {{136, 1}}},
        {66, 5, "Output Volume", 0, 150, 140, {{93, 1}, {94, -1}, {63, 1}, {34, 1}}},
        {67, 2, "EnvFol Time ms", 1, 50, 5.018f, {{21, 1}}},
        {67, 4, "Env->FB Depth", 0, 300, 290, {{26, 1}}},
        {68, 0, "Delay Time ms", 0, 100, 47.699997f, {{51, 1}}},
        {68, 3, "EnvFol Thresh", 0, 100, 74.7f, {{22, 1}}},
        {68, 5, "Output Volume", 0, 120, 100, {{63, 1}, {64, 1}, {93, 1}, {94, 1}}},
        {69, 2, "DelayMod Depth", 0, 100, 30, {{26, 1}}},
        {69, 4, "Feedback", 0, 175, 170, {{86, 1}}},
    };
    expectSliders(bank(), cases, kSliderRules);
    // Slider 5 is the only one program 63's sheet leaves out.
    expectInactive(63, {5});
}

// ---------------------------------------------------------------------------------------------------------------
// Filter Effects

TEST(FilterEffectsPresets, TheCategoryRowAndTheProgramNames) {
    // Twenty-one names for programs 70 to 90, in program order. This puts the four VelvetChimes
    // programs at 84 to 87, the resonator programs below.
    const char* const names[] = {
        "Auto-Wah",
        "Bullhorn",
        "Chopper",
        "DualSweptLowpass",
        "EnvFol Wah",
        "Filtered Noise",
        "Four-Fold Wah",
        "Megaphone",
        "QuadSweptLowpass",
        "S/H Mod FilterBlips",
        "Surf Noise",
        "Triggered Wah",
        "Triggered Wah+Dist",
        "UFO Descending",
        "VelvetChimes - AMaj",
        "VelvetChimes - Cdim7",
        "VelvetChimes - CMaj",
        "VelvetChimes - Octs",
        "Water Drips",
        "Winchester Wah",
        "Wind Noise",
    };
    expectCategory(bank(), {5, "Filter Effects", 70, 21, LoadFilterEffectsPresets}, names);
}

TEST(FilterEffectsPresets, ModulesHoldTheirSourceKindSlotsAndOutputs) {
    // Rows with routes 0 also store levels 0, as the final test requires of each unrouted channel.
    // Modulators such as program 72's sine in module 0 act only through their slots.
    const ModuleSheetRow rows[] = {
        // modPower aimed at a module that is no power stage: stored all the same.
        {70, 0, sourceTriangle, kindNone, {modFilterFrequency, 1, 0.5f}, {modPower, 2, 0.5f}, 0, 0, 0, 0},
        {70, 1, sourceNone, kindLowpass, kDash, kDash, 1, 1, 2.8999999f, 2.8999999f},
        {71, 4, sourceNone, kindDelay, {modAudioInput, 1, 0.79999995f}, kDash, 1, 1, 4.9f, 4.9f},
        {72, 0, sourceSine, kindNone, {modFilterFrequency, 1, 0.75f}, {modPan, 1, 1}, 0, 0, 0, 0},
        {72, 1, sourceNoise, kindBandpass, kDash, kDash, 1, 1, 2.7f, 2.7f},
        {72, 4, sourceSine, kindNone, {modSlot0Amount, 0, 0.099999994f}, kDash, 0, 0, 0, 0},
        {74, 5, sourceNone, kindDelay, {modAudioInput, 1, 1}, {modAudioInput, 6, 1}, 0, 0, 0, 0},
        // Routed at level 0: these modules count on the buses and add nothing.
        {75, 0, sourceNoise, kindNone, {modAudioInput, 1, 1}, {modAudioInput, 2, 1}, 1, 1, 0, 0},
        {75, 2, sourceNone, kindHighpass, kDash, kDash, 1, 1, 0, 0},
        {75, 3, sourceNone, kindBandpass, kDash, kDash, 1, 1, 0.79999995f, 0.79999995f},
        {75, 4, sourceNoise, kindNone, {modAudioInput, 3, 1}, kDash, 0, 0, 0, 0},
        {76, 1, sourceNone, kindBandpass, kDash, kDash, 1, 1, 8.4f, 8.4f},
        {77, 2, sourceNone, kindDelay, {modAudioInput, 1, 0.02f}, kDash, 1, 1, 2.375f, 2.375f},
        {77, 5, sourceNone, kindBandpass, {modAudioInput, 6, 1}, kDash, 1, 1, 4.75f, 4.75f},
        {78, 3, sourceStereoInput, kindNone, kDash, kDash, 1, 1, 0.17999999f, 0.17999999f},
        {78,
         4,
         sourceSine,
         kindNone,
         {modFilterFrequency, 5, 0.59999996f},
         {modFilterFrequency, 6, 0.59999996f},
         0,
         0,
         0,
         0},
        {79, 0, sourceNoise, kindSampleHold, {modFilterFrequency, 1, 0.9f}, {modFilterFrequency, 2, 0.9f}, 0, 0, 0, 0},
        {79, 2, sourceStereoInput, kindHighpass, kDash, kDash, 1, 1, 0.04f, 0.04f},  // slider 5 shows 3.98
        {80, 7, sourceTriangle, kindNone, {modFilterFrequency, 6, 0.5f}, {modFrequency, 1, 0.79999995f}, 0, 0, 0, 0},
        {80, 6, sourceNoise, kindBandpass, kDash, kDash, 1, 1, 0.75f, 0.75f},
        {82,
         0,
         sourceStereoInput,
         kindEnvelopeFollower,
         {modPower, 1, 0.95f},
         {modFilterFrequency, 2, 0.95f},
         0,
         0,
         0,
         0},
        {83, 1, sourceSawtooth, kindNone, {modFilterFrequency, 2, -0.5f}, {modPan, 2, 0.5f}, 0, 0, 0, 0},
        // Each resonator feeds back into itself; slider 2 shows 85.025, 88.011, 85.041 and 50.05.
        {84, 3, sourceStereoInput, kindBandpass, {modAudioInput, 3, 0.84999996f}, kDash, 1, 1, 14, 14},
        {85, 7, sourceStereoInput, kindBandpass, {modAudioInput, 7, 0.88f}, kDash, 1, 1, 22, 22},
        {86, 0, sourceStereoInput, kindBandpass, {modAudioInput, 0, 0.84999996f}, kDash, 1, 1, 20, 20},
        {87, 5, sourceStereoInput, kindBandpass, {modAudioInput, 5, 0.5f}, kDash, 1, 1, 17, 17},
        {88, 0, sourceNoise, kindNone, {modHoldTime, 1, 0.95f}, kDash, 0, 0, 0, 0},
        {88, 1, sourceNoise, kindSampleHold, {modAudioInput, 2, 1}, {modFilterFrequency, 2, 0.9f}, 0, 0, 0, 0},
        {89,
         4,
         sourceStereoInput,
         kindEnvelopeFollower,
         {modPower, 5, 0.95f},
         {modFilterFrequency, 6, 0.099999994f},
         0,
         0,
         0,
         0},
        {90, 2, sourceNoise, kindBandpass, kDash, kDash, 1, 1, 3, 3},
    };
    expectModuleRows(rows);
}

TEST(FilterEffectsPresets, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Program 73's 3.1415927 is π as a float. Program 71's 882 is 20 ms × 44.1. Program 84's 493.9
    // and 554.4 are 440 × 1.1225 and 440 × 1.26 from its "Bandpass Frq Hz" slider. Program 87's
    // 7040 is that program's slider value 55 times its last factor 128.
    const SettingCase cases[] = {
        {70, 4, &R::powerExponent, 1.4f},
        {71, 1, &R::filterFrequency, 601},  // while slider 1 shows 601.03
        {71, 4, &R::timeSamples, 882.00006f},
        {72, 1, &R::filterQ, 10},  // while slider 4 shows 10.01
        {73, 0, &R::initialPhase, 3.1415927f},
        {73, 0, &R::oscFrequency, 0.19999999f},
        {73, 5, &R::filterFrequency, 1000},
        {74, 0, &R::timeSamples, 1323},  // while slider 3 shows 30.025
        {74, 5, &R::timeSamples, 837.9001f},
        {74, 7, &R::timeSamples, 2072.7002f},
        {76, 1, &R::filterQ, 5},  // while slider 2 shows 5.024
        {77, 1, &R::filterQ, 4},  // while slider 2 shows 4.006
        {77, 5, &R::filterFrequency, 700},
        {78, 0, &R::oscFrequency, 0.19999999f},  // while slider 0 shows 0.2
        {78, 6, &R::filterFrequency, 800},
        {79, 4, &R::oscFrequency, 8.2f},
        {79, 4, &R::timeSamples, 2205},
        {80, 3, &R::initialPhase, 4.0317106f},
        {80, 5, &R::initialPhase, 0.7679449f},
        {80, 7, &R::initialPhase, 2.146755f},
        {80, 2, &R::filterQ, 1},
        {81, 0, &R::timeSamples, 661.5f},
        {81, 0, &R::envelopeDecay, 0.9989527f},
        {81, 1, &R::filterQ, 5},  // while slider 2 shows 5.005
        {82, 2, &R::filterQ, 5},  // while slider 2 shows 5.005
        {83, 1, &R::initialPhase, 3.1415927f},
        {84, 1, &R::filterFrequency, 493.9f},
        {84, 2, &R::filterFrequency, 554.4f},
        {85, 0, &R::filterFrequency, 261.59998f},
        {85, 5, &R::filterFrequency, 622.3f},
        {86, 3, &R::filterFrequency, 349.19998f},
        {87, 7, &R::filterFrequency, 7040},
        {87, 7, &R::filterQ, 40},  // while slider 1 shows 40.02
        {88, 1, &R::timeSamples, 5292},
        {88, 2, &R::filterQ, 180},
        {89, 0, &R::timeSamples, 882.00006f},
        {89, 0, &R::envelopeDecay, 0.9992144f},
        {89, 5, &R::powerExponent, 1.1999999f},
        {90, 2, &R::filterQ, 4.7f},  // slider 1 at 7 would write 4.666667
        {90, 3, &R::initialPhase, 4.0317106f},
    };
    expectSettings(bank(), cases);
}

TEST(FilterEffectsPresets, SlidersHoldTheirLabelRangeValueAndTargets) {
    // The resonator factors tune chords from one slider. Program 84 at 440 gives 493.9 and 554.4
    // to its next two targets, matching modules 1 and 2. Program 85 at 261.6 reaches 261.6 ×
    // 2.3788228 = 622.3, the value module 5 stores. Program 87's factors double from 1 to 128.
    // Program 73's second factor 2 puts its two lowpass filters an octave apart: 500 and 1000.
    const SliderCase cases[] = {
        {71, 1, "Hi Pass Freq Hz", 10, 2000, 601.03f, {{51, 1}}},
        {72, 3, "Lowpass Freq Hz", 30, 1000, 500, {{51, 1}}},  // module 1 is a bandpass
        {72, 4, "Filter Q", 4, 20, 10.01f, {{52, 1}}},
        {73, 0, "Sweep Freq Hz", 0.015f, 0.59999996f, 0.19999999f, {{16, 1}}},
        {73, 2, "Lowpass Freq Hz", 30, 1000, 500, {{51, 1}, {171, 2}}},
        {74, 3, "EnvFol Time ms", 5, 60, 30.025f, {{21, 1}}},
        {74, 4, "Wet Mix", 0, 1200, 600, {{63, 1}, {64, 1}}},
        {75, 5, "Dry Mix", 0, 200, 0, {{33, 1}, {34, 1}}},
        {77, 3, "Delay Time ms", 0, 300, 150, {{81, 1}, {201, 0.2f}}},
        {77,
         5,
         "Output Volume",
         0,
         800,
         475,
         {{63, 1}, {64, 1}, {183, 1}, {184, 1}, {93, 0.5f}, {94, 0.5f}, {213, 0.5f}, {214, 0.5f}}},
        {78, 1, "Initial Phase \xA1", 0, 360, 180, {{19, 1}, {139, 1}}},
        {78, 3, "Lowpass Freq Hz", 20, 1000, 200, {{51, 1}, {81, 2}, {171, 3}, {201, 4}}},
        {79, 5, "Wet Mix", 0, 20, 3.98f, {{63, 1}, {64, 1}, {93, 1}, {94, 1}}},
        {80,
         3,
         "BndPass ModDpth",
         0,
         100,
         90,
         {{59, 1},
          {56, 0.7777778f},
          {116, 0.7777778f},
          {119, 1},
          {176, 0.7777778f},
          {179, 1},
          {236, 0.5555556f},
          {239, 0.8888889f}}},
        {81, 3, "EnvFol Time ms", 5, 30, 15, {{21, 1}}},
        {82, 2, "Filter Q ", 1, 10, 5.005f, {{82, 1}}},  // the label ends with a blank
        {83, 2, "Descent Rate hz", 0.01f, 0.39999998f, 0.19999999f, {{46, 1}}},
        // The chord's factors, module 3 after module 6 in the list.
        {84,
         0,
         "Bandpass Frq Hz",
         20,
         1000,
         440,
         {{21, 1},
          {51, 1.1225f},
          {81, 1.2599999f},
          {141, 1.498409f},
          {171, 1.6818181f},
          {201, 1.8877273f},
          {111, 1.3347727f},
          {231, 2}}},
        {84,
         1,
         "Filter Q (rez)",
         100,
         200,
         150,
         {{22, 1}, {52, 1}, {82, 1}, {142, 1}, {172, 1}, {202, 1}, {112, 1}, {232, 1}}},
        {84,
         2,
         "Feedback",
         0,
         95,
         85.025f,
         {{26, 1}, {56, 1}, {86, 1}, {146, 1}, {176, 1}, {206, 1}, {116, 1}, {236, 1}}},
        // Sixteen targets fill the list: no 0 ends it.
        {84,
         3,
         "Output Volume",
         0,
         2000,
         1400,
         {{33, 1},
          {34, 1},
          {63, 1},
          {64, 1},
          {93, 1},
          {94, 1},
          {153, 1},
          {154, 1},
          {183, 1},
          {184, 1},
          {213, 1},
          {214, 1},
          {123, 1},
          {124, 1},
          {243, 1},
          {244, 1}}},
        {85,
         0,
         "Bandpass Frq Hz",
         20,
         1000,
         261.59998f,
         {{21, 1},
          {51, 1.1892202f},
          {81, 1.4143733f},
          {111, 1.6819574f},
          {141, 2.0003824f},
          {171, 2.3788228f},
          {201, 2.8287466f},
          {231, 3.3639147f}}},
        {85,
         2,
         "Feedback",
         0,
         99,
         88.011f,
         {{26, 1}, {56, 1}, {86, 1}, {146, 1}, {176, 1}, {206, 1}, {116, 1}, {236, 1}}},
        {86,
         0,
         "Bandpass Frq Hz",
         20,
         1000,
         261.59998f,
         {{21, 1},
          {51, 1.1227064f},
          {81, 1.2599388f},
          {111, 1.3348625f},
          {141, 1.4984711f},
          {171, 1.6819574f},
          {201, 1.8879972f},
          {231, 2.0003824f}}},
        {86,
         2,
         "Feedback",
         0,
         99,
         85.041f,
         {{26, 1}, {56, 1}, {86, 1}, {146, 1}, {176, 1}, {206, 1}, {116, 1}, {236, 1}}},
        {87,
         0,
         "Bandpass Frq Hz",
         20,
         500,
         55,
         {{21, 1}, {51, 2}, {81, 4}, {111, 8}, {141, 16}, {171, 32}, {201, 64}, {231, 128}}},
        {87,
         1,
         "Filter Q",
         10,
         200,
         40.02f,
         {{22, 1}, {52, 1}, {82, 1}, {142, 1}, {172, 1}, {202, 1}, {112, 1}, {232, 1}}},
        {87,
         2,
         "Feedback",
         0,
         70,
         50.05f,
         {{26, 1}, {56, 1}, {86, 1}, {146, 1}, {176, 1}, {206, 1}, {116, 1}, {236, 1}}},
        {88, 1, "S/H Mod depth", 0, 200, 95, {{26, 1}}},
        {88, 2, "Bandpass frq hz", 30, 2000, 1000, {{81, 1}}},
        {89, 0, "Power Distort", 0, 3, 1.4f, {{51, 1}, {171, 0.8571428f}}},
        {89, 2, "FilterMod Depth", 0, 200, 90, {{29, 1}, {149, 0.11111111f}}},
        {89, 3, "Lowpass Freq hz", 20, 4000, 1500, {{81, 1}, {201, 2.6666667f}}},
        {90, 0, "Filter Cutoffs", 40, 1000, 300, {{141, 1}, {21, 1.5f}, {81, 3}, {201, 0.6666667f}}},
        {90, 1, "Filter Q slope", 5, 25, 7, {{22, 1}, {142, 1}, {82, 0.6666667f}, {202, 1}}},
        {90, 2, "LFO Freqs Hz", 0.2f, 2, 0.5f, {{226, 1}, {166, 0.6f}, {46, 0.2f}, {106, 0.4f}}},
        {90,
         3,
         "Bndpass ModDpth",
         0,
         100,
         90,
         {{59, 1},
          {56, 0.7777778f},
          {116, 0.7777778f},
          {119, 1},
          {176, 0.7777778f},
          {179, 1},
          {236, 0.5555556f},
          {239, 0.8888889f}}},
    };
    expectSliders(bank(), cases, kSliderRules);
    // Programs 80 and 90 use sliders 0 to 4. The resonator programs 84 to 87 use sliders 0 to 3.
    expectInactive(80, {5});
    expectInactive(90, {5});
    for (int p : {84, 85, 86, 87}) expectInactive(p, {4, 5});
}

TEST(FilterEffectsPresets, DescriptionsKeepEveryBlank) {
    // Each case is a program and its full text. The double blanks are part of the expected text.
    const TextCase cases[] = {
        {70,
         "Auto-Wah. A triangle wave controls a lowpass filter's  cutoff frequency, along with the amount of "
         "distortion."},
        {73, "This slowly sweeps a pair of highly resonant lowpass filters,  tuned in octaves."},
        {82,
         "We track the amplitude envelope of the input and use it to control  power distortion as well as the "
         "lowpass cutoff freq."},
        {84,
         "8 Resonators are tuned to A4, B4, C#4... A5. The resulting effect is similar to that produced by "
         "singing into a piano with the damper pedal on."},
        {88,
         "Watery resonant filter plops whose timing and frequency are controlled by sampling and holding white "
         "noise"},
        {89,
         "We track the amplitude envelope of the input and use it to control  2 power distortions and lowpass "
         "cutoff frequencies."},
        {90, "Creates wind sounds from multiple white noise signals  through swept bandpass filters."},
    };
    expectDescriptions(bank(), cases);
    // Program 81's text is checked by length only, 154 characters up to the first null.
    EXPECT_EQ(std::string(bank()[81].description).size(), 154u);
}

// ---------------------------------------------------------------------------------------------------------------
// What the sheets of the three categories leave out stays cleared: modules without a row (but for their
// slots, modNone), the settings a row does not give, empty slots, unrouted channels, the carried flags and
// words, the entries after a target list's end and sliders not in use.

TEST(EnvelopeFeedbackFilterPresets, WhatNoSheetGivesStaysCleared) {
    for (int p = kFirst; p < kEnd; ++p) {
        SCOPED_TRACE(testing::Message() << "program " << p);
        const ourSettingsRecord& r = bank()[p];
        // No program of these categories stores a slice length, while each Delay program stores a
        // non-zero one.
        EXPECT_EQ(r.delaySliceLength, 0u);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(testing::Message() << "module " << m);
            const bool on = r.moduleEnabled[m] != 0;
            // Here the module flag and the carried words are 0 in each module, on or off. The
            // Delay bank stores its baseline in them.
            EXPECT_EQ(r.moduleFlagA[m], 0);
            expectCarriedWords(r, m, {.wordA = 0, .wordB = 0, .floatA = 0.0f, .flagB = 0, .flagC = 0});
            // An on module counts rates in Hz and an off one stores 0. The applied unit stays 0
            // for both.
            EXPECT_EQ(r.rateUnit[m], on ? rateHertz : 0);
            EXPECT_EQ(r.rateUnitApplied[m], 0);
            EXPECT_EQ(r.skewAmount[m], 0.0f);
            EXPECT_EQ(r.quantizeStep[m], 0.0f);
            EXPECT_EQ(r.trackerMinLag[m], 0);
            EXPECT_EQ(r.trackerMaxLag[m], 0);
            EXPECT_EQ(r.trackerInterval[m], 0.0f);
            const std::uint16_t kind = r.moduleKind[m];
            const std::uint16_t source = r.moduleSource[m];
            // The range test relies on the oscillator sources lying between sourceSine and
            // sourceSawtooth in the enum. Only a module with such a source may store a frequency
            // or an initial phase.
            const bool oscillator = source >= sourceSine && source <= sourceSawtooth;
            const bool filter = kind == kindLowpass || kind == kindHighpass || kind == kindBandpass;
            const bool follower = kind == kindEnvelopeFollower;
            // Only envelope followers, delays and sample-and-holds may store a time, and of these
            // only followers may store a decay and a threshold.
            const bool timed = follower || kind == kindDelay || kind == kindSampleHold;
            // Each check below constrains only the fields a module's source or kind does not use.
            // The values those modules do store are checked against the sheets in the tests above.
            if (!oscillator) {
                EXPECT_EQ(r.oscFrequency[m], 0.0f);
                EXPECT_EQ(r.initialPhase[m], 0.0f);
            }
            if (!timed) {
                EXPECT_EQ(r.timeSamples[m], 0.0f);
            }
            if (!follower) {
                EXPECT_EQ(r.envelopeDecay[m], 0.0f);
                EXPECT_EQ(r.envelopeThreshold[m], 0.0f);
            }
            if (kind != kindDcOffset) {
                EXPECT_EQ(r.dcOffset[m], 0.0f);
            }
            if (kind != kindPower) {
                EXPECT_EQ(r.powerExponent[m], 0.0f);
            }
            if (!filter) {
                EXPECT_EQ(r.filterFrequency[m], 0.0f);
                EXPECT_EQ(r.filterQ[m], 0.0f);
            }
            // An off module stores source 0 and kind 0, not the left input the Delay bank gives
            // its off modules.
            if (!on) {
                EXPECT_EQ(source, 0);
                EXPECT_EQ(kind, 0);
            }
            for (int k = 0; k < kNumSlots; ++k) {
                if (!on) {
                    EXPECT_EQ(r.modType[m][k], modNone) << "slot " << k;
                }
                // A modNone slot holds target 0 and amount 0 here, on or off. The Delay bank
                // instead points its empty slots at the next module with amount 1.
                if (r.modType[m][k] == modNone) {
                    EXPECT_EQ(r.modTarget[m][k], 0) << "slot " << k;
                    EXPECT_EQ(r.modAmount[m][k], 0.0f) << "slot " << k;
                }
            }
            for (int c = 0; c < kNumChannels; ++c) {
                EXPECT_EQ(r.channelFlagA[m][c], 0) << "channel " << c;
                EXPECT_EQ(r.oscPhase[m][c], 0.0f) << "channel " << c;
                // Only unrouted channels are held to level 0. A routed channel may still store 0,
                // as program 75's modules 0 and 2 do.
                if (r.outputRoute[m][c] == 0) {
                    EXPECT_EQ(r.outputLevel[m][c], 0.0f) << "channel " << c;
                }
            }
        }
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(testing::Message() << "slider " << s);
            // ended turns true at the first code 0 and stays true, so that entry and each one
            // after it must be code 0 with factor 0. A list of sixteen targets, like program 84's
            // slider 3, never sets it.
            bool ended = false;
            for (int e = 0; e < kNumSliderTargets; ++e) {
                ended = ended || r.sliderTarget[s][e] == 0;
                if (ended) {
                    EXPECT_EQ(r.sliderTarget[s][e], 0) << "entry " << e;
                    EXPECT_EQ(r.sliderFactor[s][e], 0.0f) << "entry " << e;
                }
            }
            // An unused slider, one whose first code is 0, stores range 0 to 0 and value 0. The
            // Delay bank keeps 0 to 200 and value 1 for its unused sliders.
            if (r.sliderTarget[s][0] == 0) {
                EXPECT_EQ(r.sliderMin[s], 0.0f);
                EXPECT_EQ(r.sliderMax[s], 0.0f);
                EXPECT_EQ(r.sliderValue[s], 0.0f);
            }
        }
    }
}

}  // namespace
