// The "FM", "Modular Synth" and "Multitap" presets through the plug-in: stored slider values and curves.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/AQel.h"
#include "presets/Categories.h"
#include "tests/harness/PluginHost.h"
#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

// Programs 123 to 157 load in the state their sliders describe: setting every slider to its stored value
// rewrites each field that the engine reads with the value it already holds, but for the fields below,
// which the sheets store apart from what their sliders show (the stored value is the one that plays).
struct StoredApart {
    int program, m;
    const char* field;
    int index;      // slot or channel
    float written;  // what the slider writes at its stored value
};

TEST(PresetSliders, FMModularSynthAndMultitapProgramsHoldWhatTheirSlidersWrite) {
    const StoredApart apart[] = {
        {125, 1, "oscFrequency", 0, 1108.7f},  // Ray Gun plays 1108.7303 Hz and 17.32391 Hz
        {125, 0, "oscFrequency", 0, 17.3f},
        {126, 0, "oscFrequency", 0, 2.7f},  // Siren plays 2.6999998 Hz
        {129, 1, "oscFrequency", 0, 440},   // 439.99988 Hz
        {134, 1, "oscFrequency", 0, 440},
        {135, 1, "oscFrequency", 0, 130.8f},  // 130.81274 Hz
        {136, 1, "oscFrequency", 0, 130.8f},
        {144, 0, "oscFrequency", 0, 5.304f},  // Granular Synth plays 5.2999997 Hz with exponent -5.1
        {144, 0, "powerExponent", 0, -5.059f},
        {148, 2, "timeSamples", 0, 5455.17f},  // 100 x 1.237 ms, where 5455 samples are stored
        {148, 6, "timeSamples", 0, 5322.8706f},
        {151, 1, "timeSamples", 0, 7393.2363f},  // ShroedVerb1 stores 7015 samples in modules 1 to 5
        {151, 2, "timeSamples", 0, 7912.059f},
        {151, 3, "timeSamples", 0, 8690.294f},
        {151, 4, "timeSamples", 0, 9209.118f},
        {151, 5, "timeSamples", 0, 10117.06f},
        {151, 1, "modAmount", 0, 0.7644444f},  // and 0.764, 0.747, 0.71099997, 0.693 and 0.658
        {151, 2, "modAmount", 0, 0.7466666f},
        {151, 3, "modAmount", 0, 0.7111111f},
        {151, 4, "modAmount", 0, 0.6933333f},
        {151, 5, "modAmount", 0, 0.6577778f},
        {152, 1, "timeSamples", 0, 2509.29f},     // ShroedVerb2 stores 56.9 ms, one unit in the last place more
        {152, 6, "outputLevel", 0, -2.4024997f},  // and -2.402
        {152, 6, "outputLevel", 1, -2.4024997f},
        {154, 2, "timeSamples", 0, 573.4324f},  // Train Station stores the times of 13 ms, not 13.003
        {154, 4, "timeSamples", 0, 1279.1951f},
    };
    for (int p = 123; p <= 157; ++p) {
        SCOPED_TRACE(testing::Message() << "program " << p);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(p);
        AQel* effect = host.object<AQel>();
        const ourSettingsRecord& r = *effect->currentSettings;
        // The fields that the engine reads, by module, with their values.
        const auto readFields = [&r] {
            std::vector<std::tuple<int, std::string, int, float>> fields;
            for (int m = 0; m < kNumModules; ++m) {
                if (r.moduleEnabled[m] != 1) continue;
                const std::uint16_t source = r.moduleSource[m];
                if (source >= sourceSine && source <= sourceSawtooth) {
                    fields.emplace_back(m, "oscFrequency", 0, r.oscFrequency[m]);
                    fields.emplace_back(m, "initialPhase", 0, r.initialPhase[m]);
                }
                switch (r.moduleKind[m]) {
                case kindDelay:
                case kindSampleHold:
                    fields.emplace_back(m, "timeSamples", 0, r.timeSamples[m]);
                    break;
                case kindPower:
                    fields.emplace_back(m, "powerExponent", 0, r.powerExponent[m]);
                    break;
                case kindQuantizer:
                    fields.emplace_back(m, "quantizeStep", 0, r.quantizeStep[m]);
                    break;
                case kindDcOffset:
                    fields.emplace_back(m, "dcOffset", 0, r.dcOffset[m]);
                    break;
                case kindPhaseSkew:
                    fields.emplace_back(m, "skewAmount", 0, r.skewAmount[m]);
                    break;
                case kindLowpass:
                case kindHighpass:
                case kindBandpass:
                    fields.emplace_back(m, "filterFrequency", 0, r.filterFrequency[m]);
                    fields.emplace_back(m, "filterQ", 0, r.filterQ[m]);
                    break;
                default:
                    break;
                }
                for (int k = 0; k < kNumSlots; ++k)
                    if (r.modType[m][k] != modNone) fields.emplace_back(m, "modAmount", k, r.modAmount[m][k]);
                for (int c = 0; c < kNumChannels; ++c)
                    if (r.outputRoute[m][c] != 0) fields.emplace_back(m, "outputLevel", c, r.outputLevel[m][c]);
            }
            return fields;
        };
        const auto stored = readFields();
        for (int s = 0; s < kNumSliders; ++s) effect->sliderChanged[s] = 1;
        effect->UpdateParameters();
        const auto written = readFields();
        ASSERT_EQ(written.size(), stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const auto& [m, field, index, before] = stored[i];
            const float after = std::get<3>(written[i]);
            SCOPED_TRACE(testing::Message() << "module " << m << ' ' << field << '[' << index << ']');
            float expected = before;
            for (const StoredApart& a : apart)
                if (a.program == p && a.m == m && field == a.field && a.index == index) expected = a.written;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(after), std::bit_cast<std::uint32_t>(expected))
                << after << " stored " << before;
        }
        // Reverse Stutter's sliders 0 and 1 also reach module 3, which is off.
        if (p == 150) {
            EXPECT_EQ(r.oscFrequency[3], 1.5f);
            EXPECT_EQ(r.powerExponent[3], -2.0f);
        }
    }
}

// A slider's curve follows its first target: the cube for a filter's frequency or a frequency in Hz with
// a maximum of 30 or more, the square for a frequency in Hz below that, the straight line otherwise. The
// host reads each stored value back through it, and a host value of 0.5 lands where the curve puts it.
TEST(PresetSliders, FMModularSynthAndMultitapSlidersFollowTheCurveOfTheirFirstTarget) {
    const struct {
        int program, slider;
        double hostValue;  // of the stored slider value
        float atHalf;      // the slider value that the host value 0.5 gives
    } cases[] = {
        {123, 0, std::cbrt(710.0 / 1960.0), 40 + 1960 * 0.125f},            // a carrier up to 2000 Hz: cube
        {123, 1, std::sqrt((2.6999998 - 0.2) / 9.8), 0.2f + 9.8f * 0.25f},  // a rate up to 10 Hz: square
        {130, 0, 0.8, -2.5f},                                               // an exponent: linear
        {139, 1, std::cbrt(100.0 / 230.0), 20 + 230 * 0.125f},              // a lowpass frequency: cube
        {141, 3, std::sqrt(0.47 / 0.97), 0.03f + 0.97f * 0.25f},
        {142, 3, std::sqrt(0.47 / 0.97), 0.03f + 0.97f * 0.25f},
        {143, 3, std::sqrt(0.5), 1 + 2 * 0.25f},
        {144, 0, std::sqrt((5.304 - 3) / 5), 3 + 5 * 0.25f},
        {149, 0, 0.65, 50},
        {149, 3, std::cbrt(1980.0 / 3980.0), 20 + 3980 * 0.125f},
        {154, 0, std::cbrt(1900.0 / 3900.0), 587.5f},
        {157, 1, std::cbrt(80.0 / 180.0), 42.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        EXPECT_NEAR(host.getParameter(c.slider), c.hostValue, 1e-6);
        host.setParameter(c.slider, 0.5f);
        EXPECT_NEAR(host.object<AQel>()->currentSettings->sliderValue[c.slider], c.atHalf, 1e-6 * std::fabs(c.atHalf));
    }
}

}  // namespace
