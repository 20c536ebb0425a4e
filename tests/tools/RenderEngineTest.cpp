// The command-line host's engine: loading, program lookup, rendering and WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/render/RenderEngine.h"

namespace {

TEST(Render, RendersTheTestSignalThroughAProgram) {
    qelrender::Plugin plugin;
    // At 48000 Hz the test signal is 120000 frames, 2.5 s.
    const qelrender::Audio in = qelrender::testSignal(48000.0f);
    EXPECT_EQ(in.frames(), 120000u);
    qelrender::RenderOptions options;
    options.sampleRate = 48000.0f;
    // Blocks of 100 divide the 120000 frames evenly.
    options.blockSize = 100;
    options.program = 22;
    // Each pair is a parameter index and a value from 0 to 1.
    options.parameters = {{0, 0.5f}, {5, 1.0f}};
    plugin.prepare(options);
    // prepare() applies options.program, which the plug-in then reports as its current program.
    EXPECT_EQ(plugin.dispatch(effGetProgram), 22);
    const qelrender::Audio out = plugin.render(in, 100);
    ASSERT_EQ(out.frames(), in.frames());
    EXPECT_EQ(out.sampleRate, 48000.0f);
    // Every output sample of both channels must be finite.
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i])) << i;
    }
}

TEST(Render, FindsProgramsByNumberOrName) {
    qelrender::Plugin plugin;
    // A decimal string selects a program by number, from 0 through 272; 273 gives no value.
    EXPECT_EQ(plugin.findProgram("0"), 0);
    EXPECT_EQ(plugin.findProgram("272"), 272);
    EXPECT_FALSE(plugin.findProgram("273").has_value());
    EXPECT_FALSE(plugin.findProgram("no program has this name").has_value());
    char name[] = "My Render Test";
    // The name set through dispatch is what findProgram matches.
    plugin.dispatch(effSetProgram, 0, 40);
    plugin.dispatch(effSetProgramName, 0, 0, name);
    EXPECT_EQ(plugin.findProgram("My Render Test"), 40);
    // Name lookup ignores letter case.
    EXPECT_EQ(plugin.findProgram("my render TEST"), 40);
    EXPECT_EQ(plugin.programs().size(), 273u);
}

TEST(Render, WavFilesKeepTheSamplesExactly) {
    qelrender::Audio a;
    a.sampleRate = 96000.0f;
    // The values include 1.0e-30, -1.0e-7 and 2.0, outside -1 to 1, and the comparisons are exact.
    a.left = {0.0f, 0.5f, -1.0f, 1.0e-30f, 0.123456789f};
    a.right = {1.0f, -0.25f, 0.75f, -1.0e-7f, 2.0f};
    const std::string path = ::testing::TempDir() + "qelvane-render-test.wav";
    qelrender::writeWav(path, a);
    const qelrender::Audio b = qelrender::readAudio(path);
    std::remove(path.c_str());
    EXPECT_EQ(b.sampleRate, 96000.0f);
    EXPECT_EQ(b.left, a.left);
    EXPECT_EQ(b.right, a.right);
}

TEST(Render, RefusesWhatItCannotUse) {
    EXPECT_THROW(qelrender::Plugin("/nonexistent/Qelvane.so"), std::runtime_error);
    EXPECT_THROW(qelrender::readAudio("/nonexistent/in.wav"), std::runtime_error);
    qelrender::Plugin plugin;
    qelrender::RenderOptions options;
    // A three-byte chunk is refused by prepare().
    options.chunk = {1, 2, 3};
    EXPECT_THROW(plugin.prepare(options), std::runtime_error);
    options.chunk.clear();
    // 273 is one past the last program number.
    options.program = 273;
    EXPECT_THROW(plugin.prepare(options), std::runtime_error);
}

}  // namespace
