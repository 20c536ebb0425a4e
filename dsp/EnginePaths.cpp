// Which ways the engine rendered each module: read from the block's plan after the block, for tests.
#include "dsp/EnginePaths.h"

#include <initializer_list>

#include "dsp/AQelDsp.h"

// Gives each enumerator its log name; Count, or any value outside the enumeration, falls through
// to "?".
const char* ModulePathName(ModulePath path) {
    switch (path) {
    case ModulePath::FrameLoop:
        return "frame loop";
    case ModulePath::BlockPass:
        return "block pass";
    case ModulePath::AheadWhole:
        return "ahead whole";
    case ModulePath::AheadSplit:
        return "ahead split";
    case ModulePath::AheadOscillator:
        return "ahead oscillator";
    case ModulePath::Chunk:
        return "chunk";
    case ModulePath::Straight:
        return "straight";
    case ModulePath::PlainPass:
        return "plain pass";
    case ModulePath::PlainFilter:
        return "plain filter";
    case ModulePath::PlainDelay:
        return "plain delay";
    case ModulePath::ReadFirst:
        return "read first";
    case ModulePath::WriteLast:
        return "write last";
    case ModulePath::Early:
        return "early";
    case ModulePath::First:
        return "first";
    case ModulePath::Interleaved:
        return "interleaved";
    case ModulePath::Count:
        break;
    }
    return "?";
}

// This sets notingPaths before the range check, so even an out-of-range call, which returns 0,
// turns recording on for later blocks. It hands back the pathBit mask gathered since the last call
// and clears it.
std::uint32_t AQelDsp::TakePaths(int module) {
    notingPaths = true;
    if (module < 0 || module >= kNumModules) return 0;
    const std::uint32_t paths = pathsTaken[module];
    pathsTaken[module] = 0;
    return paths;
}

// interleavedEntry is read and reset to kNumModules before the noting check, so the next block
// starts with no entry marked interleaved even when nothing is noted. The plan holds at most one
// entry per module, so e never reaches kNumModules.
void AQelDsp::NotePaths() {
    const int interleaved = interleavedEntry;
    interleavedEntry = kNumModules;
    if (!notingPaths) return;
    // A module computed ahead whole has one of the routines SelectAheadWhole hands out.
    const auto whole = [](AheadRun run) {
        // Tries every kind up to DoneForBlock with both the Oscillator and Silence sources. A
        // routine matching any of them counts as Whole, and any other ahead routine counts as
        // Split.
        for (int k = 0; k <= static_cast<int>(KindOp::DoneForBlock); ++k)
            for (const SourceOp s : {SourceOp::Oscillator, SourceOp::Silence})
                if (run == SelectAheadWhole(s, static_cast<KindOp>(k))) return true;
        return false;
    };
    for (int e = 0; e < planSize; ++e) {
        const ModulePlan& p = plan[e];
        std::uint32_t paths = 0;
        // A blockState of -1 marks a module that the block pass processed.
        if (blockState[p.module] == -1) paths |= pathBit(ModulePath::BlockPass);
        if (p.ahead == &AQelDsp::AheadOscillator)
            paths |= pathBit(ModulePath::AheadOscillator);
        else if (p.ahead != nullptr)
            paths |= pathBit(whole(p.ahead) ? ModulePath::AheadWhole : ModulePath::AheadSplit);
        // Without the module-by-module pass, every module ran in the frame loop. Bits are ORed in,
        // so the paths of several blocks gather until TakePaths clears them.
        if (!moduleMajor) {
            pathsTaken[p.module] |= paths | pathBit(ModulePath::FrameLoop);
            continue;
        }
        // The loop Chunk chooses for the module's source and kind as SelectRun compiled them.
        const SourceOp source = p.source == SourceOp::Noise ? SourceOp::Buffer : p.source;
        const KindOp kind = p.kind == KindOp::DoneForBlock ? KindOp::Pass : p.kind;
        const bool plainSource = source == SourceOp::Buffer || source == SourceOp::Silence;
        const bool filter = kind == KindOp::Lowpass || kind == KindOp::Highpass || kind == KindOp::Bandpass;
        // The first matching test wins. For example, a Pass module on a Buffer with both plainPass
        // and straight set is not PlainPass, because of straight, and so becomes Straight.
        ModulePath loop = ModulePath::Chunk;
        if (kind == KindOp::Pass && plainSource && p.plainPass && !p.straight)
            loop = ModulePath::PlainPass;
        else if (kind == KindOp::Pass && source == SourceOp::Buffer && p.straight)
            loop = ModulePath::Straight;
        else if (kind == KindOp::Delay && source != SourceOp::Oscillator && p.plainDelay)
            loop = ModulePath::PlainDelay;
        else if (filter && plainSource && p.plainFilter)
            loop = ModulePath::PlainFilter;
        paths |= pathBit(loop);
        if (p.readFirst) paths |= pathBit(ModulePath::ReadFirst);
        if (p.writeLast) paths |= pathBit(ModulePath::WriteLast);
        // A module run early is marked either First or Early, never both.
        if (p.early) paths |= pathBit(p.first ? ModulePath::First : ModulePath::Early);
        // With interleaved equal to 3, entries 3 and later get the Interleaved bit.
        if (e >= interleaved) paths |= pathBit(ModulePath::Interleaved);
        pathsTaken[p.module] |= paths;
    }
}
