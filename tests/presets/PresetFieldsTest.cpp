// Stored field values of programs of both categories, taken from their preset sheets. Floats are written
// as the sheets' decimals, so the compiler's conversion checks the tables' bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/AQel.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// One bank for every test in the file: the function-local static is built on the first call and
// reused afterwards, so the loaders run once however many tests read it.
const Bank& bank() {
    // The bank starts zero-filled, Assorted FX is loaded from record 0 and Chorus from record 22.
    // The tests below read records 0 to 21 as Assorted FX and 22 to 29 as Chorus.
    static const Bank records = loadedBank(0x00, {{LoadAssortedFXPresets, 0, 22}, {LoadChorusPresets, 22, 30}});
    return records;
}

// Each row names a program and a module, then the source and kind, the two channel routes and the
// two channel levels that expectModules compares with the record.
TEST(PresetFields, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Levels are written as the single the record holds. 0.59999996f is the single just below
    // 0.6f, so such a row pins that exact pattern rather than the nearest single to 0.6.
    const ModuleCase cases[] = {
        {0, 0, 1, sourceStereoInput, kindNone, 1, 1, 1, 1},
        {0, 1, 1, sourceNone, kindDelay, 1, 0, 1, 1},
        {0, 2, 1, sourceNone, kindDelay, 0, 1, 1, 1},
        {1, 0, 1, sourceSawtooth, kindNone, 0, 0, 1, 1},
        {1, 2, 1, sourceNone, kindNone, 1, 1, 1.5f, 1.5f},
        {6, 0, 1, sourceStereoInput, kindDelay, 1, 1, 0.59999996f, 0.59999996f},
        {6, 4, 1, sourceSine, kindNone, 0, 0, 0.79999995f, 0.79999995f},
        {7, 2, 1, sourceStereoInput, kindHighpass, 1, 1, 4, 4},
        {9, 0, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 1, 1},
        {9, 1, 1, sourceNone, kindDcOffset, 0, 0, 1, 1},
        {16, 4, 1, sourceNone, kindLowpass, 0, 0, 1, 1.1999999f},
        {17, 0, 1, sourceSquare, kindNone, 0, 0, 0.5f, 1},
        {17, 5, 1, sourceNone, kindDelay, 1, 1, 3.721f, 3.721f},
        {17, 7, 1, sourceSine, kindBandpass, 0, 0, 0.099999994f, 1},
        {18, 1, 1, sourceRightInput, kindNone, 1, 1, -2, -2},
        {19, 1, 1, sourceSine, kindNone, 0, 0, 0, 0},
        {20, 2, 1, sourceNoise, kindSampleHold, 0, 0, 0.19999999f, 0.19999999f},
        {21, 7, 1, sourceNone, kindHighpass, 1, 1, 0.25f, 0.25f},
        {22, 1, 1, sourceStereoInput, kindNone, 1, 1, 1.75f, 1.75f},
        {22, 4, 1, sourceNoise, kindLowpass, 0, 0, 1, 1},  // not routed: the levels keep the baseline
        {23, 0, 1, sourceSine, kindNone, 0, 0, 1, 1},
        {24, 0, 1, sourceStereoInput, kindNone, 1, 1, 6.8999996f, 6.8999996f},
        {24, 3, 1, sourceStereoInput, kindNone, 0, 0, 1, 1},
        {24, 7, 1, sourceInternalLfo, kindDelay, 1, 1, 6.8999996f, 6.8999996f},
        {25, 6, 1, sourceInternalLfo, kindDelay, 1, 1, 8.5f, 8.5f},
        {26, 6, 1, sourceStereoInput, kindNone, 1, 1, 1.3f, 1.3f},
        {28, 0, 1, sourceStereoInput, kindNone, 1, 1, 2.5f, 2.5f},
        {28, 5, 1, sourceInternalLfo, kindDelay, 1, 1, 1.5999999f, 1.5999999f},
        {29, 0, 1, sourceStereoInput, kindNone, 1, 1, 4.7999997f, 4.7999997f},
        {29, 1, 1, sourceInternalLfo, kindDelay, 1, 1, 5.5f, 5.5f},
    };
    expectModules(bank(), cases);
}

// The member pointers let one table cover settings kept in different per-module arrays. Where a
// module carries several settings, as record 9 module 0 does with time, decay and threshold, each
// gets its own row.
TEST(PresetFields, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    // Delay times are in samples at 44100 Hz: 661.5 is 15 ms, 1323 is 30 ms and 882.00006 is 20
    // ms. Phases are radians: 1.5707964 is pi/2, 3.1415927 is pi and 4.712389 is three halves of
    // pi.
    const SettingCase cases[] = {
        {0, 1, &R::timeSamples, 661.5f},
        {0, 2, &R::timeSamples, 1323},
        {2, 1, &R::timeSamples, 13230.001f},
        {3, 1, &R::timeSamples, 12246.57f},
        {3, 3, &R::initialPhase, 1.5707964f},
        {3, 7, &R::initialPhase, 4.712389f},
        {3, 0, &R::oscFrequency, 3.6f},
        {7, 0, &R::powerExponent, 0.5f},
        {7, 1, &R::filterFrequency, 2500},
        {8, 2, &R::filterQ, 3},
        {8, 5, &R::powerExponent, 0.79999995f},
        {9, 0, &R::timeSamples, 882.00006f},
        {9, 0, &R::envelopeDecay, 0.9992144f},
        {9, 0, &R::envelopeThreshold, 0.7f},
        {9, 1, &R::dcOffset, 1},
        {9, 5, &R::powerExponent, 0.3f},
        {10, 3, &R::oscFrequency, 4},
        {10, 3, &R::initialPhase, 3.1415927f},
        {14, 5, &R::oscFrequency, 0.25f},
        {16, 0, &R::oscFrequency, 1400},
        {16, 2, &R::filterFrequency, 933.3f},
        {16, 6, &R::filterFrequency, 1213.2999f},
        {17, 2, &R::oscFrequency, 0},
        {17, 2, &R::timeSamples, 9402.12f},
        {17, 3, &R::oscFrequency, 439.99988f},
        {17, 7, &R::oscFrequency, 783.9907f},
        {17, 7, &R::filterFrequency, 600},
        {19, 3, &R::filterQ, 20},
        {20, 2, &R::timeSamples, 4.41f},
        {21, 6, &R::timeSamples, 220.50002f},
        {21, 7, &R::filterFrequency, 1003.5f},
        {22, 2, &R::timeSamples, 882.00006f},
        {22, 4, &R::filterFrequency, 1},
        {23, 2, &R::timeSamples, 485.10004f},
        {24, 1, &R::timeSamples, 837.9001f},
        {24, 5, &R::timeSamples, 1808.1001f},
        {24, 6, &R::timeSamples, 2249.1f},
        {24, 7, &R::oscFrequency, 0.36999997f},
        {24, 2, &R::initialPhase, 0.19999999f},
        {25, 1, &R::oscFrequency, 1},
        {25, 7, &R::timeSamples, 1014.3001f},
        {26, 4, &R::oscFrequency, 0.7f},
        {27, 6, &R::oscFrequency, 1.0999999f},
        {27, 1, &R::timeSamples, 1764.0001f},
        {27, 1, &R::initialPhase, 0.01f},
        {28, 2, &R::initialPhase, 0.08f},
        {28, 6, &R::timeSamples, 1984.5001f},
        {29, 6, &R::timeSamples, 837.9001f},
        {29, 7, &R::initialPhase, 0.19999999f},
    };
    expectSettings(bank(), cases);
}

// Each row gives program, module, slot, modulation type, target module and amount.
TEST(PresetFields, SlotsHoldTheirTypeTargetAndAmount) {
    // A target outside 0 to 7, as in record 16 modules 6 and 7, is compared as stored. In the
    // Chorus records an empty slot keeps type modNone, amount 1 and the target (m + 1) mod 8, so
    // module 7 of records 27 and 29 points at 0.
    const SlotCase cases[] = {
        {0, 0, 1, modAudioInput, 2, 1},
        {0, 1, 0, modNone, 4, 1},
        {1, 2, 0, modAudioInput, 1, 1.5999999f},
        {2, 0, 0, modDelayTime, 1, 0.66699994f},
        {2, 1, 0, modAudioInput, 1, 0},
        {3, 3, 0, modAmplitude, 2, 1},
        {6, 4, 0, modDelayTime, 0, 0.099999994f},
        {9, 2, 0, modPower, 5, 1},
        {16, 0, 0, modRing, 1, 1},
        {16, 6, 0, modNone, 17286, 1},
        {16, 6, 1, modNone, 17177, 1},
        {16, 7, 0, modNone, 17286, 1},  // an off module, the other out-of-range targets
        {16, 7, 1, modNone, 17177, 1},
        {17, 6, 0, modAudioInput, 5, 0.9919999f},
        {19, 1, 1, modFrequency, 3, 0.04f},
        {20, 1, 0, modFilterFrequency, 4, 0.5f},
        {20, 5, 0, modHoldTime, 6, 0.95f},
        {22, 2, 0, modAudioInput, 1, -1.4f},
        {22, 4, 0, modDelayTime, 2, 10},
        {22, 4, 1, modNone, 5, 1},  // a dash: the baseline target (m + 1) mod 8
        {23, 0, 0, modDelayTime, 2, 0.16199999f},
        {24, 5, 1, modAudioInput, 0, 0.25f},
        {24, 7, 0, modAudioInput, 0, 0.25f},
        {24, 7, 1, modAudioInput, 3, 0.25f},
        {26, 0, 1, modDelayTime, 2, 0.033f},
        {27, 1, 0, modNone, 2, 1},
        {27, 7, 1, modNone, 0, 1},
        {29, 7, 0, modAudioInput, 3, 0.25f},
        {29, 7, 1, modNone, 0, 1},
    };
    expectSlots(bank(), cases);
}

TEST(PresetFields, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Each row gives program, slider, label, minimum, maximum, stored value and the list of
    // (target code, factor) pairs in order. Labels keep the sheets' spelling and blanks, as in
    // "Distor- tion". A factor scales the slider value per target: record 24's 0.7 Hz times
    // 0.5285714 gives module 7 its 0.37 Hz, and record 25's 11 ms times 2.090909 gives 23 ms, the
    // 1014.3001 samples module 7 holds.
    const SliderCase cases[] = {
        {0, 2, "Wet Mix", 0, 150, 100, {{63, 1}, {94, 1}}},
        {3, 2, "Delay Time ms", 0, 500, 277.69998f, {{51, 1}, {171, 1}}},
        {7, 0, "Distor- tion", 0.3f, 1, 0.50020003f, {{21, 1}}},
        {8, 0, "Lowpass Freq hz", 30, 10000, 5000, {{21, 1}, {81, 0.3f}, {141, 0.2f}, {201, 0.8f}}},
        {9, 3, "SoftClip Power", 0.099999994f, 1, 0.30069998f, {{171, 1}}},
        {10, 0, "Tempo BPM", 15, 480, 240, {{106, 1}, {46, 0.5f}, {76, 0.25f}, {136, 0.125f}, {166, 0.0625f}}},
        {10, 1, "Transit. Slope", 0, 20000, 1000, {{56, 1}, {86, 1}, {146, 1}, {176, 1}, {116, 1}}},
        {16,
         0,
         "RingMod Freq Hz",
         30,
         4000,
         1400,
         {{16, 1}, {51, 0.6f}, {81, 0.6666667f}, {141, 0.73333335f}, {171, 0.8f}, {201, 0.8666667f}}},
        {17, 4, "Output Volume", 0, 220, 160, {{63, 1}, {64, 1}, {183, 2.3255816f}, {184, 2.3255816f}}},
        {18, 0, "Output Volume", 0, 500, 200, {{33, 1}, {34, 1}, {63, -1}, {64, -1}}},
        {19, 3, "Hum", 0, 10, 5.5f, {{176, 1}}},
        {20,
         5,
         "Output Volume",
         0,
         500,
         400,
         {{33, 1}, {34, 1}, {63, 0.025f}, {64, 0.025f}, {153, 0.01f}, {154, 0.01f}, {243, 0.005f}, {244, 0.005f}}},
        {21, 4, "Bandpass Q", 0.2f, 4, 2.0012f, {{52, 1}}},
        {22, 3, "Neg  Feedback", -200, 0, -140, {{fieldCode(2, fieldSlot0Amount), 1}}},
        {22,
         5,
         "Output Volume",
         0,
         300,
         250,
         {{fieldCode(2, fieldLevelLeft), 1},
          {fieldCode(2, fieldLevelRight), 1},
          {fieldCode(1, fieldLevelLeft), 0.7f},
          {fieldCode(1, fieldLevelRight), 0.7f}}},
        {23, 2, "Delay Time  ms", 0, 20, 11, {{fieldCode(2, fieldMainParam), 1}}},
        {24,
         1,
         "LFO Rate Hz",
         0.01f,
         2,
         0.7f,
         {{fieldCode(1, fieldFrequency), 1},
          {fieldCode(2, fieldFrequency), 0.57142854f},
          {fieldCode(5, fieldFrequency), 0.71428573f},
          {fieldCode(6, fieldFrequency), 0.8571428f},
          {fieldCode(7, fieldFrequency), 0.5285714f}}},
        {25,
         2,
         "LFO Time ms",
         0,
         100,
         11,
         {{fieldCode(1, fieldMainParam), 1},
          {fieldCode(2, fieldMainParam), 1.1818181f},
          {fieldCode(5, fieldMainParam), 1.5454545f},
          {fieldCode(6, fieldMainParam), 1.7272727f},
          {fieldCode(7, fieldMainParam), 2.090909f}}},
        {25,
         1,
         "LFO Rate Hz",
         0.1f,
         2,
         1,
         {{fieldCode(1, fieldFrequency), 1},
          {fieldCode(2, fieldFrequency), 0.39999998f},
          {fieldCode(5, fieldFrequency), 0.5f},
          {fieldCode(6, fieldFrequency), 0.59999996f},
          {fieldCode(7, fieldFrequency), 0.36999997f}}},
        {25, 5, "Dry Mix", 0, 1000, 850, {{fieldCode(0, fieldLevelLeft), 1}, {fieldCode(0, fieldLevelRight), 1}}},
        {26,
         3,
         "DelayMod 1&2",
         0,
         10,
         3.3f,
         {{fieldCode(0, fieldSlot0Amount), 1}, {fieldCode(0, fieldSlot1Amount), -1}}},
        {27,
         2,
         "LFO Delay ms",
         0,
         100,
         40,
         {{fieldCode(1, fieldMainParam), 1},
          {fieldCode(2, fieldMainParam), 0.75f},
          {fieldCode(5, fieldMainParam), 0.875f},
          {fieldCode(6, fieldMainParam), 1.125f},
          {fieldCode(7, fieldMainParam), 1.025f}}},
        {28,
         1,
         "LFO Rate Hz",
         0.1f,
         2,
         1,
         {{fieldCode(1, fieldFrequency), 1},
          {fieldCode(2, fieldFrequency), 0.7f},
          {fieldCode(5, fieldFrequency), 0.59999996f},
          {fieldCode(6, fieldFrequency), 1.0999999f},
          {fieldCode(7, fieldFrequency), 0.36999997f}}},
        {28,
         3,
         "Wet Mix",
         0,
         300,
         160,
         {{fieldCode(1, fieldLevelLeft), 1},
          {fieldCode(1, fieldLevelRight), 1},
          {fieldCode(2, fieldLevelLeft), 1},
          {fieldCode(2, fieldLevelRight), 1},
          {fieldCode(5, fieldLevelLeft), 1},
          {fieldCode(5, fieldLevelRight), 1},
          {fieldCode(6, fieldLevelLeft), 1},
          {fieldCode(6, fieldLevelRight), 1},
          {fieldCode(7, fieldLevelLeft), 1},
          {fieldCode(7, fieldLevelRight), 1}}},
        {29,
         0,
         "LFO Mod Depth",
         0,
         30,
         25,
         {{fieldCode(1, fieldSlot0Amount), 1},
          {fieldCode(2, fieldSlot0Amount), 1},
          {fieldCode(5, fieldSlot0Amount), 1},
          {fieldCode(6, fieldSlot0Amount), 1},
          {fieldCode(7, fieldSlot0Amount), 1}}},
    };
    // Entries after each listed slider's last target are held to code 0 and factor 1. The Assorted
    // FX sliders whose factors behind the end differ are checked further down and are not among
    // these rows.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsOne});
}

TEST(PresetFields, DescriptionsKeepEveryBlank) {
    // The strings carry the sheets' doubled blanks ("each part,  then") and trailing blanks, so a
    // loader that trimmed or collapsed spaces would fail here.
    const TextCase cases[] = {
        {0, "A short delay used to thicken voice, etc."},
        {8, "We split the sound into two parts, lowpass and distort each part,  then lowpass them again. "},
        {19, "16mm classroom projector"},
        {20, "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for an LP record effect."},
        {21,
         "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for a 78 RPM record "
         "effect."},
        {22, "A low-pass filtered noise is used to modulate the chorus's delay time. "},
        {25, "Thin Chorus"},
        {27, "Wide, 5-delay chorus"},
        {28, "5-delay chorus"},
    };
    expectDescriptions(bank(), cases);
}

// Hard/Soft Clipping's envelope follower holds the decay that halves the envelope in its time.
TEST(PresetFields, TheEnvelopeDecayMatchesTheEnvelopeTime) {
    // Record 9 module 0 is the envelope follower, with a time of 882.00006 samples and a decay of
    // 0.9992144.
    const ourSettingsRecord& r = bank()[9];
    // 0.9992144 raised to the 882nd power is about 0.5. The tolerance of 1e-6 absorbs the rounding
    // between the stored single and a fresh computation.
    EXPECT_NEAR(r.envelopeDecay[0], EnvelopeDecayForTime(r.timeSamples[0]), 1e-6);
}

// What the Assorted FX records hold besides their sheets.
TEST(PresetFields, AssortedFxHoldTheRemainingFields) {
    const auto& b = bank();
    // Records 0 to 21 are the Assorted FX programs.
    for (int p = 0; p < 22; ++p) {
        // The trace adds the program, and below it the module, to every failure message, since the
        // loop's expectations carry no other index.
        SCOPED_TRACE(p);
        const ourSettingsRecord& r = b[p];
        // The slice length takes three values: 24576 for programs 0, 3 to 5 and 17, twice that for
        // 1, 2, 6, 9, 15 and 19, and 1 for any other program, such as 7 or 20.
        const std::uint32_t slice = (p == 0 || (p >= 3 && p <= 5) || p == 17)                      ? 24576
                                    : (p == 1 || p == 2 || p == 6 || p == 9 || p == 15 || p == 19) ? 49152
                                                                                                   : 1;
        EXPECT_EQ(r.delaySliceLength, slice);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(m);
            // Only modules 1 to 5 of programs 10 to 14 count their rate per minute; through the
            // plug-in, 240 per minute become 4 Hz.
            const bool perMinute = p >= 10 && p <= 14 && m >= 1 && m <= 5;
            EXPECT_EQ(r.rateUnit[m], perMinute ? ratePerMinute : rateHertz);
            // In every Assorted FX module the first module flag mirrors the enabled flag.
            EXPECT_EQ(r.moduleFlagA[m], r.moduleEnabled[m]);
            EXPECT_EQ(r.filterFreqAbsCount[m][0] + r.oscFreqAbsCount[m][1], 0);
            // Only enabled modules tie their channel flags to their routes; an off module may hold
            // either value.
            if (r.moduleEnabled[m] == 1) {
                EXPECT_EQ(r.channelFlagA[m][0], r.outputRoute[m][0]);
                EXPECT_EQ(r.channelFlagA[m][1], r.outputRoute[m][1]);
            }
            // Record 9's envelope follower is the one module with a threshold, 0.7; every other
            // module holds 0.
            if (!(p == 9 && m == 0)) {
                EXPECT_EQ(r.envelopeThreshold[m], 0.0f);
            }
        }
        // A slider without targets: empty label, code 0 and the zero bytes of a cleared record.
        for (int s = 0; s < kNumSliders; ++s) {
            // A first code of 0 alone marks a slider as unused here.
            if (r.sliderTarget[s][0] != 0) continue;
            expectUnusedSlider(r, s, kClearedSlider);
        }
    }
    // Preset 0 uses sliders 0 to 3 only.
    EXPECT_NE(b[0].sliderTarget[3][0], 0);
    // Sliders 4 and 5 of preset 0 therefore go through the unused-slider check in the loop above.
    EXPECT_EQ(b[0].sliderTarget[4][0], 0);
    EXPECT_EQ(b[0].sliderTarget[5][0], 0);

    // The carried words.
    const struct {
        // Each row names a program and a module; wordB is signed because several modules carry -3.
        int program, m;
        std::uint16_t wordA;
        std::int16_t wordB;
    } words[] = {{0, 0, 9, 4},  {1, 0, 9, -3}, {2, 0, 9, -3}, {6, 0, 9, -3}, {15, 0, 9, -3}, {16, 0, 9, 3},
                 {16, 1, 9, 3}, {16, 2, 9, 4}, {17, 0, 1, 3}, {17, 7, 7, 5}, {17, 3, 9, 4},  {21, 7, 9, 4}};
    for (const auto& w : words) {
        EXPECT_EQ(b[w.program].moduleWordA[w.m], w.wordA) << w.program << ' ' << w.m;
        EXPECT_EQ(b[w.program].moduleWordB[w.m], w.wordB) << w.program << ' ' << w.m;
    }

    // Scratch counts that the module tables give, and the one in an off module.
    EXPECT_EQ(b[3].gainModCount[2][0], 1);
    EXPECT_EQ(b[3].gainModCount[6][1], 1);
    EXPECT_EQ(b[10].gainModCount[0][1], 1);
    EXPECT_EQ(b[17].gainModCount[0][0], 1);
    // Module 6 of record 9 is off, yet its channel 1 count is not zero; the value is checked as
    // the record holds it.
    EXPECT_EQ(b[9].moduleEnabled[6], 0);
    EXPECT_EQ(b[9].gainModCount[6][0], 0);
    EXPECT_EQ(b[9].gainModCount[6][1], 36550);
    EXPECT_EQ(b[0].gainModCount[0][0], 0);

    // The off oscillators that "Tempo BPM" and "Transit. Slope" address in the Rhythmic Gates.
    const std::pair<int, int> offOscillators[] = {{10, 1}, {10, 2}, {10, 4}, {10, 5}, {11, 2},
                                                  {11, 4}, {11, 5}, {12, 4}, {12, 5}, {13, 5}};
    // Each pair is a program and a module. These modules are off yet still hold a sine source and
    // no kind.
    for (const auto& [p, m] : offOscillators) {
        EXPECT_EQ(b[p].moduleEnabled[m], 0) << p << ' ' << m;
        EXPECT_EQ(b[p].moduleSource[m], sourceSine) << p << ' ' << m;
        EXPECT_EQ(b[p].moduleKind[m], kindNone) << p << ' ' << m;
    }
    // Unlike the listed modules, module 5 of program 14 is enabled.
    EXPECT_EQ(b[14].moduleEnabled[5], 1);

    // Factors behind a list's end that are not 1.
    const struct {
        // Entry 1 is the end of the list (code 0), yet its factor varies; entry 2 holds factor 1
        // again. Preset 0 slider 0 is the one row whose factor behind the end is 1.
        int program, s;
        float factor;
    } afterEnd[] = {{6, 2, 1.25f}, {9, 4, 5}, {19, 2, 0}, {19, 4, 0}, {20, 0, 25}, {21, 0, 25}, {0, 0, 1}};
    for (const auto& a : afterEnd) {
        EXPECT_EQ(b[a.program].sliderTarget[a.s][1], 0) << a.program;
        EXPECT_EQ(b[a.program].sliderFactor[a.s][1], a.factor) << a.program;
        EXPECT_EQ(b[a.program].sliderFactor[a.s][2], 1.0f) << a.program;
    }
}

// A Chorus module without a row and a slider not in use hold the baseline.
TEST(PresetFields, ChorusRecordsHoldTheBaselineWhereTheSheetsAreSilent) {
    // Record 22 is Random Chorus. Modules 0, 3, 5, 6 and 7 have no sheet row and hold the baseline
    // values checked below.
    const ourSettingsRecord& r = bank()[22];
    for (int m : {0, 3, 5, 6, 7}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(r.moduleEnabled[m], 0);
        EXPECT_EQ(r.moduleSource[m], sourceLeftInput);
        EXPECT_EQ(r.moduleKind[m], kindNone);
        EXPECT_EQ(r.oscFrequency[m], 440.0f);
        EXPECT_EQ(r.initialPhase[m], 0.0f);
        EXPECT_EQ(r.rateUnit[m], rateHertz);
        EXPECT_EQ(r.rateUnitApplied[m], 1);
        EXPECT_EQ(r.powerExponent[m], 40.0f);
        EXPECT_EQ(r.quantizeStep[m], 1.0f);
        EXPECT_EQ(r.envelopeDecay[m], 0.98f);
        EXPECT_EQ(r.filterFrequency[m], 40.0f);
        EXPECT_EQ(r.filterQ[m], 1.0f);
        EXPECT_EQ(r.timeSamples[m], 0.0f);
        expectBaseTrackerLags(r, m);
        // Assorted FX record 0 module 0 carries the same words, 9 and 4.
        expectCarriedWords(r, m, {.wordA = 9, .wordB = 4, .floatA = 1.0f, .flagB = 1, .flagC = 0});
        EXPECT_EQ(r.moduleFlagA[m], 1);
        // An empty slot targets the next module, wrapping round: module 7 points at 0, module 0 at
        // 1.
        expectEmptySlots(r, m, static_cast<std::int16_t>((m + 1) % 8), 1.0f);
        for (int c = 0; c < kNumChannels; ++c) {
            EXPECT_EQ(r.outputRoute[m][c], 1);
            EXPECT_EQ(r.outputLevel[m][c], 1.0f);
            EXPECT_EQ(r.channelFlagA[m][c], 1);
            EXPECT_EQ(r.gainModCount[m][c], 0);
            EXPECT_EQ(r.oscPhase[m][c], 0.0f);
        }
    }
    EXPECT_EQ(r.delaySliceLength, 49152u);
    EXPECT_EQ(bank()[26].delaySliceLength, 16384u);
    EXPECT_EQ(bank()[29].delaySliceLength, 9830u);
    // Module 4 is enabled but routed nowhere. Unlike the Assorted FX rule above, its flag stays 1
    // instead of following the route of 0.
    EXPECT_EQ(r.channelFlagA[4][0], 1);  // not routed, the flag keeps the baseline

    // Slider 5 of these Chorus programs is unused, yet it holds a 0 to 200 range, value 1 and
    // factor 1 rather than the cleared slider of the Assorted FX records.
    for (int p : {23, 27, 28, 29}) {
        SCOPED_TRACE(p);
        expectUnusedSlider(bank()[p], 5, {.min = 0.0f, .max = 200.0f, .value = 1.0f, .factor = 1.0f});
    }
}

}  // namespace
