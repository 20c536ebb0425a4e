// The factory presets as a host meets them through the plug-in: category rows, program names, bank chunks and
// rendering of every program; what the "Assorted FX" and "Chorus" sliders and patches do at their stored values.
// Other categories keep their plug-in tests in <Category>PluginTest.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "presets/Categories.h"
#include "tests/harness/PluginHost.h"
#include "tests/presets/PluginFixture.h"
#include "tests/presets/ProgramNames.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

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

// FNV-1a, 64 bits: a fingerprint of a run of bytes.
std::uint64_t fingerprint(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h;
}

// The records a fresh instance saves, every byte of them, fingerprinted per category. The renders compare
// two engines that read the same records and the stored-value checks read the fields the sheets name, so a
// byte changed elsewhere (a description, a carried word, an entry behind a slider's list) shows only here.
// A change to the tables or to how records are saved must come with new values here, made on purpose.
TEST(PresetBanks, AFreshInstanceSavesTheFrozenRecordsOfEveryCategory) {
    constexpr std::uint64_t kFrozen[kNumCategories] = {
        0xE22DDB93E6A8AB98ull,  // Assorted FX
        0x92A45B87A9A204B1ull,  // Chorus
        0x0074FDACF3D18CBBull,  // Delay
        0x312051957B1907B6ull,  // Envelope Follower
        0xC26CEAE7F76D8D6Bull,  // Feedback
        0x505095AADB68BAC3ull,  // Filter Effects
        0xF1A071699BEAE9F7ull,  // Filter Utilities
        0xA2EBEE1DB00C88E4ull,  // Flanger
        0x2F31FD99A69444DEull,  // FM
        0x9F1B76B10C928E9Dull,  // Modular Synth
        0x2426FD1D070EE1C1ull,  // Multitap
        0x8ADFE9A9C38D06E1ull,  // MultiVox
        0x81B6AE1883809B29ull,  // Pan Effects
        0xE53DAFB92F401724ull,  // Pitch Shift
        0xC160E3AEB16E22E0ull,  // Pitch Track
        0xA7EE6A1A1858EF08ull,  // Random
        0x2DEB32841B5AD531ull,  // Test Tones
        0xE01BF29C7DE704E9ull,  // Tremolo
        0xC0160A890AAFF793ull,  // User Presets
        0xE9CF01FDEF6FA532ull,  // Utilities
        0x67BD821E0884A812ull,  // Vibrato
    };
    PluginHost host;
    const std::vector<std::uint8_t> bank = host.getChunk(false);
    ASSERT_EQ(bank.size(), kChunkHeaderSize + std::size_t{kNumPrograms} * kSettingsRecordSize);
    for (int c = 0; c < kNumCategories; ++c) {
        const presets::CategoryRow& row = presets::kCategories[c];
        const std::uint8_t* records = bank.data() + kChunkHeaderSize + row.firstPreset * kSettingsRecordSize;
        EXPECT_EQ(fingerprint(records, row.presetCount * kSettingsRecordSize), kFrozen[c]) << row.name;
    }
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
                if (!std::isfinite(x))
                    ++nonFinite;
                else
                    energy += double(x) * x;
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
        const float got = namedValue(r, c.field, c.module, c.index);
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

}  // namespace
