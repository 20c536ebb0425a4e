// Text handed to the host: built in a scratch buffer, then copied into the host's buffer with at most the
// interface's limit of characters and a NUL, so that nothing the effect writes can overrun it.
#pragma once

#include <cstddef>
#include <cstring>

namespace vsttext {

// Copies at most limit characters and a NUL into dest.
inline void copyBounded(char* dest, const char* source, std::size_t limit) {
    const std::size_t n = strnlen(source, limit);
    std::memcpy(dest, source, n);
    dest[n] = 0;
}

// Empties the host's buffer text, lets call write into a zeroed scratch buffer, then copies the result back
// bounded to limit characters. Returns what call returned (false for a null text).
template <typename Call>
auto intoHostBuffer(char* text, std::size_t limit, Call call) -> decltype(call(text)) {
    if (!text) return {};
    *text = 0;
    char scratch[512] = {};
    auto result = call(scratch);
    scratch[sizeof(scratch) - 1] = 0;
    copyBounded(text, scratch, limit);
    return result;
}

}  // namespace vsttext
