// The "FM" programs, 123 to 128, as their loader writes them: the category row, the names and the stored
// fields of the sheets. Floats are written as the sheets' decimals and compared bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"

namespace {

constexpr long kFirst = 123;
constexpr long kCount = 6;

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// The category written into a bank that held other bytes before.
const std::vector<ourSettingsRecord>& bank() {
    static const std::vector<ourSettingsRecord> records = [] {
        std::vector<ourSettingsRecord> b(kNumPrograms);
        std::memset(b.data(), 0xA5, b.size() * sizeof(ourSettingsRecord));
        EXPECT_EQ(LoadFMPresets(b.data(), kFirst), kFirst + kCount);
        return b;
    }();
    return records;
}

TEST(FMPrograms, FillTheirCategoryRowUnderTheirNames) {
    const presets::CategoryRow& row = presets::kCategories[8];
    EXPECT_STREQ(row.name, "FM");
    EXPECT_EQ(row.firstPreset, kFirst);
    EXPECT_EQ(row.presetCount, kCount);
    EXPECT_EQ(row.loader, &LoadFMPresets);

    const char* const names[kCount] = {"Car Alarm", "FM'ed Delay Mod", "Ray Gun",
                                       "Siren",     "Telephone Ring",  "Two-tone siren"};
    for (long i = 0; i < kCount; ++i) {
        EXPECT_STREQ(bank()[kFirst + i].programName, names[i]) << kFirst + i;
        EXPECT_STREQ(bank()[kFirst + i].categoryName, "FM") << kFirst + i;
    }
}

TEST(FMPrograms, KeepTheBlanksOfTheirDescriptions) {
    const std::pair<int, const char*> cases[] = {
        {123, "The negative modulation depth makes the sawtooth wave  slide down instead of up."},
        {124, "Sine wave FM controls the delay time, resulting in  FM-like effects being applied to the source "
              "signal."},
        {125, "Simple FM effect"},
        {126, "Raising the output to the 2nd power (adjusted for sign)  gives the sine wave some higher harmonics."},
        {127, "Mod Depth controls the musical interval produced by the square LFO. (For a major 3rd interval, "
              "square root of 5/4 yields 1.095 -> 9.5% mod.)"},
        {128, "Two-tone siren, with a sine pulse wave."},
    };
    for (const auto& [program, text] : cases) EXPECT_STREQ(bank()[program].description, text) << program;
}

struct ModuleCase {
    int program, m;
    std::uint16_t source, kind;
    std::uint16_t route0, route1;
    float level0, level1;  // read only where the route is on
};

// Every module with a row; the others are off.
TEST(FMPrograms, EnableTheModulesOfTheirTablesOnly) {
    const ModuleCase cases[] = {
        {123, 0, sourceSawtooth, kindNone, 0, 0, 0, 0},
        {123, 1, sourceSine, kindNone, 1, 1, 0.14999999f, 0.14999999f},
        {124, 1, sourceSine, kindNone, 0, 0, 0, 0},
        {124, 2, sourceSine, kindNone, 0, 0, 0, 0},
        {124, 4, sourceStereoInput, kindDelay, 1, 1, 0.79999995f, 0.79999995f},
        {125, 0, sourceSine, kindNone, 0, 0, 0, 0},
        {125, 1, sourceSine, kindNone, 1, 1, 0.14999999f, 0.14999999f},
        {126, 0, sourceSine, kindNone, 0, 0, 0, 0},
        {126, 1, sourceSine, kindPower, 1, 1, 0.14999999f, 0.14999999f},
        {127, 0, sourceSquare, kindNone, 0, 0, 0, 0},
        {127, 1, sourceSine, kindNone, 1, 1, 0.14999999f, 0.14999999f},
        {128, 0, sourceSquare, kindNone, 0, 0, 0, 0},
        {128, 1, sourceSine, kindPower, 1, 1, 0.14999999f, 0.14999999f},
    };
    for (int p = kFirst; p < kFirst + kCount; ++p) {
        for (int m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE(testing::Message() << "program " << p << " module " << m);
            const ourSettingsRecord& r = bank()[p];
            const ModuleCase* row = nullptr;
            for (const ModuleCase& c : cases)
                if (c.program == p && c.m == m) row = &c;
            if (row == nullptr) {
                EXPECT_EQ(r.moduleEnabled[m], 0);
                continue;
            }
            EXPECT_EQ(r.moduleEnabled[m], 1);
            EXPECT_EQ(r.moduleSource[m], row->source);
            EXPECT_EQ(r.moduleKind[m], row->kind);
            EXPECT_EQ(r.rateUnit[m], rateHertz);
            EXPECT_EQ(r.outputRoute[m][0], row->route0);
            EXPECT_EQ(r.outputRoute[m][1], row->route1);
            if (row->route0 != 0) {
                EXPECT_EQ(bits(r.outputLevel[m][0]), bits(row->level0));
            }
            if (row->route1 != 0) {
                EXPECT_EQ(bits(r.outputLevel[m][1]), bits(row->level1));
            }
        }
    }
}

using ModuleFloats = float (ourSettingsRecord::*)[kNumModules];
struct ParamCase {
    int program, m;
    ModuleFloats field;
    float value;
};

// The module settings. Ray Gun's and Siren's oscillators run at frequencies their sliders do not show
// (slider 0 of Ray Gun reads 1108.7, slider 1 17.3; slider 1 of Siren 2.7): the stored ones hold.
TEST(FMPrograms, HoldTheModuleSettingsOfTheirSheets) {
    using R = ourSettingsRecord;
    const ParamCase cases[] = {
        {123, 0, &R::oscFrequency, 2.6999998f},
        {123, 0, &R::initialPhase, 3.1415927f},
        {123, 1, &R::oscFrequency, 750},
        {123, 1, &R::initialPhase, 0},
        {124, 1, &R::oscFrequency, 3.5f},
        {124, 2, &R::oscFrequency, 65.5f},
        {124, 4, &R::timeSamples, 13230.001f},
        {125, 0, &R::oscFrequency, 17.32391f},
        {125, 1, &R::oscFrequency, 1108.7303f},
        {126, 0, &R::oscFrequency, 2.6999998f},
        {126, 1, &R::oscFrequency, 750},
        {126, 1, &R::powerExponent, 2},
        {127, 0, &R::oscFrequency, 10},
        {127, 1, &R::oscFrequency, 1000},
        {128, 0, &R::oscFrequency, 1.1999999f},
        {128, 0, &R::initialPhase, 0},
        {128, 1, &R::oscFrequency, 700},
        {128, 1, &R::powerExponent, 2},
    };
    for (const ParamCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m);
        EXPECT_EQ(bits((bank()[c.program].*c.field)[c.m]), bits(c.value));
    }
}

struct SlotCase {
    int program, m, k;
    std::uint16_t type;
    std::int16_t target;  // read only where the type is not modNone
    float amount;
};

TEST(FMPrograms, HoldTheSlotsOfTheirSheets) {
    const SlotCase cases[] = {
        {123, 0, 0, modFrequency, 1, -0.21f},   // negative: each sweep falls
        {123, 0, 1, modNone, 0, 0},
        {123, 1, 0, modNone, 0, 0},
        {124, 1, 0, modFrequency, 2, 0.75f},
        {124, 2, 0, modDelayTime, 4, 0.001f},
        {124, 4, 0, modNone, 0, 0},
        {124, 4, 1, modNone, 0, 0},
        {125, 0, 0, modFrequency, 1, 0.35f},
        {126, 0, 0, modFrequency, 1, 0.21f},
        {127, 0, 0, modFrequency, 1, 0.0954f},
        {128, 0, 0, modFrequency, 1, 0.13f},
        {128, 1, 1, modNone, 0, 0},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m << " slot " << c.k);
        const ourSettingsRecord& r = bank()[c.program];
        EXPECT_EQ(r.modType[c.m][c.k], c.type);
        if (c.type == modNone) continue;
        EXPECT_EQ(r.modTarget[c.m][c.k], c.target);
        EXPECT_EQ(bits(r.modAmount[c.m][c.k]), bits(c.amount));
    }
}

struct SliderCase {
    int program, s;
    const char* label;
    float min, max, value;
    std::vector<std::pair<int, float>> targets;  // code, factor; an empty list: the slider is not in use
};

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
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.s);
        const ourSettingsRecord& r = bank()[c.program];
        EXPECT_STREQ(r.sliderLabel[c.s], c.label);
        if (c.targets.empty()) {  // not in use: only the empty label and the first code 0 are read
            EXPECT_EQ(r.sliderTarget[c.s][0], 0);
            continue;
        }
        EXPECT_EQ(bits(r.sliderMin[c.s]), bits(c.min));
        EXPECT_EQ(bits(r.sliderMax[c.s]), bits(c.max));
        EXPECT_EQ(bits(r.sliderValue[c.s]), bits(c.value));
        for (std::size_t e = 0; e < c.targets.size(); ++e) {
            SCOPED_TRACE(e);
            EXPECT_EQ(r.sliderTarget[c.s][e], c.targets[e].first);
            EXPECT_EQ(bits(r.sliderFactor[c.s][e]), bits(c.targets[e].second));
        }
        if (c.targets.size() < kNumSliderTargets) {
            EXPECT_EQ(r.sliderTarget[c.s][c.targets.size()], 0);  // the end of the list
        }
    }
}

}  // namespace
