// The kind stages (delay, envelope follower, power, sample and hold, filters), each on the block-rate path of
// an unmodulated input module and on the per-sample path of a modulated one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/dsp/EngineRig.h"

using namespace qeltest;

namespace {

// Module 0 of kind `kind` on the left input; `perSample` marks it modulated by module 1 through a slot type
// that has no effect, which sends it to the per-sample loop without changing its sound.
void KindOnLeftInput(EngineRig& rig, std::uint16_t kind, bool perSample) {
    rig.Module(0, sourceLeftInput, kind);
    if (perSample) {
        rig.Module(1, sourceNone, kindNone);
        rig.Route(1, 0, 0);
        rig.Slot(1, 0, 0, 7);
    }
}

float Lagrange(float t, float y0, float y1, float y2, float y3) {
    return (t - 1.0f) * y0 * (t - 2.0f) * (t - 3.0f) * (-0.16666667f) + t * y1 * (t - 2.0f) * (t - 3.0f) * 0.5f +
           (t - 3.0f) * (t * y2 * (t - 1.0f)) * (-0.5f) + (t - 2.0f) * ((t - 1.0f) * (t * y3)) * 0.16666667f;
}

std::vector<float> Guarded(const std::vector<float>& x, std::size_t block) {
    std::vector<float> g(x.size());
    for (std::size_t n = 0; n < x.size(); ++n) g[n] = guarded(x[n], n % block);
    return g;
}

}  // namespace

class BothPaths : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Engine, BothPaths, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PerSample" : "BlockRate"; });

TEST_P(BothPaths, WholeSampleDelaysReturnTheInputExactlyThatLate) {
    for (const float time : {0.0f, 1.0f, 100.0f, 700.0f}) {
        EngineRig rig;
        KindOnLeftInput(rig, kindDelay, GetParam());
        rig.rec->timeSamples[0] = time;
        rig.Prepare();
        const auto in = Ramp(3000);
        const auto g = Guarded(in, 512);
        const Signal out = rig.Run(Signal{in, {}});
        EXPECT_EQ(GetParam() ? 1 : -1, rig.engine->blockState[0]);
        const auto d = static_cast<std::size_t>(time);
        for (std::size_t n = 0; n < in.size(); ++n) {
            ASSERT_EQ(n >= d ? g[n - d] : 0.0f, out.left[n]) << "time " << time << " frame " << n;
            ASSERT_EQ(out.left[n], out.right[n]);
        }
    }
}

TEST(Delay, BlockRateDelayReadsWholeSamples) {
    // 6615.0005 loses its fraction in the read position and delays by exactly 6615 samples.
    EngineRig rig;
    KindOnLeftInput(rig, kindDelay, false);
    rig.rec->timeSamples[0] = 6615.0005f;
    rig.Prepare();
    const auto in = Ramp(8192);
    const auto g = Guarded(in, 512);
    const Signal out = rig.Run(Signal{in, {}});
    for (std::size_t n = 6615; n < in.size(); ++n) ASSERT_EQ(g[n - 6615], out.left[n]) << n;
}

TEST(Delay, BlockRateDelayLimitsItsTimeToTheSlice) {
    auto run = [](float time) {
        EngineRig rig;
        KindOnLeftInput(rig, kindDelay, false);
        rig.Prepare();
        rig.rec->timeSamples[0] = time;  // set after the record's own limit
        return rig.Run(Signal{Ramp(2048), {}}).left;
    };
    const auto longest = run(static_cast<float>((1 << 18) - 1));
    EXPECT_EQ(longest, run(1e9f));
    EXPECT_EQ(run(0.0f), run(-20.0f));
}

TEST(Delay, PerSampleDelayInterpolatesFractionalTimes) {
    EngineRig rig;
    KindOnLeftInput(rig, kindDelay, true);
    rig.rec->timeSamples[0] = 100.5f;
    rig.Prepare();
    const auto in = Ramp(1024);
    const auto g = Guarded(in, 512);
    const Signal out = rig.Run(Signal{in, {}});
    const float t = 1.5f;  // (100 + 2) - 100.5
    for (std::size_t n = 110; n < in.size(); ++n) {
        ASSERT_EQ(Lagrange(t, g[n - 102], g[n - 101], g[n - 100], g[n - 99]), out.left[n]) << n;
        // On a ramp the cubic is exact: the value halfway between the samples 100 and 101 frames old.
        if (n % 1000 > 103) {
            ASSERT_NEAR((g[n - 100] + g[n - 101]) * 0.5f, out.left[n], 1e-6) << n;
        }
    }
}

TEST(Delay, RelativeTimeModulationScalesTheDelay) {
    // A relative modulation sum of -1 reads D = 0 (the input itself); a sum of 1 reads twice the time.
    for (const float sum : {-1.0f, 1.0f}) {
        EngineRig rig;
        rig.Constant(0, sum);
        rig.Slot(0, 0, 1, modDelayTime);
        rig.Module(1, sourceLeftInput, kindDelay);
        rig.rec->timeSamples[1] = 50.0f;
        rig.Prepare();
        const auto in = Ramp(1024);
        const auto g = Guarded(in, 512);
        const Signal out = rig.Run(Signal{in, {}});
        const std::size_t d = sum < 0 ? 0 : 100;
        for (std::size_t n = d; n < in.size(); ++n) ASSERT_EQ(g[n - d], out.left[n]) << sum << " " << n;
    }
}

TEST_P(BothPaths, EnvelopeFollowerAccumulatesAndMapsToBipolar) {
    EngineRig rig;
    KindOnLeftInput(rig, kindEnvelopeFollower, GetParam());
    rig.rec->timeSamples[0] = 100.0f;
    rig.rec->envelopeDecay[0] = 0.99f;
    rig.Prepare();
    const auto in = Ramp(1024);
    const auto g = Guarded(in, 512);
    const Signal out = rig.Run(Signal{in, {}});
    EXPECT_EQ(0.01f, rig.engine->envelopeNorm[0]);
    float env = 0.0f;
    for (std::size_t n = 0; n < in.size(); ++n) {
        env = 0.99f * env + std::fabs(g[n]);
        const float v = env * 0.01f;
        ASSERT_EQ(v + v - 1.0f, out.left[n]) << n;
    }
}

TEST_P(BothPaths, EnvelopeFollowerPushesSmallEnvelopesTowardsZeroBelowTheThreshold) {
    EngineRig rig;
    KindOnLeftInput(rig, kindEnvelopeFollower, GetParam());
    rig.rec->envelopeDecay[0] = 0.0f;
    rig.rec->envelopeThreshold[0] = 0.5f;
    rig.Prepare();
    const Signal out = rig.Run(Signal{std::vector<float>(64, 0.25f), {}});
    EXPECT_EQ(1.0f, rig.engine->envelopeNorm[0]);     // timeSamples below 1
    for (float y : out.left) ASSERT_EQ(-0.9375f, y);  // 2 x 0.5 x 0.5^4 - 1
    // Silence gives -1.
    EngineRig quiet;
    KindOnLeftInput(quiet, kindEnvelopeFollower, GetParam());
    quiet.Prepare();
    for (float y : quiet.Run(Signal{std::vector<float>(16, 0.0f), {}}).left) ASSERT_NEAR(-1.0f, y, 1e-13);
}

TEST_P(BothPaths, PowerKeepsOrFoldsTheSignAndClamps) {
    struct Case {
        float exponent, x, expected;
    };
    const Case cases[] = {{2.0f, 0.5f, 0.25f}, {2.0f, -0.5f, -0.25f}, {-2.0f, -0.5f, 0.25f}, {0.5f, 2.0f, 1.0f},
                          {-2.0f, 2.0f, 1.0f}, {3.0f, -2.0f, -1.0f},  {0.0f, -0.5f, -1.0f},  {40.0f, 0.0f, 0.0f}};
    for (const Case& p : cases) {
        EngineRig rig;
        KindOnLeftInput(rig, kindPower, GetParam());
        rig.rec->powerExponent[0] = p.exponent;
        rig.Prepare();
        // 0 stays exactly 0 only without the guard's offset, which the exponent 40 crushes to 0 anyway.
        const Signal out = rig.Run(Signal{std::vector<float>(4, p.x), {}});
        for (float y : out.left) EXPECT_EQ(p.expected, y) << p.exponent << " " << p.x;
    }
}

TEST(Power, ModulationActsOnTheExponentsLogarithm) {
    // A powerMod sum of 0 makes the exponent 1 (a straight line); 2 squares the exponent.
    for (const float sum : {0.0f, 2.0f}) {
        EngineRig rig;
        rig.Constant(0, sum);
        rig.Slot(0, 0, 1, modPower);
        rig.Module(1, sourceLeftInput, kindPower);
        rig.rec->powerExponent[1] = 2.0f;
        rig.Prepare();
        const Signal out = rig.Run(Signal{std::vector<float>(4, 0.5f), {}});
        for (float y : out.left) EXPECT_EQ(sum == 0.0f ? 0.5f : 0.0625f, y);
    }
}

TEST_P(BothPaths, SampleAndHoldTakesAValueEveryTimePlusOneFrames) {
    for (const float time : {10.0f, 3.0f, 0.0f, -5.0f}) {
        EngineRig rig;
        KindOnLeftInput(rig, kindSampleHold, GetParam());
        rig.rec->timeSamples[0] = time;
        rig.Prepare();
        const auto in = Ramp(1024);
        const auto g = Guarded(in, 512);
        const Signal out = rig.Run(Signal{in, {}});
        const std::size_t period = time > 0 ? static_cast<std::size_t>(time) + 1 : 1;
        for (std::size_t n = 0; n < in.size(); ++n)
            ASSERT_EQ(g[n - n % period], out.left[n]) << "time " << time << " frame " << n;
    }
}

TEST(SampleHold, TrackerTimeReplacesTheHoldPeriodWhileADelayAddsIt) {
    // A tracker on a 882 Hz sine (50 samples at 44100) sends its period as a time modulation to a
    // sample-and-hold (reload 50, not 1050) and to a delay (reads 1050 back).
    EngineRig rig;
    rig.Module(0, sourceSine, kindPitchTracker);
    rig.rec->oscFrequency[0] = 882.0f;
    rig.Route(0, 0, 0);
    rig.Slot(0, 0, 1, modHoldTime);
    rig.Slot(0, 1, 2, modDelayTime);
    rig.Module(1, sourceLeftInput, kindSampleHold);
    rig.rec->timeSamples[1] = 1000.0f;
    rig.Route(1, 1, 0);
    rig.Module(2, sourceLeftInput, kindDelay);
    rig.rec->timeSamples[2] = 1000.0f;
    rig.Route(2, 0, 1);
    rig.Prepare();
    const auto in = Ramp(2048);
    const auto g = Guarded(in, 512);
    const Signal out = rig.Run(Signal{in, {}});
    EXPECT_EQ(1, rig.values->trackerTimeModCount[2]);
    const float period = 44100.0f / 882.0f;
    const std::size_t hold = static_cast<std::size_t>(period) + 1;
    // The hold reloads at frame 0 with the tracker's time of frame 0, and so on: a new value every 51 frames.
    for (std::size_t n = 0; n < 2048; ++n) ASSERT_EQ(g[n - n % hold], out.left[n]) << n;
    // The delay reads 1000 + 50 samples back; the bus of the right output also averages in nothing else.
    for (std::size_t n = 1100; n < 2048; ++n) ASSERT_NEAR(g[n - 1050], out.right[n], 1e-6) << n;
}

namespace {

// A double-precision two-pole reference with fixed coefficients, as the block path computes them.
std::vector<float> FilterReference(std::uint16_t kind, double f, double q, const std::vector<float>& x) {
    const double invQ = q < 0.01 ? 100.0 : 1.0 / q;
    const double w = std::fabs(f) * static_cast<double>(3.1415927f);
    const double a1 = 2.0 * std::cos(2.0 * w) * std::exp(-w * invQ);
    const double a2 = std::exp(-2.0 * w * invQ);
    const double g = kind == kindLowpass    ? 1.0 - a1 + a2
                     : kind == kindHighpass ? std::cos(w)
                                            : std::cos(w) * std::sqrt(std::max(0.0, 1.0 - a1 + a2));
    double y1 = 0, y2 = 0;
    std::vector<float> out(x.size());
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double y = a1 * y1 - a2 * y2 + g * x[n];
        out[n] = static_cast<float>(kind == kindLowpass    ? 0.5 * y
                                    : kind == kindHighpass ? 0.5 * (y + y2) - y1
                                                           : 2.0 * invQ * (y - y1));
        y2 = y1;
        y1 = y;
    }
    return out;
}

}  // namespace

TEST_P(BothPaths, FiltersFollowTheTwoPoleRecursion) {
    for (const std::uint16_t kind : {kindLowpass, kindHighpass, kindBandpass}) {
        EngineRig rig;
        KindOnLeftInput(rig, kind, GetParam());
        rig.rec->filterFrequency[0] = 1000.0f;
        rig.rec->filterQ[0] = 2.0f;
        rig.Prepare();
        std::vector<float> impulse(1024, 0.0f);
        impulse[0] = 1.0f;
        const Signal out = rig.Run(Signal{impulse, {}});
        const double f = static_cast<double>((1.0f / 44100.0f) * 1000.0f);
        const auto ref = FilterReference(kind, f, 2.0, Guarded(impulse, 512));
        for (std::size_t n = 0; n < ref.size(); ++n) {
            if (kind == kindBandpass && GetParam())
                ASSERT_NEAR(ref[n], out.left[n], 1e-6) << n;  // the per-sample bandpass adds 1e-8 to fn
            else
                ASSERT_EQ(ref[n], out.left[n]) << kind << " " << n;
        }
    }
}

TEST(Filters, DcSettlesAtHalfThroughTheLowpassAndVanishesElsewhere) {
    for (const std::uint16_t kind : {kindLowpass, kindHighpass, kindBandpass}) {
        EngineRig rig;
        KindOnLeftInput(rig, kind, false);
        rig.rec->filterFrequency[0] = 1000.0f;
        rig.rec->filterQ[0] = 1.0f;
        rig.Prepare();
        const Signal out = rig.Run(Signal{std::vector<float>(8192, 1.0f), {}});
        EXPECT_NEAR(kind == kindLowpass ? 0.5f : 0.0f, out.left.back(), 1e-5) << kind;
    }
}

TEST_P(BothPaths, FilterQBelowAHundredthIsFloored) {
    auto run = [&](float q) {
        EngineRig rig;
        KindOnLeftInput(rig, kindLowpass, GetParam());
        rig.rec->filterFrequency[0] = 500.0f;
        rig.rec->filterQ[0] = q;
        rig.Prepare();
        std::vector<float> impulse(512, 0.0f);
        impulse[0] = 1.0f;
        return rig.Run(Signal{impulse, {}}).left;
    };
    const auto floor = run(0.005f);
    EXPECT_EQ(floor, run(0.0f));
    EXPECT_EQ(floor, run(-3.0f));
    EXPECT_EQ(floor, run(0.01f));  // 0.01f lies just below 0.01
    EXPECT_NE(floor, run(0.02f));
}

TEST(Filters, ModulationsActOnlyInTheFramesThatRecompute) {
    // Module 0 turns the left input into a filter-frequency modulation of module 1. Coefficients are computed
    // on frame 0 and then every 161st frame: a step at frame 100 or 150 is heard from frame 161 on.
    auto run = [](std::size_t stepAt) {
        EngineRig rig(1024);
        rig.Route(0, 0, 0);
        rig.Slot(0, 0, 1, modFilterFrequency);
        rig.Module(1, sourceRightInput, kindLowpass);
        rig.rec->filterFrequency[1] = 1000.0f;
        rig.Prepare();
        std::vector<float> control(1024, 0.0f);
        for (std::size_t n = stepAt; n < control.size(); ++n) control[n] = 1.0f;
        return rig.Run(Signal{control, std::vector<float>(1024, 0.5f)}).left;
    };
    const auto a = run(100);
    EXPECT_EQ(a, run(150));
    EXPECT_NE(a, run(170));
    EXPECT_EQ(run(170), run(300));
    EXPECT_NE(a, run(2000));
}
