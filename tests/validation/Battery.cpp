/*
 * Supplies the shared machinery for the validation tests: run options read from the environment
 * and the command line, reproducible case keys and seeds, generated input signals, output checks
 * and a table of figures printed at the end. A test asks selectCases for the keys of its group,
 * hands them to runCases, and for each key builds a CaseRun, opens the plug-in host, renders
 * blocks through a Renderer and calls expectWithinBounds. Each CaseRun adds its counts and largest
 * output to the global Figures under its mutex, and reports a failure with a replay command when
 * it is destroyed. Figures::print summarises everything afterwards.
 */
#include "tests/validation/Battery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <thread>

#include "core/AQel.h"
#include "presets/Categories.h"
#include "tests/dsp/AllocationCounter.h"

namespace qelval {

// ---- Options and keys

std::string CaseKey::text() const {
    // The seed is always printed as 16 hex digits, so group "mix", index 12 and seed 255 give
    // "mix:12:00000000000000ff", which parse reads back into the same key.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, ":%" PRIu64 ":%016" PRIx64, index, seed);
    return group + buffer;
}

// The group is the text before the first colon and must not be empty; the index is decimal and the
// seed hexadecimal. Any trailing text in either part, such as a third colon, makes strtoull stop
// early so that *end is nonzero, and the key is rejected.
std::optional<CaseKey> CaseKey::parse(const std::string& text) {
    const std::size_t a = text.find(':');
    const std::size_t b = a == std::string::npos ? a : text.find(':', a + 1);
    if (b == std::string::npos || a == 0) return std::nullopt;
    CaseKey key;
    key.group = text.substr(0, a);
    char* end = nullptr;
    const std::string index = text.substr(a + 1, b - a - 1);
    const std::string seed = text.substr(b + 1);
    key.index = std::strtoull(index.c_str(), &end, 10);
    if (index.empty() || *end) return std::nullopt;
    key.seed = std::strtoull(seed.c_str(), &end, 16);
    if (seed.empty() || *end) return std::nullopt;
    return key;
}

Options& options() {
    static Options o;
    return o;
}

namespace {

bool takeSeed(const std::string& text, std::uint64_t& seed) {
    char* end = nullptr;
    // Base 0 lets strtoull accept a 0x prefix for hex and a leading 0 for octal. Empty text or any
    // unparsed trailing character counts as a failure.
    seed = std::strtoull(text.c_str(), &end, 0);
    return !text.empty() && !*end;
}

}  // namespace

// Environment variables are read first, so the flags override them. Recognised flags are removed
// from argv and every other argument is moved down in order, leaving those for later parsers such
// as gtest's.
bool parseOptions(int& argc, char** argv, std::string& error) {
    Options& o = options();
    if (const char* full = std::getenv("QEL_VALIDATION_FULL"); full && *full && std::strcmp(full, "0") != 0)
        o.full = true;
    if (const char* seed = std::getenv("QEL_VALIDATION_SEED"); seed && *seed && !takeSeed(seed, o.seed)) {
        error = std::string("QEL_VALIDATION_SEED is not a number: ") + seed;
        return false;
    }
    if (const char* key = std::getenv("QEL_VALIDATION_CASE"); key && *key) {
        o.only = CaseKey::parse(key);
        if (!o.only) {
            error = std::string("QEL_VALIDATION_CASE is not group:index:seed: ") + key;
            return false;
        }
    }
    if (const char* jobs = std::getenv("QEL_VALIDATION_JOBS"); jobs && *jobs)
        o.jobs = static_cast<unsigned>(std::atoi(jobs));
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--full") {
            o.full = true;
        } else if (arg.rfind("--seed=", 0) == 0) {
            if (!takeSeed(arg.substr(7), o.seed)) {
                error = "--seed takes a number: " + arg;
                return false;
            }
        } else if (arg.rfind("--jobs=", 0) == 0) {
            std::uint64_t jobs = 0;
            // The same parser as for seeds, with a limit of 1 to 1024 threads.
            if (!takeSeed(arg.substr(7), jobs) || jobs == 0 || jobs > 1024) {
                error = "--jobs takes a number of threads: " + arg;
                return false;
            }
            o.jobs = static_cast<unsigned>(jobs);
        } else if (arg.rfind("--case=", 0) == 0) {
            o.only = CaseKey::parse(arg.substr(7));
            if (!o.only) {
                error = "--case takes group:index:seed: " + arg;
                return false;
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // The rewritten list is terminated with nullptr, as the argv convention requires.
    argv[argc] = nullptr;
    return true;
}

// ---- Random numbers

std::uint64_t mix(std::uint64_t x) {
    // Scrambles the bits of a 64-bit value so that nearby inputs such as consecutive indices give
    // unrelated outputs; selectCases uses it to derive salts and case seeds.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Adds a fixed step to the state and scrambles the result, so the sequence depends only on the
// starting seed.
std::uint64_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

std::uint64_t groupHash(const std::string& group) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : group) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return h;
}

}  // namespace

// ---- Signals

const char* inputName(Input input) {
    // This table is indexed by the enum value, so its order must follow the order of Input
    // exactly.
    static constexpr const char* kNames[kNumInputs] = {"silence", "impulse", "white noise", "full-scale square",
                                                       "DC",      "Nyquist", "denormals",   "NaN and Inf"};
    return kNames[static_cast<int>(input)];
}

Signal::Signal(Input input, std::uint64_t seed, float rate) : input_(input), rng_(seed) {
    // A square of 20 Hz .. 5 kHz at this rate, at least one frame per half period.
    const float hz = 20.0f * std::pow(250.0f, rng_.unit());
    squareHalf_ = std::max(1L, static_cast<long>(rate / (2.0f * hz)));
}

void Signal::fill(float* left, float* right, std::size_t frames) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    // frame_ carries on across calls, so impulses, squares and runs continue unbroken over block
    // boundaries. The impulse comes only on the first frame the Signal ever produces.
    for (std::size_t i = 0; i < frames; ++i, ++frame_) {
        float l = 0.0f, r = 0.0f;
        switch (input_) {
        case Input::Silence:
            break;
        case Input::Impulse:
            l = r = frame_ == 0 ? 1.0f : 0.0f;
            break;
        case Input::WhiteNoise:
            l = rng_.signedUnit();
            r = rng_.signedUnit();
            break;
        case Input::Square:
            l = r = (frame_ / squareHalf_) % 2 == 0 ? 1.0f : -1.0f;
            break;
        case Input::DC:
            l = 1.0f;
            r = -1.0f;
            break;
        case Input::Nyquist:
            l = r = frame_ % 2 == 0 ? 1.0f : -1.0f;
            break;
        case Input::Denormals:
            // Subnormal values of every size, and runs of the smallest one.
            l = rng_.signedUnit() * 1e-38f;
            // Runs of 64 frames alternate between the smallest positive subnormal and negative
            // whole multiples of it.
            r = (frame_ / 64) % 2 == 0 ? kTiny : -kTiny * static_cast<float>(rng_.below(1 << 20));
            break;
        case Input::NonFinite: {
            // Noise with NaN, +Inf and -Inf scattered through it and in runs.
            l = rng_.signedUnit();
            r = rng_.signedUnit();
            // Each of the three rolls below has a 1-in-64 chance per frame.
            const std::uint32_t roll = rng_.below(64);
            if (roll == 0) l = kNaN;
            if (roll == 1) r = kInf;
            if (roll == 2) l = r = -kInf;
            // Frames 1500–1999, 5000–5499 and so on, that is 500 frames in every 3500, are NaN on
            // both channels.
            if ((frame_ / 500) % 7 == 3) l = r = kNaN;
            break;
        }
        }
        left[i] = l;
        right[i] = r;
    }
}

// ---- Checks and figures

void Peak::scan(const float* samples, std::size_t n) {
    // Works on local copies and writes them back once at the end. A finite value beyond the bound
    // is counted as bad and still raises largest, while NaN and Inf are counted as bad but kept
    // out of largest.
    float top = largest;
    long wrong = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float m = std::fabs(samples[i]);
        if (!(m <= kRunawayBound)) {
            ++wrong;  // NaN fails the comparison too
            if (std::isfinite(m)) top = std::max(top, m);
        } else {
            top = std::max(top, m);
        }
    }
    largest = top;
    bad += wrong;
}

void Peak::take(const Peak& other) {
    largest = std::max(largest, other.largest);
    bad += other.bad;
}

Figures& figures() {
    static Figures f;
    return f;
}

// Keeps, for each group and program, the largest output seen and the key of the case that produced
// it. The vector grows to cover the highest program number; negative program numbers are ignored.
void Figures::notePeak(const CaseKey& key, std::int32_t program, float value) {
    if (program < 0) return;
    const std::lock_guard<std::mutex> guard(mutex);
    std::vector<ProgramPeak>& group = peaks[key.group];
    if (group.size() <= static_cast<std::size_t>(program)) group.resize(program + 1);
    if (value > group[program].largest) group[program] = {value, key};
}

// Prints the totals for each group. It then prints one row per preset category, giving the loudest
// program in each group and the single loudest case across all groups, so that case can be
// replayed.
void Figures::print() {
    const std::lock_guard<std::mutex> guard(mutex);
    if (groups.empty()) return;
    std::printf("\n== validation figures (%s, seed %" PRIu64 ")\n", options().full ? "full sweep" : "sample",
                options().seed);
    std::printf("%-16s %10s %10s %14s\n", "group", "cases", "failures", "largest |out|");
    for (const auto& [name, g] : groups)
        std::printf("%-16s %10ld %10ld %14.6g\n", name.c_str(), g.cases, g.failures, g.largest);
    if (!peaks.empty()) {
        std::printf("\nlargest |out| per category and group, and the case that gave the largest of all\n%-18s",
                    "category");
        for (const auto& [name, group] : peaks) std::printf(" %11s", name.c_str());
        std::printf("  %s\n", "loudest case");
        for (const presets::CategoryRow& row : presets::kCategories) {
            std::printf("%-18s", row.name);
            ProgramPeak loudest;
            for (const auto& [name, group] : peaks) {
                // The starting value of -1 stays below any recorded peak, so a category whose
                // programs lie beyond the data of a group prints "-".
                float top = -1.0f;
                for (long p = row.firstPreset; p < row.firstPreset + row.presetCount; ++p) {
                    if (static_cast<std::size_t>(p) >= group.size()) break;
                    top = std::max(top, group[p].largest);
                    if (group[p].largest > loudest.largest) loudest = group[p];
                }
                if (top < 0.0f)
                    std::printf(" %11s", "-");
                else
                    std::printf(" %11.5g", top);
            }
            std::printf("  %s\n", loudest.largest < 0.0f ? "-" : loudest.key.text().c_str());
        }
    }
    // The slowest program is the one with the smallest positive factor; zero entries count as not
    // measured.
    long slowest = -1;
    for (std::size_t p = 0; p < realTimeFactor.size(); ++p)
        if (realTimeFactor[p] > 0.0 && (slowest < 0 || realTimeFactor[p] < realTimeFactor[slowest]))
            slowest = static_cast<long>(p);
    if (slowest >= 0)
        std::printf("\nslowest program at 192 kHz: %ld, %.1fx real time\n", slowest, realTimeFactor[slowest]);
    std::fflush(stdout);
}

// Counts the case in its group as soon as it starts, so cases that pass are counted too.
CaseRun::CaseRun(const CaseKey& key, std::string description) : key_(key), description_(std::move(description)) {
    const std::lock_guard<std::mutex> guard(figures().mutex);
    ++figures().groups[key_.group].cases;
}

void CaseRun::fail(const std::string& what) {
    // Every failure is counted, but only the first six messages are kept.
    if (failures_++ < 6) messages_.push_back(what);
}

void CaseRun::noteLargest(float largest) { largest_ = std::max(largest_, largest); }

CaseRun::~CaseRun() {
    const std::lock_guard<std::mutex> guard(figures().mutex);
    Figures::Group& g = figures().groups[key_.group];
    g.largest = std::max(g.largest, largest_);
    // The group's largest output is updated even when the case passes.
    if (!failures_) return;
    // Only the first failing cases of a group are spelled out; the figures count them all.
    if (g.failures++ >= 20) return;
    std::string text;
    for (const std::string& m : messages_) text += "\n    " + m;
    if (failures_ > static_cast<int>(messages_.size()))
        text += "\n    ... " + std::to_string(failures_ - static_cast<int>(messages_.size())) + " more";
    ADD_FAILURE() << "case " << key_.text() << " (" << description_ << ") failed:" << text
                  << "\n  replay it alone: QEL_VALIDATION_CASE=" << key_.text() << " qel_validation"
                  << " (or --case=" << key_.text() << ")";
}

std::vector<CaseKey> selectCases(const std::string& group, std::uint32_t programs, std::uint32_t variants,
                                 std::uint32_t sampleCount) {
    const Options& o = options();
    // A case's seed depends only on the run seed, the group name and the index. The same case
    // therefore gets the same seed in a sample run and a full sweep, and a printed key replays it
    // exactly.
    const std::uint64_t salt = mix(o.seed ^ groupHash(group));
    const auto key = [&](std::uint64_t index) { return CaseKey{group, index, mix(salt ^ mix(index))}; };
    std::vector<CaseKey> cases;
    if (o.only) {
        if (o.only->group == group) cases.push_back(*o.only);
        return cases;
    }
    // An index encodes program + programs × variant. With 4 programs and 3 variants, index 9 is
    // program 1, variant 2.
    const std::uint64_t total = std::uint64_t{programs} * variants;
    if (o.full || sampleCount >= total) {
        cases.reserve(total);
        for (std::uint64_t i = 0; i < total; ++i) cases.push_back(key(i));
        return cases;
    }
    // Programs in a seeded order, again and again, each with a seeded variant not taken yet.
    Rng rng(salt);
    std::vector<std::uint32_t> order(programs);
    for (std::uint32_t p = 0; p < programs; ++p) order[p] = p;
    // A seeded Fisher–Yates shuffle of the program order.
    for (std::uint32_t p = programs; p > 1; --p) std::swap(order[p - 1], order[rng.below(p)]);
    std::set<std::uint64_t> taken;
    // This ends because sampleCount is below total here. Drawing a variant that was already taken
    // just moves on to the next program in the shuffled order.
    for (std::uint64_t j = 0; cases.size() < sampleCount; ++j) {
        const std::uint64_t index = order[j % programs] + std::uint64_t{programs} * rng.below(variants);
        if (taken.insert(index).second) cases.push_back(key(index));
    }
    return cases;
}

void runCases(const std::vector<CaseKey>& cases, const std::function<void(const CaseKey&)>& run) {
    const Options& o = options();
    // An explicit job count wins; otherwise a full sweep uses every hardware thread and a sample
    // run uses one. The count is then capped at the number of cases, and run must be thread-safe
    // whenever more than one job runs.
    unsigned jobs = o.jobs ? o.jobs : o.full ? std::max(1u, std::thread::hardware_concurrency()) : 1u;
    jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, cases.size()));
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < cases.size();) run(cases[i]);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
    // The calling thread also works as one of the workers. With no cases it finds the queue empty
    // at once.
    worker();
    for (std::thread& t : threads) t.join();
}

// ---- The audio entry

void seedNoise(qeltest::PluginHost& host, std::uint64_t seed) {
    // Only the low 47 bits of the seed are passed through the vendor-specific call.
    host.dispatch(effVendorSpecific, kVendorSeedNoise, static_cast<std::intptr_t>(seed & 0x7FFFFFFFFFFFull));
}

// Sets the rate, announced block size and program, then resumes, and only then sends the noise
// seed.
void open(qeltest::PluginHost& host, float rate, std::int32_t announced, std::int32_t program, std::uint64_t seed) {
    host.setSampleRate(rate);
    host.setBlockSize(announced);
    host.setProgram(program);
    host.resume();
    seedNoise(host, seed);
}

Renderer::Renderer(qeltest::PluginHost& host, bool inPlace) : host_(&host), inPlace_(inPlace) {}

void Renderer::block(Signal& signal, std::size_t frames, bool counted) {
    // The buffers only ever grow, so a long block followed by shorter ones reuses the same memory.
    if (inL_.size() < frames) {
        inL_.resize(frames);
        inR_.resize(frames);
        outL_.resize(frames);
        outR_.resize(frames);
    }
    signal.fill(inL_.data(), inR_.data(), frames);
    float* ins[2] = {inL_.data(), inR_.data()};
    float* outs[2] = {inL_.data(), inR_.data()};  // in place: the same buffers through an array of its own
    if (!inPlace_) {
        // Apart: the outputs hold NaN beforehand, so that a sample the plug-in does not write shows.
        std::fill_n(outL_.data(), frames, std::numeric_limits<float>::quiet_NaN());
        std::fill_n(outR_.data(), frames, std::numeric_limits<float>::quiet_NaN());
        outs[0] = outL_.data();
        outs[1] = outR_.data();
    }
    // Allocation and lock counting covers only the processRaw call itself, not the signal
    // generation or the scans.
    if (counted) qelalloc::Start();
    host_->processRaw(ins, outs, static_cast<std::int32_t>(frames));
    if (counted) {
        const qelalloc::Counts c = qelalloc::Stop();
        allocations += c.allocations;
        lockWaits += c.lockWaits;
    }
    peak.scan(outs[0], frames);
    peak.scan(outs[1], frames);
    if (keep) {
        // Each block is appended as its left samples followed by its right samples, so rendered
        // holds blocks one after another rather than interleaved frames.
        rendered.insert(rendered.end(), outs[0], outs[0] + frames);
        rendered.insert(rendered.end(), outs[1], outs[1] + frames);
    }
}

// Records the renderer's largest output for the figures. It then adds one failure message for each
// kind of problem seen: out-of-range samples, allocations or lock waits.
void expectWithinBounds(CaseRun& run, const Renderer& renderer, const std::string& where) {
    run.noteLargest(renderer.peak.largest);
    if (renderer.peak.bad)
        run.fail(where + ": " + std::to_string(renderer.peak.bad) + " output samples not finite or above 65536");
    if (renderer.allocations)
        run.fail(where + ": " + std::to_string(renderer.allocations) + " allocations in processReplacing");
    if (renderer.lockWaits)
        run.fail(where + ": " + std::to_string(renderer.lockWaits) + " lock waits in processReplacing");
}

}  // namespace qelval
