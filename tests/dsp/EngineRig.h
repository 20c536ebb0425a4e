// A small host for the engine: a record set up field by field as the effect's defaults and normalisation would
// leave it, and a renderer that feeds blocks to it. Built two ways from the same tests:
// - directly: a zero-filled record and running-state block of the rig's own, the rig's own copy of the delay
//   layout and state reset, and blocks through AQelDsp::DoDSPProcessing;
// - with QEL_RIG_THROUGH_EFFECT: a whole effect instance (host calls through its AEffect block), the record
//   being the effect's current one, normalised by the effect, and blocks through its processReplacing.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "dsp/AQelDsp.h"
#include "dsp/DspMath.h"
#include "dsp/DspStateReset.h"
#include "dsp/DspValues.h"
#include "record/SettingsRecord.h"
#ifdef QEL_RIG_THROUGH_EFFECT
#include "tests/plugin/InProcess.h"
#endif

namespace qeltest {

inline constexpr float kGuard = 1e-15f;

// The value the engine's denormal guard makes of input sample x at block index n.
inline float guarded(float x, std::size_t n) { return (n & 1) ? x - kGuard : x + kGuard; }

struct Signal {
    std::vector<float> left;
    std::vector<float> right;
};

class EngineRig {
public:
#ifdef QEL_RIG_THROUGH_EFFECT
    static constexpr bool kThroughEffect = true;
    explicit EngineRig(long blockSize = 512, float sampleRate = 44100.0f) : block(blockSize), sr(sampleRate) {
        host = std::make_unique<InProcessHost>();
        host->setSampleRate(sampleRate);
        host->setBlockSize(static_cast<std::int32_t>(blockSize));
        host->resume();
        values = host->qel().dspValues;
        rec = host->qel().currentSettings;
        engine = host->qel().dspEngine;
        engine->SeedNoise(12345);
        Defaults();
    }
#else
    static constexpr bool kThroughEffect = false;
    explicit EngineRig(long blockSize = 512, float sampleRate = 44100.0f) : block(blockSize), sr(sampleRate) {
        ownValues = std::make_unique<DspValues>();
        ownRecord = std::make_unique<ourSettingsRecord>();
        ownEngine = std::make_unique<AQelDsp>(ownValues.get());
        values = ownValues.get();
        rec = ownRecord.get();
        engine = ownEngine.get();
        engine->settings = rec;
        engine->UpdateBufferSize(block);
        engine->SeedNoise(12345);
        Defaults();
    }
#endif

    // The empty program: module 0 takes the left input and sends both channels to both buses.
    void Defaults() {
        ourSettingsRecord& r = *rec;
        r.sampleRate = qeldsp::truncToInt(sr);
        r.recordFlags = 0x300;
        for (int m = 0; m < kNumModules; ++m) {
            r.dcOffset[m] = 0.0f;
            r.modTarget[m][0] = r.modTarget[m][1] = static_cast<std::int16_t>((m + 1) % kNumModules);
            r.envelopeDecay[m] = 0.98f;
            r.envelopeThreshold[m] = 0.0f;
            r.filterFrequency[m] = 40.0f;
            r.filterQ[m] = 1.0f;
            r.oscFrequency[m] = 440.0f;
            r.initialPhase[m] = 0.0f;
            r.modType[m][0] = r.modType[m][1] = modNone;
            r.modAmount[m][0] = r.modAmount[m][1] = 1.0f;
            r.moduleEnabled[m] = 0;
            r.skewAmount[m] = 0.0f;
            r.trackerMinLag[m] = 40;
            r.trackerInterval[m] = sr * 0.04f;
            r.trackerMaxLag[m] = 200;
            r.powerExponent[m] = 40.0f;
            r.moduleKind[m] = kindNone;
            r.quantizeStep[m] = 1.0f;
            r.timeSamples[m] = 0.0f;
            r.moduleSource[m] = sourceLeftInput;
            for (int c = 0; c < kNumChannels; ++c) {
                r.outputRoute[m][c] = 1;
                r.outputLevel[m][c] = 1.0f;
            }
        }
        r.moduleEnabled[0] = 1;
        Prepare();
    }

    // Module m in use with a source and a kind, routed to both buses at unity, slots unused.
    void Module(int m, std::uint16_t source, std::uint16_t kind) {
        rec->moduleEnabled[m] = 1;
        rec->moduleSource[m] = source;
        rec->moduleKind[m] = kind;
    }
    void Off(int m) { rec->moduleEnabled[m] = 0; }
    void Slot(int m, int k, int target, std::uint16_t type, float amount = 1.0f) {
        rec->modTarget[m][k] = static_cast<std::int16_t>(target);
        rec->modType[m][k] = type;
        rec->modAmount[m][k] = amount;
    }
    void Route(int m, int left, int right) {
        rec->outputRoute[m][0] = static_cast<std::uint16_t>(left);
        rec->outputRoute[m][1] = static_cast<std::uint16_t>(right);
    }
    // A module that puts out the constant v on every frame (silence plus a DC offset), routed nowhere.
    void Constant(int m, float v) {
        Module(m, sourceNone, kindDcOffset);
        rec->dcOffset[m] = v;
        Route(m, 0, 0);
    }

    // What the effect does when the record becomes current: divide the delay memory among the delay and
    // pitch-tracker lines, shorten the times that do not fit, reset the running state, clear the buffers.
    void Prepare() {
#ifdef QEL_RIG_THROUGH_EFFECT
        host->qel().FudgeSettingsValues();
        return;
#endif
        int lines = 0;
        for (int m = 0; m < kNumModules; ++m)
            if (rec->moduleEnabled[m] != 0 &&
                (rec->moduleKind[m] == kindDelay || rec->moduleKind[m] == kindPitchTracker))
                lines += 2;
        std::uint32_t slice = 1;
        if (lines == 1)
            slice = 1u << 19;
        else if (lines == 2)
            slice = 1u << 18;
        else if (lines >= 3 && lines <= 4)
            slice = 1u << 17;
        else if (lines >= 5 && lines <= 8)
            slice = 1u << 16;
        else if (lines >= 9)
            slice = 1u << 15;
        rec->delaySliceLength = slice;
        engine->delayMask = lines == 0 ? 1 : static_cast<std::int32_t>(slice - 1);
        const float limit = static_cast<float>(static_cast<std::int32_t>(slice) - static_cast<std::int32_t>(block));
        for (int m = 0; m < kNumModules; ++m)
            if (rec->moduleEnabled[m] != 0 &&
                (rec->moduleKind[m] == kindDelay || rec->moduleKind[m] == kindPitchTracker) &&
                rec->timeSamples[m] > limit)
                rec->timeSamples[m] = limit;
        engine->ClearBuffers();
        ResetDspState(values, rec);
    }

    // Renders the signal in blocks of `blockSize` frames (default: the buffer size); returns both outputs.
    Signal Run(Signal in, long blockSize = 0, bool replace = true) {
        if (blockSize <= 0) blockSize = block;
        if (in.right.empty()) in.right = in.left;
        const std::size_t frames = in.left.size();
        Signal out{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
        for (std::size_t done = 0; done < frames;) {
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(blockSize), frames - done);
            float* inputs[2] = {in.left.data() + done, in.right.data() + done};
            float* outputs[2] = {out.left.data() + done, out.right.data() + done};
#ifdef QEL_RIG_THROUGH_EFFECT
            if (replace) {
                AEffect* e = host->effect();
                e->processReplacing(e, inputs, outputs, static_cast<std::int32_t>(n));
                done += n;
                continue;
            }
#endif
            engine->DoDSPProcessing(inputs, outputs, 2, n, sr, replace);
            done += n;
        }
        return out;
    }
    Signal Silence(std::size_t frames) { return Run(Signal{std::vector<float>(frames, 0.0f), {}}); }

    long block;
    float sr;
    DspValues* values = nullptr;
    ourSettingsRecord* rec = nullptr;
    AQelDsp* engine = nullptr;

private:
#ifdef QEL_RIG_THROUGH_EFFECT
    std::unique_ptr<InProcessHost> host;
#else
    std::unique_ptr<DspValues> ownValues;
    std::unique_ptr<ourSettingsRecord> ownRecord;
    std::unique_ptr<AQelDsp> ownEngine;
#endif
};

inline std::vector<float> Ramp(std::size_t frames, float scale = 1.0f / 1024.0f) {
    std::vector<float> x(frames);
    for (std::size_t n = 0; n < frames; ++n) x[n] = static_cast<float>(n % 1000) * scale;
    return x;
}

}  // namespace qeltest
