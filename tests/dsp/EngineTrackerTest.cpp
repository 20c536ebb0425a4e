// The pitch tracker: oscillator and input sources, the lag filtering, the measurement interval, and the
// bounds that keep every searched lag inside the memory it indexes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/dsp/EngineRig.h"

using namespace qeltest;

namespace {

constexpr float kSr = 44100.0f;
const float kTwoOverSr = 1.0f / kSr + 1.0f / kSr;

// Exactly periodic with a period of 100 samples (an even period keeps the guard's offsets aligned too).
std::vector<float> Period100(std::size_t frames) {
    std::vector<float> x(frames);
    for (std::size_t n = 0; n < frames; ++n) {
        const std::size_t k = n % 100;
        x[n] = (k < 30 ? 0.75f : -0.25f) + static_cast<float>(k) * (1.0f / 512.0f);
    }
    return x;
}

}  // namespace

TEST(PitchTracker, OnAnOscillatorReportsItsFrequencyFromTheFirstFrame) {
    EngineRig rig;
    rig.Module(0, sourceSine, kindPitchTracker);
    rig.rec->oscFrequency[0] = 300.0f;
    rig.Prepare();
    const Signal out = rig.Silence(2048);
    for (std::size_t n = 0; n < out.left.size(); ++n) ASSERT_EQ(300.0f * kTwoOverSr, out.left[n]) << n;
    EXPECT_EQ(300.0f, rig.rec->trackedPitch[0][0]);
}

TEST(PitchTracker, MeasuresAnInputOfKnownPeriodThroughItsSmoothing) {
    // The first measurement comes once the window holds the signal; then the smoothing walks up from the
    // longest lag: sr/150 three times, sr/175, sr/125, then sr/100 for good.
    for (const bool viaAudioInput : {false, true}) {
        EngineRig rig;
        int tracker = 0;
        if (viaAudioInput) {
            // A tracker without a source of its own searches what it is sent.
            rig.Route(0, 0, 0);
            rig.Slot(0, 0, 1, modAudioInput);
            rig.Module(1, sourceNone, kindPitchTracker);
            tracker = 1;
        } else {
            rig.Module(0, sourceLeftInput, kindPitchTracker);
        }
        rig.Prepare();
        rig.values->countdown[2 * tracker] = rig.values->countdown[2 * tracker + 1] = 1000.0f;
        const std::size_t first = 1000, interval = 1765;
        const auto in = Period100(first + 8 * interval);
        const Signal out = rig.Run(Signal{in, {}});
        const float lags[] = {150, 150, 150, 175, 125, 100, 100, 100};
        for (int k = 0; k < 8; ++k) {
            const std::size_t n = first + k * interval;
            EXPECT_EQ((kSr / lags[k]) * kTwoOverSr, out.left[n]) << "measurement " << k;
            EXPECT_EQ(out.left[n], out.left[n + interval - 1]) << "held until the next one";
        }
        EXPECT_EQ(100, rig.values->lagHistory[0][2 * tracker]);
    }
}

TEST(PitchTracker, ReportsFifteenHertzInTheFirstFourThousandFramesAfterAReset) {
    EngineRig rig(4096);
    rig.Module(0, sourceLeftInput, kindPitchTracker);
    rig.Prepare();
    const Signal out = rig.Run(Signal{Period100(8192), {}});
    for (std::size_t n = 0; n < 4096; ++n) ASSERT_EQ(15.0f * kTwoOverSr, out.left[n]) << n;
    // The history was updated all the same; the next block's measurement reports a real lag.
    EXPECT_NE(15.0f * kTwoOverSr, out.left[5295]);
    EXPECT_EQ(rig.rec->trackedPitch[0][0] * kTwoOverSr, out.left[8191]);
}

TEST(PitchTracker, MeasuresEveryIntervalPlusOneFrames) {
    EngineRig rig;
    rig.Module(0, sourceSine, kindPitchTracker);
    rig.rec->trackerInterval[0] = 1764.0f;
    rig.Prepare();
    rig.Silence(1);
    EXPECT_EQ(1764.0f, rig.values->countdown[0]);
    rig.Silence(1764);
    EXPECT_EQ(0.0f, rig.values->countdown[0]);
    rig.Silence(1);  // frame 1765 measures
    EXPECT_EQ(1764.0f, rig.values->countdown[0]);
}

TEST(PitchTracker, RelativeTimeModulationOfMinusOneMeasuresEveryFrame) {
    EngineRig rig;
    rig.Constant(0, -1.0f);
    rig.Slot(0, 0, 1, modDelayTime);
    rig.Module(1, sourceSine, kindPitchTracker);
    rig.Prepare();
    for (int n = 0; n < 5; ++n) {
        rig.Silence(1);
        EXPECT_EQ(0.0f, rig.values->countdown[2]);
    }
}

TEST(PitchTracker, EqualDifferencesPickTheShortestLag) {
    EngineRig rig;
    rig.Module(0, sourceLeftInput, kindPitchTracker);
    rig.Prepare();
    rig.Silence(512);
    EXPECT_EQ(40, rig.values->lagHistory[0][0]);  // silence: every even lag compares equal
}

// --- Bounds (the tracker never searches a lag below 1 or outside its scratch) ---------------------------

TEST(PitchTracker, HighSampleRatesKeepLagsInsideTheScratch) {
    for (const std::int32_t maxLag : {0, 5000}) {
        EngineRig rig(8192, 192000.0f);
        rig.Module(0, sourceLeftInput, kindPitchTracker);
        rig.rec->trackerMaxLag[0] = maxLag;
        rig.rec->trackerMinLag[0] = 0;
        rig.rec->trackerInterval[0] = 100.0f;
        rig.Prepare();
        rig.Run(Signal{Period100(3 * 8192), {}});
        EXPECT_EQ(4096, rig.engine->amdfWindow);
        EXPECT_EQ(AQelDsp::kPitchScratchSize, rig.engine->maxLag[0]);
        EXPECT_EQ(192, rig.engine->minLag[0]);
        EXPECT_LT(rig.values->lagHistory[0][0], AQelDsp::kPitchScratchSize);
    }
}

TEST(PitchTracker, AnEmptySearchRangeHoldsTheLastPitch) {
    // Blocks of one or two frames leave a window of 0 or 1 samples: nothing can be searched.
    for (const long block : {1L, 2L}) {
        EngineRig rig(block);
        rig.Module(0, sourceLeftInput, kindPitchTracker);
        rig.Prepare();
        rig.rec->trackedPitch[0][0] = rig.rec->trackedPitch[0][1] = 123.0f;
        const Signal out = rig.Run(Signal{Period100(400), {}});
        for (float y : out.left) ASSERT_EQ(123.0f * kTwoOverSr, y) << block;
        EXPECT_EQ(1, rig.engine->minLag[0]);
        EXPECT_EQ(0, rig.values->lagHistory[0][0]);
    }
}

TEST(PitchTracker, ANarrowRangeNeverSearchesLagsBelowOne) {
    EngineRig rig;
    rig.Module(0, sourceLeftInput, kindPitchTracker);
    rig.rec->trackerMaxLag[0] = 8;
    rig.rec->trackerMinLag[0] = 20;  // corrected to 8 - 10, then raised to 1
    rig.rec->trackerInterval[0] = 10.0f;
    rig.Prepare();
    std::vector<float> in(2048);
    for (std::size_t n = 0; n < in.size(); ++n) in[n] = (n % 6) < 3 ? 0.5f : -0.5f;
    rig.Run(Signal{in, {}});
    EXPECT_EQ(1, rig.engine->minLag[0]);
    EXPECT_EQ(6, rig.values->lagHistory[0][0]);
}

TEST(PitchTracker, SearchBoundsFollowTheBlockAndTheRecord) {
    struct Case {
        long block;
        std::int32_t minLagField, maxLagField;
        std::int32_t window, minLag, maxLag;
    };
    const Case cases[] = {
        {512, 40, 882, 256, 40, 256},   {4096, 40, 882, 1102, 40, 882}, {512, 3, 200, 256, 5, 200},
        {512, 300, 882, 256, 246, 256}, {512, 0, 200, 256, 44, 200},    {512, 40, 0, 256, 40, 256},
    };
    for (const Case& c : cases) {
        EngineRig rig(c.block);
        rig.Module(0, sourceLeftInput, kindPitchTracker);
        rig.rec->trackerMinLag[0] = c.minLagField;
        rig.rec->trackerMaxLag[0] = c.maxLagField;
        rig.Prepare();
        rig.Run(Signal{std::vector<float>(static_cast<std::size_t>(c.block), 0.0f), {}});
        EXPECT_EQ(c.window, rig.engine->amdfWindow) << c.block;
        EXPECT_EQ(c.minLag, rig.engine->minLag[0]) << c.minLagField;
        EXPECT_EQ(c.maxLag, rig.engine->maxLag[0]) << c.maxLagField;
    }
}
