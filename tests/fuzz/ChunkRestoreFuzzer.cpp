// Chunks from a host, as a program chunk and as a bank chunk: every input is either refused without a change
// or taken, and the effect stays usable either way.
#include <cstdint>
#include <vector>

#include "tests/fuzz/FuzzEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AQel& e = fuzz::effect();
    // A copy of the exact size, so that a read past the end is caught.
    std::vector<std::uint8_t> bytes(data, data + size);
    for (bool isPreset : {true, false}) {
        if (e.setChunk(bytes.empty() ? nullptr : bytes.data(), static_cast<std::int32_t>(bytes.size()), isPreset))
            fuzz::exercise(e);
    }
    return 0;
}
