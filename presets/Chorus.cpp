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

#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Program 22
constexpr PresetSheet kRandomChorus{
    .name = "Random Chorus",
    .description = "A low-pass filtered noise is used to modulate the chorus's delay time. ",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one},
         .level = {f(0x3F, 0xE0, 0x00, 0x00) /* 1.75 */, f(0x3F, 0xE0, 0x00, 0x00) /* 1.75 */}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x44, 0x5C, 0x80, 0x01) /* 882.00006 */,
         .slot0 = {1, modAudioInput, f(0xBF, 0xB3, 0x33, 0x33) /* -1.4 */},
         .level = {f(0x40, 0x20, 0x00, 0x00) /* 2.5 */, f(0x40, 0x20, 0x00, 0x00) /* 2.5 */}},
        {.m = 4, .source = sourceNoise, .kind = kindLowpass, .filterFrequency = one, .filterQ = one,
         .slot0 = {2, modDelayTime, f(0x41, 0x20, 0x00, 0x00) /* 10 */}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Noise Cutoff Hz",
         .min = f(0x3A, 0x83, 0x12, 0x6F) /* 0.001 */, .max = f(0x40, 0xA0, 0x00, 0x00) /* 5 */, .value = one,
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Filter Q Slope",
         .min = zero, .max = f(0x42, 0x48, 0x00, 0x00) /* 50 */, .value = one,
         .targets = {target(4, fieldSecondParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x44, 0xFA, 0x00, 0x00) /* 2000 */, .value = f(0x44, 0x7A, 0x00, 0x00) /* 1000 */,
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Neg  Feedback",
         .min = f(0xC3, 0x48, 0x00, 0x00) /* -200 */, .max = zero, .value = f(0xC3, 0x0C, 0x00, 0x00) /* -140 */,
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00) /* 30 */, .value = f(0x41, 0xA0, 0x00, 0x00) /* 20 */,
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00) /* 300 */, .value = f(0x43, 0x7A, 0x00, 0x00) /* 250 */,
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(1, fieldLevelLeft, f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */),
                     target(1, fieldLevelRight, f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */)}},
    },
};

// Program 23
constexpr PresetSheet kSimpleChorus{
    .name = "Simple Chorus",
    .description = "Simple Chorus",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = one, .initialPhase = zero,
         .slot0 = {2, modDelayTime, f(0x3E, 0x25, 0xE3, 0x53) /* 0.16199999 */}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one},
         .level = {f(0x40, 0x26, 0x66, 0x66) /* 2.6 */, f(0x40, 0x26, 0x66, 0x66) /* 2.6 */}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0xF2, 0x8C, 0xCE) /* 485.10004 */,
         .slot0 = {1, modAudioInput, f(0xBF, 0x80, 0x00, 0x00) /* -1 */},
         .level = {f(0x40, 0x26, 0x66, 0x66) /* 2.6 */, f(0x40, 0x26, 0x66, 0x66) /* 2.6 */}},
    },
    .sliders = {
        {.label = "LFO Freq hz",
         .min = f(0x3C, 0xF5, 0xC2, 0x8F) /* 0.03 */, .max = f(0x40, 0x00, 0x00, 0x00) /* 2 */, .value = one,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "LFO Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00) /* 100 */, .value = f(0x41, 0x81, 0x99, 0x99) /* 16.199999 */,
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time  ms",
         .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00) /* 20 */, .value = f(0x41, 0x30, 0x00, 0x00) /* 11 */,
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = f(0xC3, 0x2F, 0x00, 0x00) /* -175 */, .max = zero, .value = f(0xC2, 0xC8, 0x00, 0x00) /* -100 */,
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00) /* 400 */, .value = f(0x43, 0x82, 0x00, 0x00) /* 260 */,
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
         .level = {f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */, f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */}},
        {.m = 1, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0x51, 0x79, 0x9B) /* 837.9001 */,
         .slot0 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .slot1 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */, f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */}},
        {.m = 2, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC) /* 0.39999998 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0xAA, 0xE3, 0x34) /* 1367.1001 */,
         .slot0 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .slot1 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */, f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */}},
        {.m = 3, .source = sourceStereoInput, .kind = kindNone, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00) /* 0.5 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0xE2, 0x03, 0x34) /* 1808.1001 */,
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .slot1 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */, f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */}},
        {.m = 6, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x45, 0x0C, 0x91, 0x9A) /* 2249.1 */,
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .slot1 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */, f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */}},
        {.m = 7, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0x9F, 0xDC, 0xCD) /* 1278.9 */,
         .slot0 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .slot1 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */, f(0x40, 0xDC, 0xCC, 0xCC) /* 6.8999996 */}},
    },
    .sliders = {
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00) /* 100 */, .value = f(0x41, 0xA0, 0x00, 0x00) /* 20 */,
         .targets = {target(1, fieldPhase, one), target(2, fieldPhase, one), target(5, fieldPhase, one),
                     target(6, fieldPhase, one), target(7, fieldPhase, one)}},
        {.label = "LFO Rate Hz",
         .min = f(0x3C, 0x23, 0xD7, 0x0A) /* 0.01 */, .max = f(0x40, 0x00, 0x00, 0x00) /* 2 */,
         .value = f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */,
         .targets = {target(1, fieldFrequency, one),
                     target(2, fieldFrequency, f(0x3F, 0x12, 0x49, 0x24) /* 0.57142854 */),
                     target(5, fieldFrequency, f(0x3F, 0x36, 0xDB, 0x6E) /* 0.71428573 */),
                     target(6, fieldFrequency, f(0x3F, 0x5B, 0x6D, 0xB6) /* 0.8571428 */),
                     target(7, fieldFrequency, f(0x3F, 0x07, 0x50, 0x75) /* 0.5285714 */)}},
        {.label = "LFO Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00) /* 100 */, .value = f(0x41, 0x98, 0x00, 0x00) /* 19 */,
         .targets = {target(1, fieldMainParam, one),
                     target(2, fieldMainParam, f(0x3F, 0xD0, 0xD7, 0x94) /* 1.6315789 */),
                     target(5, fieldMainParam, f(0x40, 0x0A, 0x1A, 0xF3) /* 2.1578948 */),
                     target(6, fieldMainParam, f(0x40, 0x2B, 0xCA, 0x1B) /* 2.6842105 */),
                     target(7, fieldMainParam, f(0x3F, 0xC3, 0x5E, 0x51) /* 1.5263158 */)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00) /* 100 */, .value = f(0x41, 0xC8, 0x00, 0x00) /* 25 */,
         .targets = {target(1, fieldSlot0Amount, one), target(1, fieldSlot1Amount, one),
                     target(2, fieldSlot0Amount, one), target(2, fieldSlot1Amount, one),
                     target(5, fieldSlot0Amount, one), target(5, fieldSlot1Amount, one),
                     target(6, fieldSlot0Amount, one), target(6, fieldSlot1Amount, one),
                     target(7, fieldSlot0Amount, one), target(7, fieldSlot1Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00) /* 1000 */, .value = f(0x44, 0x2C, 0x80, 0x00) /* 690 */,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00) /* 1000 */, .value = f(0x44, 0x2C, 0x80, 0x00) /* 690 */,
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 25: the sheet of Program 24 with these cells changed.
constexpr PresetSheet kThinChorus = [] {
    PresetSheet p = kSlowDeepChorus;
    p.name = "Thin Chorus";
    p.description = "Thin Chorus";
    p.delaySliceLength = 9830;
    for (int m : {0, 1, 2, 5, 6, 7})
        setLevels(rowOf(p, m), f(0x41, 0x08, 0x00, 0x00) /* 8.5 */, f(0x41, 0x08, 0x00, 0x00) /* 8.5 */);
    setVoice(rowOf(p, 1), one, f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
             f(0x43, 0xF2, 0x8C, 0xCE) /* 485.10004 */);
    setVoice(rowOf(p, 2), f(0x3E, 0xCC, 0xCC, 0xCC) /* 0.39999998 */, f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
             f(0x44, 0x0F, 0x53, 0x33) /* 573.3 */);
    setVoice(rowOf(p, 5), f(0x3F, 0x00, 0x00, 0x00) /* 0.5 */, f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
             f(0x44, 0x3B, 0x6C, 0xCD) /* 749.7 */);
    setVoice(rowOf(p, 6), f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */, f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
             f(0x44, 0x51, 0x79, 0x9B) /* 837.9001 */);
    setVoice(rowOf(p, 7), f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */, f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
             f(0x44, 0x7D, 0x93, 0x35) /* 1014.3001 */);
    p.sliders[1].min = f(0x3D, 0xCC, 0xCC, 0xCD);  // 0.1
    p.sliders[1].value = one;
    setTargets(p.sliders[1], {target(1, fieldFrequency, one),
                              target(2, fieldFrequency, f(0x3E, 0xCC, 0xCC, 0xCC) /* 0.39999998 */),
                              target(5, fieldFrequency, f(0x3F, 0x00, 0x00, 0x00) /* 0.5 */),
                              target(6, fieldFrequency, f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */),
                              target(7, fieldFrequency, f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */)});
    p.sliders[2].value = f(0x41, 0x30, 0x00, 0x00);  // 11
    setTargets(p.sliders[2], {target(1, fieldMainParam, one),
                              target(2, fieldMainParam, f(0x3F, 0x97, 0x45, 0xD1) /* 1.1818181 */),
                              target(5, fieldMainParam, f(0x3F, 0xC5, 0xD1, 0x74) /* 1.5454545 */),
                              target(6, fieldMainParam, f(0x3F, 0xDD, 0x17, 0x46) /* 1.7272727 */),
                              target(7, fieldMainParam, f(0x40, 0x05, 0xD1, 0x74) /* 2.090909 */)});
    p.sliders[4].value = f(0x44, 0x54, 0x80, 0x00);  // 850
    p.sliders[5].value = f(0x44, 0x54, 0x80, 0x00);  // 850
    return p;
}();

// Program 26
constexpr PresetSheet k3DelayChorus{
    .name = "3-Delay Chorus",
    .description = "3-delay chorus",
    .delaySliceLength = 16384,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00) /* 2 */,
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3D, 0x07, 0x2B, 0x02) /* 0.033 */},
         .slot1 = {2, modDelayTime, f(0x3D, 0x07, 0x2B, 0x02) /* 0.033 */}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00) /* 661.5 */,
         .level = {f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */, f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00) /* 661.5 */,
         .level = {f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */, f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */,
         .initialPhase = zero, .slot0 = {5, modDelayTime, f(0x3C, 0xF5, 0xC2, 0x8F) /* 0.03 */}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x44, 0x25, 0x60, 0x00) /* 661.5 */,
         .level = {f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */, f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */}},
        {.m = 6, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */, f(0x3F, 0xA6, 0x66, 0x66) /* 1.3 */}},
    },
    .sliders = {
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00) /* 30 */, .value = f(0x41, 0x70, 0x00, 0x00) /* 15 */,
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "LFO Rate 1&2 hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD) /* 0.1 */, .max = f(0x40, 0x80, 0x00, 0x00) /* 4 */,
         .value = f(0x40, 0x00, 0x00, 0x00) /* 2 */,
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "LFO Rate 3 (hz)",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD) /* 0.1 */, .max = f(0x40, 0x80, 0x00, 0x00) /* 4 */,
         .value = f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */,
         .targets = {target(4, fieldFrequency, one)}},
        {.label = "DelayMod 1&2",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00) /* 10 */, .value = f(0x40, 0x53, 0x33, 0x33) /* 3.3 */,
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, f(0xBF, 0x80, 0x00, 0x00) /* -1 */)}},
        {.label = "DelayMod Depth3",
         .min = zero, .max = f(0x41, 0x20, 0x00, 0x00) /* 10 */, .value = f(0x40, 0x40, 0x00, 0x00) /* 3 */,
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00) /* 200 */, .value = f(0x43, 0x02, 0x00, 0x00) /* 130 */,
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
         .level = {f(0x40, 0x00, 0x00, 0x00) /* 2 */, f(0x40, 0x00, 0x00, 0x00) /* 2 */}},
        {.m = 1, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = one,
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A) /* 0.01 */,
         .timeSamples = f(0x44, 0xDC, 0x80, 0x01) /* 1764.0001 */,
         .level = {f(0x40, 0x00, 0x00, 0x00) /* 2 */, f(0x40, 0x00, 0x00, 0x00) /* 2 */}},
        {.m = 2, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */,
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A) /* 0.01 */, .timeSamples = f(0x44, 0xA5, 0x60, 0x00) /* 1323 */,
         .level = {f(0x40, 0x00, 0x00, 0x00) /* 2 */, f(0x40, 0x00, 0x00, 0x00) /* 2 */}},
        {.m = 3, .source = sourceStereoInput, .kind = kindNone, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */,
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A) /* 0.01 */, .timeSamples = f(0x44, 0xC0, 0xF0, 0x00) /* 1543.5 */,
         .level = {f(0x40, 0x00, 0x00, 0x00) /* 2 */, f(0x40, 0x00, 0x00, 0x00) /* 2 */}},
        {.m = 6, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x8C, 0xCC, 0xCC) /* 1.0999999 */,
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A) /* 0.01 */,
         .timeSamples = f(0x44, 0xF8, 0x10, 0x01) /* 1984.5001 */,
         .level = {f(0x40, 0x00, 0x00, 0x00) /* 2 */, f(0x40, 0x00, 0x00, 0x00) /* 2 */}},
        {.m = 7, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */,
         .initialPhase = f(0x3C, 0x23, 0xD7, 0x0A) /* 0.01 */,
         .timeSamples = f(0x44, 0xE2, 0x03, 0x34) /* 1808.1001 */,
         .level = {f(0x40, 0x00, 0x00, 0x00) /* 2 */, f(0x40, 0x00, 0x00, 0x00) /* 2 */}},
    },
    .sliders = {
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00) /* 30 */, .value = one,
         .targets = {target(1, fieldPhase, one), target(2, fieldPhase, one), target(5, fieldPhase, one),
                     target(6, fieldPhase, one), target(7, fieldPhase, one)}},
        {.label = "LFO Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD) /* 0.1 */, .max = f(0x40, 0x00, 0x00, 0x00) /* 2 */, .value = one,
         .targets = {target(1, fieldFrequency, one), target(2, fieldFrequency, f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */),
                     target(5, fieldFrequency, f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */),
                     target(6, fieldFrequency, f(0x3F, 0x8C, 0xCC, 0xCC) /* 1.0999999 */),
                     target(7, fieldFrequency, f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */)}},
        {.label = "LFO Delay ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00) /* 100 */, .value = f(0x42, 0x20, 0x00, 0x00) /* 40 */,
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, f(0x3F, 0x40, 0x00, 0x00) /* 0.75 */),
                     target(5, fieldMainParam, f(0x3F, 0x60, 0x00, 0x00) /* 0.875 */),
                     target(6, fieldMainParam, f(0x3F, 0x90, 0x00, 0x00) /* 1.125 */),
                     target(7, fieldMainParam, f(0x3F, 0x83, 0x33, 0x33) /* 1.025 */)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00) /* 300 */, .value = f(0x43, 0x48, 0x00, 0x00) /* 200 */,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00) /* 300 */, .value = f(0x43, 0x48, 0x00, 0x00) /* 200 */,
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 28: the sheet of Program 27 with these cells changed.
constexpr PresetSheet k5DelayChorus2 = [] {
    PresetSheet p = k5DelayChorus;
    p.name = "5-Delay Chorus2";
    p.description = "5-delay chorus";
    p.delaySliceLength = 9830;
    setLevels(rowOf(p, 0), f(0x40, 0x20, 0x00, 0x00) /* 2.5 */, f(0x40, 0x20, 0x00, 0x00) /* 2.5 */);
    for (int m : {1, 2, 5, 6, 7})
        setLevels(rowOf(p, m), f(0x3F, 0xCC, 0xCC, 0xCC) /* 1.5999999 */, f(0x3F, 0xCC, 0xCC, 0xCC) /* 1.5999999 */);
    setVoice(rowOf(p, 1), one, f(0x3D, 0xA3, 0xD7, 0x0A) /* 0.08 */, f(0x44, 0xDC, 0x80, 0x01) /* 1764.0001 */);
    setVoice(rowOf(p, 2), f(0x3F, 0x33, 0x33, 0x33) /* 0.7 */, f(0x3D, 0xA3, 0xD7, 0x0A) /* 0.08 */,
             f(0x44, 0xA5, 0x60, 0x00) /* 1323 */);
    setVoice(rowOf(p, 5), f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */, f(0x3D, 0xA3, 0xD7, 0x0A) /* 0.08 */,
             f(0x44, 0xC0, 0xF0, 0x00) /* 1543.5 */);
    setVoice(rowOf(p, 6), f(0x3F, 0x8C, 0xCC, 0xCC) /* 1.0999999 */, f(0x3D, 0xA3, 0xD7, 0x0A) /* 0.08 */,
             f(0x44, 0xF8, 0x10, 0x01) /* 1984.5001 */);
    setVoice(rowOf(p, 7), f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */, f(0x3D, 0xA3, 0xD7, 0x0A) /* 0.08 */,
             f(0x44, 0xE2, 0x03, 0x34) /* 1808.1001 */);
    p.sliders[0].value = f(0x41, 0x00, 0x00, 0x00);  // 8
    p.sliders[1].label = "LFO Rate Hz";
    p.sliders[2].label = "LFO Time ms";
    p.sliders[3].value = f(0x43, 0x20, 0x00, 0x00);  // 160
    p.sliders[4].value = f(0x43, 0x7A, 0x00, 0x00);  // 250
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
         .level = {f(0x40, 0x99, 0x99, 0x99) /* 4.7999997 */, f(0x40, 0x99, 0x99, 0x99) /* 4.7999997 */}},
        {.m = 1, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = one,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x43, 0xF2, 0x8C, 0xCE) /* 485.10004 */,
         .slot0 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */, f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */}},
        {.m = 2, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC) /* 0.39999998 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0x0F, 0x53, 0x33) /* 573.3 */,
         .slot0 = {0, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */, f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */}},
        {.m = 3, .source = sourceStereoInput, .kind = kindNone, .slot0 = {7, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .slot0 = {5, modAudioInput, one},
         .slot1 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceInternalLfo, .kind = kindDelay, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00) /* 0.5 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0x3B, 0x6C, 0xCD) /* 749.7 */,
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */, f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */}},
        {.m = 6, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0x51, 0x79, 0x9B) /* 837.9001 */,
         .slot0 = {4, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */, f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */}},
        {.m = 7, .source = sourceInternalLfo, .kind = kindDelay,
         .oscFrequency = f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */,
         .initialPhase = f(0x3E, 0x4C, 0xCC, 0xCC) /* 0.19999999 */,
         .timeSamples = f(0x44, 0x7D, 0x93, 0x35) /* 1014.3001 */,
         .slot0 = {3, modAudioInput, f(0x3E, 0x80, 0x00, 0x00) /* 0.25 */},
         .level = {f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */, f(0x40, 0xB0, 0x00, 0x00) /* 5.5 */}},
    },
    .sliders = {
        {.label = "LFO Mod Depth",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00) /* 30 */, .value = f(0x41, 0xC8, 0x00, 0x00) /* 25 */,
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one),
                     target(5, fieldSlot0Amount, one), target(6, fieldSlot0Amount, one),
                     target(7, fieldSlot0Amount, one)}},
        {.label = "LFO Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD) /* 0.1 */, .max = f(0x40, 0x00, 0x00, 0x00) /* 2 */, .value = one,
         .targets = {target(1, fieldFrequency, one),
                     target(2, fieldFrequency, f(0x3E, 0xCC, 0xCC, 0xCC) /* 0.39999998 */),
                     target(5, fieldFrequency, f(0x3F, 0x00, 0x00, 0x00) /* 0.5 */),
                     target(6, fieldFrequency, f(0x3F, 0x19, 0x99, 0x99) /* 0.59999996 */),
                     target(7, fieldFrequency, f(0x3E, 0xBD, 0x70, 0xA3) /* 0.36999997 */)}},
        {.label = "LFO Time ms",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00) /* 100 */, .value = f(0x41, 0x30, 0x00, 0x00) /* 11 */,
         .targets = {target(1, fieldMainParam, one),
                     target(2, fieldMainParam, f(0x3F, 0x97, 0x45, 0xD1) /* 1.1818181 */),
                     target(5, fieldMainParam, f(0x3F, 0xC5, 0xD1, 0x74) /* 1.5454545 */),
                     target(6, fieldMainParam, f(0x3F, 0xDD, 0x17, 0x46) /* 1.7272727 */),
                     target(7, fieldMainParam, f(0x40, 0x05, 0xD1, 0x74) /* 2.090909 */)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00) /* 600 */, .value = f(0x44, 0x09, 0x80, 0x00) /* 550 */,
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one), target(2, fieldLevelLeft, one),
                     target(2, fieldLevelRight, one), target(5, fieldLevelLeft, one),
                     target(5, fieldLevelRight, one), target(6, fieldLevelLeft, one),
                     target(6, fieldLevelRight, one), target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x44, 0x16, 0x00, 0x00) /* 600 */, .value = f(0x43, 0xF0, 0x00, 0x00) /* 480 */,
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

constexpr const PresetSheet* kChorus[] = {
    &kRandomChorus, &kSimpleChorus, &kSlowDeepChorus, &kThinChorus,
    &k3DelayChorus, &k5DelayChorus, &k5DelayChorus2, &k5DelayChorus3,
};
static_assert(std::size(kChorus) == 8);
static_assert(wellFormed(kChorus));

constexpr CategoryRules kChorusRules{
    .categoryName = "Chorus",
    .unlistedSource = sourceLeftInput,
    .baselineForUnusedSliders = true,
    .flagsFollowModules = false,
};

}  // namespace
}  // namespace presets

long LoadChorusPresets(ourSettingsRecord* bank, long first) {
    return presets::writeCategory(bank, first, presets::kChorus, presets::kChorusRules);
}
