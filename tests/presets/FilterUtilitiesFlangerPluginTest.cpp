// The "Filter Utilities" and "Flanger" presets through the plug-in: stored slider values and the notch Q.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

// A stored field that its slider's stored value would not write: the slider, the module, the field's stored
// value and what the slider writes there once it is set.
struct StandingSlider {
    int program, slider, module;
    float stored, written;
};

// Every slider of programs 91 to 122, set at its stored value, writes what its targets already hold, but for
// the sliders whose sheets say that they stand elsewhere: there the stored field plays until the slider is
// set, and then the slider's value counts.
TEST(FilterUtilitiesAndFlanger, SlidersSetAtTheirStoredValuesWriteTheStoredFieldsButWhereTheyStandElsewhere) {
    const StandingSlider standing[] = {
        {92, 1, 1, -1, -0.9996f},  // "Feedback" -99.96 percent
        {96, 1, 0, 1, 0.956f},     // "Notch Q", below its range of 1 to 2, on all eight filters
        {96, 1, 1, 1, 0.956f},
        {96, 1, 2, 1, 0.956f},
        {96, 1, 3, 1, 0.956f},
        {96, 1, 4, 1, 0.956f},
        {96, 1, 5, 1, 0.956f},
        {96, 1, 6, 1, 0.956f},
        {96, 1, 7, 1, 0.956f},
        {97, 3, 0, 2, 2.002f},  // "Q Slope" 2.002 with the factors 1, 0.75 and 0.5
        {97, 3, 2, 1.5f, 2.002f * 0.75f},
        {97, 3, 1, 1, 2.002f * 0.5f},
        {101, 4, 1, 0.2f, 0.25f},
        {103, 3, 1, 40, 40.04f},
        {108, 2, 1, 1.1f, 110.025f * 0.01f},
        {108, 2, 2, 1.1f, 110.025f * 0.01f},
        {108, 4, 5, 1.0009999f, 100.05f * 0.01f},
        {111, 0, 0, 0.39999998f, 0.4f},
        {112, 2, 1, 1.1f, 110.04f * 0.01f},
        {112, 2, 2, 1.1f, 110.04f * 0.01f},
        {120, 0, 1, 0.29999998f, 0.3f},
        {122, 0, 0, 0.59999996f, 0.6f},
        {122, 1, 4, 0.29999998f, 0.3f},
    };
    PluginHost host(staticEntry);
    start(host);
    AQel* effect = host.object<AQel>();
    int compared = 0;
    int standingSeen = 0;
    for (int p = 91; p <= 122; ++p) {
        host.setProgram(p);
        ourSettingsRecord& r = *effect->currentSettings;
        ourSettingsRecord before = r;
        for (int s = 0; s < kNumSliders; ++s) {
            if (r.sliderTarget[s][0] != 0) effect->sliderChanged[s] = 1;
        }
        host.process(Stereo(kBlock));
        for (int s = 0; s < kNumSliders; ++s) {
            for (int e = 0; e < kNumSliderTargets && r.sliderTarget[s][e] != 0; ++e) {
                const int code = r.sliderTarget[s][e];
                const int m = (code - 8) / 30;
                SCOPED_TRACE(testing::Message() << "program " << p << " slider " << s << " code " << code);
                const float* was = drivenField(before, code);
                const float* now = drivenField(r, code);
                ASSERT_TRUE(was && now);
                const StandingSlider* exception = nullptr;
                for (const StandingSlider& x : standing) {
                    if (x.program == p && x.slider == s && x.module == m) exception = &x;
                }
                if (exception) {
                    EXPECT_EQ(*was, exception->stored);
                    EXPECT_EQ(*now, exception->written);
                    ++standingSeen;
                } else {
                    EXPECT_EQ(*now, *was);
                }
                // A follower's time also sets its decay, which the record holds already.
                if ((code - 8) % 30 == fieldMainParam && r.moduleKind[m] == kindEnvelopeFollower) {
                    EXPECT_EQ(r.envelopeDecay[m], before.envelopeDecay[m]);
                }
                ++compared;
            }
        }
    }
    EXPECT_EQ(standingSeen, static_cast<int>(std::size(standing)));
    EXPECT_GT(compared, 300);
}

// "Notch Filter" keeps its Q slider at 0.956, below the slider's range of 1 to 2: the record and a saved
// program hold 0.956, the host reads a parameter value inside 0..1, the filters play the stored Q 1, and
// every value the host sets lands inside the range.
TEST(FilterUtilities, TheNotchQStandsBelowItsRangeWhileTheHostSeesAValueInsideIt) {
    PluginHost host(staticEntry);
    start(host);
    host.setProgram(96);
    const ourSettingsRecord& r = *host.object<AQel>()->currentSettings;
    EXPECT_EQ(r.sliderValue[1], 0.956f);
    EXPECT_EQ(r.sliderMin[1], 1.0f);
    EXPECT_EQ(r.sliderMax[1], 2.0f);
    EXPECT_EQ(host.getParameter(1), 0.0f);
    EXPECT_EQ(host.parameterDisplay(1), "0.96");

    host.process(Stereo::impulse(kBlock));
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(r.filterQ[m], 1.0f) << m;

    const std::vector<std::uint8_t> chunk = host.getChunk(true);
    ASSERT_EQ(chunk.size(), 44u + kSettingsRecordSize);
    const std::size_t at = 44 + offsetof(ourSettingsRecord, sliderValue) + 1 * sizeof(float);
    const std::uint32_t bits = (std::uint32_t{chunk[at]} << 24) | (std::uint32_t{chunk[at + 1]} << 16) |
                               (std::uint32_t{chunk[at + 2]} << 8) | chunk[at + 3];
    EXPECT_EQ(std::bit_cast<float>(bits), 0.956f);

    for (const auto& [parameter, q] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 2.0f}, std::pair{-0.5f, 1.0f}}) {
        SCOPED_TRACE(parameter);
        host.setParameter(1, parameter);
        host.process(Stereo(kBlock));
        EXPECT_EQ(r.sliderValue[1], q);
        for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(r.filterQ[m], q) << m;
        EXPECT_GE(host.getParameter(1), 0.0f);
        EXPECT_LE(host.getParameter(1), 1.0f);
    }
}

}  // namespace
