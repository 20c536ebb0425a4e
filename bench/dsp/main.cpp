// Real-time factor (seconds of stereo 44.1 kHz audio rendered per second of one core, block 512) of every
// program of the bank, rendered through qelvane-render's engine (the built plug-in, loaded as a host loads it),
// and of crafted heavy programs (an effect instance built in this process, with the record written directly).
// sox's echo, chorus, flanger, tremolo and phaser run on the same input as peers.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "bench/HeavyPrograms.h"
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

void Program(benchmark::State& state, std::int32_t program) {
    qelrender::Plugin& plugin = SharedPlugin();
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

// Runs sox on the input file into the null output; returns the child's CPU seconds, or a negative value.
double SoxCpuSeconds(const std::string& inputPath, const std::vector<std::string>& effect) {
    std::vector<std::string> words = {"sox", "-V1", inputPath, "-n"};
    words.insert(words.end(), effect.begin(), effect.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0) return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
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
            const auto found = run.counters.find("rtf");
            if (found == run.counters.end() || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            const std::string group = name.substr(0, name.find('/'));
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
    }

private:
    std::map<std::string, std::vector<double>> factors;
    double worstValue = 1e300;
    std::string worstName;
};

}  // namespace

int main(int argc, char** argv) {
    char dir[] = "/tmp/qelvane-bench-XXXXXX";
    const std::string inputPath = std::string(mkdtemp(dir) ? dir : "/tmp") + "/input.wav";
    qelrender::writeWav(inputPath, Input());

    const std::int32_t programs = SharedPlugin().effect()->numPrograms;
    for (std::int32_t p = 0; p < programs; ++p)
        benchmark::RegisterBenchmark(("program/" + std::to_string(p)).c_str(), Program, p)
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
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

    benchmark::Initialize(&argc, argv);
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(inputPath.c_str());
    rmdir(dir);
    return 0;
}
