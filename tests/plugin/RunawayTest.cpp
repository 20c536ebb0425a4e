// Runaway output: programs whose feedback grows without bound at small host blocks, under fast automation or
// after hostile host calls still never hand the host a sample above 2^16 (nor a non-finite one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

namespace {

using qeltest::PluginHost;

constexpr float kBound = 65536.0f;

struct Peak {
    float largest = 0.0f;
    int nonFinite = 0;
    void take(const std::vector<float>& samples) {
        for (float x : samples) {
            if (!std::isfinite(x))
                ++nonFinite;
            else
                largest = std::max(largest, std::fabs(x));
        }
    }
};

// A full-scale square wave of the given period, block by block.
struct Square {
    long frame = 0;
    int period;
    explicit Square(int periodFrames) : period(periodFrames) {}
    void fill(qeltest::Stereo& in) {
        for (std::size_t i = 0; i < in.frames(); ++i, ++frame)
            in.left[i] = in.right[i] = (frame / (period / 2)) % 2 == 0 ? 1.0f : -1.0f;
    }
};

Peak renderSquare(PluginHost& host, int block, double seconds, float rate) {
    Peak peak;
    Square square(96);  // 500 Hz at 48 kHz: the frequency at which programs 20 and 21 ran away
    qeltest::Stereo in(static_cast<std::size_t>(block));
    const long frames = static_cast<long>(seconds * rate);
    for (long done = 0; done < frames; done += block) {
        square.fill(in);
        const qeltest::Stereo out = host.process(in);
        peak.take(out.left);
        peak.take(out.right);
    }
    return peak;
}

struct SmallBlockCase {
    int program;
    int block;
};

// Programs 20 and 21 grow past 1e33 at 48 kHz with host blocks of 1, 17 or 64 frames and a full-scale input.
TEST(RunawayOutput, FeedbackAtSmallHostBlocksStaysWithinTheBound) {
    const SmallBlockCase cases[] = {{20, 1}, {20, 17}, {20, 64}, {21, 1}, {21, 17}, {21, 64}};
    for (const SmallBlockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " block " << c.block);
        PluginHost host;
        host.setSampleRate(48000.0f);
        host.setBlockSize(c.block);
        host.resume();
        host.setProgram(c.program);
        const Peak peak = renderSquare(host, c.block, 20.0, 48000.0f);
        EXPECT_EQ(peak.nonFinite, 0);
        EXPECT_LE(peak.largest, kBound);
    }
}

// Every slider of every program with content moves to a random value on every block (seeded).
TEST(RunawayOutput, RandomAutomationOnEveryBlockStaysWithinTheBound) {
    PluginHost host;
    host.setSampleRate(44100.0f);
    host.setBlockSize(64);
    host.resume();
    const std::uint32_t seed = 20261212;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (std::int32_t program = 0; program < 273; ++program) {
        if (host.programNameIndexed(program).value_or("").empty()) continue;  // an empty program
        SCOPED_TRACE(testing::Message() << "program " << program << " seed " << seed);
        host.setProgram(program);
        Peak peak;
        Square square(100);
        qeltest::Stereo in(64);
        for (int block = 0; block < 3000; ++block) {
            for (std::int32_t s = 0; s < 6; ++s) host.setParameter(s, unit(random));
            square.fill(in);
            const qeltest::Stereo out = host.process(in);
            peak.take(out.left);
            peak.take(out.right);
        }
        EXPECT_EQ(peak.nonFinite, 0);
        EXPECT_LE(peak.largest, kBound);
    }
}

// Rates that are not numbers, a block above the delay memory and a program switch, then full-scale audio.
TEST(RunawayOutput, HostileRateAndBlockChangesLeaveTheOutputWithinTheBound) {
    PluginHost host;
    host.setProgram(22);
    host.resume();
    Peak peak;
    const auto between = [&] { peak.take(host.process(qeltest::Stereo::impulse(512)).left); };
    host.setSampleRate(INFINITY);
    between();
    host.setSampleRate(NAN);
    between();
    host.setBlockSize(1 << 20);
    between();
    host.setSampleRate(48000.0f);
    host.setProgram(23);
    between();
    host.setProgram(22);
    host.setBlockSize(512);
    const Peak after = renderSquare(host, 512, 20.0, 48000.0f);
    EXPECT_EQ(peak.nonFinite + after.nonFinite, 0);
    EXPECT_LE(peak.largest, kBound);
    EXPECT_LE(after.largest, kBound);
}

// A record loaded as a host restores a program, and the input rendered through it in host blocks; frameLoop: by the
// engine's frame loop alone (the vendor call kVendorFrameLoop), the meaning every faster path reproduces.
struct Rendered {
    qeltest::Stereo out;
    ourSettingsRecord saved;  // the program saved afterwards
};

Rendered renderRecord(const ourSettingsRecord& r, float rate, int block, const qeltest::Stereo& input, bool frameLoop) {
    PluginHost host;
    host.setSampleRate(rate);
    host.setBlockSize(block);
    EXPECT_EQ(1, host.setChunk(chunks::program(r), true));
    host.resume();
    if (frameLoop) {
        EXPECT_EQ(1, host.dispatch(effVendorSpecific, kVendorFrameLoop, 1));
    }
    Rendered rendered{qeltest::Stereo(input.frames()), {}};
    for (std::size_t done = 0; done < input.frames(); done += static_cast<std::size_t>(block)) {
        const std::size_t n = std::min(static_cast<std::size_t>(block), input.frames() - done);
        qeltest::Stereo in(n);
        std::copy_n(input.left.begin() + static_cast<long>(done), n, in.left.begin());
        std::copy_n(input.right.begin() + static_cast<long>(done), n, in.right.begin());
        const qeltest::Stereo out = host.process(in);
        std::copy(out.left.begin(), out.left.end(), rendered.out.left.begin() + static_cast<long>(done));
        std::copy(out.right.begin(), out.right.end(), rendered.out.right.begin() + static_cast<long>(done));
    }
    rendered.saved = chunks::record(host.getChunk(true));
    return rendered;
}

// A restart within a chunk of frames rendered module by module, beside a count no module empties (one more per frame,
// 4410 after 4410 frames): the restart must leave the count, which every saved program carries, as the frame loop
// alone leaves it.
TEST(RunawayOutput, ARestartLeavesTheSavedCountsAsTheFrameLoopDoes) {
    const ourSettingsRecord r = restartCountsRecord();
    const struct {
        const char* name;
        qeltest::Stereo input;
    } inputs[] = {{"silence", qeltest::Stereo(4410)}, {"a sine", qeltest::Stereo::sine(4410, 220.0f, 44100.0f)}};
    for (const auto& [name, input] : inputs)
        for (const bool frameLoop : {false, true}) {
            SCOPED_TRACE(std::string(name) + (frameLoop ? ", by the frame loop alone" : ""));
            const Rendered rendered = renderRecord(r, 44100.0f, 512, input, frameLoop);
            Peak peak;
            peak.take(rendered.out.left);
            peak.take(rendered.out.right);
            EXPECT_EQ(peak.nonFinite, 0);
            EXPECT_LE(peak.largest, kBound);
            EXPECT_EQ(4410, rendered.saved.filterFreqAbsCount[2][0]);
            EXPECT_EQ(4410, rendered.saved.filterFreqAbsCount[2][1]);
        }
}

// A pitch tracker measuring on every other frame, and a loud input sample that makes the engine restart. The next
// sample the tracker takes is not a number: that measurement finds nothing and the last pitch holds, the pitch it
// had measured when the engine restarted. A measurement after the restart frame but in the same chunk of frames
// rendered module by module (the input's period changes there) must not become that last pitch.
TEST(RunawayOutput, ARestartLeavesTheLastPitchAsTheFrameLoopDoes) {
    // A window of 24 frames: short, so that a later measurement within the chunk succeeds, and a multiple of the
    // coarse search's step, so that the first measurement after the restart takes in the sample that is not a
    // number (the cleared memory holds nothing else to measure).
    constexpr float kRate = 960.0f;
    constexpr int kBlock = 128;
    constexpr std::size_t kLoud = 3 * kBlock + 10;
    ourSettingsRecord r = quietRecord();
    addModule(&r, 0, sourceLeftInput, kindNone);
    addModule(&r, 1, sourceRightInput, kindPitchTracker);
    r.trackerInterval[1] = 1.0f;
    r.trackerMinLag[1] = 5;
    r.trackerMaxLag[1] = 10;
    qeltest::Stereo input(8 * kBlock);
    for (std::size_t n = 0; n < input.frames(); ++n) {
        const std::size_t period = n <= kLoud ? 8 : 6;
        input.right[n] = n % period < period / 2 ? 0.5f : -0.5f;
    }
    input.left[kLoud] = 1e6f;
    input.right[kLoud + 1] = NAN;
    const Rendered paths = renderRecord(r, kRate, kBlock, input, false);
    const Rendered frameLoop = renderRecord(r, kRate, kBlock, input, true);
    EXPECT_EQ(0.0f, paths.out.left[kLoud]);  // silenced: the engine restarted there
    for (std::size_t n = 0; n < input.frames(); ++n) {
        ASSERT_EQ(frameLoop.out.left[n], paths.out.left[n]) << "frame " << n;
        ASSERT_EQ(frameLoop.out.right[n], paths.out.right[n]) << "frame " << n;
    }
    EXPECT_EQ(0, std::memcmp(&frameLoop.saved, &paths.saved, sizeof paths.saved));
}

}  // namespace
