// Values no sensible program holds, and calls the effect never makes: the engine neither hangs, nor reads or
// writes outside its memory, nor lets a sample that is not finite out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/dsp/EngineRig.h"

using namespace qeltest;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectAllFinite(const Signal& s) {
    for (std::size_t n = 0; n < s.left.size(); ++n) {
        ASSERT_TRUE(std::isfinite(s.left[n])) << n;
        ASSERT_TRUE(std::isfinite(s.right[n])) << n;
    }
}

}  // namespace

TEST(Hardening, PhasesThatAreNotFiniteOrHugeRestartInsideOnePeriod) {
    for (const float phase : {kNaN, kInf, -kInf, 1e30f, -1e30f, 3e9f}) {
        EngineRig rig;
        rig.Module(0, sourceSine, kindNone);
        rig.Prepare();
        rig.rec->oscPhase[0][0] = rig.rec->oscPhase[0][1] = phase;
        const Signal out = rig.Silence(64);
        ExpectAllFinite(out);
        EXPECT_GE(rig.rec->oscPhase[0][0], 0.0f) << phase;
        EXPECT_LT(rig.rec->oscPhase[0][0], 6.2831855f) << phase;
    }
}

TEST(Hardening, HugeFrequenciesAndSkewsEndTheirWraps) {
    for (const float value : {1e30f, -1e30f, kInf, kNaN, 3.0e38f}) {
        EngineRig rig;
        rig.Module(0, sourceSawtooth, kindPhaseSkew);
        rig.rec->oscFrequency[0] = value;
        rig.rec->skewAmount[0] = 0.5f;
        rig.Module(1, sourceSquare, kindPhaseSkew);
        rig.rec->skewAmount[1] = value;
        rig.Module(2, sourceInternalLfo, kindDelay);
        rig.rec->oscFrequency[2] = value;
        rig.rec->timeSamples[2] = 100.0f;
        rig.Module(3, sourceTriangle, kindQuantizer);
        rig.rec->oscFrequency[3] = value;
        rig.Prepare();
        ExpectAllFinite(rig.Silence(256));
    }
}

TEST(Hardening, DelayAndHoldTimesThatAreNotFiniteOrHugeStayInsideTheSlice) {
    for (const float time : {kNaN, kInf, -kInf, 1e30f, -1e30f, 2147483520.0f}) {
        for (const bool perSample : {false, true}) {
            EngineRig rig;
            rig.Module(0, sourceLeftInput, kindDelay);
            rig.Module(1, sourceLeftInput, kindSampleHold);
            rig.Module(2, sourceLeftInput, kindPitchTracker);
            if (perSample) {
                rig.Constant(3, 0.5f);
                rig.Slot(3, 0, 0, modDelayTime);
                rig.Slot(3, 1, 1, modHoldTime);
            }
            rig.Prepare();
            for (int m = 0; m < 3; ++m) rig.rec->timeSamples[m] = time;
            rig.rec->trackerInterval[2] = time;
            ExpectAllFinite(rig.Run(Signal{Ramp(2048), {}}));
        }
    }
}

TEST(Hardening, SampleRatesThatAreNotFinitePositiveOrSaneStillRender) {
    for (const float rate : {kNaN, kInf, -kInf, 0.0f, -44100.0f, 1e30f, 3.0e38f, 1e-30f}) {
        EngineRig rig(512, rate);
        rig.Module(1, sourceSine, kindLowpass);
        rig.Module(2, sourceLeftInput, kindPitchTracker);
        rig.rec->trackerMinLag[2] = 0;
        rig.rec->trackerMaxLag[2] = 0;
        rig.Module(3, sourceSquare, kindPitchTracker);
        rig.Slot(3, 0, 1, modFilterFrequency);
        rig.Slot(3, 1, 4, modDelayTime);
        rig.Module(4, sourceRightInput, kindDelay);
        rig.Prepare();
        const Signal out = rig.Run(Signal{Ramp(2048), {}});
        ExpectAllFinite(out);
        EXPECT_LE(rig.engine->maxLag[2], AQelDsp::kPitchScratchSize) << rate;
        EXPECT_GE(rig.engine->minLag[2], 1) << rate;
    }
}

TEST(Hardening, ANonFiniteSampleLeavesAsZeroAndResetsTheEngine) {
    auto program = [](EngineRig& rig) {
        rig.Module(0, sourceLeftInput, kindLowpass);  // block-rate
        rig.rec->filterFrequency[0] = 1000.0f;
        rig.Module(1, sourceRightInput, kindHighpass);  // per-sample: modulated by module 2
        rig.rec->filterFrequency[1] = 300.0f;
        rig.Constant(2, 0.0f);
        rig.Slot(2, 0, 1, modFilterQ);
        rig.Module(3, sourceLeftInput, kindDelay);
        rig.rec->timeSamples[3] = 64.0f;
        rig.Prepare();
    };
    EngineRig rig;
    program(rig);
    std::vector<float> bad = Ramp(512);
    bad[10] = kInf;
    std::vector<float> badRight = Ramp(512);
    badRight[20] = kNaN;
    const Signal out = rig.Run(Signal{bad, badRight});
    ExpectAllFinite(out);
    EXPECT_EQ(0.0f, out.left[10]);
    EXPECT_EQ(0.0f, out.right[20]);
    EXPECT_TRUE(rig.engine->TakeNonFiniteReset());
    EXPECT_FALSE(rig.engine->TakeNonFiniteReset());
    EXPECT_EQ(0.0, rig.values->filterState[0][0]);  // cleared as by the DSP state reset

    // The next clean block sounds as from a fresh start.
    EngineRig fresh;
    program(fresh);
    fresh.Silence(512);
    const auto clean = Ramp(512, 1.0f / 4096.0f);
    const Signal a = rig.Run(Signal{clean, {}});
    const Signal b = fresh.Run(Signal{clean, {}});
    ExpectAllFinite(a);
    for (std::size_t n = 0; n < 512; ++n) ASSERT_NEAR(b.left[n], a.left[n], 1e-6) << n;
    EXPECT_FALSE(rig.engine->TakeNonFiniteReset());
}

// A module that stays non-finite (here a filter whose Q is not a number) resets the engine once when its first
// sample is silenced, not on every frame: a reset per frame clears the whole delay memory each time, far too slow
// for the audio thread, and holds every healthy module at its first sample after a reset.
TEST(Hardening, AModuleThatStaysNonFiniteResetsTheEngineOnceNotEveryFrame) {
    auto sineOnBusOne = [](EngineRig& rig) {
        rig.Module(1, sourceSine, kindNone);
        rig.rec->oscFrequency[1] = 1000.0f;
        rig.Route(1, 0, 1);
    };
    EngineRig rig, fresh;
    rig.Module(0, sourceLeftInput, kindLowpass);  // block-rate, on bus 0 only
    rig.rec->filterQ[0] = kNaN;
    rig.Route(0, 1, 0);
    sineOnBusOne(rig);
    rig.Prepare();
    fresh.Off(0);
    sineOnBusOne(fresh);
    fresh.Prepare();
    const Signal out = rig.Run(Signal{Ramp(512), {}});
    const Signal expected = fresh.Silence(512);
    ExpectAllFinite(out);
    EXPECT_TRUE(rig.engine->TakeNonFiniteReset());
    EXPECT_EQ(0.0f, out.left[300]);
    // Reset after frame 0, the sine then runs on as from a fresh start.
    for (std::size_t n = 1; n < 512; ++n) ASSERT_EQ(expected.right[n - 1], out.right[n]) << n;
}

TEST(Hardening, BlocksLongerThanTheBuffersAreRenderedInPieces) {
    EngineRig whole(64), pieces(64);
    for (EngineRig* rig : {&whole, &pieces}) {
        rig->Module(1, sourceLeftInput, kindDelay);
        rig->rec->timeSamples[1] = 30.0f;
        rig->Module(2, sourceSawtooth, kindNone);
        rig->Prepare();
    }
    const auto in = Ramp(1000);
    EXPECT_EQ(pieces.Run(Signal{in, {}}, 64).left, whole.Run(Signal{in, {}}, 1000).left);
}

TEST(Hardening, ARecordWhoseSliceLengthDoesNotMatchItsLinesStaysInsideTheMemory) {
    for (const std::uint32_t slice : {1u, 0u, 1u << 19, 0xFFFFFFFFu}) {
        EngineRig rig;
        for (int m = 0; m < 8; ++m) {
            rig.Module(m, sourceLeftInput, m % 2 ? kindPitchTracker : kindDelay);
            rig.rec->timeSamples[m] = 100.0f;
        }
        rig.Slot(7, 0, 0, modDelayTime);  // module 0 per sample
        rig.Prepare();
        rig.rec->delaySliceLength = slice;
        rig.engine->delayMask = 0x7FFFFFFF;
        ExpectAllFinite(rig.Run(Signal{Ramp(2048), {}}));
    }
}

TEST(Hardening, CallsWithoutBuffersOrWithOneChannelAreSafe) {
    EngineRig rig;
    rig.Module(1, sourceRightInput, kindNone);
    rig.Prepare();
    std::vector<float> in(64, 0.5f), out(64, 7.0f);
    float* ins[1] = {in.data()};
    float* outs[1] = {out.data()};
    rig.engine->DoDSPProcessing(ins, outs, 1, 64, 44100.0f, true);
    EXPECT_EQ(0.5f + kGuard, out[0]);

    DspValues values{};
    ourSettingsRecord record{};
    AQelDsp bare(&values);
    bare.settings = &record;
    float* outs2[2] = {out.data(), out.data()};
    float* ins2[2] = {in.data(), in.data()};
    bare.DoDSPProcessing(ins2, outs2, 2, 64, 44100.0f, true);  // no buffers yet: silence
    EXPECT_EQ(0.0f, out[5]);
}

// A one-channel call hands out no slice to channel 1, yet block processing still fills channel 1 of a module
// whose channel 1 is active: it must not write through a slice left from an earlier two-channel block, which
// may by now lie inside another line's slice (or past the memory, once the slices have grown).
TEST(Hardening, AOneChannelCallWritesNoSliceLeftFromAnEarlierBlock) {
    if (EngineRig::kThroughEffect) GTEST_SKIP() << "the effect always renders two channels";
    EngineRig rig;
    for (int m = 0; m < 8; ++m) rig.Module(m, sourceLeftInput, kindDelay);
    rig.Prepare();
    rig.Run(Signal{Ramp(512), {}});  // slices of 2^15: module 1's channel 1 gets the one at 3 x 2^15
    for (int m = 2; m < 8; ++m) rig.Off(m);
    rig.Route(0, 1, 0);  // module 0: channel 0 only
    rig.Route(1, 0, 1);  // module 1 stays off bus 0; its channel 1 is active
    // Module 0's slice is now 2^17 long and holds 3 x 2^15: a stray write there from module 1's channel 1
    // comes 2^15 frames after module 0 wrote the same position, so a delay longer than that reads it.
    rig.rec->timeSamples[0] = 40000.0f;
    rig.Prepare();
    constexpr std::size_t kFrames = 282 * 512;
    std::vector<float> in = Ramp(kFrames), out(kFrames, 0.0f);
    for (std::size_t done = 0; done < kFrames; done += 512) {
        float* ins[1] = {in.data() + done};
        float* outs[1] = {out.data() + done};
        rig.engine->DoDSPProcessing(ins, outs, 1, 512, 44100.0f, true);
    }
    for (std::size_t n = 40000; n < kFrames; ++n) ASSERT_EQ(in[n - 40000], out[n]) << n;  // in, as guarded
}

TEST(Buffers, UpdateBufferSizeReportsChangesAndClearBuffersZeroes) {
    if (EngineRig::kThroughEffect) GTEST_SKIP() << "the engine alone";
    DspValues values{};
    AQelDsp e(&values);
    e.ClearBuffers();  // before any size: only the delay memory
    EXPECT_EQ(0.0f, e.delayMemory[12345]);
    EXPECT_TRUE(e.UpdateBufferSize(256));
    e.moduleBuffer[3][1][10] = 4.0f;
    EXPECT_FALSE(e.UpdateBufferSize(256));
    EXPECT_EQ(4.0f, e.moduleBuffer[3][1][10]);
    e.delayMemory[99] = 1.0f;
    e.ClearBuffers();
    EXPECT_EQ(0.0f, e.moduleBuffer[3][1][10]);
    EXPECT_EQ(0.0f, e.delayMemory[99]);
    EXPECT_TRUE(e.UpdateBufferSize(20000));  // long host blocks are rendered in pieces of the longest buffer
    EXPECT_EQ(AQelDsp::kMaxBufferFrames, e.bufferSize);
    EXPECT_FALSE(e.UpdateBufferSize(20000));
    EXPECT_TRUE(e.UpdateBufferSize(-5));  // refused sizes leave no buffers
    EXPECT_EQ(0, e.bufferSize);
    EXPECT_EQ(nullptr, e.moduleBuffer[0][0]);
}

TEST(Buffers, AResetRequestClearsTheDelayMemoryBeforeTheNextBlock) {
    EngineRig rig;
    rig.Module(0, sourceLeftInput, kindDelay);
    rig.rec->timeSamples[0] = 10.0f;
    rig.Prepare();
    rig.Run(Signal{std::vector<float>(512, 0.5f), {}});
    EXPECT_EQ(1, rig.engine->primed);
    ResetDspState(rig.values, rig.rec);
    std::vector<float> in(1, 0.25f);
    float* p[2] = {in.data(), in.data()};
    rig.engine->DoDSPProcessing(p, p, 2, 0, 44100.0f, true);  // no frames: serves the request, marks primed
    EXPECT_EQ(0, rig.values->resetRequest);
    EXPECT_EQ(1, rig.engine->primed);
    for (int n = 0; n < 1024; ++n) ASSERT_EQ(0.0f, rig.engine->delayMemory[n]);
    EXPECT_EQ(0, rig.values->writePosition);
}

TEST(StateReset, RestartsPhasesExceptTrackersAndLfoDelays) {
    if (EngineRig::kThroughEffect) GTEST_SKIP() << "the engine alone";
    DspValues values{};
    ourSettingsRecord r{};
    for (int m = 0; m < kNumModules; ++m) {
        r.initialPhase[m] = 1.0f + static_cast<float>(m);
        r.oscPhase[m][0] = r.oscPhase[m][1] = -9.0f;
        r.moduleKind[m] = kindNone;
        r.moduleSource[m] = sourceSine;
    }
    r.moduleKind[1] = kindPitchTracker;
    r.moduleKind[2] = kindDelay;
    r.moduleSource[2] = sourceInternalLfo;
    r.moduleSource[3] = sourceInternalLfo;
    values.countdown[5] = 3.0f;
    values.lagSmoothed[2][7] = 9;
    values.filterState[6][3] = 1.5;
    values.modAmountMod[15][1] = 2.0f;
    values.busCount[0] = 3.0f;
    ResetDspState(&values, &r);
    EXPECT_EQ(1.0f, r.oscPhase[0][1]);
    EXPECT_EQ(-9.0f, r.oscPhase[1][0]);
    EXPECT_EQ(0.0f, r.oscPhase[2][1]);
    EXPECT_EQ(4.0f, r.oscPhase[3][0]);
    EXPECT_EQ(1, values.resetRequest);
    EXPECT_EQ(0.0f, values.countdown[5]);
    EXPECT_EQ(0, values.lagSmoothed[2][7]);
    EXPECT_EQ(0.0, values.filterState[6][3]);
    EXPECT_EQ(0.0f, values.modAmountMod[15][1]);
    EXPECT_EQ(3.0f, values.busCount[0]);  // the per-block plan is rebuilt by the engine
}
