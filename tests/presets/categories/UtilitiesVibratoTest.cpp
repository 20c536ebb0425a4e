// The "Utilities" (250 to 268) and "Vibrato" (269 to 272) programs as their loaders write them, compared with
// their preset sheets. Floats are written as the sheets' decimals, so the compiler's conversion checks the
// tables' bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// The 19 Utilities programs plus the 4 Vibrato ones. 269 = 250 + 19 is both the end of Utilities
// and the start of Vibrato.
constexpr int kFirst = 250;
constexpr int kCount = 23;  // both categories
constexpr int kFirstVibrato = 269;

// The two categories' records, loaded into a bank that held other bytes before.
const Bank& bank() {
    // The bank is filled with 0xA5 before loading. Two half-open ranges follow: Utilities fills
    // [250, 269) and Vibrato fills [269, kNumPrograms). Each loader must write only its own
    // programs.
    static const Bank records = loadedBank(
        0xA5, {{LoadUtilitiesPresets, kFirst, kFirstVibrato}, {LoadVibratoPresets, kFirstVibrato, kNumPrograms}});
    return records;
}
// The program number indexes the bank directly.
const ourSettingsRecord& program(int p) { return bank()[static_cast<std::size_t>(p)]; }

TEST(UtilitiesVibratoCategories, HoldTheirRowsAndTheNamesOfTheirPrograms) {
    const char* const names[kCount] = {
        "Adjust L/R Balance",
        "Bipolar->Unipolar",
        "Correct DC Offset",
        "Filter 60Hz+harmonix",
        "Filter 60Hz+oddHarm",
        "Left -> Both",
        "Phase Inverter",
        "Right -> Both",
        "Rumble Filter",
        "Simple Delay",
        "Stereo Delay",
        "Stereo->Difference",
        "Stereo->Mono",
        "Stereo->Sum&Diff",
        "Swap Channels",
        "Unipolar->Bipolar",
        "Xfade",
        "Zero Left Channel",
        "Zero Right Channel",
        "EnvFol -> Vibrato",
        "Filter Vibrato",
        "Vibrato 1",
        "Vibrato 2",
    };
    // One array of 23 names. first(19) gives the Utilities names and subspan(19) gives the four
    // Vibrato names that follow.
    const std::span<const char* const> both(names);
    expectCategory(bank(), {19, "Utilities", 250, 19, LoadUtilitiesPresets}, both.first(kFirstVibrato - kFirst));
    expectCategory(bank(), {20, "Vibrato", 269, 4, LoadVibratoPresets}, both.subspan(kFirstVibrato - kFirst));
}

// Seven programs leave the flag bit 0x002 clear; all carry flagStereo and 0x200.
TEST(UtilitiesVibratoFields, RecordFlagsAreTheSheets) {
    // The seven programs whose flags are 0x300; every other program holds 0x302, which differs
    // only in bit 0x002.
    const std::initializer_list<int> plain = {255, 257, 261, 263, 264, 267, 268};
    for (int p = kFirst; p < kNumPrograms; ++p) {
        bool isPlain = false;
        for (int q : plain) isPlain = isPlain || q == p;
        EXPECT_EQ(program(p).recordFlags, isPlain ? 0x300 : 0x302) << p;
    }
}

// Every module row of the sheets; a module without a row is off.
TEST(UtilitiesVibratoFields, ModulesHoldTheirSourceKindRoutesAndLevels) {
    // Each case gives program, module, on flag, source, kind, left and right routes, and left and
    // right levels. In 256, module 1 routes only right at level -1, which inverts that channel. In
    // 253, module 1's levels of -1.1999999 take the delayed copy away from the direct one.
    const ModuleCase cases[] = {
        {250, 0, 1, sourceLeftInput, kindNone, 1, 0, 1, 1},
        {250, 1, 1, sourceRightInput, kindNone, 0, 1, 0, 1},
        {251, 0, 1, sourceStereoInput, kindDcOffset, 1, 1, 0.5f, 0.5f},
        {252, 0, 1, sourceStereoInput, kindDcOffset, 1, 1, 0.95f, 0.95f},
        {253, 0, 1, sourceStereoInput, kindNone, 1, 1, 1.1999999f, 1.1999999f},
        {253, 1, 1, sourceStereoInput, kindDelay, 1, 1, -1.1999999f, -1.1999999f},
        {254, 0, 1, sourceStereoInput, kindNone, 1, 1, 1.15f, 1.15f},
        {254, 1, 1, sourceStereoInput, kindDelay, 1, 1, 1.15f, 1.15f},
        {255, 0, 1, sourceLeftInput, kindNone, 1, 1, 1, 1},
        {256, 0, 1, sourceLeftInput, kindNone, 1, 0, 1, 1},
        {256, 1, 1, sourceRightInput, kindNone, 0, 1, 1, -1},
        {257, 0, 1, sourceRightInput, kindNone, 1, 1, 1, 1},
        {258, 0, 1, sourceStereoInput, kindHighpass, 0, 0, 1, 1},
        {258, 1, 1, sourceNone, kindHighpass, 0, 0, 1, 1},
        {258, 2, 1, sourceNone, kindHighpass, 1, 1, 1.65f, 1.65f},
        {259, 0, 1, sourceStereoInput, kindDelay, 1, 1, 2, 2},
        {259, 1, 1, sourceStereoInput, kindNone, 1, 1, 0, 0},
        {260, 0, 1, sourceLeftInput, kindDelay, 1, 0, 2, 2},
        {260, 1, 1, sourceStereoInput, kindNone, 1, 1, 0, 0},
        {260, 2, 1, sourceRightInput, kindDelay, 0, 1, 1, 2},  // the level 1 of a channel routed nowhere
        {261, 0, 1, sourceLeftInput, kindNone, 0, 0, 1, 1},
        {261, 1, 1, sourceRightInput, kindNone, 1, 1, 1, 1},
        {262, 0, 1, sourceMonoInput, kindNone, 1, 1, 1, 1},
        {263, 0, 1, sourceMonoInput, kindNone, 1, 0, 1, 1},
        {263, 1, 1, sourceLeftInput, kindNone, 0, 0, 1, 1},
        {263, 2, 1, sourceRightInput, kindNone, 0, 1, 1, 1},
        {264, 0, 1, sourceLeftInput, kindNone, 0, 1, 1, 1},
        {264, 1, 1, sourceRightInput, kindNone, 1, 0, 1, 1},
        {265, 0, 1, sourceStereoInput, kindDcOffset, 1, 1, 2, 2},
        {266, 0, 1, sourceSawtooth, kindNone, 0, 0, 1, 1},
        {266, 1, 1, sourceSawtooth, kindNone, 0, 0, 0.70399994f, 0.70399994f},
        {266, 4, 1, sourceLeftInput, kindNone, 1, 1, 2, 2},
        {266, 5, 1, sourceRightInput, kindNone, 1, 1, 2, 2},
        {267, 0, 1, sourceRightInput, kindNone, 0, 1, 0.1f, 1},  // the level 0.1 of a channel routed nowhere
        {268, 0, 1, sourceLeftInput, kindNone, 1, 0, 1, 1},
        {269, 0, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 0.5f, 0.5f},
        {269, 1, 1, sourceSine, kindNone, 0, 0, 1, 1},
        {269, 2, 1, sourceStereoInput, kindDelay, 1, 1, 1, 1},
        {270, 0, 1, sourceSine, kindNone, 0, 0, 0.5f, 0.5f},
        {270, 1, 1, sourceStereoInput, kindBandpass, 1, 1, 0.9f, 0.9f},
        {270, 2, 1, sourceStereoInput, kindNone, 1, 1, 0.9f, 0.9f},
        {271, 0, 1, sourceSine, kindNone, 0, 0, 0.5f, 0.5f},
        {271, 1, 1, sourceStereoInput, kindDelay, 1, 1, 0.95f, 0.95f},
        {272, 0, 1, sourceSine, kindNone, 0, 0, 0.5f, 0.5f},
        {272, 1, 1, sourceStereoInput, kindDelay, 1, 1, 1, 1},
    };
    expectModules(bank(), cases);
    // Modules without a row are off and hold the base: no source, nothing done, both channels routed at 1.
    expectModulesWithoutARowAreOff(bank(), cases, programRange(kFirst, kNumPrograms),
                                   [](const ourSettingsRecord& r, int m) {
                                       // Each module without a row is checked on every field that
                                       // the module rows give.
                                       EXPECT_EQ(r.moduleSource[m], sourceNone);
                                       EXPECT_EQ(r.moduleKind[m], kindNone);
                                       // The bitwise AND is 1 only if bit 0 is set in both
                                       // channels' routes.
                                       EXPECT_EQ(r.outputRoute[m][0] & r.outputRoute[m][1], 1);
                                       EXPECT_EQ(r.outputLevel[m][0], 1.0f);
                                       EXPECT_EQ(r.outputLevel[m][1], 1.0f);
                                   });
}

using R = ourSettingsRecord;

// Each case gives program, module, field and value. Times are stored in samples at 44.1 per ms.
// 253's slider 0 shows 16.699999 ms on code 51, which is module 1 by (51 − 8) / 30 = 1, and 16.7 ×
// 44.1 gives module 1's 736.47. 259's 100 ms gives 4410.
TEST(UtilitiesVibratoFields, ModulesHoldTheirSettings) {
    const SettingCase cases[] = {
        {251, 0, &R::dcOffset, 1},
        {252, 0, &R::dcOffset, -0.049999997f},  // -5 x 0.01 in single precision
        {265, 0, &R::dcOffset, -0.5f},
        {253, 1, &R::timeSamples, 736.47f},
        {254, 1, &R::timeSamples, 366.03f},  // one bit away from what 8.3 ms write
        {258, 0, &R::filterFrequency, 90},
        {258, 1, &R::filterFrequency, 90},
        {258, 2, &R::filterFrequency, 90},
        {258, 2, &R::filterQ, 1},
        {259, 0, &R::timeSamples, 4410},
        {260, 0, &R::timeSamples, 4410},
        {260, 2, &R::timeSamples, 4410},
        {266, 0, &R::oscFrequency, 0.15987298f},
        {266, 0, &R::initialPhase, 0},
        {266, 1, &R::oscFrequency, -0.15987298f},  // runs backwards, from phase pi
        {266, 1, &R::initialPhase, 3.1415927f},
        {269, 0, &R::timeSamples, 3087},
        {269, 0, &R::envelopeDecay, 0.99977547f},
        {269, 0, &R::envelopeThreshold, 0},
        {269, 1, &R::oscFrequency, 6},
        {269, 2, &R::timeSamples, 529.2f},
        {270, 0, &R::oscFrequency, 6},
        {270, 1, &R::filterFrequency, 800},
        {270, 1, &R::filterQ, 2},
        {271, 0, &R::oscFrequency, 6},
        {271, 1, &R::timeSamples, 441.00003f},
        {272, 0, &R::oscFrequency, 5.5f},
        {272, 1, &R::timeSamples, 4410},
        // Fields the module's kind does not use keep the base.
        {252, 0, &R::timeSamples, 0},
        {253, 1, &R::filterFrequency, 40},
        {269, 2, &R::envelopeDecay, 0.95f},
        {270, 1, &R::oscFrequency, 440},
    };
    // The last four rows check that fields a module's kind does not use keep the base values, such
    // as oscFrequency 440 in the bandpass module of 270.
    expectSettings(bank(), cases);
}

// The last rumble stage and the Xfade oscillators carry rateOther; every other module holds rateHertz, and
// rateUnitApplied is 1 everywhere.
TEST(UtilitiesVibratoFields, OnlyThreeModulesCarryAnotherRateUnit) {
    for (int p = kFirst; p < kNumPrograms; ++p) {
        for (int m = 0; m < kNumModules; ++m) {
            // Exactly three modules are flagged: module 2 of 258 and modules 0 and 1 of 266.
            const bool other = (p == 258 && m == 2) || (p == 266 && (m == 0 || m == 1));
            EXPECT_EQ(program(p).rateUnit[m], other ? rateOther : rateHertz) << p << ' ' << m;
            // rateUnitApplied stays rateHertz even where rateUnit is rateOther.
            EXPECT_EQ(program(p).rateUnitApplied[m], rateHertz) << p << ' ' << m;
        }
    }
}

// Every slot in use of the sheets; every other slot is modNone aimed at the next module with amount 1.
TEST(UtilitiesVibratoFields, SlotsHoldTheirTypeTargetAndAmount) {
    // Each case gives program, module, slot, type, target and amount. The depth sliders hold per
    // cent: 269's "LFO AM Depth" at 25 matches slot amount 0.25, and 270's 40 matches 0.39999998.
    const SlotCase cases[] = {
        {258, 0, 0, modAudioInput, 1, 2},
        {258, 1, 0, modAudioInput, 2, 2},
        {261, 0, 0, modAudioInput, 1, -1},
        {263, 1, 0, modAudioInput, 2, -1},
        {266, 0, 0, modRing, 4, 1},
        {266, 1, 0, modRing, 5, 1},
        {269, 0, 0, modFrequency, 1, 0.25f},
        {269, 0, 1, modAmplitude, 1, 1},
        {269, 1, 0, modDelayTime, 2, 0.14999999f},
        {270, 0, 0, modFilterFrequency, 1, 0.39999998f},
        {271, 0, 0, modDelayTime, 1, 0.03f},
        {272, 0, 0, modDelayTime, 1, 0.0009999999f},  // the depth slider's 0.14999999 would write 0.0015
    };
    expectSlots(bank(), cases);
    // Indexed by absolute program number, so entries below 250 stay false and unused.
    bool listed[kNumPrograms][kNumModules][kNumSlots] = {};
    for (const SlotCase& c : cases) {
        listed[c.program][c.m][c.k] = true;
        // Each listed slot must aim at a module that is on in the same program.
        EXPECT_EQ(program(c.program).moduleEnabled[c.target], 1)
            << "program " << c.program << " module " << c.m << " slot " << c.k;  // each aims at a module that is on
    }
    for (int p = kFirst; p < kNumPrograms; ++p) {
        for (int m = 0; m < kNumModules; ++m) {
            for (int k = 0; k < kNumSlots; ++k) {
                if (listed[p][m][k]) continue;
                SCOPED_TRACE(testing::Message() << "program " << p << " module " << m << " slot " << k);
                EXPECT_EQ(program(p).modType[m][k], modNone);
                // An unused slot aims at the next module, and module kNumModules − 1 wraps around
                // to 0.
                EXPECT_EQ(program(p).modTarget[m][k], (m + 1) % kNumModules);
                EXPECT_EQ(program(p).modAmount[m][k], 1.0f);
            }
        }
    }
}

TEST(UtilitiesVibratoFields, SlidersHoldTheirLabelRangeValueAndTargets) {
    // Each case gives program, slider, label, minimum, maximum, shown value and {code, factor}
    // targets. In 253, slider 1 at 120 sends factor −1 to codes 63 and 64. Since (63 − 8) / 30 =
    // 1, these are module 1's levels, stored as −1.1999999.
    const SliderCase cases[] = {
        {250, 0, "Left Out Vol", 0, 200, 100, {{33, 1}}},
        {250, 1, "Right Out Vol", 0, 200, 100, {{64, 1}}},
        {252, 0, "DC Offset %", -100, 100, -5, {{21, 1}}},
        {252, 1, "Output Level", 0, 100, 95, {{33, 1}, {34, 1}}},
        {253, 0, "Delay Time ms", 0, 40, 16.699999f, {{51, 1}}},
        {253, 1, "Output Volume", 0, 200, 120, {{33, 1}, {34, 1}, {63, -1}, {64, -1}}},
        {254, 0, "Delay Time ms", 0, 20, 8.3f, {{51, 1}}},
        {254, 1, "Output Volume", 0, 200, 115, {{33, 1}, {34, 1}, {63, 1}, {64, 1}}},
        {256, 0, "Left scaling %", -100, 100, 100, {{33, 1}}},
        {256, 1, "Right scaling %", -100, 100, -100, {{64, 1}}},
        {258, 0, "Cutoff Freq hz", 10, 200, 90, {{21, 1}, {51, 1}, {81, 1}}},
        {258, 1, "Filter Q slope", 0.1f, 2, 1, {{22, 1}, {52, 1}}},  // module 2 keeps its Q
        {258, 2, "Feed- forward", 0, 200, 200, {{26, 1}, {56, 1}}},
        {258, 3, "Output Volume", 0, 250, 165, {{93, 1}, {94, 1}}},
        {259, 0, "Delay Time ms", 0, 1000, 100, {{21, 1}}},
        {259, 1, "Wet Mix", 0, 250, 200, {{33, 1}, {34, 1}}},
        {259, 2, "Dry Mix", 0, 250, 0, {{63, 1}, {64, 1}}},
        {260, 0, "Left Delay ms", 0, 1000, 100, {{21, 1}}},
        {260, 1, "Right Delay ms", 0, 1000, 100, {{81, 1}}},
        {260, 2, "Left Wet Mix", 0, 200, 200, {{33, 1}}},
        {260, 3, "Right Wet Mix", 0, 200, 200, {{94, 1}}},
        {260, 4, "Dry Mix", 0, 200, 0, {{63, 1}, {64, 0}}},  // the factor 0 keeps the right output dry-free
        {266, 0, "Output Volume", 0, 400, 200, {{153, 1}, {154, 1}, {183, 1}, {184, 1}}},
        {269, 0, "LFO Freq hz", 0.5f, 20, 6, {{46, 1}}},
        {269, 1, "LFO AM Depth", 0, 100, 25, {{26, 1}}},   // drives the frequency slot
        {269, 2, "LFO FM Depth", 0, 200, 100, {{29, 1}}},  // drives the amplitude slot
        {269, 3, "Vibrato Depth", 0, 30, 15, {{56, 1}}},
        {269, 4, "Delay Time ms", 0, 24, 12, {{81, 1}}},
        {269, 5, "Output Volume", 0, 200, 100, {{93, 1}, {94, 1}}},
        {270, 0, "Vibrato Rate Hz", 0.5f, 12, 6, {{16, 1}}},
        {270, 1, "Vibrato Depth", 0, 100, 40, {{26, 1}}},
        {270, 2, "Bandpass Frq Hz", 40, 2000, 800, {{51, 1}}},
        {270, 3, "Bandpass Q", 1, 4, 2, {{52, 1}}},
        {270, 4, "Wet Mix", 0, 150, 90, {{63, 1}, {64, 1}}},
        {270, 5, "Dry Mix", 0, 150, 90, {{93, 1}, {94, 1}}},
        {271, 0, "Vibrato Rate hz", 0.5f, 12, 6, {{16, 1}}},
        {271, 1, "Vibrato Depth", 0, 10, 3, {{26, 1}}},
        {271, 2, "Time Delay ms", 0, 20, 10, {{51, 1}}},
        {271, 3, "Output Volume", 0, 150, 95, {{63, 1}, {64, 1}}},
        {272, 0, "Vibrato Rate hz", 0.5f, 10, 5.5f, {{16, 1}}},
        {272, 1, "Vibrato Depth", 0, 1, 0.14999999f, {{26, 1}}},
        {272, 2, "Time Delay ms", 0, 200, 100, {{51, 1}}},
        {272, 3, "Output Volume", 0, 200, 100, {{63, 1}, {64, 1}}},
    };
    // Entries after the listed targets follow this category's own pattern, which differs from the
    // one expected of User Presets.
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsZero});
    bool listed[kNumPrograms][kNumSliders] = {};
    for (const SliderCase& c : cases) {
        // Code − 8, divided by 30, gives the module. For example, 266's codes 153 and 184 reach
        // modules 4 and 5, both on.
        listed[c.program][c.s] = true;
        // Every target addresses a module that is on.
        for (const SliderTarget& t : c.targets)
            EXPECT_EQ(program(c.program).moduleEnabled[(t.code - 8) / 30], 1)
                << "program " << c.program << " slider " << c.s << " code " << t.code;
    }
    // Every other slider is not in use: all its bytes are zero, label included.
    for (int p = kFirst; p < kNumPrograms; ++p) {
        for (int s = 0; s < kNumSliders; ++s) {
            if (listed[p][s]) continue;
            SCOPED_TRACE(testing::Message() << "program " << p);
            // kClearedSlider describes a slider whose bytes, label included, are all zero.
            expectUnusedSlider(program(p), s, kClearedSlider);
        }
    }
}

// Texts byte for byte, double and trailing blanks kept, and NUL bytes to the end of each field.
std::size_t nulsAfter(const char* field, std::size_t size) {
    // The count runs from the first NUL to the end of the field. A NUL-padded field gives size −
    // strnlen, and any non-NUL byte left from the 0xA5 fill lowers the count.
    const std::size_t n = strnlen(field, size);
    std::size_t nuls = 0;
    for (std::size_t i = n; i < size; ++i) nuls += field[i] == '\0';
    return nuls;
}

TEST(UtilitiesVibratoFields, TextsKeepEveryBlankAndEndInNulBytes) {
    const TextCase descriptions[] = {
        {250,
         "Use this to adjust the left/right balance, in case one channel is louder  than the other. Check for "
         "clipping."},
        {251,
         "Converts a normal bipolar (pos & neg) signal to unipolar (positive only) by doing a DC offset then "
         "scaling by half. Only for test signals, not music."},
        {253,
         "This comb filter puts notches at 60 Hz & each harmonic (0, 120, 180, etc.) (Delay Time = "
         "1/frequency). The result can be rough due to cancellations."},
        {254,
         "This comb filter puts notches at 60 Hz and each odd harmonic (180, etc.) (Delay Time = .5/frequency). "
         "The result can be rough due to cancellations."},
        {258,
         "Rumble filter. This does a good job of taking out 50/60 cycle hum. Adjust Cutoff to raise or lower "
         "filter freq. Lower Feedfwd if it clips. "},
        {259, "Simple Delay"},
        {261, "This sets both channels to the signal formed from  the difference of the left and right channels."},
        {262,
         "This sets each channel to the average of the left and right channels. (The result still has the "
         "original number of channels.)"},
        {266,
         "We crossfade from one signal to another, fading in the left input as we fade out the right. The "
         "output is 2-channel mono. "},
        {267, "This silences the left channel."},
        {269,
         "We let the amplitude envelope of the original sound modulate both the amplitude and frequency of the "
         "vibrato LFO, for an effect that breathes."},
        {270, "Vibrato-like effect that varies the filter frequency  instead of the signal's pitch."},
        {272, "Subtle vibrato. Adjust rate and depth for desired effect."},
    };
    expectDescriptions(bank(), descriptions);

    // The name "Filter 60Hz+harmonix" has 20 characters, so together with its 44 NULs it covers 64
    // bytes.
    EXPECT_EQ(nulsAfter(program(253).programName, kProgramNameSize), 44u);
    EXPECT_EQ(nulsAfter(program(251).description, kDescriptionSize), 11u);
    EXPECT_EQ(nulsAfter(program(256).sliderLabel[1], kSliderLabelSize), 17u);
    EXPECT_EQ(nulsAfter(program(270).sliderLabel[0], kSliderLabelSize), 17u);
    // "Utilities" has 9 characters and "Vibrato" 7, and 9 + 23 = 7 + 25 = 32. Both category fields
    // are padded with NULs to the same end.
    EXPECT_EQ(nulsAfter(program(255).categoryName, kCategoryNameSize), 23u);
    EXPECT_EQ(nulsAfter(program(272).categoryName, kCategoryNameSize), 25u);
}

// What the sheets leave out: the base of these records. The carried flags follow the modules, the running
// counters are zero, and the slice length and phases are those of a record not yet current.
TEST(UtilitiesVibratoFields, WhatTheSheetsLeaveOutHoldsTheBase) {
    for (int p = kFirst; p < kNumPrograms; ++p) {
        SCOPED_TRACE(p);
        const ourSettingsRecord& r = program(p);
        // 1 is the length a record holds before it becomes current. setProgram sets the length in
        // use, as the User Presets tests show.
        EXPECT_EQ(r.delaySliceLength, 1u);
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(m);
            // Every module's flag A equals its on flag.
            EXPECT_EQ(r.moduleFlagA[m], r.moduleEnabled[m]);
            expectCarriedWords(r, m, {.wordA = 9, .wordB = 4, .floatA = 1.0f, .flagB = 0, .flagC = 1});
            expectBaseTrackerLags(r, m);
            EXPECT_EQ(r.quantizeStep[m], 1.0f);
            EXPECT_EQ(r.skewAmount[m], 0.0f);
            EXPECT_EQ(r.powerExponent[m], 40.0f);
            for (int c = 0; c < kNumChannels; ++c) {
                // Each channel's flag A equals that channel's route.
                EXPECT_EQ(r.channelFlagA[m][c], r.outputRoute[m][c]);
                EXPECT_EQ(r.oscPhase[m][c], 0.0f);
                EXPECT_EQ(r.gainModCount[m][c], 0);
            }
        }
    }
    // Fields of kinds and sources a program does not use, in a module that is off and one that is on.
    const ourSettingsRecord& r = program(255);
    // Program 255 has only module 0, so module 3 is off. Module 0 is on, yet it still keeps the
    // base filter, DC and time values its kind does not use.
    EXPECT_EQ(r.oscFrequency[3], 440.0f);
    EXPECT_EQ(r.envelopeDecay[3], 0.95f);
    EXPECT_EQ(r.filterFrequency[0], 40.0f);
    EXPECT_EQ(r.filterQ[0], 1.0f);
    EXPECT_EQ(r.dcOffset[0], 0.0f);
    EXPECT_EQ(r.timeSamples[7], 0.0f);
}

}  // namespace
