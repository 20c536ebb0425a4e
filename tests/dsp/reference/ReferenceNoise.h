// Frozen reference engine, test only: the engine's code as it stood before its per-block plan, renamed into
// namespace qelref. The bit-identity test renders every program through it and through the plug-in and compares
// the output bits. It never follows later engine changes.
//
// The noise modules' random source: a private generator with the range of the C library's rand()
// (0 to 2^31 - 1), so the audio thread never touches the library's shared, locked generator.
#pragma once

#include <cstdint>

namespace qelref {

class ReferenceNoise {
public:
    static constexpr std::uint32_t kMax = 0x7FFFFFFFu;

    explicit ReferenceNoise(std::uint64_t seed = 1) { Seed(seed); }

    // Control side; tests seed it to get a repeatable sequence.
    void Seed(std::uint64_t seed) {
        // Spread the seed over the state so that nearby seeds give unrelated sequences.
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state = z ^ (z >> 31);
    }

    // Audio thread: the next value, 0 to 2^31 - 1 (the high bits of a 64-bit linear congruential step).
    std::uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    }

private:
    std::uint64_t state = 0;
};

}  // namespace qelref
