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

// Envelope Follower, Feedback and Filter Effects: where a slider shows a value that its targets do not hold, a
// program plays its stored values until the slider moves; applying the slider at the value it shows writes what
// its sheet says.
struct StoredThenWritten {
    int program;
    int slider;
    const char* field;
    float (*get)(const ourSettingsRecord&);
    float stored;   // right after the program becomes current
    float written;  // once the slider is applied at the value it shows
};
#define PRESET_FIELD(expr) #expr, [](const ourSettingsRecord& r) { return r.expr; }

TEST(PresetSliders, StoredValuesPlayUntilTheSliderShowingAnotherMoves) {
    const StoredThenWritten cases[] = {
        {56, 0, PRESET_FIELD(timeSamples[2]), 441.00003f, 442.1025f},
        {56, 0, PRESET_FIELD(envelopeDecay[2]), 0.9984295f, 0.9984334f},
        {57, 0, PRESET_FIELD(timeSamples[0]), 3969.0002f, 3969.882f},
        {57, 3, PRESET_FIELD(modAmount[2][0]), 2.083f, 2.0832f},
        {60, 0, PRESET_FIELD(timeSamples[0]), 2205, 2206.323f},
        {60, 0, PRESET_FIELD(timeSamples[1]), 2205, 2206.323f},
        {60, 0, PRESET_FIELD(envelopeDecay[0]), 0.9996857f, 0.9996859f},
        {64, 3, PRESET_FIELD(oscFrequency[4]), 0.3f, 0.3008f},
        {66, 3, PRESET_FIELD(oscFrequency[4]), 0.2f, 0.25f},
        {67, 2, PRESET_FIELD(timeSamples[0]), 220.50002f, 221.29382f},
        {67, 2, PRESET_FIELD(envelopeDecay[0]), 0.9968614f, 0.99687266f},
        {68, 2, PRESET_FIELD(timeSamples[0]), 220.50002f, 221.29382f},
        {71, 1, PRESET_FIELD(filterFrequency[1]), 601, 601.03f},
        {72, 4, PRESET_FIELD(filterQ[1]), 10, 10.01f},
        {74, 3, PRESET_FIELD(timeSamples[0]), 1323, 1324.1025f},
        {76, 2, PRESET_FIELD(filterQ[1]), 5, 5.024f},
        {77, 2, PRESET_FIELD(filterQ[5]), 4, 4.006f},
        {79, 5, PRESET_FIELD(outputLevel[2][1]), 0.04f, 0.0398f},
        {81, 2, PRESET_FIELD(filterQ[1]), 5, 5.005f},
        {82, 2, PRESET_FIELD(filterQ[2]), 5, 5.005f},
        {84, 2, PRESET_FIELD(modAmount[6][0]), 0.84999996f, 0.85025f},
        {85, 2, PRESET_FIELD(modAmount[0][0]), 0.88f, 0.88011f},
        {86, 2, PRESET_FIELD(modAmount[7][0]), 0.84999996f, 0.85041f},
        {87, 1, PRESET_FIELD(filterQ[3]), 40, 40.02f},
        {87, 2, PRESET_FIELD(modAmount[3][0]), 0.5f, 0.50049996f},
        {90, 1, PRESET_FIELD(filterQ[2]), 4.7f, 4.666667f},  // factor 0.6666667
        {90, 1, PRESET_FIELD(filterQ[0]), 7, 7},
    };
    for (const StoredThenWritten& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider << ' ' << c.field);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        const ourSettingsRecord& r = *host.object<AQel>()->currentSettings;
        host.process(Stereo(kBlock));
        EXPECT_EQ(c.get(r), c.stored);
        host.setParameter(c.slider, host.getParameter(c.slider));
        host.process(Stereo(kBlock));
        // The shown value, taken through the host's 0..1 and back, may come back a unit in the last place away.
        EXPECT_NEAR(c.get(r), c.written, 1.5e-7 * std::fabs(c.written));
    }
}
#undef PRESET_FIELD

// The Feedback programs loop through module 1's delay, and every path from the input passes it: the latency is
// module 1's stored delay, and the loop makes the tail unbounded (told as 0). Other patches of these categories
// have the tail of their delays, at least 1.5 s.
TEST(PresetPatches, FeedbackLoopsReportTheirDelayAsLatencyAndNoTail) {
    const struct {
        int program;
        std::intptr_t latency;  // 30 ms as a single is a little less than 1323 samples
        std::intptr_t tail;
    } cases[] = {{55, 1322, 66150}, {61, 1543, 66150}, {63, 396, 0}, {64, 0, 0},
                 {67, 1322, 0},     {68, 2103, 0},     {69, 1322, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        EXPECT_EQ(host.effect()->initialDelay, c.latency);
        EXPECT_EQ(host.dispatch(effGetTailSize), c.tail);
    }
}

// "EnvFol->Feedback" and "EnvFol->Feedback2" keep their stored loops: while the input stays loud, the envelope
// lifts the loop gain above 1 and the circulating signal grows from pass to pass. The runaway guard silences a
// sample above 65536 and starts the engine over, so a minute of full-scale input at the stored slider values
// reaches the host as finite samples within 65536; each time the guard acts, the delay line starts again empty
// and the output is silent until the input comes through it again.
TEST(PresetPatches, TheRunawayFeedbackLoopsStayWithinTheGuardForAMinuteOfLoudInput) {
    constexpr float kBound = 65536.0f;
    for (const int program : {67, 68}) {
        SCOPED_TRACE(program);
        PluginHost host;
        start(host);
        host.setProgram(program);
        applyStoredSliderValues(host);

        const long frames = static_cast<long>(60 * kRate);
        Stereo in(kBlock);
        long nonFinite = 0;
        float peak = 0.0f;
        long firstGuard = -1;  // the first frame the guard silenced
        int guards = 0;
        long silentSince = -1;  // the frame from which both channels have been 0
        float before[2] = {0.0f, 0.0f};
        double lateEnergy = 0.0;
        for (long done = 0; done < frames; done += kBlock) {
            for (int i = 0; i < kBlock; ++i) {
                const double t = (done + i) / double(kRate);
                in.left[i] = static_cast<float>(std::sin(2 * M_PI * 220.0 * t));
                in.right[i] = static_cast<float>(std::sin(2 * M_PI * 331.0 * t));
            }
            const Stereo out = host.process(in);
            for (int i = 0; i < kBlock; ++i) {
                const long frame = done + i;
                const float y[2] = {out.left[i], out.right[i]};
                for (int c = 0; c < 2; ++c) {
                    if (!std::isfinite(y[c])) ++nonFinite;
                    else if (std::fabs(y[c]) > peak) peak = std::fabs(y[c]);
                }
                // A loud sample followed by a thousand silent frames on both channels: the guard has acted.
                const bool cut = (y[0] == 0.0f && std::fabs(before[0]) > kBound / 2) ||
                                 (y[1] == 0.0f && std::fabs(before[1]) > kBound / 2);
                if (cut) silentSince = frame;
                else if (y[0] != 0.0f || y[1] != 0.0f) silentSince = -1;
                if (silentSince >= 0 && frame - silentSince == 1000) {
                    ++guards;
                    if (firstGuard < 0) firstGuard = silentSince;
                }
                before[0] = y[0];
                before[1] = y[1];
                if (frame >= frames - static_cast<long>(10 * kRate)) lateEnergy += double(y[0]) * y[0];
            }
        }
        EXPECT_EQ(nonFinite, 0);
        EXPECT_LE(peak, kBound);
        EXPECT_GT(peak, kBound / 2);  // the loop did run away
        EXPECT_GE(firstGuard, 0);
        EXPECT_LT(firstGuard, static_cast<long>(5 * kRate));
        EXPECT_GT(lateEnergy, 0.0);  // after all the restarts the program still sounds
        const std::string key = "program" + std::to_string(program);
        RecordProperty(key + "GuardFirstActsAtFrame", static_cast<int>(firstGuard));
        RecordProperty(key + "GuardActions", guards);
    }
}

}  // namespace
