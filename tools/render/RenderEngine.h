// The engine of qelvane-render: loads the plug-in through VSTPluginMain as a host does and renders audio
// through a program. Used by the command-line tool and by the benchmarks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vst/AEffect.h"

namespace qelrender {

// Two channels of audio at a sample rate.
struct Audio {
    float sampleRate = 44100.0f;
    std::vector<float> left, right;
    std::size_t frames() const { return left.size(); }
};

// How a render is set up; applied in this order: rate, block size, chunk, program, resume, parameters.
struct RenderOptions {
    float sampleRate = 44100.0f;
    std::int32_t blockSize = 512;
    std::vector<std::uint8_t> chunk;  // a saved state; empty for none
    bool chunkIsProgram = false;      // program chunk (one record) rather than bank chunk
    std::optional<std::int32_t> program;
    std::vector<std::pair<std::int32_t, float>> parameters;  // index, 0..1 value
};

struct ProgramEntry {
    std::int32_t index;
    std::string name;
    std::string category;  // from the bank's records when the plug-in hands out a bank chunk; else empty
};

class Plugin {
public:
    // Throws std::runtime_error when the library cannot be loaded or gives no effect.
    explicit Plugin(const std::string& path = defaultPath());
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The plug-in built next to this program (compile-time path), or $QELVANE_PLUGIN when set.
    static std::string defaultPath();

    AEffect* effect() const { return effect_; }
    std::intptr_t dispatch(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0,
                           void* ptr = nullptr, float opt = 0.0f);

    std::vector<ProgramEntry> programs();
    // A program by number ("12") or by name (exact, then without regard to case).
    std::optional<std::int32_t> findProgram(const std::string& numberOrName);
    // Throws std::runtime_error when the plug-in refuses the chunk or the program.
    void prepare(const RenderOptions& options);
    // Renders in blocks of blockSize frames; the output has the input's length and rate.
    Audio render(const Audio& input, std::int32_t blockSize);

private:
    void* library_ = nullptr;
    AEffect* effect_ = nullptr;
};

// A short built-in signal: an impulse, a half second of two sines (440 Hz left, 660 Hz right), a rising
// sweep, then silence for the tail; 2.5 seconds in all.
Audio testSignal(float sampleRate);
// WAV (or any file libsndfile reads): a mono file feeds both channels; more than two channels: the first two.
Audio readAudio(const std::string& path);
// 32-bit float WAV, so that the plug-in's output is kept exactly.
void writeWav(const std::string& path, const Audio& audio);
std::vector<std::uint8_t> readFile(const std::string& path);

}  // namespace qelrender
