// qelvane-render as a user runs it: listing, rendering with the tail, formats by file name, repeatable noise,
// memory bounded by the block, a clear error with exit status 2 for every bad argument, and the user's files
// left whole whether the render is refused, fails or is stopped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// Starts the tool with args, its output and errors into files, as a shell starts it: the stop signals and
// SIGPIPE at their defaults, none blocked. Returns its process id, or -1.
pid_t start(const std::vector<std::string>& args) {
    const std::string outPath = temp("stdout.txt"), errPath = temp("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, signal);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> argv;
    std::string tool = QEL_RENDER_TOOL;
    argv.push_back(tool.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, tool.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Waits for a tool started by start(): the status it exits with (-1 when a signal ended it), its peak memory,
// what it printed.
ToolRun finish(pid_t pid) {
    ToolRun r;
    if (pid < 0) return r;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.maxRssKiB = usage.ru_maxrss;
    r.out = slurp(temp("stdout.txt"));
    r.err = slurp(temp("stderr.txt"));
    return r;
}

// Runs the tool with args to its end.
ToolRun run(const std::vector<std::string>& args) { return finish(start(args)); }

// A folder of this test's own, empty, removed with everything in it when the test ends.
class Folder {
public:
    explicit Folder(const std::string& name) : path_(temp(name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::string name() const { return std::filesystem::path(path_).filename(); }
    // The names in the folder, hidden ones too, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) list.push_back(entry.path().filename());
        std::sort(list.begin(), list.end());
        return list;
    }

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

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
    const Folder folder("folder.wav");
    struct Case {
        std::vector<std::string> args;
        std::string message;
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
        {{"-o", folder / ".."}, "without an extension"},
        {{"-o", temp("folder.wav")}, "cannot write " + temp("folder.wav") + ": not a file"},
        {{"-o", temp("out.sd2")}, "Sound Designer II is written as two files"},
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

namespace {

// Audio of the given channels, each a tone of its own, as a float WAV written by libsndfile.
void writeChannels(const std::string& path, int channels, double seconds) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<std::size_t>(seconds * info.samplerate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<float>(0.3 * std::sin(0.01 * (c + 1) * static_cast<double>(i)));
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

}  // namespace

// An output that is the input, however it is named, is refused before anything is written: the input stays as
// it was, and nothing new appears beside it. A chunk file counts as input too.
TEST(RenderTool, RefusesAnOutputThatIsItsInput) {
    const Folder folder("same");
    const std::string take = folder / "take.wav", chunk = folder / "state.chunk";
    writeChannels(take, 2, 0.5);
    writeFile(chunk, "saved state");
    std::filesystem::create_symlink("take.wav", folder / "link.wav");
    std::filesystem::create_hard_link(take, folder / "hard.wav");
    std::filesystem::create_symlink("state.chunk", folder / "chunk-link.wav");
    const std::string original = slurp(take), originalChunk = slurp(chunk);
    const std::vector<std::string> before = folder.names();
    struct Case {
        std::vector<std::string> args;
        std::string output, input;  // as the message names them
    } cases[] = {
        {{"-i", take, "-o", take}, take, take},
        {{"-i", take, "-o", folder / "link.wav"}, folder / "link.wav", take},
        {{"-i", folder / "link.wav", "-o", take}, take, folder / "link.wav"},
        {{"-i", folder / "hard.wav", "-o", take}, take, folder / "hard.wav"},
        {{"-i", take, "-o", folder / ("../" + folder.name() + "/./take.wav")},
         folder / ("../" + folder.name() + "/./take.wav"),
         take},
        {{"-c", chunk, "-o", folder / "chunk-link.wav"}, folder / "chunk-link.wav", chunk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " -> " + c.args[3]);
        std::vector<std::string> args = {"--program", "23"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("the output " + c.output + " is the "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(" " + c.input + ";"), std::string::npos) << r.err;
        EXPECT_TRUE(slurp(take) == original);
        EXPECT_TRUE(slurp(chunk) == originalChunk);
        EXPECT_EQ(folder.names(), before);
    }
}

// A render that fails, before it writes or while it writes, leaves the output that was there as it was and no
// unfinished file beside it.
TEST(RenderTool, AFailedRenderLeavesTheOutputAsItWas) {
    const Folder folder("failed");
    const std::string out = folder / "out.wav", notAudio = folder / "notes.wav", good = folder / "in.wav";
    writeFile(notAudio, "these are not samples");
    writeChannels(good, 2, 3.0);
    ASSERT_EQ(run({"--program", "0", "--no-tail", "-o", out}).status, 0);
    const std::string original = slurp(out);
    const std::vector<std::string> before = folder.names();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        rlim_t fileSizeLimit;  // writes beyond it fail (SIGXFSZ ignored); RLIM_INFINITY for none
        const char* message;
    } cases[] = {
        {"input that is not audio", {"-i", notAudio}, RLIM_INFINITY, "cannot read"},
        {"missing input", {"-i", folder / "missing.wav"}, RLIM_INFINITY, "cannot read"},
        {"disk full midway", {"-i", good}, 200000, "short write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--program", "23", "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        rlimit usual{}, limited{};
        getrlimit(RLIMIT_FSIZE, &usual);
        limited = usual;
        limited.rlim_cur = std::min(c.fileSizeLimit, usual.rlim_max);
        const auto xfsz = std::signal(SIGXFSZ, SIG_IGN);  // kept ignored by the tool, so that the write fails
        setrlimit(RLIMIT_FSIZE, &limited);
        const ToolRun r = run(args);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, xfsz);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(slurp(out) == original);
        EXPECT_EQ(folder.names(), before);
    }
}

namespace {

// A render whose input comes through a pipe, kept open so that the render waits for more: it has been fed a
// second of audio and has written part of its output, in a file of its own beside out. Not ready when the tool
// ends first or writes into a file that was there before.
struct PipedRender {
    pid_t pid = -1;
    int pipe = -1;
    std::string unfinished;  // the name of the render's file in the folder

    PipedRender(const Folder& folder, const std::string& out) {
        const std::string in = folder / "in.wav", source = folder / "source.wav";
        if (mkfifo(in.c_str(), 0644) != 0) return;
        writeChannels(source, 2, 3.0);
        const std::string bytes = slurp(source);
        std::filesystem::remove(source);
        const std::vector<std::string> before = folder.names();
        const auto sizes = [&] {
            std::vector<std::uintmax_t> list;
            std::error_code noSize;  // the pipe has none
            for (const std::string& name : before) list.push_back(std::filesystem::file_size(folder / name, noSize));
            return list;
        };
        const std::vector<std::uintmax_t> sizesBefore = sizes();
        pid = start({"--program", "23", "-i", in, "-o", out});
        if (pid < 0) return;
        // Opens the pipe once the tool reads it, unless the tool has ended.
        while ((pipe = ::open(in.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO && running())
            ::usleep(1000);
        if (pipe < 0) return;
        ::fcntl(pipe, F_SETFL, 0);
        const std::size_t header = bytes.size() - 3 * 44100 * 8, second = 44100 * 8;
        if (::write(pipe, bytes.data(), header + second) != static_cast<ssize_t>(header + second)) return;
        // The tool writes its file after some 16384 frames of output; wait until part of it is on disk.
        while (running() && sizes() == sizesBefore) {
            for (const std::string& name : folder.names())
                if (std::find(before.begin(), before.end(), name) == before.end() &&
                    std::filesystem::file_size(folder / name) >= 65536)
                    unfinished = name;
            if (!unfinished.empty()) return;
            ::usleep(1000);
        }
    }
    ~PipedRender() {
        if (pipe >= 0) ::close(pipe);
    }
    // Whether the tool has not ended yet (an ended one is left to finish() to collect).
    bool running() const {
        siginfo_t info{};
        return pid > 0 && waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }
    bool ready() const { return !unfinished.empty() && running(); }
    // Ends a render that did not get ready, so that a failing test does not wait on it; what it said.
    std::string abandon() {
        if (running()) ::kill(pid, SIGKILL);
        return finish(pid).err;
    }
    void endInput() {
        if (pipe >= 0) ::close(pipe);
        pipe = -1;
    }
};

}  // namespace

// A render stopped midway by SIGINT (Ctrl-C), SIGTERM or SIGHUP removes its unfinished file, leaves the output
// that was there as it was, and exits with 128 + the signal's number.
TEST(RenderTool, AStoppedRenderLeavesTheOutputAsItWas) {
    std::signal(SIGPIPE, SIG_IGN);  // the pipe's reader may be gone when it is closed
    const struct Case {
        int signal;
        int status;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        const Folder folder("stopped");
        const std::string out = folder / "out.wav";
        ASSERT_EQ(run({"--program", "0", "--no-tail", "-o", out}).status, 0);
        const std::string original = slurp(out);
        PipedRender render(folder, out);
        ASSERT_TRUE(render.ready()) << render.abandon();
        // The unfinished file is hidden, and its name says what it was to become.
        EXPECT_EQ(render.unfinished[0], '.');
        EXPECT_NE(render.unfinished.find("out.wav"), std::string::npos) << render.unfinished;
        ::kill(render.pid, c.signal);
        // Were the stop not heeded, the input's end would let the render complete and replace the output.
        render.endInput();
        const ToolRun r = finish(render.pid);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(slurp(out) == original);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"in.wav", "out.wav"}));
    }
}

// A render that waits on a stalled input still stops when Ctrl-C is pressed again, and leaves nothing behind.
TEST(RenderTool, ARepeatedStopEndsARenderWaitingOnItsInput) {
    std::signal(SIGPIPE, SIG_IGN);
    const Folder folder("stalled");
    const std::string out = folder / "new.wav";
    PipedRender render(folder, out);
    ASSERT_TRUE(render.ready()) << render.abandon();
    for (int tries = 0; render.running(); ++tries) {
        if (tries == 3000) {  // a tool that ignores Ctrl-C; end it rather than hang
            ::kill(render.pid, SIGKILL);
            ADD_FAILURE() << "the tool did not stop at Ctrl-C";
            break;
        }
        ::kill(render.pid, SIGINT);
        ::usleep(10000);
    }
    const ToolRun r = finish(render.pid);
    EXPECT_EQ(r.status, 130);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"in.wav"});
}

// A new output gets the permissions any new file gets (those the umask leaves); a replaced one keeps its own,
// and where its name is a symbolic link, the link stays and the file it leads to is replaced.
TEST(RenderTool, AnOutputHasThePermissionsAUserExpects) {
    const struct Case {
        const char* what;
        mode_t umask;
        int existingMode;  // -1: no output yet
        bool throughLink;
        mode_t expected;
    } cases[] = {
        {"new, umask 022", 022, -1, false, 0644},
        {"new, umask 077", 077, -1, false, 0600},
        {"new, umask 002", 002, -1, false, 0664},
        {"replaced, 0640", 022, 0640, false, 0640},
        {"replaced, 0604 while umask 077", 077, 0604, false, 0604},
        {"replaced through a link, 0600", 022, 0600, true, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder folder("modes");
        const std::string file = folder / "take.wav";
        std::string out = file;
        if (c.existingMode >= 0) {
            writeFile(file, "an older render");
            ::chmod(file.c_str(), static_cast<mode_t>(c.existingMode));
        }
        if (c.throughLink) {
            out = folder / "link.wav";
            std::filesystem::create_symlink("take.wav", out);
        }
        const mode_t saved = ::umask(c.umask);
        const ToolRun r = run({"--program", "0", "--no-tail", "-o", out});
        ::umask(saved);
        ASSERT_EQ(r.status, 0) << r.err;
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected);
        EXPECT_EQ(qelrender::readAudio(file).frames(), 110250u);
        EXPECT_EQ(std::filesystem::is_symlink(out), c.throughLink);
        EXPECT_EQ(folder.names().size(), c.throughLink ? 2u : 1u);
    }
}

// A mono input feeds both of the plug-in's inputs; of more channels the first two go through it, and the tool
// says which (and that the rest are left out). Either way the output is what a stereo file of those two gives.
TEST(RenderTool, RendersTheFirstTwoChannelsAndSaysSo) {
    const Folder folder("channels");
    const struct Case {
        int channels;
        const char* note;  // nullptr: nothing said
    } cases[] = {
        {1, nullptr},
        {2, nullptr},
        {3, "the input has 3 channels; channels 1 and 2 go through the plug-in, channel 3 is left out\n"},
        {6, "the input has 6 channels; channels 1 and 2 go through the plug-in, channels 3 to 6 are left out\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        const std::string in = folder / "in.wav", stereo = folder / "stereo.wav";
        const std::string out = folder / "out.wav", expected = folder / "expected.wav";
        writeChannels(in, c.channels, 1.0);
        // The stereo file those channels make: the first two, or the one channel twice.
        qelrender::Audio two;
        two.sampleRate = 44100.0f;
        for (std::size_t i = 0; i < 44100; ++i) {
            two.left.push_back(static_cast<float>(0.3 * std::sin(0.01 * static_cast<double>(i))));
            two.right.push_back(
                static_cast<float>(0.3 * std::sin(0.01 * (c.channels > 1 ? 2 : 1) * static_cast<double>(i))));
        }
        qelrender::writeWav(stereo, two);
        const ToolRun r = run({"--program", "23", "-i", in, "-o", out});
        ASSERT_EQ(r.status, 0) << r.err;
        if (c.note)
            EXPECT_NE(r.err.find(std::string("qelvane-render: ") + c.note), std::string::npos) << r.err;
        else
            EXPECT_EQ(r.err, "");
        ASSERT_EQ(run({"--program", "23", "-i", stereo, "-o", expected}).status, 0);
        EXPECT_TRUE(slurp(out) == slurp(expected));
    }
}
