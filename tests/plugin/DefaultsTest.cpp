// Record defaults, sample-rate rescaling, delay slicing and the normalisation of a record that becomes current.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "dsp/AQelDsp.h"
#include "dsp/DspValues.h"
#include "tests/plugin/InProcess.h"

namespace {

// The fixture tests write into bank slot 5 with emptyRecord and then make it current with
// loadpreset, so normalisation runs on a record whose every field the test chose.
constexpr long kSpare = 5;  // a bank slot the tests fill with their own record

// An empty program at 44100 Hz in bank slot index, not yet current.
ourSettingsRecord& emptyRecord(AQel& q, long index = kSpare) {
    // A reference into the bank, not a copy: whatever loadpreset or DspReset later rewrites in
    // place is visible through the returned record.
    ourSettingsRecord& r = q.presetBank[index];
    q.CreateEmptySettings(&r, 2);
    r.sampleRate = 44100;
    return r;
}

// The 0xAB fill marks every byte first, so any field still reading 0xAB, 0xABAB or 0xABABABAB
// afterwards proves CreateEmptySettings never wrote it.
TEST(Defaults, EmptyProgramHasTheDefaultsAndLeavesTheRestAlone) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord r;
    std::memset(&r, 0xAB, sizeof r);
    q.CreateEmptySettings(&r, 2);
    EXPECT_EQ(r.recordVersion, 6);
    EXPECT_EQ(r.recordMagic, 314159265u);
    EXPECT_EQ(r.recordFlags, 0x300);
    EXPECT_EQ(r.sampleRate, 44100);
    for (int m = 0; m < kNumModules; ++m) {
        SCOPED_TRACE(m);
        // Each module's two modulation targets point at the next module, wrapping through eight:
        // module 0 targets 1 and module 7 targets 0.
        EXPECT_EQ(r.modTarget[m][0], (m + 1) % 8);
        EXPECT_EQ(r.modTarget[m][1], (m + 1) % 8);
        EXPECT_EQ(r.modType[m][0], modNone);
        EXPECT_EQ(r.modAmount[m][1], 1.0f);
        EXPECT_EQ(r.envelopeDecay[m], 0.98f);
        EXPECT_EQ(r.rateUnitApplied[m], 1);
        EXPECT_EQ(r.filterFrequency[m], 40.0f);
        EXPECT_EQ(r.filterQ[m], 1.0f);
        EXPECT_EQ(r.oscFrequency[m], 440.0f);
        EXPECT_EQ(r.moduleWordA[m], 9);
        EXPECT_EQ(r.moduleFloatA[m], 1.0f);
        EXPECT_EQ(r.moduleWordB[m], 4);
        EXPECT_EQ(r.moduleEnabled[m], m == 0 ? 1 : 0);
        EXPECT_EQ(r.trackerMinLag[m], 40);
        // The tracker interval is 40 ms at the default rate: 44100 × 0.04 = 1764 samples.
        EXPECT_EQ(r.trackerInterval[m], 44100.0f * 0.04f);
        EXPECT_EQ(r.trackerMaxLag[m], 200);
        EXPECT_EQ(r.powerExponent[m], 40.0f);
        EXPECT_EQ(r.moduleKind[m], kindNone);
        EXPECT_EQ(r.quantizeStep[m], 1.0f);
        EXPECT_EQ(r.timeSamples[m], 0.0f);
        EXPECT_EQ(r.moduleSource[m], sourceLeftInput);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(r.outputRoute[m][c], 1);
            EXPECT_EQ(r.outputLevel[m][c], 1.0f);
            EXPECT_EQ(r.oscPhase[m][c], 0.0f);
            EXPECT_EQ(r.trackedPitch[m][c], 0.0f);
        }
    }
    for (auto& targets : r.sliderTarget)
        for (auto code : targets) EXPECT_EQ(code, 0);
    // Fields the defaults do not own keep what the record held.
    EXPECT_EQ(r.pad0[0], 0xAB);
    EXPECT_EQ(static_cast<unsigned char>(r.programName[0]), 0xAB);
    EXPECT_EQ(static_cast<unsigned char>(r.description[10]), 0xAB);
    // The slice length is derived later by normalisation, so the defaults leave it alone.
    EXPECT_EQ(r.delaySliceLength, 0xABABABABu);
    EXPECT_EQ(r.rateUnit[3], 0xABAB);
    EXPECT_EQ(r.oscFreqAbsCount[2][1], 0xABAB);
}

// With one channel, only index 0 of the per-channel arrays is set; channel 1 keeps the fill
// pattern.
TEST(Defaults, OneChannelLeavesChannelOneAlone) {
    InProcessHost host;
    ourSettingsRecord r;
    std::memset(&r, 0xAB, sizeof r);
    host.qel().CreateEmptySettings(&r, 1);
    EXPECT_EQ(r.outputRoute[4][0], 1);
    EXPECT_EQ(r.outputRoute[4][1], 0xABAB);
}

// The record is stored at 44100 Hz and loaded at 48000 Hz, so every timed value is multiplied by
// 48000 / 44100 ≈ 1.0884.
TEST(Normalise, RescalesToTheHostRate) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.moduleKind[0] = kindDelay;
    r.timeSamples[0] = 4410.0f;
    r.moduleKind[1] = kindDcOffset;  // not a timed kind: its time stays
    r.timeSamples[1] = 100.0f;
    r.moduleKind[2] = kindEnvelopeFollower;
    r.timeSamples[2] = 441.0f;
    host.setSampleRate(48000.0f);
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    const float ratio = 48000.0f / 44100.0f;
    EXPECT_EQ(r.sampleRate, 48000);
    // 4410 × 1.0884 gives 4800 samples, so 100 ms stays 100 ms at the new rate.
    EXPECT_EQ(r.timeSamples[0], 4410.0f * ratio);
    EXPECT_NEAR(r.timeSamples[0], 4800.0f, 0.01f);
    EXPECT_EQ(r.timeSamples[1], 100.0f);
    // Lags are truncated, not rounded: 40 × 1.0884 ≈ 43.54 gives 43, and 200 × 1.0884 ≈ 217.69
    // gives 217.
    EXPECT_EQ(r.trackerMinLag[3], 43);
    EXPECT_EQ(r.trackerMaxLag[3], 217);
    EXPECT_EQ(r.trackerInterval[3], (44100.0f * 0.04f) * ratio);
    // The envelope decay is recomputed from the rescaled time so that the envelope halves over
    // that many samples: exp(ln 0.5 / 480).
    EXPECT_EQ(r.envelopeDecay[2], static_cast<float>(std::exp(std::log(0.5) / (441.0f * ratio))));
    EXPECT_EQ(r.envelopeDecay[3], 0.95f);  // no time: the fixed factor
    EXPECT_EQ(q.hostSampleRate, 48000);
}

// When the record's rate already matches the host rate, loading keeps a hand-set decay even though
// a time is present.
TEST(Normalise, SameRateRescalesNothing) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.moduleKind[0] = kindEnvelopeFollower;
    r.timeSamples[0] = 441.0f;
    r.envelopeDecay[0] = 0.123f;
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    EXPECT_EQ(r.envelopeDecay[0], 0.123f);
    EXPECT_EQ(r.timeSamples[0], 441.0f);
}

// A stored rate of 0 is replaced by the host rate without rescaling times, yet the decay is still
// derived from the time: exp(ln 0.5 / 1000).
TEST(Normalise, RecordAtRateZeroTakesTheHostRateWithoutRescaling) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.sampleRate = 0;
    r.moduleKind[0] = kindDelay;
    r.timeSamples[0] = 1000.0f;
    r.envelopeDecay[0] = 0.5f;
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    EXPECT_EQ(r.sampleRate, 44100);
    EXPECT_EQ(r.timeSamples[0], 1000.0f);
    EXPECT_EQ(r.envelopeDecay[0], static_cast<float>(std::exp(std::log(0.5) / 1000.0)));
}

// Flag bit 0x002 marks a mono record, and loading turns module 0 into a stereo-input module.
// Channel 1 copies channel 0's route and level only when that route is 1; routes 2 and 0 leave the
// right route at 0 and the level at 0.3.
TEST(Normalise, MonoRecordBecomesStereo) {
    struct Case {
        std::uint16_t routeLeft;
        std::uint16_t expectRight;
    };
    for (const Case c : {Case{1, 1}, Case{2, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.routeLeft);
        InProcessHost host;
        AQel& q = host.qel();
        ourSettingsRecord& r = emptyRecord(q);
        r.recordFlags = 0x002;
        r.outputRoute[0][0] = c.routeLeft;
        r.outputRoute[0][1] = 0;
        r.outputLevel[0][0] = 0.8f;
        r.outputLevel[0][1] = 0.3f;
        r.moduleSource[1] = sourceLeftInput;  // module 1 is off: untouched
        r.outputRoute[1][1] = 7;
        ASSERT_TRUE(q.loadpreset(kSpare, true));
        // Loading sets bits 0x300 and keeps the existing bits: 0x002 becomes 0x302.
        EXPECT_EQ(r.recordFlags, 0x302);
        EXPECT_EQ(r.moduleSource[0], sourceStereoInput);
        EXPECT_EQ(r.outputRoute[0][1], c.expectRight);
        EXPECT_EQ(r.outputLevel[0][1], c.expectRight ? 0.8f : 0.3f);
        EXPECT_EQ(r.moduleSource[1], sourceLeftInput);
        EXPECT_EQ(r.outputRoute[1][1], 7);
    }
}

// Without bit 0x002 the layout is kept: 0x105 only gains 0x200, becoming 0x305, and source and
// routes stay as stored.
TEST(Normalise, StereoRecordKeepsItsLayoutAndStateBits) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.recordFlags = 0x105;
    r.outputRoute[0][1] = 0;
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    EXPECT_EQ(r.recordFlags, 0x305);
    EXPECT_EQ(r.moduleSource[0], sourceLeftInput);
    EXPECT_EQ(r.outputRoute[0][1], 0);
}

// The delay memory is shared out among the enabled delay and pitch-tracker lines, with the line
// count rounded up to a power of two: 1 line gives 2^18, 3 lines count as 4 and give 2^16, and 5
// count as 8 and give 2^15. Each such module's time is then capped at slice minus block size, here
// 2^18 − 512 = 261632 for one line. Disabled delays neither count nor get capped, and zero lines
// give a slice of 1 with mask 1.
TEST(DelayLimit, SlicesTheDelayMemoryByLines) {
    struct Case {
        int delays, trackers, disabledDelays;
        std::uint32_t slice;
    };
    const Case cases[] = {{0, 0, 0, 1},        {0, 0, 3, 1},        {1, 0, 0, 1u << 18}, {1, 1, 0, 1u << 17},
                          {2, 1, 0, 1u << 16}, {4, 0, 0, 1u << 16}, {3, 2, 0, 1u << 15}, {8, 0, 0, 1u << 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delays << " delays, " << c.trackers << " trackers");
        InProcessHost host;
        host.setBlockSize(512);
        AQel& q = host.qel();
        ourSettingsRecord& r = emptyRecord(q);
        int m = 0;
        auto add = [&](std::uint16_t kind, std::uint16_t enabled) {
            r.moduleKind[m] = kind;
            r.moduleEnabled[m] = enabled;
            r.timeSamples[m] = 1.0e6f;
            ++m;
        };
        for (int i = 0; i < c.delays; ++i) add(kindDelay, 1);
        for (int i = 0; i < c.trackers; ++i) add(kindPitchTracker, 1);
        for (int i = 0; i < c.disabledDelays; ++i) add(kindDelay, 0);
        ASSERT_TRUE(q.loadpreset(kSpare, true));
        EXPECT_EQ(r.delaySliceLength, c.slice);
        EXPECT_EQ(q.dspEngine->delayMask, c.slice == 1 ? 1 : static_cast<std::int32_t>(c.slice - 1));
        for (int k = 0; k < c.delays + c.trackers; ++k)
            EXPECT_EQ(r.timeSamples[k], static_cast<float>(static_cast<std::int64_t>(c.slice) - 512));
        for (int k = c.delays + c.trackers; k < m; ++k) EXPECT_EQ(r.timeSamples[k], 1.0e6f);  // off: untouched
    }
}

// The cap is slice minus block size with no floor, so a block of 2^18 + 5 drives the time to −5.
TEST(DelayLimit, BlockAsLongAsTheSliceMakesTheLimitNegative) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.moduleKind[0] = kindDelay;
    r.timeSamples[0] = 10.0f;
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    host.setBlockSize((1 << 18) + 5);
    EXPECT_EQ(r.timeSamples[0], -5.0f);
}

// The cap is reapplied on a block size change, 2^18 − 4096 = 258048. The rate change to 96000 then
// rescales it to about 561700, and the cap brings it back to 258048.
TEST(DelayLimit, AppliedAgainWhenBlockSizeOrRateChanges) {
    InProcessHost host;
    AQel& q = host.qel();
    host.setBlockSize(64);
    ourSettingsRecord& r = emptyRecord(q);
    r.moduleKind[0] = kindDelay;
    r.timeSamples[0] = static_cast<float>((1 << 18) - 64);
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    EXPECT_EQ(r.timeSamples[0], static_cast<float>((1 << 18) - 64));
    host.setBlockSize(4096);
    EXPECT_EQ(r.timeSamples[0], static_cast<float>((1 << 18) - 4096));
    host.setSampleRate(96000.0f);
    host.resume();
    EXPECT_EQ(r.sampleRate, 96000);
    EXPECT_EQ(r.timeSamples[0], static_cast<float>((1 << 18) - 4096));
}

// A quantizer step of zero, of either sign, is replaced by 0.05; nonzero steps are kept.
TEST(Normalise, QuantizerStepZeroBecomesAStep) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.quantizeStep[0] = 0.0f;
    r.quantizeStep[1] = -0.0f;
    r.quantizeStep[2] = 0.5f;
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    EXPECT_EQ(r.quantizeStep[0], 0.05f);
    EXPECT_EQ(r.quantizeStep[1], 0.05f);
    EXPECT_EQ(r.quantizeStep[2], 0.5f);
}

// The curve of slider 2 is chosen from its first target code only. For codes of 8 and up, the
// module the code belongs to is (code − 8) / 30 taken modulo 8: 16 and 22 land in module 0, 51 in
// module 1, and 17096 gives 569 % 8 = 1. Codes below 8 use module 0. The second target, 16, would
// pick a non-linear curve if it were consulted.
TEST(Normalise, ChoosesEachSlidersCurveFromItsFirstTarget) {
    struct Case {
        std::int16_t code;
        std::uint16_t rateUnit;
        float sliderMax;
        std::uint16_t kind;
        std::uint32_t curve;
    };
    const Case cases[] = {
        {16, rateHertz, 20.0f, kindNone, curveSquare},      {16, rateHertz, 30.0f, kindNone, curveCube},
        {16, ratePerMinute, 500.0f, kindNone, curveSquare}, {16, rateOther, 20.0f, kindNone, curveLinear},
        {51, rateHertz, 20.0f, kindLowpass, curveCube},     {51, rateHertz, 20.0f, kindDelay, curveLinear},
        {21, rateHertz, 1.0f, kindPitchTracker, curveCube}, {21, rateHertz, 1.0f, kindBandpass, curveCube},
        {22, rateHertz, 1.0f, kindLowpass, curveLinear},    {0, rateHertz, 1.0f, kindLowpass, curveLinear},
        {17096, rateHertz, 1.0f, kindLowpass, curveLinear}, {-30, rateHertz, 1.0f, kindLowpass, curveLinear},
    };
    InProcessHost host;
    AQel& q = host.qel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ourSettingsRecord& r = emptyRecord(q, kSpare);
        const int module = c.code >= 8 ? (c.code - 8) / 30 % 8 : 0;
        r.rateUnit[module] = c.rateUnit;
        r.moduleKind[module] = c.kind;
        r.sliderTarget[2][0] = c.code;
        r.sliderTarget[2][1] = 16;  // later codes never decide
        r.sliderMax[2] = c.sliderMax;
        ASSERT_TRUE(q.loadpreset(kSpare, true));
        EXPECT_EQ(q.sliderCurve[2], c.curve);
        EXPECT_EQ(q.sliderCurve[0], static_cast<std::uint32_t>(curveLinear));
        // Loading the same slot again would keep the current state, as the undo test shows, so the
        // test switches away to force the next case through normalisation.
        ASSERT_TRUE(q.loadpreset(kSpare + 1, true));  // switch away so that the next case normalises again
    }
}

// Reloading the current program keeps per-slider undo marks, while switching to another program
// clears them.
TEST(Normalise, SwitchForgetsUndoValuesButReselectKeepsThem) {
    InProcessHost host;
    AQel& q = host.qel();
    emptyRecord(q);
    q.undoValid[3] = 1;
    ASSERT_TRUE(q.loadpreset(q.currentPreset, true));
    EXPECT_EQ(q.undoValid[3], 1);
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    EXPECT_EQ(q.undoValid[3], 0);
}

// Loading runs before the record is edited, so the phases seen afterwards come only from the
// explicit DspReset call.
TEST(DspReset, RestartsPhasesAndClearsRunningState) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    r.moduleKind[0] = kindPitchTracker;
    r.moduleKind[1] = kindDelay;
    r.moduleSource[1] = sourceInternalLfo;
    r.moduleSource[2] = sourceSine;
    for (int m = 0; m < 3; ++m) {
        r.initialPhase[m] = 1.5f;
        r.oscPhase[m][0] = r.oscPhase[m][1] = 2.5f;
    }
    DspValues& d = *q.dspValues;
    d.resetRequest = 0;
    d.writePosition = 77;
    d.envelopeValue[5] = 1.0f;
    d.countdown[15] = 3.0f;
    d.filterState[7][3] = 0.25;
    d.lagHistory[4][9] = 12;
    d.modAmountMod[14][1] = 0.5f;
    // The engine rebuilds this count every block, so the reset leaves it as set, and the test
    // checks that.
    d.timeModCount[3] = 4;  // rebuilt by the engine every block: not the reset's
    q.DspReset();
    EXPECT_EQ(r.oscPhase[0][0], 2.5f);  // a pitch tracker's oscillator keeps its phase
    EXPECT_EQ(r.oscPhase[1][1], 0.0f);  // a delay fed by the internal LFO restarts at 0
    EXPECT_EQ(r.oscPhase[2][0], 1.5f);  // every other module restarts at its start phase
    EXPECT_EQ(d.resetRequest, 1);
    EXPECT_EQ(d.writePosition, 0);
    EXPECT_EQ(d.envelopeValue[5], 0.0f);
    EXPECT_EQ(d.countdown[15], 0.0f);
    EXPECT_EQ(d.filterState[7][3], 0.0);
    EXPECT_EQ(d.lagHistory[4][9], 0);
    EXPECT_EQ(d.modAmountMod[14][1], 0.0f);
    EXPECT_EQ(d.timeModCount[3], 4);
}

// Zero, negative, NaN and infinite rates all fall back to 44100 in the effect, its integer copy
// and the current record. The processed block shows rendering still works afterwards.
TEST(HostNumbers, RatesThatAreNotFiniteAndPositiveCountAsDefault) {
    const float rates[] = {0.0f, -48000.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float rate : rates) {
        SCOPED_TRACE(rate);
        InProcessHost host;
        AQel& q = host.qel();
        host.setSampleRate(rate);
        host.resume();
        EXPECT_EQ(q.getsamplerate(), 44100.0f);
        EXPECT_EQ(q.hostSampleRate, 44100);
        EXPECT_EQ(q.currentSettings->sampleRate, 44100);
        host.process(qeltest::Stereo::ramp(128));
    }
}

// Scaling by 1.0e30 / 44100 would overflow a 32-bit int, so both the host rate and the tracker lag
// clamp at INT32_MAX.
TEST(HostNumbers, HugeRateSaturatesInsteadOfOverflowing) {
    InProcessHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = emptyRecord(q);
    r.trackerMaxLag[1] = 2000000000;
    ASSERT_TRUE(q.loadpreset(kSpare, true));
    host.setSampleRate(1.0e30f);
    host.resume();
    EXPECT_EQ(q.hostSampleRate, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(r.trackerMaxLag[1], std::numeric_limits<std::int32_t>::max());
}

// Non-positive sizes leave the previous 256. A 64-bit value of 2^32 + 16 is also refused rather
// than cut to its low 32 bits. A 1000-frame block is then still rendered in full.
TEST(HostNumbers, BlockSizesBelowOneAreIgnored) {
    InProcessHost host;
    AQel& q = host.qel();
    host.setBlockSize(256);
    for (std::int32_t size : {0, -1, -4096, std::numeric_limits<std::int32_t>::min()}) {
        host.setBlockSize(size);
        EXPECT_EQ(q.getmaxframesize(), 256);
    }
    host.dispatch(effSetBlockSize, 0, (std::intptr_t{1} << 32) + 16);  // would wrap to 16
    EXPECT_EQ(q.getmaxframesize(), 256);
    host.resume();
    const qeltest::Stereo in = qeltest::Stereo::ramp(1000);
    const qeltest::Stereo out = host.process(in);
    EXPECT_EQ(out.frames(), in.frames());
}

}  // namespace
