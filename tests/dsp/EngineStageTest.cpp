// The engine's stages on crafted records, driven through DoDSPProcessing: exact values where only
// single-precision arithmetic is involved, 1e-6 relative where a libm function is.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/dsp/EngineRig.h"

using namespace qeltest;

namespace {

std::vector<float> Constant(std::size_t frames, float v) { return std::vector<float>(frames, v); }

void ExpectNear(float expected, float actual, const char* what, std::size_t n) {
    const float tolerance = 1e-6f * std::max(1.0f, std::fabs(expected));
    EXPECT_NEAR(expected, actual, tolerance) << what << " at frame " << n;
}

// The phase the engine keeps for an oscillator started at 0: advanced before every sample, then wrapped.
struct PhaseRef {
    // Phase advance per hertz, grouped as (1/sr) times 2 pi times 1; the exact tests compare bits,
    // so regrouping these float products could change the rounding they rely on.
    float step;
    float phase = 0.0f;
    PhaseRef(float sr, float f) : step((1.0f / sr) * 6.2831855f * 1.0f) { freq = f; }
    float freq;
    // Advances before returning, so the first sample is one step past 0. At 44100 Hz and 441 Hz
    // each call adds 2 pi / 100, so one cycle takes 100 calls. The two loops wrap negative and
    // overlong phases into [0, 2 pi).
    float Next() {
        phase = phase + step * freq;
        while (phase < 0.0f) phase += 6.2831855f;
        while (phase >= 6.2831855f) phase -= 6.2831855f;
        return phase;
    }
};

}  // namespace

// Left input goes to both outputs; the constant right input must not show up. The guard's offset
// restarts every 512 frames, hence n % 512.
TEST(EngineOutput, EmptyProgramPassesTheLeftInputWithTheDenormalGuard) {
    EngineRig rig;
    const auto in = Ramp(2048);
    Signal s{in, Constant(2048, 0.75f)};
    const Signal out = rig.Run(s);
    for (std::size_t n = 0; n < in.size(); ++n) {
        ASSERT_EQ(guarded(in[n], n % 512), out.left[n]) << n;
        ASSERT_EQ(guarded(in[n], n % 512), out.right[n]) << n;
    }
}

TEST(EngineOutput, NoEnabledModuleWritesZerosOrLeavesAddedOutputs) {
    EngineRig rig;
    // Disabling module 0 leaves no enabled module at all.
    rig.Off(0);
    rig.Prepare();
    const Signal out = rig.Run(Signal{Ramp(1024), {}});
    for (std::size_t n = 0; n < 1024; ++n) {
        ASSERT_EQ(0.0f, out.left[n]);
        ASSERT_EQ(0.0f, out.right[n]);
    }
    // Adding mode leaves what the outputs held.
    std::vector<float> in0 = Ramp(64), in1 = Ramp(64), o0(64, 0.5f), o1(64, -0.5f);
    float* ins[2] = {in0.data(), in1.data()};
    float* outs[2] = {o0.data(), o1.data()};
    // The last argument false selects adding mode. The outputs start at 0.5 and -0.5 and must keep
    // exactly those values.
    rig.engine->DoDSPProcessing(ins, outs, 2, 64, 44100.0f, false);
    for (int n = 0; n < 64; ++n) {
        ASSERT_EQ(0.5f, o0[n]);
        ASSERT_EQ(-0.5f, o1[n]);
    }
}

// A bus output is the sum of its channels divided by their count. Bus 0 gets two channels, so the
// sum is halved; bus 1 gets none, so the right output is 0.
TEST(EngineOutput, BusesAverageTheirModuleChannels) {
    EngineRig rig;
    // Module 0: left input at 0.5 on bus 0 only; module 1: right input on bus 0 only; channel 1 of both idle.
    rig.Route(0, 1, 0);
    rig.rec->outputLevel[0][0] = 0.5f;
    rig.Module(1, sourceRightInput, kindNone);
    rig.Route(1, 1, 0);
    rig.Prepare();
    const auto l = Ramp(1024);
    const auto r = Constant(1024, 0.25f);
    const Signal out = rig.Run(Signal{l, r});
    for (std::size_t n = 0; n < 1024; ++n) {
        const float y0 = guarded(l[n], n % 512) * 0.5f;
        const float y1 = guarded(r[n], n % 512) * 1.0f;
        ASSERT_EQ((y0 + y1) * 0.5f, out.left[n]) << n;
        ASSERT_EQ(0.0f, out.right[n]) << n;
    }
    // busCount holds how many channels fed each bus in the last run.
    EXPECT_EQ(2.0f, rig.values->busCount[0]);
    EXPECT_EQ(0.0f, rig.values->busCount[1]);
}

// Alone on its bus the count is 1, so only outputLevel scales the sample: 0.5 times the guarded
// input.
TEST(EngineOutput, OutputLevelScalesAModuleAloneOnItsBus) {
    EngineRig rig;
    rig.Route(0, 1, 0);
    rig.rec->outputLevel[0][0] = 0.5f;
    rig.Prepare();
    const auto in = Ramp(512);
    const Signal out = rig.Run(Signal{in, {}});
    for (std::size_t n = 0; n < 512; ++n) ASSERT_EQ(guarded(in[n], n) * 0.5f, out.left[n]);
}

// --- Oscillators -----------------------------------------------------------------------------------------

namespace {

// Reference waveform for a wrapped phase p in [0, 2 pi). The triangle rises with slope 2/pi to 1
// at pi/2, falls to -1 at 3 pi/2, then rises back. With smooth false, square is plus or minus 1
// and sawtooth is piecewise linear. With smooth true, the jumps near 0 and pi become short sine
// segments.
float Wave(std::uint16_t source, float p, bool smooth) {
    const float pi = 3.1415927f;
    switch (source) {
    case sourceSine:
        return std::sin(p);
    case sourceTriangle:
        if (p < 1.5707964f) return p * 0.63661975f;
        if (p < pi) return (p - 1.5707964f) * -0.63661975f + 1.0f;
        if (p < 4.712389f) return (pi - p) * 0.63661975f;
        return (p - 4.712389f - 1.5707964f) * 0.63661975f;
    case sourceSquare:
        if (!smooth) return p < pi ? 1.0f : -1.0f;
        if (p < 0.06283186f) return std::sin(p * 25.0f);
        if (p < 3.0787609f) return 1.0f;
        if (p < 3.2044246f) return std::sin((p - 3.2672563f) * 25.0f);
        if (p >= 6.2203536f) return std::sin((p - 6.2831855f) * 25.0f);
        return -1.0f;
    default:  // sawtooth
        if (!smooth) return p < pi ? p * 0.31830987f : (6.2831855f - p) * -0.31830987f;
        if (p < 3.0787609f) return p * 0.324806f;
        if (p < 3.2044246f) return std::sin((p - 3.2672563f) * 25.0f);
        return -((p - 3.2044246f) * -0.324806f + 1.0f);
    }
}

}  // namespace

struct WaveCase {
    std::uint16_t source;
    float frequency;
    // When true the test compares bits; otherwise it compares within ExpectNear's tolerance.
    bool exact;  // no libm function anywhere in the rule
};

void PrintTo(const WaveCase& w, std::ostream* os) { *os << "source " << w.source << " at " << w.frequency << " Hz"; }

// Indexes names by source - sourceSine, so the four sources must be consecutive in this order. The
// frequency is given in tenths: 19.5 Hz gives "SquareAt195dHz".
std::string WaveName(const ::testing::TestParamInfo<WaveCase>& info) {
    static const char* const names[] = {"Sine", "Triangle", "Square", "Sawtooth"};
    return std::string(names[info.param.source - sourceSine]) + "At" +
           std::to_string(static_cast<int>(info.param.frequency * 10.0f)) + "dHz";
}

class Oscillators : public ::testing::TestWithParam<WaveCase> {};

TEST_P(Oscillators, FollowTheirWaveformTablesSampleBySample) {
    const WaveCase w = GetParam();
    EngineRig rig;
    rig.Module(0, w.source, kindNone);
    rig.rec->oscFrequency[0] = w.frequency;
    rig.Prepare();
    // 4410 frames is a tenth of a second at 44100 Hz.
    const Signal out = rig.Silence(4410);
    PhaseRef phase(44100.0f, w.frequency);
    int edges = 0;
    for (std::size_t n = 0; n < out.left.size(); ++n) {
        // Smoothing applies from 20 Hz up; 19.5 Hz still uses the raw shape.
        const float expected = Wave(w.source, phase.Next(), w.frequency >= 20.0f);
        // Counts samples strictly between 0 and 1 in magnitude. A raw square only ever yields plus
        // or minus 1, so its count stays 0.
        if (std::fabs(expected) < 1.0f && std::fabs(expected) > 0.0f) ++edges;
        if (w.exact)
            ASSERT_EQ(expected, out.left[n]) << n;
        else
            ExpectNear(expected, out.left[n], "wave", n);
        // Both channels carry the same oscillator.
        ASSERT_EQ(out.left[n], out.right[n]);
    }
    if (w.source == sourceSquare) {
        if (w.frequency < 20.0f)
            EXPECT_EQ(0, edges);  // raw below 20 Hz
        else
            EXPECT_GT(edges, 0);  // smoothed edges above
    }
}

INSTANTIATE_TEST_SUITE_P(Waveforms, Oscillators,
                         ::testing::Values(WaveCase{sourceSine, 441.0f, false}, WaveCase{sourceTriangle, 441.0f, true},
                                           WaveCase{sourceTriangle, 3.0f, true}, WaveCase{sourceSquare, 10.0f, true},
                                           WaveCase{sourceSquare, 19.5f, true}, WaveCase{sourceSquare, 1000.0f, false},
                                           WaveCase{sourceSawtooth, 10.0f, true},
                                           WaveCase{sourceSawtooth, 1000.0f, false}),
                         WaveName);

// 11025 Hz is a quarter of 44100, a step of pi/2. The samples sit at pi/2, pi, 3 pi/2, then 0
// after the wrap. The 1e-5 tolerance absorbs float sin at pi not being exactly 0.
TEST(Oscillators, SineAtAQuarterOfTheRateStartsOneStepPastItsPhase) {
    EngineRig rig;
    rig.Module(0, sourceSine, kindNone);
    rig.rec->oscFrequency[0] = 11025.0f;
    rig.Prepare();
    const Signal out = rig.Silence(8);
    const float expected[] = {1, 0, -1, 0, 1, 0, -1, 0};
    for (int n = 0; n < 8; ++n) EXPECT_NEAR(expected[n], out.left[n], 1e-5) << n;
}

TEST(Oscillators, ChannelOneOfAnIdleChannelKeepsItsPhase) {
    EngineRig rig;
    rig.Module(0, sourceSine, kindNone);
    rig.Route(0, 1, 0);
    rig.rec->initialPhase[0] = 0.5f;
    rig.Prepare();
    // After 100 frames, channel 1 still holds the initial 0.5 while channel 0 has moved on.
    rig.Silence(100);
    EXPECT_EQ(0.5f, rig.rec->oscPhase[0][1]);
    EXPECT_NE(0.5f, rig.rec->oscPhase[0][0]);
}

// Both rigs are seeded with 99 after Prepare, so their outputs must match bit for bit. Within one
// rig, the left and right channels must differ in more than 4000 of 4096 frames.
TEST(Oscillators, NoiseStaysWithinOneDiffersPerChannelAndRepeatsFromASeed) {
    EngineRig a, b;
    for (EngineRig* rig : {&a, &b}) {
        rig->Module(0, sourceNoise, kindNone);
        rig->Prepare();
        rig->engine->SeedNoise(99);
    }
    const Signal x = a.Silence(4096);
    const Signal y = b.Silence(4096);
    int differ = 0;
    for (std::size_t n = 0; n < 4096; ++n) {
        ASSERT_LE(std::fabs(x.left[n]), 1.0f);
        ASSERT_EQ(x.left[n], y.left[n]);
        ASSERT_EQ(x.right[n], y.right[n]);
        differ += x.left[n] != x.right[n];
    }
    EXPECT_GT(differ, 4000);
}

TEST(Oscillators, QuantiserSnapsToStepsAnchoredAtTheRecordFrequency) {
    struct Case {
        float base, step, frequency, expected;
    };
    // 440 times 2^(1/12), about 466.16. 450 is nearer to 440 and 460 nearer to the semitone. -460
    // snaps like 460, and 220, an octave down, lies on a half-step grid.
    const float semitone = static_cast<float>(std::pow(2.0, static_cast<double>(0.083333336f))) * 440.0f;
    const Case cases[] = {
        {440.0f, 1.0f, 450.0f, 440.0f},    {440.0f, 1.0f, 460.0f, semitone},
        {440.0f, 1.0f, -460.0f, semitone}, {440.0f, 1.0f, 0.0f, 440.0f / 1024.0f},
        {440.0f, 0.5f, 220.0f, 220.0f},    {0.0f, 1.0f, 460.0f, semitone},  // a base of 0 anchors at 440
    };
    for (const Case& q : cases) {
        EngineRig rig;
        // Module 0 sends the frequency offset through a relative modulation of 1 x (offset / base).
        rig.Constant(0, 1.0f);
        rig.Slot(0, 0, 1, modFrequency, 1.0f);
        rig.Module(1, sourceSine, kindQuantizer);
        rig.rec->oscFrequency[1] = q.base;
        rig.rec->quantizeStep[1] = q.step;
        rig.Prepare();
        // With base 0 the modulation adds nothing, so drive the oscillator's own frequency instead.
        if (q.base == 0.0f) {
            rig.rec->modType[0][0] = modNone;
            // Indices 2 and 3 are module 1's two channels (2 x module + channel).
            rig.values->oscFreqMod[2] = rig.values->oscFreqMod[3] = q.frequency;
        } else {
            // base x (1 + amount) equals the wanted frequency. For example, base 440 and target
            // 460 give an amount of 20/440.
            rig.rec->modAmount[0][0] = (q.frequency - q.base) / q.base;
        }
        rig.Silence(1);
        EXPECT_NEAR(q.expected, rig.engine->currentOscFrequency, 1e-6 * q.expected)
            << q.base << " " << q.step << " " << q.frequency;
    }
}

TEST(Oscillators, PhaseSkewBlendsTheWarpedPhase) {
    // Module 0 stays off unless it must send a constant skew modulation. Each call builds a fresh
    // rig, so the four runs share no state.
    auto run = [](float skew, float skewMod) {
        EngineRig rig;
        rig.Module(1, sourceSine, kindPhaseSkew);
        rig.Off(0);
        rig.rec->oscFrequency[1] = 441.0f;
        rig.rec->skewAmount[1] = skew;
        if (skewMod != 0.0f) {
            rig.Constant(0, skewMod);
            rig.Slot(0, 0, 1, modSkew);
        }
        rig.Prepare();
        return rig.Silence(400).left;
    };
    const auto plain = run(0.0f, 0.0f);
    const auto full = run(1.0f, 0.0f);
    const auto modded = run(0.5f, 1.0f);  // a skew modulation of 1 doubles the amount
    const auto doubled = run(2.0f, 0.0f);
    PhaseRef phase(44100.0f, 441.0f);
    for (std::size_t n = 0; n < plain.size(); ++n) {
        float p = phase.Next();
        ExpectNear(std::sin(p), plain[n], "skew 0", n);  // 2 pi added and taken off again
        // Phases below pi/2 are moved up by 2 pi, so arg covers [0, pi/2).
        if (p < 1.5707964f) p += 6.2831855f;
        const float arg = (p - 1.5707964f) * 0.25f;
        // The warp is computed in double and rounded once to float. The result lies in [pi/2, 2 pi
        // + pi/2] before wrapping.
        const float w = static_cast<float>(std::pow(std::sin(static_cast<double>(arg)), static_cast<double>(0.12f)) *
                                               6.2831854820251465 +
                                           1.5707963705062866);
        float wrapped = w;
        while (wrapped >= 6.2831855f) wrapped -= 6.2831855f;
        ExpectNear(std::sin(wrapped), full[n], "skew 1", n);
        // Skew 0.5 with a modulation of 1 must give exactly the same bits as skew 1.
        ASSERT_EQ(full[n], modded[n]) << n;
        // A skew of 2 doubles the warped phase before wrapping.
        float twice = w * 2.0f;
        while (twice >= 6.2831855f) twice -= 6.2831855f;
        ExpectNear(std::sin(twice), doubled[n], "skew 2", n);
    }
}

TEST(Oscillators, FrequencyModulationScalesByTheTargetFrequency) {
    EngineRig rig;
    rig.Constant(0, 1.0f);
    rig.Slot(0, 0, 1, modFrequency, 0.5f);
    rig.Module(1, sourceSine, kindNone);
    rig.Prepare();
    rig.Silence(3);
    // A relative modulation of 1 x 0.5 raises the default frequency by half: 440 x 1.5 = 660.
    EXPECT_EQ(660.0f, rig.engine->currentOscFrequency);
}

TEST(Oscillators, InternalLfoSweepsItsOwnDelay) {
    // Module 0 sends the left input to module 1, whose LFO moves its delay between 50 and 150 samples.
    EngineRig rig;
    rig.Route(0, 0, 0);
    rig.Slot(0, 0, 1, modAudioInput);
    rig.Module(1, sourceInternalLfo, kindDelay);
    rig.Route(1, 1, 0);
    rig.rec->timeSamples[1] = 100.0f;
    rig.rec->initialPhase[1] = 0.5f;  // depth
    rig.rec->oscFrequency[1] = 100.0f;
    rig.Prepare();
    EXPECT_EQ(0.0f, rig.rec->oscPhase[1][0]);  // an LFO-driven delay restarts its sweep at 0
    std::vector<float> in(900);
    for (std::size_t n = 0; n < in.size(); ++n) in[n] = static_cast<float>(n) / 1024.0f;
    const Signal out = rig.Run(Signal{in, {}});
    PhaseRef phase(44100.0f, 100.0f);
    for (std::size_t n = 0; n < in.size(); ++n) {
        const float p = phase.Next();
        const float rel = static_cast<float>(0.5 * std::sin(static_cast<double>(p)));
        // Delay follows 100 + 100 x 0.5 x sin(phase), so it spans 50 to 150 samples.
        const float d = 100.0f * rel + 100.0f;
        // The first 160 frames are skipped: before then, part of the longest delay would reach
        // before the ramp began.
        if (n < 160) continue;
        // The ramp is n/1024, so a delay d reads (n - d)/1024.
        EXPECT_NEAR((static_cast<float>(n) - d) / 1024.0f, out.left[n], 2e-5) << n;
    }
}
