// The engine of qelvane-render: loads the plug-in through VSTPluginMain as a host does and renders audio
// through a program. Used by the command-line tool and by the benchmarks.
#pragma once

#include <csignal>
#include <cstdint>
#include <memory>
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

// Audio read block by block: a file through libsndfile (a mono file feeds both channels; of more than two
// channels the first two), or audio held in memory.
class AudioReader {
public:
    virtual ~AudioReader() = default;
    float sampleRate() const { return sampleRate_; }
    // The channels of the source, of which at most the first two are read.
    std::size_t channels() const { return channels_; }
    // Fills up to frames frames of left and right; returns how many it filled, 0 at the end.
    virtual std::size_t read(float* left, float* right, std::size_t frames) = 0;

    // Throws std::runtime_error when the file cannot be read.
    static std::unique_ptr<AudioReader> open(const std::string& path);
    static std::unique_ptr<AudioReader> fromMemory(Audio audio);

protected:
    float sampleRate_ = 44100.0f;
    std::size_t channels_ = 2;
};

// Audio written block by block in the format the file name's extension names, as libsndfile knows it: 32-bit
// float where the format has it, else the widest integer samples it takes (24-bit FLAC, for one).
// Nothing is written at the file's name until the end: the audio goes to a new hidden file in the same folder
// (".NAME.qelvane-XXXXXXXX"), which commit() renames over the name once it is complete and on disk. A writer
// destroyed before that removes its file, so whatever stood at the name is left as it was. Where the name is a
// symbolic link, the file it leads to is the one replaced. A new file gets the permissions any new file gets
// (0666 less the umask); a replaced one keeps those it had.
class AudioWriter {
public:
    // Throws std::runtime_error for an extension libsndfile knows no format for, a name that holds something
    // other than a file or a file this user may not write, or a folder where no file can be created.
    AudioWriter(const std::string& path, float sampleRate);
    ~AudioWriter();
    AudioWriter(const AudioWriter&) = delete;
    AudioWriter& operator=(const AudioWriter&) = delete;
    void write(const float* left, const float* right, std::size_t frames);
    // Completes the file (headers, sizes) and flushes it to disk, still under its temporary name; throws when
    // it cannot.
    void finish();
    // Puts the finished file in the place of the name; throws when it cannot (the temporary file is removed).
    void commit();
    // finish(), then commit().
    void close();
    // What the file holds, e.g. "WAV (Microsoft), 32 bit float".
    const std::string& formatName() const { return formatName_; }
    // Where the audio is written until commit().
    const std::string& temporaryPath() const { return temporary_.path; }

private:
    // The file beside the output: closed and removed when it has not been renamed over the output.
    struct Temporary {
        int fd = -1;
        std::string path;
        Temporary() = default;
        Temporary(const Temporary&) = delete;
        Temporary& operator=(const Temporary&) = delete;
        ~Temporary();
    };

    Temporary temporary_;
    std::string target_;  // the file the output name leads to, replaced by commit()
    void* file_ = nullptr;
    std::shared_ptr<void> wav_;  // the stream behind a float WAV, kept open until the end
    std::vector<float> interleaved_;
    std::string path_;
    std::string formatName_;
    bool finished_ = false;
};

// What follows the input: nothing, or the tail the plug-in reports. A plug-in that reports no finite tail
// (feedback, or sound of its own) is rendered until its output stays below -120 dBFS for a second, at most
// maxEndlessSeconds.
struct TailOptions {
    bool render = true;
    double maxEndlessSeconds = 10.0;
};

struct StreamResult {
    std::size_t inputFrames = 0;
    std::size_t tailFrames = 0;
    bool stopped = false;  // the stop flag was raised before the end; the output is incomplete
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
    std::intptr_t dispatch(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0.0f);

    std::vector<ProgramEntry> programs();
    // A program by number ("12") or by name (exact, then without regard to case).
    std::optional<std::int32_t> findProgram(const std::string& numberOrName);
    // Throws std::runtime_error when the plug-in refuses the chunk or the program.
    void prepare(const RenderOptions& options);
    // Renders in blocks of blockSize frames; the output has the input's length and rate.
    Audio render(const Audio& input, std::int32_t blockSize);
    // Renders the reader through the writer in blocks of blockSize frames, then the tail (silence in); memory
    // is bounded by the few blocks read and written at a time, not by the file. When *stop becomes non-zero
    // (a signal handler sets it), it returns after the block at hand, with stopped set.
    StreamResult stream(AudioReader& input, AudioWriter& output, std::int32_t blockSize, const TailOptions& tail,
                        const volatile std::sig_atomic_t* stop = nullptr);
    // Seeds the plug-in's noise source (its vendor call), so that a render that uses noise can be repeated.
    bool seedNoise(std::uint64_t seed);

private:
    void* library_ = nullptr;
    AEffect* effect_ = nullptr;
};

// A short built-in signal: an impulse, a half second of two sines (440 Hz left, 660 Hz right), a rising
// sweep, then silence for the tail; 2.5 seconds in all.
Audio testSignal(float sampleRate);
// A whole file through AudioReader, into memory (tests and benchmarks; the tool streams).
Audio readAudio(const std::string& path);
// A whole file through AudioWriter: a .wav name gives 32-bit float, so that the plug-in's output is kept exactly.
void writeWav(const std::string& path, const Audio& audio);
std::vector<std::uint8_t> readFile(const std::string& path);

}  // namespace qelrender
