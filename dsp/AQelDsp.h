// The DSP engine: renders the current settings record on the host's audio blocks.
#pragma once

#include <cstdint>

#include "core/SettingsRecord.h"
#include "dsp/DspValues.h"

class AQelDsp {
public:
    // Effect's control side, while no block is rendered.
    explicit AQelDsp(DspValues* values);
    ~AQelDsp();
    AQelDsp(const AQelDsp&) = delete;
    AQelDsp& operator=(const AQelDsp&) = delete;

    // Effect's control side, while no block is rendered. True when the buffers were reallocated.
    bool UpdateBufferSize(long maxFrames);
    // Effect's control side, while no block is rendered.
    void ClearBuffers();

    // Audio thread, under the processing lock; never waits, never allocates.
    void DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames, float sampleRate,
                         bool replace);

    ourSettingsRecord* settings = nullptr;  // replaced under the processing lock
    std::int32_t delayMask = 1;             // written by the effect's delay-limit check
    std::int32_t bufferSize = 0;

private:
    DspValues* values;
};
