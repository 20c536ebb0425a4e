// Stored field values of the categories "Pitch Track" (programs 201 to 209), "Random" (210 to 217) and
// "Test Tones" (218 to 224), taken from their preset sheets. Floats are written as the sheets' decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// Programs 201 to 224 inclusive, 24 in all. The names table is sized kLast - kFirst + 1 from these
// two, and each loop over all three categories runs p from kFirst through kLast.
constexpr int kFirst = 201;
constexpr int kLast = 224;

// The bank as these three loaders leave it, over bytes that are none of the tables' values.
const Bank& bank() {
    // Built once, on the first call, and shared by every test in this file. Each loader gets a
    // half-open program range, so the ends 210, 218 and 225 are the next category's first program.
    // That makes 201 to 209 nine programs, 210 to 217 eight and 218 to 224 seven, the counts the
    // category rows give. A field that a loader skips keeps the fill byte, so a template value
    // found there must have been written.
    static const Bank records = loadedBank(
        0xA5, {{LoadPitchTrackPresets, 201, 210}, {LoadRandomPresets, 210, 218}, {LoadTestTonesPresets, 218, 225}});
    // Indexed by absolute program number, as bank()[201] for Calliope, not by an offset into these
    // categories.
    return records;
}

TEST(PitchTrackRandomTestTones, CategoryRowsAndLoaders) {
    // Each row gives the category index, its name, its first program, its program count and its
    // loader. One row's first plus count is the next row's first: 201 + 9 = 210 and 210 + 8 = 218.
    const CategoryCase rows[] = {
        {14, "Pitch Track", 201, 9, LoadPitchTrackPresets},
        {15, "Random", 210, 8, LoadRandomPresets},
        {16, "Test Tones", 218, 7, LoadTestTonesPresets},
    };
    // expectCategoryRow checks each row as a whole; the inner loop then checks the name that each
    // record of the row's range carries.
    for (const CategoryCase& row : rows) {
        expectCategoryRow(row);
        // Every program in the row's range must carry its category's own name. Streaming p makes a
        // failure name the program.
        for (long p = row.first; p < row.first + row.count; ++p) EXPECT_STREQ(bank()[p].categoryName, row.name) << p;
    }
}

// Entry p - kFirst holds program p's name, so entry 0 is Calliope at 201 and entry 23 is White
// Noise at 224. The table must stay in program order.
TEST(PitchTrackRandomTestTones, ProgramNames) {
    // clang-format off
    const char* names[kLast - kFirst + 1] = {
        "Calliope", "PitchTrack Bandpass", "PitchTrack Whistle", "PitchTrack Whistle2", "PitchTrack->RingMod",
        "PitchTrk Whistle+Vib", "Slide Whistle", "Theremin", "Theremin+EnvFol",
        "Fluttery Filters", "Intruder Alert", "Overtones", "Random Pigeons", "RandomBleeps", "Swirly Random",
        "Swirly Random 2", "Swirly Random 3",
        "Add 50/60-cycle Hum", "Additive Synthesis", "Click Track", "Guitar Tuning", "Sine Wave Sweep",
        "Tone Generator", "White Noise",
    };
    // clang-format on
    for (int p = kFirst; p <= kLast; ++p) EXPECT_STREQ(bank()[p].programName, names[p - kFirst]) << p;
}

TEST(PitchTrackRandomTestTones, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Each row is program, module, on flag, source, kind, left and right route, then left and
    // right level. The list samples modules rather than covering every one. Rows with on flag 0
    // expect the blank of sourceNone and kindNone with routes and levels of 1.
    const ModuleCase cases[] = {
        // Pitch trackers reach no bus; their levels are stored all the same.
        {201, 0, 1, sourceMonoInput, kindPitchTracker, 0, 0, 0.5f, 0.5f},
        {201, 1, 1, sourceSine, kindQuantizer, 0, 0, 1, 1},
        {201, 2, 1, sourceNone, kindPower, 1, 1, 0.25f, 0.25f},
        {201, 3, 0, sourceNone, kindNone, 1, 1, 1, 1},
        {201, 4, 1, sourceNoise, kindBandpass, 1, 1, 7, 7},
        {203, 1, 1, sourceNoise, kindBandpass, 1, 1, 8, 2},
        {203, 2, 1, sourceStereoInput, kindDelay, 1, 1, 0.475f, 1.9f},
        {204, 1, 1, sourceNoise, kindBandpass, 1, 1, 4.7999997f, 4.7999997f},
        {205, 4, 1, sourceStereoInput, kindNone, 1, 1, 0.375f, 0.375f},
        {207, 5, 1, sourceMonoInput, kindDelay, 0, 0, 1, 1},
        {207, 6, 1, sourceNone, kindEnvelopeFollower, 0, 0, 1, 1},
        {208, 2, 1, sourceSine, kindPhaseSkew, 1, 1, 0.19999999f, 0.19999999f},
        {209, 7, 1, sourceNone, kindEnvelopeFollower, 0, 0, 0.5f, 1},
        {210, 0, 1, sourceStereoInput, kindHighpass, 1, 0, 2.2f, 1},
        {210, 4, 1, sourceStereoInput, kindBandpass, 0, 1, 1, 2.2f},
        {210, 6, 1, sourceStereoInput, kindNone, 1, 1, 2, 2},
        {211, 1, 1, sourceLeftInput, kindDcOffset, 1, 1, 1.1999999f, 1.1999999f},
        {211, 3, 0, sourceNone, kindNone, 1, 1, 1, 1},
        {211, 5, 1, sourceSawtooth, kindLowpass, 1, 0, 1.1999999f, 1},
        {211, 6, 1, sourceSawtooth, kindPhaseSkew, 0, 1, 1, 1.1999999f},
        {213, 6, 1, sourceStereoInput, kindPitchTracker, 1, 1, 0.79999995f, 0.79999995f},
        {214, 2, 1, sourceMonoInput, kindDelay, 0, 1, 1, 0.25f},
        {214, 6, 0, sourceNone, kindNone, 1, 1, 1, 1},  // the target of module 0's two slots
        {215, 7, 1, sourceSawtooth, kindSampleHold, 1, 0, 0.25f, 1},
        {216, 0, 0, sourceNone, kindNone, 1, 1, 1, 1},
        {216, 7, 1, sourceSine, kindSampleHold, 1, 1, 0.14999999f, 0.14999999f},
        {217, 2, 1, sourceLeftInput, kindEnvelopeFollower, 1, 0, 1, 1},
        {218, 0, 1, sourceStereoInput, kindNone, 1, 1, 1.6999999f, 1.6999999f},
        {219, 7, 1, sourceSine, kindNone, 1, 1, 0.015999999f, 0.015999999f},
        {220, 2, 1, sourceNone, kindHighpass, 0, 0, 10, 10},
        {221, 3, 0, sourceNone, kindNone, 1, 1, 1, 1},
        {221, 6, 1, sourceSine, kindNone, 1, 1, 0, 0},
        {222, 0, 1, sourceSawtooth, kindNone, 0, 0, 1, 0.4f},
        {223, 1, 1, sourceTriangle, kindQuantizer, 1, 1, 0, 0},
        {224, 0, 1, sourceNoise, kindNone, 1, 1, 0.099999994f, 0.099999994f},
        {224, 1, 0, sourceNone, kindNone, 1, 1, 1, 1},
    };
    // flagAIsOn is passed here. Separately, EveryRecordHoldsTheTemplatesConstants requires
    // moduleFlagA to equal moduleEnabled in every module.
    expectModules(bank(), cases, {.flagAIsOn = true});
}

TEST(PitchTrackRandomTestTones, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Each row names a per-module field by pointer to member, so one table covers every field
    // kind. Times are stored in samples at the 44100 Hz rate checked further down. Program 201's
    // 3528.0002 is 80 ms, the value its "PitchTrk Int ms" slider shows, and program 203's 2646 is
    // 60 ms.
    const SettingCase cases[] = {
        {201, 0, &R::trackerInterval, 3528.0002f},
        {201, 1, &R::oscFrequency, 439.99988f},
        {201, 1, &R::quantizeStep, 1},
        {201, 2, &R::powerExponent, 0.39999998f},
        {201, 4, &R::filterQ, 100},
        {202, 1, &R::filterFrequency, 1},
        {203, 2, &R::timeSamples, 2646},
        {205, 1, &R::oscFrequency, 1},
        {206, 4, &R::oscFrequency, 6},
        // "Power Distort" holds 0.75; the exponent 0.8 plays until it moves.
        {207, 1, &R::powerExponent, 0.8f},
        {207, 5, &R::timeSamples, 1764.0001f},
        {207, 6, &R::timeSamples, 661.5f},
        {207, 6, &R::envelopeDecay, 0.9989527f},
        {207, 6, &R::envelopeThreshold, 0.099999994f},
        // The intervals "PitchTrk Int ms" (31.04 ms) would not write.
        {208, 0, &R::trackerInterval, 1367.1001f},
        {208, 1, &R::trackerInterval, 1631.7001f},
        {208, 4, &R::trackerInterval, 1900.71f},
        {208, 5, &R::trackerInterval, 2341.71f},
        {208, 2, &R::skewAmount, 0.099999994f},
        {209, 3, &R::timeSamples, 5292},
        {209, 5, &R::trackerInterval, 1874.25f},
        {210, 1, &R::oscFrequency, 11.256481f},
        {210, 1, &R::dcOffset, -0.13f},
        {210, 2, &R::skewAmount, 0.31f},
        {210, 3, &R::filterFrequency, 2109.2f},
        {210, 7, &R::timeSamples, 5380.2f},
        {211, 5, &R::oscFrequency, 2.8905807f},
        {211, 6, &R::oscFrequency, 932.3274f},
        {211, 6, &R::skewAmount, 0.84999996f},
        {212, 0, &R::timeSamples, 3250.1702f},
        {212, 1, &R::filterQ, 35},
        // "Freqs Hz" holds 6, below its range; the frequencies it once wrote play.
        {213, 1, &R::oscFrequency, 6.031503f},
        {213, 3, &R::oscFrequency, 349.22812f},
        {213, 7, &R::oscFrequency, 6.9515634f},
        {213, 0, &R::envelopeDecay, 0.999418f},
        {213, 0, &R::envelopeThreshold, 0.02f},
        {213, 3, &R::timeSamples, 851.1301f},
        {213, 6, &R::trackerInterval, 1367.1001f},
        {214, 2, &R::timeSamples, 10848.601f},
        {214, 3, &R::oscFrequency, 5274.038f},
        {214, 4, &R::powerExponent, 0.25188917f},
        {214, 5, &R::powerExponent, -3.52f},
        {215, 5, &R::skewAmount, -1},
        {215, 6, &R::oscFrequency, 28.239815f},
        {215, 7, &R::timeSamples, 4215.96f},
        {216, 2, &R::skewAmount, -0.81f},
        {216, 6, &R::timeSamples, 8996.4f},
        {216, 7, &R::oscFrequency, 20.601715f},
        {217, 2, &R::timeSamples, 7100.1006f},
        {217, 2, &R::envelopeDecay, 0.99990237f},
        {217, 4, &R::oscFrequency, 7039.998f},
        {217, 4, &R::powerExponent, -0.24875621f},
        {217, 7, &R::filterQ, 86.5f},
        {218, 1, &R::powerExponent, 0.5f},
        {219, 5, &R::oscFrequency, 600},
        {220, 0, &R::oscFrequency, 1.6666667f},
        {220, 0, &R::skewAmount, 1.5f},
        {220, 1, &R::powerExponent, 50},
        {220, 4, &R::powerExponent, 1},
        {221, 0, &R::oscFrequency, 82.40686f},
        {221, 2, &R::powerExponent, 1.0999999f},
        {221, 6, &R::oscFrequency, 329.6275f},
        // The sweep starts its sawtooth at pi.
        {222, 0, &R::initialPhase, 3.1415927f},
        {222, 1, &R::initialPhase, 0},
        // Stored as 0; the core makes it 0.05 when the program becomes current.
        {223, 0, &R::quantizeStep, 0},
        {223, 3, &R::quantizeStep, 0},
        {223, 3, &R::oscFrequency, 440},
    };
    // Only the listed fields are compared; ModulesWithoutRowsHoldTheTemplate checks some of the
    // fields left out.
    expectSettings(bank(), cases);
}

// Lags are counts of samples. The 276 and 147 pairs agree with 44100 / 160 ≈ 275.6 and 44100 / 300
// = 147, the 160 Hz low and 300 Hz high limits the tracker sliders show.
TEST(PitchTrackRandomTestTones, PitchTrackersHoldTheirLagsInSamples) {
    const struct {
        int program, m;
        std::int32_t maxLag, minLag;
    } cases[] = {
        // clang-format off
        {201, 0, 276, 147}, {205, 0, 276, 147}, {208, 5, 276, 147},
        {209, 4, 276, 147}, {213, 6, 386, 171},
        {209, 2, 200, 40},  // a sine, which keeps the template's lags
        // clang-format on
    };
    // The two EXPECT_EQ lines carry no message of their own, so the trace tags each failure with
    // its program and module.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m);
        EXPECT_EQ(bank()[c.program].trackerMaxLag[c.m], c.maxLag);
        EXPECT_EQ(bank()[c.program].trackerMinLag[c.m], c.minLag);
    }
}

// Only "Swirly Random" (rateOther, so "Freqs Hz" writes nothing there) and "Click Track" (beats per minute)
// hold a rate unit other than Hz.
TEST(PitchTrackRandomTestTones, RateUnits) {
    // Walks every module of all 24 programs, so a stray non-Hz unit anywhere fails. Only the two
    // exceptions below move expected off rateHertz.
    for (int p = kFirst; p <= kLast; ++p) {
        for (int m = 0; m < kNumModules; ++m) {
            std::uint16_t expected = rateHertz;
            // Swirly Random is program 215, and its modules 5, 6 and 7 hold rateOther.
            if (p == 215 && m >= 5) expected = rateOther;
            // Click Track is program 220. Only its module 0, the one the "BeatsPer Minute" slider
            // drives, counts per minute.
            if (p == 220 && m == 0) expected = ratePerMinute;
            EXPECT_EQ(bank()[p].rateUnit[m], expected) << p << ' ' << m;
            // Whatever unit is stored, the applied unit is Hz in every module of every program
            // here.
            EXPECT_EQ(bank()[p].rateUnitApplied[m], rateHertz) << p << ' ' << m;
        }
    }
}

TEST(PitchTrackRandomTestTones, SlotsHoldTheirTypeTargetAndAmount) {
    // Each row is program, module, slot index 0 or 1, modulation type, target module and amount.
    // Target 8, one past the highest module index 7 used here, goes with modNone in the dash rows.
    const SlotCase cases[] = {
        {201, 0, 0, modFrequency, 1, 2},
        {201, 0, 1, modFilterFrequency, 4, 2},
        {201, 1, 0, modAudioInput, 2, 1},
        {201, 1, 1, modNone, 8, 1},  // a dash: no type, no module, amount 1
        {205, 1, 0, modRing, 2, 1},
        {206, 4, 0, modFilterFrequency, 1, 0.099999994f},
        {207, 6, 1, modAmplitude, 2, 1},
        {208, 6, 0, modFrequency, 2, 0.06f},
        {209, 6, 0, modFrequency, 2, 0.049999997f},
        {209, 3, 0, modAudioInput, 7, 1},
        // modPower aimed at modules that are no power stage.
        {210, 0, 0, modPower, 6, 0.96f},
        {210, 2, 1, modPower, 6, 0.65999997f},
        {211, 4, 0, modPower, 6, 0.56f},
        {210, 5, 0, modPan, 7, 0.57f},
        {210, 1, 0, modFilterQ, 0, 0.45f},
        {211, 5, 1, modFrequency, 6, 0.96999997f},
        {212, 0, 1, modFilterFrequency, 1, 0.62f},
        {213, 1, 1, modHoldTime, 3, 0.44f},
        {213, 7, 1, modDelayTime, 2, 0.41f},  // module 2 is off
        {214, 0, 0, modDelayTime, 6, 0.37f},  // module 6 is off
        {214, 0, 1, modDelayTime, 6, 0.97999996f},
        {214, 5, 0, modRing, 2, 0.5f},
        {215, 3, 1, modHoldTime, 7, 0.75f},
        {215, 6, 1, modFilterFrequency, 2, 0.53999996f},
        {216, 2, 0, modAmplitude, 3, 0.9f},  // module 3 is off
        {216, 6, 1, modNone, 8, 1},
        {216, 7, 0, modNone, 8, 1},  // a dash before a slot in use
        {216, 7, 1, modFrequency, 2, 0.63f},
        {217, 5, 0, modPower, 4, 0.91999996f},
        {217, 5, 1, modPower, 4, 0.41f},
        {217, 7, 1, modAudioInput, 4, 0.48999998f},
        {220, 2, 0, modAudioInput, 4, 10},
        {222, 0, 0, modFrequency, 1, 1},
        {221, 0, 0, modNone, 8, 1},
        {224, 7, 1, modNone, 8, 1},
    };
    // Only the listed slots are compared; the off-module test checks both slots of whole modules.
    expectSlots(bank(), cases);
}

// constexpr, so the codes can sit in the constant slider table below.
constexpr int code(int m, ModuleField field) { return fieldCode(m, field); }

// Each row is program, slider, label, minimum, maximum, value and a list of target code and factor
// pairs. Labels are compared as written, double blanks included. The tables agree with amount
// targets taking the value as a percentage. In 210, 96 × 0.46875 = 45 matches module 1's first
// slot amount 0.45, and in 213, 41 × 1 gives module 7's second slot 0.41. In 219, the fundamental
// of 100 Hz times factor 6 gives module 5's 600 Hz.
TEST(PitchTrackRandomTestTones, SlidersHoldTheirLabelRangeValueAndTargets) {
    // clang-format off
    const SliderCase cases[] = {
        {201, 0, "PitchTrk Lo  Hz", 50, 500, 160, {{code(0, fieldMainParam), 1}}},
        {201, 2, "PitchTrk Int ms", 20, 160, 80, {{code(0, fieldPhase), 1}}},
        {201, 3, "Pitch Scale", 0, 400, 200, {{code(0, fieldSlot0Amount), 1}, {code(0, fieldSlot1Amount), 1}}},
        {202, 4, "Wet Mix", 0, 400, 250, {{code(1, fieldLevelLeft), 1}, {code(1, fieldLevelRight), 1}}},
        {203, 1, "PitchTrk Hi  hz", 150, 500, 300, {{code(0, fieldSecondParam), 1}}},
        {203, 5, "Dry Mix", 0, 300, 190, {{code(2, fieldLevelRight), 1}, {code(2, fieldLevelLeft), 0.25f}}},
        {204, 2, "FilterFrq Scale", 0, 500, 400, {{code(0, fieldSlot0Amount), 1}}},
        {205, 0, "PitchTrk Lo hz", 50, 500, 160, {{code(0, fieldMainParam), 1}}},
        // Its module levels hold 0.375 until it moves.
        {205, 5, "Dry Mix", 0, 80, 37.52f, {{code(4, fieldLevelLeft), 1}, {code(4, fieldLevelRight), 1}}},
        {206, 5, "Output Volume", 0, 700, 500,
         {{code(1, fieldLevelLeft), 1}, {code(1, fieldLevelRight), 1}, {code(5, fieldLevelLeft), 0.3f},
          {code(5, fieldLevelRight), 0.3f}}},
        {207, 3, "Power Distort", 0.4f, 2, 0.75f, {{code(1, fieldMainParam), 1}}},
        {208, 1, "PitchTrk Hi hz", 150, 2000, 300,
         {{code(0, fieldSecondParam), 1}, {code(1, fieldSecondParam), 1}, {code(4, fieldSecondParam), 1},
          {code(5, fieldSecondParam), 1}}},
        {208, 2, "PitchTrk Int ms", 20, 100, 31.04f,
         {{code(0, fieldPhase), 1}, {code(1, fieldPhase), 1.1935484f}, {code(4, fieldPhase), 1.3870968f},
          {code(5, fieldPhase), 1.7096775f}}},
        {208, 4, "Vibrato Depth", 0, 6, 6, {{code(6, fieldSlot0Amount), 1}}},
        {209, 2, "PitchTrk Int ms", 20, 60, 25,
         {{code(0, fieldPhase), 1}, {code(1, fieldPhase), 1.2f}, {code(4, fieldPhase), 1.4f},
          {code(5, fieldPhase), 1.7f}, {code(3, fieldMainParam), 4.8f}}},
        {210, 1, "Mod Depth", 0, 120, 96,
         {{code(0, fieldSlot0Amount), 1}, {code(0, fieldSlot1Amount), 0.9375f},
          {code(1, fieldSlot0Amount), 0.46875f}, {code(1, fieldSlot1Amount), 0.7083333f},
          {code(2, fieldSlot0Amount), 0.6770833f}, {code(2, fieldSlot1Amount), 0.6875f},
          {code(3, fieldSlot0Amount), 0.9375f}, {code(3, fieldSlot1Amount), 0.875f},
          {code(4, fieldSlot0Amount), 0.5f}, {code(4, fieldSlot1Amount), 0.41666666f},
          {code(5, fieldSlot0Amount), 0.59375f}, {code(5, fieldSlot1Amount), 0.6875f},
          {code(7, fieldSlot0Amount), 0.6145833f}, {code(7, fieldSlot1Amount), 0.59375f}}},
        {210, 3, "Filter Freq Hz", 4, 200, 87.4f,
         {{code(0, fieldMainParam), 1}, {code(3, fieldMainParam), 24.13223f}, {code(4, fieldMainParam), 29.314049f}}},
        {211, 0, "Output Volume", 0, 150, 120,
         {{code(1, fieldLevelLeft), 1}, {code(1, fieldLevelRight), 1}, {code(2, fieldLevelLeft), 1},
          {code(2, fieldLevelRight), 1}, {code(4, fieldLevelLeft), 1}, {code(4, fieldLevelRight), 1},
          {code(5, fieldLevelLeft), 1}, {code(6, fieldLevelRight), 1}}},
        {212, 2, "S/H  Time ms", 0, 100, 73.7f, {{code(0, fieldMainParam), 1}}},
        {212, 0, "Sine Freq Hz", 20, 1000, 799, {{code(0, fieldFrequency), 1}}},
        // The value lies below the slider's minimum.
        {213, 0, "Freqs Hz", 80, 1266, 6,
         {{code(1, fieldFrequency), 1}, {code(4, fieldFrequency), 105.5f}, {code(5, fieldFrequency), 65.5f},
          {code(3, fieldFrequency), 58.2f}, {code(7, fieldFrequency), 1.1666666f}}},
        {213, 3, "FreqMod Depth", 0, 172, 41,
         {{code(7, fieldSlot1Amount), 1}, {code(6, fieldSlot0Amount), 2.097561f},
          {code(1, fieldSlot0Amount), 1.2682927f}, {code(1, fieldSlot1Amount), 1.0731708f},
          {code(4, fieldSlot0Amount), 1.8536586f}}},
        {214, 3, "DelayMod Depth", 0, 150, 98,
         {{code(0, fieldSlot1Amount), 1}, {code(0, fieldSlot0Amount), 0.37755102f}}},
        {214, 5, "Output Volume", 0, 40, 25,
         {{code(0, fieldLevelLeft), 1}, {code(0, fieldLevelRight), 1}, {code(1, fieldLevelLeft), 1},
          {code(1, fieldLevelRight), 1}, {code(2, fieldLevelRight), 1}}},
        {215, 0, "Freqs Hz", 80, 2000, 975,
         {{code(0, fieldFrequency), 1}, {code(1, fieldFrequency), 0.83487177f}, {code(5, fieldFrequency), 0.034871794f},
          {code(6, fieldFrequency), 0.09025641f}, {code(3, fieldFrequency), 0.60205126f},
          {code(7, fieldFrequency), 0.08410256f}}},
        {215, 3, "S/H Time ms", 0, 150, 52.9f,
         {{code(0, fieldMainParam), 1}, {code(1, fieldMainParam), 1.8147447f}, {code(7, fieldMainParam), 1.8071833f}}},
        {216, 4, "Phase Shape", -200, 0, -81, {{code(2, fieldMainParam), 1}}},
        {216, 0, "Freqs Hz", 40, 2000, 999,
         {{code(2, fieldFrequency), 1}, {code(6, fieldFrequency), 0.45945945f},
          {code(7, fieldFrequency), 0.020620622f}}},
        {217, 0, "Raise to Power", -1, 1, -0.2f,
         {{code(4, fieldMainParam), 1}, {code(1, fieldMainParam), -18}, {code(5, fieldMainParam), -1.5f},
          {code(6, fieldMainParam), -20.999998f}}},
        {218, 1, "Power Distort%", 0, 10, 0.5f, {{code(1, fieldMainParam), 1}}},
        {219, 0, "Fund. Freq Hz", 20, 500, 100,
         {{code(0, fieldFrequency), 1}, {code(1, fieldFrequency), 2}, {code(2, fieldFrequency), 3},
          {code(3, fieldFrequency), 4}, {code(4, fieldFrequency), 5}, {code(5, fieldFrequency), 6},
          {code(6, fieldFrequency), 7}, {code(7, fieldFrequency), 8}}},
        {219, 4, "4,6,8 Vol", 0, 300, 25,
         {{code(3, fieldLevelLeft), 1}, {code(3, fieldLevelRight), 1}, {code(5, fieldLevelLeft), 0.248f},
          {code(5, fieldLevelRight), 0.248f}, {code(7, fieldLevelLeft), 0.063999996f},
          {code(7, fieldLevelRight), 0.063999996f}}},
        {219, 5, "5,7 Vol", 0, 300, 12.5f,
         {{code(4, fieldLevelLeft), 1}, {code(4, fieldLevelRight), 1}, {code(6, fieldLevelLeft), 0.248f},
          {code(6, fieldLevelRight), 0.248f}}},
        // The labels say lowpass; the module they drive is a highpass.
        {220, 2, "Lowpass freq Hz", 60, 1200, 600, {{code(2, fieldMainParam), 1}}},
        {220, 3, "Lowpass Q", 0, 24, 12, {{code(2, fieldSecondParam), 1}}},
        {220, 0, "BeatsPer Minute", 30, 300, 100, {{code(0, fieldFrequency), 1}}},
        {221, 3, "G volume", 0, 300, 0, {{code(4, fieldLevelLeft), 1}, {code(4, fieldLevelRight), 1}}},
        {222, 1, "Mod Rate hz", 0.1f, 5, 1, {{code(0, fieldFrequency), 1}}},
        {223, 1, "Quant Semitones", 0, 12, 0,
         {{code(0, fieldMainParam), 1}, {code(1, fieldMainParam), 1}, {code(2, fieldMainParam), 1},
          {code(3, fieldMainParam), 1}}},
        {224, 0, "Output Volume", 0, 30, 10, {{code(0, fieldLevelLeft), 1}, {code(0, fieldLevelRight), 1}}},
    };
    // clang-format on
    // Each label is followed by NUL bytes to the end of its field.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsOne, Padding::nul});
}

// A slider not in use: no targets, an empty label, the range 0 to 0 at 0, and factor 1 throughout.
TEST(PitchTrackRandomTestTones, UnusedSlidersHoldTheTemplate) {
    // The sliders listed are out of use in that program; every other slider of every program must
    // be in use.
    const std::pair<int, std::vector<int>> unused[] = {
        {211, {1, 2, 3, 4, 5}}, {217, {5}}, {218, {4, 5}}, {220, {5}}, {222, {4, 5}}, {224, {1, 2, 3, 4, 5}},
    };
    for (int p = kFirst; p <= kLast; ++p) {
        // Stays empty for programs not listed, which makes every slider of that program count as
        // in use.
        std::vector<int> expected;
        for (const auto& [program, sliders] : unused)
            if (program == p) expected = sliders;
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(testing::Message() << "program " << p << " slider " << s);
            const ourSettingsRecord& r = bank()[p];
            // A slider is in use when it is missing from its program's list.
            const bool inUse = std::find(expected.begin(), expected.end(), s) == expected.end();
            // Use is read from the first target code alone: nonzero when in use, 0 when not.
            EXPECT_EQ(r.sliderTarget[s][0] != 0, inUse);
            if (inUse) continue;
            EXPECT_TRUE(holdsPadded(r.sliderLabel[s], kSliderLabelSize, ""));
            expectUnusedSlider(r, s, {.min = 0.0f, .max = 0.0f, .value = 0.0f, .factor = 1.0f});
        }
    }
}

// A module without a row holds the template in every field; so do the fields a row leaves out.
TEST(PitchTrackRandomTestTones, ModulesWithoutRowsHoldTheTemplate) {
    // Pairs of program and module that no sheet row fills. Module 6 of 214 is among them although
    // module 0's two slots target it.
    const std::pair<int, int> offModules[] = {{201, 3}, {201, 7}, {202, 5}, {211, 3}, {212, 2}, {213, 2},
                                              {214, 6}, {216, 0}, {216, 5}, {218, 7}, {221, 7}, {224, 4}};
    for (const auto& [p, m] : offModules) {
        SCOPED_TRACE(testing::Message() << "program " << p << " module " << m);
        const ourSettingsRecord& r = bank()[p];
        EXPECT_EQ(r.moduleEnabled[m], 0);
        EXPECT_EQ(r.moduleFlagA[m], 0);
        EXPECT_EQ(r.moduleSource[m], sourceNone);
        EXPECT_EQ(r.moduleKind[m], kindNone);
        // The template's defaults differ by field: 440 Hz for the oscillator, 0.95 for envelope
        // decay, 40 for both the power exponent and the filter frequency, and 1 for quantize step
        // and filter Q.
        EXPECT_EQ(r.oscFrequency[m], 440.0f);
        EXPECT_EQ(r.initialPhase[m], 0.0f);
        EXPECT_EQ(r.timeSamples[m], 0.0f);
        EXPECT_EQ(r.envelopeDecay[m], 0.95f);
        EXPECT_EQ(r.envelopeThreshold[m], 0.0f);
        expectBaseTrackerLags(r, m);
        EXPECT_EQ(r.quantizeStep[m], 1.0f);
        EXPECT_EQ(r.dcOffset[m], 0.0f);
        EXPECT_EQ(r.skewAmount[m], 0.0f);
        EXPECT_EQ(r.powerExponent[m], 40.0f);
        EXPECT_EQ(r.filterFrequency[m], 40.0f);
        EXPECT_EQ(r.filterQ[m], 1.0f);
        // The 8 and 1.0f match the dash rows of the slot table: no module and amount 1.
        expectEmptySlots(r, m, 8, 1.0f);
        for (int c = 0; c < kNumChannels; ++c) {
            // An off module keeps route 1 and level 1 on every channel, as the off rows of the
            // module table do.
            EXPECT_EQ(r.outputRoute[m][c], 1);
            EXPECT_EQ(r.outputLevel[m][c], 1.0f);
        }
    }
    // Fields that a row's Settings cell does not name.
    const ourSettingsRecord& calliope = bank()[201];
    // Module 0 of Calliope is an enabled tracker, yet these fields still hold the template's 440
    // Hz and 0 samples.
    EXPECT_EQ(calliope.oscFrequency[0], 440.0f);  // a pitch tracker
    EXPECT_EQ(calliope.timeSamples[0], 0.0f);
    EXPECT_EQ(calliope.filterFrequency[1], 40.0f);  // a quantised sine
    EXPECT_EQ(calliope.oscFrequency[4], 440.0f);    // filtered noise
    EXPECT_EQ(calliope.powerExponent[4], 40.0f);
    EXPECT_EQ(bank()[205].filterQ[2], 1.0f);
    EXPECT_EQ(bank()[214].oscFrequency[5], 440.0f);  // the powered left input
    // 1764 samples is 40 ms at 44100 Hz.
    EXPECT_EQ(bank()[214].trackerInterval[5], 1764.0f);
}

// What every record of the three categories holds besides its sheet.
TEST(PitchTrackRandomTestTones, EveryRecordHoldsTheTemplatesConstants) {
    // Checks every program from 201 to 224 rather than a sample, so each constant must hold across
    // all three categories.
    for (int p = kFirst; p <= kLast; ++p) {
        SCOPED_TRACE(p);
        const ourSettingsRecord& r = bank()[p];
        EXPECT_EQ(r.recordVersion, 6);
        EXPECT_EQ(r.recordMagic, 314159265u);
        EXPECT_EQ(r.recordFlags, 0x302);
        // This rate underlies every time in samples in this file: 44.1 samples make one
        // millisecond.
        EXPECT_EQ(r.sampleRate, 44100);
        EXPECT_EQ(r.delaySliceLength, 1u);
        EXPECT_EQ(r.reservedWord, 0);
        EXPECT_EQ(r.reservedLongA, 0u);
        EXPECT_EQ(r.reservedLongB, 0u);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(m);
            // In each of these records, flag A mirrors the on flag module by module.
            EXPECT_EQ(r.moduleFlagA[m], r.moduleEnabled[m]);
            expectCarriedWords(r, m, {.wordA = 9, .wordB = 4, .floatA = 1.0f, .flagB = 0, .flagC = 1});
            // Per-channel counters, phases and tracked pitches are all zero in stored records,
            // whatever the module does.
            for (int c = 0; c < kNumChannels; ++c) {
                EXPECT_EQ(r.channelFlagA[m][c], 0);
                EXPECT_EQ(r.gainModCount[m][c], 0);
                EXPECT_EQ(r.filterFreqAbsCount[m][c], 0);
                EXPECT_EQ(r.oscFreqAbsCount[m][c], 0);
                EXPECT_EQ(r.oscPhase[m][c], 0.0f);
                EXPECT_EQ(r.trackedPitch[m][c], 0.0f);
            }
        }
    }
}

// The sheets' doubled blanks, as in "= 400),  sweep" and "distorted  sine", must survive loading
// unchanged, and program 210's description is empty.
TEST(PitchTrackRandomTestTones, DescriptionsKeepEveryBlank) {
    // clang-format off
    const TextCase cases[] = {
        {201, "We slowly pitch track a monophonic input, frequency modulate a squared-off sine wave and frequency "
              "quantize it. Filtered noise is added."},
        {206, "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale= 400),  sweep the noise filter "
              "freq and add vibrato, resulting in a musical saw."},
        {209, "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope Follower "
              "controls the amplitude."},
        {210, ""},
        {212, "We Sample/Hold modulate a lowpass filter which is  filtering a sawtooth wave."},
        {213, "Pigeon-like random preset"},
        {219, "Slider A controls the frequency of the fundamental tone. The remaining sliders control the relative "
              "amplitudes of various harmonics."},
        {222, "This does an upward sine wave sweep from 0 hz to  twice the specified Carrier frequency."},
        {224, "White Noise"},
    };
    // clang-format on
    expectDescriptions(bank(), cases, Padding::nul);
}

}  // namespace
