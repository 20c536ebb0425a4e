// Effect base of our VST 2.4 layer: owns the AEffect block the host holds, turns the host's calls into
// virtual calls, and keeps what the host told it (sample rate, block size, current program).
// Threads: the dispatcher and the parameter entries are called on the host's control threads, the
// process entries on its audio thread. No exception crosses the C interface.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/vst/AEffEditor.h"
#include "platform/vst/AEffect.h"

class AudioEffect {
public:
    AudioEffect(audioMasterCallback audioMaster, std::int32_t numPrograms, std::int32_t numParams);
    // Deletes the editor when one is attached.
    virtual ~AudioEffect();
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    // The host's dispatcher call; effClose deletes the effect.
    virtual std::intptr_t dispatcher(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                     float opt);

    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}

    // The base only stores what the host set; getSampleRate and getBlockSize give it back.
    virtual void setSampleRate(float newSampleRate) { sampleRate = newSampleRate; }
    virtual void setBlockSize(std::int32_t newBlockSize) { blockSize = newBlockSize; }

    // Audio thread.
    virtual void processReplacing(float** inputs, float** outputs, std::int32_t sampleFrames) = 0;
    virtual void processDoubleReplacing(double** /*inputs*/, double** /*outputs*/, std::int32_t /*sampleFrames*/) {}

    // Any thread; index is within 0..numParams-1 when it comes from the host through this layer.
    virtual void setParameter(std::int32_t /*index*/, float /*value*/) {}
    virtual float getParameter(std::int32_t /*index*/) { return 0.0f; }
    // Calls setParameter, then tells the host (audioMasterAutomate).
    virtual void setParameterAutomated(std::int32_t index, float value);

    virtual std::int32_t getProgram() { return curProgram; }
    virtual void setProgram(std::int32_t program) { curProgram = program; }
    // name holds at least kVstMaxProgNameLen + 1 bytes.
    virtual void setProgramName(char* /*name*/) {}
    virtual void getProgramName(char* name) { *name = 0; }

    // text holds at least 512 bytes; the host receives at most kParamNameMaxChars (names) or
    // kParamTextMaxChars (units, value texts) of it.
    virtual void getParameterLabel(std::int32_t /*index*/, char* label) { *label = 0; }
    virtual void getParameterDisplay(std::int32_t /*index*/, char* text) { *text = 0; }
    virtual void getParameterName(std::int32_t /*index*/, char* text) { *text = 0; }

    // State chunks; the returned memory stays the effect's.
    virtual std::int32_t getChunk(void** /*data*/, bool /*isPreset*/ = false) { return 0; }
    virtual std::int32_t setChunk(void* /*data*/, std::int32_t /*byteSize*/, bool /*isPreset*/ = false) { return 0; }

    // Setup, for the derived constructor.
    void setUniqueID(std::int32_t id) { cEffect.uniqueID = id; }
    void setNumInputs(std::int32_t inputs) { cEffect.numInputs = inputs; }
    void setNumOutputs(std::int32_t outputs) { cEffect.numOutputs = outputs; }
    void canProcessReplacing(bool state = true);
    void programsAreChunks(bool state = true);
    // Tells the host the latency in samples (read by the host when it next resumes the effect).
    // Any control thread may report it; the host reads the block's field from its own thread.
    void setInitialDelay(std::int32_t delay) {
        std::atomic_ref<std::int32_t>(cEffect.initialDelay).store(delay, std::memory_order_relaxed);
    }

    float getSampleRate() const { return sampleRate; }
    std::int32_t getBlockSize() const { return blockSize; }
    AEffect* getAeffect() { return &cEffect; }
    std::int32_t getNumPrograms() const { return numPrograms; }
    std::int32_t getNumParams() const { return numParams; }

    // The editor, owned by the effect from here on; attaching one sets the has-editor flag.
    void setEditor(AEffEditor* newEditor);
    AEffEditor* getEditor() const { return editor; }

    // Around a user gesture on a parameter; reach the host only for the six slider parameters 0..5.
    bool beginEdit(std::int32_t index);
    bool endEdit(std::int32_t index);

    // The host's callback, 0 when there is none.
    std::intptr_t callHost(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0.0f);

protected:
    bool isParameterIndex(std::int32_t index) const {
        return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(numParams);
    }

    audioMasterCallback audioMaster;
    AEffEditor* editor = nullptr;
    // Written by the host's control calls, read from any thread (the audio call, the editor): atomics, so that a
    // reader on another thread sees one whole value.
    std::atomic<float> sampleRate = 44100.0f;
    std::atomic<std::int32_t> blockSize = 1024;
    std::int32_t numPrograms;
    std::int32_t numParams;
    std::atomic<std::int32_t> curProgram = 0;
    AEffect cEffect{};

private:
    static constexpr std::int32_t kEditIndexLimit = 6;
};
