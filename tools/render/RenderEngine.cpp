#include "tools/render/RenderEngine.h"

#include <dlfcn.h>
#include <sndfile.h>
#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qelrender {

namespace {

constexpr std::size_t kRecordSize = 2248;
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kCategoryNameOffset = 2152;
constexpr std::size_t kCategoryNameSize = 32;

std::intptr_t hostCallback(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void* ptr, float) {
    auto answer = [ptr](const char* text) {
        if (ptr) std::strcpy(static_cast<char*>(ptr), text);
        return 1;
    };
    switch (opcode) {
        case audioMasterVersion:
            return kVstVersion;
        case audioMasterGetVendorString:
            return answer("Qelvane");
        case audioMasterGetProductString:
            return answer("qelvane-render");
        default:
            return 0;
    }
}

}  // namespace

std::string Plugin::defaultPath() {
    if (const char* env = std::getenv("QELVANE_PLUGIN"); env && *env) return env;
    // Installed, the renderer sits in <prefix>/bin and the plug-in in <prefix>/lib/vst; in the build tree it
    // takes the plug-in built beside it.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = self.parent_path().parent_path() / "lib" / "vst" / "Qelvane.so";
        if (std::filesystem::is_regular_file(installed, error)) return installed.string();
    }
    return QEL_PLUGIN_PATH;
}

Plugin::Plugin(const std::string& path) {
    // Kept mapped after dlclose, as the libraries it pulls in keep process-wide caches that would otherwise be
    // reported as leaked once their module is gone.
    library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library_) throw std::runtime_error(std::string("cannot load ") + path + ": " + dlerror());
    using Entry = AEffect* (*)(audioMasterCallback);
    auto entry = reinterpret_cast<Entry>(dlsym(library_, "VSTPluginMain"));
    if (!entry) entry = reinterpret_cast<Entry>(dlsym(library_, "main"));
    effect_ = entry ? entry(hostCallback) : nullptr;
    if (!effect_ || effect_->magic != kEffectMagic) {
        dlclose(library_);
        throw std::runtime_error(path + " gives no VST 2.4 effect");
    }
    dispatch(effOpen);
}

Plugin::~Plugin() {
    if (effect_) {
        dispatch(effMainsChanged, 0, 0);
        dispatch(effClose);
    }
    dlclose(library_);
}

std::intptr_t Plugin::dispatch(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr, float opt) {
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

std::vector<ProgramEntry> Plugin::programs() {
    std::vector<ProgramEntry> list;
    for (std::int32_t i = 0; i < effect_->numPrograms; ++i) {
        char name[256] = {};
        dispatch(effGetProgramNameIndexed, i, 0, name);
        list.push_back({i, name, {}});
    }
    // The records of a bank chunk carry their category's name.
    void* data = nullptr;
    const std::intptr_t size = dispatch(effGetChunk, 0, 0, &data);
    if (data && size >= static_cast<std::intptr_t>(kHeaderSize + list.size() * kRecordSize)) {
        const auto* bytes = static_cast<const char*>(data);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const char* field = bytes + kHeaderSize + i * kRecordSize + kCategoryNameOffset;
            list[i].category.assign(field, strnlen(field, kCategoryNameSize));
        }
    }
    return list;
}

std::optional<std::int32_t> Plugin::findProgram(const std::string& numberOrName) {
    if (!numberOrName.empty() && numberOrName.find_first_not_of("0123456789") == std::string::npos) {
        const long n = std::strtol(numberOrName.c_str(), nullptr, 10);
        if (n >= 0 && n < effect_->numPrograms) return static_cast<std::int32_t>(n);
        return std::nullopt;
    }
    const std::vector<ProgramEntry> list = programs();
    for (const ProgramEntry& p : list)
        if (p.name == numberOrName) return p.index;
    for (const ProgramEntry& p : list)
        if (strcasecmp(p.name.c_str(), numberOrName.c_str()) == 0) return p.index;
    return std::nullopt;
}

void Plugin::prepare(const RenderOptions& options) {
    dispatch(effSetSampleRate, 0, 0, nullptr, options.sampleRate);
    dispatch(effSetBlockSize, 0, options.blockSize);
    if (!options.chunk.empty()) {
        std::vector<std::uint8_t> copy = options.chunk;
        if (dispatch(effSetChunk, options.chunkIsProgram ? 1 : 0, static_cast<std::intptr_t>(copy.size()),
                     copy.data()) == 0)
            throw std::runtime_error("the plug-in refused the state chunk");
    }
    if (options.program) {
        if (*options.program < 0 || *options.program >= effect_->numPrograms)
            throw std::runtime_error("no such program");
        dispatch(effSetProgram, 0, *options.program);
    }
    dispatch(effMainsChanged, 0, 1);
    for (const auto& [index, value] : options.parameters) effect_->setParameter(effect_, index, value);
}

Audio Plugin::render(const Audio& input, std::int32_t blockSize) {
    Audio in = input;
    Audio out;
    out.sampleRate = input.sampleRate;
    out.left.assign(in.frames(), 0.0f);
    out.right.assign(in.frames(), 0.0f);
    const std::size_t step = blockSize > 0 ? static_cast<std::size_t>(blockSize) : 512;
    for (std::size_t at = 0; at < in.frames(); at += step) {
        const std::size_t n = std::min(step, in.frames() - at);
        float* inputs[2] = {in.left.data() + at, in.right.data() + at};
        float* outputs[2] = {out.left.data() + at, out.right.data() + at};
        effect_->processReplacing(effect_, inputs, outputs, static_cast<std::int32_t>(n));
    }
    return out;
}

Audio testSignal(float sampleRate) {
    Audio a;
    a.sampleRate = sampleRate;
    const auto frames = static_cast<std::size_t>(2.5 * sampleRate);
    a.left.assign(frames, 0.0f);
    a.right.assign(frames, 0.0f);
    const auto sines = static_cast<std::size_t>(0.5 * sampleRate);
    const auto sweepStart = static_cast<std::size_t>(0.6 * sampleRate);
    const auto sweepFrames = static_cast<std::size_t>(0.9 * sampleRate);
    a.left[0] = a.right[0] = 1.0f;
    const std::size_t start = static_cast<std::size_t>(0.05 * sampleRate);
    for (std::size_t i = start; i < start + sines && i < frames; ++i) {
        const double t = static_cast<double>(i - start) / sampleRate;
        a.left[i] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 440.0 * t));
        a.right[i] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 660.0 * t));
    }
    // Exponential sweep from 50 Hz to 10 kHz on both channels.
    double phase = 0.0;
    for (std::size_t i = 0; i < sweepFrames && sweepStart + i < frames; ++i) {
        const double hz = 50.0 * std::pow(200.0, static_cast<double>(i) / static_cast<double>(sweepFrames));
        phase += 2.0 * M_PI * hz / sampleRate;
        a.left[sweepStart + i] = a.right[sweepStart + i] = static_cast<float>(0.4 * std::sin(phase));
    }
    return a;
}

Audio readAudio(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    Audio a;
    a.sampleRate = static_cast<float>(info.samplerate);
    const auto frames = static_cast<std::size_t>(got);
    const auto channels = static_cast<std::size_t>(info.channels);
    a.left.resize(frames);
    a.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        a.left[i] = interleaved[i * channels];
        a.right[i] = interleaved[i * channels + (channels > 1 ? 1 : 0)];
    }
    return a;
}

void writeWav(const std::string& path, const Audio& audio) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(std::lround(audio.sampleRate));
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(audio.frames() * 2);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        interleaved[2 * i] = audio.left[i];
        interleaved[2 * i + 1] = audio.right[i];
    }
    const sf_count_t written = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(audio.frames()));
    sf_close(file);
    if (written != static_cast<sf_count_t>(audio.frames())) throw std::runtime_error("short write to " + path);
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace qelrender
