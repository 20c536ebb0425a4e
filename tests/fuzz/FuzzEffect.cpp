/*
 * Builds one effect per fuzz process and drives it the way a host would after each input. effect()
 * creates the effect on first use with a callback that reports version 2400 and answers 0 to
 * everything else. It then sets 44100 Hz and 64-frame blocks and resumes it. exercise() works on
 * that shared object, so state left by one input carries into the next.
 */
#include "tests/fuzz/FuzzEffect.h"

#include <cstring>

AudioEffect* createEffectInstance(audioMasterCallback audioMaster);

namespace fuzz {

namespace {

std::intptr_t quietHost(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

}  // namespace

AQel& effect() {
    static AQel* instance = [] {
        auto* e = static_cast<AQel*>(createEffectInstance(quietHost));
        e->setSampleRate(44100.0f);
        e->setBlockSize(64);
        e->resume();
        return e;
    }();
    return *instance;
}

void exercise(AQel& e) {
    static float left[64], right[64], outLeft[64], outRight[64];
    // A staircase that repeats every 8 frames, from -0.5 to 0.375 in steps of 0.125, so every
    // block gets the same input.
    for (int i = 0; i < 64; ++i) left[i] = right[i] = (i % 8) * 0.125f - 0.5f;
    float* inputs[] = {left, right};
    float* outputs[] = {outLeft, outRight};
    for (int i = 0; i < kNumSliders; ++i) {
        // Writing each slider's own value back runs the setter path without changing the state the
        // input loaded.
        e.setParameter(i, e.getParameter(i));
        char text[512];
        e.getParameterDisplay(i, text);
        e.getParameterName(i, text);
        e.getParameterLabel(i, text);
    }
    e.processReplacing(inputs, outputs, 64);
    (void)e.getGetTailSize();
    void* chunk = nullptr;
    (void)e.getChunk(&chunk, true);
}

}  // namespace fuzz
