// Legacy preset files chosen by the user: every file is either refused with a status or imported into the
// current program, and the effect stays usable either way.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/os/FileChooser.h"
#include "tests/fuzz/FuzzEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        const std::string p = "/tmp/qelvane-legacy-fuzz-" + std::to_string(getpid());
        SetFileChooser([p](const char*, std::string* chosen) {
            *chosen = p;
            return 0;
        });
        return p;
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    AQel& e = fuzz::effect();
    if (e.LoadOldPresetFile() == 0) fuzz::exercise(e);
    return 0;
}
