// The engine's render paths, compiled together: the module stages, the frame loop, the module-by-module pass and
// the modules computed ahead are templates instantiated per source, kind and channel count, and their stages must
// inline into each instance, so they live in one translation unit, as fragments included here. The pitch tracker
// and the read-ahead join them: seen from the loops that call them, the compiler knows what they leave untouched.
// What the plan stores of the paths (the run tables) follows.
#include <emmintrin.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "dsp/AQelDsp.h"
#include "dsp/DspMath.h"
#include "dsp/Stages.h"

using qeldsp::kTwoPi;

#include "dsp/ModuleStages.inl"
#include "dsp/PitchTracker.inl"
#include "dsp/FrameLoop.inl"
#include "dsp/ModuleByModule.inl"
#include "dsp/ReadAhead.inl"
#include "dsp/ComputedAhead.inl"

// ---- Run tables: the routine the plan stores for each module, chosen by its source, kind and channel count. ----

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
AQelDsp::Runs AQelDsp::RunsOf() {
    return Runs{&AQelDsp::Run<S, K, N>, &AQelDsp::Chunk<S, K, N>};
}

template <AQelDsp::SourceOp S, int N>
AQelDsp::Runs AQelDsp::RunOfKind(KindOp kind) {
    switch (kind) {
    case KindOp::Pass:
    case KindOp::DoneForBlock:  // the sample goes on as it is; one routine serves both
        return RunsOf<S, KindOp::Pass, N>();
    case KindOp::Envelope:
        return RunsOf<S, KindOp::Envelope, N>();
    case KindOp::Tracker:
        return RunsOf<S, KindOp::Tracker, N>();
    case KindOp::DcOffset:
        return RunsOf<S, KindOp::DcOffset, N>();
    case KindOp::Power:
        return RunsOf<S, KindOp::Power, N>();
    case KindOp::Delay:
        return RunsOf<S, KindOp::Delay, N>();
    case KindOp::SampleHold:
        return RunsOf<S, KindOp::SampleHold, N>();
    case KindOp::Lowpass:
        return RunsOf<S, KindOp::Lowpass, N>();
    case KindOp::Highpass:
        return RunsOf<S, KindOp::Highpass, N>();
    case KindOp::Bandpass:
        return RunsOf<S, KindOp::Bandpass, N>();
    }
    __builtin_unreachable();
}

template <AQelDsp::SourceOp S>
AQelDsp::Runs AQelDsp::RunOfSource(KindOp kind, int running) {
    return running == 2 ? RunOfKind<S, 2>(kind) : RunOfKind<S, 1>(kind);
}

AQelDsp::Runs AQelDsp::SelectRun(SourceOp source, KindOp kind, int running) {
    switch (source) {
    case SourceOp::Buffer:
    case SourceOp::Noise:  // drawn into the module's buffer for the block
        return RunOfSource<SourceOp::Buffer>(kind, running);
    case SourceOp::LfoBuffer:
        return RunOfSource<SourceOp::LfoBuffer>(kind, running);
    case SourceOp::Oscillator:
        return RunOfSource<SourceOp::Oscillator>(kind, running);
    case SourceOp::Silence:
        return RunOfSource<SourceOp::Silence>(kind, running);
    }
    __builtin_unreachable();
}

// The routine of a module computed ahead: Whole runs its frames as the loop would, Split computes its oscillator
// in a tight loop and its kind after it. A pitch tracker is never computed ahead (its sends carry its pitch on each
// frame, which its buffer does not keep), nor a module the block pass has done. Every other kind is, by default:
// see dsp/ENGINE.md before adding one.
template <qeldsp::KindOp K>
static constexpr bool kComputedAhead = K != qeldsp::KindOp::Tracker && K != qeldsp::KindOp::DoneForBlock;

template <AQelDsp::SourceOp S, bool Split>
AQelDsp::AheadRun AQelDsp::AheadOfKind(KindOp kind) {
    const auto of = [](auto k) -> AheadRun {
        constexpr KindOp K = decltype(k)::value;
        if constexpr (!kComputedAhead<K>)
            return nullptr;
        else if constexpr (Split)
            return &AQelDsp::AheadSplit<S, K>;
        else
            return &AQelDsp::AheadWhole<S, K>;
    };
    switch (kind) {
    case KindOp::Pass:
        return of(std::integral_constant<KindOp, KindOp::Pass>{});
    case KindOp::Envelope:
        return of(std::integral_constant<KindOp, KindOp::Envelope>{});
    case KindOp::Tracker:
        return of(std::integral_constant<KindOp, KindOp::Tracker>{});
    case KindOp::DcOffset:
        return of(std::integral_constant<KindOp, KindOp::DcOffset>{});
    case KindOp::Power:
        return of(std::integral_constant<KindOp, KindOp::Power>{});
    case KindOp::Delay:
        return of(std::integral_constant<KindOp, KindOp::Delay>{});
    case KindOp::SampleHold:
        return of(std::integral_constant<KindOp, KindOp::SampleHold>{});
    case KindOp::Lowpass:
        return of(std::integral_constant<KindOp, KindOp::Lowpass>{});
    case KindOp::Highpass:
        return of(std::integral_constant<KindOp, KindOp::Highpass>{});
    case KindOp::Bandpass:
        return of(std::integral_constant<KindOp, KindOp::Bandpass>{});
    case KindOp::DoneForBlock:
        return of(std::integral_constant<KindOp, KindOp::DoneForBlock>{});
    }
    __builtin_unreachable();
}

AQelDsp::AheadRun AQelDsp::SelectAheadSplit(SourceOp source, KindOp kind) {
    return source == SourceOp::LfoBuffer ? AheadOfKind<SourceOp::LfoBuffer, true>(kind)
                                         : AheadOfKind<SourceOp::Buffer, true>(kind);
}

AQelDsp::AheadRun AQelDsp::SelectAheadWhole(SourceOp source, KindOp kind) {
    return source == SourceOp::Oscillator ? AheadOfKind<SourceOp::Oscillator, false>(kind)
                                          : AheadOfKind<SourceOp::Silence, false>(kind);
}
