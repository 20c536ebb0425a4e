// Header of a state chunk (one program or the whole bank). The effect keeps a live copy in the processor's
// byte order; inside a chunk every multi-byte field is big-endian.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kMidiCCCount = 6;
inline constexpr std::uint8_t ccUnassigned = 123;

struct ChunkHeader {
    std::uint32_t magic;                     // the plug-in's unique identifier
    std::uint32_t version;                   // the vendor version
    std::uint32_t headerSize;                // offset of the first record
    std::uint32_t recordCount;               // 1 for a program chunk, the bank size for a bank chunk
    std::uint32_t recordSize;                // size of one settings record
    std::uint32_t currentProgram;            // program chunk: source record; bank chunk: program to switch to
    std::uint32_t ccCount;                   // number of controller assignments that follow
    std::uint8_t midiCC[kMidiCCCount];       // controller of slider i, ccUnassigned for none
    std::uint8_t midiChannel[kMidiCCCount];  // MIDI channel stored with slider i's assignment
    std::uint8_t randomByte;
    std::uint8_t spareBytes[3];
};

inline constexpr std::size_t kChunkHeaderSize = 44;
static_assert(sizeof(ChunkHeader) == kChunkHeaderSize);
static_assert(offsetof(ChunkHeader, midiCC) == 28);
static_assert(offsetof(ChunkHeader, midiChannel) == 34);
static_assert(offsetof(ChunkHeader, randomByte) == 40);
