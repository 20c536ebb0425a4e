// The audio entry as a host drives it, for calls with no frames: such a call prepares the engine's next block
// (a program change's reset served, the engine primed) and touches no buffer, whatever pointers come with it.
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

namespace {

using qeltest::PluginHost;
using qeltest::Stereo;

constexpr float kRate = 44100.0f;
constexpr std::int32_t kBlock = 4096;
constexpr std::size_t kInterval = 1764;

// A program whose only module tracks the pitch of the left input and puts it out as pitch x 2 / sr. The search
// runs over lags 40 to 399, so a first measurement on an empty history averages the lags 0, 400 and 400 of its
// smoothing: sr / 300 = 147 Hz.
ourSettingsRecord trackerRecord() {
    ourSettingsRecord r = quietRecord();
    addModule(&r, 0, sourceLeftInput, kindPitchTracker);
    r.trackerInterval[0] = static_cast<float>(kInterval);
    r.trackerMinLag[0] = 40;
    r.trackerMaxLag[0] = 400;
    return r;
}

float trackerOutput(float hz) { return hz * (1.0f / kRate + 1.0f / kRate); }

TEST(AudioEntryThroughTheHost, AnEmptyCallAfterAProgramChangePrimesTheEngine) {
    float* nullChannels[2] = {nullptr, nullptr};
    struct {
        const char* what;
        bool emptyCall;
        float** buffers;
        float firstPitch;
    } cases[] = {
        // The first block after a reset reports the start value until frame 4096.
        {"no empty call", false, nullptr, 15.0f},
        {"an empty call with null arrays", true, nullptr, 147.0f},
        {"an empty call with null channel buffers", true, nullChannels, 147.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PluginHost host;
        host.setSampleRate(kRate);
        host.setBlockSize(kBlock);
        host.resume();
        std::vector<ourSettingsRecord> bank(kNumPrograms, quietRecord());
        bank[1] = trackerRecord();
        ASSERT_EQ(host.setChunk(chunks::bank(bank, 0), false), 1);
        host.process(Stereo(kBlock));
        host.setProgram(1);
        if (c.emptyCall) host.processRaw(c.buffers, c.buffers, 0);
        const Stereo out = host.process(Stereo::sine(kBlock, 441.0f, kRate));
        // Measured on frame 0 and held until the next measurement, 1765 frames later.
        EXPECT_EQ(out.left[0], trackerOutput(c.firstPitch));
        std::size_t held = 1;
        while (held <= kInterval && out.left[held] == out.left[0]) ++held;
        EXPECT_EQ(held, kInterval + 1);
    }
}

TEST(AudioEntryThroughTheHost, CallsWithNoFramesTouchNoBuffer) {
    PluginHost host;
    host.setSampleRate(kRate);
    host.setBlockSize(64);
    host.resume();
    std::vector<ourSettingsRecord> bank(kNumPrograms, quietRecord());
    addModule(&bank[0], 0, sourceStereoInput, kindDelay, 10.0f);
    ASSERT_EQ(host.setChunk(chunks::bank(bank, 0), false), 1);
    host.process(Stereo::ramp(64));
    host.setProgram(0);  // the same program again: its delay line is cleared before the next block

    // Buffers the host did not fill for this call: neither the input (the denormal guard) nor the output is
    // written, in separate buffers or in place.
    std::vector<float> inL(8, 0.25f), inR(8, -0.5f), outL(8, 7.0f), outR(8, -7.0f);
    float* in[2] = {inL.data(), inR.data()};
    float* out[2] = {outL.data(), outR.data()};
    host.processRaw(in, out, 0);
    host.processRaw(in, in, 0);
    EXPECT_EQ(inL, std::vector<float>(8, 0.25f));
    EXPECT_EQ(inR, std::vector<float>(8, -0.5f));
    EXPECT_EQ(outL, std::vector<float>(8, 7.0f));
    EXPECT_EQ(outR, std::vector<float>(8, -7.0f));

    // Null pointers: fine with no frames, refused with frames.
    float* nullChannels[2] = {nullptr, nullptr};
    float* halfNull[2] = {inL.data(), nullptr};
    for (const std::int32_t frames : {0, 64}) {
        SCOPED_TRACE(frames);
        host.processRaw(nullptr, nullptr, frames);
        host.processRaw(nullChannels, nullChannels, frames);
        host.processRaw(halfNull, out, frames);
        host.processRaw(in, nullptr, frames);
    }
    EXPECT_EQ(outL, std::vector<float>(8, 7.0f));

    // The engine renders on from a cleared delay line: the impulse comes out ten frames late, after silence.
    const Stereo response = host.process(Stereo::impulse(64));
    for (std::size_t n = 0; n < 10; ++n) EXPECT_EQ(response.left[n], 0.0f) << n;
    EXPECT_EQ(response.left[10], 1.0f);
    EXPECT_EQ(response.right[10], 1.0f);
}

}  // namespace
