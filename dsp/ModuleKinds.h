// The table of what a module's frame can start from (its source) and what it does to the sample (its kind), as the
// engine plans a block. The record's codes map onto them here and nowhere else.
//
// Every switch over SourceOp or KindOp names each value and has no `default:`, and every compile-time chain over a
// kind ends in a static_assert: the engine is compiled with -Werror=switch, so a value added to this table and
// forgotten by any path is a compile error, never a module that silently passes its input through.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"

namespace qeldsp {

enum class SourceOp : std::uint8_t {
    Silence,     // no source (sourceNone, and codes that name no source)
    Buffer,      // the module's buffer: its input, or its oscillator computed ahead
    Oscillator,  // sine, triangle, square, sawtooth or the internal LFO, stepped frame by frame
    Noise,       // drawn into the module's buffer for the block, then read like Buffer
    LfoBuffer,   // an internal LFO computed ahead: its buffer holds the time modulation of each frame
};

enum class KindOp : std::uint8_t {
    Pass,  // the sample goes on as it is (also the quantizer and the phase skew, which act in the oscillator)
    Envelope,
    Tracker,
    DcOffset,
    Power,
    Delay,
    SampleHold,
    Lowpass,
    Highpass,
    Bandpass,
    DoneForBlock,  // the block pass has already processed the module's buffer
};

// The source a record's source code starts from.
constexpr SourceOp sourceOpOf(std::uint16_t code) {
    switch (code) {
    case sourceLeftInput:
    case sourceRightInput:
    case sourceMonoInput:
    case sourceStereoInput:
        return SourceOp::Buffer;
    case sourceSine:
    case sourceTriangle:
    case sourceSquare:
    case sourceSawtooth:
    case sourceInternalLfo:
        return SourceOp::Oscillator;
    case sourceNoise:
        return SourceOp::Noise;
    default:  // a record may hold any code: none of these is a source
        return SourceOp::Silence;
    }
}

// The kind a record's kind code runs.
constexpr KindOp kindOpOf(std::uint16_t code) {
    switch (code) {
    case kindEnvelopeFollower:
        return KindOp::Envelope;
    case kindPitchTracker:
        return KindOp::Tracker;
    case kindDcOffset:
        return KindOp::DcOffset;
    case kindPower:
        return KindOp::Power;
    case kindDelay:
        return KindOp::Delay;
    case kindSampleHold:
        return KindOp::SampleHold;
    case kindLowpass:
        return KindOp::Lowpass;
    case kindHighpass:
        return KindOp::Highpass;
    case kindBandpass:
        return KindOp::Bandpass;
    default:  // the quantizer and the phase skew act in the oscillator; other codes pass the sample
        return KindOp::Pass;
    }
}

constexpr bool isFilter(KindOp k) { return k == KindOp::Lowpass || k == KindOp::Highpass || k == KindOp::Bandpass; }

// A kind that no branch of a compile-time chain handled: names the fault at compile time.
template <KindOp K>
inline constexpr bool kUnhandledKind = false;

}  // namespace qeldsp
