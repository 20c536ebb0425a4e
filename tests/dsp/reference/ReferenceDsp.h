// Frozen reference engine, test only: the engine's code as it stood before its per-block plan, renamed into
// namespace qelref. The bit-identity test renders every program through it and through the plug-in and compares
// the output bits. It never follows later engine changes.
//
// The DSP engine: renders the current settings record on the host's audio blocks.
//
// Threads: the constructor, destructor, UpdateBufferSize and ClearBuffers run on the effect's control side
// while no block is rendered; DoDSPProcessing runs on the audio thread under the effect's processing lock and
// never waits, never allocates and makes no system call. The engine has no lock of its own.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"
#include "tests/dsp/reference/ReferenceNoise.h"
#include "tests/dsp/reference/ReferenceValues.h"

namespace qelref {

class ReferenceDsp {
public:
    static constexpr std::int32_t kDelayMemorySize = 1 << 19;  // shared by every delay line and pitch tracker
    static constexpr std::int32_t kPitchScratchSize = 1103;    // one value per candidate lag
    // Longest module buffer. Longer host blocks are rendered in sub-blocks of this size: this bounds the
    // instance's memory, and keeps every block within the shortest delay slice (2^15), so that a block's delay
    // write and read each wrap at most once and the pitch tracker's window stays inside its slice.
    static constexpr std::int32_t kMaxBufferFrames = 8192;
    static_assert(kMaxBufferFrames <= (1 << 15));
    static constexpr float kMaxSampleRate = 16777216.0f;  // 2^24 Hz; higher rates are taken as this
    // Output beyond 2^16 (about +96 dBFS) only comes from a feedback loop that has run away; no program in normal
    // use comes near it, and a host must never receive it.
    static constexpr float kRunawayBound = 65536.0f;

    // Control side.
    explicit ReferenceDsp(ReferenceValues* values);
    ~ReferenceDsp();
    ReferenceDsp(const ReferenceDsp&) = delete;
    ReferenceDsp& operator=(const ReferenceDsp&) = delete;

    // Control side, while no block is rendered. Resizes every module buffer (contents undefined) to maxFrames,
    // at most kMaxBufferFrames, when maxFrames differs from the size last asked for; true when it did.
    bool UpdateBufferSize(long maxFrames);
    // Control side, while no block is rendered: zeroes the module buffers and the delay memory.
    void ClearBuffers();

    // Audio thread, under the processing lock. Renders one block of the current record into outputs (replace)
    // or adds it to them. Blocks longer than bufferSize are rendered in consecutive sub-blocks.
    void DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames, float sampleRate,
                         bool replace);

    // Audio thread, once per block: the block's plan (counts, normalisers, slices, bus gains).
    void PrecomputeNumMods(long numChannels);
    // Audio thread, once per block: copies the inputs into the input modules' buffers and processes the
    // unmodulated ones over the whole block.
    void BlockProcessSomeOscs(unsigned long frames, long channels, float** inputs, float sampleRate);

    // Control side: restarts the noise generator (tests use it for repeatable output).
    void SeedNoise(std::uint64_t seed) { noise.Seed(seed); }

    // Control side: true once since the last call when the engine found a non-finite output sample, silenced
    // it and reset its running state.
    bool TakeNonFiniteReset() {
        const bool was = nonFiniteReset;
        nonFiniteReset = false;
        return was;
    }

    // Memory and running state of the engine. Written from outside only: `settings` (the effect, when a
    // program becomes current) and `delayMask` (the effect's delay-limit check).
    float* delayMemory = nullptr;
    float* pitchScratch = nullptr;
    float* moduleBuffer[kNumModules][kNumChannels] = {};
    std::int32_t blockState[kNumModules] = {};  // 0 per sample, 1 modulated (per sample), -1 done for the block
    float envelopeNorm[kNumModules] = {};
    std::int32_t bufferSize = 0;
    std::int32_t sliceLength = 1;
    float sliceLengthFloat = 1.0f;
    float longestDelay = 0.0f;
    std::int32_t minLag[kNumModules] = {};
    std::int32_t maxLag[kNumModules] = {};
    float currentOscFrequency = 0.0f;
    std::int32_t delayMask = 1;
    float* delaySlice[kNumModules][kNumChannels] = {};
    float inputNorm[kNumModules] = {};
    double filterA1[kNumModules][kNumChannels] = {};
    double filterA2[kNumModules][kNumChannels] = {};
    double filterGain[kNumModules][kNumChannels] = {};
    double filterInvQ[kNumModules][kNumChannels] = {};
    std::int32_t coefCountdown[kNumModules][kNumChannels] = {};
    std::int32_t amdfWindow = 0;
    ourSettingsRecord* settings = nullptr;
    ReferenceValues* values = nullptr;
    std::int32_t primed = 0;

private:
    // Per-call values derived from the sample rate.
    struct Rate {
        float sr;
        float invSr;      // 1/sr
        float twoOverSr;  // 1/sr + 1/sr, the pitch tracker's output scale
        float phaseStep;  // (1/sr) x 2 pi, phase advance per Hz
    };

    void RenderBlock(float** inputs, float** outputs, int channels, unsigned long frames, const Rate& rate,
                     bool replace);
    float SourceStage(int m, int c, unsigned long frame, const Rate& rate);
    float OscillatorStep(int m, int c, const Rate& rate);
    float KindStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch);
    float DelayStage(int m, int c, float sample);
    float SampleHoldStage(int m, int c, float sample);
    float PowerStage(int m, int c, float sample);
    float FilterStage(int m, int c, float sample, const Rate& rate);
    float PitchTrackerStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch);
    bool MeasureLag(int m, int c, std::int32_t& lag);
    float HistoryDifference(const float* slice, int i, std::int32_t lag, std::int32_t step) const;
    void SendSlot(int m, int c, int k, float sample, float pitch, const Rate& rate);
    void OutputStage(int m, int c, float sample, int channels);
    void ResetAfterNonFinite();

    long requestedFrames = 0;  // the block size last passed to UpdateBufferSize
    ReferenceNoise noise;
    std::int32_t readMask = 0;  // delayMask kept inside the slice length, for every read of a slice
    bool nonFiniteReset = false;
};

}  // namespace qelref
