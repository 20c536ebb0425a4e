/*
 * Implements the recording test host. It loads a plug-in or takes an entry function, builds the
 * effect, and turns the AEffect's C entry points into member calls, while answering and logging
 * every callback the plug-in makes. The C callback finds its host through effect->user, or through
 * a thread-local pointer while the entry function is still running, so callbacks made during
 * construction reach the right object. Every opcode call goes through dispatch, which clears
 * effect_ before effClose so the destructor does not close the effect a second time. Strings,
 * chunks and MIDI events are placed in host-owned buffers before the plug-in sees them.
 */
#include "tests/harness/PluginHost.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace qeltest {

namespace {

// The host being built on this thread: the plug-in calls back before VSTPluginMain returns its block.
thread_local PluginHost* constructing = nullptr;

std::intptr_t hostCallback(AEffect* effect, std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                           float opt) {
    // effect->user is set only after the entry function returns, so until then the host being
    // built on this thread answers; with neither, only the version is reported.
    PluginHost* host = effect && effect->user ? static_cast<PluginHost*>(effect->user) : constructing;
    if (!host) return opcode == audioMasterVersion ? kVstVersion : 0;
    return host->answer(opcode, index, value, ptr, opt);
}

void copyAnswer(void* ptr, const std::string& text) {
    if (!ptr) return;
    // Copies at most 63 characters plus a terminator, so ptr needs room for 64 bytes; a
    // 70-character vendor arrives as its first 63.
    const std::size_t n = text.size() < 63 ? text.size() : 63;
    std::memcpy(ptr, text.data(), n);
    static_cast<char*>(ptr)[n] = 0;
}

}  // namespace

int HostLog::count(std::int32_t opcode) const {
    int n = 0;
    // The comparison adds 1 for each matching call and 0 otherwise.
    for (const HostCall& c : calls) n += c.opcode == opcode;
    return n;
}

Stereo Stereo::impulse(std::size_t frames) {
    Stereo s(frames);
    // Zero frames gives two empty channels and no impulse.
    if (frames) s.left[0] = s.right[0] = 1.0f;
    return s;
}

Stereo Stereo::ramp(std::size_t frames) {
    Stereo s(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // With 4 frames the left channel is 0, 0.25, 0.5, 0.75, so the ramp never reaches 1.
        s.left[i] = static_cast<float>(i) / static_cast<float>(frames);
        s.right[i] = -s.left[i];
    }
    return s;
}

Stereo Stereo::sine(std::size_t frames, float hz, float sampleRate) {
    Stereo s(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Computed in double and then narrowed; the right channel is the same sine at half level.
        s.left[i] = static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / sampleRate));
        s.right[i] = 0.5f * s.left[i];
    }
    return s;
}

std::string PluginHost::defaultPluginPath() {
    // A non-empty QELVANE_PLUGIN wins over the build-time path; an empty one is ignored.
    if (const char* env = std::getenv("QELVANE_PLUGIN"); env && *env) return env;
#ifdef QEL_PLUGIN_PATH
    return QEL_PLUGIN_PATH;
#else
    return "Qelvane.so";
#endif
}

PluginHost::PluginHost(HostConfig cfg) : PluginHost(defaultPluginPath(), std::move(cfg)) {}

PluginHost::PluginHost(const std::string& pluginPath, HostConfig cfg) : config(std::move(cfg)) {
    // Kept mapped after dlclose, as the libraries it pulls in keep process-wide caches that would otherwise be
    // reported as leaked once their module is gone.
    library_ = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library_) throw std::runtime_error(std::string("cannot load plug-in: ") + dlerror());
    auto entry = reinterpret_cast<EntryFunction>(dlsym(library_, "VSTPluginMain"));
    if (!entry) {
        // The library is closed before throwing, because no destructor runs for a constructor that
        // throws.
        dlclose(library_);
        throw std::runtime_error("plug-in exports no VSTPluginMain");
    }
    start(entry);
}

PluginHost::PluginHost(EntryFunction entry, HostConfig cfg) : config(std::move(cfg)) { start(entry); }

void PluginHost::start(EntryFunction entry) {
    // Set only for the length of the entry call, so callbacks made inside it find this host before
    // user can be set.
    constructing = this;
    effect_ = entry(hostCallback);
    constructing = nullptr;
    // A null effect or a wrong magic number means the entry function gave nothing usable; only the
    // library, if any, has to be released.
    if (!effect_ || effect_->magic != kEffectMagic) {
        if (library_) dlclose(library_);
        throw std::runtime_error("VSTPluginMain gave no effect");
    }
    // From here on the callback finds this host through user, and effOpen is the first dispatcher
    // call.
    effect_->user = this;
    dispatch(effOpen);
}

PluginHost::~PluginHost() {
    if (effect_) dispatch(effClose);
    if (library_) dlclose(library_);
}

std::intptr_t PluginHost::answer(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr, float opt) {
    // The lock covers both the log and the answer, so callbacks from several threads are recorded
    // one at a time, in the order they take the lock.
    std::lock_guard<std::mutex> guard(logMutex);
    log.calls.push_back({opcode, index, value, opt});
    switch (opcode) {
    case audioMasterAutomate:
        log.automates.push_back({index, opt});
        return 0;
    case audioMasterVersion:
        return kVstVersion;
    case audioMasterBeginEdit:
        log.beginEdits.push_back(index);
        return 1;
    case audioMasterEndEdit:
        log.endEdits.push_back(index);
        return 1;
    case audioMasterUpdateDisplay:
        ++log.updateDisplayCalls;
        return 1;
    case audioMasterGetVendorString:
        ++log.vendorQueries;
        // With no vendor configured the host answers 0 and leaves ptr untouched.
        if (!config.vendor) return 0;
        copyAnswer(ptr, *config.vendor);
        return 1;
    case audioMasterGetProductString:
        ++log.productQueries;
        if (!config.product) return 0;
        copyAnswer(ptr, *config.product);
        return 1;
    case audioMasterGetVendorVersion:
        return config.vendorVersion;
    case audioMasterGetSampleRate:
        // Truncated to an integer, so 44100.5 is reported as 44100.
        return static_cast<std::intptr_t>(hostSampleRate);
    case audioMasterGetBlockSize:
        return hostBlockSize;
    default:
        return 0;  // getTime, canDo and the rest: nothing
    }
}

std::intptr_t PluginHost::dispatch(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr, float opt) {
    AEffect* e = effect_;
    // Cleared before the call so the destructor will not send effClose again; the local copy still
    // carries this last call.
    if (opcode == effClose) effect_ = nullptr;
    return e->dispatcher(e, opcode, index, value, ptr, opt);
}

void PluginHost::setSampleRate(float rate) {
    hostSampleRate = rate;
    dispatch(effSetSampleRate, 0, 0, nullptr, rate);
}

void PluginHost::setBlockSize(std::int32_t frames) {
    hostBlockSize = frames;
    dispatch(effSetBlockSize, 0, frames);
}

void PluginHost::resume() { dispatch(effMainsChanged, 0, 1); }
void PluginHost::suspend() { dispatch(effMainsChanged, 0, 0); }

Stereo PluginHost::process(const Stereo& in) {
    // The input is copied, so a plug-in that writes into its input buffers cannot change the
    // caller's signal; out starts zeroed with the input's length.
    Stereo input = in;
    Stereo out(in.frames());
    float* inputs[2] = {input.left.data(), input.right.data()};
    float* outputs[2] = {out.left.data(), out.right.data()};
    processRaw(inputs, outputs, static_cast<std::int32_t>(in.frames()));
    return out;
}

void PluginHost::processRaw(float** inputs, float** outputs, std::int32_t frames) {
    effect_->processReplacing(effect_, inputs, outputs, frames);
}

void PluginHost::setParameter(std::int32_t index, float value) { effect_->setParameter(effect_, index, value); }
float PluginHost::getParameter(std::int32_t index) { return effect_->getParameter(effect_, index); }
std::string PluginHost::parameterName(std::int32_t index) { return stringOf(effGetParamName, index); }
std::string PluginHost::parameterLabel(std::int32_t index) { return stringOf(effGetParamLabel, index); }
std::string PluginHost::parameterDisplay(std::int32_t index) { return stringOf(effGetParamDisplay, index); }

void PluginHost::setProgram(std::int32_t index) { dispatch(effSetProgram, 0, index); }
std::int32_t PluginHost::getProgram() { return static_cast<std::int32_t>(dispatch(effGetProgram)); }

void PluginHost::setProgramName(const std::string& name) {
    // The plug-in gets a writable copy, as the dispatcher takes a non-const pointer.
    std::string copy = name;
    dispatch(effSetProgramName, 0, 0, copy.data());
}

std::string PluginHost::programName() { return stringOf(effGetProgramName); }

std::optional<std::string> PluginHost::programNameIndexed(std::int32_t index, std::int32_t category) {
    char text[256] = {};
    // A zero return means the index was refused; the zero-filled buffer yields an empty name if
    // the plug-in succeeds without writing.
    if (!dispatch(effGetProgramNameIndexed, index, category, text)) return std::nullopt;
    return std::string(text);
}

std::vector<std::uint8_t> PluginHost::getChunk(bool program) {
    void* data = nullptr;
    const std::intptr_t size = dispatch(effGetChunk, program ? 1 : 0, 0, &data);
    // A non-positive size or a null pointer gives an empty vector; otherwise the bytes are copied
    // at once, so the result does not depend on the plug-in's buffer afterwards.
    if (size <= 0 || !data) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

std::intptr_t PluginHost::setChunk(const std::vector<std::uint8_t>& chunk, bool program) {
    std::vector<std::uint8_t> copy = chunk;
    // An empty chunk is passed as a null pointer with size 0.
    return dispatch(effSetChunk, program ? 1 : 0, static_cast<std::intptr_t>(copy.size()),
                    copy.empty() ? nullptr : copy.data());
}

std::intptr_t PluginHost::sendMidi(const std::vector<std::vector<std::uint8_t>>& messages, std::int32_t deltaFrames) {
    // events and block both live until dispatch returns, so the pointers stored in the list stay
    // valid for the whole call.
    std::vector<VstMidiEvent> events(messages.size());
    // The block is sized as the list header plus one event pointer per message, so three messages
    // get room for three pointers after the header.
    std::vector<std::uint8_t> block(sizeof(VstEvents) + messages.size() * sizeof(VstEvent*));
    auto* list = reinterpret_cast<VstEvents*>(block.data());
    list->numEvents = static_cast<std::int32_t>(messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        VstMidiEvent& e = events[i];
        e = VstMidiEvent{};
        e.type = kVstMidiType;
        e.byteSize = sizeof(VstMidiEvent);
        e.deltaFrames = deltaFrames;
        // Bytes past the third are dropped and missing ones stay 0, so a two-byte message arrives
        // with a zero third byte.
        for (std::size_t b = 0; b < messages[i].size() && b < 3; ++b) e.midiData[b] = static_cast<char>(messages[i][b]);
        list->events[i] = reinterpret_cast<VstEvent*>(&e);
    }
    return dispatch(effProcessEvents, 0, 0, list);
}

std::string PluginHost::stringOf(std::int32_t opcode, std::int32_t index, std::size_t bufferSize) {
    std::vector<char> text(bufferSize, 0);
    dispatch(opcode, index, 0, text.data());
    // Forcing the last byte to 0 bounds the string even if the plug-in fills the whole buffer
    // without a terminator.
    text.back() = 0;
    return std::string(text.data());
}

std::intptr_t PluginHost::canDo(const std::string& text) {
    std::string copy = text;
    // Passed as a writable copy, since the dispatcher takes a non-const pointer.
    return dispatch(effCanDo, 0, 0, copy.data());
}

}  // namespace qeltest
