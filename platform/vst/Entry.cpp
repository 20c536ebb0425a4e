// The plug-in's exported entry points. Everything else in the module is hidden.
#include "platform/vst/AudioEffect.h"

// Made by the effect; returns a new effect object bound to the host's callback.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster);

namespace {

AEffect* createPlugin(audioMasterCallback audioMaster) {
    if (!audioMaster) return nullptr;
    try {
        AudioEffect* effect = createEffectInstance(audioMaster);
        return effect ? effect->getAeffect() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
    return createPlugin(audioMaster);
}

// Older Linux hosts look the entry up as "main". The assembler name gives the module that symbol without
// declaring a C++ main function.
__attribute__((visibility("default"))) AEffect* qelvaneLegacyMain(audioMasterCallback audioMaster) __asm__("main");
AEffect* qelvaneLegacyMain(audioMasterCallback audioMaster) { return createPlugin(audioMaster); }

}  // extern "C"
