// The six sliders as a host sees them, through the plug-in's VST entry.
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

namespace {

using qeltest::PluginHost;

class Parameters : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(host.setChunk(chunks::program(sliderRecord()), true), 1); }
    PluginHost host;
};

TEST_F(Parameters, NamesLabelsAndDisplays) {
    struct {
        const char *name, *label, *display;
    } expected[] = {
        {"Delay Time", "ms", "50.00"},
        {"Cutoff", "Hz", "100.00"},
        {"Feedback", " ", "2.50"},
        {"---", "", " "},
        {"-", " ", "5.00"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(host.parameterName(i), expected[i].name) << i;
        EXPECT_EQ(host.parameterLabel(i), expected[i].label) << i;
        EXPECT_EQ(host.parameterDisplay(i), expected[i].display) << i;
    }
    EXPECT_EQ(host.parameterName(5), "Output");
    EXPECT_EQ(host.parameterLabel(5), "Volume");
}

TEST_F(Parameters, ValuesByCurveAlwaysWithinZeroToOne) {
    EXPECT_FLOAT_EQ(host.getParameter(0), 0.5f);
    EXPECT_NEAR(host.getParameter(1), 0.5f, 1e-6);  // cube: 100 of 0..800
    EXPECT_FLOAT_EQ(host.getParameter(2), 0.5f);    // square: 2.5 of 0..10
    EXPECT_EQ(host.getParameter(3), 0.0f);          // inactive
    EXPECT_EQ(host.getParameter(4), 0.0f);          // empty range
    EXPECT_EQ(host.getParameter(5), 0.0f);          // a stored value that is not a number

    struct {
        int index;
        float value;
        const char* display;
        float read;
    } cases[] = {
        {0, 0.25f, "25.00", 0.25f},       {0, 1.5f, "100.00", 1.0f},     {0, -1.0f, "0.00", 0.0f},
        {0, std::nanf(""), "0.00", 0.0f}, {0, INFINITY, "100.00", 1.0f}, {1, 0.5f, "100.00", 0.5f},
        {2, 0.5f, "2.50", 0.5f},          {3, 0.3f, " ", 0.0f},          {4, 0.9f, "5.00", 0.0f},
    };
    for (const auto& c : cases) {
        host.setParameter(c.index, c.value);
        EXPECT_EQ(host.parameterDisplay(c.index), c.display) << c.index << " " << c.value;
        EXPECT_NEAR(host.getParameter(c.index), c.read, 1e-6) << c.index << " " << c.value;
    }
    // Out-of-range indices change nothing.
    const auto before = host.getChunk(true);
    host.setParameter(7, 0.5f);
    host.setParameter(-1, 0.5f);
    EXPECT_TRUE(chunks::sameButRandomByte(before, host.getChunk(true)));
    for (int i = -1; i <= 7; ++i) {
        const float v = host.getParameter(i);
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << i;
    }
    EXPECT_EQ(chunks::record(before).sliderValue[3], 7.0f);  // the inactive slider kept its value
}

TEST_F(Parameters, SavedChunkHoldsTheMappedModuleFields) {
    host.setParameter(0, 0.25f);
    host.setParameter(5, 0.75f);
    host.setParameter(1, 0.5f);
    const ourSettingsRecord r = chunks::record(host.getChunk(true));
    EXPECT_EQ(r.sliderValue[0], 25.0f);
    EXPECT_EQ(r.sliderValue[5], 75.0f);
    EXPECT_EQ(r.outputLevel[0][0], 25.0f * 0.01f);
    EXPECT_EQ(r.outputLevel[0][1], 75.0f * 0.01f);
    EXPECT_EQ(r.filterFrequency[1], 100.0f);  // the cube slider's value reaches the lowpass
}

}  // namespace
