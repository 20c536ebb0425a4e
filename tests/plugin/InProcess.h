// Tests that look inside the effect: the harness host around an effect built in this process from the
// static library, so that the test can reach the AQel object behind the AEffect block.
#pragma once

#include "core/AQel.h"
#include "tests/harness/PluginHost.h"

inline AEffect* inProcessEntry(audioMasterCallback host) {
    AudioEffect* effect = createEffectInstance(host);
    return effect ? effect->getAeffect() : nullptr;
}

struct InProcessHost : qeltest::PluginHost {
    explicit InProcessHost(qeltest::HostConfig config = {}) : qeltest::PluginHost(inProcessEntry, std::move(config)) {}
    AQel& qel() { return *object<AQel>(); }
    ourSettingsRecord& current() { return *qel().currentSettings; }
    // One short block through the audio entry, which applies pending slider changes.
    void runBlock(int frames = 64) { process(qeltest::Stereo(static_cast<std::size_t>(frames))); }
};
