// The "MultiVox" and "Pan Effects" presets through the plug-in: stored values that their sliders rewrite, the
// labels' names and units, and what some of the patches do to the two output buses.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

// MultiVox and Pan Effects: a stored module value that differs from what its slider gives holds from the
// program switch until the slider's value is next written, and then takes the slider's value times its
// factor; a stored value that agrees with its slider stays as it is.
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
        const float* field = namedField(*effect->currentSettings, c.field, c.module, c.index);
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
    const ParameterText cases[] = {
        {158, 3, "Feed-", "Forward"}, {158, 4, "Feedback", " "},      {161, 2, "Delay Time", "ms"},
        {167, 2, "Time", "Const%"},   {171, 1, "PitchTrk  Hi", "hz"}, {172, 3, "Delay Time", "1"},
        {172, 4, "Delay Time", "2"},  {174, 3, "hz", "Cutoff"},       {176, 4, "LFO&Filt", "Depth"},
        {162, 3, "---", ""},  // not in use
    };
    expectParameterTexts(cases);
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
