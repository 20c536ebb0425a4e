// The validation battery's machinery: options, the case generator and its replay keys, seeded random numbers,
// the test signals, the audio entry driven with counters on, and the figures a sweep reports.
//
// Every case of a group is one index into the group's full table, index = program + programs * variant, so that
// the table grows with the bank; the variant says how the program is driven (rate, block, input, ...). A case
// draws everything random from its own seed, derived from the run's seed, the group and the index. A failing
// case prints its key, group:index:seed, and that key alone replays it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/PluginHost.h"

namespace qelval {

inline constexpr float kRunawayBound = 65536.0f;  // DESIGN.md, "Faults mended": the engine's runaway guard
inline constexpr float kRates[] = {22050.0f, 44100.0f, 48000.0f, 88200.0f, 96000.0f, 192000.0f};
inline constexpr int kNumRates = 6;
// Host blocks: announced and rendered at these sizes, and one announced size whose blocks run longer.
inline constexpr std::int32_t kFixedBlocks[] = {1, 17, 64, 512, 4096};
inline constexpr int kNumFixedBlocks = 5;
inline constexpr int kOversizeBlocks = kNumFixedBlocks;  // block mode: longer than announced
inline constexpr int kNumBlockModes = kNumFixedBlocks + 1;

// ---- Options: --full, --seed=N, --case=KEY, --jobs=N (or QEL_VALIDATION_FULL=1, QEL_VALIDATION_SEED,
// QEL_VALIDATION_CASE, QEL_VALIDATION_JOBS)

struct CaseKey {
    std::string group;
    std::uint64_t index = 0;
    std::uint64_t seed = 0;
    std::string text() const;  // group:index:seed, the seed in hexadecimal
    static std::optional<CaseKey> parse(const std::string& text);
};

struct Options {
    bool full = false;
    std::uint64_t seed = 20260523;
    std::optional<CaseKey> only;
    unsigned jobs = 0;  // threads running cases side by side; 0: one for the sample, every core for --full
};

Options& options();
// Takes the battery's own flags out of argv (after GoogleTest has taken its own); false on a malformed one.
bool parseOptions(int& argc, char** argv, std::string& error);

// ---- Seeded random numbers (splitmix64: small, fast, the same everywhere)

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>((next() >> 32) * n >> 32); }
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }  // [0, 1)
    float signedUnit() { return 2.0f * unit() - 1.0f; }                               // [-1, 1)
    bool chance(std::uint32_t inN) { return below(inN) == 0; }
    template <typename T, std::size_t N>
    const T& pick(const T (&values)[N]) {
        return values[below(N)];
    }

private:
    std::uint64_t state_;
};

std::uint64_t mix(std::uint64_t x);

// ---- Test signals

enum class Input { Silence, Impulse, WhiteNoise, Square, DC, Nyquist, Denormals, NonFinite };
inline constexpr int kNumInputs = 8;
const char* inputName(Input input);

// One input signal, block after block.
class Signal {
public:
    Signal(Input input, std::uint64_t seed, float rate);
    void fill(float* left, float* right, std::size_t frames);

private:
    Input input_;
    Rng rng_;
    long frame_ = 0;
    long squareHalf_;
};

// ---- Checks and figures

// The samples that are not finite or beyond the bound, and the largest finite magnitude.
struct Peak {
    float largest = 0.0f;
    long bad = 0;
    void scan(const float* samples, std::size_t n);
    void take(const Peak& other);
};

// What each group ran and found, the largest output of each program in each group (reported per category, with
// the case that gave it), and the real-time factors.
struct Figures {
    struct Group {
        long cases = 0;
        long failures = 0;
        float largest = 0.0f;
    };
    struct ProgramPeak {
        float largest = -1.0f;  // below zero: not rendered in this group
        CaseKey key;
    };
    std::map<std::string, Group> groups;
    std::map<std::string, std::vector<ProgramPeak>> peaks;  // by group, then program
    std::vector<double> realTimeFactor;                     // by program, at 192 kHz (full sweep only)
    std::mutex mutex;                                       // cases run on several threads
    void notePeak(const CaseKey& key, std::int32_t program, float largest);
    void print();
};
Figures& figures();

// One case's failures: collected while it runs, reported once with its replay key when it ends.
class CaseRun {
public:
    CaseRun(const CaseKey& key, std::string description);
    ~CaseRun();
    CaseRun(const CaseRun&) = delete;
    CaseRun& operator=(const CaseRun&) = delete;
    void fail(const std::string& what);
    void expect(bool ok, const char* what) {
        if (!ok) fail(what);
    }
    bool failed() const { return failures_ > 0; }
    void noteLargest(float largest);

private:
    CaseKey key_;
    std::string description_;
    int failures_ = 0;
    std::vector<std::string> messages_;
    float largest_ = 0.0f;
};

// The cases one group runs: all of its table (--full), the sample (every program at least once when the sample
// is as large as the bank), or the one case being replayed.
std::vector<CaseKey> selectCases(const std::string& group, std::uint32_t programs, std::uint32_t variants,
                                 std::uint32_t sampleCount);
// Runs the cases, on as many threads as the options give; each case on one thread, with instances of its own.
void runCases(const std::vector<CaseKey>& cases, const std::function<void(const CaseKey&)>& run);
inline std::uint32_t programOf(const CaseKey& key, std::uint32_t programs) {
    return static_cast<std::uint32_t>(key.index % programs);
}
inline std::uint32_t variantOf(const CaseKey& key, std::uint32_t programs) {
    return static_cast<std::uint32_t>(key.index / programs);
}

// ---- The host side of the audio entry

// A fresh instance as a host opens it: rate, announced block, program, then switched on with its noise seeded.
void open(qeltest::PluginHost& host, float rate, std::int32_t announced, std::int32_t program, std::uint64_t seed);
void seedNoise(qeltest::PluginHost& host, std::uint64_t seed);

// Drives processReplacing on buffers of its own, in place or apart, with the allocation and lock counters on
// around each call, and scans every output sample.
class Renderer {
public:
    Renderer(qeltest::PluginHost& host, bool inPlace);
    // One block of frames from the signal; the output stays in out(). counted: the counters run around the call.
    void block(Signal& signal, std::size_t frames, bool counted = true);
    const float* outLeft() const { return inPlace_ ? inL_.data() : outL_.data(); }
    const float* outRight() const { return inPlace_ ? inR_.data() : outR_.data(); }
    void retarget(qeltest::PluginHost& host) { host_ = &host; }

    Peak peak;
    std::int64_t allocations = 0;
    std::int64_t lockWaits = 0;
    std::vector<float> rendered;  // every output sample in order, when keep is set
    bool keep = false;

private:
    qeltest::PluginHost* host_;
    bool inPlace_;
    std::vector<float> inL_, inR_, outL_, outR_;
};

// Fails the case for any sample out of bounds and any allocation or lock wait seen by the renderer.
void expectWithinBounds(CaseRun& run, const Renderer& renderer, const std::string& where);

}  // namespace qelval
