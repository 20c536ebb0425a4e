// What the plug-in tests of the factory presets share: the plug-in built from the static library (so that a
// test can read the effect's members), the rate and block they run at, and stored slider values re-applied
// through the host.
#pragma once

#include <cstdint>

#include "core/AQel.h"
#include "tests/harness/PluginHost.h"

namespace presettest {

using qeltest::PluginHost;
using qeltest::Stereo;

inline constexpr float kRate = 44100.0f;
inline constexpr std::int32_t kBlock = 512;

// The plug-in built from the static library, so that a test can read the effect's members.
inline AEffect* staticEntry(audioMasterCallback host) {
    AudioEffect* effect = createEffectInstance(host);
    return effect ? effect->getAeffect() : nullptr;
}

inline void start(PluginHost& host) {
    host.setSampleRate(kRate);
    host.setBlockSize(kBlock);
    host.resume();
}

// Sets every slider to the host value that stands for its stored value, so the audio call writes each
// slider's value times its factors into the module fields it addresses.
inline void applyStoredSliderValues(PluginHost& host) {
    for (std::int32_t s = 0; s < kNumSliders; ++s) host.setParameter(s, host.getParameter(s));
}

}  // namespace presettest
