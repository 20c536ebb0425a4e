// The "Envelope Follower", "Feedback" and "Filter Effects" presets through the plug-in: stored values that play
// until a slider showing another moves, latency and tails of the feedback loops, and the runaway loops of
// "EnvFol->Feedback" and "EnvFol->Feedback2" held within the engine's bound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

// Where a slider shows a value that its targets do not hold, a program plays its stored values until the slider
// moves; applying the slider at the value it shows writes what its sheet says.
struct StoredThenWritten {
    int program;
    int slider;
    const char* field;
    float (*get)(const ourSettingsRecord&);
    float stored;   // right after the program becomes current
    float written;  // once the slider is applied at the value it shows
};
#define PRESET_FIELD(expr) #expr, [](const ourSettingsRecord& r) { return r.expr; }

TEST(EnvelopeFeedbackFilterSliders, StoredValuesPlayUntilTheSliderShowingAnotherMoves) {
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
TEST(EnvelopeFeedbackFilterPatches, FeedbackLoopsReportTheirDelayAsLatencyAndNoTail) {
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
TEST(FeedbackPatches, TheRunawayLoopsStayWithinTheGuardForAMinuteOfLoudInput) {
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
                    if (!std::isfinite(y[c]))
                        ++nonFinite;
                    else if (std::fabs(y[c]) > peak)
                        peak = std::fabs(y[c]);
                }
                // A loud sample followed by a thousand silent frames on both channels: the guard has acted.
                const bool cut = (y[0] == 0.0f && std::fabs(before[0]) > kBound / 2) ||
                                 (y[1] == 0.0f && std::fabs(before[1]) > kBound / 2);
                if (cut)
                    silentSince = frame;
                else if (y[0] != 0.0f || y[1] != 0.0f)
                    silentSince = -1;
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
