// The "Delay" presets through the plug-in: names, tail and latency, what stored slider values write, echo timing,
// the host's view of a stored value outside its slider's range, and FasterEchoes 7, whose loop grows without
// bound, held within the runaway bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "presets/Presets.h"
#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

TEST(DelayThroughThePlugin, TheHostReadsTheProgramNamesOfTheLoader) {
    std::vector<ourSettingsRecord> bank(24);
    LoadDelayPresets(bank.data(), 0);
    PluginHost host;
    for (std::int32_t p = 30; p < 54; ++p)
        EXPECT_EQ(host.programNameIndexed(p).value_or("<refused>"), bank[p - 30].programName) << p;
}

// The test signal of EveryProgram: a different tone on each input, with a click every half second.
void fillTestSignal(Stereo& in, long firstFrame) {
    for (std::size_t i = 0; i < in.frames(); ++i) {
        const long n = firstFrame + static_cast<long>(i);
        const double t = n / double(kRate);
        const bool click = n % 22050 == 0;
        in.left[i] = static_cast<float>(0.4 * std::sin(2 * M_PI * 220.0 * t)) + (click ? 0.5f : 0.0f);
        in.right[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 331.0 * t)) + (click ? 0.5f : 0.0f);
    }
}

// Largest magnitude per second of output, and the count of samples that are not finite.
struct PeaksPerSecond {
    std::vector<float> peak;
    int nonFinite = 0;
    float over(int fromSecond, int toSecond) const {
        float largest = 0.0f;
        for (int s = fromSecond; s < toSecond; ++s) largest = std::max(largest, peak[static_cast<std::size_t>(s)]);
        return largest;
    }
};

PeaksPerSecond renderTestSignal(PluginHost& host, int seconds) {
    PeaksPerSecond result;
    result.peak.assign(static_cast<std::size_t>(seconds), 0.0f);
    const long frames = static_cast<long>(seconds) * static_cast<long>(kRate);
    Stereo in(kBlock);
    for (long done = 0; done < frames; done += kBlock) {
        fillTestSignal(in, done);
        const Stereo out = host.process(in);
        for (std::size_t i = 0; i < out.frames(); ++i) {
            const long second = (done + static_cast<long>(i)) / static_cast<long>(kRate);
            if (second >= seconds) break;
            for (float x : {out.left[i], out.right[i]}) {
                if (!std::isfinite(x))
                    ++result.nonFinite;
                else
                    result.peak[static_cast<std::size_t>(second)] =
                        std::max(result.peak[static_cast<std::size_t>(second)], std::fabs(x));
            }
        }
    }
    return result;
}

constexpr float kRunawayBound = 65536.0f;

// FasterEchoes 7 keeps its loop gain of 1.0125 per pass: its echoes grow without bound, as selected and with
// its stored slider values applied by the host (slider 2 then at its minimum, -0.01 Hz, since its stored -1 lies
// below the range). Over a minute of the test signal the output grows by far more than the input's level, and
// stays finite and within the runaway bound.
TEST(DelayThroughThePlugin, FasterEchoes7GrowsButStaysFiniteAndWithinTheBoundForAMinute) {
    for (const bool applySliders : {false, true}) {
        SCOPED_TRACE(applySliders ? "stored slider values applied" : "as selected");
        PluginHost host;
        start(host);
        host.setProgram(38);
        if (applySliders) applyStoredSliderValues(host);
        const PeaksPerSecond out = renderTestSignal(host, 60);
        EXPECT_EQ(out.nonFinite, 0);
        EXPECT_LE(out.over(0, 60), kRunawayBound);
        EXPECT_GT(out.over(55, 60), 20.0f * out.over(0, 10));  // the loop runs away
    }
}

// Left alone, FasterEchoes 7 as selected passes the runaway bound after about 92 s of the test signal: the engine
// silences that sample and starts over with cleared delay lines, so the echoes begin again from the input's level.
TEST(DelayThroughThePlugin, TheRunawayGuardRestartsFasterEchoes7WhenItPassesTheBound) {
    PluginHost host;
    start(host);
    host.setProgram(38);
    const PeaksPerSecond out = renderTestSignal(host, 100);
    EXPECT_EQ(out.nonFinite, 0);
    EXPECT_LE(out.over(0, 100), kRunawayBound);
    EXPECT_GT(out.over(85, 92), 30000.0f);  // close to the bound just before the guard acts
    EXPECT_LT(out.over(93, 100), 2.0f);     // after it, back at the level of the first seconds
}

// The host sees every slider of every Delay program within 0..1, also where a stored value lies outside its
// slider's range: slider 2 of FasterEchoes 1 to 7 stores -1 Hz (-0.5 Hz) below its range of -0.01 to 0. It moves
// on the square curve, which maps the distance from the minimum, 0.99 (0.49) of a range of 0.01, to the square root
// of 99 (49), far above 1; the host reads 1, and reading leaves the stored value alone.
TEST(DelayThroughThePlugin, TheHostSeesEverySliderWithinZeroToOne) {
    PluginHost host(staticEntry);
    start(host);
    const AQel* effect = host.object<AQel>();
    for (std::int32_t p = 30; p < 54; ++p) {
        host.setProgram(p);
        for (std::int32_t s = 0; s < kNumSliders; ++s) {
            const float v = host.getParameter(s);
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << "program " << p << " slider " << s << ": " << v;
        }
        if (p >= 32 && p <= 38) {
            EXPECT_EQ(host.getParameter(2), 1.0f) << p;
            EXPECT_EQ(effect->currentSettings->sliderValue[2], (p == 33 || p == 36) ? -0.5f : -1.0f) << p;
        }
    }
}

// Tail and initial delay told to the host: an unbounded tail (0) wherever audio-input slots close a loop, else
// the minimum of 1.5 s; 100 ms of latency where the input reaches the outputs only through a 100-ms delay.
TEST(DelayThroughThePlugin, TailAndLatencyFollowTheLoopsAndTheDryPaths) {
    const struct {
        int program;
        std::intptr_t tail;
        std::int32_t latency;
    } cases[] = {
        {30, 0, 0},    {31, 0, 0},     {32, 0, 4410},  {33, 0, 0},     {34, 0, 0}, {35, 0, 4410},
        {36, 0, 4410}, {37, 0, 0},     {38, 0, 4410},  {39, 0, 0},     {40, 0, 0}, {41, 0, 0},
        {42, 0, 0},    {43, 66150, 0}, {44, 66150, 0}, {45, 66150, 0}, {46, 0, 0}, {47, 66150, 0},
        {48, 0, 0},    {49, 0, 0},     {50, 0, 0},     {51, 0, 0},     {52, 0, 0}, {53, 0, 0},
    };
    PluginHost host;
    start(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        host.setProgram(c.program);
        EXPECT_EQ(host.dispatch(effGetTailSize), c.tail);
        EXPECT_EQ(host.effect()->initialDelay, c.latency);
    }
}

// A stored slider value sent by the host writes its value times each factor into its targets; where the sheets
// note that this differs from the module's stored value, the module holds the stored one until then.
TEST(DelayThroughThePlugin, StoredSliderValuesWriteTheirTargets) {
    const struct {
        int program, slider;
        int module;
        const char* field;
        int index;
        float stored;   // the module's value as selected
        float written;  // the value the slider writes
    } cases[] = {
        {47, 0, 1, "timeSamples", 0, 5292, 4410},  // "Delay time ms" 100 against 120 ms held
        {48, 0, 1, "timeSamples", 0, 5292, 4410},
        {38, 4, 2, "timeSamples", 0, 4410, 4411.764f},     // 100.04 ms against 100 ms held
        {50, 2, 1, "modAmount", 0, 0.38f, 0.38008997f},    // 38.009 % against 0.38 held
        {42, 0, 1, "timeSamples", 0, 17.64f, 17.640001f},  // 0.4 ms, one step of the single above
        {49, 0, 1, "timeSamples", 0, 19404.002f, 19404.002f},
        {39, 1, 0, "timeSamples", 0, 6615.0005f, 6615.0005f},
        {39, 1, 4, "timeSamples", 0, 6659.1006f, 6659.1006f},  // factor 1.0066667
        {39, 2, 6, "timeSamples", 0, 4233.6f, 4233.6f},        // factor 1.0105263
        {43, 0, 1, "timeSamples", 0, 3042.9001f, 3042.9001f},  // factor 0.24820144
        {44, 2, 0, "modAmount", 1, 0.25f, 0.25f},
        {44, 2, 4, "modAmount", 0, 2, 2},
        {31, 0, 6, "timeSamples", 0, 11025, 11025},  // the hold time moves with the delay time
        {53, 0, 1, "timeSamples", 0, 10919.16f, 10919.16f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider << " module " << c.module);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        const ourSettingsRecord& r = *host.object<AQel>()->currentSettings;
        ASSERT_EQ(namedValue(r, c.field, c.module, c.index), c.stored);
        const float value = r.sliderValue[c.slider];
        // These sliders are linear: the host value v stands for min + (max - min) v.
        host.setParameter(c.slider, (value - r.sliderMin[c.slider]) / (r.sliderMax[c.slider] - r.sliderMin[c.slider]));
        host.process(Stereo(kBlock));
        const float got = namedValue(r, c.field, c.module, c.index);
        if (r.sliderValue[c.slider] == value)
            EXPECT_EQ(got, c.written);  // the exact stored value came back: so does the exact single
        else
            EXPECT_NEAR(got, c.written, 2e-6 * std::fabs(c.written));
    }
}

std::vector<Stereo> impulseResponse(PluginHost& host, const Stereo& first, int blocks) {
    std::vector<Stereo> out;
    out.push_back(host.process(first));
    for (int b = 1; b < blocks; ++b) out.push_back(host.process(Stereo(kBlock)));
    return out;
}
float sampleAt(const std::vector<Stereo>& blocks, bool left, long n) {
    const Stereo& b = blocks[static_cast<std::size_t>(n / kBlock)];
    return (left ? b.left : b.right)[static_cast<std::size_t>(n % kBlock)];
}

// Slapback with its stored values plays one echo 5292 samples late (half the input at level 1.1, halved at the
// output); Slapbacks repeats it every 5293 samples at 0.65 times the level before. Nothing sounds in between.
TEST(DelayThroughThePlugin, TheSlapbacksEchoAtTheirStoredTimeAndFeedback) {
    const struct {
        int program;
        std::vector<std::pair<long, float>> echoes;  // sample, level, after the dry sample 0
    } cases[] = {
        {47, {{0, 0.79999995f}, {5292, 0.275f}}},
        {48, {{0, 0.79999995f}, {5292, 0.275f}, {10585, 0.17875f}, {15878, 0.1161875f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        PluginHost host;
        start(host);
        host.setProgram(c.program);
        const std::vector<Stereo> out = impulseResponse(host, Stereo::impulse(kBlock), 32);
        std::size_t next = 0;
        for (long n = 0; n < 32L * kBlock; ++n) {
            float expected = 0.0f;
            if (next < c.echoes.size() && c.echoes[next].first == n) expected = c.echoes[next++].second;
            for (const bool left : {true, false})
                ASSERT_NEAR(sampleAt(out, left, n), expected, 1e-6 * std::max(1.0f, expected)) << "sample " << n;
        }
    }
}

// Pelko Echo: a click on the left input alone comes back only on the right output, after the pre-delay and the
// loop's delay, and the left output carries only the dry click.
TEST(DelayThroughThePlugin, PelkoEchoSendsTheLeftInputsEchoesToTheRight) {
    PluginHost host;
    start(host);
    host.setProgram(39);
    Stereo click(kBlock);
    click.left[0] = 1.0f;
    const int blocks = 44100 / kBlock;  // about a second
    const std::vector<Stereo> out = impulseResponse(host, click, blocks);
    EXPECT_NEAR(sampleAt(out, true, 0), 0.95f, 1e-6);  // 1.9 of the dry module, mean of two routed modules
    double leftAfter = 0.0, rightEnergy = 0.0;
    long firstRight = -1;
    for (long n = 1; n < static_cast<long>(blocks) * kBlock; ++n) {
        leftAfter += std::fabs(sampleAt(out, true, n));
        const float r = sampleAt(out, false, n);
        rightEnergy += double(r) * r;
        if (firstRight < 0 && std::fabs(r) > 1e-6f) firstRight = n;
    }
    EXPECT_LT(leftAfter, 1e-9);
    EXPECT_GT(rightEnergy, 0.01);
    // 6615 samples of pre-delay, then 4189.5005 read with four-point interpolation around it.
    EXPECT_GE(firstRight, 6615 + 4188);
    EXPECT_LE(firstRight, 6615 + 4191);
}

}  // namespace
