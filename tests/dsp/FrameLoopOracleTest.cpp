// The frame loop as the oracle of every faster path: random records (tests/dsp/RandomRecords.h), each loaded as a
// host loads a program chunk into two effect instances built in this process, rendered through one as the engine
// chooses its paths and through the other by its frame loop alone (the vendor call kVendorFrameLoop), at host
// blocks of 1, 37, 128, 512, 4096 and 10007 frames and in blocks of ragged sizes, on the same input (an impulse,
// tones and noise, then silence) with the same noise seed: every output bit must agree, and so must the program each
// saves afterwards (the record's running counts, phases and pitches, which every saved chunk carries).
//
// The records come in batches, one test each, so that CTest runs them side by side. Each batch logs how many
// records it rendered and the paths their modules took (AQelDsp::TakePaths); GeneratorReachesEveryPath checks that
// the records of all batches together reach every path the engine has. A mismatch prints the record's seed, the
// command that replays it alone, and the record as C++ statements to keep it as a crafted case.
//
// QEL_BITEXACT_FULL=1 in the environment renders four times as many records; QEL_ORACLE_SEED=N renders record N
// alone (in batch 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "dsp/AQelDsp.h"
#include "dsp/EnginePaths.h"
#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/dsp/RandomRecords.h"
#include "tests/plugin/InProcess.h"

namespace {

using qeltest::Stereo;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kBatches = 8;
constexpr std::uint64_t kFirstSeed = 0x0A4C1E00;
// Host block sizes; 0: blocks of the sizes of kRagged in turn, as a host may send them (at most 512 frames).
constexpr std::int32_t kBlocks[] = {1, 37, 128, 512, 4096, 10007, 0};
constexpr std::int32_t kRagged[] = {512, 1, 37, 2, 128, 511, 3, 200, 64, 5, 300, 7};

std::string BlocksText(std::int32_t block) {
    return block != 0 ? "host blocks of " + std::to_string(block) : std::string("ragged host blocks");
}

bool Full() {
    const char* full = std::getenv("QEL_BITEXACT_FULL");
    return full != nullptr && full[0] != '\0' && std::strcmp(full, "0") != 0;
}

std::optional<std::uint64_t> ReplaySeed() {
    const char* seed = std::getenv("QEL_ORACLE_SEED");
    if (seed == nullptr || seed[0] == '\0') return std::nullopt;
    return std::strtoull(seed, nullptr, 0);
}

// Records per batch; under the sanitizers, the batches render the first four of them.
int RecordsPerBatch() { return Full() ? 64 : 16; }

std::uint64_t SeedOf(int batch, int i) { return kFirstSeed + static_cast<std::uint64_t>(batch) * 1000 + i; }

// Most records at 44100 Hz, some at other rates.
float RateOf(std::uint64_t seed) {
    const float rates[] = {44100.0f, 44100.0f, 44100.0f, 44100.0f, 22050.0f, 48000.0f, 96000.0f, 8000.0f};
    return rates[(seed * 0x9E3779B97F4A7C15ull) >> 61];
}

// A second at the rate (half of it under the sanitizers): an impulse, tones and noise, a quiet section on a DC
// offset, a loud one, then silence for the tails. The noise is of our own generator, the same on every library.
Stereo Input(float rate, std::uint64_t seed) {
    const double seconds = kSanitized ? 0.5 : 1.0;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    Stereo s(frames);
    std::uint64_t state = seed | 1;
    const auto noise = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>(static_cast<double>(state >> 11) * 0x1.0p-52 - 1.0);
    };
    const std::size_t tones = frames / 2, quiet = frames * 6 / 10, loud = frames * 7 / 10;
    for (std::size_t n = 0; n < loud; ++n) {
        const double t = static_cast<double>(n) / rate;
        float left = 0.0f, right = 0.0f;
        if (n < tones) {
            left = static_cast<float>(0.4 * std::sin(2.0 * M_PI * 440.0 * t)) + 0.1f * noise();
            right = static_cast<float>(0.4 * std::sin(2.0 * M_PI * 660.0 * t)) + 0.1f * noise();
        } else if (n < quiet) {
            left = 0.2f + 1e-3f * noise();
            right = -0.2f + 1e-3f * noise();
        } else {
            left = 1.5f * noise();
            right = 1.5f * noise();
        }
        s.left[n] = left;
        s.right[n] = right;
    }
    s.left[0] = 1.0f;
    s.right[0] = 0.5f;
    s.left[frames / 3] = -0.8f;
    return s;
}

struct Render {
    Stereo out;
    std::vector<std::uint8_t> saved{};  // the program chunk saved after the render
    std::uint32_t paths[kNumModules] = {};
    bool reset = false;  // the engine met a non-finite or runaway sample and started over
};

// The chunk loaded into a new instance, as a host restores a program, and the input rendered in host blocks.
Render RenderChunk(const std::vector<std::uint8_t>& chunk, float rate, std::int32_t block, bool frameLoop,
                   std::intptr_t noiseSeed, const Stereo& input) {
    InProcessHost host;
    host.setSampleRate(rate);
    host.setBlockSize(block != 0 ? block : kRagged[0]);
    EXPECT_EQ(1, host.setChunk(chunk, true));
    host.resume();
    EXPECT_EQ(1, host.dispatch(effVendorSpecific, kVendorSeedNoise, noiseSeed));
    if (frameLoop) {
        EXPECT_EQ(1, host.dispatch(effVendorSpecific, kVendorFrameLoop, 1));
    }
    AQelDsp& engine = *host.qel().dspEngine;
    for (int m = 0; m < kNumModules; ++m) engine.TakePaths(m);

    Stereo in = input;  // the engine writes its denormal guard into the input buffers
    // In blocks of one frame, the first fifth: a record that runs away clears the delay memory in every block.
    if (block == 1) {
        in.left.resize(in.frames() / 5);
        in.right.resize(in.left.size());
    }
    Render render{Stereo(in.frames()), {}};
    std::size_t blocks = 0;
    for (std::size_t done = 0; done < in.frames(); ++blocks) {
        const std::int32_t size = block != 0 ? block : kRagged[blocks % std::size(kRagged)];
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), in.frames() - done);
        float* ins[2] = {in.left.data() + done, in.right.data() + done};
        float* outs[2] = {render.out.left.data() + done, render.out.right.data() + done};
        host.processRaw(ins, outs, static_cast<std::int32_t>(n));
        done += n;
    }
    for (int m = 0; m < kNumModules; ++m) render.paths[m] = engine.TakePaths(m);
    render.reset = engine.TakeNonFiniteReset();
    render.saved = host.getChunk(true);
    return render;
}

std::uint32_t Bits(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The first sample where two renders part, and how many do; empty when none.
std::string Mismatch(const Stereo& fast, const Stereo& frameLoop) {
    std::size_t count = 0, first = 0;
    int channel = 0;
    for (int c = 0; c < 2; ++c) {
        const std::vector<float>& a = c == 0 ? fast.left : fast.right;
        const std::vector<float>& b = c == 0 ? frameLoop.left : frameLoop.right;
        for (std::size_t n = 0; n < a.size(); ++n) {
            if (Bits(a[n]) == Bits(b[n])) continue;
            if (count == 0 || n < first) {
                first = n;
                channel = c;
            }
            ++count;
        }
    }
    if (count == 0) return {};
    const float a = channel == 0 ? fast.left[first] : fast.right[first];
    const float b = channel == 0 ? frameLoop.left[first] : frameLoop.right[first];
    char text[240];
    std::snprintf(text, sizeof text,
                  "%zu samples differ; first at frame %zu, channel %d: %a (0x%08" PRIx32
                  ") against the frame "
                  "loop's %a (0x%08" PRIx32 ")",
                  count, first, channel, static_cast<double>(a), Bits(a), static_cast<double>(b), Bits(b));
    return text;
}

// How many modules took each path, and which sets of paths they took; how many records made a sound, and how many
// ran away somewhere (the engine's reset after a non-finite or runaway sample).
struct PathCounts {
    int records = 0;
    int sounding = 0;
    int runaways = 0;
    long modules[kModulePathCount] = {};
    std::vector<std::uint32_t> sets;

    void Add(const std::uint32_t (&paths)[kNumModules]) {
        for (const std::uint32_t set : paths) {
            if (set == 0) continue;
            for (int p = 0; p < kModulePathCount; ++p)
                if ((set & (1u << p)) != 0) ++modules[p];
            if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
        }
    }
    int Reached() const {
        int n = 0;
        for (const long count : modules) n += count > 0 ? 1 : 0;
        return n;
    }
    std::string Text() const {
        std::ostringstream s;
        s << records << " records rendered (" << sounding << " made a sound, " << runaways << " ran away); "
          << Reached() << " of " << kModulePathCount << " paths reached, in " << sets.size()
          << " distinct sets of paths a module took. Modules per path:";
        for (int p = 0; p < kModulePathCount; ++p)
            s << "\n  " << ModulePathName(static_cast<ModulePath>(p)) << ": " << modules[p];
        return s.str();
    }
};

bool AnySound(const Stereo& s) {
    for (std::size_t n = 0; n < s.frames(); ++n)
        if (s.left[n] != 0.0f || s.right[n] != 0.0f) return true;
    return false;
}

// Renders a record both ways at every block size, reporting the first mismatch; `name` names the record in the
// report, `replay` (when a first mismatch is found) says how to render it again alone.
void CompareRendered(const ourSettingsRecord& record, float rate, const Stereo& input, std::intptr_t noiseSeed,
                     const std::string& name, const std::string& replay, PathCounts& counts) {
    const std::vector<std::uint8_t> chunk = chunks::program(record);
    std::uint32_t paths[kNumModules] = {};
    bool same = true, sound = false, runaway = false;
    for (const std::int32_t block : kBlocks) {
        const Render fast = RenderChunk(chunk, rate, block, false, noiseSeed, input);
        const Render loop = RenderChunk(chunk, rate, block, true, noiseSeed, input);
        for (int m = 0; m < kNumModules; ++m) {
            paths[m] |= fast.paths[m];
            // The vendor call leaves the frame loop and the block pass, nothing else.
            EXPECT_EQ(0u, loop.paths[m] & ~(pathBit(ModulePath::FrameLoop) | pathBit(ModulePath::BlockPass)))
                << name << ", module " << m << ": the frame loop alone took other paths";
        }
        EXPECT_EQ(loop.reset, fast.reset)
            << name << " at " << rate << " Hz, " << BlocksText(block) << ": only one ran away";
        sound = sound || AnySound(fast.out);
        runaway = runaway || fast.reset;
        // The record travels in every saved chunk: its running fields must end as the frame loop leaves them.
        std::string mismatch = Mismatch(fast.out, loop.out);
        if (mismatch.empty()) mismatch = chunks::programDifference(fast.saved, loop.saved);
        if (mismatch.empty()) continue;
        ADD_FAILURE() << name << " at " << rate << " Hz, " << BlocksText(block) << ": " << mismatch
                      << (same ? replay + "\nthe record, on quietRecord():\n" + randomrecords::DescribeRecord(record)
                               : std::string());
        same = false;
    }
    ++counts.records;
    counts.sounding += sound ? 1 : 0;
    counts.runaways += runaway ? 1 : 0;
    counts.Add(paths);
}

// The random record of `seed`, at the rate, on the input and with the noise seed the seed chooses.
void CompareRecord(std::uint64_t seed, PathCounts& counts) {
    const float rate = RateOf(seed);
    CompareRendered(
        randomrecords::RandomRecord(seed), rate, Input(rate, seed), static_cast<std::intptr_t>(seed * 31 + 7),
        "record seed " + std::to_string(seed),
        "\nreplay alone: QEL_ORACLE_SEED=" + std::to_string(seed) + " qel_dsp_oracle_tests --gtest_filter='Batch/*/0'",
        counts);
}

class FrameLoopOracle : public ::testing::TestWithParam<int> {};

TEST_P(FrameLoopOracle, RandomRecordsGiveTheFrameLoopsBits) {
    const int batch = GetParam();
    PathCounts counts;
    if (const std::optional<std::uint64_t> seed = ReplaySeed()) {
        if (batch == 0) CompareRecord(*seed, counts);
    } else {
        for (int i = 0; i < (kSanitized ? 4 : RecordsPerBatch()); ++i) CompareRecord(SeedOf(batch, i), counts);
    }
    std::printf("batch %d: %s\n", batch, counts.Text().c_str());
}

INSTANTIATE_TEST_SUITE_P(Batch, FrameLoopOracle, ::testing::Range(0, kBatches));

// Records kept from breaches the random records found, each with what it shows.
TEST(FrameLoopOracleCrafted, KeptRecordsGiveTheFrameLoopsBits) {
    struct Kept {
        const char* name;
        ourSettingsRecord record;
    };
    // A restart within a chunk rendered module by module, beside a count no module empties: the frames after the
    // silenced one had counted once more before the frame loop rendered them again.
    const Kept kept[] = {{"the counts after a restart", restartCountsRecord()}};
    PathCounts counts;
    for (const Kept& k : kept)
        CompareRendered(k.record, 44100.0f, Input(44100.0f, 1), 7, std::string("the kept record \"") + k.name + "\"",
                        "", counts);
    EXPECT_EQ(counts.runaways, counts.records) << "a kept record no longer runs away: it shows nothing";
    std::printf("%s\n", counts.Text().c_str());
}

// The records of every batch, each rendered briefly as the engine chooses, reach every path between them: a change
// to the engine or to the generator cannot leave a path that no record tests.
TEST(FrameLoopOracleCoverage, GeneratorReachesEveryPath) {
    PathCounts counts;
    for (int batch = 0; batch < kBatches; ++batch)
        for (int i = 0; i < RecordsPerBatch(); ++i) {
            const std::uint64_t seed = SeedOf(batch, i);
            const float rate = RateOf(seed);
            Stereo input = Input(rate, seed);
            input.left.resize(4096);
            input.right.resize(4096);
            const Render fast = RenderChunk(chunks::program(randomrecords::RandomRecord(seed)), rate, 512, false,
                                            static_cast<std::intptr_t>(seed), input);
            ++counts.records;
            counts.Add(fast.paths);
        }
    std::printf("%s\n", counts.Text().c_str());
    for (int p = 0; p < kModulePathCount; ++p)
        EXPECT_GT(counts.modules[p], 0) << "no record reaches the path " << ModulePathName(static_cast<ModulePath>(p));
}

}  // namespace
