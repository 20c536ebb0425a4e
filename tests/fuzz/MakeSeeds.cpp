// Writes the seed corpora of the fuzz targets: chunks as the effect saves them and crafted ones, legacy preset
// files as the core's tests build them, and for the frame-loop oracle short inputs, each of which the random record
// generator continues into a whole record of its own.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/fuzz/FuzzEffect.h"

namespace {

bool write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s chunk-corpus-dir legacy-corpus-dir frame-loop-corpus-dir\n", argv[0]);
        return 2;
    }
    const std::string chunkDir = argv[1], legacyDir = argv[2];
    AQel& e = fuzz::effect();
    void* data = nullptr;
    const std::int32_t size = e.getChunk(&data, true);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::vector<std::uint8_t> saved(bytes, bytes + size);

    ourSettingsRecord delay = quietRecord();
    addModule(&delay, 0, sourceLeftInput, kindDelay, 4410.0f);
    addModule(&delay, 1, sourceSine, kindLowpass);
    addAudioLink(&delay, 1, 0, 0);
    std::vector<std::uint8_t> withTable = chunks::program(sliderRecord());
    withTable[28] = 7;

    bool ok = write(chunkDir + "/saved-program", saved) && write(chunkDir + "/sliders", withTable) &&
              write(chunkDir + "/graph", chunks::program(delay)) &&
              write(chunkDir + "/three-records", chunks::bank({sliderRecord(), delay, quietRecord()}, 2)) &&
              write(chunkDir + "/header-only", chunks::header(0, 0));
    ok = ok && write(legacyDir + "/v3-minimal", makeLegacyFile(4784, 3)) &&
         write(legacyDir + "/v4-reserved", makeLegacyFile(5800, 4));
    for (std::uint8_t i = 0; i < 16; ++i) {
        const std::vector<std::uint8_t> choices = {i, static_cast<std::uint8_t>(i * 7),
                                                   static_cast<std::uint8_t>(i * 13)};
        ok = ok && write(std::string(argv[3]) + "/choices-" + std::to_string(i), choices);
    }
    return ok ? 0 : 1;
}
