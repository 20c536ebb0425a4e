// The category "Pitch Track": programs 201 to 209 of the bank.
//
// Every program measures the pitch of the input with one or more pitch trackers, which reach no output bus,
// and hands the tracked pitch through modFrequency or modFilterFrequency slots to a sine oscillator or to
// the centre of a bandpass on noise or on the input. The module fields hold what plays until a slider
// moves, also where a slider's own value would write something else ("Dry Mix" of "PitchTrack->RingMod",
// "Power Distort" of "Slide Whistle", the tracker intervals of "Theremin").
//
// Every field that a sheet leaves out holds the template of TrackRandomTonesBase.h.
#include <iterator>

#include "presets/PresetSheet.h"
#include "presets/Presets.h"
#include "presets/TrackRandomTonesBase.h"

namespace presets {
namespace {

// The base is a template argument of PresetSheetOf, so it must be a constant expression; that is
// why it is constexpr. All nine sheets below share this one alias, so a change to the base reaches
// every program at once, in whatever fields that program leaves unset. "Pitch Track" is the only
// argument this file gives trackRandomTonesBase.
constexpr BaseSheet kPitchTrackBase = trackRandomTonesBase("Pitch Track");
using PresetSheet = PresetSheetOf<kPitchTrackBase>;

// clang-format off

// Program 201
constexpr PresetSheet kCalliope{
    .name = "Calliope",
    .description = "We slowly pitch track a monophonic input, frequency modulate a squared-off sine wave and "
                   "frequency quantize it. Filtered noise is added.",
    .modules = {
        {.m = 0, .source = sourceMonoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x45, 0x5C, 0x80, 0x01, 3528.0002f),
         .slot0 = {1, modFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .slot1 = {4, modFilterFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceSine, .kind = kindQuantizer, .oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f),
         .quantizeStep = one, .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindPower, .powerExponent = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .level = {f(0x3E, 0x80, 0x00, 0x00, 0.25f), f(0x3E, 0x80, 0x00, 0x00, 0.25f)}},
        {.m = 4, .source = sourceNoise, .kind = kindBandpass, .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .filterQ = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .level = {f(0x40, 0xE0, 0x00, 0x00, 7.0f), f(0x40, 0xE0, 0x00, 0x00, 7.0f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo  Hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  Hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "PitchTrk Int ms", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f), .targets = {target(0, fieldPhase, one)}},
        {.label = "Pitch Scale", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, one)}},
        {.label = "Tone Volume", .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Noise Volume", .min = zero, .max = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .value = f(0x44, 0x2F, 0x00, 0x00, 700.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 202
constexpr PresetSheet kPitchTrackBandpass{
    .name = "PitchTrack Bandpass",
    .description = "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), and use it to "
                   "sweep the bandpass filter frequency.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x89, 0xD0, 0x00, 1102.5f),
         .slot0 = {1, modFilterFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindBandpass, .filterFrequency = one,
         .filterQ = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .level = {f(0x40, 0x20, 0x00, 0x00, 2.5f), f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone},
    },
    .sliders = {
        {.label = "PitchTrk Lo  Hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  Hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "FilterFrq Scale", .min = zero, .max = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Filter Q", .min = one, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 203
constexpr PresetSheet kPitchTrackWhistle{
    .name = "PitchTrack Whistle",
    .description = "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), and sweep the "
                   "filter freq of white noise, resulting in a whistled sound.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modFilterFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceNoise, .kind = kindBandpass, .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .filterQ = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .level = {f(0x41, 0x00, 0x00, 0x00, 8.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x25, 0x60, 0x00, 2646.0f),
         .level = {f(0x3E, 0xF3, 0x33, 0x33, 0.475f), f(0x3F, 0xF3, 0x33, 0x33, 1.9f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo  hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "FilterFrq Scale", .min = zero, .max = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Filter Q", .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f), .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, f(0x3E, 0x80, 0x00, 0x00, 0.25f))}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x3E, 0x00, 0x00, 190.0f),
         .targets = {target(2, fieldLevelRight, one), target(2, fieldLevelLeft, f(0x3E, 0x80, 0x00, 0x00, 0.25f))}},
    },
};

// Program 204
constexpr PresetSheet kPitchTrackWhistle2{
    .name = "PitchTrack Whistle2",
    .description = "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale = 400), and sweep the "
                   "filter freq of white noise, resulting in a whistled sound.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modFilterFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceNoise, .kind = kindBandpass, .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .filterQ = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .level = {f(0x40, 0x99, 0x99, 0x99, 4.7999997f), f(0x40, 0x99, 0x99, 0x99, 4.7999997f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x25, 0x60, 0x00, 2646.0f),
         .level = {f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo  hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "FilterFrq Scale", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Filter Q", .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f), .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xF0, 0x00, 0x00, 480.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 205
constexpr PresetSheet kPitchTrackRingMod{
    .name = "PitchTrack->RingMod",
    .description = "This pitch-tracks a monophonic signal and uses the result to modulate a ring modulation "
                   "oscillator, resulting in ring mod that follows the original pitch.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modFrequency, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceSine, .kind = kindNone, .oscFrequency = one, .slot0 = {2, modRing, one},
         .route = {0, 0}},
        {.m = 2, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xB3, 0x33, 0x33, 1.4f), f(0x3F, 0xB3, 0x33, 0x33, 1.4f)}},
        // The levels play until "Dry Mix" (stored 37.52) moves.
        {.m = 4, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3E, 0xC0, 0x00, 0x00, 0.375f), f(0x3E, 0xC0, 0x00, 0x00, 0.375f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "PitchTrk Int ms", .min = f(0x41, 0x70, 0x00, 0x00, 15.0f), .max = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .targets = {target(0, fieldPhase, one)}},
        {.label = "Freq Mod Depth", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f), .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x0C, 0x00, 0x00, 140.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .value = f(0x42, 0x16, 0x14, 0x7B, 37.52f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 206
constexpr PresetSheet kPitchTrkWhistleVib{
    .name = "PitchTrk Whistle+Vib",
    .description = "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale= 400),  sweep the noise "
                   "filter freq and add vibrato, resulting in a musical saw.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modFilterFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceNoise, .kind = kindBandpass, .filterFrequency = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .filterQ = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .level = {f(0x40, 0xA0, 0x00, 0x00, 5.0f), f(0x40, 0xA0, 0x00, 0x00, 5.0f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .slot0 = {1, modFilterFrequency, f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x25, 0x60, 0x00, 2646.0f),
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
    },
    .sliders = {
        {.label = "PitchTrk Lo  hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "FilterFrq Scale", .min = zero, .max = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Filter Q", .min = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f), .targets = {target(1, fieldSecondParam, one)}},
        {.label = "Vibrato Depth", .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .value = f(0x41, 0x20, 0x00, 0x00, 10.0f), .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x44, 0x2F, 0x00, 0x00, 700.0f),
         .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(5, fieldLevelLeft, f(0x3E, 0x99, 0x99, 0x9A, 0.3f)),
                     target(5, fieldLevelRight, f(0x3E, 0x99, 0x99, 0x9A, 0.3f))}},
    },
};

// Program 207
constexpr PresetSheet kSlideWhistle{
    .name = "Slide Whistle",
    .description = "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope "
                   "Follower controls the amplitude.",
    .modules = {
        {.m = 0, .source = sourceMonoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)},
         .slot1 = {2, modFilterFrequency, f(0x40, 0x80, 0x00, 0x00, 4.0f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        // The exponent plays until "Power Distort" (stored 0.75) moves.
        {.m = 1, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f),
         .powerExponent = f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f)},
        {.m = 2, .source = sourceNoise, .kind = kindBandpass, .filterFrequency = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .filterQ = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .level = {f(0x41, 0x00, 0x00, 0x00, 8.0f), f(0x41, 0x00, 0x00, 0x00, 8.0f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .slot0 = {1, modFrequency, f(0x3C, 0x23, 0xD7, 0x0A, 0.01f)}, .route = {0, 0}},
        {.m = 5, .source = sourceMonoInput, .kind = kindDelay, .timeSamples = f(0x44, 0xDC, 0x80, 0x01, 1764.0001f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindEnvelopeFollower, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .envelopeDecay = f(0x3F, 0x7F, 0xBB, 0x5D, 0.9989527f),
         .envelopeThreshold = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f), .slot0 = {1, modAmplitude, one},
         .slot1 = {2, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "PitchTrk Lo  Hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  Hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f), .targets = {target(0, fieldSecondParam, one)}},
        {.label = "Pitch Scale %", .min = zero, .max = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .value = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, one)}},
        {.label = "Power Distort", .min = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x40, 0x00, 0x00, 0.75f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Tone Volume", .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Noise Volume", .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x44, 0x48, 0x00, 0x00, 800.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 208: the stored intervals play until "PitchTrk Int ms" (stored 31.04) moves.
constexpr PresetSheet kTheremin{
    .name = "Theremin",
    .description = "We pitch track the input at 4 different intervals (to smooth the tracking) and frequency "
                   "modulate a slightly distorted sine wave.",
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0xAA, 0xE3, 0x34, 1367.1001f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0xCB, 0xF6, 0x67, 1631.7001f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 2, .source = sourceSine, .kind = kindPhaseSkew, .oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f),
         .skewAmount = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f),
         .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0xED, 0x96, 0xB8, 1900.71f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x45, 0x12, 0x5B, 0x5C, 2341.71f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 6, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .slot0 = {2, modFrequency, f(0x3D, 0x75, 0xC2, 0x8F, 0.06f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "PitchTrk Lo hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one), target(4, fieldMainParam, one),
                     target(5, fieldMainParam, one)}},
        {.label = "PitchTrk Hi hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one),
                     target(4, fieldSecondParam, one), target(5, fieldSecondParam, one)}},
        {.label = "PitchTrk Int ms", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x41, 0xF8, 0x51, 0xEC, 31.04f),
         .targets = {target(0, fieldPhase, one), target(1, fieldPhase, f(0x3F, 0x98, 0xC6, 0x32, 1.1935484f)),
                     target(4, fieldPhase, f(0x3F, 0xB1, 0x8C, 0x63, 1.3870968f)),
                     target(5, fieldPhase, f(0x3F, 0xDA, 0xD6, 0xB6, 1.7096775f))}},
        {.label = "Pitch Scale %", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(1, fieldSlot0Amount, one),
                     target(4, fieldSlot0Amount, one), target(5, fieldSlot0Amount, one)}},
        {.label = "Vibrato Depth", .min = zero, .max = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .value = f(0x40, 0xC0, 0x00, 0x00, 6.0f), .targets = {target(6, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// Program 209
constexpr PresetSheet kThereminEnvFol{
    .name = "Theremin+EnvFol",
    .description = "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope "
                   "Follower controls the amplitude.",
    .modules = {
        {.m = 0, .source = sourceMonoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x89, 0xD0, 0x00, 1102.5f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0x00, 0x00, 0x00, 0.5f)}},
        {.m = 1, .source = sourceMonoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0xA5, 0x60, 0x00, 1323.0f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 2, .source = sourceSine, .kind = kindPhaseSkew, .oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f),
         .skewAmount = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f),
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 3, .source = sourceMonoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceMonoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0xC0, 0xF0, 0x00, 1543.5f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 5, .source = sourceMonoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0xEA, 0x48, 0x00, 1874.25f),
         .slot0 = {2, modFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 6, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xC0, 0x00, 0x00, 6.0f),
         .slot0 = {2, modFrequency, f(0x3D, 0x4C, 0xCC, 0xCC, 0.049999997f)}, .route = {0, 0}},
        {.m = 7, .source = sourceNone, .kind = kindEnvelopeFollower, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .envelopeDecay = f(0x3F, 0x7F, 0xBB, 0x5D, 0.9989527f),
         .envelopeThreshold = f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f), .slot0 = {2, modAmplitude, one}, .route = {0, 0},
         .level = {f(0x3F, 0x00, 0x00, 0x00, 0.5f), one}},
    },
    .sliders = {
        {.label = "PitchTrk Lo  Hz", .min = f(0x42, 0x48, 0x00, 0x00, 50.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldMainParam, one), target(1, fieldMainParam, one), target(4, fieldMainParam, one),
                     target(5, fieldMainParam, one)}},
        {.label = "PitchTrk Hi  Hz", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(0, fieldSecondParam, one), target(1, fieldSecondParam, one),
                     target(4, fieldSecondParam, one), target(5, fieldSecondParam, one)}},
        {.label = "PitchTrk Int ms", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(0, fieldPhase, one), target(1, fieldPhase, f(0x3F, 0x99, 0x99, 0x9A, 1.2f)),
                     target(4, fieldPhase, f(0x3F, 0xB3, 0x33, 0x33, 1.4f)),
                     target(5, fieldPhase, f(0x3F, 0xD9, 0x99, 0x9A, 1.7f)),
                     target(3, fieldMainParam, f(0x40, 0x99, 0x99, 0x9A, 4.8f))}},
        {.label = "Pitch Scale %", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(1, fieldSlot0Amount, one),
                     target(4, fieldSlot0Amount, one), target(5, fieldSlot0Amount, one)}},
        {.label = "Vibrato Depth", .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .targets = {target(6, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// clang-format on

constexpr const PresetSheet* kPitchTrack[] = {
    &kCalliope,           &kPitchTrackBandpass, &kPitchTrackWhistle, &kPitchTrackWhistle2, &kPitchTrackRingMod,
    &kPitchTrkWhistleVib, &kSlideWhistle,       &kTheremin,          &kThereminEnvFol,
};
// The count is checked while compiling. Programs 201 to 209 inclusive make 209 - 201 + 1 = 9, and
// the array lists the sheets in the order of their "Program" labels. Adding or dropping a sheet,
// without also changing this number, stops the build. Adding a sheet also means checking that the
// "Program" labels still match its place in the array.
static_assert(std::size(kPitchTrack) == 9);
// wellFormed runs inside a static_assert, so the compiler evaluates it over every pointer in
// kPitchTrack. A sheet it rejects becomes a build error, not a fault at load time. This works
// because each sheet is a constexpr object with static storage in the unnamed namespace, so its
// address is a constant expression. It also means wellFormed must stay callable in a constant
// expression.
static_assert(wellFormed(kPitchTrack));

}  // namespace
}  // namespace presets

// This is the one entry point the file exposes. It sits outside namespace presets, so callers need
// only ourSettingsRecord and no preset types. It takes the bank and the index `first`. Whatever
// long writeCategory returns comes back unchanged; this function adds no checks of its own on
// `bank` or `first`.
long LoadPitchTrackPresets(ourSettingsRecord* bank, long first) {
    // The whole array is passed, not a pointer to its first element, so the nine-sheet count
    // travels with it. Nothing here reorders or filters the sheets. The call gets them in the
    // order of the array.
    return presets::writeCategory(bank, first, presets::kPitchTrack);
}
