// Bit identity of the engine: every program of the plug-in's bank, rendered through the plug-in (an effect built
// in this process and driven through its AEffect block, as a host drives it) and through the frozen reference
// engine (tests/dsp/reference), gives the same output bits, at 22050, 44100 and 96000 Hz, in host blocks of 37,
// 100, 512 and 4096 frames, on two inputs (tones and noise), with the noise modules seeded through the plug-in's
// vendor call. Two more renders per program drive the engine alone: a mono call, and a call that adds its output
// to what the output buffers hold.
//
// Crafted records add what the bank leaves out: feedback that runs away in mid-block (the engine's reset and what
// it does to every module from there on), beside oscillators, an LFO and noise of every sort the engine may compute
// ahead of its frame loop, and the module-by-module paths. Each case names the paths it was written for, and checks
// that its modules still take them (AQelDsp::TakePaths), so that a change to the engine's plan cannot quietly leave
// a path untested; and each saves the same program afterwards as when the frame loop alone renders it.
//
// One test per program, so that CTest runs them side by side. By default each program renders every rate and
// both inputs in two of the four block sizes, taken in turn from program to program so that the bank covers
// every combination; QEL_BITEXACT_FULL=1 in the environment renders all four block sizes for every program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "dsp/AQelDsp.h"
#include "dsp/DspStateReset.h"
#include "dsp/DspValues.h"
#include "dsp/EnginePaths.h"
#include "tests/core/ChunkBuilder.h"
#include "tests/dsp/reference/ReferenceDsp.h"
#include "tests/dsp/reference/ReferenceReset.h"
#include "tests/plugin/InProcess.h"

namespace {

using qeltest::Stereo;

constexpr float kRates[] = {22050.0f, 44100.0f, 96000.0f};
constexpr std::int32_t kBlocks[] = {37, 100, 512, 4096};
constexpr double kSeconds = 1.5;  // the longest swept delays of the bank speak after about a second

bool FullMatrix() {
    const char* full = std::getenv("QEL_BITEXACT_FULL");
    return full != nullptr && std::strcmp(full, "0") != 0 && full[0] != '\0';
}

// A small generator of our own, so that the inputs never depend on the library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    // Uniform in [-1, 1).
    float Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>(static_cast<double>(state >> 11) * 0x1.0p-52 - 1.0);
    }

private:
    std::uint64_t state;
};

std::size_t FramesAt(float rate, double seconds) { return static_cast<std::size_t>(seconds * rate); }

// An impulse, two sines (440 Hz left, 660 Hz right), a rising sweep from 50 Hz to 8 kHz, then silence for the
// tails to decay into.
Stereo Tones(float rate) {
    Stereo s(FramesAt(rate, kSeconds));
    s.left[0] = s.right[0] = 1.0f;
    const std::size_t sines = FramesAt(rate, 0.3), sweep = FramesAt(rate, 0.3), start = FramesAt(rate, 0.02);
    for (std::size_t n = 0; n < sines; ++n) {
        const double t = static_cast<double>(n) / rate;
        s.left[start + n] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 440.0 * t));
        s.right[start + n] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 660.0 * t));
    }
    double phase = 0.0;
    for (std::size_t n = 0; n < sweep; ++n) {
        const double hz = 50.0 * std::pow(160.0, static_cast<double>(n) / static_cast<double>(sweep));
        phase += 2.0 * M_PI * hz / rate;
        const float x = static_cast<float>(0.7 * std::sin(phase));
        s.left[start + sines + n] = x;
        s.right[start + sines + n] = -x;
    }
    return s;
}

// Noise in sections: full scale, then quiet on a DC offset, then past full scale, then bursts that die away,
// then silence. The two channels are unrelated.
Stereo Noise(float rate) {
    Stereo s(FramesAt(rate, kSeconds));
    Random random(0x5EEDF00Dull);
    const std::size_t a = FramesAt(rate, 0.2), b = FramesAt(rate, 0.35), c = FramesAt(rate, 0.45),
                      d = FramesAt(rate, 0.75);
    const std::size_t burst = FramesAt(rate, 0.05);
    for (std::size_t n = 0; n < d; ++n) {
        float scale = 1.0f, offset = 0.0f;
        if (n >= a && n < b) {
            scale = 1e-3f;
            offset = 0.25f;
        } else if (n >= b && n < c) {
            scale = 1.9f;
        } else if (n >= c) {
            scale = std::exp(-8.0f * static_cast<float>((n - c) % burst) / static_cast<float>(burst));
        }
        s.left[n] = offset + scale * random.Next();
        s.right[n] = offset + scale * random.Next();
    }
    return s;
}

struct InputKind {
    const char* name;
    Stereo (*make)(float rate);
    std::intptr_t noiseSeed;
};

const InputKind kInputs[] = {{"tones", Tones, 20240611}, {"noise", Noise, 77}};

struct ProgramInfo {
    std::int32_t index;
    std::string name;
};

void PrintTo(const ProgramInfo& p, std::ostream* os) { *os << "program " << p.index << " \"" << p.name << "\""; }

std::vector<ProgramInfo> BankPrograms() {
    InProcessHost host;
    std::vector<ProgramInfo> programs;
    for (std::int32_t p = 0; p < host.effect()->numPrograms; ++p)
        programs.push_back({p, host.programNameIndexed(p).value_or("")});
    return programs;
}

std::string TestName(const ::testing::TestParamInfo<ProgramInfo>& info) {
    char number[16];
    std::snprintf(number, sizeof number, "P%03d", info.param.index);
    std::string name = number;
    if (!info.param.name.empty()) name += "_";
    for (const char ch : info.param.name) name += (std::isalnum(static_cast<unsigned char>(ch)) != 0) ? ch : '_';
    return name;
}

// The reference engine set up on a copy of the effect's current record, as the effect sets up its own engine.
struct Reference {
    ourSettingsRecord record;
    qelref::ReferenceValues values{};
    std::unique_ptr<qelref::ReferenceDsp> engine;

    Reference(const ourSettingsRecord& current, std::int32_t delayMask, std::int32_t block, std::intptr_t seed)
        : record(current) {
        engine = std::make_unique<qelref::ReferenceDsp>(&values);
        engine->settings = &record;
        engine->delayMask = delayMask;
        engine->UpdateBufferSize(block);
        engine->ClearBuffers();
        qelref::ResetReferenceState(&values, &record);
        engine->SeedNoise(static_cast<std::uint64_t>(seed));
    }
};

// Where two renders part, if they do.
struct Difference {
    std::size_t count = 0;
    std::size_t frame = 0;
    int channel = 0;
    float ours = 0.0f;
    float reference = 0.0f;
};

std::uint32_t Bits(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

Difference Compare(const Stereo& ours, const Stereo& reference) {
    Difference d;
    for (int c = 0; c < 2; ++c) {
        const std::vector<float>& a = c == 0 ? ours.left : ours.right;
        const std::vector<float>& b = c == 0 ? reference.left : reference.right;
        for (std::size_t n = 0; n < a.size(); ++n) {
            if (Bits(a[n]) == Bits(b[n])) continue;
            if (d.count == 0 || n < d.frame) {
                d.frame = n;
                d.channel = c;
                d.ours = a[n];
                d.reference = b[n];
            }
            ++d.count;
        }
    }
    return d;
}

std::string Describe(const Difference& d) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "%zu samples differ; first at frame %zu, channel %d: %a (0x%08" PRIx32
                  ") against the reference's "
                  "%a (0x%08" PRIx32 ")",
                  d.count, d.frame, d.channel, static_cast<double>(d.ours), Bits(d.ours),
                  static_cast<double>(d.reference), Bits(d.reference));
    return text;
}

bool AnySound(const Stereo& s) {
    for (std::size_t n = 0; n < s.frames(); ++n)
        if (s.left[n] != 0.0f || s.right[n] != 0.0f) return true;
    return false;
}

// The program rendered through the plug-in and through the reference engine, block by block.
struct Pair {
    Stereo ours;
    Stereo reference;
    bool reset = false;                     // the plug-in's engine met a non-finite or runaway sample and started over
    std::uint32_t paths[kNumModules] = {};  // the paths each module took in the plug-in (AQelDsp::TakePaths)
    std::vector<std::uint8_t> saved{};      // the plug-in's program chunk, saved after the render
};

// Writes a crafted program into the effect's current record (at the host's rate).
using Crafter = void (*)(ourSettingsRecord& r);

// program < 0: the record crafted by `craft`, made current as the effect makes a record current. frameLoop: the
// plug-in renders by its frame loop alone (the vendor call kVendorFrameLoop), and the reference renders nothing.
Pair RenderThroughPlugin(std::int32_t program, float rate, std::int32_t block, const InputKind& input,
                         Crafter craft = nullptr, bool frameLoop = false) {
    InProcessHost host;
    host.setSampleRate(rate);
    host.setBlockSize(block);
    if (program >= 0) host.setProgram(program);
    host.resume();
    AQel& qel = host.qel();
    if (craft != nullptr) {
        craft(*qel.currentSettings);
        qel.FudgeSettingsValues();
    }
    EXPECT_EQ(1, host.dispatch(effVendorSpecific, kVendorSeedNoise, input.noiseSeed));
    if (frameLoop) {
        EXPECT_EQ(1, host.dispatch(effVendorSpecific, kVendorFrameLoop, 1));
    }
    for (int m = 0; m < kNumModules; ++m) qel.dspEngine->TakePaths(m);  // the blocks from here on note their paths
    qel.UpdateParameters();  // slider values still pending reach the record before it is copied
    Reference ref(*qel.currentSettings, qel.dspEngine->delayMask, block, input.noiseSeed);

    Stereo in = input.make(rate);
    Stereo refIn = in;
    Pair out{Stereo(in.frames()), Stereo(in.frames())};
    for (std::size_t done = 0; done < in.frames();) {
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(block), in.frames() - done);
        float* ins[2] = {in.left.data() + done, in.right.data() + done};
        float* outs[2] = {out.ours.left.data() + done, out.ours.right.data() + done};
        host.processRaw(ins, outs, static_cast<std::int32_t>(n));
        float* refIns[2] = {refIn.left.data() + done, refIn.right.data() + done};
        float* refOuts[2] = {out.reference.left.data() + done, out.reference.right.data() + done};
        if (!frameLoop) ref.engine->DoDSPProcessing(refIns, refOuts, 2, n, rate, true);
        done += n;
    }
    out.reset = qel.dspEngine->TakeNonFiniteReset();
    for (int m = 0; m < kNumModules; ++m) out.paths[m] = qel.dspEngine->TakePaths(m);
    out.saved = host.getChunk(true);
    return out;
}

// The engine alone on the program's record: a mono call (one input, one output) or a stereo call that adds to
// the output buffers' contents.
Pair RenderEngineAlone(std::int32_t program, bool mono) {
    constexpr float kRate = 44100.0f;
    constexpr std::int32_t kBlock = 100;
    constexpr std::intptr_t kSeed = 5;
    InProcessHost host;
    host.setSampleRate(kRate);
    host.setBlockSize(kBlock);
    host.setProgram(program);
    host.resume();
    AQel& qel = host.qel();
    qel.UpdateParameters();

    ourSettingsRecord record = *qel.currentSettings;
    DspValues values{};
    AQelDsp engine(&values);
    engine.settings = &record;
    engine.delayMask = qel.dspEngine->delayMask;
    engine.UpdateBufferSize(kBlock);
    engine.ClearBuffers();
    ResetDspState(&values, &record);
    engine.SeedNoise(kSeed);
    Reference ref(*qel.currentSettings, qel.dspEngine->delayMask, kBlock, kSeed);

    Stereo in = Noise(kRate);
    Stereo refIn = in;
    Pair out{Stereo(in.frames()), Stereo(in.frames())};
    // What the adding call adds to: a ramp, the same in both.
    for (std::size_t n = 0; n < in.frames(); ++n) {
        out.ours.left[n] = out.reference.left[n] = static_cast<float>(n % 97) * 0.01f;
        out.ours.right[n] = out.reference.right[n] = -static_cast<float>(n % 89) * 0.01f;
    }
    const long channels = mono ? 1 : 2;
    for (std::size_t done = 0; done < in.frames();) {
        const std::size_t n = std::min<std::size_t>(kBlock, in.frames() - done);
        float* ins[2] = {in.left.data() + done, in.right.data() + done};
        float* outs[2] = {out.ours.left.data() + done, out.ours.right.data() + done};
        engine.DoDSPProcessing(ins, outs, channels, n, kRate, mono);
        float* refIns[2] = {refIn.left.data() + done, refIn.right.data() + done};
        float* refOuts[2] = {out.reference.left.data() + done, out.reference.right.data() + done};
        ref.engine->DoDSPProcessing(refIns, refOuts, channels, n, kRate, mono);
        done += n;
    }
    return out;
}

class BitIdentity : public ::testing::TestWithParam<ProgramInfo> {};

TEST_P(BitIdentity, SameBitsAsTheReferenceEngine) {
    const ProgramInfo& program = GetParam();
    const bool full = FullMatrix();
    bool sound = false;
    for (std::size_t r = 0; r < std::size(kRates); ++r) {
        for (std::size_t b = 0; b < std::size(kBlocks); ++b) {
            // By default half the block sizes, in turn: 37 and 512 where program + rate index is even, else
            // 100 and 4096.
            if (!full && (static_cast<std::size_t>(program.index) + r + b) % 2 != 0) continue;
            for (const InputKind& input : kInputs) {
                const Pair out = RenderThroughPlugin(program.index, kRates[r], kBlocks[b], input);
                const Difference d = Compare(out.ours, out.reference);
                EXPECT_EQ(0u, d.count) << kRates[r] << " Hz, blocks of " << kBlocks[b] << ", " << input.name
                                       << " input: " << Describe(d);
                sound = sound || AnySound(out.ours);
            }
        }
    }
    // A render that puts out nothing would compare equal whatever the engines did.
    EXPECT_TRUE(sound) << "the program renders only silence on these inputs";

    for (const bool mono : {true, false}) {
        const Pair out = RenderEngineAlone(program.index, mono);
        const Difference d = Compare(out.ours, out.reference);
        EXPECT_EQ(0u, d.count) << (mono ? "engine alone, mono call: " : "engine alone, adding call: ") << Describe(d);
    }
}

INSTANTIATE_TEST_SUITE_P(Bank, BitIdentity, ::testing::ValuesIn(BankPrograms()), TestName);

// Crafted records: module m in use with a source and a kind, on both buses at `level`, its slots unused.
void Use(ourSettingsRecord& r, int m, std::uint16_t source, std::uint16_t kind, float level = 1.0f) {
    r.moduleEnabled[m] = 1;
    r.moduleSource[m] = source;
    r.moduleKind[m] = kind;
    r.outputRoute[m][0] = r.outputRoute[m][1] = 1;
    r.outputLevel[m][0] = r.outputLevel[m][1] = level;
    r.modType[m][0] = r.modType[m][1] = modNone;
}

void Send(ourSettingsRecord& r, int m, int k, int target, std::uint16_t type, float amount) {
    r.modTarget[m][k] = static_cast<std::int16_t>(target);
    r.modType[m][k] = type;
    r.modAmount[m][k] = amount;
}

void Clear(ourSettingsRecord& r) {
    for (int m = 0; m < kNumModules; ++m) r.moduleEnabled[m] = 0;
}

// A path the case was written for: module `module` takes it on every input, rate and block size.
struct PathOf {
    int module;
    ModulePath path;
};

struct Crafted {
    const char* name;
    Crafter craft;
    bool runsAway;  // on every input, rate and block size
    std::vector<PathOf> paths;
};

const Crafted kCrafted[] = {
    {"a delay feeding itself at gain 1.5 runs away every few thousand frames, beside modules computed ahead",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.0f);
         Send(r, 0, 0, 1, modAudioInput, 1.0f);
         Send(r, 0, 1, 4, modAudioInput, 1.0f);
         Use(r, 1, sourceNone, kindDelay);
         r.timeSamples[1] = 100.0f;
         Send(r, 1, 0, 1, modAudioInput, 3.0f);    // halved with the input it also takes: 1.5
         Use(r, 2, sourceSine, kindPower, 0.25f);  // nothing modulates it: all of it ahead
         r.oscFrequency[2] = 3.0f;
         r.powerExponent[2] = 2.0f;
         Use(r, 3, sourceSawtooth, kindNone, 0.0f);  // nothing modulates it; it modulates module 4's gain
         r.oscFrequency[3] = 110.0f;
         Send(r, 3, 0, 4, modAmplitude, 0.5f);
         Use(r, 4, sourceInternalLfo, kindDelay);  // its LFO ahead, its delay line in the loop
         r.oscFrequency[4] = 0.7f;
         r.initialPhase[4] = 0.1f;
         r.timeSamples[4] = 500.0f;
         Use(r, 5, sourceNoise, kindLowpass, 0.1f);
         r.filterFrequency[5] = 2000.0f;
         r.filterQ[5] = 0.7f;
         Use(r, 6, sourceSquare, kindQuantizer, 0.1f);
         r.oscFrequency[6] = 300.0f;
         r.quantizeStep[6] = 1.0f;
         Use(r, 7, sourceTriangle, kindPhaseSkew, 0.1f);
         r.oscFrequency[7] = 200.0f;
         r.skewAmount[7] = 0.5f;
     },
     true,
     {{1, ModulePath::PlainDelay},
      {2, ModulePath::AheadSplit},
      {3, ModulePath::AheadSplit},
      {4, ModulePath::AheadOscillator},
      {4, ModulePath::PlainDelay},
      {5, ModulePath::Chunk},
      {6, ModulePath::AheadSplit},
      {7, ModulePath::AheadSplit}}},
    {"an LFO's depth and a delay time modulated, and a runaway through a filter",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceMonoInput, kindBandpass);
         r.filterFrequency[0] = 700.0f;
         r.filterQ[0] = 8.0f;
         Send(r, 0, 0, 0, modAudioInput, 2.5f);  // rings up and runs away
         Use(r, 1, sourceInternalLfo, kindSampleHold, 0.5f);
         r.oscFrequency[1] = 5.0f;
         r.initialPhase[1] = 40.0f;
         r.timeSamples[1] = 80.0f;
         Use(r, 2, sourceSine, kindNone, 0.0f);
         r.oscFrequency[2] = 0.5f;
         Send(r, 2, 0, 3, modDelayTime, 0.5f);
         Send(r, 2, 1, 1, modSlot0Amount, 0.5f);
         Use(r, 3, sourceStereoInput, kindDelay);
         r.timeSamples[3] = 1000.5f;
         Use(r, 4, sourceSawtooth, kindDcOffset, 0.2f);
         r.oscFrequency[4] = 55.0f;
         r.dcOffset[4] = 0.25f;
         Send(r, 1, 0, 4, modFrequency, 0.01f);
     },
     true,
     {{0, ModulePath::PlainFilter},
      {1, ModulePath::AheadOscillator},
      {2, ModulePath::First},
      {3, ModulePath::PlainDelay},
      {4, ModulePath::Chunk}}},
    {"modules that only modulate later ones: two senders into one sum, ring, pan, frequency and amount sends, a "
     "channel nobody renders, and a runaway",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 3, modAudioInput, 1.0f);
         Send(r, 0, 1, 5, modRing, 0.8f);
         Use(r, 1, sourceSine, kindNone, 0.0f);
         r.oscFrequency[1] = 220.0f;
         Send(r, 1, 0, 3, modAudioInput, 0.5f);  // the second sender into module 3's input
         Send(r, 1, 1, 2, modFrequency, 0.3f);
         Use(r, 2, sourceTriangle, kindNone, 0.2f);
         r.oscFrequency[2] = 110.0f;
         Send(r, 2, 0, 4, modPan, 0.9f);
         Send(r, 2, 1, 3, modSlot0Amount, 0.5f);
         Use(r, 3, sourceNone, kindDelay);
         r.timeSamples[3] = 300.0f;
         Send(r, 3, 0, 3, modAudioInput, 4.0f);  // a third of it, with its two other inputs: runs away
         Send(r, 3, 1, 4, modAudioInput, 1.0f);
         Use(r, 4, sourceStereoInput, kindLowpass);  // on bus 0 only, sending nothing: its channel 1 never runs
         r.outputRoute[4][1] = 0;
         r.filterFrequency[4] = 1500.0f;
         r.filterQ[4] = 0.7f;
         Use(r, 5, sourceSawtooth, kindNone, 0.3f);
         r.oscFrequency[5] = 55.0f;
     },
     true,
     {{0, ModulePath::Straight},
      {1, ModulePath::Straight},
      {2, ModulePath::Chunk},
      {3, ModulePath::Chunk},
      {4, ModulePath::Chunk},
      {5, ModulePath::PlainPass}}},
    {"delay lines feeding earlier modules: two of them at different places, one swept down to no length at all, "
     "and a runaway",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 2, modAudioInput, 1.0f);
         Send(r, 0, 1, 3, modAudioInput, 1.0f);
         Use(r, 1, sourceSine, kindNone, 0.0f);
         r.oscFrequency[1] = 3.0f;
         Send(r, 1, 0, 5, modDelayTime, 0.95f);  // module 5 sweeps from 1 to 39 samples
         Use(r, 2, sourceNone, kindNone, 0.7f);
         Send(r, 2, 0, 5, modAudioInput, 1.0f);
         Use(r, 3, sourceNone, kindLowpass, 0.5f);
         r.filterFrequency[3] = 3000.0f;
         r.filterQ[3] = 0.7f;
         Send(r, 3, 0, 4, modAudioInput, 1.0f);
         Use(r, 4, sourceInternalLfo, kindDelay, 0.6f);  // its length swept by its own LFO
         r.oscFrequency[4] = 0.5f;
         r.initialPhase[4] = 0.3f;
         r.timeSamples[4] = 400.0f;
         Send(r, 4, 0, 3, modAudioInput, 0.6f);
         Send(r, 4, 1, 4, modAudioInput, 3.0f);  // half of it, with module 3's: runs away
         Use(r, 5, sourceNone, kindDelay, 0.5f);
         r.timeSamples[5] = 20.0f;
         Send(r, 5, 0, 2, modAudioInput, 1.2f);
         Send(r, 5, 1, 6, modAudioInput, 1.0f);
         Use(r, 6, sourceNone, kindNone, 0.3f);
     },
     true,
     {{2, ModulePath::PlainPass},
      {3, ModulePath::PlainFilter},
      {4, ModulePath::ReadFirst},
      {5, ModulePath::ReadFirst},
      {5, ModulePath::Interleaved}}},
    {"a module that modulates an earlier one from ahead, beside a short delay line feeding an earlier module",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 1, modAudioInput, 1.0f);
         Send(r, 0, 1, 3, modAudioInput, 1.0f);
         Use(r, 1, sourceNone, kindNone, 0.4f);
         Use(r, 2, sourceSine, kindNone, 0.0f);
         r.oscFrequency[2] = 2.0f;
         Send(r, 2, 0, 5, modDelayTime, 0.95f);
         Use(r, 3, sourceNone, kindNone, 0.5f);
         Send(r, 3, 0, 5, modAudioInput, 1.0f);
         Use(r, 4, sourceTriangle, kindNone, 0.1f);
         r.oscFrequency[4] = 300.0f;
         Use(r, 5, sourceNone, kindDelay, 0.5f);
         r.timeSamples[5] = 12.0f;
         Send(r, 5, 0, 3, modAudioInput, 0.7f);
         Use(r, 6, sourceSine, kindNone, 0.2f);  // nothing modulates it: computed ahead, it modulates module 1
         r.oscFrequency[6] = 5.0f;
         Send(r, 6, 0, 1, modAmplitude, 0.5f);
     },
     false,
     {{3, ModulePath::PlainPass}, {5, ModulePath::ReadFirst}, {5, ModulePath::Interleaved}, {6, ModulePath::First}}},
    {"a module computed ahead modulating the module that a short delay line feeds",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 3, modAudioInput, 1.0f);
         Use(r, 2, sourceSine, kindNone, 0.0f);
         r.oscFrequency[2] = 2.0f;
         Send(r, 2, 0, 5, modDelayTime, 0.95f);
         Use(r, 3, sourceNone, kindNone, 0.5f);
         Send(r, 3, 0, 5, modAudioInput, 1.0f);
         Use(r, 5, sourceNone, kindDelay, 0.5f);
         r.timeSamples[5] = 12.0f;
         Send(r, 5, 0, 3, modAudioInput, 0.7f);
         Use(r, 6, sourceSine, kindNone, 0.2f);
         r.oscFrequency[6] = 5.0f;
         Send(r, 6, 0, 3, modAmplitude, 0.5f);
     },
     false,
     {{3, ModulePath::Interleaved}, {5, ModulePath::ReadFirst}, {6, ModulePath::First}}},
    {"a module computed ahead modulating an earlier module and one that runs after a short delay line's target",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 3, modAudioInput, 1.0f);
         Send(r, 0, 1, 4, modAudioInput, 1.0f);
         Use(r, 1, sourceSawtooth, kindNone, 0.1f);
         r.oscFrequency[1] = 110.0f;
         Use(r, 2, sourceSine, kindNone, 0.0f);
         r.oscFrequency[2] = 2.0f;
         Send(r, 2, 0, 5, modDelayTime, 0.95f);
         Use(r, 3, sourceNone, kindNone, 0.5f);
         Send(r, 3, 0, 5, modAudioInput, 1.0f);
         Use(r, 4, sourceNone, kindLowpass, 0.5f);
         r.filterFrequency[4] = 1200.0f;
         r.filterQ[4] = 2.0f;
         Use(r, 5, sourceNone, kindDelay, 0.5f);
         r.timeSamples[5] = 12.0f;
         Send(r, 5, 0, 3, modAudioInput, 0.7f);
         Use(r, 6, sourceSine, kindNone, 0.2f);
         r.oscFrequency[6] = 5.0f;
         Send(r, 6, 0, 1, modAmplitude, 0.5f);
         Send(r, 6, 1, 4, modFilterFrequency, 0.5f);
     },
     false,
     {{4, ModulePath::PlainFilter}, {4, ModulePath::Interleaved}, {5, ModulePath::ReadFirst}, {6, ModulePath::First}}},
    {"delay lines that later modules feed back: one through a mixer and from an oscillator computed ahead, feeding "
     "itself, panned and swept down to no length at all by an earlier module; one through a filter and a mixer, "
     "with an input of its own",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 2, modAudioInput, 1.0f);
         Send(r, 0, 1, 5, modAudioInput, 1.0f);
         Use(r, 1, sourceSine, kindNone, 0.0f);
         r.oscFrequency[1] = 3.0f;
         Send(r, 1, 0, 2, modDelayTime, 0.95f);  // module 2 sweeps from 1 to 39 samples
         Send(r, 1, 1, 2, modPan, 0.8f);
         Use(r, 2, sourceNone, kindDelay, 0.6f);
         r.timeSamples[2] = 20.0f;
         Send(r, 2, 0, 2, modAudioInput, 0.5f);
         Send(r, 2, 1, 3, modAudioInput, 1.0f);
         Use(r, 3, sourceNone, kindNone, 0.3f);
         Send(r, 3, 0, 2, modAudioInput, 0.9f);
         Use(r, 4, sourceTriangle, kindNone, 0.1f);  // nothing modulates it: computed ahead, it feeds module 2 too
         r.oscFrequency[4] = 300.0f;
         Send(r, 4, 0, 2, modAudioInput, 0.3f);
         Use(r, 5, sourceStereoInput, kindDelay, 0.5f);
         r.timeSamples[5] = 700.0f;
         Send(r, 5, 0, 6, modAudioInput, 1.0f);
         Use(r, 6, sourceNone, kindLowpass, 0.4f);
         r.filterFrequency[6] = 2000.0f;
         r.filterQ[6] = 0.7f;
         Send(r, 6, 0, 5, modAudioInput, 0.5f);
         Send(r, 6, 1, 7, modAudioInput, 1.0f);
         Use(r, 7, sourceNone, kindNone, 0.2f);
         Send(r, 7, 0, 5, modAudioInput, 1.0f);
     },
     false,
     {{2, ModulePath::WriteLast},
      {2, ModulePath::Interleaved},
      {4, ModulePath::AheadSplit},
      {5, ModulePath::WriteLast},
      {6, ModulePath::PlainFilter},
      {7, ModulePath::PlainPass}}},
    {"modules computed ahead modulating earlier ones: the length of a delay line that a later mixer feeds back, "
     "swept down to no length at all, of another line, and a filter's frequency and Q",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 1, modAudioInput, 1.0f);
         Send(r, 0, 1, 3, modAudioInput, 1.0f);
         Use(r, 1, sourceNone, kindDelay, 0.5f);
         r.timeSamples[1] = 300.0f;
         Send(r, 1, 0, 2, modAudioInput, 1.0f);
         Use(r, 2, sourceNone, kindNone, 0.3f);
         Send(r, 2, 0, 1, modAudioInput, 0.6f);
         Use(r, 3, sourceNone, kindLowpass, 0.5f);
         r.filterFrequency[3] = 1500.0f;
         r.filterQ[3] = 1.0f;
         Send(r, 3, 0, 4, modAudioInput, 1.0f);
         Use(r, 4, sourceNone, kindDelay, 0.5f);
         r.timeSamples[4] = 40.0f;
         Use(r, 5, sourceSine, kindNone, 0.0f);
         r.oscFrequency[5] = 0.5f;
         Send(r, 5, 0, 1, modDelayTime, 1.0f);
         Use(r, 6, sourceTriangle, kindNone, 0.0f);
         r.oscFrequency[6] = 3.0f;
         Send(r, 6, 0, 3, modFilterFrequency, 0.5f);
         Send(r, 6, 1, 3, modFilterQ, 0.5f);
         Use(r, 7, sourceSine, kindNone, 0.0f);
         r.oscFrequency[7] = 1.0f;
         Send(r, 7, 0, 4, modDelayTime, 0.95f);
     },
     false,
     {{1, ModulePath::WriteLast},
      {1, ModulePath::Interleaved},
      {3, ModulePath::PlainFilter},
      {5, ModulePath::First},
      {6, ModulePath::First},
      {7, ModulePath::First}}},
    {"a module modulating the first one, run early from what later modules computed ahead send it, beside a short "
     "delay line feeding the first module",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 3, modAudioInput, 1.0f);
         Use(r, 1, sourceSine, kindNone, 0.0f);
         r.oscFrequency[1] = 220.0f;
         Send(r, 1, 0, 4, modAudioInput, 1.0f);
         Use(r, 2, sourceSine, kindNone, 0.0f);
         r.oscFrequency[2] = 2.0f;
         Send(r, 2, 0, 5, modDelayTime, 0.95f);
         Use(r, 3, sourceNone, kindNone, 0.3f);
         Send(r, 3, 0, 5, modAudioInput, 1.0f);
         Use(r, 4, sourceNone, kindNone, 0.1f);
         Send(r, 4, 0, 0, modAmplitude, 0.5f);
         Use(r, 5, sourceNone, kindDelay, 0.5f);
         r.timeSamples[5] = 12.0f;
         Send(r, 5, 0, 0, modAudioInput, 0.7f);
     },
     false,
     {{1, ModulePath::First},
      {2, ModulePath::First},
      {4, ModulePath::Early},
      {5, ModulePath::ReadFirst},
      {5, ModulePath::Interleaved}}},
    {"mixing modules: one without a source taking two inputs under amplitude and ring modulation, one passing its "
     "input with what others send it under ring and amplitude modulation",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.3f);
         Send(r, 0, 0, 2, modAudioInput, 1.0f);
         Send(r, 0, 1, 3, modAudioInput, 0.5f);
         Use(r, 1, sourceSine, kindNone, 0.0f);
         r.oscFrequency[1] = 110.0f;
         Send(r, 1, 0, 2, modAmplitude, 0.5f);
         Send(r, 1, 1, 2, modRing, 0.8f);
         Use(r, 2, sourceNone, kindNone, 0.5f);
         Send(r, 2, 0, 3, modAudioInput, 1.0f);
         Send(r, 2, 1, 4, modAudioInput, 0.5f);
         Use(r, 3, sourceStereoInput, kindNone, 0.4f);
         Send(r, 3, 0, 4, modAudioInput, 1.0f);
         Use(r, 4, sourceNone, kindLowpass, 0.5f);
         r.filterFrequency[4] = 1000.0f;
         r.filterQ[4] = 0.7f;
         Use(r, 5, sourceSawtooth, kindNone, 0.0f);
         r.oscFrequency[5] = 55.0f;
         Send(r, 5, 0, 3, modRing, 0.6f);
         Use(r, 6, sourceTriangle, kindNone, 0.0f);
         r.oscFrequency[6] = 3.0f;
         Send(r, 6, 0, 3, modAmplitude, 0.5f);
     },
     false,
     {{2, ModulePath::PlainPass},
      {3, ModulePath::Chunk},
      {4, ModulePath::PlainFilter},
      {5, ModulePath::First},
      {6, ModulePath::First}}},
    {"filtered noise, taking nothing, sweeping a short delay line that feeds the first module back, and feeding a "
     "module that modulates the first one",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 1, sourceStereoInput, kindNone, 0.5f);
         Send(r, 1, 0, 2, modAudioInput, 1.0f);
         Use(r, 2, sourceNone, kindDelay, 0.5f);
         r.timeSamples[2] = 3.0f;
         Send(r, 2, 0, 1, modAudioInput, -0.7f);
         Use(r, 4, sourceNoise, kindLowpass, 0.0f);
         r.filterFrequency[4] = 20.0f;
         r.filterQ[4] = 1.0f;
         Send(r, 4, 0, 2, modDelayTime, 50.0f);
         Use(r, 5, sourceNoise, kindBandpass, 0.1f);
         r.filterFrequency[5] = 300.0f;
         r.filterQ[5] = 4.0f;
         Send(r, 5, 0, 6, modAudioInput, 1.0f);
         Use(r, 6, sourceNone, kindNone, 0.2f);
         Send(r, 6, 0, 1, modAmplitude, 0.5f);
     },
     false,
     {{2, ModulePath::ReadFirst},
      {2, ModulePath::Interleaved},
      {4, ModulePath::First},
      {5, ModulePath::First},
      {6, ModulePath::Early}}},
    {"a delay line that takes nothing (a send of no type names it, so the block pass leaves it alone) feeding a mixer "
     "that runs early, before the first module, which it feeds",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 1, 2, 7, 1.0f);  // a code that names no modulation type
         Use(r, 1, sourceNone, kindNone, 0.5f);
         Send(r, 1, 0, 0, modAudioInput, 0.5f);
         Use(r, 2, sourceStereoInput, kindDelay, 0.5f);
         r.timeSamples[2] = 100.0f;
         Send(r, 2, 0, 1, modAudioInput, 0.8f);
     },
     false,
     {{1, ModulePath::Early}, {2, ModulePath::PlainDelay}, {2, ModulePath::First}}},
    {"a delay line run early, fed by an oscillator that runs first, beside a line too short to be read ahead that a "
     "later mixer feeds back",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindNone, 0.5f);
         Send(r, 0, 0, 1, modAudioInput, 1.0f);
         Use(r, 1, sourceNone, kindDelay, 0.5f);
         r.timeSamples[1] = 1.0f;
         Send(r, 1, 0, 2, modAudioInput, 1.0f);
         Use(r, 2, sourceNone, kindNone, 0.5f);
         Send(r, 2, 0, 1, modAudioInput, 0.5f);
         Use(r, 3, sourceStereoInput, kindDelay, 0.5f);  // modulates the first module: runs early
         r.timeSamples[3] = 50.0f;
         Send(r, 3, 0, 0, modAmplitude, 0.5f);
         Use(r, 4, sourceSine, kindNone, 0.2f);  // takes nothing: runs first
         r.oscFrequency[4] = 300.0f;
         Send(r, 4, 0, 3, modAudioInput, 0.7f);
     },
     false,
     {{1, ModulePath::WriteLast},
      {1, ModulePath::Interleaved},
      {3, ModulePath::Early},
      {4, ModulePath::First},
      {4, ModulePath::Interleaved}}},
    {"pitch trackers on the inputs setting a later oscillator's frequency and delay time, and an earlier filter's",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceStereoInput, kindPitchTracker, 0.001f);
         r.trackerInterval[0] = 256.0f;
         Send(r, 0, 0, 1, modFrequency, 1.0f);
         Send(r, 0, 1, 2, modDelayTime, 0.5f);
         Use(r, 1, sourceSine, kindNone, 0.3f);
         r.oscFrequency[1] = 220.0f;
         Send(r, 1, 0, 3, modAudioInput, 1.0f);
         Use(r, 2, sourceStereoInput, kindDelay, 0.5f);
         r.timeSamples[2] = 400.0f;
         Use(r, 3, sourceNone, kindLowpass, 0.5f);
         r.filterFrequency[3] = 1000.0f;
         r.filterQ[3] = 0.7f;
         Use(r, 4, sourceStereoInput, kindPitchTracker, 0.001f);
         r.trackerInterval[4] = 100.0f;
         Send(r, 4, 0, 3, modFilterFrequency, 2.0f);
     },
     false,
     {{0, ModulePath::Chunk}, {2, ModulePath::Chunk}, {4, ModulePath::First}}},
    {"an envelope follower that grows without bound and restarts the engine, beside a pitch tracker setting the "
     "filter frequency of a module without a filter, which counts those sends on every frame and never clears them",
     [](ourSettingsRecord& r) {
         Clear(r);
         Use(r, 0, sourceTriangle, kindEnvelopeFollower);
         r.oscFrequency[0] = 0.5f;
         r.initialPhase[0] = 0.0f;
         r.envelopeDecay[0] = 1.2f;  // the follower's value grows by a fifth on every frame
         r.envelopeThreshold[0] = 0.0f;
         r.timeSamples[0] = 0.0f;
         Use(r, 1, sourceMonoInput, kindPitchTracker);
         r.trackerInterval[1] = 1764.0f;
         r.trackerMinLag[1] = 40;
         r.trackerMaxLag[1] = 200;
         Send(r, 1, 0, 2, modFilterFrequency, 1.0f);
         Use(r, 2, sourceStereoInput, kindNone);
     },
     true,
     {{0, ModulePath::AheadSplit}, {1, ModulePath::Chunk}, {2, ModulePath::Chunk}}},
};

TEST(BitIdentityCrafted, SameBitsAsTheReferenceEngine) {
    for (const Crafted& crafted : kCrafted)
        for (const float rate : {44100.0f, 96000.0f})
            for (const std::int32_t block : {37, 512, 4096})
                for (const InputKind& input : kInputs) {
                    const Pair out = RenderThroughPlugin(-1, rate, block, input, crafted.craft);
                    const Difference d = Compare(out.ours, out.reference);
                    EXPECT_EQ(0u, d.count) << crafted.name << ": " << rate << " Hz, blocks of " << block << ", "
                                           << input.name << " input: " << Describe(d);
                    EXPECT_EQ(crafted.runsAway, out.reset)
                        << crafted.name << ": " << rate << " Hz, blocks of " << block << ", " << input.name << " input";
                    for (const PathOf& p : crafted.paths)
                        EXPECT_NE(0u, out.paths[p.module] & pathBit(p.path))
                            << crafted.name << ": module " << p.module << " no longer takes the path "
                            << ModulePathName(p.path) << " at " << rate << " Hz, blocks of " << block << ", "
                            << input.name << " input";
                    // The record's running fields (counts, phases, pitches) travel in every saved chunk: after a
                    // restart too, they end as the frame loop leaves them.
                    const Pair loop = RenderThroughPlugin(-1, rate, block, input, crafted.craft, true);
                    EXPECT_EQ("", chunks::programDifference(out.saved, loop.saved))
                        << crafted.name << ": " << rate << " Hz, blocks of " << block << ", " << input.name
                        << " input, against the frame loop alone";
                }
}

}  // namespace
