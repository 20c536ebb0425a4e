// The ways the engine may render a module's frames in a block. The frame loop (with the block pass and the noise
// drawn for the block) is what the module's output means; every other way must give the same bits. Tests ask the
// engine which ways each module took (AQelDsp::TakePaths), so that they know what their records reach.
#pragma once

#include <cstdint>

enum class ModulePath : std::uint8_t {
    FrameLoop,        // frame by frame, every module in turn
    BlockPass,        // its input processed over the whole block before any frame runs
    AheadWhole,       // computed ahead of the frames: source and kind together, frame by frame
    AheadSplit,       // computed ahead: its oscillator in a tight loop, then its kind over the same frames
    AheadOscillator,  // its oscillator computed ahead, its kind in its turn
    Chunk,            // module by module, frame by frame over each chunk
    Straight,         // module by module, its buffer passed straight to its sends and buses
    PlainPass,        // module by module, a passing module's plain loop
    PlainFilter,      // module by module, a filter's plain loop
    PlainDelay,       // module by module, a delay line's plain loop
    ReadFirst,        // a delay line read before the earlier modules it feeds run
    WriteLast,        // a delay line read first and written once the later modules feeding it have run
    Early,            // run whole before the earlier module it modulates, its output kept until its turn
    First,            // takes nothing from any module: runs first of all over each chunk
    Interleaved,      // frames run one by one beside a delay line too short to be read ahead
    Count,
};

inline constexpr int kModulePathCount = static_cast<int>(ModulePath::Count);

constexpr std::uint32_t pathBit(ModulePath path) { return 1u << static_cast<int>(path); }

// The path's name, for test logs.
const char* ModulePathName(ModulePath path);
