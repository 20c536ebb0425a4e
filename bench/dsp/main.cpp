// Real-time factor (seconds of stereo 44.1 kHz audio rendered per second of one core, block 512) of every
// program of the bank, rendered through qelvane-render's engine (the built plug-in, loaded as a host loads it),
// and of crafted heavy programs (an effect instance built in this process, with the record written directly).
// sox's echo, chorus, flanger, tremolo and phaser run on the same input as peers.
//
// Whole process against whole process: qelvane-render renders the input file through the program nearest to each
// sox effect, into a WAV file, as sox does; the ratio is the renderer's least CPU time over sox's, of nine runs
// each.
//
// QELVANE_BENCH_BASELINE=/path/to/an/older/Qelvane.so also renders every program through that plug-in, each
// right before the same program through this one, and prints both real-time factors side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/HeavyPrograms.h"
#include "core/AQel.h"
#include "tools/render/RenderEngine.h"

extern char** environ;

namespace {

constexpr float kRate = 44100.0f;
constexpr std::int32_t kBlock = 512;

const qelrender::Audio& Input() {
    // Twenty seconds: the render tool's test signal (impulse, two sines, a sweep, silence) eight times over.
    static const qelrender::Audio input = [] {
        const qelrender::Audio one = qelrender::testSignal(kRate);
        qelrender::Audio a;
        a.sampleRate = kRate;
        for (int k = 0; k < 8; ++k) {
            a.left.insert(a.left.end(), one.left.begin(), one.left.end());
            a.right.insert(a.right.end(), one.right.begin(), one.right.end());
        }
        return a;
    }();
    return input;
}

double Seconds() { return static_cast<double>(Input().frames()) / kRate; }

qelrender::Plugin& SharedPlugin() {
    static qelrender::Plugin plugin;
    return plugin;
}

// The older plug-in of QELVANE_BENCH_BASELINE, or null.
qelrender::Plugin* BaselinePlugin() {
    static std::unique_ptr<qelrender::Plugin> plugin = [] {
        const char* path = std::getenv("QELVANE_BENCH_BASELINE");
        return path != nullptr && *path != '\0' ? std::make_unique<qelrender::Plugin>(path) : nullptr;
    }();
    return plugin.get();
}

void Program(benchmark::State& state, qelrender::Plugin* which, std::int32_t program) {
    qelrender::Plugin& plugin = *which;
    qelrender::RenderOptions options;
    options.sampleRate = kRate;
    options.blockSize = kBlock;
    options.program = program;
    plugin.prepare(options);
    for (auto _ : state) benchmark::DoNotOptimize(plugin.render(Input(), kBlock));
    state.counters["rtf"] = benchmark::Counter(Seconds(), benchmark::Counter::kIsIterationInvariantRate);
}

std::intptr_t QuietHost(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

void Heavy(benchmark::State& state, int which) {
    AudioEffect* effect = createEffectInstance(QuietHost);
    AEffect* e = effect->getAeffect();
    e->dispatcher(e, effSetSampleRate, 0, 0, nullptr, kRate);
    e->dispatcher(e, effSetBlockSize, 0, kBlock, nullptr, 0.0f);
    e->dispatcher(e, effMainsChanged, 0, 1, nullptr, 0.0f);
    AQel* qel = static_cast<AQel*>(effect);
    qelheavy::Make(*qel->currentSettings, which);
    qel->FudgeSettingsValues();
    qelrender::Audio in = Input();
    std::vector<float> left(in.frames()), right(in.frames());
    for (auto _ : state) {
        for (std::size_t at = 0; at < in.frames(); at += kBlock) {
            const auto n = static_cast<std::int32_t>(std::min<std::size_t>(kBlock, in.frames() - at));
            float* ins[2] = {in.left.data() + at, in.right.data() + at};
            float* outs[2] = {left.data() + at, right.data() + at};
            e->processReplacing(e, ins, outs, n);
        }
        benchmark::DoNotOptimize(left.data());
    }
    state.counters["rtf"] = benchmark::Counter(Seconds(), benchmark::Counter::kIsIterationInvariantRate);
    e->dispatcher(e, effClose, 0, 0, nullptr, 0.0f);
}

// Runs a program with its standard output discarded; returns the child's CPU seconds (user and system), or a
// negative value when it could not run or failed.
double ChildCpuSeconds(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs sox on the input file into the null output; returns the child's CPU seconds, or a negative value.
double SoxCpuSeconds(const std::string& inputPath, const std::vector<std::string>& effect) {
    std::vector<std::string> words = {"sox", "-V1", inputPath, "-n"};
    words.insert(words.end(), effect.begin(), effect.end());
    return ChildCpuSeconds(words);
}

// One sox effect and the program that does the nearest job.
struct Peer {
    std::string name;
    std::vector<std::string> effect;
    std::string program;
};

// The renderer and sox, each from the input file into a WAV file of its own, one after the other.
void WholeProcess(benchmark::State& state, const std::string& inputPath, const std::string& dir, const Peer& peer,
                  std::int32_t program) {
    // The least CPU time of each over the iterations: a process this short is easily slowed by whatever else
    // runs on the machine, and never sped up by it.
    double ours = 1e300;
    double theirs = 1e300;
    for (auto _ : state) {
        const double a = ChildCpuSeconds(
            {QEL_RENDER_PATH, "-i", inputPath, "-o", dir + "/qelvane.wav", "--program", std::to_string(program)});
        std::vector<std::string> words = {"sox", "-V1", inputPath, dir + "/sox.wav"};
        words.insert(words.end(), peer.effect.begin(), peer.effect.end());
        const double b = ChildCpuSeconds(words);
        if (a < 0.0 || b < 0.0) {
            state.SkipWithError("qelvane-render or sox is not available or failed");
            return;
        }
        ours = std::min(ours, a);
        theirs = std::min(theirs, b);
        state.SetIterationTime(a + b);
    }
    state.counters["qelvane_s"] = ours;
    state.counters["sox_s"] = theirs;
    state.counters["ratio"] = ours / std::max(theirs, 1e-9);
}

void Sox(benchmark::State& state, const std::string& inputPath, std::vector<std::string> effect) {
    double cpu = 0.0;
    for (auto _ : state) {
        const double s = SoxCpuSeconds(inputPath, effect);
        if (s < 0.0) {
            state.SkipWithError("sox is not available or failed");
            return;
        }
        cpu += s;
        state.SetIterationTime(s);
    }
    state.counters["rtf"] = Seconds() * static_cast<double>(state.iterations()) / std::max(cpu, 1e-9);
}

// Keeps every run's real-time factor and prints the worst and the median of each group at the end.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Names read group/item/options.
            const std::string name = run.benchmark_name();
            const std::size_t slash = name.find('/');
            const std::string group = name.substr(0, slash);
            const std::string item = name.substr(slash + 1, name.find('/', slash + 1) - slash - 1);
            const auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end()) ratios.emplace_back(item, ratio->second.value);
            const auto found = run.counters.find("rtf");
            if (found == run.counters.end()) continue;
            if (group == "program" || group == "baseline") byProgram[std::stoi(item)][group] = found->second.value;
            factors[group].push_back(found->second.value);
            if (group == "program" && found->second.value < worstValue) {
                worstValue = found->second.value;
                worstName = name;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nReal-time factor (stereo, %.0f Hz, block %d; seconds of audio per CPU second):\n", kRate,
                    kBlock);
        for (auto& [group, values] : factors) {
            std::sort(values.begin(), values.end());
            std::printf("  %-8s %3zu runs  worst %10.1f  median %10.1f  best %10.1f\n", group.c_str(), values.size(),
                        values.front(), values[values.size() / 2], values.back());
        }
        if (!worstName.empty()) std::printf("  slowest program: %s\n", worstName.c_str());
        if (factors.count("baseline") != 0) {
            std::printf("\nReal-time factor per program, baseline plug-in and this one:\n");
            for (const auto& [program, both] : byProgram)
                if (both.count("baseline") != 0 && both.count("program") != 0)
                    std::printf("  %4d %10.1f %10.1f %6.2fx\n", program, both.at("baseline"), both.at("program"),
                                both.at("program") / both.at("baseline"));
        }
        if (!ratios.empty()) {
            std::printf("\nWhole process, qelvane-render CPU over sox CPU on the same file:\n");
            for (const auto& [peer, ratio] : ratios) std::printf("  %-14s %6.2f\n", peer.c_str(), ratio);
        }
    }

private:
    std::map<std::string, std::vector<double>> factors;
    std::map<int, std::map<std::string, double>> byProgram;
    std::vector<std::pair<std::string, double>> ratios;
    double worstValue = 1e300;
    std::string worstName;
};

}  // namespace

int main(int argc, char** argv) {
    char dir[] = "/tmp/qelvane-bench-XXXXXX";
    const std::string inputPath = std::string(mkdtemp(dir) ? dir : "/tmp") + "/input.wav";
    qelrender::writeWav(inputPath, Input());

    const std::int32_t programs = SharedPlugin().effect()->numPrograms;
    qelrender::Plugin* baseline = BaselinePlugin();
    for (std::int32_t p = 0; p < programs; ++p) {
        if (baseline != nullptr && p < baseline->effect()->numPrograms)
            benchmark::RegisterBenchmark(("baseline/" + std::to_string(p)).c_str(), Program, baseline, p)
                ->Iterations(2)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("program/" + std::to_string(p)).c_str(), Program, &SharedPlugin(), p)
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    }
    for (int h = 0; h < qelheavy::kCount; ++h)
        benchmark::RegisterBenchmark(("heavy/" + std::to_string(h)).c_str(), Heavy, h)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    const std::vector<std::pair<std::string, std::vector<std::string>>> peers = {
        {"echo", {"echo", "0.8", "0.88", "60", "0.4"}},
        {"chorus", {"chorus", "0.7", "0.9", "55", "0.4", "0.25", "2", "-t"}},
        {"flanger", {"flanger"}},
        {"tremolo", {"tremolo", "6", "40"}},
        {"phaser", {"phaser", "0.89", "0.85", "1", "0.24", "2", "-t"}},
    };
    for (const auto& [name, effect] : peers)
        benchmark::RegisterBenchmark(("sox/" + name).c_str(), Sox, inputPath, effect)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    const std::vector<Peer> wholeProcess = {
        {"echo", {"echo", "0.8", "0.88", "120", "0.4"}, "Slapback"},
        {"chorus", {"chorus", "0.7", "0.9", "55", "0.4", "0.25", "2", "-t"}, "Simple Chorus"},
        {"chorus-5",
         {"chorus", "0.6", "0.9", "40", "0.4", "1",   "2",   "-s", "30", "0.4", "0.7", "2",    "-s", "35",
          "0.4",    "0.6", "2",   "-s", "45",  "0.4", "1.1", "2",  "-s", "41",  "0.4", "0.37", "2",  "-s"},
         "5-Delay Chorus"},
        {"tremolo", {"tremolo", "6", "40"}, "Tremolo 1"},
        {"phaser", {"phaser", "0.89", "0.85", "1", "0.24", "2", "-t"}, "Swept Bandpass"},
        {"flanger", {"flanger"}, "Flange1"},
    };
    for (const Peer& peer : wholeProcess) {
        const std::optional<std::int32_t> program = SharedPlugin().findProgram(peer.program);
        if (!program) continue;
        benchmark::RegisterBenchmark(("process/" + peer.name).c_str(), WholeProcess, inputPath, std::string(dir), peer,
                                     *program)
            ->Iterations(9)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(inputPath.c_str());
    std::remove((std::string(dir) + "/qelvane.wav").c_str());
    std::remove((std::string(dir) + "/sox.wav").c_str());
    rmdir(dir);
    return 0;
}
