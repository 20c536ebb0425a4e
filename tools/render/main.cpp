// qelvane-render: hear Qelvane without a workstation. Loads the plug-in as a host does and renders a WAV
// file (or a built-in test signal) through one of its programs.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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
                 "  -o, --output FILE      output WAV, 32-bit float (default qelvane-out.wav)\n"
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

}  // namespace

int main(int argc, char** argv) {
    std::string plugin = qelrender::Plugin::defaultPath();
    std::string programArg, chunkPath, inputPath, outputPath = "qelvane-out.wav";
    std::optional<float> rate;
    qelrender::RenderOptions options;
    bool list = false;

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
            if (eq == std::string::npos || !parseNumber(text.substr(0, eq).c_str(), index) ||
                !parseNumber(text.substr(eq + 1).c_str(), v) || index < 0 || index > 5 || index != std::floor(index))
                fail("a parameter is given as INDEX=VALUE with INDEX 0 to 5: " + text);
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
        } else if (arg == "--plugin") {
            plugin = value();
        } else {
            usage(stderr);
            fail("unknown argument " + arg);
        }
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
        if (!programArg.empty()) {
            options.program = effect.findProgram(programArg);
            if (!options.program) fail("no program " + programArg + " (see --list)");
        }
        if (!chunkPath.empty()) {
            options.chunk = qelrender::readFile(chunkPath);
            options.chunkIsProgram = options.chunk.size() == kProgramChunkSize;
        }
        qelrender::Audio input = inputPath.empty() ? qelrender::testSignal(rate.value_or(44100.0f))
                                                   : qelrender::readAudio(inputPath);
        if (rate && !inputPath.empty() && *rate != input.sampleRate)
            std::fprintf(stderr, "qelvane-render: rendering at %g Hz; the input is not resampled\n", *rate);
        options.sampleRate = rate.value_or(input.sampleRate);
        input.sampleRate = options.sampleRate;
        effect.prepare(options);
        const qelrender::Audio output = effect.render(input, options.blockSize);
        qelrender::writeWav(outputPath, output);
        std::printf("wrote %s: %zu frames at %g Hz\n", outputPath.c_str(), output.frames(),
                    static_cast<double>(output.sampleRate));
    } catch (const std::exception& e) {
        fail(e.what());
    }
    return 0;
}
