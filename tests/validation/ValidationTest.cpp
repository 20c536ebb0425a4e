// The validation battery: every program of the built plug-in, loaded through VSTPluginMain as a host loads it,
// through a host's worst day. Five groups of cases:
//   Render        every rate (22050 .. 192000 Hz) and host block (1, 17, 64, 512, 4096 frames, and blocks longer
//                 than announced), in place and apart, of silence, an impulse, white noise, a full-scale square,
//                 DC, Nyquist, denormals, and NaN and Inf: every output sample finite and within 65536, no
//                 allocation and no lock wait in processReplacing;
//   Automation    every parameter moved at random on every block (hostile values among them), and swept 0 -> 1
//                 -> 0: output within bounds, host-facing values within 0..1;
//   Chunks        program and bank chunks restored into a fresh instance with the same noise seed render the
//                 same output bit for bit;
//   CorruptChunks truncated, bit-flipped and wrong-header chunks: no crash, and a refused one changes nothing
//                 (bank, program and sliders compared); an accepted one still renders within bounds;
//   Lifecycle     random host lifecycles (suspend and resume, hostile rates and block sizes, program switches
//                 between and during blocks, close and reopen), after which every program renders within bounds.
// The programs are those the plug-in reports when the battery runs.
//
// By default (ctest) each group runs a seeded sample of its cases; the full sweep runs with
//   qel_validation --full            (or QEL_VALIDATION_FULL=1)
// and prints the figures: cases and failures per group, the largest output sample per category, and the slowest
// program's real-time factor at 192 kHz. --seed=N (QEL_VALIDATION_SEED) draws another sample. A failing case
// prints its key group:index:seed; --case=KEY (QEL_VALIDATION_CASE=KEY) replays that case alone.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>

#include "core/AQel.h"
#include "dsp/AQelDsp.h"
#include "tests/dsp/AllocationCounter.h"
#include "tests/validation/Battery.h"

namespace {

using qeltest::PluginHost;
using namespace qelval;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Values a host should not send, but some do.
constexpr float kHostileValues[] = {kNaN, -kInf, kInf, -1.0f, 2.0f, 1e30f, -0.0f, 1e-42f, 1.0000001f};

struct Bank {
    std::uint32_t programs;
    std::int32_t parameters;
};

// The bank as the plug-in reports it.
Bank bank() {
    static const Bank b = [] {
        PluginHost probe;
        return Bank{static_cast<std::uint32_t>(probe.effect()->numPrograms), probe.effect()->numParams};
    }();
    return b;
}

std::size_t framesFor(float rate, double seconds) { return static_cast<std::size_t>(rate * seconds); }

std::string describe(std::int32_t program, float rate, const std::string& rest) {
    return "program " + std::to_string(program) + ", " + std::to_string(static_cast<long>(rate)) + " Hz, " + rest;
}

// Every host-facing value in 0..1.
void expectHostFacingValues(CaseRun& run, PluginHost& host, std::int32_t parameters, const char* when) {
    for (std::int32_t i = 0; i < parameters; ++i) {
        const float v = host.getParameter(i);
        if (!(v >= 0.0f && v <= 1.0f))
            run.fail(std::string(when) + ": parameter " + std::to_string(i) + " reads " + std::to_string(v));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Render: programs x rates x block modes x placement x inputs.

constexpr std::uint32_t kRenderVariants = kNumRates * kNumBlockModes * 2 * kNumInputs;

void renderCase(const CaseKey& key, std::uint32_t programs) {
    const auto program = static_cast<std::int32_t>(programOf(key, programs));
    std::uint32_t v = variantOf(key, programs);
    const float rate = kRates[v % kNumRates];
    v /= kNumRates;
    const int blockMode = static_cast<int>(v % kNumBlockModes);
    v /= kNumBlockModes;
    const bool inPlace = v % 2 == 1;
    v /= 2;
    const auto input = static_cast<Input>(v % kNumInputs);

    Rng rng(key.seed);
    const bool oversize = blockMode == kOversizeBlocks;
    const std::int32_t announced = oversize ? rng.pick(kFixedBlocks) : kFixedBlocks[blockMode];
    CaseRun run(key, describe(program, rate,
                              (oversize ? "blocks longer than " : "blocks of ") + std::to_string(announced) +
                                  (inPlace ? ", in place, " : ", apart, ") + inputName(input)));
    PluginHost host;
    open(host, rate, announced, program, rng.next());
    Renderer renderer(host, inPlace);
    Signal signal(input, rng.next(), rate);
    const std::size_t frames = framesFor(rate, options().full ? 0.25 : 0.1);
    for (std::size_t done = 0; done < frames;) {
        // Longer than announced: up to three times the engine's longest buffer.
        const std::size_t n =
            oversize ? announced + 1 + rng.below(3 * AQelDsp::kMaxBufferFrames) : static_cast<std::size_t>(announced);
        renderer.block(signal, n);
        done += n;
    }
    expectWithinBounds(run, renderer, "render");
    figures().notePeak(key, program, renderer.peak.largest);
}

// The real-time factor of every program at 192 kHz: one second of white noise in blocks of 512, the fastest of
// three runs (the others lost time to the rest of the machine).
void measureSpeed(std::uint32_t programs) {
    constexpr float kRate = 192000.0f;
    std::vector<double> factors(programs, 0.0);
    for (std::uint32_t p = 0; p < programs; ++p) {
        PluginHost host;
        open(host, kRate, 512, static_cast<std::int32_t>(p), 1);
        Renderer renderer(host, false);
        Signal signal(Input::WhiteNoise, 7, kRate);
        renderer.block(signal, 512, false);  // buffers sized before the clock starts
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            for (int b = 0; b < 375; ++b) renderer.block(signal, 512, false);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            factors[p] = std::max(factors[p], 1.0 / took.count());
        }
    }
    const std::lock_guard<std::mutex> guard(figures().mutex);
    figures().realTimeFactor = factors;
}

TEST(Validation, Render) {
    const Bank b = bank();
    runCases(selectCases("Render", b.programs, kRenderVariants, 2 * b.programs),
             [&](const CaseKey& key) { renderCase(key, b.programs); });
    if (options().full && !options().only) measureSpeed(b.programs);
}

// ---------------------------------------------------------------------------------------------------------------
// Automation: programs x rates x fixed blocks x (random on every block, sweeps).

constexpr std::uint32_t kAutomationVariants = kNumRates * kNumFixedBlocks * 2;

void automationCase(const CaseKey& key, std::uint32_t programs, std::int32_t parameters) {
    const auto program = static_cast<std::int32_t>(programOf(key, programs));
    std::uint32_t v = variantOf(key, programs);
    const float rate = kRates[v % kNumRates];
    v /= kNumRates;
    const std::int32_t block = kFixedBlocks[v % kNumFixedBlocks];
    v /= kNumFixedBlocks;
    const bool sweep = v % 2 == 1;

    Rng rng(key.seed);
    const Input input = rng.chance(2) ? Input::Square : Input::WhiteNoise;
    CaseRun run(key, describe(program, rate,
                              "blocks of " + std::to_string(block) + (sweep ? ", sweeps, " : ", random values, ") +
                                  inputName(input)));
    PluginHost host;
    open(host, rate, block, program, rng.next());
    Renderer renderer(host, rng.chance(2));
    Signal signal(input, rng.next(), rate);
    if (!sweep) {
        const std::size_t blocks = std::max<std::size_t>(64, framesFor(rate, options().full ? 0.25 : 0.1) / block);
        for (std::size_t k = 0; k < blocks; ++k) {
            for (std::int32_t i = 0; i < parameters; ++i)
                host.setParameter(i, rng.chance(40) ? rng.pick(kHostileValues) : rng.unit());
            expectHostFacingValues(run, host, parameters, "random values");
            renderer.block(signal, static_cast<std::size_t>(block));
        }
    } else {
        // Each parameter from 0 to 1 and back in steps of 1/32, each step held for at least 256 frames.
        constexpr int kSteps = 32;
        const int blocksPerStep = std::max(1, 256 / block);
        for (std::int32_t i = 0; i < parameters; ++i) {
            for (int s = 0; s <= 2 * kSteps; ++s) {
                const int up = s <= kSteps ? s : 2 * kSteps - s;
                host.setParameter(i, static_cast<float>(up) / kSteps);
                expectHostFacingValues(run, host, parameters, "sweep");
                for (int k = 0; k < blocksPerStep; ++k) renderer.block(signal, static_cast<std::size_t>(block));
            }
        }
    }
    expectWithinBounds(run, renderer, sweep ? "sweep" : "random values");
    figures().notePeak(key, program, renderer.peak.largest);
}

TEST(Validation, Automation) {
    const Bank b = bank();
    runCases(selectCases("Automation", b.programs, kAutomationVariants, b.programs),
             [&](const CaseKey& key) { automationCase(key, b.programs, b.parameters); });
}

// ---------------------------------------------------------------------------------------------------------------
// Chunks: programs x rates x fixed blocks. A program and a bank chunk of an edited program, each restored into a
// fresh instance, render what the instance they came from renders, bit for bit.

constexpr std::uint32_t kChunkVariants = kNumRates * kNumFixedBlocks;

std::vector<float> renderSeeded(PluginHost& host, std::uint64_t noiseSeed, std::uint64_t inputSeed, float rate,
                                std::int32_t block, std::size_t frames, Peak& peak, std::int64_t& allocations) {
    seedNoise(host, noiseSeed);
    Renderer renderer(host, false);
    renderer.keep = true;
    Signal signal(Input::WhiteNoise, inputSeed, rate);
    for (std::size_t done = 0; done < frames; done += block) renderer.block(signal, static_cast<std::size_t>(block));
    peak.take(renderer.peak);
    allocations += renderer.allocations + renderer.lockWaits;
    return renderer.rendered;
}

std::vector<float> parameterValues(PluginHost& host, std::int32_t parameters) {
    std::vector<float> values;
    for (std::int32_t i = 0; i < parameters; ++i) values.push_back(host.getParameter(i));
    return values;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void chunkCase(const CaseKey& key, std::uint32_t programs, std::int32_t parameters) {
    const auto program = static_cast<std::int32_t>(programOf(key, programs));
    const std::uint32_t v = variantOf(key, programs);
    const float rate = kRates[v % kNumRates];
    const std::int32_t block = kFixedBlocks[v / kNumRates % kNumFixedBlocks];
    CaseRun run(key, describe(program, rate, "blocks of " + std::to_string(block)));
    Rng rng(key.seed);
    const std::uint64_t noiseSeed = rng.next(), inputSeed = rng.next();
    const std::size_t frames = std::max<std::size_t>(framesFor(rate, 0.05), 4 * static_cast<std::size_t>(block));
    Peak peak;
    std::int64_t realTimeFaults = 0;

    // The source: the program edited by the host (sliders moved and applied by a block, a new name).
    PluginHost source;
    open(source, rate, block, program, 1);
    for (std::int32_t i = 0; i < parameters; ++i) source.setParameter(i, rng.unit());
    source.setProgramName("edited " + std::to_string(rng.below(1000)));
    {
        Renderer applies(source, false);
        Signal silence(Input::Silence, 0, rate);
        applies.block(silence, static_cast<std::size_t>(block));
    }
    const std::vector<std::uint8_t> programChunk = source.getChunk(true);
    const std::vector<std::uint8_t> bankChunk = source.getChunk(false);
    const std::vector<float> sliders = parameterValues(source, parameters);
    const std::string name = source.programName();
    source.suspend();
    source.resume();
    const std::vector<float> expected =
        renderSeeded(source, noiseSeed, inputSeed, rate, block, frames, peak, realTimeFaults);

    for (const bool isProgram : {true, false}) {
        const char* what = isProgram ? "program chunk" : "bank chunk";
        PluginHost fresh;
        fresh.setSampleRate(rate);
        fresh.setBlockSize(block);
        if (fresh.setChunk(isProgram ? programChunk : bankChunk, isProgram) != 1) {
            run.fail(std::string(what) + " refused");
            continue;
        }
        fresh.resume();
        if (!isProgram && fresh.getProgram() != program)
            run.fail("bank chunk restored program " + std::to_string(fresh.getProgram()));
        if (parameterValues(fresh, parameters) != sliders) run.fail(std::string(what) + ": sliders differ");
        if (fresh.programName() != name) run.fail(std::string(what) + ": name \"" + fresh.programName() + "\"");
        const std::vector<float> got =
            renderSeeded(fresh, noiseSeed, inputSeed, rate, block, frames, peak, realTimeFaults);
        if (!sameBits(got, expected)) {
            std::size_t at = 0;
            while (at < got.size() && at < expected.size() && std::memcmp(&got[at], &expected[at], sizeof(float)) == 0)
                ++at;
            run.fail(std::string(what) + ": output differs from sample " + std::to_string(at) + " of " +
                     std::to_string(expected.size()));
        }
    }
    run.noteLargest(peak.largest);
    if (peak.bad) run.fail(std::to_string(peak.bad) + " output samples not finite or above 65536");
    if (realTimeFaults) run.fail(std::to_string(realTimeFaults) + " allocations or lock waits in processReplacing");
    figures().notePeak(key, program, peak.largest);
}

TEST(Validation, Chunks) {
    const Bank b = bank();
    runCases(selectCases("Chunks", b.programs, kChunkVariants, b.programs / 2),
             [&](const CaseKey& key) { chunkCase(key, b.programs, b.parameters); });
}

// ---------------------------------------------------------------------------------------------------------------
// Corrupt chunks: programs x (program, bank chunk) x (truncated, bit-flipped, wrong header fields).

constexpr std::uint32_t kCorruptVariants = 2 * 3;
constexpr std::size_t kRandomByteAt = 40;  // the chunk header's random byte: new in every chunk handed out

struct Snapshot {
    std::vector<std::uint8_t> bank;
    std::int32_t program;
    std::vector<float> sliders;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(PluginHost& host, std::int32_t parameters) {
    Snapshot s{host.getChunk(false), host.getProgram(), parameterValues(host, parameters)};
    if (s.bank.size() > kRandomByteAt) s.bank[kRandomByteAt] = 0;
    return s;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    if (at + 4 > bytes.size()) return;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A corrupted chunk and the size the host claims for it (below zero: a negative size on the interface).
struct Corruption {
    std::vector<std::uint8_t> bytes;
    std::int64_t claimed;
    std::string what;
};

std::vector<Corruption> truncations(const std::vector<std::uint8_t>& valid, Rng& rng) {
    std::set<std::size_t> lengths;
    for (std::size_t n = 0; n <= 64; ++n) lengths.insert(n);
    const std::size_t records = (valid.size() - kChunkHeaderSize) / kSettingsRecordSize;
    for (const std::size_t r : {std::size_t{1}, std::size_t{2}, records / 2, records - 1, records})
        for (const std::size_t d : {0, 1, 4, 1000}) lengths.insert(kChunkHeaderSize + r * kSettingsRecordSize - d);
    for (int k = 0; k < 24; ++k) lengths.insert(rng.below(static_cast<std::uint32_t>(valid.size())));
    std::vector<Corruption> out;
    for (const std::size_t n : lengths)
        if (n < valid.size())
            out.push_back({std::vector<std::uint8_t>(valid.begin(), valid.begin() + static_cast<long>(n)),
                           static_cast<std::int64_t>(n), "truncated to " + std::to_string(n)});
    return out;
}

std::vector<Corruption> bitFlips(const std::vector<std::uint8_t>& valid, Rng& rng) {
    std::vector<Corruption> out;
    for (int k = 0; k < 64; ++k) {
        Corruption c{valid, static_cast<std::int64_t>(valid.size()), "bits flipped at"};
        const std::uint32_t flips = 1 + rng.below(8);
        for (std::uint32_t f = 0; f < flips; ++f) {
            // Half of them in the header, the rest anywhere.
            const std::size_t at =
                rng.chance(2) ? rng.below(kChunkHeaderSize) : rng.below(static_cast<std::uint32_t>(valid.size()));
            c.bytes[at] ^= static_cast<std::uint8_t>(1u << rng.below(8));
            c.what.append(1, ' ').append(std::to_string(at));
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Corruption> wrongHeaders(const std::vector<std::uint8_t>& valid, Rng& rng) {
    struct Field {
        const char* name;
        std::size_t at;
        std::vector<std::uint32_t> values;
    };
    const std::vector<Field> fields = {
        {"magic", offsetof(ChunkHeader, magic), {0, 0x51656C77, 0x766C6551}},
        {"headerSize", offsetof(ChunkHeader, headerSize), {0, 1, 4, 27, 28, 40, 43, 45, 48, 2292, 0x80000000u, ~0u}},
        {"recordCount",
         offsetof(ChunkHeader, recordCount),
         {0, 1, 2, 272, 273, 274, 0x10000, 0x7FFFFFFFu, 0x80000000u, ~0u}},
        {"recordSize", offsetof(ChunkHeader, recordSize), {0, 1, 2247, 2249, 4496, 0x80000000u, ~0u}},
        {"currentProgram", offsetof(ChunkHeader, currentProgram), {1, 272, 273, 274, 0x7FFFFFFFu, 0x80000000u, ~0u}},
        {"ccCount", offsetof(ChunkHeader, ccCount), {0, 5, 7, 16, 2292, 0x7FFFFFFFu, 0x80000000u, ~0u}},
    };
    std::vector<Corruption> out;
    const auto size = static_cast<std::int64_t>(valid.size());
    for (const Field& f : fields)
        for (const std::uint32_t value : f.values) {
            Corruption c{valid, size, std::string(f.name) + " " + std::to_string(value)};
            putBigEndian(c.bytes, f.at, value);
            out.push_back(std::move(c));
            // The same, truncated just after the header.
            Corruption shortened{
                std::vector<std::uint8_t>(out.back().bytes.begin(), out.back().bytes.begin() + kChunkHeaderSize + 8),
                static_cast<std::int64_t>(kChunkHeaderSize + 8), out.back().what + ", 52 bytes"};
            out.push_back(std::move(shortened));
        }
    // Two fields wrong at once.
    for (int k = 0; k < 16; ++k) {
        Corruption c{valid, size, "fields"};
        for (int n = 0; n < 2; ++n) {
            const Field& f = fields[rng.below(static_cast<std::uint32_t>(fields.size()))];
            const std::uint32_t value = f.values[rng.below(static_cast<std::uint32_t>(f.values.size()))];
            putBigEndian(c.bytes, f.at, value);
            c.what += std::string(" ") + f.name + "=" + std::to_string(value);
        }
        out.push_back(std::move(c));
    }
    // Sizes the host gets wrong: below zero, zero.
    for (const std::int64_t claimed : {std::int64_t{-1}, std::int64_t{-2292}, std::int64_t{INT32_MIN}, std::int64_t{0}})
        out.push_back({valid, claimed, "claimed size " + std::to_string(claimed)});
    return out;
}

void corruptCase(const CaseKey& key, std::uint32_t programs, std::int32_t parameters) {
    const auto program = static_cast<std::int32_t>(programOf(key, programs));
    const std::uint32_t v = variantOf(key, programs);
    const bool isProgram = v % 2 == 0;
    const int family = static_cast<int>(v / 2 % 3);
    static constexpr const char* kFamilies[] = {"truncated", "bit-flipped", "wrong header fields"};
    Rng rng(key.seed);
    const float rate = rng.pick(kRates);
    CaseRun run(key,
                describe(program, rate, std::string(isProgram ? "program" : "bank") + " chunk, " + kFamilies[family]));
    PluginHost host;
    open(host, rate, 256, program, rng.next());
    for (std::int32_t i = 0; i < parameters; ++i) host.setParameter(i, rng.unit());
    const std::vector<std::uint8_t> valid = host.getChunk(isProgram);
    std::vector<Corruption> corruptions = family == 0   ? truncations(valid, rng)
                                          : family == 1 ? bitFlips(valid, rng)
                                                        : wrongHeaders(valid, rng);
    Renderer renderer(host, false);
    for (const Corruption& c : corruptions) {
        const Snapshot before = snapshot(host, parameters);
        std::vector<std::uint8_t> copy = c.bytes;  // exactly as long as it is: a read past it is caught
        const std::intptr_t taken = host.dispatch(effSetChunk, isProgram ? 1 : 0, static_cast<std::intptr_t>(c.claimed),
                                                  copy.empty() ? nullptr : copy.data());
        if (taken == 0) {
            if (!(snapshot(host, parameters) == before)) run.fail(c.what + ": refused, yet the state changed");
            continue;
        }
        // Taken: whatever it holds must still render within bounds, with host-facing values within 0..1.
        expectHostFacingValues(run, host, parameters, c.what.c_str());
        if (static_cast<std::uint32_t>(host.getProgram()) >= programs)
            run.fail(c.what + ": taken, and the current program is " + std::to_string(host.getProgram()));
        Signal signal(Input::Square, rng.next(), rate);
        for (int k = 0; k < 8; ++k) renderer.block(signal, 256);
    }
    expectWithinBounds(run, renderer, "after corrupt chunks");
}

TEST(Validation, CorruptChunks) {
    const Bank b = bank();
    runCases(selectCases("CorruptChunks", b.programs, kCorruptVariants, 24),
             [&](const CaseKey& key) { corruptCase(key, b.programs, b.parameters); });
}

// ---------------------------------------------------------------------------------------------------------------
// Lifecycle: starting program x seeds. A random sequence of host calls between blocks, then every program.

constexpr std::uint32_t kLifecycleVariants = 8;
constexpr float kHostileRates[] = {0.0f, -44100.0f, kNaN, kInf, -kInf, 1.0f, 1e-30f, 1e9f, 3.4e38f};
constexpr std::int32_t kHostileBlocks[] = {0,
                                           -1,
                                           -4096,
                                           INT32_MIN,
                                           AQelDsp::kMaxBufferFrames + 1,
                                           AQelDsp::kDelayMemorySize + 1,
                                           2 * AQelDsp::kDelayMemorySize,
                                           INT32_MAX};

class Lifecycle {
public:
    Lifecycle(const CaseKey& key, std::uint32_t programs, std::int32_t parameters, CaseRun& run)
        : key_(key), rng_(key.seed), programs_(programs), parameters_(parameters), run_(run) {
        rate_ = rng_.pick(kRates);
        announced_ = rng_.pick(kFixedBlocks);
        host_ = std::make_unique<PluginHost>();
        open(*host_, rate_, announced_, static_cast<std::int32_t>(programOf(key, programs)), rng_.next());
        renderer_ = std::make_unique<Renderer>(*host_, rng_.chance(2));
    }

    void step() {
        switch (rng_.below(12)) {
        case 0:
            host_->suspend();
            break;
        case 1:
            host_->resume();
            break;
        case 2:
            changeRate();
            break;
        case 3:
            changeBlock();
            break;
        case 4:
            host_->setProgram(randomProgram());
            break;
        case 5:
            host_->setParameter(static_cast<std::int32_t>(rng_.below(parameters_)), rng_.unit());
            break;
        case 6: {
            // Save and restore the bank, as a host does on undo.
            const std::vector<std::uint8_t> bank = host_->getChunk(false);
            run_.expect(host_->setChunk(bank, false) == 1, "lifecycle: own bank chunk refused");
            break;
        }
        case 7:
            reopen();
            break;
        case 8:
            switchWhileRendering();
            break;
        default:
            render();
            break;
        }
    }

    // Every program, switched on again, renders a square and noise within bounds.
    void everyProgram() {
        host_->resume();
        for (std::uint32_t p = 0; p < programs_; ++p) {
            host_->setProgram(static_cast<std::int32_t>(p));
            Renderer check(*host_, false);
            Signal square(Input::Square, p, 44100.0f), noise(Input::WhiteNoise, p, 44100.0f);
            check.block(square, 256);
            check.block(noise, 256);
            expectWithinBounds(run_, check, "program " + std::to_string(p) + " after the lifecycle");
            figures().notePeak(key_, static_cast<std::int32_t>(p), check.peak.largest);
        }
        expectWithinBounds(run_, *renderer_, "lifecycle");
    }

private:
    std::int32_t randomProgram() {
        if (rng_.chance(10)) {
            const std::int32_t wrong[] = {-1, static_cast<std::int32_t>(programs_), INT32_MAX, INT32_MIN};
            return rng_.pick(wrong);
        }
        return static_cast<std::int32_t>(rng_.below(programs_));
    }

    void changeRate() {
        // Through the dispatcher only: the host's own idea of its rate stays a number.
        const float rate = rng_.chance(3) ? rng_.pick(kHostileRates) : rng_.pick(kRates);
        host_->dispatch(effSetSampleRate, 0, 0, nullptr, rate);
        if (std::isfinite(rate) && rate > 0.0f) rate_ = rate;
    }

    void changeBlock() {
        const std::int32_t block = rng_.chance(3) ? rng_.pick(kHostileBlocks) : rng_.pick(kFixedBlocks);
        host_->dispatch(effSetBlockSize, 0, block);
        if (block > 0 && block <= 4096) announced_ = block;
    }

    void render() {
        Signal signal(static_cast<Input>(rng_.below(kNumInputs)), rng_.next(), rate_);
        const std::uint32_t blocks = 1 + rng_.below(4);
        for (std::uint32_t k = 0; k < blocks; ++k) {
            std::size_t n = static_cast<std::size_t>(announced_);
            if (rng_.chance(4)) n += 1 + rng_.below(2 * AQelDsp::kMaxBufferFrames);     // longer than announced
            if (rng_.chance(60)) n = AQelDsp::kDelayMemorySize + 1 + rng_.below(4096);  // longer than the delay memory
            renderer_->block(signal, n);
        }
    }

    // Close, and open a new instance that takes the old one's bank, as a host reloading a session does.
    void reopen() {
        const std::vector<std::uint8_t> bank = host_->getChunk(false);
        host_.reset();
        host_ = std::make_unique<PluginHost>();
        host_->setSampleRate(rate_);
        host_->setBlockSize(announced_);
        run_.expect(host_->setChunk(bank, false) == 1, "lifecycle: bank chunk refused after reopening");
        host_->resume();
        renderer_->retarget(*host_);
    }

    // A control thread switches programs and moves sliders while the audio thread renders; the audio thread still
    // neither allocates nor waits (the counters count the calling thread's calls only).
    void switchWhileRendering() {
        std::atomic<bool> done{false};
        const std::uint64_t seed = rng_.next();
        PluginHost& host = *host_;
        const std::int32_t programs = static_cast<std::int32_t>(programs_), parameters = parameters_;
        std::thread control([&] {
            Rng rng(seed);
            while (!done.load(std::memory_order_acquire)) {
                host.setProgram(static_cast<std::int32_t>(rng.below(static_cast<std::uint32_t>(programs))));
                host.setParameter(static_cast<std::int32_t>(rng.below(static_cast<std::uint32_t>(parameters))),
                                  rng.unit());
                std::this_thread::yield();
            }
        });
        Signal signal(Input::WhiteNoise, rng_.next(), rate_);
        for (int k = 0; k < 16; ++k) renderer_->block(signal, static_cast<std::size_t>(announced_));
        done.store(true, std::memory_order_release);
        control.join();
    }

    CaseKey key_;
    Rng rng_;
    std::uint32_t programs_;
    std::int32_t parameters_;
    CaseRun& run_;
    float rate_;
    std::int32_t announced_;
    std::unique_ptr<PluginHost> host_;
    std::unique_ptr<Renderer> renderer_;
};

void lifecycleCase(const CaseKey& key, std::uint32_t programs, std::int32_t parameters) {
    CaseRun run(key, "lifecycle from program " + std::to_string(programOf(key, programs)));
    Lifecycle lifecycle(key, programs, parameters, run);
    const int steps = 40 + static_cast<int>(key.seed % 40);
    for (int s = 0; s < steps; ++s) lifecycle.step();
    lifecycle.everyProgram();
}

TEST(Validation, Lifecycle) {
    const Bank b = bank();
    runCases(selectCases("Lifecycle", b.programs, kLifecycleVariants, 12),
             [&](const CaseKey& key) { lifecycleCase(key, b.programs, b.parameters); });
}

// ---------------------------------------------------------------------------------------------------------------
// The counters see what happens inside the loaded plug-in: its instance allocates, its program switch locks.

std::intptr_t quietHost(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

TEST(Validation, CountersSeeInsideThePlugIn) {
    if (options().only) GTEST_SKIP() << "replaying one case";
    void* library = dlopen(PluginHost::defaultPluginPath().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto entry = reinterpret_cast<qeltest::EntryFunction>(dlsym(library, "VSTPluginMain"));
    ASSERT_NE(entry, nullptr);
    qelalloc::Start();
    AEffect* effect = entry(quietHost);
    const qelalloc::Counts opening = qelalloc::Stop();
    ASSERT_NE(effect, nullptr);
    EXPECT_GT(opening.allocations, 0);
    qelalloc::Start();
    effect->dispatcher(effect, effSetProgram, 0, 3, nullptr, 0.0f);
    const qelalloc::Counts switching = qelalloc::Stop();
    if (qelalloc::TracksBytes()) {
        EXPECT_GT(switching.lockWaits, 0);  // the sanitizer runtimes own the lock calls
    }
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    dlclose(library);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string error;
    if (!qelval::parseOptions(argc, argv, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (argc > 1) {
        std::fprintf(stderr, "unknown argument %s (see the header of tests/validation/ValidationTest.cpp)\n", argv[1]);
        return 2;
    }
    if (const auto& only = qelval::options().only) {
        static constexpr const char* kGroups[] = {"Render", "Automation", "Chunks", "CorruptChunks", "Lifecycle"};
        if (std::find(std::begin(kGroups), std::end(kGroups), only->group) == std::end(kGroups)) {
            std::fprintf(stderr,
                         "no group %s: a case key starts with one of Render, Automation, Chunks, "
                         "CorruptChunks, Lifecycle\n",
                         only->group.c_str());
            return 2;
        }
        if (GTEST_FLAG_GET(filter) == "*") GTEST_FLAG_SET(filter, "Validation." + only->group);
    }
    const int result = RUN_ALL_TESTS();
    qelval::figures().print();
    return result;
}
