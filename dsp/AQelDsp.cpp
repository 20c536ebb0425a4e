#include "dsp/AQelDsp.h"

#include <cstring>

// Placeholder engine: passes the input through until the renderer lands.
AQelDsp::AQelDsp(DspValues* v) : values(v) {}
AQelDsp::~AQelDsp() = default;

bool AQelDsp::UpdateBufferSize(long maxFrames) {
    if (maxFrames == bufferSize) return false;
    bufferSize = static_cast<std::int32_t>(maxFrames);
    return true;
}

void AQelDsp::ClearBuffers() {}

void AQelDsp::DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames, float, bool) {
    for (long c = 0; c < channels; ++c)
        if (inputs[c] != outputs[c]) std::memmove(outputs[c], inputs[c], frames * sizeof(float));
}
