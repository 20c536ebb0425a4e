// Runaway output: programs whose feedback grows without bound at small host blocks, under fast automation or
// after hostile host calls still never hand the host a sample above 2^16 (nor a non-finite one).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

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

}  // namespace
