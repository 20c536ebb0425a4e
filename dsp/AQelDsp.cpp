// The engine object, its memory, and the block pipeline: a host block in pieces of at most bufferSize frames, and
// for each piece the block's preparation (reset request, tracker bounds, slices), the modulation counts, the block
// pass, the plan, the noise, the modules computed ahead, then the module-by-module pass where the plan allows it and
// the frame loop for the rest; a sample that must be silenced restarts the engine from the next frame on.
// dsp/ENGINE.md maps the whole engine.
#include "dsp/AQelDsp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "dsp/DspMath.h"
#include "dsp/DspStateReset.h"
#include "dsp/Stages.h"

using qeldsp::kTwoPi;
using qeldsp::truncToInt;

namespace {

// Alternating tiny offsets on the inputs keep decaying recursive state out of the denormal range.
constexpr float kDenormalGuard = 1e-15f;

}  // namespace

AQelDsp::AQelDsp(DspValues* v)
    : noise(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
    values = v;
    delayMemory = static_cast<float*>(std::malloc(sizeof(float) * kDelayMemorySize));
    pitchScratch = static_cast<float*>(std::malloc(sizeof(float) * kPitchScratchSize));
}

AQelDsp::~AQelDsp() {
    std::free(delayMemory);
    delayMemory = nullptr;
    std::free(pitchScratch);
    pitchScratch = nullptr;
    for (auto& pair : moduleBuffer)
        for (auto& buffer : pair) {
            std::free(buffer);
            buffer = nullptr;
        }
}

bool AQelDsp::UpdateBufferSize(long maxFrames) {
    if (maxFrames == requestedFrames) return false;
    requestedFrames = maxFrames;
    // A size that is not positive leaves no buffers rather than wrong ones.
    const std::int32_t frames =
        maxFrames > 0 ? static_cast<std::int32_t>(std::min<long>(maxFrames, kMaxBufferFrames)) : 0;
    bufferSize = frames;
    for (auto& pair : moduleBuffer)
        for (auto& buffer : pair) {
            std::free(buffer);
            buffer =
                frames > 0 ? static_cast<float*>(std::malloc(sizeof(float) * static_cast<size_t>(frames))) : nullptr;
            if (frames > 0 && buffer == nullptr) bufferSize = 0;
        }
    return true;
}

void AQelDsp::ClearBuffers() {
    if (bufferSize >= 1)
        for (auto& pair : moduleBuffer)
            for (auto* buffer : pair)
                if (buffer != nullptr) std::memset(buffer, 0, sizeof(float) * static_cast<size_t>(bufferSize));
    if (delayMemory != nullptr) std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
}

void AQelDsp::DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames, float sampleRate,
                              bool replace) {
    if (settings == nullptr || values == nullptr || delayMemory == nullptr || pitchScratch == nullptr) return;
    if (channels < 1) return;
    // The running state holds two channels.
    const int nch = static_cast<int>(std::min<long>(channels, kNumChannels));

    Rate rate{};
    // A rate that is not finite or not positive counts as 44100; an absurdly high one is bounded so that every
    // count derived from it stays representable.
    rate.sr = (std::isfinite(sampleRate) && sampleRate > 0.0f) ? std::min(sampleRate, kMaxSampleRate) : 44100.0f;
    rate.invSr = 1.0f / rate.sr;
    rate.twoOverSr = rate.invSr + rate.invSr;
    rate.phaseStep = rate.invSr * kTwoPi;

    if (frames == 0) {
        // An empty call still prepares a block: a pending reset request is served and the engine ends primed.
        // It reads and writes no sample, so the host's buffers (which may be null then) are never looked at;
        // the block preparation is handed an address that its copies of 0 samples may name instead.
        if (bufferSize < 1) return;
        float nothing = 0.0f;
        float* none[kNumChannels] = {&nothing, &nothing};
        RenderBlock(none, none, nch, 0, rate, replace);
        return;
    }
    if (inputs == nullptr || outputs == nullptr) return;
    for (int c = 0; c < nch; ++c)
        if (inputs[c] == nullptr || outputs[c] == nullptr) return;

    if (bufferSize < 1) {
        // No module buffers: nothing can be rendered; the outputs get silence rather than stale memory.
        if (replace)
            for (int c = 0; c < nch; ++c) std::fill(outputs[c], outputs[c] + frames, 0.0f);
        return;
    }
    const auto maxBlock = static_cast<unsigned long>(bufferSize);
    unsigned long done = 0;
    do {
        const unsigned long n = std::min(frames - done, maxBlock);
        float* in[kNumChannels] = {};
        float* out[kNumChannels] = {};
        for (int c = 0; c < nch; ++c) {
            in[c] = inputs[c] + done;
            out[c] = outputs[c] + done;
        }
        if (nch == 1) in[1] = in[0];  // a right-input module of a mono call reads the only input
        RenderBlock(in, out, nch, n, rate, replace);
        done += n;
    } while (done < frames);
}

void AQelDsp::DrawNoise(unsigned long frames) {
    bool any = false;
    for (int e = 0; e < planSize; ++e) any = any || plan[e].source == SourceOp::Noise;
    if (!any) return;
    // In the order the frame-by-frame loop would draw: frame by frame, module by module, channel by channel.
    for (unsigned long f = 0; f < frames; ++f)
        for (int e = 0; e < planSize; ++e) {
            const ModulePlan& p = plan[e];
            if (p.source != SourceOp::Noise) continue;
            for (int c = 0; c < p.running; ++c) {
                const std::int32_t x = static_cast<std::int32_t>(noise.Next()) - ((1 << 30) - 1);
                moduleBuffer[p.module][c][f] = static_cast<float>(x) * 9.31322574615478515625e-10f;  // 2^-30
            }
        }
}

void AQelDsp::RenderBlock(float** inputs, float** outputs, int channels, unsigned long frames, const Rate& rate,
                          bool replace) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;

    // Alternating tiny offsets keep decaying recursive state out of the denormal range: + on even frames of the
    // block, - on odd ones.
    for (int c = 0; c < channels; ++c) {
        float* x = inputs[c];
        unsigned long n = 0;
        for (; n + 1 < frames; n += 2) {
            x[n] += kDenormalGuard;
            x[n + 1] += -kDenormalGuard;
        }
        if (n < frames) x[n] += kDenormalGuard;
    }

    v.recordStateBit2 = 0;
    if (v.resetRequest == 1) {
        v.resetRequest = 0;
        primed = 0;
        std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
    }

    // Pitch-tracker search bounds. Every searched lag stays at 1 or more and inside pitchScratch.
    amdfWindow = truncToInt(rate.sr * 0.025f);
    const std::int32_t halfBlock = static_cast<std::int32_t>(frames / 2);
    if (amdfWindow > halfBlock) amdfWindow = halfBlock;
    for (int m = 0; m < kNumModules; ++m) {
        if (qeldsp::kindOpOf(r.moduleKind[m]) != KindOp::Tracker) continue;
        maxLag[m] = r.trackerMaxLag[m] != 0 ? r.trackerMaxLag[m] : amdfWindow;
        if (maxLag[m] > amdfWindow) maxLag[m] = amdfWindow;
        if (maxLag[m] > kPitchScratchSize) maxLag[m] = kPitchScratchSize;
        if (r.trackerMinLag[m] != 0) {
            minLag[m] = r.trackerMinLag[m];
            if (minLag[m] <= 4)
                minLag[m] = 5;
            else if (minLag[m] > maxLag[m])
                minLag[m] = maxLag[m] - 10;
        } else {
            minLag[m] = truncToInt(rate.sr * 0.001f);
        }
        if (minLag[m] < 1) minLag[m] = 1;
    }

    // The slice length comes from the record's delay layout; a value the layout cannot have is bounded so that
    // no slice reaches outside the delay memory.
    sliceLength = static_cast<std::int32_t>(
        std::clamp<std::uint32_t>(r.delaySliceLength, 1u, static_cast<std::uint32_t>(kDelayMemorySize)));
    sliceLengthFloat = static_cast<float>(sliceLength);
    longestDelay = sliceLengthFloat - 1.0f;
    readMask = delayMask & (sliceLength - 1);
    if (v.writePosition < 0 || v.writePosition >= sliceLength) v.writePosition = 0;

    PrecomputeNumMods(channels);
    BlockProcessSomeOscs(frames, channels, inputs, rate.sr);
    if (frames == 0) {
        primed = 1;
        return;
    }
    BuildPlan(channels);
    DrawNoise(frames);
    PlanAhead();
    RunAhead(0, frames, rate);

    PlanModuleMajor();
    unsigned long from = 0;
    bool resetDone = false;
    if (moduleMajor) {
        const unsigned long silenced = RenderModuleMajor(outputs, channels, frames, rate, replace);
        if (silenced < frames) {
            RestartAfter(silenced, frames, rate);
            resetDone = true;
        }
        from = silenced + 1;
    }
    if (from < frames) RenderFrames(outputs, channels, from, frames, rate, replace, resetDone);

    // The frequency the last oscillator of the last frame left, when that oscillator was computed ahead.
    for (int e = planSize - 1; e >= 0 && frames > 0; --e)
        if (plan[e].oscillator) {
            if (plan[e].ahead != nullptr) currentOscFrequency = plan[e].lastFrequency;
            break;
        }
    ZeroSubnormalFilterState();
    NotePaths();
    primed = 1;
}

void AQelDsp::RestartAfter(unsigned long f, unsigned long frames, const Rate& rate) {
    ResetAfterNonFinite();
    RunAhead(f + 1, frames, rate);  // the rest of the block from the clean state
}

// A filter channel whose two state values have both fallen below the smallest normal double (a filter left ringing
// on silence that is exactly zero) puts out nothing but a signed zero, and no output sample can carry the sign:
// every bus starts each frame at +0. Once a sample arrives, the subnormal terms vanish beside its product with the
// filter's gain, so the filter puts out exactly what it puts out from rest. Zeroing them changes no output bit and
// spares every later frame the processor's slow path for subnormal arithmetic.
void AQelDsp::ZeroSubnormalFilterState() {
    constexpr double kSmallestNormal = std::numeric_limits<double>::min();
    for (auto& state : values->filterState)
        for (int c = 0; c < kNumChannels; ++c)
            if (std::fabs(state[c]) < kSmallestNormal && std::fabs(state[2 + c]) < kSmallestNormal) {
                state[c] = 0.0;
                state[2 + c] = 0.0;
            }
}

// A sample that is not finite, or that a feedback loop has driven past the runaway bound, never leaves: the
// engine silences it and starts over from a clean state, as the effect's DSP state reset would, with its delay
// memory cleared at once.
void AQelDsp::ResetAfterNonFinite() {
    ResetDspState(values, settings);
    values->resetRequest = 0;
    primed = 0;
    std::memset(delayMemory, 0, sizeof(float) * kDelayMemorySize);
    for (int m = 0; m < kNumModules; ++m)
        for (int c = 0; c < kNumChannels; ++c) coefCountdown[m][c] = 0;
    nonFiniteReset = true;
}
