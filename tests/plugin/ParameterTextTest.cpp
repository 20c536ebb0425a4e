// Parameter texts reach the host whole: names up to 31 characters, units and value texts up to 24, each with
// its NUL, however large the host's buffer. A slider label splits at its last blank into name and unit.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/PluginHost.h"

namespace {

using qeltest::PluginHost;

struct TextCase {
    int program;
    int slider;
    const char* name;
    const char* unit;
    const char* display;
};

TEST(ParameterTexts, NamesUnitsAndValuesReachTheHostWhole) {
    const TextCase cases[] = {
        {0, 0, "Left Delay", "ms", "15.00"},
        {0, 1, "Right Delay", "ms", "30.00"},
        {22, 0, "Noise Cutoff", "Hz", nullptr},
        {26, 1, "LFO Rate 1&2", "hz", "2.00"},  // two sliders that an 8-character cut made one
        {26, 2, "LFO Rate 3", "(hz)", "0.70"},
        {26, 4, "DelayMod", "Depth3", "3.00"},
        {26, 5, "Output", "Volume", "130.00"},
    };
    PluginHost host;
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider);
        host.setProgram(c.program);
        EXPECT_EQ(host.parameterName(c.slider), c.name);
        EXPECT_EQ(host.parameterLabel(c.slider), c.unit);
        if (c.display) {
            EXPECT_EQ(host.parameterDisplay(c.slider), c.display);
        }
    }
}

}  // namespace
