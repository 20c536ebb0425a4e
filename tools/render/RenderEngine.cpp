#include "tools/render/RenderEngine.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sndfile.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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

bool Plugin::seedNoise(std::uint64_t seed) {
    constexpr std::int32_t kVendorSeedNoise = 0x51736564;  // 'Qsed'
    return dispatch(effVendorSpecific, kVendorSeedNoise, static_cast<std::intptr_t>(seed)) == 1;
}

StreamResult Plugin::stream(AudioReader& input, AudioWriter& output, std::int32_t blockSize, const TailOptions& tail,
                            const volatile std::sig_atomic_t* stop) {
    const auto stopped = [stop] { return stop != nullptr && *stop != 0; };
    const std::size_t step = blockSize > 0 ? static_cast<std::size_t>(blockSize) : 512;
    // The files are read and written a whole number of blocks at a time, some 16384 frames: a system call per
    // block would cost more than the rendering of most programs. The plug-in still sees blocks of `step`.
    const std::size_t chunk = step * std::max<std::size_t>(1, 16384 / step);
    std::vector<float> inLeft(chunk), inRight(chunk), outLeft(chunk), outRight(chunk);
    std::size_t pending = 0;  // rendered frames at the start of outLeft/outRight, not yet written
    const auto flush = [&] {
        if (pending > 0) output.write(outLeft.data(), outRight.data(), pending);
        pending = 0;
    };
    // Renders n frames (at most one block) of left/right into the output chunk.
    const auto process = [&](float* left, float* right, std::size_t n) {
        if (pending + n > chunk) flush();
        float* inputs[2] = {left, right};
        float* outputs[2] = {outLeft.data() + pending, outRight.data() + pending};
        effect_->processReplacing(effect_, inputs, outputs, static_cast<std::int32_t>(n));
        pending += n;
    };

    StreamResult result;
    for (std::size_t got; !stopped() && (got = input.read(inLeft.data(), inRight.data(), chunk)) > 0;) {
        for (std::size_t at = 0; at < got; at += step)
            process(inLeft.data() + at, inRight.data() + at, std::min(step, got - at));
        result.inputFrames += got;
    }
    if (stopped()) {
        result.stopped = true;
        return result;
    }
    if (!tail.render) {
        flush();
        return result;
    }

    // The tail's silence is one block of input, handed to the plug-in again and again.
    std::fill(inLeft.begin(), inLeft.begin() + static_cast<std::ptrdiff_t>(step), 0.0f);
    std::fill(inRight.begin(), inRight.begin() + static_cast<std::ptrdiff_t>(step), 0.0f);
    const double rate = static_cast<double>(input.sampleRate());
    const std::intptr_t reported = dispatch(effGetTailSize);
    if (reported > 1) {  // 1 says: no tail at all
        for (std::size_t left = static_cast<std::size_t>(reported); left > 0 && !stopped();) {
            const std::size_t n = std::min(step, left);
            process(inLeft.data(), inRight.data(), n);
            left -= n;
            result.tailFrames += n;
        }
    } else if (reported != 1) {
        // No finite tail reported: render until a second stays below -120 dBFS, or the limit.
        const auto limit = static_cast<std::size_t>(tail.maxEndlessSeconds * rate);
        const auto quietNeeded = static_cast<std::size_t>(rate);
        std::size_t quiet = 0;
        while (result.tailFrames < limit && quiet < quietNeeded && !stopped()) {
            const std::size_t n = std::min(step, limit - result.tailFrames);
            process(inLeft.data(), inRight.data(), n);
            result.tailFrames += n;
            const float* l = outLeft.data() + pending - n;
            const float* r = outRight.data() + pending - n;
            for (std::size_t i = 0; i < n; ++i)
                quiet = std::fabs(l[i]) < 1e-6f && std::fabs(r[i]) < 1e-6f ? quiet + 1 : 0;
        }
    }
    result.stopped = stopped();
    if (!result.stopped) flush();
    return result;
}

namespace {

class FileReader final : public AudioReader {
public:
    explicit FileReader(const std::string& path) {
        SF_INFO info{};
        file_ = sf_open(path.c_str(), SFM_READ, &info);
        if (!file_) throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
        channels_ = static_cast<std::size_t>(info.channels);
        sampleRate_ = static_cast<float>(info.samplerate);
    }
    ~FileReader() override { sf_close(file_); }
    std::size_t read(float* left, float* right, std::size_t frames) override {
        interleaved_.resize(frames * channels_);
        const sf_count_t got = sf_readf_float(file_, interleaved_.data(), static_cast<sf_count_t>(frames));
        const std::size_t n = got > 0 ? static_cast<std::size_t>(got) : 0;
        for (std::size_t i = 0; i < n; ++i) {
            left[i] = interleaved_[i * channels_];
            right[i] = interleaved_[i * channels_ + (channels_ > 1 ? 1 : 0)];
        }
        return n;
    }

private:
    SNDFILE* file_ = nullptr;
    std::vector<float> interleaved_;
};

class MemoryReader final : public AudioReader {
public:
    explicit MemoryReader(Audio audio) : audio_(std::move(audio)) { sampleRate_ = audio_.sampleRate; }
    std::size_t read(float* left, float* right, std::size_t frames) override {
        const std::size_t n = std::min(frames, audio_.frames() - at_);
        std::copy_n(audio_.left.data() + at_, n, left);
        std::copy_n(audio_.right.data() + at_, n, right);
        at_ += n;
        return n;
    }

private:
    Audio audio_;
    std::size_t at_ = 0;
};

// The file behind a written WAV of float samples. libsndfile writes its format chunk as 16 bytes, which
// readers such as sox warn about for any format but integer PCM: a non-PCM format chunk carries the size of
// its extension (cbSize, 0 here). This file inserts those two bytes after libsndfile's 16 and keeps every
// later offset two bytes on, so that libsndfile sees the file it wrote and readers see a complete header.
class WavWithExtensionSize {
public:
    // Writes through a stream of its own on fd, which stays open for its owner.
    explicit WavWithExtensionSize(int fd) {
        const int own = ::dup(fd);
        if (own >= 0 && !(file_ = ::fdopen(own, "w+b"))) ::close(own);
        if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 17);
    }
    ~WavWithExtensionSize() {
        if (file_) std::fclose(file_);
    }
    bool ok() const { return file_ != nullptr; }
    bool close() {
        const bool closed = file_ && std::fclose(file_) == 0;
        file_ = nullptr;
        return closed;
    }

    static SF_VIRTUAL_IO callbacks() {
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* self) -> sf_count_t { return of(self).length(); };
        io.seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t { return of(self).seek(offset, whence); };
        io.read = [](void* data, sf_count_t count, void* self) -> sf_count_t {
            return of(self).transfer(data, count, false);
        };
        io.write = [](const void* data, sf_count_t count, void* self) -> sf_count_t {
            return of(self).transfer(const_cast<void*>(data), count, true);
        };
        io.tell = [](void* self) -> sf_count_t { return of(self).at_; };
        return io;
    }

private:
    static constexpr sf_count_t kFormatEnd = 36;  // RIFF header 12 + "fmt " chunk 8 + 16
    static WavWithExtensionSize& of(void* self) { return *static_cast<WavWithExtensionSize*>(self); }
    static sf_count_t physical(sf_count_t logical) { return logical < kFormatEnd ? logical : logical + 2; }

    sf_count_t length() {
        std::fseek(file_, 0, SEEK_END);
        const sf_count_t size = std::ftell(file_);
        return size > kFormatEnd ? size - 2 : size;
    }
    sf_count_t seek(sf_count_t offset, int whence) {
        if (whence == SEEK_CUR)
            offset += at_;
        else if (whence == SEEK_END)
            offset += length();
        at_ = offset < 0 ? 0 : offset;
        return at_;
    }
    // Reads or writes count bytes at the logical position, in at most two runs around the inserted bytes.
    sf_count_t transfer(void* data, sf_count_t count, bool writing) {
        auto* bytes = static_cast<unsigned char*>(data);
        sf_count_t done = 0;
        while (done < count) {
            const sf_count_t logical = at_ + done;
            const sf_count_t run = logical < kFormatEnd ? std::min(count - done, kFormatEnd - logical) : count - done;
            if (writing && logical == 0 && run >= kFormatEnd) patchHeader(bytes);
            moveTo(physical(logical), writing);
            const std::size_t moved = writing ? std::fwrite(bytes + done, 1, static_cast<std::size_t>(run), file_)
                                              : std::fread(bytes + done, 1, static_cast<std::size_t>(run), file_);
            done += static_cast<sf_count_t>(moved);
            position_ += static_cast<sf_count_t>(moved);
            if (moved != static_cast<std::size_t>(run)) {
                position_ = -1;
                break;
            }
            if (writing && logical + run == kFormatEnd) {
                const unsigned char noExtension[2] = {0, 0};
                moveTo(kFormatEnd, true);
                position_ += static_cast<sf_count_t>(std::fwrite(noExtension, 1, 2, file_));
            }
        }
        at_ += done;
        return done;
    }
    // The RIFF size grows by the two bytes and the format chunk's size becomes 18. libsndfile rewrites its
    // header from offset 0 at the end, so this sees every version of it.
    static void patchHeader(unsigned char* header) {
        if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 12, "fmt ", 4) != 0 || header[16] != 16) return;
        std::uint32_t riff = 0;
        std::memcpy(&riff, header + 4, 4);  // little-endian, as this machine
        riff += 2;
        std::memcpy(header + 4, &riff, 4);
        header[16] = 18;
    }

    // Seeks only where the stream is not already, or where it turns between reading and writing (which needs a
    // seek): libsndfile writes the samples in order, and a seek would flush the buffer on every one of its writes.
    void moveTo(sf_count_t where, bool writing) {
        if (where == position_ && writing == lastWriting_) return;
        std::fseek(file_, static_cast<long>(where), SEEK_SET);
        position_ = where;
        lastWriting_ = writing;
    }

    std::FILE* file_ = nullptr;
    sf_count_t at_ = 0;
    sf_count_t position_ = -1;  // the stream's own position, when known
    bool lastWriting_ = false;
};

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The libsndfile format for a file name: the major format whose extension it carries, with the first
// sample type of float, 24-bit, 16-bit integer and Vorbis that libsndfile accepts for it.
int formatForName(const std::string& path, int channels, int rate, std::string& name) {
    const std::string ext = lowered(std::filesystem::path(path).extension().string());
    if (ext.size() < 2)
        throw std::runtime_error("cannot tell the format of " + path + " without an extension (.wav, .flac, ...)");
    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    for (int k = 0; k < count; ++k) {
        SF_FORMAT_INFO major{};
        major.format = k;
        sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &major, sizeof major);
        const std::string known = std::string(".") + (major.extension ? major.extension : "");
        const bool aiff = known == ".aiff" && ext == ".aif";
        const bool ogg = known == ".oga" && ext == ".ogg";
        if (known != ext && !aiff && !ogg) continue;
        // libsndfile writes Sound Designer II as two files (the second "._NAME" beside it), which could not take
        // the output's place together.
        if ((major.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_SD2)
            throw std::runtime_error("cannot write " + path +
                                     ": Sound Designer II is written as two files, which cannot replace an output "
                                     "safely (try .wav, .flac, .aiff or .ogg)");
        for (const int subtype : {SF_FORMAT_FLOAT, SF_FORMAT_PCM_24, SF_FORMAT_PCM_16, SF_FORMAT_VORBIS}) {
            SF_INFO info{};
            info.channels = channels;
            info.samplerate = rate;
            info.format = major.format | subtype;
            if (!sf_format_check(&info)) continue;
            SF_FORMAT_INFO sub{};
            sub.format = subtype;
            sf_command(nullptr, SFC_GET_FORMAT_INFO, &sub, sizeof sub);
            name = std::string(major.name) + ", " + sub.name;
            return info.format;
        }
    }
    throw std::runtime_error("cannot write " + path + ": no audio format for the extension " + ext +
                             " (try .wav, .flac, .aiff or .ogg)");
}

}  // namespace

std::unique_ptr<AudioReader> AudioReader::open(const std::string& path) { return std::make_unique<FileReader>(path); }

std::unique_ptr<AudioReader> AudioReader::fromMemory(Audio audio) {
    return std::make_unique<MemoryReader>(std::move(audio));
}

namespace {

// Eight letters and digits at random: names of other renders in the same folder rarely collide, and a
// collision only means another try.
std::string randomName() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::string name;
    for (int i = 0; i < 8; ++i) name += kLetters[source() % (sizeof kLetters - 1)];
    return name;
}

// The file a name leads to, following symbolic links (one that leads nowhere gives the name it leads to).
std::filesystem::path linkTarget(const std::string& path) {
    std::filesystem::path target = path;
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(target, error));
         ++hops) {
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

}  // namespace

AudioWriter::Temporary::~Temporary() {
    if (fd >= 0) ::close(fd);
    if (!path.empty()) ::unlink(path.c_str());
}

AudioWriter::AudioWriter(const std::string& path, float sampleRate) : path_(path) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(std::lround(sampleRate));
    info.channels = 2;
    info.format = formatForName(path, info.channels, info.samplerate, formatName_);

    const std::filesystem::path target = linkTarget(path);
    target_ = target.string();
    struct stat existing {};
    const bool replacing = ::stat(target_.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) throw std::runtime_error("cannot write " + path + ": not a file");
    // A file its owner has made read-only is not replaced, as it would not be overwritten.
    if (replacing && ::access(target_.c_str(), W_OK) != 0)
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    // In the same folder, so that the rename stays on one file system; the name is cut where a long one would
    // exceed the file system's limit.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string base = ".";
    base.append(target.filename().string(), 0, 200);
    base += ".qelvane-";
    for (int attempt = 0; temporary_.fd < 0; ++attempt) {
        const std::string candidate = (folder / (base + randomName())).string();
        temporary_.fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary_.fd >= 0)
            temporary_.path = candidate;
        else if (errno != EEXIST || attempt == 100)
            throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
    if (replacing) ::fchmod(temporary_.fd, existing.st_mode & 0777);

    SNDFILE* file = nullptr;
    if (info.format == (SF_FORMAT_WAV | SF_FORMAT_FLOAT)) {
        auto wav = std::make_shared<WavWithExtensionSize>(temporary_.fd);
        if (!wav->ok()) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
        SF_VIRTUAL_IO io = WavWithExtensionSize::callbacks();
        file = sf_open_virtual(&io, SFM_WRITE, &info, wav.get());
        wav_ = wav;
    } else {
        file = sf_open_fd(temporary_.fd, SFM_WRITE, &info, SF_FALSE);
    }
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    // The peak chunk carries the time of writing: without it, the same render gives the same file.
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // Float data is written as it is, without scaling; integer formats clip at full scale.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    file_ = file;
}

AudioWriter::~AudioWriter() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

void AudioWriter::write(const float* left, const float* right, std::size_t frames) {
    interleaved_.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        interleaved_[2 * i] = left[i];
        interleaved_[2 * i + 1] = right[i];
    }
    const sf_count_t written =
        sf_writef_float(static_cast<SNDFILE*>(file_), interleaved_.data(), static_cast<sf_count_t>(frames));
    if (written != static_cast<sf_count_t>(frames)) throw std::runtime_error("short write to " + path_);
}

void AudioWriter::finish() {
    if (finished_) return;
    const int status = file_ ? sf_close(static_cast<SNDFILE*>(file_)) : 0;
    file_ = nullptr;
    if (status != 0) throw std::runtime_error("cannot finish " + path_ + ": " + sf_error_number(status));
    if (wav_ && !static_cast<WavWithExtensionSize*>(wav_.get())->close())
        throw std::runtime_error("cannot finish " + path_ + ": " + std::strerror(errno));
    // On disk before it takes the name: a crash after the rename must not leave a name with no audio behind it.
    if (::fsync(temporary_.fd) != 0) throw std::runtime_error("cannot finish " + path_ + ": " + std::strerror(errno));
    const int fd = temporary_.fd;
    temporary_.fd = -1;
    if (::close(fd) != 0) throw std::runtime_error("cannot finish " + path_ + ": " + std::strerror(errno));
    finished_ = true;
}

void AudioWriter::commit() {
    if (!finished_) throw std::logic_error("commit() before finish()");
    if (temporary_.path.empty()) return;
    if (std::rename(temporary_.path.c_str(), target_.c_str()) != 0)
        throw std::runtime_error("cannot replace " + path_ + ": " + std::strerror(errno));
    temporary_.path.clear();
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(target_).has_parent_path()
                                   ? std::filesystem::path(target_).parent_path().string()
                                   : std::string(".");
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void AudioWriter::close() {
    finish();
    commit();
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
    const std::unique_ptr<AudioReader> reader = AudioReader::open(path);
    Audio a;
    a.sampleRate = reader->sampleRate();
    constexpr std::size_t kStep = 65536;
    for (std::size_t n = kStep; n == kStep;) {
        const std::size_t at = a.frames();
        a.left.resize(at + kStep);
        a.right.resize(at + kStep);
        n = reader->read(a.left.data() + at, a.right.data() + at, kStep);
        a.left.resize(at + n);
        a.right.resize(at + n);
    }
    return a;
}

void writeWav(const std::string& path, const Audio& audio) {
    AudioWriter writer(path, audio.sampleRate);
    writer.write(audio.left.data(), audio.right.data(), audio.frames());
    writer.close();
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace qelrender
