// The category "Chorus": programs 22 to 29 of the bank.
//
// Programs 22, 23 and 26 sweep delay lines with a separate modulator module. The other five share one
// patch: M0, M3 and M4 take the stereo input and feed five delay voices (M1, M2, M5, M6, M7), each swept
// by its own internal LFO (oscFrequency its rate, initialPhase its depth, timeSamples its centre delay).
// "Thin Chorus" and "5-Delay Chorus2" are written as the cells in which they differ from the program
// their sheet names.
//
// Every field that a sheet leaves out holds the baseline, modules without a row included.
#include <iterator>

#include "presets/Baseline.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Chorus and Delay share this base unchanged (see Baseline.h), and here it only supplies the
// category name. PresetSheetOf takes the base as a template argument, so every sheet in this file
// is one type that falls back to the same compile-time base. The base's delaySliceLength of 0 is
// replaced by every Chorus sheet: 49152 for programs 22 and 23, 16384 for 26, and 9830 for the
// rest.
constexpr BaseSheet kChorusBase = baselineBase("Chorus");
using PresetSheet = PresetSheetOf<kChorusBase>;

// clang-format off
// Program 22
constexpr PresetSheet kRandomChorus{
    .name = "Random Chorus",
    .description = "A low-pass filtered noise is used to modulate the chorus's delay time. ",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one},
         .level = {f(0x3F, 0xE0, 0x00, 0x00, 1.75f), f(0x3F, 0xE0, 0x00, 0x00, 1.75f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modAudioInput, f(0xBF, 0xB3, 0x33, 0x33, -1.4f)},
         .level = {f(0x40, 0x20, 0x00, 0x00, 2.5f), f(0x40, 0x20, 0x00, 0x00, 2.5f)}},
        {.m = 4, .source = sourceNoise, .kind = kindLowpass, .filterFrequency = one, .filterQ = one,
         .slot0 = {2, modDelayTime, f(0x41, 0x20, 0x00, 0x00, 10.0f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Noise Cutoff Hz",
         .min = f(0x3A, 0x83, 0x12, 0x6F, 0.001f), .max = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .value = one,
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Filter Q Slope",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = one,
         .targets = {target(4, fieldSecondParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f), .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Neg  Feedback",
         .min = f(0xC3, 0x48, 0x00, 0x00, -200.0f), .max = zero, .value = f(0xC3, 0x0C, 0x00, 0x00, -140.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(1, fieldLevelLeft, f(0x3F, 0x33, 0x33, 0x33, 0.7f)),
                     target(1, fieldLevelRight, f(0x3F, 0x33, 0x33, 0x33, 0.7f))}},
    },
};

// Program 23
constexpr PresetSheet kSimpleChorus{
    .name = "Simple Chorus",
    .description = "Simple Chorus",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = one, .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0x25, 0xE3, 0x53, 0.16199999f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one},
         .level = {f(0x40, 0x26, 0x66, 0x66, 2.6f), f(0x40, 0x26, 0x66, 0x66, 2.6f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0xF2, 0x8C, 0xCE, 485.10004f),
         .slot0 = {1, modAudioInput, f(0xBF, 0x80, 0x00, 0x00, -1.0f)},
         .level = {f(0x40, 0x26, 0x66, 0x66, 2.6f), f(0x40, 0x26, 0x66, 0x66, 2.6f)}},
    },
    .sliders = {
        {.label = "LFO Freq hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "LFO Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0x81, 0x99, 0x99, 16.199999f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time  ms",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x30, 0x00, 0x00, 11.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = f(0xC3, 0x2F, 0x00, 0x00, -175.0f), .max = zero, .value = f(0xC2, 0xC8, 0x00, 0x00, -100.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x82, 0x00, 0x00, 260.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 24
constexpr PresetSheet kSlowDeepChorus{
    .name = "Slow, Deep Chorus",
    .description = "Slow, deep chorus",
    .delaySliceLength = 9830,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {1, modAudioInput, one},
         .slot1 = {2, modAudioInput, one},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f), f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f)}},
        {.m = 1, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0x51, 0x79, 0x9B, 837.9001f),
         .slot0 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f), f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f)}},
        {.m = 2, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0xAA, 0xE3, 0x34, 1367.1001f),
         .slot0 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f), f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f)}},
        {.m = 3, .source = sourceStereoInput, .kind = kindNone, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0xE2, 0x03, 0x34, 1808.1001f),
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f), f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f)}},
        {.m = 6, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x45, 0x0C, 0x91, 0x9A, 2249.1f),
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f), f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f)}},
        {.m = 7, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0x9F, 0xDC, 0xCD, 1278.9f),
         .slot0 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f), f(0x40, 0xDC, 0xCC, 0xCC, 6.8999996f)}},
    },
    .sliders = {
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(1, fieldPhase, one), target(2, fieldPhase, one), target(5, fieldPhase, one),
                     target(6, fieldPhase, one), target(7, fieldPhase, one)}},
        {.label = "LFO Rate Hz",
         .min = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(1, fieldFrequency, one),
                     target(2, fieldFrequency, f(0x3F, 0x12, 0x49, 0x24, 0.57142854f)),
                     target(5, fieldFrequency, f(0x3F, 0x36, 0xDB, 0x6E, 0.71428573f)),
                     target(6, fieldFrequency, f(0x3F, 0x5B, 0x6D, 0xB6, 0.8571428f)),
                     target(7, fieldFrequency, f(0x3F, 0x07, 0x50, 0x75, 0.5285714f))}},
        {.label = "LFO Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0x98, 0x00, 0x00, 19.0f),
         .targets = {target(1, fieldMainParam, one),
                     target(2, fieldMainParam, f(0x3F, 0xD0, 0xD7, 0x94, 1.6315789f)),
                     target(5, fieldMainParam, f(0x40, 0x0A, 0x1A, 0xF3, 2.1578948f)),
                     target(6, fieldMainParam, f(0x40, 0x2B, 0xCA, 0x1B, 2.6842105f)),
                     target(7, fieldMainParam, f(0x3F, 0xC3, 0x5E, 0x51, 1.5263158f))}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(1, fieldSlot1Amount, one),
                     target(2, fieldSlot0Amount, one), target(2, fieldSlot1Amount, one),
                     target(5, fieldSlot0Amount, one), target(5, fieldSlot1Amount, one),
                     target(6, fieldSlot0Amount, one), target(6, fieldSlot1Amount, one),
                     target(7, fieldSlot0Amount, one), target(7, fieldSlot1Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x44, 0x2C, 0x80, 0x00, 690.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .value = f(0x44, 0x2C, 0x80, 0x00, 690.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 25: the sheet of Program 24 with these cells changed.
constexpr PresetSheet kThinChorus = [] {
    // Copying the whole of program 24 keeps every cell not touched below. That includes rows 3 and
    // 4 with their zero routes and feed slots, each voice's slot amounts of 0.25, every slider
    // label and maximum, and the targets of sliders 0, 3, 4 and 5. The lambda is called at once to
    // initialise a constexpr object, so each step here runs at compile time, and every helper used
    // below must be usable in a constant expression.
    PresetSheet p = kSlowDeepChorus;
    // Both strings are replaced, so program 24's name and description do not come along with the
    // copy.
    p.name = "Thin Chorus";
    p.description = "Thin Chorus";
    // 9830 is program 24's length as well, so both programs use the same delay slice.
    p.delaySliceLength = 9830;
    // These six rows get 8.5 on both channels where program 24 had 6.9. Rows 3 and 4 are left out
    // and keep the baseline level of one. The 8.5 matches the 850 given to both mix sliders at the
    // end, the same hundredth that relates 690 to 6.9 in program 24.
    for (int m : {0, 1, 2, 5, 6, 7})
        setLevels(rowOf(p, m), f(0x41, 0x08, 0x00, 0x00, 8.5f), f(0x41, 0x08, 0x00, 0x00, 8.5f));
    // Each setVoice call passes the numbers that stand as oscFrequency, initialPhase and
    // timeSamples, in that order, in program 29's row for the same module, so program 25 ends up
    // with 29's five voices. For M1 the time of 485.1 samples is 11 ms at 44100 Hz (485.1 / 44100
    // = 0.011), against 837.9 samples (19 ms) in program 24, and the rate goes from 0.7 to one.
    setVoice(rowOf(p, 1), one, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
             f(0x43, 0xF2, 0x8C, 0xCE, 485.10004f));
    // 573.3 samples is 13 ms. The rate 0.4 and depth 0.2 are the ones program 24 already had for
    // M2, so of the three values only the time moves, down from 1367.1 samples (31 ms).
    setVoice(rowOf(p, 2), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
             f(0x44, 0x0F, 0x53, 0x33, 573.3f));
    // 749.7 samples is 17 ms. Program 24 had the same rate 0.5 and depth 0.2 here, with a time of
    // 1808.1 samples (41 ms).
    setVoice(rowOf(p, 5), f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
             f(0x44, 0x3B, 0x6C, 0xCD, 749.7f));
    // 837.9 samples is 19 ms, down from 2249.1 samples (51 ms) in program 24; rate 0.6 and depth
    // 0.2 are unchanged.
    setVoice(rowOf(p, 6), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
             f(0x44, 0x51, 0x79, 0x9B, 837.9001f));
    // 1014.3 samples is 23 ms, up from 1278.9 samples (29 ms) in program 24; rate 0.37 and depth
    // 0.2 are unchanged.
    setVoice(rowOf(p, 7), f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
             f(0x44, 0x7D, 0x93, 0x35, 1014.3001f));
    // Slider 1 keeps program 24's maximum of 2, but its minimum rises from 0.01 to 0.1.
    p.sliders[1].min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f);
    // With the value at one and M1's factor at one, each factor in the new list equals that
    // voice's oscFrequency set above (0.4, 0.5, 0.6, 0.37). Program 24's factors were the same
    // rates divided by its value of 0.7; for example, 0.4 / 0.7 = 0.5714.
    p.sliders[1].value = one;
    // The list names the same five modules and the same field as program 24's slider 1; only the
    // factors differ.
    setTargets(p.sliders[1], {target(1, fieldFrequency, one),
                              target(2, fieldFrequency, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)),
                              target(5, fieldFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                              target(6, fieldFrequency, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)),
                              target(7, fieldFrequency, f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f))});
    // 11 ms is M1's new centre delay, the 485.1 samples given to setVoice above.
    p.sliders[2].value = f(0x41, 0x30, 0x00, 0x00, 11.0f);
    // Each factor is a voice's new delay divided by M1's 11 ms: 13/11 = 1.1818, 17/11 = 1.5454,
    // 19/11 = 1.7272 and 23/11 = 2.0909. Multiplying 11 by each factor gives back, in ms, the
    // times passed to setVoice above.
    setTargets(p.sliders[2], {target(1, fieldMainParam, one),
                              target(2, fieldMainParam, f(0x3F, 0x97, 0x45, 0xD1, 1.1818181f)),
                              target(5, fieldMainParam, f(0x3F, 0xC5, 0xD1, 0x74, 1.5454545f)),
                              target(6, fieldMainParam, f(0x3F, 0xDD, 0x17, 0x46, 1.7272727f)),
                              target(7, fieldMainParam, f(0x40, 0x05, 0xD1, 0x74, 2.090909f))});
    // Wet and dry mix both go from 690 to 850, inside program 24's range of 0 to 1000. Slider 4
    // targets the levels of M1, M2, M5, M6 and M7, and slider 5 targets those of M0; all six of
    // those levels were set to 8.5 above.
    p.sliders[4].value = f(0x44, 0x54, 0x80, 0x00, 850.0f);
    p.sliders[5].value = f(0x44, 0x54, 0x80, 0x00, 850.0f);
    // Returned by value, so kThinChorus holds the finished copy and program 24's sheet is left as
    // it was.
    return p;
}();

// Program 26
constexpr PresetSheet k3DelayChorus{
    .name = "3-Delay Chorus",
    .description = "3-delay chorus",
    .delaySliceLength = 16384,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3D, 0x07, 0x2B, 0x02, 0.033f)},
         .slot1 = {2, modDelayTime, f(0x3D, 0x07, 0x2B, 0x02, 0.033f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .initialPhase = zero, .slot0 = {5, modDelayTime, f(0x3C, 0xF5, 0xC2, 0x8F, 0.03f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
        {.m = 6, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xA6, 0x66, 0x66, 1.3f), f(0x3F, 0xA6, 0x66, 0x66, 1.3f)}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "LFO Rate 1&2 hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "LFO Rate 3 (hz)",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "DelayMod 1&2",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x53, 0x33, 0x33, 3.3f),
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, f(0xBF, 0x80, 0x00, 0x00, -1.0f))}},
        {.label = "DelayMod Depth3",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00, 10.0f), .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x02, 0x00, 0x00, 130.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
    },
};

// Program 27
constexpr PresetSheet k5DelayChorus{
    .name = "5-Delay Chorus",
    .description = "Wide, 5-delay chorus",
    .delaySliceLength = 9830,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {1, modAudioInput, one},
         .slot1 = {2, modAudioInput, one},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 1, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = one,
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f),
         .timeSamples = f(0x44, 0xDC, 0x80, 0x01, 1764.0001f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 2, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33, 0.7f),
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f), .timeSamples = f(0x44, 0xA5, 0x60, 0x00, 1323.0f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceStereoInput, .kind = kindNone, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f),
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f), .timeSamples = f(0x44, 0xC0, 0xF0, 0x00, 1543.5f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 6, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x8C, 0xCC, 0xCC, 1.0999999f),
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f),
         .timeSamples = f(0x44, 0xF8, 0x10, 0x01, 1984.5001f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f),
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f),
         .timeSamples = f(0x44, 0xE2, 0x03, 0x34, 1808.1001f),
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = one,
         .targets = {target(1, fieldPhase, one), target(2, fieldPhase, one), target(5, fieldPhase, one),
                     target(6, fieldPhase, one), target(7, fieldPhase, one)}},
        {.label = "LFO Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(1, fieldFrequency, one), target(2, fieldFrequency, f(0x3F, 0x33, 0x33, 0x33, 0.7f)),
                     target(5, fieldFrequency, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)),
                     target(6, fieldFrequency, f(0x3F, 0x8C, 0xCC, 0xCC, 1.0999999f)),
                     target(7, fieldFrequency, f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f))}},
        {.label = "LFO Delay ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, f(0x3F, 0x40, 0x00, 0x00, 0.75f)),
                     target(5, fieldMainParam, f(0x3F, 0x60, 0x00, 0x00, 0.875f)),
                     target(6, fieldMainParam, f(0x3F, 0x90, 0x00, 0x00, 1.125f)),
                     target(7, fieldMainParam, f(0x3F, 0x83, 0x33, 0x33, 1.025f))}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 28: the sheet of Program 27 with these cells changed.
constexpr PresetSheet k5DelayChorus2 = [] {
    // This starts from the whole of program 27 and keeps module rows 3 and 4, every slider range,
    // the targets of every slider, and the unused slider 5. As with program 25, the lambda runs at
    // compile time.
    PresetSheet p = k5DelayChorus;
    p.name = "5-Delay Chorus2";
    p.description = "5-delay chorus";
    // 9830 is program 27's length too.
    p.delaySliceLength = 9830;
    // M0 takes the stereo input and is the row the Dry Mix slider (index 4) targets; its level
    // goes from 2.0 to 2.5, matching the 250 that slider gets below.
    setLevels(rowOf(p, 0), f(0x40, 0x20, 0x00, 0x00, 2.5f), f(0x40, 0x20, 0x00, 0x00, 2.5f));
    // The five delay voices go from 2.0 to 1.6, matching the 160 set on the Wet Mix slider (index
    // 3) below.
    for (int m : {1, 2, 5, 6, 7})
        setLevels(rowOf(p, m), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f));
    // Of the three values, only the depth changes: it goes from 0.01 to 0.08 on each of the five
    // voices, and the rates and times passed are program 27's own. 1764 samples is 40 ms at 44100
    // Hz, which is the value of slider 2 (LFO Delay ms) in program 27.
    setVoice(rowOf(p, 1), one, f(0x3D, 0xA3, 0xD7, 0x0A, 0.08f), f(0x44, 0xDC, 0x80, 0x01, 1764.0001f));
    // 1323 samples is 30 ms, which is 40 ms times slider 2's factor of 0.75 for M2.
    setVoice(rowOf(p, 2), f(0x3F, 0x33, 0x33, 0x33, 0.7f), f(0x3D, 0xA3, 0xD7, 0x0A, 0.08f),
             f(0x44, 0xA5, 0x60, 0x00, 1323.0f));
    // 1543.5 samples is 35 ms, which is 40 × 0.875.
    setVoice(rowOf(p, 5), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3D, 0xA3, 0xD7, 0x0A, 0.08f),
             f(0x44, 0xC0, 0xF0, 0x00, 1543.5f));
    // 1984.5 samples is 45 ms, which is 40 × 1.125.
    setVoice(rowOf(p, 6), f(0x3F, 0x8C, 0xCC, 0xCC, 1.0999999f), f(0x3D, 0xA3, 0xD7, 0x0A, 0.08f),
             f(0x44, 0xF8, 0x10, 0x01, 1984.5001f));
    // 1808.1 samples is 41 ms, which is 40 × 1.025.
    setVoice(rowOf(p, 7), f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f), f(0x3D, 0xA3, 0xD7, 0x0A, 0.08f),
             f(0x44, 0xE2, 0x03, 0x34, 1808.1001f));
    // The depth slider goes from one to 8, matching the 0.08 depth written into the voices above,
    // just as program 27's value of one matched its 0.01. Its range of 0 to 30 and its targets are
    // kept.
    p.sliders[0].value = f(0x41, 0x00, 0x00, 0x00, 8.0f);
    // Sliders 1 and 2 take the labels that programs 24 and 29 use for the same roles; their
    // ranges, values and targets stay as in program 27.
    p.sliders[1].label = "LFO Rate Hz";
    p.sliders[2].label = "LFO Time ms";
    // Wet mix goes from 200 to 160, inside the range of 0 to 300.
    p.sliders[3].value = f(0x43, 0x20, 0x00, 0x00, 160.0f);
    // Dry mix goes from 200 to 250.
    p.sliders[4].value = f(0x43, 0x7A, 0x00, 0x00, 250.0f);
    return p;
}();

// Program 29
constexpr PresetSheet k5DelayChorus3{
    .name = "5-Delay Chorus3",
    .description = "5-delay chorus",
    .delaySliceLength = 9830,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {1, modAudioInput, one},
         .slot1 = {2, modAudioInput, one},
         .level = {f(0x40, 0x99, 0x99, 0x99, 4.7999997f), f(0x40, 0x99, 0x99, 0x99, 4.7999997f)}},
        {.m = 1, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = one,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x43, 0xF2, 0x8C, 0xCE, 485.10004f),
         .slot0 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xB0, 0x00, 0x00, 5.5f), f(0x40, 0xB0, 0x00, 0x00, 5.5f)}},
        {.m = 2, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0x0F, 0x53, 0x33, 573.3f),
         .slot0 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xB0, 0x00, 0x00, 5.5f), f(0x40, 0xB0, 0x00, 0x00, 5.5f)}},
        {.m = 3, .source = sourceStereoInput, .kind = kindNone, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0x3B, 0x6C, 0xCD, 749.7f),
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xB0, 0x00, 0x00, 5.5f), f(0x40, 0xB0, 0x00, 0x00, 5.5f)}},
        {.m = 6, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99, 0.59999996f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0x51, 0x79, 0x9B, 837.9001f),
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xB0, 0x00, 0x00, 5.5f), f(0x40, 0xB0, 0x00, 0x00, 5.5f)}},
        {.m = 7, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f),
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .timeSamples = f(0x44, 0x7D, 0x93, 0x35, 1014.3001f),
         .slot0 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .level = {f(0x40, 0xB0, 0x00, 0x00, 5.5f), f(0x40, 0xB0, 0x00, 0x00, 5.5f)}},
    },
    .sliders = {
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one),
                     target(5, fieldSlot0Amount, one), target(6, fieldSlot0Amount, one),
                     target(7, fieldSlot0Amount, one)}},
        {.label = "LFO Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(1, fieldFrequency, one),
                     target(2, fieldFrequency, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)),
                     target(5, fieldFrequency, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                     target(6, fieldFrequency, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)),
                     target(7, fieldFrequency, f(0x3E, 0xBD, 0x70, 0xA3, 0.36999997f))}},
        {.label = "LFO Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0x30, 0x00, 0x00, 11.0f),
         .targets = {target(1, fieldMainParam, one),
                     target(2, fieldMainParam, f(0x3F, 0x97, 0x45, 0xD1, 1.1818181f)),
                     target(5, fieldMainParam, f(0x3F, 0xC5, 0xD1, 0x74, 1.5454545f)),
                     target(6, fieldMainParam, f(0x3F, 0xDD, 0x17, 0x46, 1.7272727f)),
                     target(7, fieldMainParam, f(0x40, 0x05, 0xD1, 0x74, 2.090909f))}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00, 600.0f), .value = f(0x44, 0x09, 0x80, 0x00, 550.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00, 600.0f), .value = f(0x43, 0xF0, 0x00, 0x00, 480.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// The array is in bank order within the category: entry i is program 22 + i, as the sheet comments
// number them. That places kThinChorus and k5DelayChorus2 right after the sheets they copy.
constexpr const PresetSheet* kChorus[] = {
    &kRandomChorus, &kSimpleChorus, &kSlowDeepChorus, &kThinChorus,
    &k3DelayChorus, &k5DelayChorus, &k5DelayChorus2, &k5DelayChorus3,
};
// Categories.h gives Chorus 8 programs starting at 22, so adding or removing a sheet here without
// changing that row stops the build at this assertion.
static_assert(std::size(kChorus) == 8);
// wellFormed is evaluated at compile time over all eight sheets, so a sheet it rejects stops the
// build instead of reaching the bank.
static_assert(wellFormed(kChorus));
// clang-format on

}  // namespace
}  // namespace presets

// The signature matches PresetLoader in Categories.h, and the function appears in that file's
// Chorus row with a first program of 22. It has external linkage, while kChorus and the sheets
// stay inside this file's anonymous namespace.
long LoadChorusPresets(ourSettingsRecord* bank, long first) {
    // Whatever writeCategory returns is handed back to the caller unchanged.
    return presets::writeCategory(bank, first, presets::kChorus);
}
