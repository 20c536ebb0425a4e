// The factory presets of "Assorted FX" and "Chorus" as a host meets them through the plug-in: category rows,
// program names, bank chunks, rendering, and what their sliders and patches do at their stored values.
#include <gtest/gtest.h>

#include <atomic>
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

// MultiVox and Pan Effects: a stored module value that differs from what its slider gives holds from the
// program switch until the slider's value is next written, and then takes the slider's value times its
// factor; a stored value that agrees with its slider stays as it is.
float* multiVoxPanField(ourSettingsRecord& r, const std::string& field, int m, int i) {
    if (field == "modAmount") return &r.modAmount[m][i];
    if (field == "outputLevel") return &r.outputLevel[m][i];
    if (field == "timeSamples") return &r.timeSamples[m];
    if (field == "envelopeDecay") return &r.envelopeDecay[m];
    if (field == "oscFrequency") return &r.oscFrequency[m];
    if (field == "filterFrequency") return &r.filterFrequency[m];
    if (field == "filterQ") return &r.filterQ[m];
    return nullptr;
}

TEST(PresetSliders, MultiVoxAndPanStoredValuesHoldUntilTheirSliderIsWritten) {
    const struct {
        int program, slider;
        const char* field;
        int module, index;
        float stored, written;
    } cases[] = {
        {158, 4, "modAmount", 2, 0, -0.5f, -0.4998f},       // "Feedback" at -49.98
        {161, 5, "outputLevel", 2, 0, 3.599f, 3.5989718f},  // "Output Volume" at 280, factor 1.2853471
        {161, 5, "outputLevel", 2, 1, 3.599f, 3.5989718f},
        {161, 5, "outputLevel", 1, 0, 2.8f, 2.8f},
        {161, 3, "modAmount", 1, 0, 0.53199995f, 0.532f},
        {161, 4, "modAmount", 2, 0, 1.0229999f, 1.023f},
        {163, 0, "oscFrequency", 0, 0, 1.6666667f, 1.6666667f},  // 100 per minute
        {168, 0, "timeSamples", 0, 0, 7938.0005f, 7938.0005f},   // 180 ms
        {168, 0, "envelopeDecay", 0, 0, 0.9999127f, 0.9999127f},
        {168, 0, "timeSamples", 3, 0, 5292, 5292},  // two thirds of 180 ms
        {168, 0, "timeSamples", 7, 0, 5292, 5292},
        {175, 0, "filterFrequency", 0, 0, 500, 500.008f},
        {175, 0, "filterFrequency", 1, 0, 500, 500.008f},
        {176, 1, "filterQ", 1, 0, 5, 5.005f},
        {176, 3, "oscFrequency", 5, 0, 0.29999998f, 0.3f},
        {176, 3, "oscFrequency", 6, 0, 0.29999998f, 0.3f},
        {176, 4, "modAmount", 5, 1, 0.29999998f, 0.3f},  // 50 x 0.6 percent
        {176, 4, "modAmount", 6, 0, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider << ' ' << c.field
                                        << " module " << c.module);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        AQel* effect = host.object<AQel>();
        float* field = multiVoxPanField(*effect->currentSettings, c.field, c.module, c.index);
        ASSERT_NE(field, nullptr);
        host.process(Stereo(kBlock));
        EXPECT_EQ(*field, c.stored);
        // The slider's own stored value, pending as after a host write of exactly that value.
        std::atomic_ref<std::uint8_t>(effect->sliderChanged[c.slider]).store(1);
        host.process(Stereo(kBlock));
        EXPECT_EQ(*field, c.written);
    }
}

// The host splits a slider label at its last blank into the parameter's name and unit.
TEST(PresetSliders, MultiVoxAndPanLabelsSplitAtTheirLastBlank) {
    const struct {
        int program, slider;
        const char* name;
        const char* unit;
    } cases[] = {
        {158, 3, "Feed-", "Forward"}, {158, 4, "Feedback", " "},      {161, 2, "Delay Time", "ms"},
        {167, 2, "Time", "Const%"},   {171, 1, "PitchTrk  Hi", "hz"}, {172, 3, "Delay Time", "1"},
        {172, 4, "Delay Time", "2"},  {174, 3, "hz", "Cutoff"},       {176, 4, "LFO&Filt", "Depth"},
        {162, 3, "---", ""},  // not in use
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider);
        PluginHost host;
        host.setProgram(c.program);
        EXPECT_EQ(host.parameterName(c.slider), c.name);
        EXPECT_EQ(host.parameterLabel(c.slider), c.unit);
    }
}

// With the pan depth at 0 both buses carry the same mix of the two inputs; with its delays at 0 "Comb
// Pseudo-Stereo" passes the left input to bus 0 and silences bus 1 (the right input minus itself).
TEST(PresetPatches, PanProgramsAtTheEndOfASliderMixAsTheirSheetsSay) {
    const struct {
        int program, slider;
        float left0, right0, left1, right1;  // bus b = left_b x left input + right_b x right input
    } cases[] = {
        {162, 1, 0.325f, 0.325f, 0.325f, 0.325f},  // "AutoPan", "PanMod Depth" 0: level 1.3 halved, mean of 2
        {165, 1, 0.5f, 0.5f, 0.5f, 0.5f},          // "CrossPan", "Pan Depth" 0: level 2 halved, mean of 4
        {164, 0, 1, 0, 0, 0},                      // "Comb Pseudo-Stereo", "Delay Time ms" 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        host.setParameter(c.slider, 0.0f);
        for (int block = 0; block < 8; ++block) {
            Stereo in(kBlock);
            for (int i = 0; i < kBlock; ++i) {
                const double t = (block * kBlock + i) / double(kRate);
                in.left[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 220.0 * t));
                in.right[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 331.0 * t + 1.0));
            }
            const Stereo out = host.process(in);
            for (int i = 0; i < kBlock; ++i) {
                ASSERT_NEAR(out.left[i], c.left0 * in.left[i] + c.right0 * in.right[i], 1e-6) << block << ' ' << i;
                ASSERT_NEAR(out.right[i], c.left1 * in.left[i] + c.right1 * in.right[i], 1e-6) << block << ' ' << i;
            }
        }
    }
}

// "BPM Pan" with "Pan Shape" at 0: M0 puts out only +1 and -1, so the input goes wholly to one bus or the
// other and changes sides at every zero crossing of the 100-per-minute sine (3.3 crossings a second).
TEST(PresetPatches, BpmPanAtShapeZeroSwitchesHardBetweenTheBuses) {
    PluginHost host;
    start(host);
    host.setProgram(163);
    host.setParameter(1, 0.0f);
    Stereo in(kBlock);
    for (int i = 0; i < kBlock; ++i) in.left[i] = in.right[i] = 0.5f;
    int onLeft = 0, onRight = 0, elsewhere = 0, switches = 0;
    bool wasLeft = false;
    for (int done = 0; done < static_cast<int>(kRate); done += kBlock) {
        const Stereo out = host.process(in);
        for (int i = 0; i < kBlock; ++i) {
            const bool left = out.left[i] == 0.5f && out.right[i] == 0.0f;
            const bool right = out.left[i] == 0.0f && out.right[i] == 0.5f;
            if (!left && !right) {
                ++elsewhere;
                continue;
            }
            if (onLeft + onRight > 0 && left != wasLeft) ++switches;
            wasLeft = left;
            (left ? onLeft : onRight) += 1;
        }
    }
    EXPECT_LE(elsewhere, 2);  // frames where the sine is exactly 0
    EXPECT_GT(onLeft, 10000);
    EXPECT_GT(onRight, 10000);
    EXPECT_GE(switches, 3);
    EXPECT_LE(switches, 4);
}

// "PingPong Echoes": an impulse on the left input comes back on the right bus 16378.74 samples later and on
// the left bus after twice that, each echo 0.225 times the one before (sums over the interpolated echoes).
TEST(PresetPatches, PingPongEchoesAlternateBetweenTheBuses) {
    PluginHost host;
    start(host);
    host.setProgram(170);
    const int frames = 34 * 1024;
    std::vector<float> left, right;
    for (int done = 0; done < frames; done += kBlock) {
        Stereo in(kBlock);
        if (done == 0) in.left[0] = 1.0f;
        const Stereo out = host.process(in);
        left.insert(left.end(), out.left.begin(), out.left.end());
        right.insert(right.end(), out.right.begin(), out.right.end());
    }
    auto sum = [](const std::vector<float>& x, int from, int to) {
        double s = 0;
        for (int i = from; i < to; ++i) s += x[i];
        return s;
    };
    auto quiet = [](const std::vector<float>& x, int from, int to) {
        for (int i = from; i < to; ++i)
            if (std::fabs(x[i]) > 1e-9f) return false;
        return true;
    };
    EXPECT_NEAR(left[0], 0.8, 1e-6);  // the dry path: level 1.6, mean of two module channels
    EXPECT_TRUE(quiet(right, 0, 16370));
    const double first = sum(right, 16370, 16390);
    EXPECT_NEAR(first, 0.4, 1e-5);  // half the impulse enters the delay, level 1.6, mean of two
    EXPECT_TRUE(quiet(right, 16390, frames));
    EXPECT_TRUE(quiet(left, 1, 32750));
    const double second = sum(left, 32750, 32770);
    EXPECT_NEAR(second / first, 0.225, 1e-5);
    EXPECT_TRUE(quiet(left, 32770, frames));
}

}  // namespace
