// Pending slider values reach the module fields through the audio call.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "dsp/DspValues.h"
#include "tests/plugin/InProcess.h"

namespace {

// Program 9 is overwritten with empty settings and used as the scratch program in each test.
constexpr long kSpare = 9;
// The expected values assume the host runs at this rate.
constexpr float kSr = 44100.0f;

struct MappingHost : InProcessHost {
    MappingHost() {
        AQel& q = qel();
        q.CreateEmptySettings(&q.presetBank[kSpare], 2);
        EXPECT_TRUE(q.loadpreset(kSpare, true));
        // Every module starts in Hertz, so frequency codes take their value as it is unless a case
        // changes the unit.
        for (int m = 0; m < kNumModules; ++m) q.currentSettings->rateUnit[m] = rateHertz;
    }
    // Slider s drives code with value v (factor 1) and is marked changed; then one block runs.
    void apply(int s, std::int16_t code, float v) {
        // Only the first target is written. The zero after it ends the list, so exactly one code
        // applies.
        ourSettingsRecord& r = current();
        r.sliderTarget[s][0] = code;
        r.sliderTarget[s][1] = 0;
        r.sliderFactor[s][0] = 1.0f;
        r.sliderValue[s] = v;
        qel().sliderChanged[s] = 1;
        // The pending value reaches the record only inside this audio call.
        runBlock();
    }
};

// The record without the running state that the engine keeps in it.
ourSettingsRecord withoutRunningState(ourSettingsRecord r) {
    // These fields change on every block, so they are cleared to let a memcmp see only the writes
    // a slider might make.
    std::memset(r.oscPhase, 0, sizeof r.oscPhase);
    std::memset(r.gainModCount, 0, sizeof r.gainModCount);
    std::memset(r.filterFreqAbsCount, 0, sizeof r.filterFreqAbsCount);
    std::memset(r.oscFreqAbsCount, 0, sizeof r.oscFreqAbsCount);
    std::memset(r.trackedPitch, 0, sizeof r.trackedPitch);
    return r;
}

// One code applied to module 0 of a given kind, source and rate unit, with the check it must pass
// afterwards.
struct FieldCase {
    const char* what;
    std::uint16_t kind;
    std::uint16_t source;
    std::uint16_t rateUnit;
    std::int16_t code;
    float v;
    std::function<void(const ourSettingsRecord&, const DspValues&)> check;
};

TEST(SliderMapping, EveryFieldCodeWritesItsField) {
    using R = const ourSettingsRecord&;
    using D = const DspValues&;
    // Codes follow 8 + 30 * module + offset. For module 0: 16 is frequency, 19 phase, 21 main
    // time, 22 second parameter, 26 and 29 slot amounts, 33 and 34 left and right level.
    const FieldCase cases[] = {
        {"frequency in Hz", kindNone, sourceSine, rateHertz, 16, 123.5f,
         [](R r, D) {
             EXPECT_EQ(r.oscFrequency[0], 123.5f);
             EXPECT_EQ(r.rateUnitApplied[0], 1);
         }},
        {"frequency per minute", kindNone, sourceSine, ratePerMinute, 16, 120.0f,
         [](R r, D) {
             // 120 per minute times 1/60 is 2 Hz, and the applied unit becomes 3.
             EXPECT_EQ(r.oscFrequency[0], 120.0f * 0.016666668f);
             EXPECT_NEAR(r.oscFrequency[0], 2.0f, 1e-6f);
             EXPECT_EQ(r.rateUnitApplied[0], 3);
         }},
        {"frequency, other unit", kindNone, sourceSine, rateOther, 16, 120.0f,
         [](R r, D) {
             // With the other unit the value is ignored: frequency becomes 440 and the applied
             // unit 7.
             EXPECT_EQ(r.oscFrequency[0], 440.0f);
             EXPECT_EQ(r.rateUnitApplied[0], 7);
         }},
        {"phase in degrees", kindNone, sourceSine, rateHertz, 19, 180.0f,
         [](R r, D) {
             // 180 degrees times pi/180 is pi radians.
             EXPECT_EQ(r.initialPhase[0], 180.0f * 0.017453292f);
             EXPECT_NEAR(r.initialPhase[0], 3.1415927f, 1e-6f);
         }},
        {"LFO depth in percent", kindNone, sourceInternalLfo, rateHertz, 19, 180.0f,
         [](R r, D) { EXPECT_EQ(r.initialPhase[0], 180.0f * 0.01f); }},
        {"tracker interval, long", kindPitchTracker, sourceLeftInput, rateHertz, 19, 600.0f,
         [](R r, D) { EXPECT_EQ(r.trackerInterval[0], 0.5f * kSr); }},
        {"tracker interval in ms", kindPitchTracker, sourceLeftInput, rateHertz, 19, 20.0f,
         [](R r, D) { EXPECT_EQ(r.trackerInterval[0], (20.0f * 0.001f) * kSr); }},
        {"tracker interval, none", kindPitchTracker, sourceLeftInput, rateHertz, 19, -1.0f,
         [](R r, D) { EXPECT_EQ(r.trackerInterval[0], kSr * 0.04f); }},
        {"delay time", kindDelay, sourceLeftInput, rateHertz, 21, 10.0f,
         [](R r, D d) {
             // 10 ms at 44100 is 441 samples. The same code also writes the filter frequency, DC
             // offset, skew and quantize step, and clears both delay countdowns.
             EXPECT_EQ(r.timeSamples[0], (10.0f * 0.001f) * kSr);
             EXPECT_NEAR(r.timeSamples[0], 441.0f, 0.001f);
             EXPECT_EQ(r.filterFrequency[0], 10.0f);
             EXPECT_EQ(r.dcOffset[0], 10.0f * 0.01f);
             EXPECT_EQ(r.skewAmount[0], 10.0f * 0.01f);
             EXPECT_EQ(r.quantizeStep[0], 10.0f);
             EXPECT_EQ(d.countdown[0], 0.0f);
             EXPECT_EQ(d.countdown[1], 0.0f);
         }},
        {"delay time beyond the slice", kindDelay, sourceLeftInput, rateHertz, 21, 1.0e6f,
         [](R r, D) {
             // Anything too long is clamped to 2^18 - 1024 = 261120 samples inside a 2^18 slice.
             EXPECT_EQ(r.timeSamples[0], static_cast<float>((1 << 18) - 1024));
             EXPECT_EQ(r.delaySliceLength, 1u << 18);
         }},
        {"negative hold time", kindSampleHold, sourceLeftInput, rateHertz, 21, -5.0f,
         [](R r, D) {
             // A hold time below zero becomes 0 samples, while filterFrequency keeps -5.
             EXPECT_EQ(r.timeSamples[0], 0.0f);
             EXPECT_EQ(r.filterFrequency[0], -5.0f);
         }},
        {"negative time of an untimed kind", kindNone, sourceLeftInput, rateHertz, 21, -5.0f,
         [](R r, D) { EXPECT_EQ(r.timeSamples[0], (-5.0f * 0.001f) * kSr); }},
        {"envelope time", kindEnvelopeFollower, sourceLeftInput, rateHertz, 21, 10.0f,
         [](R r, D d) {
             // The decay halves the envelope over 441 samples, since exp(ln 0.5 / 441) ^ 441 =
             // 0.5.
             EXPECT_EQ(r.envelopeDecay[0],
                       static_cast<float>(std::exp(std::log(0.5) / double((10.0f * 0.001f) * kSr))));
             // Cleared before the block; the block of silence then adds only the engine's denormal guard.
             EXPECT_LT(d.envelopeValue[0], 1e-12f);
             EXPECT_LT(d.envelopeValue[1], 1e-12f);
         }},
        {"envelope time zero", kindEnvelopeFollower, sourceLeftInput, rateHertz, 21, 0.0f,
         [](R r, D) {
             EXPECT_EQ(r.timeSamples[0], 0.0f);
             // At zero and below, decay is 0.95 and quantize step 0.05.
             EXPECT_EQ(r.envelopeDecay[0], 0.95f);
             EXPECT_EQ(r.quantizeStep[0], 0.05f);
         }},
        {"envelope time negative", kindEnvelopeFollower, sourceLeftInput, rateHertz, 21, -20.0f,
         [](R r, D) {
             EXPECT_EQ(r.timeSamples[0], 0.0f);
             EXPECT_EQ(r.envelopeDecay[0], 0.95f);
         }},
        {"tracker lowest frequency", kindPitchTracker, sourceLeftInput, rateHertz, 21, 50.0f,
         [](R r, D) { EXPECT_EQ(r.trackerMaxLag[0], 882); }},
        {"tracker lowest frequency negative", kindPitchTracker, sourceLeftInput, rateHertz, 21, -3.0f,
         [](R r, D) {
             // A negative value gives a lag of 44100, and a tiny one saturates at the int32
             // maximum.
             EXPECT_EQ(r.trackerMaxLag[0], 44100);
             EXPECT_EQ(r.filterFrequency[0], 0.0f);
             EXPECT_EQ(r.quantizeStep[0], 0.05f);
             EXPECT_EQ(r.dcOffset[0], 0.0f);
         }},
        {"tracker lowest frequency tiny", kindPitchTracker, sourceLeftInput, rateHertz, 21, 1.0e-30f,
         [](R r, D) { EXPECT_EQ(r.trackerMaxLag[0], std::numeric_limits<std::int32_t>::max()); }},
        {"power exponent", kindPower, sourceLeftInput, rateHertz, 21, 2.5f,
         [](R r, D) { EXPECT_EQ(r.powerExponent[0], 2.5f); }},
        {"envelope threshold", kindEnvelopeFollower, sourceLeftInput, rateHertz, 22, 50.0f,
         [](R r, D) { EXPECT_EQ(r.envelopeThreshold[0], 50.0f * 0.01f); }},
        {"envelope threshold negative", kindEnvelopeFollower, sourceLeftInput, rateHertz, 22, -1.0f,
         [](R r, D) { EXPECT_EQ(r.envelopeThreshold[0], 0.0f); }},
        {"tracker highest frequency", kindPitchTracker, sourceLeftInput, rateHertz, 22, 1000.0f,
         [](R r, D) { EXPECT_EQ(r.trackerMinLag[0], 44); }},
        {"tracker highest frequency negative", kindPitchTracker, sourceLeftInput, rateHertz, 22, -5.0f,
         [](R r, D) { EXPECT_EQ(r.trackerMinLag[0], 110); }},
        {"tracker highest frequency zero", kindPitchTracker, sourceLeftInput, rateHertz, 22, 0.0f,
         [](R r, D) { EXPECT_EQ(r.trackerMinLag[0], 10); }},
        {"filter Q", kindLowpass, sourceLeftInput, rateHertz, 22, 3.0f, [](R r, D) { EXPECT_EQ(r.filterQ[0], 3.0f); }},
        {"filter Q not positive", kindLowpass, sourceLeftInput, rateHertz, 22, -2.0f,
         [](R r, D) { EXPECT_EQ(r.filterQ[0], 1.0f); }},
        {"slot 0 amount", kindNone, sourceLeftInput, rateHertz, 26, 50.0f,
         [](R r, D) {
             // 50 percent gives 0.5; the other slot keeps its 1.0.
             EXPECT_EQ(r.modAmount[0][0], 50.0f * 0.01f);
             EXPECT_EQ(r.modAmount[0][1], 1.0f);
         }},
        {"slot 1 amount", kindNone, sourceLeftInput, rateHertz, 29, 25.0f,
         [](R r, D) {
             EXPECT_EQ(r.modAmount[0][1], 25.0f * 0.01f);
             EXPECT_EQ(r.modAmount[0][0], 1.0f);
         }},
        {"left level", kindNone, sourceLeftInput, rateHertz, 33, 80.0f,
         [](R r, D) {
             EXPECT_EQ(r.outputLevel[0][0], 80.0f * 0.01f);
             EXPECT_EQ(r.outputLevel[0][1], 1.0f);
         }},
        {"right level", kindNone, sourceLeftInput, rateHertz, 34, 80.0f,
         [](R r, D) {
             EXPECT_EQ(r.outputLevel[0][1], 80.0f * 0.01f);
             EXPECT_EQ(r.outputLevel[0][0], 1.0f);
         }},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        MappingHost host;
        ourSettingsRecord& r = host.current();
        // Module 0 takes the case's kind, source and unit, and is enabled.
        r.moduleKind[0] = c.kind;
        r.moduleSource[0] = c.source;
        r.rateUnit[0] = c.rateUnit;
        r.rateUnitApplied[0] = 7;
        r.moduleEnabled[0] = 1;
        // The applied unit starts at 1, or at 7 for the other unit, so the frequency cases can see
        // it change.
        if (c.rateUnit != rateOther) r.rateUnitApplied[0] = 1;
        DspValues& d = *host.qel().dspValues;
        // Nonzero countdowns and envelopes make clearing by a code visible.
        d.countdown[0] = d.countdown[1] = 5.0f;
        d.envelopeValue[0] = d.envelopeValue[1] = 0.5f;
        host.apply(1, c.code, c.v);
        c.check(r, d);
        // The pending flag is cleared once the block has applied it.
        EXPECT_EQ(host.qel().sliderChanged[1], 0);
    }
}

TEST(SliderMapping, ModuleIsTakenFromTheCode) {
    MappingHost host;
    // 244 = 8 + 30 * 7 + 26: module 7's right level, 40 * 0.01.
    host.apply(0, 244, 40.0f);  // module 7, right level
    EXPECT_EQ(host.current().outputLevel[7][1], 40.0f * 0.01f);
    // 111 = 8 + 30 * 3 + 13: module 3's main parameter. Module 0's field is checked to still hold
    // 40 afterwards.
    host.apply(0, 8 + 30 * 3 + 13, 2.0f);  // module 3, main parameter
    EXPECT_EQ(host.current().filterFrequency[3], 2.0f);
    EXPECT_EQ(host.current().filterFrequency[0], 40.0f);
}

TEST(SliderMapping, CodesThatAddressNoFieldWriteNothing) {
    MappingHost host;
    // Codes below 16, negatives, offsets with no field (12, 15, 27, 9), module 7's offset 27
    // (245), and large values.
    const std::int16_t codes[] = {1, 7, 15, -1, -8, -30, -32768, 17096, 8 + 12, 8 + 15, 8 + 27, 8 + 9, 245, 32767};
    for (std::int16_t code : codes) {
        SCOPED_TRACE(code);
        ourSettingsRecord& r = host.current();
        r.sliderTarget[2][0] = code;
        r.sliderFactor[2][0] = 1.0f;
        r.sliderValue[2] = 77.0f;
        const ourSettingsRecord before = withoutRunningState(r);
        host.qel().sliderChanged[2] = 1;
        host.runBlock();
        const ourSettingsRecord after = withoutRunningState(host.current());
        // Nothing but running state may differ, yet the flag is still cleared.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
        EXPECT_EQ(host.qel().sliderChanged[2], 0);
    }
}

TEST(SliderMapping, ListEndsAtTheFirstZeroAndLaterWritesWin) {
    MappingHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = host.current();
    // The zero ends the list, so 34 never applies even though its factor is set.
    const std::int16_t list[] = {33, 0, 34};
    std::memcpy(r.sliderTarget[0], list, sizeof list);
    r.sliderFactor[0][0] = 1.0f;
    r.sliderFactor[0][2] = 1.0f;
    r.sliderValue[0] = 50.0f;
    // Slider 4 also writes module 0's left level, after slider 0, with its own factor.
    r.sliderTarget[4][0] = 33;
    r.sliderFactor[4][0] = 2.0f;
    r.sliderValue[4] = 10.0f;
    q.sliderChanged[0] = 1;
    q.sliderChanged[4] = 1;
    q.sliderChanged[5] = 1;  // no targets: applies nothing, flag cleared
    host.runBlock();
    // Slider 4 is applied after slider 0 and wins: 10 * 2 * 0.01 = 0.2, not 0.5.
    EXPECT_EQ(r.outputLevel[0][0], (10.0f * 2.0f) * 0.01f);
    EXPECT_EQ(r.outputLevel[0][1], 1.0f);
    for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(q.sliderChanged[s], 0);
}

TEST(SliderMapping, UnchangedSlidersAreNotApplied) {
    MappingHost host;
    ourSettingsRecord& r = host.current();
    r.sliderTarget[3][0] = 33;
    r.sliderFactor[3][0] = 1.0f;
    r.sliderValue[3] = 50.0f;
    host.runBlock();
    // Without the changed flag the value never applies, and the left level keeps its 1.0.
    EXPECT_EQ(r.outputLevel[0][0], 1.0f);
}

TEST(AudioEntry, BusyLockPassesTheBlockThroughAndKeepsChangesPending) {
    MappingHost host;
    AQel& q = host.qel();
    ourSettingsRecord& r = host.current();
    r.sliderTarget[0][0] = 33;
    r.sliderFactor[0][0] = 1.0f;
    r.sliderValue[0] = 50.0f;
    q.sliderChanged[0] = 1;
    // With the lock held, the audio call passes input through unprocessed and leaves the change
    // pending.
    ASSERT_EQ(pthread_mutex_lock(&q.processingLock->mutex), 0);  // as a program switch would hold it
    const qeltest::Stereo in = qeltest::Stereo::ramp(300);
    const qeltest::Stereo out = host.process(in);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
    EXPECT_EQ(r.outputLevel[0][0], 1.0f);
    EXPECT_EQ(q.sliderChanged[0], 1);
    // The same pointer array for inputs and outputs: nothing is written.
    qeltest::Stereo shared = in;
    float* channels[2] = {shared.left.data(), shared.right.data()};
    // The same buffers serve as input and output, and they keep the ramp.
    host.processRaw(channels, channels, 300);
    EXPECT_EQ(shared.left, in.left);
    ASSERT_EQ(pthread_mutex_unlock(&q.processingLock->mutex), 0);
    // After unlocking, the next block applies the pending value: 50 * 0.01 = 0.5.
    host.runBlock();
    EXPECT_EQ(r.outputLevel[0][0], 0.5f);
    EXPECT_EQ(q.sliderChanged[0], 0);
}

}  // namespace
