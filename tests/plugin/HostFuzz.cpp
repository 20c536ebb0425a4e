// Feeds the effect arbitrary sequences of host calls, with arbitrary indices, sizes, numbers and texts, and
// checks that nothing is written outside the buffers the host hands over.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/plugin/InProcess.h"

namespace {

// Reads the fuzzer's bytes front to back through a cursor that only moves forward; once the bytes
// run out, every read yields zeros rather than failing.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // True once every byte has been taken. The step loop stops on it, and bytes() checks it to
    // stop early.
    bool empty() const { return at_ >= size_; }
    // Past the end this returns 0 and leaves the cursor where it is, so reads beyond the end are
    // harmless.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        // Takes the most significant byte first: 01 02 03 04 gives 0x01020304. If input ends
        // partway, the low bytes are zero, so 01 02 alone gives 0x01020000.
        for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
        return static_cast<std::int32_t>(v);
    }
    // Reuses the raw bits of int32(), so every float pattern can reach the effect, including NaN,
    // infinities and denormals.
    float real() {
        const std::uint32_t bits = static_cast<std::uint32_t>(int32());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // May return fewer than n bytes, and none at all once the input is exhausted.
    std::vector<std::uint8_t> bytes(std::size_t n) {
        std::vector<std::uint8_t> out;
        while (n-- && !empty()) out.push_back(byte());
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Fill byte for host buffers; any other byte found past the allowed length means the effect wrote
// there.
constexpr char kGuard = '\x7e';
// Fill sample for the audio buffers past the block; a changed value means a write beyond the
// frames the host gave.
constexpr float kGuardSample = 12345.0f;

// Aborting makes the fuzzer record the input as a crash.
void check(bool ok) {
    if (!ok) std::abort();
}

// A host text buffer of exactly limit + 1 bytes followed by guard bytes.
void textCall(qeltest::PluginHost& host, std::int32_t opcode, std::int32_t index, std::intptr_t value,
              std::size_t limit) {
    // The first limit + 1 bytes are the allowed text with its NUL; the 32 bytes after them are the
    // guard zone.
    std::vector<char> buffer(limit + 1 + 32, kGuard);
    host.dispatch(opcode, index, value, buffer.data());
    // Only the guard zone is checked, so a text of any length up to the limit passes.
    for (std::size_t i = limit + 1; i < buffer.size(); ++i) check(buffer[i] == kGuard);
}

}  // namespace

// libFuzzer entry point; it always returns 0 and signals failures through check().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    qeltest::HostConfig config;
    // The low bit of the first byte sets the vendor string that the program-switch display refresh
    // depends on.
    if (in.byte() & 1) config.vendor = "Ableton";
    InProcessHost host(config);
    // At most 64 host calls per input, and fewer if the bytes run out first.
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const std::uint8_t op = in.byte();
        // An index is read for every op, even ones that ignore it, so each op uses up a
        // predictable number of bytes.
        const std::int32_t index = in.int32();
        // Codes 0 to 14 select a case and 15 falls to default.
        switch (op % 16) {
        case 0:
            host.setProgram(index);
            break;
        case 1: {
            std::vector<std::uint8_t> name = in.bytes(in.byte());
            // Pads a short name to 300 bytes. Input bytes of zero may still end the text earlier.
            name.resize(300, 'n');  // a host text of any length, terminated far away
            name.push_back(0);
            host.dispatch(effSetProgramName, 0, 0, name.data());
            break;
        }
        case 2:
            textCall(host, effGetProgramName, 0, 0, kVstMaxProgNameLen);
            break;
        case 3:
            textCall(host, effGetProgramNameIndexed, index, in.int32(), kVstMaxProgNameLen);
            break;
        case 4:
            // With in.byte() % 3 giving 0, 1 or 2, the opcode is effGetParamName minus 2, minus 1
            // or plus 0. All three are held to the same bound.
            textCall(host, effGetParamName + static_cast<std::int32_t>(in.byte() % 3) - 2, index, 0,
                     kParamNameMaxChars);
            break;
        case 5:
            host.setSampleRate(in.real());
            break;
        case 6: {
            // Real hosts announce blocks of up to a few thousand frames; anything below 1 must be ignored.
            const std::int32_t frames = index % 8193;
            // % keeps the sign of index, so frames falls between -8192 and 8192, including zero
            // and negatives.
            host.setBlockSize(frames);
            break;
        }
        case 7:
            // The low bit switches the effect off or on.
            host.dispatch(effMainsChanged, 0, index & 1);
            break;
        case 8: {
            VstPinProperties pin;
            std::memset(&pin, kGuard, sizeof pin);
            // The pin index comes from a fresh int32 and can be negative or huge.
            host.dispatch((index & 1) ? effGetInputProperties : effGetOutputProperties, in.int32(), 0, &pin);
            break;
        }
        case 9: {
            std::vector<std::uint8_t> text = in.bytes(in.byte() % 40);
            text.push_back(0);
            host.dispatch(effCanDo, 0, 0, text.data());
            break;
        }
        case 10:
            // The value can be any float; reading a parameter back from -7..7 (% keeps the sign)
            // must still give a finite number.
            host.setParameter(index, in.real());
            check(std::isfinite(host.getParameter(in.int32() % 8)));
            break;
        case 11: {
            // Ranges from 0 to 255 * 17 + 255 = 4590 frames.
            const std::int32_t frames = static_cast<std::int32_t>(in.byte()) * 17 + in.byte();
            std::vector<float> bufs[4];
            // Each buffer has 16 guard samples past the block, and the output buffers start
            // entirely as guard.
            for (auto& b : bufs) b.assign(static_cast<std::size_t>(frames) + 16, kGuardSample);
            for (int i = 0; i < frames; ++i) bufs[0][i] = bufs[1][i] = std::sin(0.01f * i);
            float* inputs[2] = {bufs[0].data(), bufs[1].data()};
            float* outputs[2] = {bufs[2].data(), bufs[3].data()};
            host.processRaw(inputs, outputs, frames);
            // Checks the input buffers as well, so the effect must not write past frames there
            // either.
            for (auto& b : bufs)
                for (std::size_t i = static_cast<std::size_t>(frames); i < b.size(); ++i) check(b[i] == kGuardSample);
            break;
        }
        case 12: {
            // Up to 255 * 16 = 4080 bytes, fewer if the input ends.
            std::vector<std::uint8_t> chunk = in.bytes(static_cast<std::size_t>(in.byte()) * 16);
            host.setChunk(chunk, index & 1);
            break;
        }
        case 13:
            host.getChunk(index & 1);
            break;
        case 14: {
            // 0 to 4 messages of up to 3 bytes each; they can be shorter at the end of input.
            const std::uint8_t count = in.byte() % 5;
            std::vector<std::vector<std::uint8_t>> messages;
            for (int i = 0; i < count; ++i) messages.push_back(in.bytes(3));
            host.sendMidi(messages, in.int32());
            break;
        }
        default:
            // Two queries that take no data, used for code 15.
            host.dispatch(effGetTailSize);
            host.dispatch(effGetVendorVersion);
            break;
        }
    }
    return 0;
}
