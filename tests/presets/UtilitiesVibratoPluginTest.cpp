// The "Utilities" and "Vibrato" presets (250 to 272) through the plug-in: what each output carries, the delays
// to the sample, latency, tail and delay memory, the host's view of the sliders and what the stored slider values
// write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "presets/Presets.h"
#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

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
        {253, 262144, 0, 0},     {254, 262144, 0, 0},     {259, 262144, 4410, 4800}, {260, 131072, 4410, 4800},
        {269, 262144, 529, 576}, {271, 262144, 441, 480}, {272, 262144, 4410, 4800},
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
        {269, {0.53109f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}},         // the square root of 5.5 / 19.5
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
    const ParameterText texts[] = {
        {250, 0, "Left Out", "Vol", "100.00"},
        {252, 0, "DC Offset", "%", "-5.00"},
        {256, 1, "Right scaling", "%", "-100.00"},
        {258, 2, "Feed-", "forward", "200.00"},
        {269, 1, "LFO AM", "Depth", "25.00"},
        {272, 1, "Vibrato", "Depth", "0.15"},
        {262, 0, "---", "", " "},
        {266, 1, "---", "", " "},
    };
    expectParameterTexts(texts);
}

// Marking every slider in use as changed sends each stored value times its factors to the fields it drives.
// That rewrites the stored fields exactly, but for the two places where the sheets store something else: the
// comb delay of "Filter 60Hz+oddHarm" (one bit apart) and the vibrato depth of "Vibrato 2".
TEST(UtilitiesVibratoSliders, StoredSliderValuesRewriteTheStoredFieldsSaveWhereTheSheetsDiffer) {
    const WrittenApart differ[] = {
        {254, 0, 366.03f, 8.3f * 0.001f * 44100.0f},
        {272, 1, 0.0009999999f, 0.14999999f * 0.01f},
    };
    std::vector<ourSettingsRecord> sheets(kNumPrograms);
    LoadUtilitiesPresets(sheets.data(), 250);
    LoadVibratoPresets(sheets.data(), 269);
    expectStoredSliderValuesRewriteTheStoredFields(sheets, 250, kNumPrograms - 1, differ);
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

}  // namespace
