/*
 * Connects the host's C calls to the AudioEffect object behind the AEffect block. The constructor
 * fills the block with the entry functions below and points its object field back at this, so
 * every entry recovers the effect through effectOf. Each entry rejects a missing effect or
 * out-of-range arguments, forwards to the virtual member and swallows any exception.
 * AudioEffect::dispatcher decodes the opcodes the base handles, checking ranges and null pointers
 * before the virtual calls, and returns 0 for any other opcode.
 */
#include "platform/vst/AudioEffect.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/vst/HostText.h"

namespace {

// A null block yields no effect, and each entry then returns without doing any work.
AudioEffect* effectOf(AEffect* e) { return e ? static_cast<AudioEffect*>(e->object) : nullptr; }

// The C entries the host calls. No exception may leave them.
std::intptr_t dispatchEffect(AEffect* e, std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                             float opt) {
    AudioEffect* effect = effectOf(e);
    if (!effect) return 0;
    try {
        // This call may delete the effect (effClose), so nothing after it touches effect.
        return effect->dispatcher(opcode, index, value, ptr, opt);
    } catch (...) {
        return 0;
    }
}

void setParameterEntry(AEffect* e, std::int32_t index, float value) {
    AudioEffect* effect = effectOf(e);
    // The unsigned compare also rejects negative indices: -1 becomes 4294967295, which is never
    // below numParams.
    if (!effect || static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(effect->getNumParams())) return;
    try {
        effect->setParameter(index, value);
    } catch (...) {}
}

float getParameterEntry(AEffect* e, std::int32_t index) {
    AudioEffect* effect = effectOf(e);
    if (!effect || static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(effect->getNumParams())) return 0.0f;
    try {
        return effect->getParameter(index);
    } catch (...) {
        return 0.0f;
    }
}

template <typename Sample>
void replacingEntry(AEffect* e, Sample** inputs, Sample** outputs, std::int32_t frames) {
    AudioEffect* effect = effectOf(e);
    // A call with no frames reaches the effect too, which may prepare its next block then; hosts may pass null
    // buffers with it, and the effect touches none.
    if (!effect || frames < 0 || (frames > 0 && (!inputs || !outputs))) return;
    try {
        // The template picks the member at compile time, sending float blocks to processReplacing
        // and double blocks to processDoubleReplacing.
        if constexpr (std::is_same_v<Sample, float>)
            effect->processReplacing(inputs, outputs, frames);
        else
            effect->processDoubleReplacing(inputs, outputs, frames);
    } catch (...) {}
}

// The old accumulating entry: hosts of this interface use processReplacing, so it adds nothing.
void processAccumulatingEntry(AEffect*, float**, float**, std::int32_t) {}

}  // namespace

AudioEffect::AudioEffect(audioMasterCallback master, std::int32_t programs, std::int32_t params)
    : audioMaster(master), numPrograms(programs), numParams(params) {
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = dispatchEffect;
    // Gets the no-op entry so that a host calling the old entry finds a valid function rather than
    // null.
    cEffect.process = processAccumulatingEntry;
    cEffect.setParameter = setParameterEntry;
    cEffect.getParameter = getParameterEntry;
    cEffect.numPrograms = programs;
    cEffect.numParams = params;
    // These defaults hold until the derived constructor calls setNumInputs and setNumOutputs: one
    // input, two outputs, and replacing processing only.
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.flags = effFlagsCanReplacing;
    cEffect.ioRatio = 1.0f;
    cEffect.object = this;
    cEffect.uniqueID = fourCharCode('N', 'o', 'E', 'f');
    cEffect.version = 1;
    cEffect.processReplacing = replacingEntry<float>;
    cEffect.processDoubleReplacing = replacingEntry<double>;
}

AudioEffect::~AudioEffect() {
    // The effect has owned the editor since setEditor; it is deleted here, after the derived
    // destructors have run.
    delete editor;
    editor = nullptr;
}

std::intptr_t AudioEffect::callHost(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                    float opt) {
    // Without a host callback every call answers 0, so beginEdit and endEdit then report false.
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::canProcessReplacing(bool state) {
    if (state)
        cEffect.flags |= effFlagsCanReplacing;
    else
        cEffect.flags &= ~effFlagsCanReplacing;
}

void AudioEffect::programsAreChunks(bool state) {
    if (state)
        cEffect.flags |= effFlagsProgramChunks;
    else
        cEffect.flags &= ~effFlagsProgramChunks;
}

void AudioEffect::setEditor(AEffEditor* newEditor) {
    editor = newEditor;
    if (editor)
        cEffect.flags |= effFlagsHasEditor;
    else
        cEffect.flags &= ~effFlagsHasEditor;
}

void AudioEffect::setParameterAutomated(std::int32_t index, float value) {
    setParameter(index, value);
    // The effect receives the value before the host hears of it.
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

bool AudioEffect::beginEdit(std::int32_t index) {
    // Negative indices wrap to large unsigned values here too, so only indices 0 to 5 reach the
    // host.
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(kEditIndexLimit)) return false;
    return callHost(audioMasterBeginEdit, index) != 0;
}

bool AudioEffect::endEdit(std::int32_t index) {
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(kEditIndexLimit)) return false;
    return callHost(audioMasterEndEdit, index) != 0;
}

std::intptr_t AudioEffect::dispatcher(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                      float opt) {
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case effOpen:
        open();
        return 0;
    case effClose:
        close();
        // The object is gone after this line; dispatchEffect passes back the 1 without touching
        // it.
        delete this;
        return 1;
    case effSetProgram:
        // A program number outside 0 to numPrograms-1 is ignored, and the call still answers 0.
        if (value >= 0 && value < numPrograms) setProgram(static_cast<std::int32_t>(value));
        return 0;
    case effGetProgram:
        return getProgram();
    case effSetProgramName:
        if (text) setProgramName(text);
        return 0;
    case effGetProgramName:
        vsttext::intoHostBuffer(text, kVstMaxProgNameLen, [this](char* buf) {
            getProgramName(buf);
            return 0;
        });
        return 0;
    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName:
        vsttext::intoHostBuffer(text, opcode == effGetParamName ? kParamNameMaxChars : kParamTextMaxChars,
                                [&](char* buf) {
                                    // An index outside the parameters calls none of the getters.
                                    if (!isParameterIndex(index)) return 0;
                                    if (opcode == effGetParamLabel)
                                        getParameterLabel(index, buf);
                                    else if (opcode == effGetParamDisplay)
                                        getParameterDisplay(index, buf);
                                    else
                                        getParameterName(index, buf);
                                    return 0;
                                });
        return 0;
    case effSetSampleRate:
        setSampleRate(opt);
        return 0;
    case effSetBlockSize:
        // A size that does not fit the interface's 32 bits counts as none (0) rather than wrapping.
        setBlockSize(value >= INT32_MIN && value <= INT32_MAX ? static_cast<std::int32_t>(value) : 0);
        return 0;
    case effMainsChanged:
        if (value)
            resume();
        else
            suspend();
        return 0;
    case effEditGetRect:
        if (!ptr) return 0;
        *static_cast<ERect**>(ptr) = nullptr;
        return editor && editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
    case effEditOpen:
        return editor && editor->open(ptr) ? 1 : 0;
    case effEditClose:
        if (editor) editor->close();
        return 0;
    case effEditIdle:
        if (editor) editor->idle();
        return 0;
    case effGetChunk:
        if (!ptr) return 0;
        // A nonzero index is passed on as isPreset.
        return getChunk(static_cast<void**>(ptr), index != 0);
    case effSetChunk:
        // Negative sizes and sizes beyond 32 bits are refused with 0 before the narrowing cast.
        if (!ptr || value < 0 || value > INT32_MAX) return 0;
        return setChunk(ptr, static_cast<std::int32_t>(value), index != 0);
    default:
        return 0;
    }
}
