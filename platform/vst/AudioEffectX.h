// The 2.x part of our VST layer: events, pins, names, categories, canDo, tail, and the host questions the
// effect asks (vendor and product strings, display refresh).
#pragma once

#include <cstdint>

#include "platform/vst/AudioEffect.h"

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(audioMasterCallback audioMaster, std::int32_t numPrograms, std::int32_t numParams);

    std::intptr_t dispatcher(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                             float opt) override;

    // Host's event thread (the dispatcher's, or whichever the host uses for effProcessEvents).
    virtual std::int32_t processEvents(VstEvents* /*events*/) { return 0; }
    // text holds at least kVstMaxProgNameLen + 1 bytes.
    virtual bool getProgramNameIndexed(std::int32_t /*category*/, std::int32_t /*index*/, char* /*text*/) {
        return false;
    }
    virtual bool getInputProperties(std::int32_t /*index*/, VstPinProperties* /*properties*/) { return false; }
    virtual bool getOutputProperties(std::int32_t /*index*/, VstPinProperties* /*properties*/) { return false; }
    virtual std::int32_t getGetTailSize() { return 0; }
    // effVendorSpecific: a call of the plug-in's own, which no host sends unasked. 0 for one it does not know.
    virtual std::intptr_t vendorSpecific(std::int32_t /*index*/, std::intptr_t /*value*/, void* /*ptr*/,
                                         float /*opt*/) {
        return 0;
    }
    // name: kVstMaxEffectNameLen + 1 bytes; vendor and product: 64 + 1 bytes.
    virtual bool getEffectName(char* /*name*/) { return false; }
    virtual bool getVendorString(char* /*text*/) { return false; }
    virtual bool getProductString(char* /*text*/) { return false; }
    virtual std::int32_t getVendorVersion() { return 0; }
    // 1 yes, -1 no, 0 don't know.
    virtual std::int32_t canDo(char* /*text*/) { return 0; }
    virtual VstPlugCategory getPlugCategory() { return kPlugCategUnknown; }
    virtual std::int32_t getVstVersion() { return kVstVersion; }

    // Host questions; text holds at least kVstMaxVendorStrLen + 1 bytes. False when the host gives nothing.
    bool getHostVendorString(char* text);
    bool getHostProductString(char* text);
    // Asks the host to re-read names and parameters.
    bool updateDisplay();
};
