// The "Multitap" programs, 138 to 157, as their loader writes them: the category row, the names and the
// stored fields of the sheets. Floats are written as the sheets' decimals and compared bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// Declared long; kFirst + kCount = 158 is both the end of this range and the first MultiVox
// program.
constexpr long kFirst = 138;
constexpr long kCount = 20;

// The category written into a bank that held other bytes before.
const Bank& bank() {
    // Loaded once on first use and shared by every test in this file. Only this one loader runs,
    // from 138 up to but not including 158.
    static const Bank records = loadedBank(0xA5, {{LoadMultitapPresets, kFirst, kFirst + kCount}});
    return records;
}

TEST(MultitapPrograms, FillTheirCategoryRowUnderTheirNames) {
    // Sized kCount, so a 21st name fails to compile, while a missing name would leave a null
    // pointer at the end. The order follows the program numbers from 138.
    const char* const names[kCount] = {
        "DoubleFreeze",          "Dual WaveVerb",    "Freeze",         "Freeze Boing",
        "Freeze Boing discrete", "Freeze Pan",       "Granular Synth", "GranularStretchEcho",
        "GranularStretchEcho2",  "Multi-Delay Bell", "Multitap",       "BrumoVerb",
        "Reverse Stutter",       "ShroedVerb1",      "ShroedVerb2",    "Stutter",
        "Train Station",         "Verb 1",           "Verb 2",         "WaveVerb",
    };
    // Row 10, named Multitap, starting at 138 with 20 programs; the names above are matched by
    // position.
    expectCategory(bank(), {10, "Multitap", kFirst, kCount, LoadMultitapPresets}, names);
}

// Several texts carry blanks that are easy to tidy away: two spaces after "Delay Time." in 147 and
// after "pulses," in 150, and a trailing space in 157. The comparison keeps every one of them.
TEST(MultitapPrograms, KeepEveryBlankOfTheirDescriptions) {
    // Shared by programs 140 and 141, whose descriptions are identical.
    const char* const kFreezeText =
        "A narrow granular pulse gates the audio, which is then delayed and looped. (You need to have some "
        "sound at the moment the effect is selected.)";
    // Each case is a program and its expected text; program 139's text is just its name.
    const TextCase cases[] = {
        {138,
         "2 narrow granular pulses gate the audio, which is then delayed and looped. (You need to have some "
         "sound at the moment the effect is selected.)"},
        {139, "Dual WaveVerb"},
        {140, kFreezeText},
        {141, kFreezeText},
        {142,
         "Freeze Boing with discrete shifts. The audio is pulse gated, delayed and looped. (You need to have "
         "some sound at the moment the effect is selected.)"},
        {143,
         "A narrow granular pulse gates the audio, which is delayed, looped &panned. (You need to have some "
         "sound at the moment the effect is selected.)"},
        {144,
         "A narrow granular pulse gates the audio, which is then multitap delayed. Adjust the 1st 3 sliders "
         "to get different effects. E&F enable more repeats."},
        {145,
         "4 narrow granular pulses gate the audio at different phases, producing a slight time compression & "
         "some audio overlap."},
        {146,
         "4 narrow granular pulses gate the audio at different phases, producing a slight time stretch and "
         "some audio overlap."},
        {147,
         "Eight outputs are produced, each delayed by an additional Delay Time.  A bell-shaped curve weights "
         "the outputs, so the effect fades in and out."},
        {148, "Jittery multi-echo"},
        {149, "The dry signal is panned right and the reverb is thrown to the left."},
        {150, "This gates the audio with multiple granular pulses,  then reverses each set of three."},
        {151, "Metallic 'verb. 6 comb filters + an all-pass diffusion filter"},
        {152, "Interestingly colored 'verb. 6 comb filters + an all-pass diffusion filter."},
        {153,
         "This raises a sine wave to a large negative power, creating a narrow granular pulse which gates the "
         "audio, which is then multitap delayed."},
        {154, "Multitap delay with a lowpass filter in the feedback loop."},
        {155, "Simple, limited reverb."},
        {156, "Simple, limited reverb."},
        {157, "Slightly metallic 'verb. "},
    };
    expectDescriptions(bank(), cases);
}

// Every module with a row in the programs below; their other modules are off.
TEST(MultitapPrograms, EnableTheModulesOfTheirTablesOnly) {
    // Rows here have a tenth column, the module's rate unit. rateOther appears only in rows of
    // kindPower, but not every kindPower row has it: program 143 module 6 and program 144 module 0
    // expect rateHertz. A level of 0 stands on each unrouted channel, as in program 148, module 0.
    const ModuleCase cases[] = {
        {138, 0, 1, sourceSine, kindPower, 0, 0, 0, 0, rateOther},
        {138, 1, 1, sourceStereoInput, kindNone, 1, 1, 3.3999999f, 3.3999999f, rateHertz},
        {138, 2, 1, sourceNone, kindDelay, 1, 1, 3.3999999f, 3.3999999f, rateHertz},
        {138, 4, 1, sourceSine, kindPower, 0, 0, 0, 0, rateOther},
        {138, 5, 1, sourceStereoInput, kindNone, 1, 1, 3.3999999f, 3.3999999f, rateHertz},
        {138, 6, 1, sourceNone, kindDelay, 1, 1, 3.3999999f, 3.3999999f, rateHertz},
        {141, 0, 1, sourceSine, kindPower, 0, 0, 0, 0, rateOther},
        {141, 1, 1, sourceStereoInput, kindNone, 1, 1, 2.2f, 2.2f, rateHertz},
        {141, 2, 1, sourceNone, kindDelay, 1, 1, 2.2f, 2.2f, rateHertz},
        {141, 6, 1, sourceSine, kindNone, 0, 0, 0, 0, rateHertz},
        {143, 0, 1, sourceSine, kindPower, 0, 0, 0, 0, rateOther},
        {143, 1, 1, sourceStereoInput, kindNone, 1, 1, 2, 2, rateHertz},
        {143, 2, 1, sourceNone, kindDelay, 1, 1, 6, 6, rateHertz},
        {143, 6, 1, sourceSine, kindPower, 0, 0, 0, 0, rateHertz},
        {144, 0, 1, sourceSine, kindPower, 0, 0, 0, 0, rateHertz},
        {144, 1, 1, sourceStereoInput, kindNone, 1, 1, 3, 3, rateHertz},
        {144, 2, 1, sourceNone, kindDelay, 1, 1, 3, 3, rateHertz},
        {144, 4, 1, sourceNone, kindDelay, 1, 1, 3, 3, rateHertz},
        {144, 5, 1, sourceNone, kindDelay, 1, 1, 3, 3, rateHertz},
        {144, 6, 1, sourceNone, kindDelay, 1, 1, 0, 0, rateHertz},  // routed at level 0 until sliders 4 and 5
        {144, 7, 1, sourceNone, kindDelay, 1, 1, 0, 0, rateHertz},
        {148, 0, 1, sourceLeftInput, kindNone, 1, 0, 2.3999999f, 0, rateHertz},
        {148, 1, 1, sourceNone, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {148, 2, 1, sourceNone, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {148, 3, 1, sourceNone, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {148, 4, 1, sourceRightInput, kindNone, 0, 1, 0, 2.3999999f, rateHertz},
        {148, 5, 1, sourceNone, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {148, 6, 1, sourceNone, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {148, 7, 1, sourceNone, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {149, 0, 1, sourceStereoInput, kindDelay, 1, 0, 1.5f, 0, rateHertz},
        {149, 1, 1, sourceNone, kindDelay, 0, 0, 0, 0, rateHertz},
        {149, 2, 1, sourceNone, kindDelay, 0, 0, 0, 0, rateHertz},
        {149, 3, 1, sourceNone, kindDelay, 0, 0, 0, 0, rateHertz},
        {149, 4, 1, sourceNone, kindDelay, 0, 0, 0, 0, rateHertz},
        {149, 5, 1, sourceNone, kindDelay, 0, 0, 0, 0, rateHertz},
        {149, 6, 1, sourceNone, kindLowpass, 0, 0, 0, 0, rateHertz},
        {149, 7, 1, sourceStereoInput, kindNone, 0, 1, 0, 1, rateHertz},
        {150, 0, 1, sourceSine, kindPower, 0, 0, 0, 0, rateHertz},
        {150, 1, 1, sourceSine, kindPower, 0, 0, 0, 0, rateHertz},
        {150, 2, 1, sourceSine, kindPower, 0, 0, 0, 0, rateHertz},
        {150, 4, 1, sourceStereoInput, kindDelay, 1, 1, 2.8999999f, 2.8999999f, rateHertz},
        {150, 5, 1, sourceStereoInput, kindDelay, 1, 1, 2.8999999f, 2.8999999f, rateHertz},
        {150, 6, 1, sourceStereoInput, kindNone, 1, 1, 2.8999999f, 2.8999999f, rateHertz},
        {151, 0, 1, sourceStereoInput, kindDelay, 0, 0, 0, 0, rateHertz},
        {151, 1, 1, sourceStereoInput, kindDelay, 0, 0, 0, 0, rateHertz},
        {151, 2, 1, sourceStereoInput, kindDelay, 0, 0, 0, 0, rateHertz},
        {151, 3, 1, sourceStereoInput, kindDelay, 0, 0, 0, 0, rateHertz},
        {151, 4, 1, sourceStereoInput, kindDelay, 0, 0, 0, 0, rateHertz},
        {151, 5, 1, sourceStereoInput, kindDelay, 0, 0, 0, 0, rateHertz},
        {151, 6, 1, sourceStereoInput, kindNone, 1, 1, -0.7f, -0.7f, rateHertz},
        {151, 7, 1, sourceNone, kindDelay, 1, 1, 0.5f, 0.5f, rateHertz},
        {155, 0, 1, sourceSine, kindNone, 0, 0, 0, 0, rateHertz},
        {155, 1, 1, sourceStereoInput, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {155, 2, 1, sourceStereoInput, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {155, 3, 1, sourceStereoInput, kindNone, 1, 1, 2.3999999f, 2.3999999f, rateHertz},
        {155, 4, 1, sourceStereoInput, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {155, 5, 1, sourceStereoInput, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {155, 6, 1, sourceStereoInput, kindDelay, 1, 1, 2.3999999f, 2.3999999f, rateHertz},
        {156, 0, 1, sourceSine, kindNone, 0, 0, 0, 0, rateHertz},
        {156, 1, 1, sourceStereoInput, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {156, 2, 1, sourceStereoInput, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {156, 3, 1, sourceStereoInput, kindNone, 1, 1, 2.3999999f, 2.3999999f, rateHertz},
        {156, 4, 1, sourceStereoInput, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
        {156, 5, 1, sourceStereoInput, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {156, 6, 1, sourceStereoInput, kindDelay, 0, 1, 0, 2.3999999f, rateHertz},
        {156, 7, 1, sourceStereoInput, kindDelay, 1, 0, 2.3999999f, 0, rateHertz},
    };
    // A level is read only where its channel is routed.
    expectModules(bank(), cases, {.levelsWhereRouted = true});
    // For each program that has rows, modules without a row must be off. Programs 146 and 147
    // appear in no row, so only the loop below checks them, expecting all eight modules on.
    expectModulesWithoutARowAreOff(bank(), cases, programsOf(cases));
    // Programs 146 to 149 use all eight modules.
    for (int p = 146; p <= 149; ++p)
        for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(bank()[p].moduleEnabled[m], 1) << p << ' ' << m;
}

// Sliders 0 and 1 of "Reverse Stutter" end their lists at module 3, which is off; its frequency is
// still counted in Hz and it is of kindPower, so that they write its frequency and its exponent as they
// write those of modules 0 to 2.
TEST(MultitapPrograms, ReverseStutterAddressesAModuleThatIsOff) {
    // Program 150, "Reverse Stutter", whose slider rows list a fourth target in module 3.
    const ourSettingsRecord& r = bank()[150];
    // Module 3 has no row in the module table, so the loader must leave it off; the next two
    // checks show that its unit and kind are written anyway.
    EXPECT_EQ(r.moduleEnabled[3], 0);
    EXPECT_EQ(r.rateUnit[3], rateHertz);
    EXPECT_EQ(r.moduleKind[3], kindPower);
    // sliderTarget[s][k] is the k-th code of slider s, so fieldCode(3, fieldFrequency) must equal
    // 106, the fourth code in slider 0's row {16, 46, 76, 106}. A change to fieldCode's numbering
    // fails both this test and the slider table.
    EXPECT_EQ(r.sliderTarget[0][3], fieldCode(3, fieldFrequency));
    // Likewise, fieldCode(3, fieldMainParam) must be 111, the fourth code in slider 1's row {21,
    // 51, 81, 111}.
    EXPECT_EQ(r.sliderTarget[1][3], fieldCode(3, fieldMainParam));
}

// The module settings. "Granular Synth" runs at 5.2999997 Hz with exponent -5.1 while its sliders read
// 5.304 and -5.059; "ShroedVerb1" holds 7015 samples in modules 1 to 5 where slider 0 would write more;
// "Train Station" holds the times of 13 ms where slider 1 reads 13.003.
TEST(MultitapPrograms, HoldTheModuleSettingsOfTheirSheets) {
    using R = ourSettingsRecord;
    // Floats near 16000 are about 0.001 apart, so 15876.001f and 15876.0f are different bit
    // patterns and the bit comparison tells them apart. In program 145 the three times 5292, 10584
    // and 15876.001 are one, two and three times 5292.
    const SettingCase cases[] = {
        {138, 0, &R::oscFrequency, 0.0802215f},
        {138, 0, &R::initialPhase, 1.5707964f},
        {138, 0, &R::powerExponent, -50},
        {138, 2, &R::timeSamples, 4410},
        {138, 4, &R::initialPhase, 1.3962634f},
        {138, 6, &R::timeSamples, 3219.3003f},
        {139, 0, &R::timeSamples, 1014.3001f},
        {139, 3, &R::filterFrequency, 120},
        {139, 3, &R::filterQ, 0.099999994f},
        {139, 4, &R::timeSamples, 2337.3f},
        {139, 7, &R::filterFrequency, 80},
        {139, 7, &R::filterQ, 0.099999994f},
        {140, 2, &R::timeSamples, 4410},
        {141, 0, &R::oscFrequency, 0.07993591f},
        {141, 2, &R::timeSamples, 882.00006f},
        {141, 6, &R::oscFrequency, 0.5f},
        {141, 6, &R::initialPhase, 0},
        {142, 2, &R::timeSamples, 8268.751f},
        {143, 0, &R::oscFrequency, 0.025557216f},
        {143, 2, &R::timeSamples, 22050},
        {143, 6, &R::oscFrequency, 2},
        {143, 6, &R::powerExponent, 0.5f},
        {144, 0, &R::oscFrequency, 5.2999997f},
        {144, 0, &R::powerExponent, -5.1f},
        {144, 7, &R::timeSamples, 9437.4f},
        {145, 0, &R::oscFrequency, 0.07977568f},
        {145, 0, &R::initialPhase, 1.3753194f},
        {145, 1, &R::initialPhase, 0.98262036f},
        {145, 2, &R::initialPhase, 0.5899213f},
        {145, 3, &R::initialPhase, 0.19722219f},
        {145, 3, &R::powerExponent, 20},
        {145, 4, &R::timeSamples, 15876.001f},
        {145, 5, &R::timeSamples, 10584},
        {145, 6, &R::timeSamples, 5292},
        {146, 5, &R::timeSamples, 5292},
        {146, 7, &R::timeSamples, 15876.001f},
        {147, 1, &R::timeSamples, 5733.0005f},
        {147, 7, &R::timeSamples, 5733.0005f},
        {148, 2, &R::timeSamples, 5455},
        {148, 3, &R::timeSamples, 6129.9004f},
        {148, 5, &R::timeSamples, 4630.5f},
        {148, 6, &R::timeSamples, 5322.87f},
        {148, 7, &R::timeSamples, 6041.7f},
        {149, 1, &R::timeSamples, 2068.2903f},
        {149, 4, &R::timeSamples, 2694.51f},
        {149, 6, &R::filterFrequency, 2000},
        {149, 6, &R::filterQ, 1},
        {150, 0, &R::oscFrequency, 1.5f},
        {150, 0, &R::powerExponent, -2},
        {150, 1, &R::initialPhase, 2.0943952f},
        {150, 2, &R::initialPhase, 4.1887903f},
        {150, 4, &R::timeSamples, 24255},
        {150, 5, &R::timeSamples, 9922.5f},
        {151, 0, &R::timeSamples, 6615.0005f},
        {151, 1, &R::timeSamples, 7015},
        {151, 5, &R::timeSamples, 7015},
        {151, 7, &R::timeSamples, 264.6f},
        {152, 1, &R::timeSamples, 2509.2903f},
        {152, 4, &R::timeSamples, 3135.5103f},
        {153, 0, &R::oscFrequency, 1},
        {153, 0, &R::powerExponent, -10},
        {153, 2, &R::timeSamples, 6615.0005f},
        {154, 0, &R::oscFrequency, 2},
        {154, 1, &R::filterFrequency, 1000},
        {154, 1, &R::filterQ, 1},
        {154, 2, &R::timeSamples, 573.3f},
        {154, 3, &R::filterFrequency, 2000},
        {154, 4, &R::timeSamples, 1278.9f},
        {154, 5, &R::timeSamples, 3660.3003f},
        {154, 7, &R::timeSamples, 5336.1f},
        {155, 1, &R::timeSamples, 308.7f},
        {155, 6, &R::timeSamples, 1896.3f},
        {156, 2, &R::timeSamples, 1014.3001f},
        {156, 7, &R::timeSamples, 3219.3003f},
        {157, 4, &R::timeSamples, 3660.3003f},
        {157, 6, &R::filterFrequency, 100},
        {157, 6, &R::filterQ, 0.099999994f},
        {157, 7, &R::timeSamples, 749.7f},
    };
    expectSettings(bank(), cases);
}

// Rows of modNone with kNoTarget and 0 pin an empty slot, so its target and amount are compared as
// well as its type.
TEST(MultitapPrograms, HoldTheSlotsOfTheirSheets) {
    // Each case is program, module, slot, modulation type, target module index and amount; every
    // row here uses slot 0 or 1.
    const SlotCase cases[] = {
        {138, 0, 0, modRing, 1, 1},
        {138, 2, 0, modAudioInput, 2, 2},  // the loop: its own output, back at amount 2
        {138, 4, 0, modRing, 5, 1},
        {138, 6, 1, modNone, kNoTarget, 0},
        {139, 0, 1, modAudioInput, 3, 1},
        {139, 3, 0, modAudioInput, 0, 2},
        {139, 7, 1, modAudioInput, 6, 2},
        {141, 2, 0, modAudioInput, 2, 1.9499999f},
        {141, 6, 0, modDelayTime, 2, 0.19999999f},
        {143, 2, 0, modAudioInput, 2, 1.998f},
        {143, 6, 0, modPan, 2, 0.79999995f},
        {145, 3, 0, modRing, 7, 1},
        {145, 6, 0, modAudioInput, 7, 1},
        {145, 7, 0, modNone, kNoTarget, 0},
        {147, 3, 0, modAudioInput, 4, 1},
        {147, 7, 0, modNone, kNoTarget, 0},
        {148, 0, 0, modAudioInput, 1, 0.75f},
        {148, 3, 0, modNone, kNoTarget, 0},
        {148, 6, 0, modAudioInput, 7, 0.75f},
        {149, 0, 0, modAudioInput, 0, 0.9f},
        {149, 0, 1, modAudioInput, 1, 1},
        {149, 1, 0, modAudioInput, 1, 0.85999995f},
        {149, 3, 0, modAudioInput, 3, 0.79999995f},
        {149, 5, 1, modAudioInput, 6, 2},
        {149, 6, 0, modAudioInput, 6, 1},
        {149, 6, 1, modAudioInput, 0, 2},
        {149, 7, 0, modNone, kNoTarget, 0},
        {149, 7, 1, modNone, kNoTarget, 0},
        {150, 2, 0, modRing, 6, 1},
        {150, 4, 0, modNone, kNoTarget, 0},
        {151, 1, 0, modAudioInput, 1, 0.764f},
        {151, 3, 0, modAudioInput, 3, 0.71099997f},
        {151, 5, 1, modAudioInput, 6, 5},
        {151, 6, 0, modAudioInput, 7, 2},
        {151, 7, 0, modAudioInput, 7, 0.29999998f},
        {152, 5, 1, modAudioInput, 6, 2},
        {152, 7, 0, modAudioInput, 7, 1.4f},
        {154, 0, 0, modDelayTime, 2, 0.099999994f},
        {154, 3, 0, modAudioInput, 1, 2.5f},
        {154, 4, 1, modAudioInput, 1, 3},
        {155, 1, 1, modAudioInput, 1, 1},
        {155, 5, 1, modAudioInput, 2, 1},
        {155, 6, 0, modAudioInput, 4, 1},
        {156, 6, 0, modAudioInput, 7, 1},
        {156, 7, 0, modAudioInput, 1, 1},
        {156, 7, 1, modAudioInput, 2, 1},
        {157, 0, 1, modAudioInput, 6, 1},
        {157, 1, 1, modAudioInput, 4, 1},
        {157, 6, 0, modAudioInput, 7, 2},
        {157, 7, 0, modAudioInput, 3, 1},
    };
    expectSlots(bank(), cases);
}

// Targets are listed in stored order, which need not be ascending: program 147, slider 0 ends with
// 201, 111, 231.
TEST(MultitapPrograms, HoldTheSlidersOfTheirSheets) {
    // Each factor times the slider value gives that target's share. In program 156, slider 1 at 31
    // has factors 1.516129, 1.9032258 and 2.3548386, which times 31 make 47, 59 and 73.
    const SliderCase cases[] = {
        {138, 0, "Power (width)", -100, 0, -50, {{21, 1}, {141, 1}}},
        {138, 3, "Init Phase1 \xA1", 0, 120, 90, {{19, 1}}},
        {138, 4, "Init Phase2 \xA1", 0, 120, 80, {{139, 1}}},
        {138,
         5,
         "Output Volume",
         0,
         400,
         340,
         {{63, 1}, {64, 1}, {93, 1}, {94, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}}},
        {139,
         0,
         "Delay Time ms",
         0,
         100,
         23,
         {{21, 1}, {51, 1}, {81, 1.3478261f}, {141, 2.3043478f}, {171, 2.3043478f}, {201, 3.173913f}}},
        {139, 1, "Lowpass Freq Hz", 20, 250, 120, {{111, 1}, {231, 0.6666667f}}},
        {139, 2, "Lowpass Q", 0, 1, 0.099999994f, {{112, 1}, {232, 1}}},
        {139, 4, "", 0, 0, 0, {}},
        {139, 5, "", 0, 0, 0, {}},
        {140, 2, "Feedback", 0, 200, 200, {{86, 1}}},
        {140, 4, "Echo Mix", 0, 400, 350, {{93, 1}, {94, 1}}},
        {140, 5, "", 0, 0, 0, {}},
        {141, 3, "Boing Freq Hz", 0.03f, 1, 0.5f, {{196, 1}}},
        {141, 5, "Output Volume", 0, 260, 220, {{93, 1}, {94, 1}, {63, 1}, {64, 1}}},
        {142, 5, "Output Volume", -100, 400, 350, {{93, 1}, {94, 1}, {63, 1}, {64, 1}}},
        {143, 2, "Feedback", 150, 199.8f, 199.8f, {{86, 1}}},
        {143, 5, "Wet Mix", 0, 600, 600, {{93, 1}, {94, 1}}},
        {144, 0, "Trigger Rate hz", 3, 8, 5.304f, {{16, 1}}},
        {144, 1, "Power (width)", -6, -4, -5.059f, {{21, 1}}},
        {144, 2, "ms Time", 100, 500, 214, {{81, 1}, {141, 1}, {171, 1}, {201, 1}, {231, 1}}},
        {144,
         3,
         "Volume 1st 4 %",
         0,
         400,
         300,
         {{63, 1}, {64, 1}, {93, 1}, {94, 1}, {153, 1}, {154, 1}, {183, 1}, {184, 1}}},
        {144, 5, "Volume 6 %", 0, 600, 0, {{243, 1}, {244, 1}}},
        {145, 1, "Init Phase1 \xA1", 0, 90, 78.799995f, {{19, 1}}},
        {145, 4, "Init Phase4 \xA1", 0, 90, 11.299999f, {{109, 1}}},
        {146, 0, "Power (width)", 0, 40, 20, {{21, 1}, {51, 1}, {81, 1}, {111, 1}}},
        {146,
         5,
         "Output Volume",
         0,
         500,
         430,
         {{153, 1}, {154, 1}, {183, 1}, {184, 1}, {213, 1}, {214, 1}, {243, 1}, {244, 1}}},
        {147, 0, "Delay Time ms", 100, 150, 130, {{51, 1}, {81, 1}, {141, 1}, {171, 1}, {201, 1}, {111, 1}, {231, 1}}},
        // Sixteen targets: the list ends with the array.
        {147,
         1,
         "Output Volume",
         0,
         70,
         70,
         {{33, 1},
          {34, 1},
          {153, 5},
          {154, 5},
          {63, 2.5f},
          {64, 2.5f},
          {93, 4},
          {94, 4},
          {183, 4},
          {184, 4},
          {213, 2.5f},
          {214, 2.5f},
          {123, 5},
          {124, 5},
          {243, 1},
          {244, 1}}},
        {147, 2, "", 0, 0, 0, {}},
        {147, 5, "", 0, 0, 0, {}},
        {148,
         0,
         " Delay Time ms",
         0,
         200,
         100,
         {{51, 1}, {81, 1.237f}, {111, 1.39f}, {171, 1.05f}, {201, 1.207f}, {231, 1.37f}}},
        {148, 1, "Feed forward ", 0, 99, 75, {{26, 1}, {56, 1}, {86, 1}, {146, 1}, {176, 1}, {206, 1}}},
        {148, 2, "Wet Mix", 0, 300, 240, {{64, 1}, {183, 1}, {93, 1}, {214, 1}, {243, 1}, {124, 1}}},
        {148, 3, "Dry Mix", 0, 300, 240, {{33, 1}, {154, 1}}},
        {148, 4, "", 0, 0, 0, {}},
        {149,
         1,
         "Feedback",
         0,
         100,
         90,
         {{26, 1},
          {56, 0.95555556f},
          {86, 0.93333334f},
          {116, 0.8888889f},
          {146, 0.8666667f},
          {176, 0.82222223f},
          {206, 1.1111112f}}},
        {149, 2, "Feed- forward", 0, 100, 100, {{29, 1}, {59, 1}, {89, 1}, {119, 1}, {149, 1}, {179, 2}, {209, 2}}},
        {149, 3, "Lowpass Freq Hz", 20, 4000, 2000, {{201, 1}}},
        {149, 4, "Wet Mix (Left)", 0, 200, 150, {{33, 1}}},
        {149, 5, "Dry Mix (Right)", 0, 200, 100, {{244, 1}}},
        {150, 0, "Gate Rate Hz", 0.5f, 10, 1.5f, {{16, 1}, {46, 1}, {76, 1}, {106, 1}}},
        {150, 1, "Power (width)", -40, -0.0f, -2, {{21, 1}, {51, 1}, {81, 1}, {111, 1}}},  // its maximum is -0
        {150, 2, "Delay Time ms", 0, 550, 550, {{141, 1}, {171, 0.4090909f}}},
        {150, 4, "", 0, 0, 0, {}},
        {151,
         0,
         "Delay Time ms",
         0,
         500,
         150,
         {{21, 1}, {51, 1.117647f}, {81, 1.1960784f}, {111, 1.3137255f}, {141, 1.3921568f}, {171, 1.5294118f}}},
        {151, 3, "Output Volume", 0, 70, 50, {{243, 1}, {244, 1}, {213, -1.4f}, {214, -1.4f}}},
        {152, 2, "Feed- forward", 0, 100, 100, {{29, 1}, {59, 1}, {89, 1}, {149, 1}, {119, 1}}},
        {152, 3, "Output Volume", 0, 200, 175, {{243, 1}, {244, 1}, {213, -1.3728571f}, {214, -1.3728571f}}},
        {153,
         3,
         "Volume 1st 4",
         0,
         700,
         650,
         {{63, 1}, {64, 1}, {93, 1}, {94, 1}, {153, 1}, {154, 1}, {183, 1}, {184, 1}}},
        {153, 5, "Volume 6", 0, 700, 0, {{243, 1}, {244, 1}}},
        {154, 0, "Lowpass Freq hz", 100, 4000, 2000, {{111, 1}, {51, 0.5f}}},
        {154, 1, "Short Delay ms", 5, 58, 13.003f, {{81, 1}, {141, 2.2307692f}}},
        {154, 2, "Long Delay ms", 10, 242, 121, {{231, 1}, {201, 0.8016529f}, {171, 0.6859504f}}},
        {154, 3, "Feedback", 0, 250, 250, {{179, 1}, {149, 1.2f}, {236, 1}}},
        {154, 5, "", 0, 0, 0, {}},
        {155, 0, "Short Time ms", 0, 100, 7, {{51, 1}, {81, 1.8571428f}}},
        {155, 1, "Long Time ms", 0, 100, 29, {{171, 1}, {141, 0.5862069f}, {201, 1.4827586f}}},
        {155, 3, "Wet Mix", 0, 300, 240, {{63, 1}, {94, 1}, {153, 1}, {184, 1}, {213, 1}, {214, 1}}},
        {155, 5, "", 0, 0, 0, {}},
        {156, 0, "Short Time ms", 0, 50, 13, {{51, 1}, {81, 1.7692307f}}},
        {156, 1, "Long Time ms", 0, 50, 31, {{141, 1}, {171, 1.516129f}, {201, 1.9032258f}, {231, 2.3548386f}}},
        {156, 2, "Feedback", 0, 200, 100, {{59, 1}, {89, 1}, {149, 1}, {179, 1}, {209, 1}, {236, 1}, {239, 1}}},
        {156, 3, "Wet Mix", 0, 300, 240, {{63, 1}, {94, 1}, {153, 1}, {184, 1}, {214, 1}, {243, 1}}},
        {157,
         0,
         "Delay Time ms",
         0,
         166,
         31,
         {{81, 1}, {111, 1.548387f}, {141, 2.6774194f}, {171, 2.1290324f}, {231, 0.5483871f}}},
        {157, 2, "Lowpass Q", 0, 0.19999999f, 0.099999994f, {{202, 1}}},
        {157, 5, "", 0, 0, 0, {}},
    };
    // A row without targets is a slider not in use: only its empty label and first code 0 are read.
    expectSliders(bank(), cases, {AfterTheList::oneZero});
}

}  // namespace
