// A small recording VST 2.4 host for black-box tests.
//
//   qeltest::PluginHost host;                  // dlopen()s the built Qelvane.so (QEL_PLUGIN_PATH, or the
//                                              // environment variable QELVANE_PLUGIN), calls VSTPluginMain
//   qeltest::PluginHost host(entry);           // or: any entry function in this process (unit tests pass one
//                                              // that calls createEffectInstance from qelvane_static)
//   host.config.vendor = "Ableton";            // what the host answers; set before construction to affect
//                                              // what the plug-in asks while it is built (pass a HostConfig)
//   host.setSampleRate(48000); host.setBlockSize(256); host.resume();
//   qeltest::Stereo out = host.process(qeltest::Stereo::impulse(256));
//   host.setProgram(22); host.programName(); host.programNameIndexed(5);
//   std::vector<uint8_t> bank = host.getChunk(false); host.setChunk(bank, false);
//   host.sendMidi({{0xB0, 7, 100}});           // one VstMidiEvent per message, deltaFrames 0
//   host.log.automates / beginEdits / endEdits / updateDisplayCalls / calls   // what the plug-in asked
//
// The host answers: audioMasterVersion 2400; vendor, product (config; a std::nullopt answers "no"),
// sample rate and block size (the last ones set); every other request (getTime, canDo, ...) 0.
// Records are guarded by a mutex, so the plug-in may call back from any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/vst/AEffect.h"

namespace qeltest {

struct HostConfig {
    std::optional<std::string> vendor = std::string("Qelvane Test Host");
    std::optional<std::string> product = std::string("qeltest");
    std::int32_t vendorVersion = 1;
};

struct HostCall {
    std::int32_t opcode;
    std::int32_t index;
    std::intptr_t value;
    float opt;
};

struct Automation {
    std::int32_t index;
    float value;
};

struct HostLog {
    std::vector<HostCall> calls;  // every callback, in order
    std::vector<Automation> automates;
    std::vector<std::int32_t> beginEdits;
    std::vector<std::int32_t> endEdits;
    int updateDisplayCalls = 0;
    int vendorQueries = 0;
    int productQueries = 0;
    void clear() { *this = HostLog{}; }
    int count(std::int32_t opcode) const;
};

// Two channels of audio.
struct Stereo {
    std::vector<float> left, right;
    Stereo() = default;
    explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t frames() const { return left.size(); }
    // Deterministic test signals.
    static Stereo impulse(std::size_t frames);
    static Stereo ramp(std::size_t frames);  // left i/frames, right -i/frames
    static Stereo sine(std::size_t frames, float hz, float sampleRate);
};

using EntryFunction = AEffect* (*)(audioMasterCallback);

class PluginHost {
public:
    explicit PluginHost(HostConfig config = {});
    PluginHost(const std::string& pluginPath, HostConfig config);
    PluginHost(EntryFunction entry, HostConfig config = {});
    ~PluginHost();  // effClose, then dlclose
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    static std::string defaultPluginPath();

    AEffect* effect() const { return effect_; }
    // The plug-in's C++ object (effect()->object), for tests that link qelvane_static.
    template <typename T>
    T* object() const {
        return static_cast<T*>(effect_->object);
    }

    std::intptr_t dispatch(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0.0f);

    void setSampleRate(float rate);
    void setBlockSize(std::int32_t frames);
    void resume();   // effMainsChanged 1
    void suspend();  // effMainsChanged 0

    // processReplacing on separate input and output buffers; out has in's length.
    Stereo process(const Stereo& in);
    // processReplacing with the given channel pointer arrays (for in-place and pointer-sharing cases).
    void processRaw(float** inputs, float** outputs, std::int32_t frames);

    void setParameter(std::int32_t index, float value);
    float getParameter(std::int32_t index);
    std::string parameterName(std::int32_t index);
    std::string parameterLabel(std::int32_t index);
    std::string parameterDisplay(std::int32_t index);

    void setProgram(std::int32_t index);
    std::int32_t getProgram();
    void setProgramName(const std::string& name);
    std::string programName();
    // Empty optional when the plug-in refuses the index.
    std::optional<std::string> programNameIndexed(std::int32_t index, std::int32_t category = 0);

    // A copy of the chunk the plug-in hands out (program chunk when program is true).
    std::vector<std::uint8_t> getChunk(bool program);
    std::intptr_t setChunk(const std::vector<std::uint8_t>& chunk, bool program);

    // Sends MIDI messages of up to three bytes, each as one VstMidiEvent at the given frame offset.
    std::intptr_t sendMidi(const std::vector<std::vector<std::uint8_t>>& messages, std::int32_t deltaFrames = 0);

    std::string stringOf(std::int32_t opcode, std::int32_t index = 0, std::size_t bufferSize = 256);
    std::intptr_t canDo(const std::string& text);

    HostConfig config;
    HostLog log;
    float hostSampleRate = 44100.0f;
    std::int32_t hostBlockSize = 1024;

    std::mutex logMutex;

    // Called by the C callback.
    std::intptr_t answer(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr, float opt);

private:
    void start(EntryFunction entry);
    void* library_ = nullptr;
    AEffect* effect_ = nullptr;
};

}  // namespace qeltest
