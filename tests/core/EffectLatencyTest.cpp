// Latency (initial delay) and tail as the host reads them, for crafted programs restored from chunks.
#include <gtest/gtest.h>

#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

namespace {

using qeltest::PluginHost;

TEST(LatencyAndTailThroughTheHost, ReportedAfterEveryRestoreAndSwitch) {
    struct {
        const char* what;
        void (*build)(ourSettingsRecord*);
        std::int32_t initialDelay;
        std::intptr_t tail;
    } cases[] = {
        {"routed input delay of 0.1 s",
         [](ourSettingsRecord* r) { addModule(r, 0, sourceLeftInput, kindDelay, 4410.0f); }, 4410, 66150},
        {"input delay feeding a routed delay",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, 4410.0f);
             unroute(r, 0);
             addModule(r, 1, sourceNone, kindDelay, 88200.0f);
             addAudioLink(r, 0, 0, 1);
         },
         4410 + 88200, 114659},  // tail: (2.1 s in single precision + 0.5 s) x 44100, truncated
        {"audio-link cycle",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindNone);
             addModule(r, 1, sourceNone, kindNone);
             addAudioLink(r, 0, 0, 1);
             addAudioLink(r, 1, 0, 0);
         },
         0, 0},
        {"routed generator", [](ourSettingsRecord* r) { addModule(r, 0, sourceSawtooth, kindNone); }, 0, 0},
        {"nothing routed", [](ourSettingsRecord* r) { addModule(r, 0, sourceLeftInput, kindSampleHold); }, 0, 66150},
        // A negative delay time (written directly, or rescaled from a negative stored rate) is no latency the
        // host could compensate.
        {"routed input delay of negative time",
         [](ourSettingsRecord* r) { addModule(r, 0, sourceLeftInput, kindDelay, -4410.0f); }, 0, 66150},
        {"routed input delay stored at a negative rate",
         [](ourSettingsRecord* r) {
             r->sampleRate = -1;
             addModule(r, 0, sourceLeftInput, kindDelay, 4410.0f);
         },
         0, 66150},
        // A module that reaches no output is no path, whatever its own time: a negative time must not turn the
        // "no path" value into a latency (it used to saturate to 2147483647 samples).
        {"unrouted input delay of positive time",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, 4410.0f);
             unroute(r, 0);
         },
         0, 66150},
        {"unrouted input delay of negative time",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, -4410.0f);
             unroute(r, 0);
         },
         0, 66150},
        {"unrouted input delay stored at a negative rate",
         [](ourSettingsRecord* r) {
             r->sampleRate = -44100;
             addModule(r, 0, sourceLeftInput, kindDelay, 4410.0f);
             unroute(r, 0);
         },
         0, 66150},
        {"unrouted input delay of negative time feeding a module that reaches no output",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, -4410.0f);
             unroute(r, 0);
             addModule(r, 1, sourceNone, kindDelay, 88200.0f);
             unroute(r, 1);
             addAudioLink(r, 0, 0, 1);
         },
         0, 105839},  // tail: (1.9 s in single precision + 0.5 s) x 44100, truncated
        // Through a link that does reach an output the times add up as on any path.
        {"unrouted input delay of negative time feeding a routed delay",
         [](ourSettingsRecord* r) {
             addModule(r, 0, sourceLeftInput, kindDelay, -4410.0f);
             unroute(r, 0);
             addModule(r, 1, sourceNone, kindDelay, 8820.0f);
             addAudioLink(r, 0, 0, 1);
         },
         4410, 66150},
    };
    PluginHost host;
    host.setSampleRate(44100.0f);
    host.resume();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ourSettingsRecord r = quietRecord();
        c.build(&r);
        ASSERT_EQ(host.setChunk(chunks::program(r), true), 1);
        EXPECT_EQ(host.effect()->initialDelay, c.initialDelay);
        EXPECT_EQ(host.dispatch(effGetTailSize), c.tail);
    }
    // A switch to another program reports that program's figures.
    ourSettingsRecord delay = quietRecord();
    addModule(&delay, 0, sourceLeftInput, kindDelay, 4410.0f);
    std::vector<ourSettingsRecord> bank(kNumPrograms, quietRecord());
    bank[1] = delay;
    ASSERT_EQ(host.setChunk(chunks::bank(bank, 0), false), 1);
    EXPECT_EQ(host.effect()->initialDelay, 0);
    host.setProgram(1);
    EXPECT_EQ(host.effect()->initialDelay, 4410);
}

}  // namespace
