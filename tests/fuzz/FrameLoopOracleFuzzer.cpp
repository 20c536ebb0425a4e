// The frame loop as the oracle of every faster path, from fuzz input: the input's bytes are the choices of the
// random record generator (tests/dsp/RandomRecords.h), after a rate, a host block size, a length and a noise seed.
// The record goes as a program chunk into two new effect instances, one rendering as the engine chooses and one by
// its frame loop alone (the vendor call kVendorFrameLoop); every output bit must agree, and so must the program each
// saves afterwards (the record's running counts, phases and pitches). A mismatch prints the record and aborts, so
// that libFuzzer keeps the input.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "tests/core/ChunkBuilder.h"
#include "tests/dsp/RandomRecords.h"

namespace {

std::intptr_t quietHost(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

// One effect instance, opened, set up and closed through its AEffect block as a host does.
class Instance {
public:
    Instance(float rate, std::int32_t block, std::vector<std::uint8_t> chunk, std::intptr_t noiseSeed, bool frameLoop)
        : effect(createEffectInstance(quietHost)->getAeffect()) {
        Dispatch(effOpen);
        Dispatch(effSetSampleRate, 0, 0, nullptr, rate);
        Dispatch(effSetBlockSize, 0, block);
        loaded = Dispatch(effSetChunk, 1, static_cast<std::intptr_t>(chunk.size()), chunk.data()) == 1;
        Dispatch(effMainsChanged, 0, 1);
        Dispatch(effVendorSpecific, kVendorSeedNoise, noiseSeed);
        if (frameLoop) Dispatch(effVendorSpecific, kVendorFrameLoop, 1);
    }
    ~Instance() { Dispatch(effClose); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    std::intptr_t Dispatch(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0.0f) {
        return effect->dispatcher(effect, opcode, index, value, ptr, opt);
    }
    // The input (copied: the engine writes into its input buffers) in host blocks of the given sizes, in turn.
    void Render(std::vector<float> left, std::vector<float> right, const std::vector<std::int32_t>& blocks,
                std::vector<float>& outLeft, std::vector<float>& outRight) {
        outLeft.assign(left.size(), 0.0f);
        outRight.assign(right.size(), 0.0f);
        for (std::size_t done = 0, i = 0; done < left.size(); ++i) {
            const auto block = static_cast<std::size_t>(blocks[i % blocks.size()]);
            const std::size_t n = std::min(block, left.size() - done);
            float* in[2] = {left.data() + done, right.data() + done};
            float* out[2] = {outLeft.data() + done, outRight.data() + done};
            effect->processReplacing(effect, in, out, static_cast<std::int32_t>(n));
            done += n;
        }
    }

    // The current program as a host saves it.
    std::vector<std::uint8_t> Saved() {
        void* data = nullptr;
        const std::intptr_t size = Dispatch(effGetChunk, 1, 0, &data);
        if (size <= 0 || data == nullptr) return {};
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        return std::vector<std::uint8_t>(bytes, bytes + size);
    }

    bool loaded = false;

private:
    AEffect* effect;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    randomrecords::Choices choices(data, size);
    const float rates[] = {44100.0f, 44100.0f, 22050.0f, 48000.0f, 96000.0f, 8000.0f};
    // 0: blocks of sizes the input chooses, up to 512 frames.
    const std::int32_t sizes[] = {0, 1, 2, 3, 7, 37, 64, 127, 128, 129, 512, 4096, 8193};
    const float rate = choices.Pick(rates);
    const std::int32_t chosen = choices.Pick(sizes);
    const std::int32_t block = chosen != 0 ? chosen : 512;
    std::vector<std::int32_t> blocks(1, chosen);
    if (chosen == 0) {
        blocks.resize(16);
        for (std::int32_t& b : blocks) b = 1 + static_cast<std::int32_t>(choices.Below(512));
    }
    const std::size_t frames = block < 8 ? 512 + choices.Below(1024) : 2048 + choices.Below(6144);
    const auto noiseSeed = static_cast<std::intptr_t>(choices.Below(1u << 30));
    const ourSettingsRecord record = randomrecords::RandomRecord(choices);

    // An impulse, two tones with noise, then louder noise, then silence.
    std::vector<float> left(frames), right(frames);
    std::uint64_t state = static_cast<std::uint64_t>(noiseSeed) * 2 + 1;
    for (std::size_t n = 0; n < frames * 3 / 4; ++n) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const float noise = static_cast<float>(static_cast<double>(state >> 11) * 0x1.0p-52 - 1.0);
        const float t = static_cast<float>(n);
        left[n] = n < frames / 2 ? 0.4f * std::sin(t * 0.0627f) + 0.1f * noise : 1.5f * noise;
        right[n] = n < frames / 2 ? 0.4f * std::sin(t * 0.094f) - 0.1f * noise : -1.2f * noise;
    }
    left[0] = 1.0f;

    const std::vector<std::uint8_t> chunk = chunks::program(record);
    std::vector<float> fast[2], loop[2];
    std::vector<std::uint8_t> fastSaved, loopSaved;
    {
        Instance paths(rate, block, chunk, noiseSeed, false);
        paths.Render(left, right, blocks, fast[0], fast[1]);
        fastSaved = paths.Saved();
    }
    {
        Instance frameLoop(rate, block, chunk, noiseSeed, true);
        frameLoop.Render(left, right, blocks, loop[0], loop[1]);
        loopSaved = frameLoop.Saved();
    }
    for (int c = 0; c < 2; ++c)
        for (std::size_t n = 0; n < frames; ++n) {
            std::uint32_t a, b;
            std::memcpy(&a, &fast[c][n], sizeof a);
            std::memcpy(&b, &loop[c][n], sizeof b);
            if (a == b) continue;
            std::fprintf(stderr,
                         "The engine's paths part from its frame loop at %g Hz in host blocks of %" PRId32
                         " (0: of ragged sizes), noise seed %" PRIdPTR ", frame %zu, channel %d: 0x%08" PRIx32
                         " against 0x%08" PRIx32 ". The record, on quietRecord():\n%s",
                         static_cast<double>(rate), chosen, noiseSeed, n, c, a, b,
                         randomrecords::DescribeRecord(record).c_str());
            std::abort();
        }
    const std::string difference = chunks::programDifference(fastSaved, loopSaved);
    if (!difference.empty()) {
        std::fprintf(stderr,
                     "The engine's paths leave the record unlike its frame loop at %g Hz in host blocks of %" PRId32
                     " (0: of ragged sizes), noise seed %" PRIdPTR ": %s. The record, on quietRecord():\n%s",
                     static_cast<double>(rate), chosen, noiseSeed, difference.c_str(),
                     randomrecords::DescribeRecord(record).c_str());
        std::abort();
    }
    return 0;
}
