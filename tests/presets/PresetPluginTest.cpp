// The factory presets of "Assorted FX" and "Chorus" as a host meets them through the plug-in: category rows,
// program names, bank chunks, rendering, and what their sliders and patches do at their stored values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "presets/Presets.h"
#include "presets/Categories.h"
#include "tests/harness/PluginHost.h"
#include "tests/presets/ProgramNames.h"

namespace {

using qeltest::PluginHost;
using qeltest::Stereo;

constexpr float kRate = 44100.0f;
constexpr std::int32_t kBlock = 512;

// The plug-in built from the static library, so that a test can read the effect's members.
AEffect* staticEntry(audioMasterCallback host) {
    AudioEffect* effect = createEffectInstance(host);
    return effect ? effect->getAeffect() : nullptr;
}

void start(PluginHost& host) {
    host.setSampleRate(kRate);
    host.setBlockSize(kBlock);
    host.resume();
}

// Sets every slider to the host value that stands for its stored value, so the audio call writes each
// slider's value times its factors into the module fields it addresses.
void applyStoredSliderValues(PluginHost& host) {
    for (std::int32_t s = 0; s < kNumSliders; ++s) host.setParameter(s, host.getParameter(s));
}

TEST(PresetCategories, TheEffectsRowsAreTheCategoryTable) {
    PluginHost host(staticEntry);
    const PresetCategory* rows = host.object<AQel>()->presetCategories;
    for (int c = 0; c < kNumCategories; ++c) {
        EXPECT_STREQ(rows[c].name, presets::kCategories[c].name);
        EXPECT_EQ(rows[c].firstPreset, presets::kCategories[c].firstPreset);
        EXPECT_EQ(rows[c].presetCount, presets::kCategories[c].presetCount);
    }
    EXPECT_STREQ(rows[0].name, "Assorted FX");
    EXPECT_STREQ(rows[1].name, "Chorus");
}

TEST(PresetCategories, TheHostReadsTheProgramNames) {
    PluginHost host;
    for (std::int32_t p = 0; p < 30; ++p)
        EXPECT_EQ(host.programNameIndexed(p).value_or("<refused>"), kFactoryProgramNames[p]) << p;
    host.setProgram(24);
    EXPECT_EQ(host.programName(), "Slow, Deep Chorus");
}

TEST(PresetBanks, TwoFreshInstancesSaveIdenticalBankChunks) {
    PluginHost first;
    PluginHost second;
    std::vector<std::uint8_t> a = first.getChunk(false);
    std::vector<std::uint8_t> b = second.getChunk(false);
    ASSERT_EQ(a.size(), 44u + 273u * kSettingsRecordSize);
    // The header's random byte is new at every save by design; every other byte must agree.
    constexpr std::size_t randomByte = 40;
    a[randomByte] = b[randomByte] = 0;
    EXPECT_TRUE(a == b);
}

// Ten seconds of a test signal through every program at its stored slider values: a different tone on
// each input, with a click every half second.
class EveryProgram : public testing::TestWithParam<int> {};

TEST_P(EveryProgram, RendersTenSecondsWithFiniteOutput) {
    PluginHost host;
    start(host);
    host.setProgram(GetParam());
    ASSERT_EQ(host.getProgram(), GetParam());
    applyStoredSliderValues(host);

    const int frames = static_cast<int>(10 * kRate);
    Stereo in(kBlock);
    int nonFinite = 0;
    double energy = 0.0;
    for (int done = 0; done < frames; done += kBlock) {
        for (int i = 0; i < kBlock; ++i) {
            const double t = (done + i) / double(kRate);
            const bool click = (done + i) % 22050 == 0;
            in.left[i] = static_cast<float>(0.4 * std::sin(2 * M_PI * 220.0 * t)) + (click ? 0.5f : 0.0f);
            in.right[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 331.0 * t)) + (click ? 0.5f : 0.0f);
        }
        const Stereo out = host.process(in);
        for (int i = 0; i < kBlock; ++i) {
            for (float x : {out.left[i], out.right[i]}) {
                if (!std::isfinite(x)) ++nonFinite;
                else energy += double(x) * x;
            }
        }
    }
    EXPECT_EQ(nonFinite, 0);
    EXPECT_GT(energy, 0.0);  // every program lets something through
}

INSTANTIATE_TEST_SUITE_P(FactoryBank, EveryProgram, testing::Range(0, kNumPrograms));

// A stored slider value, applied through the host, writes the module values that the sheets give.
struct SliderWrite {
    int program;
    int slider;
    float sliderValue;  // in slider units; the slider is set to the host value that stands for it
    int module;
    const char* field;
    int index;  // slot or channel
    float expected;
};

float fieldOf(const ourSettingsRecord& r, const std::string& field, int m, int i) {
    if (field == "modAmount") return r.modAmount[m][i];
    if (field == "outputLevel") return r.outputLevel[m][i];
    if (field == "timeSamples") return r.timeSamples[m];
    if (field == "oscFrequency") return r.oscFrequency[m];
    if (field == "initialPhase") return r.initialPhase[m];
    ADD_FAILURE() << "unknown field " << field;
    return NAN;
}

TEST(PresetSliders, StoredValuesWriteTheModuleValuesOfTheSheets) {
    const SliderWrite cases[] = {
        // 3-Delay Chorus: "DelayMod 1&2" sends the negated value to slot 1, so M2 is swept against M1.
        {26, 3, 3.3f, 0, "modAmount", 0, 0.033f},
        {26, 3, 3.3f, 0, "modAmount", 1, -0.033f},
        // Simple Chorus: 11 ms is 485.10004 samples.
        {23, 2, 11, 2, "timeSamples", 0, 485.10004f},
        // Random Chorus: "Output Volume" at 250 gives M2 2.5 and M1 1.75.
        {22, 5, 250, 2, "outputLevel", 0, 2.5f},
        {22, 5, 250, 1, "outputLevel", 1, 1.75f},
        // 5-Delay Chorus: 20 ms gives M1 882.00006 samples and M2 (factor 0.75) 661.5.
        {27, 2, 20, 1, "timeSamples", 0, 882.00006f},
        {27, 2, 20, 2, "timeSamples", 0, 661.5f},
        // 5-Delay Chorus3: "LFO Mod Depth" drives the voices' send amounts; the LFO depth stays.
        {29, 0, 25, 7, "modAmount", 0, 0.25f},
        {29, 0, 25, 7, "initialPhase", 0, 0.19999999f},
        // Slow, Deep Chorus: at its stored 0.7 Hz the rate slider gives M7 0.37 Hz.
        {24, 1, 0.7f, 7, "oscFrequency", 0, 0.37f},
        // Vocal Remover: the factors -1 give the right input the negative of the left input's level.
        {18, 0, 200, 0, "outputLevel", 0, 2},
        {18, 0, 200, 1, "outputLevel", 1, -2},
        // Rhythmic Gate: 240 beats per minute are 4 Hz for M3 and 2 Hz for the (off) M1.
        {10, 0, 240, 3, "oscFrequency", 0, 4},
        {10, 0, 240, 1, "oscFrequency", 0, 2},
    };
    for (const SliderWrite& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider << ' ' << c.field);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        AQel* effect = host.object<AQel>();
        const ourSettingsRecord& r = *effect->currentSettings;
        const float range = r.sliderMax[c.slider] - r.sliderMin[c.slider];
        // The host value that stands for the wanted slider value, found by bisection (the curve may not be
        // linear); the slider stores each value it is given at once.
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < 40; ++i) {
            const float mid = 0.5f * (lo + hi);
            host.setParameter(c.slider, mid);
            (r.sliderValue[c.slider] < c.sliderValue ? lo : hi) = mid;
        }
        host.setParameter(c.slider, lo);
        const float belowError = std::fabs(r.sliderValue[c.slider] - c.sliderValue);
        host.setParameter(c.slider, hi);
        if (belowError < std::fabs(r.sliderValue[c.slider] - c.sliderValue)) host.setParameter(c.slider, lo);
        host.process(Stereo(kBlock));
        EXPECT_NEAR(r.sliderValue[c.slider], c.sliderValue, 1e-5 * range);
        const float got = fieldOf(r, c.field, c.module, c.index);
        EXPECT_NEAR(got, c.expected, 2e-6 * std::fabs(c.expected)) << got;
    }
}

// Slider 1 of the internal-LFO choruses follows the square curve: a host value of 0.5 lies a quarter of the way
// up the range.
TEST(PresetSliders, TheChorusRateSlidersFollowTheSquareCurve) {
    const struct {
        int program;
        float expected;
    } cases[] = {{24, 0.5075f}, {25, 0.575f}, {27, 0.575f}, {28, 0.575f}, {29, 0.575f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        host.setParameter(1, 0.5f);
        host.process(Stereo(kBlock));
        const ourSettingsRecord& r = *host.object<AQel>()->currentSettings;
        EXPECT_NEAR(r.sliderValue[1], c.expected, 1e-6);
        EXPECT_NEAR(r.oscFrequency[1], c.expected, 1e-6);  // M1 takes the rate with factor 1
    }
}

// The internal-LFO choruses with send cycles have an unbounded tail (told to the host as 0), the others the
// minimum tail of 1.5 s; none has latency, since the dry path joins inputs and outputs directly.
TEST(PresetPatches, TailAndLatencyFollowTheSendCycles) {
    const struct {
        int program;
        std::intptr_t tail;
    } cases[] = {{24, 0}, {25, 0}, {27, 66150}, {28, 66150}, {29, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        EXPECT_EQ(host.dispatch(effGetTailSize), c.tail);
        EXPECT_EQ(host.effect()->initialDelay, 0);
    }
}

// An impulse reaches the outputs at once only through the dry path of the internal-LFO chorus voices.
TEST(PresetPatches, AnImpulseReachesTheOutputsFirstThroughTheDryPath) {
    const struct {
        int program;
        double dry;  // gain of the dry path
        int quiet;   // samples after the impulse in which no voice has spoken yet
    } cases[] = {
        {24, 6.9 / 24, 670}, {25, 8.5 / 24, 388}, {27, 2.0 / 6, 1300}, {28, 2.5 / 6, 1200}, {29, 4.8 / 18, 388},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        const Stereo out = host.process(Stereo::impulse(2048));
        EXPECT_NEAR(out.left[0], c.dry, 1e-6);
        EXPECT_NEAR(out.right[0], c.dry, 1e-6);
        for (int i = 1; i < c.quiet; ++i) {
            ASSERT_NEAR(out.left[i], 0.0f, 1e-12) << i;
            ASSERT_NEAR(out.right[i], 0.0f, 1e-12) << i;
        }
    }
}

// "Pitch Shift": a program plays its stored module values until a slider is set. Marking every slider in use
// as changed, as the control side does after storing a value, sends each stored slider value times its factors
// to the fields it drives: everywhere the sheets agree with their sliders this rewrites the stored values
// exactly; where they differ (the rates and the dry level below) the field takes the slider's value.
float drivenField(const ourSettingsRecord& r, int code) {
    const int m = (code - kFieldCodeBase) / kFieldCodeStride;
    switch ((code - kFieldCodeBase) % kFieldCodeStride) {
        case fieldFrequency: return r.oscFrequency[m];
        case fieldPhase: return r.initialPhase[m];
        case fieldMainParam: return r.moduleKind[m] == kindBandpass ? r.filterFrequency[m] : r.timeSamples[m];
        case fieldSlot0Amount: return r.modAmount[m][0];
        case fieldSlot1Amount: return r.modAmount[m][1];
        case fieldLevelLeft: return r.outputLevel[m][0];
        case fieldLevelRight: return r.outputLevel[m][1];
    }
    ADD_FAILURE() << "code " << code;
    return NAN;
}

TEST(PitchShiftSliders, StoredSliderValuesRewriteTheStoredFieldsSaveWhereTheSheetsDiffer) {
    const struct {
        int program, slider;
        float stored, written;
    } differ[] = {
        {178, 0, 0.19999999f, 0.2f}, {178, 5, 0.70399994f, 0.704f}, {181, 0, 0.19999999f, 0.2f},
        {190, 3, 0.16045348f, 0.2f}, {191, 2, 0.16045348f, 0.2f},   {192, 2, 0.32090697f, 0.3f},
    };
    std::vector<ourSettingsRecord> sheets(kNumPrograms);
    LoadPitchShiftPresets(sheets.data(), 177);
    for (int p = 177; p <= 200; ++p) {
        SCOPED_TRACE(p);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(p);
        AQel* effect = host.object<AQel>();
        const ourSettingsRecord& r = *effect->currentSettings;
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(s);
            for (int e = 0; e < kNumSliderTargets && r.sliderTarget[s][e] != 0; ++e)
                EXPECT_EQ(drivenField(r, r.sliderTarget[s][e]), drivenField(sheets[p], r.sliderTarget[s][e])) << e;
            if (r.sliderTarget[s][0] != 0) effect->sliderChanged[s] = 1;
        }
        host.process(Stereo(kBlock));
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(r.sliderValue[s], sheets[p].sliderValue[s]);
            float expected = NAN;
            for (const auto& d : differ)
                if (d.program == p && d.slider == s) expected = d.written;
            for (int e = 0; e < kNumSliderTargets && r.sliderTarget[s][e] != 0; ++e) {
                const float stored = drivenField(sheets[p], r.sliderTarget[s][e]);
                EXPECT_EQ(drivenField(r, r.sliderTarget[s][e]), std::isnan(expected) ? stored : expected) << e;
            }
        }
    }
    for (const auto& d : differ) {
        const int code = sheets[d.program].sliderTarget[d.slider][0];
        EXPECT_EQ(drivenField(sheets[d.program], code), d.stored) << d.program;
        EXPECT_NE(d.stored, d.written);
    }
}

// The curve of each slider follows its first target and range: the rate sliders (a frequency in Hz below 30)
// take the square curve, also on a range below zero, the bandpass frequency the cube curve, the rest the line.
TEST(PitchShiftSliders, AHostValueOfOneHalfFollowsTheSlidersCurve) {
    const struct {
        int program, slider;
        float value;
    } cases[] = {
        {181, 3, 276.25f}, {184, 1, -3.125f}, {186, 1, 2.375f}, {187, 0, 0.4f},  {188, 0, 2.65f},
        {192, 2, 0.1875f}, {192, 3, 550},     {193, 0, 0.575f}, {194, 0, 0.325f}, {200, 2, -33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        host.setParameter(c.slider, 0.5f);
        EXPECT_NEAR(host.object<AQel>()->currentSettings->sliderValue[c.slider], c.value, 1e-5f);
    }
}

// The Crystal Gliss programs and "Gliss Up + Filter Sweep" feed a delay line back into itself: their tail has
// no end (told to the host as 0). The other programs have no loop and end within the minimum tail of 1.5 s.
TEST(PitchShiftPatches, OnlyTheFeedbackProgramsHaveAnEndlessTail) {
    for (int p = 177; p <= 200; ++p) {
        SCOPED_TRACE(p);
        PluginHost host;
        start(host);
        host.setProgram(p);
        EXPECT_EQ(host.dispatch(effGetTailSize), p == 178 || p == 179 || p == 181 ? 0 : 66150);
    }
}

}  // namespace

// "Utilities" and "Vibrato" (250 to 272) as the host meets them.

// The programs without delay or filter: each output is a fixed mix of the two inputs of the same frame plus a
// constant, out c = gL x left + gR x right + offset; a mix of all zeros is exact silence.
struct Mix {
    float gL, gR, offset;
};

TEST(UtilitiesPatches, EachOutputIsTheSheetsMixOfTheInputsOfItsFrame) {
    const struct {
        int program;
        Mix out0, out1;
    } cases[] = {
        {250, {1, 0, 0}, {0, 1, 0}},
        {251, {0.5f, 0, 0.5f}, {0, 0.5f, 0.5f}},
        {252, {0.95f, 0, -0.0475f}, {0, 0.95f, -0.0475f}},
        {255, {1, 0, 0}, {1, 0, 0}},
        {256, {1, 0, 0}, {0, -1, 0}},
        {257, {0, 1, 0}, {0, 1, 0}},
        {261, {-0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
        {262, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
        {263, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
        {264, {0, 1, 0}, {1, 0, 0}},
        {265, {2, 0, -1}, {0, 2, -1}},
        {267, {0, 0, 0}, {0, 1, 0}},
        {268, {1, 0, 0}, {0, 0, 0}},
    };
    Stereo in(kBlock);
    for (int i = 0; i < kBlock; ++i) {
        in.left[i] = static_cast<float>(0.8 * std::sin(0.05 * i));
        in.right[i] = static_cast<float>(-0.6 * std::cos(0.031 * i) + 0.1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        for (int block = 0; block < 3; ++block) {
            const Stereo out = host.process(in);
            for (int i = 0; i < kBlock; ++i) {
                const Mix mixes[2] = {c.out0, c.out1};
                const float got[2] = {out.left[i], out.right[i]};
                for (int ch = 0; ch < 2; ++ch) {
                    const Mix& m = mixes[ch];
                    if (m.gL == 0 && m.gR == 0 && m.offset == 0) {
                        ASSERT_EQ(got[ch], 0.0f) << "output " << ch << " frame " << i;
                    } else {
                        ASSERT_NEAR(got[ch], m.gL * in.left[i] + m.gR * in.right[i] + m.offset, 1e-6)
                            << "output " << ch << " frame " << i;
                    }
                }
            }
        }
    }
}

// When a program becomes current the core sizes the delay memory from its delay modules and reports the
// latency of the shortest path from an input to an output; the delays keep their time at another rate. The
// tail is the minimum of 1.5 s for every program: none has feedback or a generator that reaches an output.
TEST(UtilitiesVibratoPatches, LatencyTailAndDelayMemoryFollowTheDelayModules) {
    const struct {
        int program;
        std::uint32_t sliceLength;
        std::intptr_t latency44, latency48;
    } delays[] = {
        {253, 262144, 0, 0},       {254, 262144, 0, 0},     {259, 262144, 4410, 4800}, {260, 131072, 4410, 4800},
        {269, 262144, 529, 576},   {271, 262144, 441, 480}, {272, 262144, 4410, 4800},
    };
    for (const float rate : {44100.0f, 48000.0f}) {
        for (int p = 250; p < kNumPrograms; ++p) {
            SCOPED_TRACE(testing::Message() << "program " << p << " at " << rate);
            std::uint32_t sliceLength = 1;
            std::intptr_t latency = 0;
            for (const auto& d : delays) {
                if (d.program != p) continue;
                sliceLength = d.sliceLength;
                latency = rate == 44100.0f ? d.latency44 : d.latency48;
            }
            PluginHost host(staticEntry);
            host.setSampleRate(rate);
            host.setBlockSize(kBlock);
            host.resume();
            host.setProgram(p);
            EXPECT_EQ(host.object<AQel>()->currentSettings->delaySliceLength, sliceLength);
            EXPECT_EQ(host.effect()->initialDelay, latency);
            EXPECT_EQ(host.dispatch(effGetTailSize), static_cast<std::intptr_t>(1.5 * rate));
        }
    }
}

// What the host reads of the sliders at load: each stored value through the slider's curve, and the label
// split at its last blank into name and unit. Inactive sliders read 0 and are named "---".
TEST(UtilitiesVibratoSliders, TheHostReadsTheStoredValuesThroughEachCurve) {
    const struct {
        int program;
        float values[kNumSliders];
    } cases[] = {
        {250, {0.5f, 0.5f, 0, 0, 0, 0}},
        {252, {0.475f, 0.95f, 0, 0, 0, 0}},
        {253, {0.4175f, 0.6f, 0, 0, 0, 0}},
        {254, {0.415f, 0.575f, 0, 0, 0, 0}},
        {256, {1, 0, 0, 0, 0, 0}},
        {258, {0.74951f, 0.47368f, 1, 0.66f, 0, 0}},  // the cube root of 80 / 190; 0.9 / 1.9
        {259, {0.1f, 0.8f, 0, 0, 0, 0}},
        {260, {0.1f, 0.1f, 1, 1, 0, 0}},
        {266, {0.5f, 0, 0, 0, 0, 0}},
        {269, {0.53109f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}},  // the square root of 5.5 / 19.5
        {270, {0.69156f, 0.4f, 0.72921f, 1.0f / 3, 0.6f, 0.6f}},  // the cube root of 760 / 1960
        {271, {0.69156f, 0.3f, 0.5f, 0.63333f, 0, 0}},
        {272, {0.72548f, 0.14999999f, 0.5f, 0.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        for (int s = 0; s < kNumSliders; ++s) EXPECT_NEAR(host.getParameter(s), c.values[s], 2e-5) << s;
    }
    const struct {
        int program, slider;
        const char *name, *unit, *display;
    } texts[] = {
        {250, 0, "Left Out", "Vol", "100.00"},  {252, 0, "DC Offset", "%", "-5.00"},
        {256, 1, "Right scaling", "%", "-100.00"}, {258, 2, "Feed-", "forward", "200.00"},
        {269, 1, "LFO AM", "Depth", "25.00"},   {272, 1, "Vibrato", "Depth", "0.15"},
        {262, 0, "---", "", " "},               {266, 1, "---", "", " "},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(testing::Message() << "program " << t.program << " slider " << t.slider);
        PluginHost host;
        host.setProgram(t.program);
        EXPECT_EQ(host.parameterName(t.slider), t.name);
        EXPECT_EQ(host.parameterLabel(t.slider), t.unit);
        EXPECT_EQ(host.parameterDisplay(t.slider), t.display);
    }
}

// The field a slider target drives, as the core writes it for the module's kind.
float fieldDrivenBy(const ourSettingsRecord& r, int code) {
    const int m = (code - kFieldCodeBase) / kFieldCodeStride;
    switch ((code - kFieldCodeBase) % kFieldCodeStride) {
        case fieldFrequency: return r.oscFrequency[m];
        case fieldMainParam:
            switch (r.moduleKind[m]) {
                case kindDcOffset: return r.dcOffset[m];
                case kindHighpass:
                case kindBandpass: return r.filterFrequency[m];
                default: return r.timeSamples[m];
            }
        case fieldSecondParam: return r.filterQ[m];
        case fieldSlot0Amount: return r.modAmount[m][0];
        case fieldSlot1Amount: return r.modAmount[m][1];
        case fieldLevelLeft: return r.outputLevel[m][0];
        case fieldLevelRight: return r.outputLevel[m][1];
    }
    ADD_FAILURE() << "code " << code;
    return NAN;
}

// Marking every slider in use as changed sends each stored value times its factors to the fields it drives.
// That rewrites the stored fields exactly, but for the two places where the sheets store something else: the
// comb delay of "Filter 60Hz+oddHarm" (one bit apart) and the vibrato depth of "Vibrato 2".
TEST(UtilitiesVibratoSliders, StoredSliderValuesRewriteTheStoredFieldsSaveWhereTheSheetsDiffer) {
    const struct {
        int program, slider;
        float stored, written;
    } differ[] = {
        {254, 0, 366.03f, 8.3f * 0.001f * 44100.0f},
        {272, 1, 0.0009999999f, 0.14999999f * 0.01f},
    };
    std::vector<ourSettingsRecord> sheets(kNumPrograms);
    LoadUtilitiesPresets(sheets.data(), 250);
    LoadVibratoPresets(sheets.data(), 269);
    for (int p = 250; p < kNumPrograms; ++p) {
        SCOPED_TRACE(p);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(p);
        AQel* effect = host.object<AQel>();
        const ourSettingsRecord& r = *effect->currentSettings;
        for (int s = 0; s < kNumSliders; ++s)
            if (r.sliderTarget[s][0] != 0) effect->sliderChanged[s] = 1;
        host.process(Stereo(kBlock));
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(r.sliderValue[s], sheets[p].sliderValue[s]);
            float expected = NAN;
            for (const auto& d : differ)
                if (d.program == p && d.slider == s) expected = d.written;
            for (int e = 0; e < kNumSliderTargets && r.sliderTarget[s][e] != 0; ++e) {
                const float stored = fieldDrivenBy(sheets[p], r.sliderTarget[s][e]);
                EXPECT_EQ(fieldDrivenBy(r, r.sliderTarget[s][e]), std::isnan(expected) ? stored : expected) << e;
            }
        }
    }
    for (const auto& d : differ) {
        EXPECT_EQ(fieldDrivenBy(sheets[d.program], sheets[d.program].sliderTarget[d.slider][0]), d.stored);
        EXPECT_NE(d.stored, d.written) << d.program;
    }
}

// The delays and combs, heard through an impulse on both inputs (or one): the first frame carries the
// undelayed path, the delayed copy comes exactly the sheets' whole number of samples later.
TEST(UtilitiesPatches, AnImpulseComesBackAfterTheWholeSamplesOfEachDelay) {
    const struct {
        int program;
        bool leftOnly;
        float now[2];  // outputs at frame 0
        int later;     // the frame at which the delayed copy arrives
        float then[2];
    } cases[] = {
        {253, false, {0.6f, 0.6f}, 737, {-0.6f, -0.6f}},
        {254, false, {0.575f, 0.575f}, 367, {0.575f, 0.575f}},
        {259, false, {0, 0}, 4410, {1, 1}},
        {260, true, {0, 0}, 4410, {1, 0}},  // the left input reaches the left output alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        Stereo in(8192);
        in.left[0] = 1.0f;
        if (!c.leftOnly) in.right[0] = 1.0f;
        const Stereo out = host.process(in);
        const std::vector<float>* outs[2] = {&out.left, &out.right};
        for (int ch = 0; ch < 2; ++ch) {
            SCOPED_TRACE(ch);
            const std::vector<float>& o = *outs[ch];
            EXPECT_NEAR(o[0], c.now[ch], 1e-6);
            EXPECT_NEAR(o[c.later], c.then[ch], 1e-6);
            for (int i = 1; i < 8192; ++i) {
                if (i != c.later) {
                    ASSERT_NEAR(o[i], 0.0f, 1e-12) << i;
                }
            }
        }
    }
}

// The vibratos read the delay line between samples; the line is cleared when the program becomes current, so
// with a steady input the output stays exactly 0 until the read position reaches the first sample written.
TEST(VibratoPatches, TheSweptDelayIsSilentUntilItReachesTheFirstSampleWritten) {
    const struct {
        int program;
        int firstSound;
        float gain;
    } cases[] = {{271, 444, 0.95f}, {272, 4407, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        Stereo in(8192);
        for (int i = 0; i < 8192; ++i) in.left[i] = in.right[i] = 0.5f;
        const Stereo out = host.process(in);
        for (int i = 0; i < c.firstSound; ++i) ASSERT_EQ(out.left[i], 0.0f) << i;
        EXPECT_NE(out.left[c.firstSound], 0.0f);
        EXPECT_NEAR(out.left[8191], 0.5f * c.gain, 1e-5);  // a steady input comes out at the program's gain
        EXPECT_EQ(out.left[8191], out.right[8191]);
    }
}

// "EnvFol -> Vibrato": each output follows the envelope and delay of its own input; silence stays silence.
TEST(VibratoPatches, TheEnvelopeVibratoKeepsTheChannelsApart) {
    PluginHost host;
    start(host);
    host.setProgram(269);
    Stereo in(8192);
    for (int i = 0; i < 8192; ++i) in.left[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 440.0 * i / kRate));
    const Stereo out = host.process(in);
    double left = 0.0;
    for (int i = 0; i < 8192; ++i) {
        ASSERT_LT(std::fabs(out.right[i]), 1e-12f) << i;
        if (i < 529) {
            ASSERT_EQ(out.left[i], 0.0f) << i;  // the delay of 12 ms has not filled
        }
        left = std::max(left, double(std::fabs(out.left[i])));
    }
    EXPECT_NEAR(left, 0.5, 0.01);
}

// "Rumble Filter": three highpass stages at 90 Hz, joined by gains of 2 and closed by 1.65: hum is taken out,
// the band above passes at about unity.
TEST(UtilitiesPatches, TheRumbleFilterTakesOutHumAndPassesTheBand) {
    const struct {
        float hz, gain;
    } cases[] = {{50, 0.019f}, {60, 0.065f}, {90, 0.77f}, {130, 1.64f}, {1000, 0.86f}, {5000, 0.84f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        PluginHost host;
        start(host);
        host.setProgram(258);
        const int frames = 172 * kBlock;  // two seconds
        const Stereo in = Stereo::sine(static_cast<std::size_t>(frames), c.hz, kRate);
        float peak = 0.0f;
        for (int done = 0; done < frames; done += kBlock) {
            Stereo block(kBlock);
            std::copy(in.left.begin() + done, in.left.begin() + done + kBlock, block.left.begin());
            std::copy(in.right.begin() + done, in.right.begin() + done + kBlock, block.right.begin());
            const Stereo out = host.process(block);
            if (done >= frames / 2) {
                for (float x : out.left) peak = std::max(peak, std::fabs(x));
            }
        }
        EXPECT_NEAR(peak, c.gain, 0.03 * c.gain + 0.002);
    }
}

// "Xfade": the right input is heard first; half a cycle later (about 3.12 s) the left input alone, then the
// left input's gain jumps from +1 to -1.
TEST(UtilitiesPatches, XfadeBeginsOnTheRightInputAndTurnsOverAfterHalfACycle) {
    PluginHost host;
    start(host);
    host.setProgram(266);
    Stereo leftOnly(kBlock), rightOnly(kBlock);
    for (int i = 0; i < kBlock; ++i) leftOnly.left[i] = rightOnly.right[i] = 1.0f;
    const Stereo first = host.process(leftOnly);
    EXPECT_LT(first.left[0], 0.001f);
    EXPECT_EQ(first.left[kBlock - 1], first.right[kBlock - 1]);  // two-channel mono
    int turn = -1;
    float before = first.left[kBlock - 1];
    for (int done = kBlock; done < 4 * static_cast<int>(kRate) && turn < 0; done += kBlock) {
        const Stereo out = host.process(leftOnly);
        for (int i = 0; i < kBlock && turn < 0; ++i) {
            if (before > 0.99f && out.left[i] < -0.99f) turn = done + i;
            before = out.left[i];
        }
    }
    EXPECT_GT(turn, static_cast<int>(3.10 * kRate));
    EXPECT_LT(turn, static_cast<int>(3.14 * kRate));

    PluginHost other;
    start(other);
    other.setProgram(266);
    const Stereo right = other.process(rightOnly);
    EXPECT_GT(right.left[0], 0.999f);
    EXPECT_GT(right.left[0], right.left[kBlock - 1]);  // fading out
}
