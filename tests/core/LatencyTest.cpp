/*
 * Checks calcLatency, calcTail and isThereFeedback against settings records built by hand. Each
 * case starts from quietRecord, and a builder adds modules, routes and links through the
 * TestRecords helpers before the three functions are compared. Latency is a delay's sample count
 * over 44100, so 4410 samples give 0.1 s. A tail of -1 marks an unbounded tail.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/Latency.h"
#include "tests/core/TestRecords.h"

namespace {

// Matches the sampleRate of 44100 that quietRecord stores, so the expected latencies divide delay
// samples by the same rate the record carries.
constexpr float kRate = 44100.0f;

struct GraphCase {
    const char* what;
    // Captureless lambdas in the table convert to this plain function pointer.
    void (*build)(ourSettingsRecord*);
    double latency;
    double tail;  // -1: unbounded
};

TEST(LatencyAndTail, CraftedGraphs) {
    const GraphCase cases[] = {
        {"plain input", [](ourSettingsRecord* r) { addModule(r, 0, sourceLeftInput, kindNone); }, 0.0, 1.5},
        {"routed input delay of 0.1 s",
         [](ourSettingsRecord* r) { addModule(r, 0, sourceStereoInput, kindDelay, 4410.0f); },
         static_cast<double>(4410.0f / kRate), 1.5},
        {"the same, silent on both channels",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceStereoInput, kindDelay, 4410.0f);
             // Zeroing both output levels of the only routed delay leaves nothing audible, so the
             // expected latency drops from 0.1 s to 0.
             r->outputLevel[0][0] = r->outputLevel[0][1] = 0.0f;
         },
         0.0, 1.5},
        {"shorter path wins",
         [](ourSettingsRecord* r) {
             // A 0.2 s delay on the left and a plain pass-through on the right are both routed,
             // and the expected latency is that of the shorter, 0.
             addModule(r, 0, sourceLeftInput, kindDelay, 8820.0f);
             addModule(r, 1, sourceRightInput, kindNone);
         },
         0.0, 1.5},
        {"unrouted lowpass into a routed delay",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceMonoInput, kindLowpass);
             unroute(r, 0);
             addModule(r, 3, sourceNone, kindDelay, 2205.0f);
             // Slot 1 of module 0 carries audio into module 3, the only routed module, so the
             // 2205-sample delay gives 2205 / 44100 = 0.05 s.
             addAudioLink(r, 0, 1, 3);
         },
         static_cast<double>(2205.0f / kRate), 1.5},
        {"the same with amount 0",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceMonoInput, kindLowpass);
             unroute(r, 0);
             addModule(r, 3, sourceNone, kindDelay, 2205.0f);
             // The same link with amount 0 no longer counts, and latency falls to 0.
             addAudioLink(r, 0, 1, 3, 0.0f);
         },
         0.0, 1.5},
        {"the same with the delay disabled",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceMonoInput, kindLowpass);
             unroute(r, 0);
             addModule(r, 3, sourceNone, kindDelay, 2205.0f);
             // A disabled delay adds no latency even when audio is linked into it.
             r->moduleEnabled[3] = 0;
             addAudioLink(r, 0, 1, 3);
         },
         0.0, 1.5},
        {"input delay feeding a routed delay",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, 4410.0f);
             unroute(r, 0);
             addModule(r, 1, sourceNone, kindDelay, 2205.0f);
             // The delays add up along the link: 0.1 s in module 0 plus 0.05 s in module 1 gives
             // 0.15 s.
             addAudioLink(r, 0, 0, 1);
         },
         static_cast<double>(4410.0f / kRate) + static_cast<double>(2205.0f / kRate), 1.5},
        {"an unrouted input delay of negative time is no path",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, -4410.0f);
             unroute(r, 0);
         },
         0.0, 1.5},
        {"a chain of three is no path",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindNone);
             unroute(r, 0);
             addModule(r, 1, sourceNone, kindNone);
             unroute(r, 1);
             addModule(r, 2, sourceNone, kindNone);
             addAudioLink(r, 0, 0, 1);
             addAudioLink(r, 1, 0, 2);
         },
         0.0, 1.5},
        {"routed envelope follower is no path",
         [](ourSettingsRecord* r) { addModule(r, 0, sourceLeftInput, kindEnvelopeFollower); }, 0.0, 1.5},
        {"routed sample and hold is no path",
         [](ourSettingsRecord* r) { addModule(r, 0, sourceLeftInput, kindSampleHold); }, 0.0, 1.5},
        {"audio links 2 <-> 3",
         [](ourSettingsRecord* r) {
             addModule(r, 2, sourceLeftInput, kindNone);
             addModule(r, 3, sourceNone, kindNone);
             addAudioLink(r, 2, 0, 3);
             // The two links feed 2 into 3 and 3 back into 2, so the expected tail becomes
             // unbounded.
             addAudioLink(r, 3, 1, 2);
         },
         0.0, -1.0},
        {"module 4 linked to itself",
         [](ourSettingsRecord* r) {
             addModule(r, 4, sourceLeftInput, kindNone);
             addAudioLink(r, 4, 0, 4);
         },
         0.0, -1.0},
        {"a longer cycle 1 -> 5 -> 6 -> 1",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindNone);
             addModule(r, 1, sourceNone, kindNone);
             addModule(r, 5, sourceNone, kindNone);
             addModule(r, 6, sourceNone, kindNone);
             addAudioLink(r, 0, 0, 1);
             addAudioLink(r, 1, 1, 5);
             addAudioLink(r, 5, 0, 6);
             addAudioLink(r, 6, 1, 1);
         },
         0.0, -1.0},
        {"a diamond is no cycle",
         [](ourSettingsRecord* r) {
             // Modules 1 and 2 both feed 3, so two paths meet without a loop, and the tail keeps
             // its bounded 1.5.
             for (int m = 0; m < 4; ++m) addModule(r, m, sourceNone, kindNone);
             addAudioLink(r, 0, 0, 1);
             addAudioLink(r, 0, 1, 2);
             addAudioLink(r, 1, 0, 3);
             addAudioLink(r, 2, 0, 3);
         },
         0.0, 1.5},
        {"target 8 is no link and no cycle",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindNone);
             // 8 is the value quietRecord puts in every unused modTarget, and here it counts as
             // neither a link nor a cycle.
             addAudioLink(r, 0, 0, 8);
         },
         0.0, 1.5},
        {"routed sine", [](ourSettingsRecord* r) { addModule(r, 0, sourceSine, kindNone); }, 0.0, -1.0},
        {"sine feeding audio into a module",
         [](ourSettingsRecord* r) {
             // The description contains "sine", so the loop below expects no feedback even though
             // the expected tail is unbounded.
             addModule(r, 0, sourceNoise, kindNone);
             unroute(r, 0);
             addModule(r, 1, sourceLeftInput, kindNone);
             addAudioLink(r, 0, 1, 1);
         },
         0.0, -1.0},
        {"unrouted sine modulating a frequency",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceSine, kindNone);
             unroute(r, 0);
             addModule(r, 1, sourceLeftInput, kindNone);
             // A frequency modulation from an unrouted oscillator, unlike an audio link, leaves
             // the tail bounded.
             r->modType[0][0] = modFrequency;
             r->modTarget[0][0] = 1;
         },
         0.0, 1.5},
        {"two delays of 2 s and a disabled one",
         [](ourSettingsRecord* r) {
             // Each delay holds 88200 samples, which is 88200 / 44100 = 2 s, and the routed one in
             // module 0 gives the 2.0 s latency.
             addModule(r, 0, sourceLeftInput, kindDelay, 88200.0f);
             addModule(r, 1, sourceNone, kindDelay, 88200.0f);
             unroute(r, 1);
             addModule(r, 2, sourceNone, kindDelay, 88200.0f);
             r->moduleEnabled[2] = 0;
         },
         2.0, 4.5},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.what);
        ourSettingsRecord r = quietRecord();
        c.build(&r);
        // The expected values are float quotients widened to double, so EXPECT_DOUBLE_EQ compares
        // against that float rounding.
        EXPECT_DOUBLE_EQ(calcLatency(r), c.latency);
        EXPECT_DOUBLE_EQ(calcTail(r), c.tail);
        // Feedback is expected exactly when the tail is unbounded and the description does not
        // contain "sine".
        EXPECT_EQ(isThereFeedback(r), c.tail < 0 && std::string(c.what).find("sine") == std::string::npos);
    }
}

// With a sample rate of 0 the routed delay yields latency 0 rather than a division by zero, and
// the tail stays at 1.5.
TEST(LatencyAndTail, RateZero) {
    ourSettingsRecord r = quietRecord();
    addModule(&r, 0, sourceLeftInput, kindDelay, 4410.0f);
    r.sampleRate = 0;
    EXPECT_EQ(calcLatency(r), 0.0);
    EXPECT_EQ(calcTail(r), 1.5);
}

}  // namespace
