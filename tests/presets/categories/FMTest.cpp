// The "FM" programs, 123 to 128, as their loader writes them: the category row, the names and the stored
// fields of the sheets. Floats are written as the sheets' decimals and compared bit for bit.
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

constexpr long kFirst = 123;
constexpr long kCount = 6;

// The category written into a bank that held other bytes before.
const Bank& bank() {
    static const Bank records = loadedBank(0xA5, {{LoadFMPresets, kFirst, kFirst + kCount}});
    return records;
}

TEST(FMPrograms, FillTheirCategoryRowUnderTheirNames) {
    const char* const names[kCount] = {"Car Alarm", "FM'ed Delay Mod", "Ray Gun",
                                       "Siren",     "Telephone Ring",  "Two-tone siren"};
    expectCategory(bank(), {8, "FM", kFirst, kCount, LoadFMPresets}, names);
}

TEST(FMPrograms, KeepTheBlanksOfTheirDescriptions) {
    const TextCase cases[] = {
        {123, "The negative modulation depth makes the sawtooth wave  slide down instead of up."},
        {124,
         "Sine wave FM controls the delay time, resulting in  FM-like effects being applied to the source "
         "signal."},
        {125, "Simple FM effect"},
        {126, "Raising the output to the 2nd power (adjusted for sign)  gives the sine wave some higher harmonics."},
        {127,
         "Mod Depth controls the musical interval produced by the square LFO. (For a major 3rd interval, "
         "square root of 5/4 yields 1.095 -> 9.5% mod.)"},
        {128, "Two-tone siren, with a sine pulse wave."},
    };
    expectDescriptions(bank(), cases);
}

// Every module with a row; the others are off.
TEST(FMPrograms, EnableTheModulesOfTheirTablesOnly) {
    const ModuleCase cases[] = {
        {123, 0, 1, sourceSawtooth, kindNone, 0, 0, 0, 0},
        {123, 1, 1, sourceSine, kindNone, 1, 1, 0.14999999f, 0.14999999f},
        {124, 1, 1, sourceSine, kindNone, 0, 0, 0, 0},
        {124, 2, 1, sourceSine, kindNone, 0, 0, 0, 0},
        {124, 4, 1, sourceStereoInput, kindDelay, 1, 1, 0.79999995f, 0.79999995f},
        {125, 0, 1, sourceSine, kindNone, 0, 0, 0, 0},
        {125, 1, 1, sourceSine, kindNone, 1, 1, 0.14999999f, 0.14999999f},
        {126, 0, 1, sourceSine, kindNone, 0, 0, 0, 0},
        {126, 1, 1, sourceSine, kindPower, 1, 1, 0.14999999f, 0.14999999f},
        {127, 0, 1, sourceSquare, kindNone, 0, 0, 0, 0},
        {127, 1, 1, sourceSine, kindNone, 1, 1, 0.14999999f, 0.14999999f},
        {128, 0, 1, sourceSquare, kindNone, 0, 0, 0, 0},
        {128, 1, 1, sourceSine, kindPower, 1, 1, 0.14999999f, 0.14999999f},
    };
    // A level is read only where its channel is routed; every module counts its rates in Hz.
    expectModules(bank(), cases, {.levelsWhereRouted = true, .rateUnit = rateHertz});
    expectModulesWithoutARowAreOff(bank(), cases, programRange(kFirst, kFirst + kCount));
}

// The module settings. Ray Gun's and Siren's oscillators run at frequencies their sliders do not show
// (slider 0 of Ray Gun reads 1108.7, slider 1 17.3; slider 1 of Siren 2.7): the stored ones hold.
TEST(FMPrograms, HoldTheModuleSettingsOfTheirSheets) {
    using R = ourSettingsRecord;
    const SettingCase cases[] = {
        {123, 0, &R::oscFrequency, 2.6999998f}, {123, 0, &R::initialPhase, 3.1415927f},
        {123, 1, &R::oscFrequency, 750},        {123, 1, &R::initialPhase, 0},
        {124, 1, &R::oscFrequency, 3.5f},       {124, 2, &R::oscFrequency, 65.5f},
        {124, 4, &R::timeSamples, 13230.001f},  {125, 0, &R::oscFrequency, 17.32391f},
        {125, 1, &R::oscFrequency, 1108.7303f}, {126, 0, &R::oscFrequency, 2.6999998f},
        {126, 1, &R::oscFrequency, 750},        {126, 1, &R::powerExponent, 2},
        {127, 0, &R::oscFrequency, 10},         {127, 1, &R::oscFrequency, 1000},
        {128, 0, &R::oscFrequency, 1.1999999f}, {128, 0, &R::initialPhase, 0},
        {128, 1, &R::oscFrequency, 700},        {128, 1, &R::powerExponent, 2},
    };
    expectSettings(bank(), cases);
}

TEST(FMPrograms, HoldTheSlotsOfTheirSheets) {
    const SlotCase cases[] = {
        {123, 0, 0, modFrequency, 1, -0.21f},  // negative: each sweep falls
        {123, 0, 1, modNone, kNoTarget, 0},    {123, 1, 0, modNone, kNoTarget, 0},
        {124, 1, 0, modFrequency, 2, 0.75f},   {124, 2, 0, modDelayTime, 4, 0.001f},
        {124, 4, 0, modNone, kNoTarget, 0},    {124, 4, 1, modNone, kNoTarget, 0},
        {125, 0, 0, modFrequency, 1, 0.35f},   {126, 0, 0, modFrequency, 1, 0.21f},
        {127, 0, 0, modFrequency, 1, 0.0954f}, {128, 0, 0, modFrequency, 1, 0.13f},
        {128, 1, 1, modNone, kNoTarget, 0},
    };
    expectSlots(bank(), cases);
}

TEST(FMPrograms, HoldTheSlidersOfTheirSheets) {
    const SliderCase cases[] = {
        {123, 0, "Carrier Freq hz", 40, 2000, 750, {{46, 1}}},
        {123, 1, "Mod Rate hz", 0.2f, 10, 2.6999998f, {{16, 1}}},  // as module 0 holds it
        {123, 2, "Mod Depth", -100, 100, -21, {{26, 1}}},
        {123, 3, "Output Volume", 0, 100, 15, {{63, 1}, {64, 1}}},
        {123, 4, "", 0, 0, 0, {}},
        {123, 5, "", 0, 0, 0, {}},
        {124, 0, "LFO 1 Freq Hz", 1, 500, 3.5f, {{46, 1}}},
        {124, 1, "LFO 2 Freq Hz", 1, 500, 65.5f, {{76, 1}}},
        {124, 2, "FM Depth", 0, 100, 75, {{56, 1}}},
        {124, 3, "DelayMod Depth", 0, 2, 0.1f, {{86, 1}}},
        {124, 4, "Delay Time ms", 0, 600, 300, {{141, 1}}},
        {124, 5, "Output Volume", 0, 150, 80, {{153, 1}, {154, 1}}},
        {125, 0, "Carrier Freq hz", 50, 2000, 1108.7f, {{46, 1}}},
        {125, 1, "Mod Rate hz", 0.1f, 30, 17.3f, {{16, 1}}},
        {125, 3, "Output Volume", 0, 25, 15, {{63, 1}, {64, 1}}},
        {125, 4, "", 0, 0, 0, {}},
        {126, 1, "Mod Rate hz", 0.1f, 10, 2.7f, {{16, 1}}},  // the single above module 0's 2.6999998
        {126, 3, "Raise to Power", 0, 5, 2, {{51, 1}}},
        {126, 4, "Output Volume", 0, 25, 15, {{63, 1}, {64, 1}}},
        {126, 5, "", 0, 0, 0, {}},
        {127, 1, "Mod Rate hz", 0.3f, 20, 10, {{16, 1}}},
        {127, 2, "Mod Depth", 0, 20, 9.54f, {{26, 1}}},
        {127, 4, "", 0, 0, 0, {}},
        {127, 5, "", 0, 0, 0, {}},
        {128, 0, "LFO Freq hz", 0.2f, 2.3999999f, 1.1999999f, {{16, 1}}},
        {128, 1, "FreqMod Depth", 0, 26, 13, {{26, 1}}},
        {128, 2, "Sine Freq hz", 40, 1400, 700, {{46, 1}}},
        {128, 3, "Power distort.", 0, 4, 2, {{51, 1}}},
        {128, 5, "", 0, 0, 0, {}},
    };
    // A row without targets is a slider not in use: only its empty label and first code 0 are read.
    expectSliders(bank(), cases, {AfterTheList::oneZero});
}

}  // namespace
