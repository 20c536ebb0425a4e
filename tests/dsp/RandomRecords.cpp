#include "tests/dsp/RandomRecords.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

#include "tests/core/TestRecords.h"

namespace randomrecords {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Choices::Choices(std::uint64_t seed) : state(seed) {}

Choices::Choices(const std::uint8_t* bytes, std::size_t count) : data(bytes), size(count) {
    // The stream that follows the bytes depends on all of them (FNV-1a).
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < count; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    state = h;
}

std::uint64_t Choices::Word() { return splitMix(state); }

std::uint32_t Choices::Below(std::uint32_t n) {
    if (n <= 1) return 0;
    if (used < size) {
        // As few bytes as the range needs, so that a fuzzer's byte maps to one choice.
        const std::size_t want = n <= 0x100u ? 1 : (n <= 0x10000u ? 2 : 4);
        std::uint32_t x = 0;
        for (std::size_t i = 0; i < want && used < size; ++i) x = (x << 8) | data[used++];
        return x % n;
    }
    return static_cast<std::uint32_t>(Word() % n);
}

bool Choices::Chance(float p) { return static_cast<float>(Below(1024)) < p * 1024.0f; }

float Choices::Uniform(float lo, float hi) {
    const double u = static_cast<double>(Below(65536)) / 65535.0;
    return static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - static_cast<double>(lo)) * u);
}

float Choices::LogUniform(float lo, float hi) {
    const double u = static_cast<double>(Below(65536)) / 65535.0;
    const double a = std::log(static_cast<double>(lo));
    const double b = std::log(static_cast<double>(hi));
    return static_cast<float>(std::exp(a + (b - a) * u));
}

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Which sources, kinds and modulation types a record may use, and how it leans.
struct Lean {
    float enable;      // a module is in use
    float slotUse;     // a slot sends
    float backward;    // a send goes to an earlier module
    float self;        // a send goes to its own module
    float nowhere;     // a send names no module in use
    float audio;       // a send is an audio-input send, whatever the types allowed
    float shortDelay;  // a delay line is 0 to 3 samples long
    float hostile;     // a number field takes a hostile value
    float quiet;       // a module is routed to no bus
    float delays;      // a module is a delay line, whatever the kinds allowed
    float delayBack;   // a delay line's send goes to an earlier module
    bool source[16];
    bool kind[18];
    bool type[20];
};

const std::uint16_t kSources[] = {sourceNone,        sourceLeftInput, sourceRightInput, sourceMonoInput,
                                  sourceStereoInput, sourceSine,      sourceTriangle,   sourceSquare,
                                  sourceSawtooth,    sourceNoise,     sourceInternalLfo};
const std::uint16_t kOtherSources[] = {0, 2, 7, 13, 15, 0xFFFF};
const std::uint16_t kKinds[] = {kindNone,       kindEnvelopeFollower, kindPitchTracker, kindQuantizer,
                                kindDcOffset,   kindPhaseSkew,        kindPower,        kindDelay,
                                kindSampleHold, kindLowpass,          kindHighpass,     kindBandpass};
const std::uint16_t kOtherKinds[] = {0, 2, 6, 10, 13, 17, 0xFFFF};
const std::uint16_t kTypes[] = {modAmplitude, modRing,        modAudioInput, modPan,   modFrequency,
                                modDelayTime, modHoldTime,    modSkew,       modPower, modFilterFrequency,
                                modFilterQ,   modSlot0Amount, modSlot1Amount};
const std::uint16_t kOtherTypes[] = {0, 2, 7, 11, 14, 17, 20, 0xFFFF};
const std::int16_t kNoTargets[] = {-1, 8, 9, 100, -32768, 32767};

// A value no sane program holds: the engine and the effect's normalisation must take it all the same.
float Hostile(Choices& ch) {
    const float values[] = {kNaN,   -kNaN, kInf, -kInf, 1e30f, -1e30f, 3.4e38f,     -3.4e38f,
                            1e-40f, -0.0f, 0.0f, -1.0f, 1e6f,  -1e6f,  16777217.0f, 2147483648.0f};
    return ch.Pick(values);
}

float Field(Choices& ch, const Lean& lean, float normal) { return ch.Chance(lean.hostile) ? Hostile(ch) : normal; }

std::int32_t HostileInt(Choices& ch) {
    const std::int32_t values[] = {
        -1, 0, 1, 2, 4, 5, 1 << 20, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    return ch.Pick(values);
}

Lean DrawLean(Choices& ch) {
    Lean lean{};
    const float enable[] = {0.3f, 0.55f, 0.8f, 1.0f};
    const float slotUse[] = {0.2f, 0.45f, 0.7f, 0.95f};
    const float backward[] = {0.0f, 0.1f, 0.25f, 0.5f};
    const float self[] = {0.0f, 0.05f, 0.2f};
    const float audio[] = {0.0f, 0.3f, 0.6f, 0.9f};
    const float shortDelay[] = {0.0f, 0.15f, 0.5f, 0.9f};
    const float hostile[] = {0.0f, 0.0f, 0.0f, 0.01f, 0.04f, 0.15f};
    lean.enable = ch.Pick(enable);
    lean.slotUse = ch.Pick(slotUse);
    lean.backward = ch.Pick(backward);
    lean.self = ch.Pick(self);
    lean.nowhere = ch.Chance(0.5f) ? 0.0f : 0.08f;
    lean.audio = ch.Pick(audio);
    lean.shortDelay = ch.Pick(shortDelay);
    lean.hostile = ch.Pick(hostile);
    lean.quiet = ch.Chance(0.5f) ? 0.05f : 0.3f;
    // Delay lines feeding earlier modules, and fed back by later ones, make most of the engine's paths.
    const float delays[] = {0.0f, 0.15f, 0.35f, 0.6f};
    const float delayBack[] = {0.0f, 0.3f, 0.6f, 0.9f};
    lean.delays = ch.Pick(delays);
    lean.delayBack = ch.Pick(delayBack);
    // Each source, kind and type is allowed in most records, and left out of some.
    const float keep = ch.Chance(0.5f) ? 0.85f : 0.45f;
    for (std::size_t i = 0; i < std::size(kSources); ++i) lean.source[i] = ch.Chance(keep);
    lean.source[std::size(kSources)] = ch.Chance(0.15f);  // codes that name no source
    for (std::size_t i = 0; i < std::size(kKinds); ++i) lean.kind[i] = ch.Chance(keep);
    lean.kind[std::size(kKinds)] = ch.Chance(0.15f);
    for (std::size_t i = 0; i < std::size(kTypes); ++i) lean.type[i] = ch.Chance(keep);
    lean.type[std::size(kTypes)] = ch.Chance(0.15f);
    if (ch.Chance(0.3f)) {
        // A network of mixers, filters and delay lines passing audio, the lines feeding back: the engine renders
        // these module by module, in all its ways of reading lines ahead and running modules early.
        lean.audio = ch.Chance(0.5f) ? 0.95f : 0.75f;
        lean.backward = ch.Chance(0.5f) ? 0.0f : 0.1f;
        lean.delays = std::max(lean.delays, 0.35f);
        lean.delayBack = std::max(lean.delayBack, 0.5f);
        lean.self = std::min(lean.self, 0.05f);
        for (std::size_t i = 0; i < std::size(kSources); ++i) {
            const std::uint16_t s = kSources[i];
            lean.source[i] = lean.source[i] && (s == sourceNone || s == sourceStereoInput || s == sourceLeftInput ||
                                                s == sourceMonoInput || s == sourceSine || s == sourceNoise);
        }
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            const std::uint16_t k = kKinds[i];
            lean.kind[i] = lean.kind[i] && (k == kindNone || k == kindLowpass || k == kindHighpass ||
                                            k == kindBandpass || k == kindDelay || k == kindDcOffset);
        }
    }
    return lean;
}

// One of the allowed entries of `options` (plus, at index N, one of `others`); the first option when none is.
template <std::size_t N, std::size_t M>
std::uint16_t PickAllowed(Choices& ch, const bool* allowed, const std::uint16_t (&options)[N],
                          const std::uint16_t (&others)[M]) {
    std::uint32_t count = 0;
    for (std::size_t i = 0; i <= N; ++i) count += allowed[i] ? 1u : 0u;
    if (count == 0) return options[0];
    std::uint32_t pick = ch.Below(count);
    for (std::size_t i = 0; i <= N; ++i) {
        if (!allowed[i]) continue;
        if (pick-- == 0) return i < N ? options[i] : ch.Pick(others);
    }
    return options[0];
}

// A delay length: none at all to a few samples (often fractional), or from a few samples to most of a second.
float DelayLength(Choices& ch, const Lean& lean) {
    if (ch.Chance(lean.shortDelay)) {
        const float shortOnes[] = {0.0f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 2.75f, 3.0f};
        return ch.Pick(shortOnes);
    }
    return ch.Chance(0.5f) ? ch.LogUniform(4.0f, 400.0f) : ch.LogUniform(400.0f, 40000.0f);
}

float Amount(Choices& ch, const Lean& lean, std::uint16_t type, std::uint16_t senderKind) {
    float a;
    switch (type) {
    case modFrequency:
    case modFilterFrequency:
        a = senderKind == kindPitchTracker ? ch.Uniform(0.25f, 4.0f) : ch.Uniform(-1.0f, 1.0f);
        break;
    case modDelayTime:
    case modHoldTime:
        a = senderKind == kindPitchTracker ? ch.Uniform(0.0f, 2.0f) : ch.Uniform(-1.0f, 1.0f);
        break;
    case modAudioInput:
    case modRing:
    case modPan:
        a = ch.Uniform(-1.5f, 1.5f);
        break;
    default:
        a = ch.Uniform(-1.2f, 1.2f);
        break;
    }
    if (ch.Chance(0.08f)) a = ch.Chance(0.5f) ? 1.0f : 0.0f;
    return Field(ch, lean, a);
}

void DrawModule(Choices& ch, const Lean& lean, ourSettingsRecord& r, int m) {
    r.moduleEnabled[m] = ch.Chance(lean.enable) ? 1 : 0;
    // Values besides 0 and 1: in use, yet no module's target.
    if (r.moduleEnabled[m] != 0 && ch.Chance(lean.hostile)) r.moduleEnabled[m] = ch.Chance(0.5f) ? 2 : 0xFFFF;
    std::uint16_t source = PickAllowed(ch, lean.source, kSources, kOtherSources);
    std::uint16_t kind = PickAllowed(ch, lean.kind, kKinds, kOtherKinds);
    if (ch.Chance(lean.delays)) {
        kind = kindDelay;
        // Mostly fed by nothing but sends, an input or its own LFO.
        const std::uint16_t lineSources[] = {sourceNone, sourceNone, sourceStereoInput, sourceLeftInput,
                                             sourceInternalLfo};
        if (ch.Chance(0.7f)) source = ch.Pick(lineSources);
    }
    r.moduleSource[m] = source;
    r.moduleKind[m] = kind;

    const bool quiet = ch.Chance(lean.quiet);
    for (int c = 0; c < kNumChannels; ++c) {
        std::uint16_t route = !quiet && ch.Chance(0.7f) ? 1 : 0;
        if (route != 0 && ch.Chance(lean.hostile)) route = ch.Chance(0.5f) ? 2 : 0xFFFF;
        r.outputRoute[m][c] = route;
        float level = ch.Chance(0.1f) ? 0.0f : ch.Uniform(-1.2f, 1.2f);
        if (ch.Chance(0.3f) && c == 1) level = r.outputLevel[m][0];
        r.outputLevel[m][c] = Field(ch, lean, level);
    }

    for (int k = 0; k < kNumSlots; ++k) {
        r.modType[m][k] = modNone;
        r.modTarget[m][k] = static_cast<std::int16_t>(ch.Below(kNumModules));
        r.modAmount[m][k] = ch.Uniform(-1.0f, 1.0f);
        if (!ch.Chance(lean.slotUse)) continue;
        std::uint16_t type = modAudioInput;
        if (!ch.Chance(lean.audio)) type = PickAllowed(ch, lean.type, kTypes, kOtherTypes);
        if (type == modNone) type = modAudioInput;
        r.modType[m][k] = type;
        const float direction = ch.Uniform(0.0f, 1.0f);
        const float backward = kind == kindDelay ? lean.delayBack : lean.backward;
        int target;
        if (direction < lean.self)
            target = m;
        else if (direction < lean.self + backward && m > 0)
            target = static_cast<int>(ch.Below(static_cast<std::uint32_t>(m)));
        else if (m < kNumModules - 1)
            target = m + 1 + static_cast<int>(ch.Below(static_cast<std::uint32_t>(kNumModules - 1 - m)));
        else
            target = static_cast<int>(ch.Below(kNumModules));
        r.modTarget[m][k] = static_cast<std::int16_t>(target);
        if (ch.Chance(lean.nowhere)) r.modTarget[m][k] = ch.Pick(kNoTargets);
        r.modAmount[m][k] = Amount(ch, lean, type, kind);
    }

    // Every field the engine reads, whatever the kind: a send scales by its target's frequencies.
    r.oscFrequency[m] = Field(ch, lean, ch.Chance(0.3f) ? ch.LogUniform(0.05f, 20.0f) : ch.LogUniform(20.0f, 20000.0f));
    if (ch.Chance(0.03f)) r.oscFrequency[m] = ch.Chance(0.5f) ? 0.0f : -ch.LogUniform(1.0f, 2000.0f);
    // The internal LFO's depth, and every other oscillator's starting phase.
    r.initialPhase[m] =
        Field(ch, lean, source == sourceInternalLfo ? ch.Uniform(-1.2f, 1.2f) : ch.Uniform(0.0f, 6.2831855f));
    for (int c = 0; c < kNumChannels; ++c) {
        r.oscPhase[m][c] = Field(ch, lean, ch.Uniform(0.0f, 6.2831855f));
        r.trackedPitch[m][c] = Field(ch, lean, ch.Chance(0.3f) ? 0.0f : ch.LogUniform(20.0f, 2000.0f));
        // Counts of pending modulation a record may carry in from wherever it was saved.
        const bool carried = ch.Chance(lean.hostile);
        r.gainModCount[m][c] = static_cast<std::uint16_t>(carried ? ch.Below(3) : 0);
        r.filterFreqAbsCount[m][c] = static_cast<std::uint16_t>(carried ? ch.Below(3) : 0);
        r.oscFreqAbsCount[m][c] = static_cast<std::uint16_t>(carried ? ch.Below(3) : 0);
    }
    float time;
    switch (kind) {
    case kindDelay:
        time = DelayLength(ch, lean);
        break;
    case kindSampleHold:
        time = ch.Chance(0.2f) ? ch.Uniform(0.0f, 3.0f) : ch.LogUniform(1.0f, 5000.0f);
        break;
    default:
        time = ch.LogUniform(1.0f, 5000.0f);
        break;
    }
    r.timeSamples[m] = Field(ch, lean, time);
    r.envelopeDecay[m] = Field(ch, lean, ch.Chance(0.05f) ? ch.Uniform(-0.5f, 1.01f) : ch.Uniform(0.9f, 0.99995f));
    r.envelopeThreshold[m] = Field(ch, lean, ch.Uniform(0.0f, 0.3f));
    r.dcOffset[m] = Field(ch, lean, ch.Uniform(-1.0f, 1.0f));
    r.filterFrequency[m] =
        Field(ch, lean, ch.Chance(0.1f) ? ch.LogUniform(20000.0f, 60000.0f) : ch.LogUniform(10.0f, 20000.0f));
    r.filterQ[m] = Field(ch, lean, ch.Chance(0.05f) ? 0.005f : ch.LogUniform(0.05f, 30.0f));
    const float exponents[] = {1.0f, 2.0f, 0.5f, -1.0f, 0.0f};
    r.powerExponent[m] = Field(ch, lean, ch.Chance(0.3f) ? ch.Pick(exponents) : ch.Uniform(-3.0f, 3.0f));
    r.quantizeStep[m] = Field(ch, lean, ch.Chance(0.1f) ? 0.0f : ch.Uniform(0.2f, 12.0f));
    r.skewAmount[m] = Field(ch, lean, ch.Chance(0.1f) ? 1.0f : ch.Uniform(-2.0f, 2.0f));
    // The pitch tracker measures every interval samples over a window up to 25 ms long: an interval of a few
    // samples only with a short search, so that the render stays quick.
    const bool often = ch.Chance(0.1f);
    r.trackerInterval[m] = Field(ch, lean, often ? ch.Uniform(0.0f, 8.0f) : ch.LogUniform(32.0f, 4096.0f));
    r.trackerMinLag[m] = ch.Chance(0.5f) ? 0 : static_cast<std::int32_t>(ch.Below(600));
    r.trackerMaxLag[m] = often ? 8 + static_cast<std::int32_t>(ch.Below(40))
                               : (ch.Chance(0.5f) ? 0 : static_cast<std::int32_t>(ch.Below(1200)));
    if (ch.Chance(lean.hostile)) r.trackerMinLag[m] = HostileInt(ch);
    if (!often && ch.Chance(lean.hostile)) r.trackerMaxLag[m] = HostileInt(ch);
    // Fields the engine does not read.
    r.moduleWordA[m] = static_cast<std::uint16_t>(ch.Below(65536));
    r.moduleWordB[m] = static_cast<std::int16_t>(ch.Below(65536) - 32768);
    r.moduleFloatA[m] = ch.Uniform(-10.0f, 10.0f);
    r.rateUnit[m] = static_cast<std::uint16_t>(ch.Below(4));
    r.rateUnitApplied[m] = static_cast<std::uint16_t>(ch.Below(4));
}

}  // namespace

ourSettingsRecord RandomRecord(Choices& ch) {
    ourSettingsRecord r = quietRecord();
    const Lean lean = DrawLean(ch);
    // Mostly at the host's rate (44100 in most tests); some at another, which the effect scales its times from.
    const std::int32_t rates[] = {44100, 44100, 44100, 48000, 22050, 96000, 8000};
    r.sampleRate = ch.Pick(rates);
    if (ch.Chance(lean.hostile)) r.sampleRate = HostileInt(ch);
    // Mono records: the effect makes them stereo.
    r.recordFlags = ch.Chance(0.85f) ? 0x300 : static_cast<std::uint16_t>(ch.Below(65536) & ~flagStereo);
    for (int m = 0; m < kNumModules; ++m) DrawModule(ch, lean, r, m);
    bool any = false;
    for (int m = 0; m < kNumModules; ++m) any = any || r.moduleEnabled[m] != 0;
    if (!any) r.moduleEnabled[ch.Below(kNumModules)] = 1;
    std::snprintf(r.programName, sizeof r.programName, "random");
    return r;
}

ourSettingsRecord RandomRecord(std::uint64_t seed) {
    Choices choices(seed);
    return RandomRecord(choices);
}

namespace {

std::string FloatText(float x) {
    char text[64];
    if (std::isfinite(x)) {
        std::snprintf(text, sizeof text, "%af", static_cast<double>(x));
    } else {
        std::uint32_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        std::snprintf(text, sizeof text, "FloatBits(0x%08" PRIx32 "u)", bits);
    }
    return text;
}

}  // namespace

std::string DescribeRecord(const ourSettingsRecord& r) {
    std::string out;
    char line[200];
    const auto add = [&](const char* field, int m, int c, const std::string& value) {
        if (c < 0)
            std::snprintf(line, sizeof line, "r.%s[%d] = %s;\n", field, m, value.c_str());
        else
            std::snprintf(line, sizeof line, "r.%s[%d][%d] = %s;\n", field, m, c, value.c_str());
        out += line;
    };
    const auto integer = [](long v) { return std::to_string(v); };
    std::snprintf(line, sizeof line, "r.sampleRate = %d;\nr.recordFlags = 0x%x;\n", static_cast<int>(r.sampleRate),
                  static_cast<unsigned>(r.recordFlags));
    out += line;
    for (int m = 0; m < kNumModules; ++m) {
        if (r.moduleEnabled[m] == 0) continue;
        add("moduleEnabled", m, -1, integer(r.moduleEnabled[m]));
        add("moduleSource", m, -1, integer(r.moduleSource[m]));
        add("moduleKind", m, -1, integer(r.moduleKind[m]));
        for (int c = 0; c < kNumChannels; ++c) {
            add("outputRoute", m, c, integer(r.outputRoute[m][c]));
            add("outputLevel", m, c, FloatText(r.outputLevel[m][c]));
        }
        for (int k = 0; k < kNumSlots; ++k) {
            add("modType", m, k, integer(r.modType[m][k]));
            add("modTarget", m, k, integer(r.modTarget[m][k]));
            add("modAmount", m, k, FloatText(r.modAmount[m][k]));
        }
        add("oscFrequency", m, -1, FloatText(r.oscFrequency[m]));
        add("initialPhase", m, -1, FloatText(r.initialPhase[m]));
        add("timeSamples", m, -1, FloatText(r.timeSamples[m]));
        add("envelopeDecay", m, -1, FloatText(r.envelopeDecay[m]));
        add("envelopeThreshold", m, -1, FloatText(r.envelopeThreshold[m]));
        add("dcOffset", m, -1, FloatText(r.dcOffset[m]));
        add("filterFrequency", m, -1, FloatText(r.filterFrequency[m]));
        add("filterQ", m, -1, FloatText(r.filterQ[m]));
        add("powerExponent", m, -1, FloatText(r.powerExponent[m]));
        add("quantizeStep", m, -1, FloatText(r.quantizeStep[m]));
        add("skewAmount", m, -1, FloatText(r.skewAmount[m]));
        add("trackerInterval", m, -1, FloatText(r.trackerInterval[m]));
        add("trackerMinLag", m, -1, integer(r.trackerMinLag[m]));
        add("trackerMaxLag", m, -1, integer(r.trackerMaxLag[m]));
        for (int c = 0; c < kNumChannels; ++c) {
            add("oscPhase", m, c, FloatText(r.oscPhase[m][c]));
            add("trackedPitch", m, c, FloatText(r.trackedPitch[m][c]));
            if (r.gainModCount[m][c] != 0) add("gainModCount", m, c, integer(r.gainModCount[m][c]));
            if (r.filterFreqAbsCount[m][c] != 0) add("filterFreqAbsCount", m, c, integer(r.filterFreqAbsCount[m][c]));
            if (r.oscFreqAbsCount[m][c] != 0) add("oscFreqAbsCount", m, c, integer(r.oscFreqAbsCount[m][c]));
        }
    }
    return out;
}

}  // namespace randomrecords
