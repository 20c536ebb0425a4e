/*
 * Builds a float from four bytes given most significant first, the big-endian order.
 */
#include <bit>
#include <cstdint>

#include "presets/Presets.h"

float b2f(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3) {
    const std::uint32_t bits = (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) | b3;
    return std::bit_cast<float>(bits);
}
