/*
 * Adds the VST 2 extended opcodes on top of AudioEffect. dispatcher handles its own opcodes and
 * hands every other one to AudioEffect::dispatcher, so each opcode reaches one handler. Text going
 * to the host and text coming from it both pass through intoHostBuffer, with the interface's
 * length for that kind of string. The virtual getters decide whether an answer exists.
 */
#include "platform/vst/AudioEffectX.h"

#include <cstring>

#include "platform/vst/HostText.h"

using vsttext::intoHostBuffer;

AudioEffectX::AudioEffectX(audioMasterCallback master, std::int32_t programs, std::int32_t params)
    : AudioEffect(master, programs, params) {}

bool AudioEffectX::getHostVendorString(char* text) {
    // The lambda reports success only when the host answers nonzero.
    return intoHostBuffer(text, kVstMaxVendorStrLen,
                          [this](char* buf) { return callHost(audioMasterGetVendorString, 0, 0, buf) != 0; });
}

bool AudioEffectX::getHostProductString(char* text) {
    return intoHostBuffer(text, kVstMaxProductStrLen,
                          [this](char* buf) { return callHost(audioMasterGetProductString, 0, 0, buf) != 0; });
}

bool AudioEffectX::updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }

std::intptr_t AudioEffectX::dispatcher(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                       float opt) {
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case effProcessEvents:
        return ptr ? processEvents(static_cast<VstEvents*>(ptr)) : 0;
    case effCanBeAutomated:
        // Every parameter index in range is reported as automatable, and any other index answers
        // 0.
        return isParameterIndex(index) ? 1 : 0;
    case effGetProgramNameIndexed:
        return intoHostBuffer(
                   text, kVstMaxProgNameLen,
                   [&](char* buf) { return getProgramNameIndexed(static_cast<std::int32_t>(value), index, buf); })
                   ? 1
                   : 0;
    case effGetInputProperties:
    case effGetOutputProperties: {
        if (!ptr) return 0;
        // The structure is zeroed so that fields the getter leaves alone reach the host as 0.
        VstPinProperties pin{};
        const bool ok =
            opcode == effGetInputProperties ? getInputProperties(index, &pin) : getOutputProperties(index, &pin);
        if (!ok) return 0;
        // Forces a terminating NUL even when the getter filled a whole field, such as all 64 bytes
        // of label.
        pin.label[sizeof(pin.label) - 1] = 0;
        pin.shortLabel[sizeof(pin.shortLabel) - 1] = 0;
        // Copies the full 128-byte structure, the size the header asserts.
        std::memcpy(ptr, &pin, sizeof(pin));
        return 1;
    }
    case effGetPlugCategory:
        return getPlugCategory();
    case effGetEffectName:
        return intoHostBuffer(text, kVstMaxEffectNameLen, [this](char* buf) { return getEffectName(buf); }) ? 1 : 0;
    case effGetVendorString:
        return intoHostBuffer(text, kVstMaxVendorStrLen, [this](char* buf) { return getVendorString(buf); }) ? 1 : 0;
    case effGetProductString:
        return intoHostBuffer(text, kVstMaxProductStrLen, [this](char* buf) { return getProductString(buf); }) ? 1 : 0;
    case effGetVendorVersion:
        return getVendorVersion();
    case effCanDo:
        return text ? canDo(text) : 0;
    case effGetTailSize:
        return getGetTailSize();
    case effVendorSpecific:
        return vendorSpecific(index, value, ptr, opt);
    case effGetVstVersion:
        return getVstVersion();
    case effEditKeyDown:
    case effEditKeyUp: {
        if (!editor) return 0;
        // The virtual key and the modifier are narrowed to 8 bits to match VstKeyCode's fields.
        VstKeyCode key{index, static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(opt)};
        return (opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key)) ? 1 : 0;
    }
    default:
        // Opcodes not listed here, including effOpen and effClose, are handled by the base.
        return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}
