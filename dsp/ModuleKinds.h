// The table of what a module's frame can start from (its source) and what it does to the sample (its kind), as the
// engine plans a block, and the record's source and kind codes mapped onto them. The engine tests a record's code
// itself only where these enums name several codes alike and it must tell them apart: the waveform of an oscillator
// (ModulePlan::waveform, and the tests of the internal LFO's code), which input an input module copies (the block
// pass), whether a module has a signal of its own (sourceNone and the internal LFO have none; a code that names no
// source is Silence yet has one), and the quantizer and the phase skew (Pass, with kindNone and codes that name no
// kind); besides, the pitch tracker tests the oscillator codes for its compiled form (PitchTracker.inl).
// dsp/ENGINE.md lists them.
//
// Every switch over SourceOp or KindOp names each value and has no `default:`, and the compile-time chains over a
// source or kind in the frame's routine (ModuleSample) end in a static_assert: the engine is compiled with
// -Werror=switch, so a value added to this table and forgotten by one of them is a compile error. Tests of single
// values (the plan's path conditions) are not named, nor the filter chains of Stages.h, which take any filter kind
// but low-pass and high-pass as band-pass: dsp/ENGINE.md says which to check.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"

namespace qeldsp {

enum class SourceOp : std::uint8_t {
    Silence,     // no source (sourceNone, and codes that name no source, which still count as a signal of their own)
    Buffer,      // the module's buffer: its input, or its oscillator or frames computed ahead
    Oscillator,  // sine, triangle, square, sawtooth or the internal LFO, stepped frame by frame; the plan keeps the
                 // code (ModulePlan::waveform), and a code no waveform switch knows reaches the internal LFO's case
                 // there, but none of the LFO's own tests (dsp/ENGINE.md)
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
