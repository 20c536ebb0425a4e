// The category "Tremolo" (programs 225 to 230): its row, its names, the stored fields of its sheets, and
// what its programs set up when they become current. Floats are the sheets' decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

constexpr int kFirst = 225;
constexpr int kCount = 6;

const presets::CategoryRow& tremoloRow() { return presets::kCategories[17]; }

const std::vector<ourSettingsRecord>& bank() {
    static const std::vector<ourSettingsRecord> records = tremolo_user::categoryRecords(tremoloRow());
    return records;
}

TEST(TremoloPresets, TheCategoryRowAndEveryProgramName) {
    const char* names[kCount] = {"CrossPan Tremolo", "EnvFol->AM&FM Trm", "Pan Tremolo",
                                 "RingMod Tremolo",  "Tremolo 1",         "60's Tremolo"};
    expectCategory(bank(), {17, "Tremolo", kFirst, kCount, LoadTremoloPresets}, names);

    // The effect makes its row from the loader's result.
    Effect e;
    const PresetCategory& row = e.effect.presetCategories[17];
    EXPECT_STREQ(row.name, "Tremolo");
    EXPECT_EQ(row.firstPreset, kFirst);
    EXPECT_EQ(row.presetCount, kCount);
}

TEST(TremoloPresets, DescriptionsAsTheSheetsQuoteThem) {
    const TextCase cases[] = {
        {225, "This tremolo rapidly cross-pans a stereo selection from left to right."},
        {226,
         "We track the amplitude envelope and use the result to amplitude- and frequency-modulate the tremolo, "
         "for a less regular, more natural effect."},
        {227, "This tremolo rapidly pans a stereo selection from left to right."},
        {228,
         "This creates a low-frequency Ring Mod (tremolo) effect, with the Ring Modulator itself being "
         "frequency, power, and mod depth modulated."},
        {229, "Slight Tremolo"},
        {230, "60's Tremolo"},
    };
    expectDescriptions(bank(), cases);
    for (const TextCase& c : cases) EXPECT_EQ(bank()[c.program].delaySliceLength, 1u) << c.program;
}

TEST(TremoloPresets, ModulesHoldTheirSourceKindRoutesAndLevels) {
    const ModuleCase cases[] = {
        {225, 0, 1, sourceSine, kindNone, 0, 0, 0.5f, 0.5f},  // the pan source reaches no bus
        {225, 1, 1, sourceLeftInput, kindNone, 1, 1, 2.0f, 2.0f},
        {225, 2, 1, sourceRightInput, kindNone, 1, 1, 2.0f, 2.0f},
        {226, 0, 1, sourceStereoInput, kindEnvelopeFollower, 0, 0, 0.5f, 0.5f},
        {226, 1, 1, sourceSine, kindNone, 0, 0, 1.0f, 1.0f},
        {226, 2, 1, sourceStereoInput, kindNone, 1, 1, 1.5999999f, 1.5999999f},
        {227, 1, 1, sourceStereoInput, kindNone, 1, 1, 1.25f, 1.25f},
        {227, 2, 0, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},  // no row: off, blank
        {228, 0, 1, sourceSine, kindDcOffset, 0, 0, 1.0f, 1.0f},
        {228, 1, 1, sourceSine, kindPower, 0, 0, 1.0f, 1.0f},
        {228, 2, 1, sourceStereoInput, kindNone, 1, 1, 1.0f, 1.0f},
        {228, 3, 0, sourceLeftInput, kindNone, 1, 1, 1.0f, 1.0f},  // between rows 2 and 4
        {228, 5, 1, sourceSine, kindNone, 0, 0, 1.0f, 1.0f},
        {229, 1, 1, sourceStereoInput, kindNone, 1, 1, 0.79999995f, 0.79999995f},
        {229, 2, 1, sourceStereoInput, kindNone, 1, 1, 1.1999999f, 1.1999999f},
        {230, 1, 1, sourceStereoInput, kindNone, 1, 1, 2.7f, 2.7f},
        {230, 2, 1, sourceStereoInput, kindNone, 1, 1, 0.0f, 0.0f},  // routed at level 0.0
    };
    expectModules(bank(), cases, {.flagAIsOn = true, .channelFlagsAreRoutes = true});
}

TEST(TremoloPresets, ModulesHoldTheSettingsTheirSheetsGive) {
    using R = ourSettingsRecord;
    const SettingCase cases[] = {
        {225, 0, &R::oscFrequency, 6.0f},
        {225, 0, &R::initialPhase, 0.0f},
        {226, 0, &R::timeSamples, 3969.0002f},  // 90 ms
        {226, 0, &R::envelopeDecay, 0.99982536f},
        {226, 0, &R::envelopeThreshold, 0.0f},
        {226, 1, &R::oscFrequency, 7.0f},
        {226, 2, &R::envelopeDecay, 0.98f},  // a field the row does not give keeps the blank value
        {227, 0, &R::oscFrequency, 6.0f},
        {228, 0, &R::oscFrequency, 0.6f},
        {228, 0, &R::dcOffset, 1.0f},
        {228, 0, &R::powerExponent, 40.0f},
        {228, 1, &R::oscFrequency, 6.0f},
        {228, 1, &R::powerExponent, 10.0f},
        {228, 4, &R::oscFrequency, 0.4f},
        {228, 5, &R::oscFrequency, 0.5f},
        {228, 3, &R::oscFrequency, 440.0f},
        {229, 0, &R::oscFrequency, 6.0f},
        {230, 0, &R::oscFrequency, 6.0f},
        {230, 2, &R::filterFrequency, 40.0f},
    };
    expectSettings(bank(), cases);
}

TEST(TremoloPresets, SlotsHoldTheirTypeTargetAndAmount) {
    const SlotCase cases[] = {
        {225, 0, 0, modPan, 1, 1.0f},
        {225, 0, 1, modPan, 2, -1.0f},  // the right input pans against the left
        {225, 1, 0, modNone, 2, 1.0f},  // an empty slot: the next module, amount 1.0
        {226, 0, 0, modAmplitude, 1, 0.39999998f},
        {226, 0, 1, modFrequency, 1, 0.29999998f},
        {226, 1, 0, modAmplitude, 2, 0.5f},
        {226, 1, 1, modNone, 2, 1.0f},
        {227, 0, 0, modPan, 1, 0.7f},
        {228, 0, 0, modPower, 1, 0.5f},
        {228, 1, 0, modRing, 2, 0.65999997f},
        {228, 4, 0, modFrequency, 1, 0.5f},
        {228, 5, 0, modSlot0Amount, 1, 0.5f},
        {228, 7, 1, modNone, 0, 1.0f},
        {229, 0, 0, modAmplitude, 1, 1.0f},
        {230, 0, 0, modAmplitude, 1, 0.5f},  // amplitude, though slider 1 reads "PanMod Depth"
    };
    expectSlots(bank(), cases);
}

TEST(TremoloPresets, SlidersHoldTheirLabelRangeValueAndTargets) {
    const SliderCase cases[] = {
        {225, 0, "Tremolo Rate hz", 0.3f, 12.0f, 6.0f, {{16, 1.0f}}},
        {225, 2, "Output Volume", 0.0f, 400.0f, 200.0f, {{63, 1.0f}, {64, 1.0f}, {93, 1.0f}, {94, 1.0f}}},
        {225, 3, "", 0.0f, 0.0f, 0.0f, {}},  // not in use
        {226, 0, "Tremolo Freq hz", 0.3f, 14.0f, 7.0f, {{46, 1.0f}}},
        {226, 1, "EnvFol AM", 0.0f, 60.0f, 40.0f, {{26, 1.0f}}},
        {226, 2, "EnvFol FM", 0.0f, 60.0f, 30.0f, {{29, 1.0f}}},
        {226, 3, "Tremolo Depth", 0.0f, 100.0f, 50.0f, {{56, 1.0f}}},
        {226, 4, "EnvFol Time ms", 0.0f, 180.0f, 90.0f, {{21, 1.0f}}},
        {226, 5, "Output Volume", 0.0f, 200.0f, 160.0f, {{93, 1.0f}, {94, 1.0f}}},
        {227, 1, "Mod Depth", 0.0f, 200.0f, 70.0f, {{26, 1.0f}}},
        {227, 2, "Output Volume", 0.0f, 150.0f, 125.0f, {{63, 1.0f}, {64, 1.0f}}},
        {227, 5, "", 0.0f, 0.0f, 0.0f, {}},
        {228, 0, "RingMod Freq Hz", 2.0f, 20.0f, 6.0f, {{46, 1.0f}}},
        {228, 1, "PowrMod LFO Hz", 0.2f, 2.0f, 0.6f, {{16, 1.0f}}},
        {228, 3, "FreqMod LFO Hz", 0.2f, 2.0f, 0.4f, {{136, 1.0f}}},
        {228, 4, "FreqMod Depth", 0.0f, 100.0f, 50.0f, {{146, 1.0f}}},
        {228, 5, "RM Freq Hz", 0.1f, 2.0f, 0.5f, {{166, 1.0f}}},
        {229, 1, "Tremolo Depth", 0.0f, 200.0f, 100.0f, {{26, 1.0f}}},
        {229, 3, "Dry Mix", 0.0f, 200.0f, 120.0f, {{93, 1.0f}, {94, 1.0f}}},
        {230, 1, "PanMod Depth", 0.0f, 200.0f, 50.0f, {{26, 1.0f}}},
        {230, 2, "Wet Mix", 0.0f, 500.0f, 270.0f, {{63, 1.0f}, {64, 1.0f}}},
        {230, 3, "Dry Mix", 0.0f, 200.0f, 0.0f, {{93, 1.0f}, {94, 1.0f}}},
        {230, 4, "", 0.0f, 0.0f, 0.0f, {}},
    };
    expectSliders(bank(), cases, {AfterTheList::codesZeroFactorsOne});
}

// Setting any slider of these programs to the value it shows changes nothing that acts on the sound.
TEST(TremoloPresets, EveryFieldASliderSetsHoldsWhatTheSliderWritesAtItsValue) {
    Effect e;
    for (int p = kFirst; p < kFirst + kCount; ++p)
        EXPECT_EQ(tremolo_user::fieldsApartFromTheirSliders(e, p), std::vector<std::string>{}) << p;
}

TEST(TremoloPresets, NoDelayNoLatencyAndTheShortestTail) {
    Effect e;
    for (int p = kFirst; p < kFirst + kCount; ++p) tremolo_user::expectWhenCurrent(e, {p, 0.0, 66150, 1});
}

// Rate sliders below 30 Hz take the square curve, every other slider the linear one; half way, the rate
// lies a quarter of the way up its range.
TEST(TremoloPresets, RateSlidersFollowTheSquareCurve) {
    Effect e;
    const struct {
        int program;
        std::uint32_t curves[kNumSliders];  // of the sliders in use
    } cases[] = {
        {225, {curveSquare, curveLinear, curveLinear}},
        {226, {curveSquare, curveLinear, curveLinear, curveLinear, curveLinear, curveLinear}},
        {227, {curveSquare, curveLinear, curveLinear}},
        {228, {curveSquare, curveSquare, curveLinear, curveSquare, curveLinear, curveSquare}},
        {229, {curveSquare, curveLinear, curveLinear, curveLinear}},
        {230, {curveSquare, curveLinear, curveLinear, curveLinear}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        e.effect.setProgram(c.program);
        for (int s = 0; s < kNumSliders; ++s) {
            if (e.record().sliderTarget[s][0] != 0) {
                EXPECT_EQ(e.effect.sliderCurve[s], c.curves[s]) << s;
            }
        }
    }

    const struct {
        int program, m;
        float frequency;
    } halfWay[] = {{225, 0, 3.225f}, {227, 0, 3.225f}, {226, 1, 3.725f}};
    for (const auto& c : halfWay) {
        SCOPED_TRACE(c.program);
        e.effect.setProgram(c.program);
        e.effect.setParameter(0, 0.5f);
        e.render(64, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(e.record().sliderValue[0], c.frequency);
        EXPECT_FLOAT_EQ(e.record().oscFrequency[c.m], c.frequency);
    }
}

// The first frame: the 6 Hz sine has taken its first step from phase 0.0, so panning is all but centred
// and amplitude modulation gives a gain of about 0.5. Each bus averages the module channels routed to it,
// a channel at level 0.0 included.
TEST(TremoloPresets, TheFirstFrameMixesTheInputsAsThePatchesRouteThem) {
    const double a = 0.5, b = 0.25;  // left and right input
    const double sine = std::sin(2.0 * M_PI * 6.0 / 44100.0);
    const double pan225Left = 0.5 + 0.5 * sine, pan225Right = 0.5 - 0.5 * sine;  // depths 1.0 and -1.0
    const double pan227 = 0.5 + 0.5 * 0.7 * sine;
    const double gain229 = 0.5 + 0.5 * 1.0 * sine, gain230 = 0.5 + 0.5 * 0.5 * sine;
    const struct {
        int program;
        double left, right;
    } cases[] = {
        // Two modules of two channels each on both buses at level 2.0: about half of each input per bus.
        {225, (1 - pan225Left) * a + (1 - pan225Right) * b, pan225Left * a + pan225Right * b},
        {227, (1 - pan227) * 1.25 * (a + b) / 2, pan227 * 1.25 * (a + b) / 2},
        {229, (gain229 * 0.79999995 + 1.1999999) * a / 2, (gain229 * 0.79999995 + 1.1999999) * b / 2},
        {230, gain230 * 2.7 * a / 2, gain230 * 2.7 * b / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Effect e;
        e.effect.setProgram(c.program);
        const Effect::Output out = e.render(1, static_cast<float>(a), static_cast<float>(b));
        EXPECT_NEAR(out.left[0], c.left, 1e-6);
        EXPECT_NEAR(out.right[0], c.right, 1e-6);
    }
}

}  // namespace
