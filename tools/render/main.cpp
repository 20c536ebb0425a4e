// qelvane-render: hear Qelvane without a workstation. Loads the plug-in as a host does and renders an audio
// file (or a built-in test signal) through one of its programs, block by block, followed by the tail the
// plug-in reports. It never harms a user's files: it refuses an output that is one of the files it reads, and
// what it renders takes the output's name only once the render is complete (see AudioWriter).
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "tools/render/RenderEngine.h"

namespace {

constexpr std::size_t kProgramChunkSize = 44 + 2248;

void usage(FILE* out) {
    std::fprintf(out,
                 "usage: qelvane-render [options] [-i input.wav] [-o output.wav]\n"
                 "  -p, --program N|NAME   program by number (0-272) or by name\n"
                 "  -P, --param I=V        parameter I (0-5) set to V (0..1); may be repeated\n"
                 "  -c, --chunk FILE       restore a saved state chunk first (program or bank)\n"
                 "  -r, --rate HZ          sample rate (default: the input's, else 44100)\n"
                 "  -b, --block N          block size in frames (default 512)\n"
                 "  -i, --input FILE       input audio; without it a built-in 2.5 s test signal\n"
                 "  -o, --output FILE      output file; its extension names the format: .wav (32-bit float),\n"
                 "                         .flac (24-bit), .aiff, .ogg, ... (default qelvane-out.wav); replaced\n"
                 "                         only once the render is complete, and never the input\n"
                 "      --no-tail          stop with the input; by default the tail the plug-in reports follows\n"
                 "                         it (silence in), at most 10 s where it reports none that ends\n"
                 "      --seed N           seed the noise source, so that a render that uses noise repeats\n"
                 "  -l, --list             list the programs by category and exit\n"
                 "      --plugin PATH      the plug-in to load (default: the one built with this tool)\n"
                 "  -h, --help             this text\n");
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "qelvane-render: %s\n", message.c_str());
    std::exit(2);
}

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == 0;
}

// Whether two names lead to the same file (through links, or spelt differently); false when either is missing.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// SIGINT, SIGTERM and SIGHUP stop a render: the first only raises this flag (the signal's number), which the
// render loop reads between blocks; the tool then removes its unfinished file and exits with 128 + the number.
// A second one, should the first not be heeded (a read that waits on a stalled pipe), removes the unfinished
// file itself and exits at once.
volatile std::sig_atomic_t gStopSignal = 0;
volatile std::sig_atomic_t gTemporaryKnown = 0;
char gTemporaryPath[PATH_MAX];

void onStopSignal(int signal) {
    if (gStopSignal != 0) {
        if (gTemporaryKnown) ::unlink(gTemporaryPath);
        ::_exit(128 + signal);
    }
    gStopSignal = signal;
}

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        // A signal ignored by whoever started the tool (nohup, a job in the background) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

// Tells the signal handler which file to remove; an empty path tells it there is none.
void setTemporaryPath(const std::string& path) {
    gTemporaryKnown = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (path.empty() || path.size() >= sizeof gTemporaryPath) return;
    std::memcpy(gTemporaryPath, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gTemporaryKnown = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string plugin = qelrender::Plugin::defaultPath();
    std::string programArg, chunkPath, inputPath, outputPath = "qelvane-out.wav";
    std::optional<float> rate;
    qelrender::RenderOptions options;
    qelrender::TailOptions tail;
    std::optional<std::uint64_t> seed;
    bool list = false;

    if (argc < 2) {
        usage(stderr);
        return 2;
    }

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) fail("missing value after " + arg);
            return argv[++i];
        };
        double number = 0.0;
        if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        } else if (arg == "-l" || arg == "--list") {
            list = true;
        } else if (arg == "-p" || arg == "--program") {
            programArg = value();
        } else if (arg == "-P" || arg == "--param") {
            const std::string text = value();
            const auto eq = text.find('=');
            double index = 0.0, v = 0.0;
            if (eq == std::string::npos || !parseNumber(text.substr(0, eq).c_str(), index) || index < 0 || index > 5 ||
                index != std::floor(index))
                fail("a parameter is given as INDEX=VALUE with INDEX 0 to 5: " + text);
            if (!parseNumber(text.substr(eq + 1).c_str(), v) || !(v >= 0.0 && v <= 1.0))
                fail("a parameter value must be a number from 0 to 1: " + text);
            options.parameters.emplace_back(static_cast<std::int32_t>(index), static_cast<float>(v));
        } else if (arg == "-c" || arg == "--chunk") {
            chunkPath = value();
        } else if (arg == "-r" || arg == "--rate") {
            if (!parseNumber(value(), number) || !(number >= 1000.0 && number <= 768000.0))
                fail("the sample rate must lie between 1000 and 768000");
            rate = static_cast<float>(number);
        } else if (arg == "-b" || arg == "--block") {
            if (!parseNumber(value(), number) || !(number >= 1.0 && number <= 65536.0) || number != std::floor(number))
                fail("the block size must be a whole number from 1 to 65536");
            options.blockSize = static_cast<std::int32_t>(number);
        } else if (arg == "-i" || arg == "--input") {
            inputPath = value();
        } else if (arg == "-o" || arg == "--output") {
            outputPath = value();
        } else if (arg == "--no-tail") {
            tail.render = false;
        } else if (arg == "--seed") {
            const char* text = value();
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(text, &end, 10);
            if (end == text || *end != 0 || errno != 0 || text[0] == '-')
                fail(std::string("the seed must be a whole number from 0 to 2^64-1: ") + text);
            seed = n;
        } else if (arg == "--plugin") {
            plugin = value();
        } else {
            usage(stderr);
            fail("unknown argument " + arg);
        }
    }

    // Checked before anything is opened for writing: the output would replace a file still to be read.
    if (!list) {
        if (!inputPath.empty() && sameFile(inputPath, outputPath))
            fail("the output " + outputPath + " is the input " + inputPath + "; give the output another name");
        if (!chunkPath.empty() && sameFile(chunkPath, outputPath))
            fail("the output " + outputPath + " is the chunk file " + chunkPath + "; give the output another name");
    }

    try {
        qelrender::Plugin effect(plugin);
        if (list) {
            std::string category = "\x01";
            for (const qelrender::ProgramEntry& p : effect.programs()) {
                if (p.category != category) {
                    category = p.category;
                    std::printf("%s\n", category.empty() ? "(no category)" : category.c_str());
                }
                std::printf("  %3d  %s\n", p.index, p.name.c_str());
            }
            return 0;
        }
        // Errors from here on are thrown, not exits: an unfinished output is removed as the stack unwinds.
        if (!programArg.empty()) {
            options.program = effect.findProgram(programArg);
            if (!options.program) throw std::runtime_error("no program " + programArg + " (see --list)");
        }
        if (!chunkPath.empty()) {
            options.chunk = qelrender::readFile(chunkPath);
            if (options.chunk.empty()) throw std::runtime_error("the chunk file " + chunkPath + " is empty");
            options.chunkIsProgram = options.chunk.size() == kProgramChunkSize;
        }
        std::unique_ptr<qelrender::AudioReader> input =
            inputPath.empty() ? qelrender::AudioReader::fromMemory(qelrender::testSignal(rate.value_or(44100.0f)))
                              : qelrender::AudioReader::open(inputPath);
        if (rate && !inputPath.empty() && *rate != input->sampleRate())
            std::fprintf(stderr, "qelvane-render: rendering at %g Hz; the input is not resampled\n", *rate);
        if (const std::size_t channels = input->channels(); channels > 2) {
            const std::string rest =
                channels == 3 ? "channel 3 is" : "channels 3 to " + std::to_string(channels) + " are";
            std::fprintf(stderr,
                         "qelvane-render: the input has %zu channels; channels 1 and 2 go through the plug-in, %s "
                         "left out\n",
                         channels, rest.c_str());
        }
        options.sampleRate = rate.value_or(input->sampleRate());
        effect.prepare(options);
        if (seed && !effect.seedNoise(*seed)) throw std::runtime_error("the plug-in takes no noise seed");
        catchStopSignals();
        {
            qelrender::AudioWriter output(outputPath, options.sampleRate);
            setTemporaryPath(output.temporaryPath());
            const qelrender::StreamResult result = effect.stream(*input, output, options.blockSize, tail, &gStopSignal);
            if (!result.stopped) output.finish();
            // A stop that comes while the file is flushed to disk still counts; once renamed, the render is done.
            if (!result.stopped && gStopSignal == 0) {
                output.commit();
                setTemporaryPath({});
                std::printf("wrote %s (%s): %zu frames at %g Hz, %zu of them tail\n", outputPath.c_str(),
                            output.formatName().c_str(), result.inputFrames + result.tailFrames,
                            static_cast<double>(options.sampleRate), result.tailFrames);
                return 0;
            }
        }
        setTemporaryPath({});
        std::fprintf(stderr, "qelvane-render: stopped; nothing written to %s\n", outputPath.c_str());
        return 128 + gStopSignal;
    } catch (const std::exception& e) {
        setTemporaryPath({});
        fail(e.what());
    }
}
