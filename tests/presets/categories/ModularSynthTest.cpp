// The "Modular Synth" programs, 129 to 137, as their loader writes them: the category row, the names and
// the stored fields of the sheets. Floats are written as the sheets' decimals and compared bit for bit.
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

constexpr long kFirst = 129;
constexpr long kCount = 9;

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// The category written into a bank that held other bytes before.
const std::vector<ourSettingsRecord>& bank() {
    static const std::vector<ourSettingsRecord> records = [] {
        std::vector<ourSettingsRecord> b(kNumPrograms);
        std::memset(b.data(), 0xA5, b.size() * sizeof(ourSettingsRecord));
        EXPECT_EQ(LoadModularSynthPresets(b.data(), kFirst), kFirst + kCount);
        return b;
    }();
    return records;
}

TEST(ModularSynthPrograms, FillTheirCategoryRowUnderTheirNames) {
    const presets::CategoryRow& row = presets::kCategories[9];
    EXPECT_STREQ(row.name, "Modular Synth");
    EXPECT_EQ(row.firstPreset, kFirst);
    EXPECT_EQ(row.presetCount, kCount);
    EXPECT_EQ(row.loader, &LoadModularSynthPresets);

    const char* const names[kCount] = {
        "Diminished S/H",    "Full Wave Rectifier", "Infinite Clipper", "Phase Mod Alt Tones", "PhaseShape OverMod",
        "Sample/Hold Tones", "Saw Harmonics",       "Square Harmonics", "Swept Aliasing",
    };
    for (long i = 0; i < kCount; ++i) {
        EXPECT_STREQ(bank()[kFirst + i].programName, names[i]) << kFirst + i;
        EXPECT_STREQ(bank()[kFirst + i].categoryName, "Modular Synth") << kFirst + i;
    }
}

TEST(ModularSynthPrograms, HoldTheDescriptionsOfTheirSheets) {
    const std::pair<int, const char*> cases[] = {
        {129, "Stereo diminished Sample/Hold arpeggios. The Semitone slider controls the pitch quantization "
              "interval."},
        {130, "Full Wave Rectifier. The negative part of the waveform is inverted to become positive."},
        {131, "Extreme Distortion. Multiplies the gain by 100 million, then uses Raise to Power to clip the signal "
              "at +/- 100% (1 bit). Wet Mix lowers the volume."},
        {132, "Harsh PhaseShaping tone"},
        {133, "Harsh PhaseShaping overmodulation."},
        {134, "We sample and hold the modulating sine wave and use that to frequency modulate the carrier. All "
              "parameters affect the resulting pattern."},
        {135, "A swept bandpass filter separates out the harmonics of a fixed sawtooth wave."},
        {136, "This demonstrates how a swept bandpass filter can separate out the harmonics of a fixed square "
              "wave. Note it has odd harmonics only."},
        {137, "Harsh aliasing sounds produced by sweeping a very short sample/hold time."},
    };
    for (const auto& [program, text] : cases) EXPECT_STREQ(bank()[program].description, text) << program;
}

struct ModuleCase {
    int program, m;
    std::uint16_t source, kind, rateUnit;
    std::uint16_t route0, route1;
    float level0, level1;  // read only where the route is on
};

// Every module with a row; the others are off.
TEST(ModularSynthPrograms, EnableTheModulesOfTheirTablesOnly) {
    const ModuleCase cases[] = {
        {129, 0, sourceNoise, kindSampleHold, rateHertz, 0, 0, 0, 0},
        {129, 1, sourceSine, kindQuantizer, rateHertz, 0, 0, 0, 0},
        {129, 2, sourceNone, kindPower, rateHertz, 1, 1, 0.25f, 0.25f},
        {130, 0, sourceStereoInput, kindPower, rateHertz, 1, 1, 1, 1},
        {131, 0, sourceStereoInput, kindNone, rateHertz, 0, 0, 0, 0},
        {131, 1, sourceNone, kindNone, rateHertz, 0, 0, 0, 0},
        {131, 2, sourceNone, kindNone, rateHertz, 0, 0, 0, 0},
        {131, 4, sourceNone, kindNone, rateHertz, 0, 0, 0, 0},
        {131, 5, sourceNone, kindPower, rateHertz, 1, 1, 0.14999999f, 0.14999999f},
        {131, 6, sourceStereoInput, kindNone, rateHertz, 1, 1, 0, 0},  // the dry input, routed at level 0
        {132, 0, sourceSine, kindPhaseSkew, rateHertz, 1, 1, 0.099999994f, 0.099999994f},
        {132, 1, sourceSine, kindNone, rateHertz, 0, 0, 0, 0},
        {133, 0, sourceSine, kindDcOffset, rateHertz, 0, 0, 0, 0},
        {133, 1, sourceSine, kindPhaseSkew, rateHertz, 1, 1, 0.049999997f, 0.049999997f},
        {133, 2, sourceSine, kindNone, rateOther, 0, 0, 0, 0},
        {134, 0, sourceSine, kindSampleHold, rateHertz, 0, 0, 0, 0},
        {134, 1, sourceSine, kindNone, rateHertz, 1, 1, 0.17999999f, 0.17999999f},
        {135, 0, sourceTriangle, kindDcOffset, rateHertz, 0, 0, 0, 0},
        {135, 1, sourceSawtooth, kindBandpass, rateHertz, 1, 1, 0.9f, 0.9f},
        {136, 0, sourceTriangle, kindDcOffset, rateHertz, 0, 0, 0, 0},
        {136, 1, sourceSquare, kindBandpass, rateHertz, 1, 1, 0.5f, 0.5f},
        {137, 0, sourceSine, kindNone, rateHertz, 0, 0, 0, 0},
        {137, 1, sourceStereoInput, kindSampleHold, rateHertz, 1, 1, 0.39999998f, 0.39999998f},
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
            EXPECT_EQ(r.rateUnit[m], row->rateUnit);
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

// The module settings. Several oscillators run at frequencies their sliders do not show: 439.99988 Hz
// while "Center Freq hz" and "Carrier Freq hz" read 440, 130.81274 Hz while "Saw Freq Hz" and
// "Square Freq Hz" read 130.8; the stored ones hold until a slider moves.
TEST(ModularSynthPrograms, HoldTheModuleSettingsOfTheirSheets) {
    using R = ourSettingsRecord;
    const ParamCase cases[] = {
        {129, 0, &R::timeSamples, 3986.64f},
        {129, 1, &R::oscFrequency, 439.99988f},
        {129, 1, &R::initialPhase, 0},
        {129, 1, &R::quantizeStep, 3},
        {129, 2, &R::powerExponent, 3.6f},
        {130, 0, &R::powerExponent, -1},  // negative: the negative half-waves turn positive
        {131, 5, &R::powerExponent, 1},
        {132, 0, &R::oscFrequency, 220.9f},
        {132, 0, &R::skewAmount, 1},
        {132, 1, &R::oscFrequency, 43.8f},
        {133, 0, &R::oscFrequency, 212.9f},
        {133, 0, &R::dcOffset, 1},
        {133, 1, &R::oscFrequency, 221.7f},
        {133, 1, &R::skewAmount, 1},
        {133, 2, &R::oscFrequency, 0.31974363f},
        {133, 2, &R::initialPhase, 4.712389f},  // starts at the sine's lowest point
        {134, 0, &R::oscFrequency, 80},
        {134, 0, &R::timeSamples, 3969.0002f},
        {134, 1, &R::oscFrequency, 439.99988f},
        {135, 0, &R::oscFrequency, 0.1f},
        {135, 0, &R::initialPhase, 4.712389f},
        {135, 0, &R::dcOffset, 1},
        {135, 1, &R::oscFrequency, 130.81274f},
        {135, 1, &R::filterFrequency, 300},
        {135, 1, &R::filterQ, 100},
        {136, 0, &R::oscFrequency, 0.1f},
        {136, 1, &R::oscFrequency, 130.81274f},
        {136, 1, &R::filterFrequency, 300},
        {136, 1, &R::filterQ, 100},
        {137, 0, &R::oscFrequency, 0.099999994f},
        {137, 1, &R::timeSamples, 22.050001f},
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

TEST(ModularSynthPrograms, HoldTheSlotsOfTheirSheets) {
    const SlotCase cases[] = {
        {129, 0, 0, modFrequency, 1, 0.79999995f},
        {129, 0, 1, modNone, 0, 0},
        {129, 1, 0, modAudioInput, 2, 1},
        {129, 2, 0, modNone, 0, 0},
        {130, 0, 0, modNone, 0, 0},
        {131, 0, 0, modAudioInput, 1, 100},
        {131, 1, 0, modAudioInput, 2, 100},
        {131, 2, 0, modAudioInput, 4, 100},
        {131, 4, 0, modAudioInput, 5, 100},
        {131, 4, 1, modNone, 0, 0},
        {131, 5, 0, modNone, 0, 0},
        {131, 6, 0, modNone, 0, 0},
        {132, 1, 0, modSkew, 0, 1},
        {133, 0, 0, modSkew, 1, 2},
        {133, 2, 0, modSlot0Amount, 0, 2},
        {133, 2, 1, modNone, 0, 0},
        {134, 0, 0, modFrequency, 1, 2},
        {134, 1, 0, modNone, 0, 0},
        {134, 1, 1, modNone, 0, 0},
        {135, 0, 0, modFilterFrequency, 1, 2},
        {136, 0, 0, modFilterFrequency, 1, 4},
        {136, 1, 1, modNone, 0, 0},
        {137, 0, 0, modHoldTime, 1, 0.5f},
        {137, 0, 1, modNone, 0, 0},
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

TEST(ModularSynthPrograms, HoldTheSlidersOfTheirSheets) {
    const SliderCase cases[] = {
        {129, 0, "Hold Time ms", 0, 150, 90.399994f, {{21, 1}}},
        {129, 1, "PitchMod Depth", 0, 100, 80, {{26, 1}}},
        {129, 2, "Center Freq hz", 20, 1000, 440, {{46, 1}}},
        {129, 3, "Quant. Semitone", 0, 6, 3, {{51, 1}}},
        {129, 4, "Raise to Power", 0, 10, 3.6f, {{81, 1}}},
        {129, 5, "Output Volume", 0, 40, 25, {{93, 1}, {94, 1}}},
        {130, 0, "Raise to Power", -5, 0, -1, {{21, 1}}},
        {130, 1, "Output Volume", 0, 500, 100, {{33, 1}, {34, 1}}},
        {130, 2, "", 0, 0, 0, {}},
        {130, 5, "", 0, 0, 0, {}},
        {131, 0, "Distort. mult.", 100, 10000, 10000, {{26, 1}, {56, 1}, {86, 1}, {146, 1}}},
        {131, 1, "Wet mix", 0, 20, 15, {{183, 1}, {184, 1}}},
        {131, 2, "Dry mix", 0, 100, 0, {{213, 1}, {214, 0}}},  // the right level's factor is 0
        {131, 3, "", 0, 0, 0, {}},
        {132, 0, "Carrier Freq hz", 5, 250, 220.9f, {{16, 1}}},
        {132, 1, "Phase Shape", 0, 200, 100, {{21, 1}}},
        {132, 3, "Phase ModDepth", 0, 200, 100, {{56, 1}}},
        {132, 4, "Output Volume", 0, 15, 10, {{33, 1}, {34, 1}}},
        {132, 5, "", 0, 0, 0, {}},
        {133, 0, "Mod Freq hz", 5, 500, 212.9f, {{16, 1}}},
        {133, 2, "Phase ModDepth", 0, 400, 200, {{26, 1}}},
        {133, 3, "Phase Mod Mod", 0, 400, 200, {{86, 1}}},
        {133, 4, "Output Volume", 0, 10, 5, {{63, 1}, {64, 1}}},
        {134, 0, "Mod Freq hz", 0.1f, 500, 80, {{16, 1}}},
        {134, 1, "Carrier Freq hz", 20, 500, 440, {{46, 1}}},
        {134, 2, "Hold Time ms", 0, 200, 90, {{21, 1}}},
        {134, 3, "FM Depth", 0, 400, 200, {{26, 1}}},  // one target: entry 1 ends the list
        {134, 4, "Output Volume", 0, 20, 18, {{63, 1}, {64, 1}}},
        {134, 5, "", 0, 0, 0, {}},
        {135, 0, "Saw Freq Hz", 40, 300, 130.8f, {{46, 1}}},
        {135, 1, "FiltMod LFO Hz", 0.02f, 0.5f, 0.1f, {{16, 1}}},
        {135, 2, "FiltMod Depth", 0, 500, 200, {{26, 1}}},
        {135, 3, "Bandpass Frq Hz", 40, 600, 300, {{51, 1}}},
        {135, 4, "Filter Q slope", 5, 200, 100, {{52, 1}}},
        {135, 5, "Output Volume", 0, 120, 90, {{63, 1}, {64, 1}}},
        {136, 0, "Square Freq Hz", 30, 300, 130.8f, {{46, 1}}},
        {136, 1, "FiltMod LFO Hz", 0.01f, 0.2f, 0.1f, {{16, 1}}},
        {136, 2, "FiltMod Depth", 0, 600, 400, {{26, 1}}},
        {136, 3, "Bandpass Frq Hz", 20, 600, 300, {{51, 1}}},
        {136, 5, "Output Volume", 0, 70, 50, {{63, 1}, {64, 1}}},
        {137, 0, "SampHold Depth", 0, 100, 50, {{26, 1}}},
        {137, 1, "SampHold Frq hz", 0.06f, 0.5f, 0.099999994f, {{16, 1}}},
        {137, 2, "S/H Time ms", 0, 2, 0.5f, {{51, 1}}},
        {137, 3, "Output Volume", 0, 50, 40, {{63, 1}, {64, 1}}},
        {137, 4, "", 0, 0, 0, {}},
        {137, 5, "", 0, 0, 0, {}},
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
