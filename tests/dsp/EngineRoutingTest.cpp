// Modulation routing, pan, the per-block plan and the independence of the output from the block size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/dsp/EngineRig.h"

using namespace qeltest;

namespace {

// Module 1 takes the left input (0.5); module 0 sends it the constant v through slot 0.
std::vector<float> ModulatedHalf(std::uint16_t type, float v, float amount, float second = 0.0f,
                                 bool twoSenders = false) {
    EngineRig rig;
    rig.Constant(0, v);
    rig.Slot(0, 0, 1, type, amount);
    rig.Module(1, sourceLeftInput, kindNone);
    if (twoSenders) {
        rig.Constant(2, second);
        rig.Slot(2, 0, 1, type, amount);
    }
    rig.Prepare();
    return rig.Run(Signal{std::vector<float>(8, 0.5f), {}}).left;
}

}  // namespace

TEST(Modulation, AmplitudeMapsTheSenderToAGainFromZeroToOne) {
    EXPECT_EQ(0.0f, ModulatedHalf(modAmplitude, -1.0f, 1.0f)[0]);
    EXPECT_EQ(0.5f, ModulatedHalf(modAmplitude, 1.0f, 1.0f)[0]);
    EXPECT_EQ(0.25f, ModulatedHalf(modAmplitude, 0.0f, 1.0f)[0]);
    // Two senders of gain 0.5: the gains multiply. Module 2 arrives one frame late, so look at frame 1 on.
    const auto both = ModulatedHalf(modAmplitude, 0.0f, 1.0f, 0.0f, true);
    EXPECT_EQ(0.125f, both[3]);
}

TEST(Modulation, RingUsesTheValueItselfAsTheGain) {
    EXPECT_EQ(0.5f, ModulatedHalf(modRing, 0.5f, 2.0f)[0]);
    EXPECT_EQ(-0.125f, ModulatedHalf(modRing, -0.25f, 1.0f)[0]);
}

TEST(Modulation, AudioInputsAreAveragedWithTheModulesOwnSignal) {
    // One sender into an input module: the average of the input and the sent value.
    EXPECT_EQ((0.5f + 0.25f) * 0.5f, ModulatedHalf(modAudioInput, 0.25f, 1.0f)[0]);
    // Two senders into a sourceNone module: their average.
    EngineRig rig;
    rig.Constant(0, 0.25f);
    rig.Slot(0, 0, 2, modAudioInput);
    rig.Constant(1, 0.75f);
    rig.Slot(1, 0, 2, modAudioInput);
    rig.Module(2, sourceNone, kindNone);
    rig.Prepare();
    const auto out = rig.Silence(4).left;
    EXPECT_EQ(0.5f, out[0]);
    EXPECT_EQ(0.5f, rig.engine->inputNorm[2]);
    EXPECT_EQ(0.0f, rig.engine->inputNorm[1]);  // no own signal, nothing received
}

TEST(Modulation, SlotAmountModulationScalesTheTargetsSlot) {
    auto run = [](float v) {
        EngineRig rig;
        rig.Constant(0, v);
        rig.Slot(0, 0, 1, modSlot0Amount);
        rig.Constant(1, 0.25f);
        rig.Slot(1, 0, 2, modAudioInput, 0.5f);
        rig.Module(2, sourceNone, kindNone);
        rig.Prepare();
        return rig.Silence(4).left[0];
    };
    EXPECT_EQ(0.125f, run(0.0f));
    EXPECT_EQ(0.25f, run(1.0f));  // v x a = 1 doubles slot 0's amount
}

TEST(Modulation, FilterQModulationScalesByTheTargetQ) {
    auto run = [](float q, float mod) {
        EngineRig rig;
        rig.Constant(0, mod);
        rig.Slot(0, 0, 1, mod == 0.0f ? 7 : modFilterQ);
        rig.Module(1, sourceLeftInput, kindLowpass);
        rig.rec->filterFrequency[1] = 2000.0f;
        rig.rec->filterQ[1] = q;
        rig.Prepare();
        std::vector<float> impulse(256, 0.0f);
        impulse[0] = 1.0f;
        return rig.Run(Signal{impulse, {}}).left;
    };
    EXPECT_EQ(run(4.0f, 0.0f), run(2.0f, 1.0f));
}

TEST(Modulation, SendersReachHigherModulesInTheSameFrameAndLowerOnesOneFrameLater) {
    for (const int target : {1, 5}) {
        EngineRig rig;
        rig.Off(0);
        rig.Module(3, sourceLeftInput, kindNone);  // sends its input to the target
        rig.Route(3, 0, 0);
        rig.Slot(3, 0, target, modAudioInput);
        rig.Module(target, sourceNone, kindNone);
        rig.Prepare();
        const auto in = Ramp(64);
        const auto out = rig.Run(Signal{in, {}}).left;
        for (std::size_t n = 1; n < 64; ++n) {
            const std::size_t from = target > 3 ? n : n - 1;
            ASSERT_EQ(guarded(in[from], from), out[n]) << target << " " << n;
        }
    }
}

TEST(Modulation, SlotsWithoutAValidEnabledTargetSendNothing) {
    for (const int target : {8, -1, 17177}) {
        EXPECT_EQ(0.5f, [&] {
            EngineRig rig;
            rig.Constant(0, -1.0f);
            rig.Slot(0, 0, target, modAmplitude);
            rig.Slot(0, 1, 1, modNone);
            rig.Module(1, sourceLeftInput, kindNone);
            rig.Prepare();
            return rig.Run(Signal{std::vector<float>(4, 0.5f), {}}).left[1];
        }()) << target;
    }
    // A target whose enabled word is 2 runs but receives nothing.
    EngineRig rig;
    rig.Constant(0, -1.0f);
    rig.Slot(0, 0, 1, modAmplitude);
    rig.Module(1, sourceLeftInput, kindNone);
    rig.rec->moduleEnabled[1] = 2;
    rig.Prepare();
    EXPECT_EQ(0.5f, rig.Run(Signal{std::vector<float>(4, 0.5f), {}}).left[1]);
}

TEST(Pan, TheAveragePanValueSpreadsEachChannelOverTheRoutedBuses) {
    struct Case {
        float pan, left, right;
    };
    // Channel 0 carries 0.5, channel 1 carries 0.25; each bus counts both channels, so it halves their sum.
    const Case cases[] = {{1.0f, 0.0f, 0.375f},
                          {-1.0f, 0.375f, 0.0f},
                          {0.0f, 0.1875f, 0.1875f},
                          {3.0f, 0.0f, 0.375f},
                          {-3.0f, 0.375f, 0.0f}};
    for (const Case& c : cases) {
        EngineRig rig;
        rig.Constant(0, c.pan);
        rig.Slot(0, 0, 1, modPan);
        rig.Module(1, sourceStereoInput, kindNone);
        rig.Prepare();
        const Signal out = rig.Run(Signal{std::vector<float>(4, 0.5f), std::vector<float>(4, 0.25f)});
        EXPECT_EQ(2.0f, rig.values->busCount[0]);
        EXPECT_EQ(2.0f, rig.values->busCount[1]);
        EXPECT_EQ(c.left, out.left[0]) << c.pan;
        EXPECT_EQ(c.right, out.right[0]) << c.pan;
    }
}

TEST(Planning, CountsNormalisersSlicesAndBusGains) {
    EngineRig rig;
    rig.Off(0);
    for (const int m : {1, 4, 6}) rig.Module(m, sourceLeftInput, kindDelay);
    rig.Route(4, 1, 0);  // channel 1 idle, still takes its slice
    rig.Module(2, sourceStereoInput, kindEnvelopeFollower);
    rig.rec->timeSamples[2] = 0.5f;
    rig.Module(3, sourceSine, kindPitchTracker);
    rig.Slot(3, 0, 2, modAudioInput);
    rig.Slot(3, 1, 5, modDelayTime);
    rig.Module(5, sourceNone, kindNone);
    rig.Slot(6, 0, 2, modAudioInput);
    rig.Slot(6, 1, 0, modAudioInput);  // module 0 is off: counts nowhere
    rig.Prepare();
    rig.Silence(1);
    AQelDsp& e = *rig.engine;
    const float* base = e.delayMemory;
    const long len = 1 << 16;
    EXPECT_EQ(base + 0 * len, e.delaySlice[1][0]);
    EXPECT_EQ(base + 1 * len, e.delaySlice[1][1]);
    EXPECT_EQ(base + 2 * len, e.delaySlice[3][0]);  // the tracker at index 3
    EXPECT_EQ(base + 4 * len, e.delaySlice[4][0]);
    EXPECT_EQ(base + 5 * len, e.delaySlice[4][1]);
    EXPECT_EQ(base + 7 * len, e.delaySlice[6][1]);
    EXPECT_EQ(nullptr, e.delaySlice[2][0]);
    EXPECT_EQ(1.0f, e.envelopeNorm[2]);
    EXPECT_FLOAT_EQ(1.0f / 3.0f, e.inputNorm[2]);
    EXPECT_EQ(0.0f, e.inputNorm[5]);
    EXPECT_EQ(2, rig.values->audioInCount[2 * 2]);
    EXPECT_EQ(0, rig.values->audioInCount[0]);
    EXPECT_EQ(1, rig.values->trackerTimeModCount[2 * 5]);
    EXPECT_EQ(0, rig.values->timeModCount[2 * 5]);
    // Buses: modules 1, 2, 3, 5, 6 on both; module 4 on bus 0 only.
    EXPECT_EQ(6.0f, rig.values->busCount[0]);
    EXPECT_EQ(5.0f, rig.values->busCount[1]);
    EXPECT_EQ(0.2f, rig.values->busGain[1]);
}

TEST(Planning, NoEnabledModuleLeavesBothBusesSilent) {
    EngineRig rig;
    rig.Off(0);
    rig.Prepare();
    rig.Silence(1);
    EXPECT_EQ(0.0f, rig.values->busCount[0]);
    EXPECT_EQ(0.0f, rig.values->busGain[0]);
    EXPECT_EQ(0.0f, rig.values->busGain[1]);
}

namespace {

// A busy program whose output does not depend on how the host cuts its blocks: oscillators, noise,
// modulations, and block-rate delay, envelope, hold and power modules (no per-sample filter, no tracker).
void BusyProgram(EngineRig& rig) {
    rig.Module(0, sourceStereoInput, kindDelay);
    rig.rec->timeSamples[0] = 300.0f;
    rig.Module(1, sourceTriangle, kindNone);
    rig.rec->oscFrequency[1] = 3.0f;
    rig.Route(1, 0, 0);
    rig.Slot(1, 0, 2, modAmplitude, 0.8f);
    rig.Slot(1, 1, 4, modDelayTime, 0.1f);
    rig.Module(2, sourceSawtooth, kindSampleHold);
    rig.rec->oscFrequency[2] = 220.0f;
    rig.rec->timeSamples[2] = 37.0f;
    rig.Module(3, sourceMonoInput, kindEnvelopeFollower);
    rig.rec->timeSamples[3] = 200.0f;
    rig.rec->envelopeDecay[3] = 0.995f;
    rig.Route(3, 0, 0);
    rig.Slot(3, 0, 5, modRing);
    rig.Module(4, sourceLeftInput, kindDelay);
    rig.rec->timeSamples[4] = 120.25f;
    rig.Module(5, sourceNoise, kindPower);
    rig.rec->powerExponent[5] = -1.5f;
    rig.Module(6, sourceRightInput, kindDcOffset);
    rig.rec->dcOffset[6] = 0.125f;
    rig.Slot(6, 0, 7, modPan, 0.5f);
    rig.Module(7, sourceSquare, kindPhaseSkew);
    rig.rec->skewAmount[7] = 0.3f;
    rig.Prepare();
}

}  // namespace

TEST(BlockSize, OutputDoesNotDependOnHowTheBlockIsCut) {
    const auto left = Ramp(4096, 1.0f / 2048.0f);
    std::vector<float> right(4096);
    for (std::size_t n = 0; n < right.size(); ++n) right[n] = std::sin(static_cast<float>(n) * 0.01f) * 0.5f;
    Signal reference;
    for (const long block : {512L, 64L, 256L, 2L}) {
        EngineRig rig(512);
        BusyProgram(rig);
        const Signal out = rig.Run(Signal{left, right}, block);
        if (block == 512) {
            reference = out;
            continue;
        }
        EXPECT_EQ(reference.left, out.left) << block;
        EXPECT_EQ(reference.right, out.right) << block;
    }
}

TEST(Modulation, TrackersSetFrequenciesAbsolutely) {
    // A tracker on its own 220 Hz sine sets module 1's oscillator to 220 Hz whatever its own frequency.
    EngineRig rig;
    rig.Module(0, sourceSine, kindPitchTracker);
    rig.rec->oscFrequency[0] = 220.0f;
    rig.Route(0, 0, 0);
    rig.Slot(0, 0, 1, modFrequency);
    rig.Module(1, sourceSine, kindNone);
    rig.rec->oscFrequency[1] = 1000.0f;
    rig.Prepare();
    rig.Silence(5);
    EXPECT_EQ(220.0f, rig.engine->currentOscFrequency);  // module 1, the last oscillator of the frame

    // A tracker at 1000 Hz sets a 40 Hz lowpass to 1000 Hz: the same as a lowpass at 1000 Hz.
    auto lowpass = [](bool tracked) {
        EngineRig r;
        r.Module(0, sourceSine, kindPitchTracker);
        r.rec->oscFrequency[0] = 1000.0f;
        r.Route(0, 0, 0);
        r.Slot(0, 0, 1, tracked ? modFilterFrequency : 7);
        r.Module(1, sourceLeftInput, kindLowpass);
        r.rec->filterFrequency[1] = tracked ? 40.0f : 1000.0f;
        r.Prepare();
        std::vector<float> impulse(600, 0.0f);
        impulse[0] = 1.0f;
        return r.Run(Signal{impulse, {}}).left;
    };
    EXPECT_EQ(lowpass(false), lowpass(true));
}

TEST(Modulation, HoldTimeAndSlotOneAmountScaleTheirTargets) {
    // A relative hold-time sum of 1 doubles a hold of 5: a new value every 11 frames.
    EngineRig rig;
    rig.Constant(0, 1.0f);
    rig.Slot(0, 0, 1, modHoldTime);
    rig.Module(1, sourceLeftInput, kindSampleHold);
    rig.rec->timeSamples[1] = 5.0f;
    rig.Prepare();
    const auto in = Ramp(200);
    const auto out = rig.Run(Signal{in, {}}).left;
    for (std::size_t n = 0; n < in.size(); ++n) ASSERT_EQ(guarded(in[n - n % 11], n - n % 11), out[n]) << n;

    // modSlot1Amount: v x a = 1 doubles slot 1's amount for the frame.
    auto run = [](float v) {
        EngineRig r;
        r.Constant(0, v);
        r.Slot(0, 0, 1, modSlot1Amount);
        r.Constant(1, 0.25f);
        r.Slot(1, 1, 2, modAudioInput, 0.5f);
        r.Module(2, sourceNone, kindNone);
        r.Prepare();
        return r.Silence(4).left[0];
    };
    EXPECT_EQ(0.125f, run(0.0f));
    EXPECT_EQ(0.25f, run(1.0f));
}
