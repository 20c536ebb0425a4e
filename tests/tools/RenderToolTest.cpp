// qelvane-render as a user runs it: listing, rendering with the tail, formats by file name, repeatable noise,
// memory bounded by the block, and a clear error with exit status 2 for every bad argument.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/render/RenderEngine.h"

extern char** environ;

namespace {

struct ToolRun {
    int status = -1;
    std::string out, err;
    long maxRssKiB = 0;
};

std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A file of this test process's own: ctest runs the tests of this file in parallel processes.
std::string temp(const std::string& name) {
    return ::testing::TempDir() + "qelvane-render-tool-" + std::to_string(::getpid()) + "-" + name;
}

// Runs the tool with args, its output and errors into files; the status it exits with and its peak memory.
ToolRun run(const std::vector<std::string>& args) {
    const std::string outPath = temp("stdout.txt"), errPath = temp("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    std::string tool = QEL_RENDER_TOOL;
    argv.push_back(tool.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ToolRun r;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) return r;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.maxRssKiB = usage.ru_maxrss;
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    return r;
}

// A stereo float WAV of the given length: a quiet tone with a click every second.
std::string writeInput(const std::string& name, double seconds) {
    qelrender::Audio a;
    a.sampleRate = 44100.0f;
    const auto frames = static_cast<std::size_t>(seconds * a.sampleRate);
    a.left.resize(frames);
    a.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i)
        a.left[i] = a.right[i] =
            static_cast<float>(0.2 * std::sin(0.05 * static_cast<double>(i))) + (i % 44100 == 0 ? 0.5f : 0.0f);
    const std::string path = temp(name);
    qelrender::writeWav(path, a);
    return path;
}

TEST(RenderTool, ListsTheProgramsByCategory) {
    const ToolRun r = run({"--list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Assorted FX\n    0  Alpha Double\n"), std::string::npos);
    EXPECT_NE(r.out.find("Vibrato\n"), std::string::npos);
    EXPECT_NE(r.out.find(" 272  "), std::string::npos);
}

TEST(RenderTool, WithoutArgumentsPrintsTheUsageAndWritesNothing) {
    std::remove("qelvane-out.wav");
    const ToolRun r = run({});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: qelvane-render"), std::string::npos);
    EXPECT_FALSE(std::ifstream("qelvane-out.wav").good());
}

// Each bad argument is refused with exit status 2 and a message that names the problem.
TEST(RenderTool, RefusesBadArgumentsClearly) {
    const std::string empty = temp("empty.chunk");
    std::ofstream(empty).close();
    const std::string out = temp("refused.wav");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--param", "1=1.5", "-o", out}, "a parameter value must be a number from 0 to 1: 1=1.5"},
        {{"--param", "1=-0.1", "-o", out}, "a parameter value must be a number from 0 to 1"},
        {{"--param", "1=nan", "-o", out}, "a parameter value must be a number from 0 to 1"},
        {{"--param", "2=loud", "-o", out}, "a parameter value must be a number from 0 to 1"},
        {{"--param", "6=0.5", "-o", out}, "INDEX 0 to 5"},
        {{"--chunk", empty, "-o", out}, "is empty"},
        {{"--chunk", "/nonexistent/state.chunk", "-o", out}, "cannot read /nonexistent/state.chunk"},
        {{"--program", "no such program", "-o", out}, "no program no such program (see --list)"},
        {{"--block", "0", "-o", out}, "the block size must be a whole number from 1 to 65536"},
        {{"--rate", "12", "-o", out}, "the sample rate must lie between 1000 and 768000"},
        {{"--seed", "-3", "-o", out}, "the seed must be a whole number"},
        {{"-o", temp("out.xyz")}, "no audio format for the extension .xyz"},
        {{"-i", "/nonexistent/in.wav", "-o", out}, "cannot read /nonexistent/in.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// The file's extension names its format; libsndfile writes it.
TEST(RenderTool, WritesTheFormatTheNameSays) {
    struct Case {
        const char* name;
        int format;
    } cases[] = {
        {"out.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"out.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
        {"out.aiff", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = temp(c.name);
        const ToolRun r = run({"--program", "0", "--no-tail", "-o", path});
        ASSERT_EQ(r.status, 0) << r.err;
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        sf_close(file);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.frames, 110250);  // the 2.5 s test signal, no tail
        std::remove(path.c_str());
    }
}

// A float WAV's format chunk carries its extension size, so strict readers take it without a warning.
TEST(RenderTool, AFloatWavHasAFormatChunkOfEighteenBytes) {
    const std::string path = temp("header.wav");
    ASSERT_EQ(run({"--program", "0", "--no-tail", "-o", path}).status, 0);
    const std::string bytes = slurp(path);
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(12, 4), "fmt ");
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 18);
    EXPECT_EQ(static_cast<unsigned char>(bytes[20]), 3);  // IEEE float
    EXPECT_EQ(bytes[36], 0);                              // cbSize 0
    EXPECT_EQ(bytes[37], 0);
    std::uint32_t riff = 0;
    std::memcpy(&riff, bytes.data() + 4, 4);
    EXPECT_EQ(riff + 8, bytes.size());
    const qelrender::Audio a = qelrender::readAudio(path);
    EXPECT_EQ(a.frames(), 110250u);
    std::remove(path.c_str());
}

// An echo that starts after the input has ended is in the output: the tail the plug-in reports follows it.
TEST(RenderTool, TheEchoOfAShortInputIsInTheTail) {
    qelrender::Audio click;
    click.sampleRate = 44100.0f;
    click.left.assign(4410, 0.0f);  // 0.1 s with a click at its start
    click.right.assign(4410, 0.0f);
    click.left[0] = click.right[0] = 1.0f;
    const std::string in = temp("click.wav"), out = temp("echo.wav");
    qelrender::writeWav(in, click);
    const ToolRun r = run({"--program", "Slapback", "-i", in, "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    const qelrender::Audio echo = qelrender::readAudio(out);
    ASSERT_GT(echo.frames(), click.frames());
    float inTail = 0.0f;
    for (std::size_t i = click.frames(); i < echo.frames(); ++i) inTail = std::max(inTail, std::fabs(echo.left[i]));
    EXPECT_GT(inTail, 0.05f);
    const ToolRun none = run({"--program", "Slapback", "--no-tail", "-i", in, "-o", out});
    ASSERT_EQ(none.status, 0);
    EXPECT_EQ(qelrender::readAudio(out).frames(), click.frames());
    std::remove(in.c_str());
    std::remove(out.c_str());
}

// The same seed gives the same file for a program that uses noise; another seed another one.
TEST(RenderTool, TheSameSeedRepeatsARenderThatUsesNoise) {
    const std::string a = temp("seed-a.wav"), b = temp("seed-b.wav"), c = temp("seed-c.wav");
    ASSERT_EQ(run({"--program", "Random Chorus", "--seed", "7", "-o", a}).status, 0);
    ASSERT_EQ(run({"--program", "Random Chorus", "--seed", "7", "-o", b}).status, 0);
    ASSERT_EQ(run({"--program", "Random Chorus", "--seed", "8", "-o", c}).status, 0);
    EXPECT_TRUE(slurp(a) == slurp(b));
    EXPECT_FALSE(slurp(a) == slurp(c));
    for (const std::string& p : {a, b, c}) std::remove(p.c_str());
}

// Memory follows the block, not the file: two minutes of input need about what two seconds need.
TEST(RenderTool, MemoryDoesNotGrowWithTheInput) {
    const std::string shortIn = writeInput("short.wav", 2.0), longIn = writeInput("long.wav", 120.0);
    const std::string out = temp("memory.wav");
    const ToolRun small = run({"--program", "0", "-i", shortIn, "-o", out});
    const ToolRun large = run({"--program", "0", "-i", longIn, "-o", out});
    ASSERT_EQ(small.status, 0) << small.err;
    ASSERT_EQ(large.status, 0) << large.err;
    // The input alone is 42 MB as floats in memory; a streamed render stays within a few MB of the short one.
    EXPECT_LT(large.maxRssKiB, small.maxRssKiB + 8 * 1024) << small.maxRssKiB << " KiB for 2 s";
    for (const std::string& p : {shortIn, longIn, out}) std::remove(p.c_str());
}

}  // namespace
