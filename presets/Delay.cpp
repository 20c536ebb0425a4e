// The category "Delay": programs 30 to 53 of the bank.
//
// Echo patches built from delay lines that feed back into themselves through audio-input slots: plain
// slapbacks and echoes, echo loops with filters and pre-delays, loops whose delay time an oscillator sweeps
// so that the echoes come ever closer ("Faster&FasterEchoes", "FasterEchoes 1" to "7"), networks of echoes
// and pre-echoes, stereo echoes with a loop per side, two resonant drones and a randomly drifting double.
// "FasterEchoes 2" to "7", "Slapbacks", "Slow Echoes", "2 to 1 Echoes" and "3 vs 2 Echoes" are written as
// the cells in which they differ from the program their sheet names.
//
// Every field that a sheet leaves out holds the baseline, modules without a row included. Some stored slider
// values differ from what the slider would write into its targets, or lie outside the slider's range; the
// modules keep their own values until the slider moves, and the tables keep both as they are.
#include <iterator>

#include "presets/Baseline.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// Both aliases below take this object as a template argument, so it must stay a constant
// expression declared before them; every sheet and row in the file is typed against the "Delay"
// base.
constexpr BaseSheet kDelayBase = baselineBase("Delay");
using PresetSheet = PresetSheetOf<kDelayBase>;
using Row = ModuleRow<kDelayBase>;

// A family member's sheet gains a module row: it goes in module order among the rows the sheet has.
constexpr void addRow(PresetSheet& sheet, const Row& row) {
    // Finds where the new row goes. The scan passes filled entries (m other than -1) whose module
    // number is below row.m, and stops at the first equal or larger number or at the first empty
    // entry. It relies on the filled rows forming a prefix in ascending m, with every empty entry
    // after them holding -1. For rows M0, M1, M2, M5, M6 and a new M4, it stops at index 3, the
    // entry of M5.
    int at = 0;
    while (at < kNumModules && sheet.modules[at].m != -1 && sheet.modules[at].m < row.m) ++at;
    // The array is full when the scan ran off the end or the last entry is already filled. These
    // functions run while the sheets are evaluated as constants, so reaching a throw makes that
    // sheet's initializer fail to compile rather than fail at run time.
    if (at == kNumModules || sheet.modules[kNumModules - 1].m != -1) throw "no room for another module row";
    // The scan stopped at the first entry not below row.m, so a second row for the same module
    // could only sit here. An empty entry holds -1 and never matches.
    if (sheet.modules[at].m == row.m) throw "module already has a row";
    // Moves the entries from at onward one place up. It works from the top, so each entry is
    // copied before it is overwritten. The last entry is empty, as checked above, so no filled row
    // is lost; in the example M6 moves to index 5 and M5 to index 4.
    for (int i = kNumModules - 1; i > at; --i) sheet.modules[i] = sheet.modules[i - 1];
    // The new row lands in the freed place, leaving M0, M1, M2, M4, M5, M6 in ascending order.
    sheet.modules[at] = row;
}

// clang-format off

// Program 30
constexpr PresetSheet kDorvanSlapback{
    .name = "DorvanSlapback",
    .description = "Dorvan-style slapback echo, with low-cut and high-cut in the delay path. Adjust delay time "
                   "and feedback as desired.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f), f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x45, 0x7A, 0x00, 0x00, 4000.0f), .filterQ = one,
         .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .filterQ = one, .slot0 = {6, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x82, 0xEC, 0x01, 4189.5005f),
         .slot0 = {1, modAudioInput, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)},
         .level = {f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f), f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f)}},
    },
    .sliders = {
        {.label = "Lowpass Freq Hz", .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "Hipass Freq Hz", .min = f(0x41, 0x20, 0x00, 0x00, 10.0f), .max = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .value = f(0x45, 0x7A, 0x00, 0x00, 4000.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x3E, 0x00, 0x00, 190.0f),
         .value = f(0x42, 0xBE, 0x00, 0x00, 95.0f), .targets = {target(6, fieldMainParam, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x42, 0x20, 0x00, 0x00, 40.0f),
         .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .targets = {target(6, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 31
constexpr PresetSheet kFasterAndFasterEchoes{
    .name = "Faster&FasterEchoes",
    .description = "Echo Spacing gets progressively closer. Delay time adjusts the first delay time as well as "
                   "the Sample/Hold time.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one},
         .level = {f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f), f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modAudioInput, f(0x3F, 0xF9, 0x99, 0x99, 1.9499999f)},
         .level = {f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f), f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}},
        {.m = 6, .source = sourceTriangle, .kind = kindSampleHold, .oscFrequency = f(0x3E, 0x19, 0x99, 0x9A, 0.15f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modDelayTime, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(2, fieldMainParam, one), target(6, fieldMainParam, one)}},
        {.label = "LFO Rate Hz", .min = f(0x3C, 0x23, 0xD7, 0x0A, 0.01f), .max = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .value = f(0x3E, 0x19, 0x99, 0x9A, 0.15f), .targets = {target(6, fieldFrequency, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f), .targets = {target(6, fieldSlot0Amount, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x43, 0x47, 0x00, 0x00, 199.0f),
         .value = f(0x43, 0x43, 0x00, 0x00, 195.0f), .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .value = f(0x42, 0xDC, 0x00, 0x00, 110.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one), target(1, fieldLevelRight, one),
                     target(1, fieldLevelLeft, one)}},
        {},  // slider 5 not in use
    },
};

// Program 32: the full sheet of "FasterEchoes 1" to "FasterEchoes 7". Slider 2 stores -1, below its range.
constexpr PresetSheet kFasterEchoes1{
    .name = "FasterEchoes 1",
    .description = "Echo Spacing gets progressively closer. Power adjusts amount of sampled audio; delay time "
                   "adjusts the first delay time.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindPower, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .powerExponent = f(0xC1, 0xA0, 0x00, 0x00, -20.0f),
         .slot0 = {1, modRing, one}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
         .slot0 = {5, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .level = {one, one}},
        {.m = 5, .source = sourceNone, .kind = kindNone, .slot0 = {2, modAudioInput, f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)},
         .route = {0, 0}},
        {.m = 6, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0xBF, 0x80, 0x00, 0x00, -1.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modDelayTime, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Feedback", .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f), .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "LFO Rate Hz", .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f), .targets = {target(0, fieldFrequency, one)}},
        {.label = "DelayMod LFO Hz", .min = f(0xBC, 0x23, 0xD7, 0x0A, -0.01f), .max = zero,
         .value = f(0xBF, 0x80, 0x00, 0x00, -1.0f), .targets = {target(6, fieldFrequency, one)}},
        {.label = "Power (width)", .min = f(0xC2, 0x20, 0x00, 0x00, -40.0f), .max = zero,
         .value = f(0xC1, 0xA0, 0x00, 0x00, -20.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "Delay Time ms", .min = one, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
    },
};

// The Settings cell of the slicing sine M0: rate, start phase and exponent.
constexpr void setSlicer(Row& row, F oscFrequency, F initialPhase, F powerExponent) {
    // Only these three cells of M0 change; its source, kind, slot into M1 and route stay as
    // Program 32 has them.
    row.oscFrequency = oscFrequency;
    row.initialPhase = initialPhase;
    row.powerExponent = powerExponent;
}
// Writes all three range cells of one slider; its label and target list stay as they are. Each
// caller here passes a value that lies between min and max.
constexpr void setRange(SliderRow<kDelayBase>& slider, F min, F max, F value) {
    slider.min = min;
    slider.max = max;
    slider.value = value;
}

// Program 33: the sheet of Program 32 with these cells changed and M4 added.
constexpr PresetSheet kFasterEchoes2 = [] {
    // A copy of Program 32: every row, every slider and the description come along. In Program 32
    // a slider's value is a hundred times its level or slot amount (Output Volume 100 with level
    // 1, Feedback 150 with M2's slot 1.5), and a time in ms is samples over 44.1 (Delay Time 100
    // with 4410). The lines below follow these pairings.
    PresetSheet p = kFasterEchoes1;
    // Only the name is rewritten; no line writes the description, so this program keeps Program
    // 32's text.
    p.name = "FasterEchoes 2";
    // Equals Program 32's value, so this line leaves the cell as it was.
    p.delaySliceLength = 49152;
    // M0 slows from 5 Hz to 0.5 Hz, starts at phase zero and takes exponent -5. Sliders 1 and 3,
    // which write M0's frequency and main parameter, are set to the same 0.5 and -5 further down.
    setSlicer(rowOf(p, 0), f(0x3F, 0x00, 0x00, 0x00, 0.5f), zero, f(0xC0, 0xA0, 0x00, 0x00, -5.0f));
    // M1 now feeds the input into the delay M2 at 1.5 instead of 2.
    rowOf(p, 1).slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)};
    // M2's delay triples from 4410 to 13230 samples, which is the 300 ms that slider 4 stores
    // below (300 × 44.1).
    rowOf(p, 2).timeSamples = f(0x46, 0x4E, 0xB8, 0x01, 13230.001f);
    // M2's levels rise from 1 to 3.4, paired with the 340 that slider 5 (Output Volume) stores
    // below.
    setLevels(rowOf(p, 2), f(0x40, 0x59, 0x99, 0x99, 3.3999999f), f(0x40, 0x59, 0x99, 0x99, 3.3999999f));
    // M5's return into M2 drops from 1.1 to 1, while M2 still sends into M5 at 1.5.
    rowOf(p, 5).slot0 = {2, modAudioInput, one};
    // The sawtooth M6, whose slot moves M2's delay time, runs at -0.5 Hz instead of -1; slider 2
    // stores the same value further down.
    rowOf(p, 6).oscFrequency = f(0xBF, 0x00, 0x00, 0x00, -0.5f);
    // Writes the start phase that Program 32 already holds for M6.
    rowOf(p, 6).initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f);
    // M6 now moves M2's delay time at 0.3 instead of 1. No slider targets this slot, because
    // slider 2 writes M6's frequency.
    rowOf(p, 6).slot0 = {2, modDelayTime, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)};
    // LFO Rate Hz spans 0.01 to 1 and stands at 0.5, M0's new rate.
    setRange(p.sliders[1], f(0x3C, 0x23, 0xD7, 0x0A, 0.01f), one, f(0x3F, 0x00, 0x00, 0x00, 0.5f));
    // Equals M6's new frequency; the slider's range is kept from Program 32.
    p.sliders[2].value = f(0xBF, 0x00, 0x00, 0x00, -0.5f);
    // Power (width) now reaches down only to -10, with its max of 0 kept.
    p.sliders[3].min = f(0xC1, 0x20, 0x00, 0x00, -10.0f);
    // Equals the exponent -5 that setSlicer gave M0 above.
    p.sliders[3].value = f(0xC0, 0xA0, 0x00, 0x00, -5.0f);
    // Delay Time ms spans 0 to 600 and stands at 300, M2's 13230 samples divided by 44.1.
    setRange(p.sliders[4], zero, f(0x44, 0x16, 0x00, 0x00, 600.0f), f(0x43, 0x96, 0x00, 0x00, 300.0f));
    // Output Volume may now reach 400, which pairs with a level of 4.
    p.sliders[5].max = f(0x43, 0xC8, 0x00, 0x00, 400.0f);
    // 340 is a hundred times M2's new 3.4 level.
    p.sliders[5].value = f(0x43, 0xAA, 0x00, 0x00, 340.0f);
    // Adds a dry path, like the dry rows of the full sheets: M4 takes the stereo input with kind
    // none, no slots, no route given and levels of 0.2. No slider targets M4, so its level stays
    // fixed. addRow places it between M2 and M5.
    addRow(p, {.m = 4, .source = sourceStereoInput, .kind = kindNone,
               .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}});
    return p;
}();

// Program 34: the sheet of Program 32 with these cells changed; M1 plays a tone instead of the input.
constexpr PresetSheet kFasterEchoes3 = [] {
    // A copy of Program 32 to which, as in Program 38, no row is added, so the sheet keeps M0, M1,
    // M2, M5 and M6.
    PresetSheet p = kFasterEchoes1;
    p.name = "FasterEchoes 3";
    // Equals Program 32's value.
    p.delaySliceLength = 49152;
    // M0 slows from 5 Hz to 0.2 Hz; its start phase and exponent of -20 are rewritten with Program
    // 32's own values. Slider 1 moves to 0.2 below.
    setSlicer(rowOf(p, 0), f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f),
              f(0xC1, 0xA0, 0x00, 0x00, -20.0f));
    // M1's source turns from the stereo input to a sawtooth. The delay loop therefore receives a
    // tone instead of the input, through M1's unchanged slot into M2 at 2.
    rowOf(p, 1).source = sourceSawtooth;
    // No slider targets M1, so the tone's 439.99988 Hz stays fixed.
    rowOf(p, 1).oscFrequency = f(0x43, 0xDB, 0xFF, 0xFC, 439.99988f);
    // Program 32's M1 row gives no start phase, so zero is written here for the sawtooth.
    rowOf(p, 1).initialPhase = zero;
    // M2's levels fall from 1 to 0.2, paired with the 20 that slider 5 stores below.
    setLevels(rowOf(p, 2), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f));
    // LFO Rate Hz narrows to 0.15 to 0.4, with M0's 0.2 Hz inside.
    setRange(p.sliders[1], f(0x3E, 0x19, 0x99, 0x9A, 0.15f), f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
             f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f));
    // Delay Time ms may now go down to 0. Its max of 200 and value of 100 stay, and so do M2's
    // 4410 samples.
    p.sliders[4].min = zero;
    // Output Volume's max drops from 150 to 30, which pairs with a level of 0.3.
    p.sliders[5].max = f(0x41, 0xF0, 0x00, 0x00, 30.0f);
    // 20 pairs with M2's level of 0.2.
    p.sliders[5].value = f(0x41, 0xA0, 0x00, 0x00, 20.0f);
    return p;
}();

// Program 35: the sheet of Program 32 with these cells changed and the plain echo M4 added.
constexpr PresetSheet kFasterEchoes4 = [] {
    // A copy of Program 32. The cells below differ from it, and the echo M4 is added at the end.
    PresetSheet p = kFasterEchoes1;
    p.name = "FasterEchoes 4";
    // Half of Program 32's 49152; Programs 36, 40, 42, 50, 52 and 53 store the same value.
    p.delaySliceLength = 24576;
    // M0 runs at 0.8 Hz with exponent -50 and Program 32's start phase. Sliders 1 and 3 stand at
    // these two values below.
    setSlicer(rowOf(p, 0), f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f), f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f),
              f(0xC2, 0x48, 0x00, 0x00, -50.0f));
    // M1's send into M2 drops from 2 to 1.5, as in Programs 33, 36 and 37.
    rowOf(p, 1).slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)};
    // M2's levels become 2.4, paired with the 240 that slider 5 stores below.
    setLevels(rowOf(p, 2), f(0x40, 0x19, 0x99, 0x99, 2.3999999f), f(0x40, 0x19, 0x99, 0x99, 2.3999999f));
    // M5's return into M2 becomes 1, as in Programs 33, 36 and 37.
    rowOf(p, 5).slot0 = {2, modAudioInput, one};
    // LFO Rate Hz spans 0.1 to 1.6, with M0's 0.8 Hz inside.
    setRange(p.sliders[1], f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), f(0x3F, 0xCC, 0xCC, 0xCD, 1.6f),
             f(0x3F, 0x4C, 0xCC, 0xCD, 0.8f));
    // Power (width) now reaches down to -100, so the stored -50 sits at the middle of its range.
    p.sliders[3].min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f);
    // Equals M0's new exponent.
    p.sliders[3].value = f(0xC2, 0x48, 0x00, 0x00, -50.0f);
    // Delay Time ms may now go down to 0; M2 keeps its 4410 samples and the slider keeps its 100.
    p.sliders[4].min = zero;
    // Output Volume may now reach 400.
    p.sliders[5].max = f(0x43, 0xC8, 0x00, 0x00, 400.0f);
    // 240 pairs with M2's level of 2.4.
    p.sliders[5].value = f(0x43, 0x70, 0x00, 0x00, 240.0f);
    // M4 delays the stereo input by 4410 samples, the same as M2's starting time, and outputs it
    // at 0.2. It has no slot into itself or into the loop, so it gives one echo. Slider 4 writes
    // only M2, so moving that slider sets the two delays apart.
    addRow(p, {.m = 4, .source = sourceStereoInput, .kind = kindDelay,
               .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
               .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}});
    return p;
}();

// Program 36: the sheet of Program 32 with these cells changed, a triangle sweep and the plain echo M4.
constexpr PresetSheet kFasterEchoes5 = [] {
    // A copy of Program 32, changed along the same lines as Program 35.
    PresetSheet p = kFasterEchoes1;
    p.name = "FasterEchoes 5";
    // Half of Program 32's value, as in Program 35.
    p.delaySliceLength = 24576;
    // M0 runs at 0.5 Hz with Program 32's start phase and exponent -40. Sliders 1 and 3 hold 0.5
    // and -40 below.
    setSlicer(rowOf(p, 0), f(0x3F, 0x00, 0x00, 0x00, 0.5f), f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f),
              f(0xC2, 0x20, 0x00, 0x00, -40.0f));
    // M1 sends into M2 at 1.5 instead of 2.
    rowOf(p, 1).slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)};
    // M2's levels become 1.2, paired with the 120 of slider 5.
    setLevels(rowOf(p, 2), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f), f(0x3F, 0x99, 0x99, 0x99, 1.1999999f));
    // M5's return into M2 becomes 1.
    rowOf(p, 5).slot0 = {2, modAudioInput, one};
    // The sweep M6 turns from a sawtooth into a triangle. Its slot still moves M2's delay time at
    // 1, as Program 32 gives.
    rowOf(p, 6).source = sourceTriangle;
    // -0.5 Hz, which slider 2 stores below.
    rowOf(p, 6).oscFrequency = f(0xBF, 0x00, 0x00, 0x00, -0.5f);
    // Rewrites Program 32's start phase unchanged.
    rowOf(p, 6).initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f);
    // LFO Rate Hz spans 0.15 to 1 and stands at M0's 0.5.
    setRange(p.sliders[1], f(0x3E, 0x19, 0x99, 0x9A, 0.15f), one, f(0x3F, 0x00, 0x00, 0x00, 0.5f));
    // Equals M6's new frequency.
    p.sliders[2].value = f(0xBF, 0x00, 0x00, 0x00, -0.5f);
    // Power (width) now reaches down to -80, so the stored -40 lies midway.
    p.sliders[3].min = f(0xC2, 0xA0, 0x00, 0x00, -80.0f);
    p.sliders[3].value = f(0xC2, 0x20, 0x00, 0x00, -40.0f);
    // Delay Time ms may now go down to 0; its value of 100 matches M2's unchanged 4410 samples.
    p.sliders[4].min = zero;
    // Output Volume's max becomes 200.
    p.sliders[5].max = f(0x43, 0x48, 0x00, 0x00, 200.0f);
    // 120 pairs with M2's level of 1.2.
    p.sliders[5].value = f(0x42, 0xF0, 0x00, 0x00, 120.0f);
    // The same single echo M4 as in Program 35: 4410 samples of the stereo input at 0.2, reached
    // by no slider.
    addRow(p, {.m = 4, .source = sourceStereoInput, .kind = kindDelay,
               .timeSamples = f(0x45, 0x89, 0xD0, 0x00, 4410.0f),
               .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}});
    return p;
}();

// Program 37: the sheet of Program 32 with these cells changed and M3, M4 and M7 added.
constexpr PresetSheet kFasterEchoes6 = [] {
    // A copy of Program 32. Besides the cells below, it gains M3, M4 and M7, so every module
    // number from M0 to M7 ends up with a row.
    PresetSheet p = kFasterEchoes1;
    p.name = "FasterEchoes 6";
    // Equals Program 32's value.
    p.delaySliceLength = 49152;
    // M0 runs at 0.5 Hz from phase zero with exponent -40.
    setSlicer(rowOf(p, 0), f(0x3F, 0x00, 0x00, 0x00, 0.5f), zero, f(0xC2, 0x20, 0x00, 0x00, -40.0f));
    // M1 sends into M2 at 1.5 instead of 2.
    rowOf(p, 1).slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)};
    // M2's delay doubles from 4410 to 8820 samples, the 200 ms that slider 4 stores below.
    rowOf(p, 2).timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f);
    // M2's levels become 3.8, paired with the 380 of slider 5.
    setLevels(rowOf(p, 2), f(0x40, 0x73, 0x33, 0x33, 3.8f), f(0x40, 0x73, 0x33, 0x33, 3.8f));
    // M5's return into M2 becomes 1.
    rowOf(p, 5).slot0 = {2, modAudioInput, one};
    // M6 keeps its -1 Hz sawtooth but moves M2's delay time at about 0.1, a tenth of Program 32's
    // amount. No slider reaches this slot.
    rowOf(p, 6).slot0 = {2, modDelayTime, f(0x3D, 0xCC, 0xCC, 0xCC, 0.099999994f)};
    // LFO Rate Hz keeps its min of 0.2 and now tops out at 1.
    p.sliders[1].max = one;
    // 0.5 equals M0's new rate; M3 below also aims a frequency slot at M0.
    p.sliders[1].value = f(0x3F, 0x00, 0x00, 0x00, 0.5f);
    // Power (width) now reaches down to -80.
    p.sliders[3].min = f(0xC2, 0xA0, 0x00, 0x00, -80.0f);
    // Equals M0's exponent of -40.
    p.sliders[3].value = f(0xC2, 0x20, 0x00, 0x00, -40.0f);
    // Delay Time ms spans 0 to 400 and stands at 200, M2's 8820 samples divided by 44.1.
    setRange(p.sliders[4], zero, f(0x43, 0xC8, 0x00, 0x00, 400.0f), f(0x43, 0x48, 0x00, 0x00, 200.0f));
    // Output Volume may now reach 450.
    p.sliders[5].max = f(0x43, 0xE1, 0x00, 0x00, 450.0f);
    // 380 pairs with M2's level of 3.8.
    p.sliders[5].value = f(0x43, 0xBE, 0x00, 0x00, 380.0f);
    // M3 is a 1 Hz sine with both routes 0, and its slots act on other modules. Slot 0 aims at
    // M0's frequency at 0.15 and slot 1 at M6's frequency at 0.2, so M3 acts on the rates of both
    // the slicer and the sweep. No slider reaches M3.
    addRow(p, {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = one, .initialPhase = zero,
               .slot0 = {0, modFrequency, f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)},
               .slot1 = {6, modFrequency, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}, .route = {0, 0}});
    // The fixed 0.2 dry path M4 of Program 33.
    addRow(p, {.m = 4, .source = sourceStereoInput, .kind = kindNone,
               .level = {f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f), f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}});
    // M7 is a 0.2 Hz sine with both routes 0, whose slot aims modPower at M0 at 1. Each addRow
    // keeps the rows in ascending order, so M7 goes last.
    addRow(p, {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
               .initialPhase = zero, .slot0 = {0, modPower, one}, .route = {0, 0}});
    return p;
}();

// Program 38: the sheet of Program 32 with these cells changed. Its loop gains 1.0125 per pass and grows
// without bound; slider 4 stores 100.04 while M2 holds 4410 samples (100 ms).
constexpr PresetSheet kFasterEchoes7 = [] {
    // A copy of Program 32 with no rows added. M0 and M6 keep Program 32's cells; the changes lie
    // in M1, in the M2–M5 loop and in the sliders.
    PresetSheet p = kFasterEchoes1;
    p.name = "FasterEchoes 7";
    // Equals Program 32's value.
    p.delaySliceLength = 49152;
    // M1 sends the input into M2 at 1 instead of 2.
    rowOf(p, 1).slot0 = {2, modAudioInput, one};
    // M2's levels become 0.4, paired with the 40 that slider 5 stores below.
    setLevels(rowOf(p, 2), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f), f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f));
    // M2 sends into M5 at 1.35 instead of 1.5. Slider 0 (Feedback), which writes this amount,
    // stores 135 below.
    rowOf(p, 2).slot0 = {5, modAudioInput, f(0x3F, 0xAC, 0xCC, 0xCD, 1.35f)};
    // M5's return into M2 rises from 1.1 to 1.5. No slider targets M5, so this half of the loop is
    // fixed.
    rowOf(p, 5).slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)};
    // Feedback now tops out at its stored value.
    p.sliders[0].max = f(0x43, 0x07, 0x00, 0x00, 135.0f);
    // 135 is a hundred times M2's new slot amount of 1.35.
    p.sliders[0].value = f(0x43, 0x07, 0x00, 0x00, 135.0f);
    // LFO Rate Hz may now go down to 0.1. Its max of 10 and value of 5 stay, and so does M0's 5
    // Hz.
    p.sliders[1].min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f);
    // Delay Time ms now starts at 30; its max stays 200.
    p.sliders[4].min = f(0x41, 0xF0, 0x00, 0x00, 30.0f);
    p.sliders[4].value = f(0x42, 0xC8, 0x14, 0x7B, 100.04f);
    // Output Volume's max drops to 80.
    p.sliders[5].max = f(0x42, 0xA0, 0x00, 0x00, 80.0f);
    // 40 pairs with M2's level of 0.4.
    p.sliders[5].value = f(0x42, 0x20, 0x00, 0x00, 40.0f);
    return p;
}();

// Program 39: the echoes of each input come out on the other side. M3's feedback has no slider.
constexpr PresetSheet kPelkoEcho{
    .name = "Pelko Echo",
    .description = "Echo with pre-delay and cross-panning. Adjust pre-delay, delay time and feedback as desired.",
    .delaySliceLength = 12288,
    .modules = {
        {.m = 0, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f),
         .slot0 = {1, modAudioInput, one}, .route = {0, 0}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x48, 0x00, 0x00, 3200.0f),
         .filterQ = f(0x3F, 0xC0, 0x00, 0x00, 1.5f), .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindHighpass, .filterFrequency = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .filterQ = one, .slot0 = {3, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}},
        {.m = 3, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x82, 0xEC, 0x01, 4189.5005f),
         .slot0 = {1, modAudioInput, f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}, .route = {0, 1},
         .level = {one, f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}},
        {.m = 4, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x45, 0xD0, 0x18, 0xCE, 6659.1006f),
         .slot0 = {5, modAudioInput, one}, .route = {0, 0}},
        {.m = 5, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x48, 0x00, 0x00, 3200.0f),
         .filterQ = f(0x3F, 0xC0, 0x00, 0x00, 1.5f), .slot0 = {6, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x84, 0x4C, 0xCD, 4233.6f),
         .slot0 = {4, modAudioInput, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)}, .route = {1, 0},
         .level = {f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f), one}},
        {.m = 7, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xF3, 0x33, 0x33, 1.9f), f(0x3F, 0xF3, 0x33, 0x33, 1.9f)}},
    },
    .sliders = {
        {.label = "HighCut Freq Hz", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x45, 0xC8, 0x00, 0x00, 6400.0f),
         .value = f(0x45, 0x48, 0x00, 0x00, 3200.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "PreDelay ms", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(0, fieldMainParam, one), target(4, fieldMainParam, f(0x3F, 0x80, 0xDA, 0x74, 1.0066667f))}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x3E, 0x00, 0x00, 190.0f),
         .value = f(0x42, 0xBE, 0x00, 0x00, 95.0f),
         .targets = {target(3, fieldMainParam, one), target(6, fieldMainParam, f(0x3F, 0x81, 0x58, 0xED, 1.0105263f))}},
        {.label = "Feedback", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x20, 0x00, 0x00, 40.0f), .targets = {target(6, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xDC, 0x00, 0x00, 110.0f),
         .targets = {target(3, fieldLevelRight, one), target(6, fieldLevelLeft, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x3E, 0x00, 0x00, 190.0f),
         .targets = {target(7, fieldLevelLeft, one), target(7, fieldLevelRight, one)}},
    },
};

// Program 40
constexpr PresetSheet kHastrelSlapback{
    .name = "HastrelSlapback",
    .description = "Hastrel-style slapback, with pre-delay and lowpass filter. Adjust pre-delay, delay time and "
                   "feedback as desired.",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x5C, 0x80, 0x01, 3528.0002f),
         .slot0 = {1, modAudioInput, one}, .route = {0, 0}},
        {.m = 1, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x45, 0x1C, 0x40, 0x00, 2500.0f),
         .filterQ = f(0x3F, 0xC0, 0x00, 0x00, 1.5f), .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {1, modAudioInput, f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f)},
         .level = {f(0x3F, 0x19, 0x99, 0x99, 0.59999996f), f(0x3F, 0x19, 0x99, 0x99, 0.59999996f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
    },
    .sliders = {
        {.label = "PreDelay ms", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f), .targets = {target(0, fieldMainParam, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "Lowpass Freq Hz", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x45, 0x9C, 0x40, 0x00, 5000.0f),
         .value = f(0x45, 0x1C, 0x40, 0x00, 2500.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x20, 0x00, 0x00, 40.0f), .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 41: the unit of sliders 0 to 2 is their first word.
constexpr PresetSheet kMultiEchoes{
    .name = "MultiEchoes",
    .description = "Multiple slow echoes with various delays.",
    .delaySliceLength = 16384,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {1, modAudioInput, one},
         .slot1 = {2, modAudioInput, one}, .level = {f(0x40, 0x0C, 0xCC, 0xCD, 2.2f), f(0x40, 0x0C, 0xCC, 0xCD, 2.2f)}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x0D, 0xF2, 0x67, 9084.601f),
         .slot0 = {1, modAudioInput, f(0x3E, 0x85, 0x1E, 0xB8, 0.26f)}, .slot1 = {4, modAudioInput, one},
         .route = {1, 0}, .level = {f(0x40, 0x8C, 0xCC, 0xCD, 4.4f), one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xE3, 0x64, 0x01, 7276.5005f),
         .slot0 = {2, modAudioInput, f(0x3E, 0x85, 0x1E, 0xB8, 0.26f)}, .slot1 = {4, modAudioInput, one},
         .route = {0, 1}, .level = {one, f(0x40, 0x8C, 0xCC, 0xCD, 4.4f)}},
        {.m = 4, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x2A, 0x8B, 0x01, 10914.751f),
         .slot0 = {1, modAudioInput, one}, .slot1 = {2, modAudioInput, one},
         .level = {f(0x40, 0x8C, 0xCC, 0xCD, 4.4f), f(0x40, 0x8C, 0xCC, 0xCD, 4.4f)}},
    },
    .sliders = {
        {.label = "ms Delay Time 1", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x43, 0x4E, 0x00, 0x00, 206.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "ms Delay Time 2", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x43, 0x25, 0x00, 0x00, 165.0f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "ms Delay Time 3", .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f),
         .value = f(0x43, 0x77, 0x80, 0x00, 247.5f), .targets = {target(4, fieldMainParam, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x41, 0xD0, 0x00, 0x00, 26.0f),
         .targets = {target(1, fieldSlot0Amount, one), target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xDC, 0x00, 0x00, 440.0f),
         .targets = {target(1, fieldLevelLeft, one), target(2, fieldLevelRight, one), target(4, fieldLevelLeft, one),
                     target(4, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x5C, 0x00, 0x00, 220.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 42: the resonator of "Sitar Drone", its delay lengthened by the pitch tracker M2.
constexpr PresetSheet kPitchTrackSitarDrone{
    .name = "PitchTrk->SitarDrone",
    .description = "Resonant delay gives voice or instrumentals a sitar-like drone. Pitch Tracker modulates Delay "
                   "Time, which in turn controls the drone pitch. ",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)},
         .level = {f(0x3F, 0x93, 0x33, 0x33, 1.15f), f(0x3F, 0x93, 0x33, 0x33, 1.15f)}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x41, 0x8D, 0x1E, 0xB8, 17.64f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xFD, 0x70, 0xA3, 1.9799999f)},
         .level = {f(0x3F, 0x93, 0x33, 0x33, 1.15f), f(0x3F, 0x93, 0x33, 0x33, 1.15f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindPitchTracker, .trackerMinLag = 147, .trackerMaxLag = 276,
         .trackerInterval = f(0x44, 0x5C, 0x80, 0x01, 882.00006f),
         .slot0 = {1, modDelayTime, f(0x3F, 0x66, 0x66, 0x66, 0.9f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Delay Time ms", .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback", .min = f(0xC2, 0xB4, 0x00, 0x00, -90.0f), .max = f(0x43, 0x46, 0x00, 0x00, 198.0f),
         .value = f(0x43, 0x46, 0x00, 0x00, 198.0f), .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xB4, 0x00, 0x00, 90.0f), .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xE6, 0x00, 0x00, 115.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xE6, 0x00, 0x00, 115.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 43: four lowpassed copies of the input reach the outputs before the delayed dry signal.
constexpr PresetSheet kPreEchoes1{
    .name = "PreEchoes 1",
    .description = "This creates 4 pre-echoes, which are lowpass-filtered  and mixed together with the dry signal.",
    .delaySliceLength = 12288,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {6, modAudioInput, f(0x3E, 0xC0, 0x00, 0x00, 0.375f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x3E, 0x2E, 0x67, 3042.9001f),
         .slot0 = {6, modAudioInput, f(0x3F, 0x40, 0x00, 0x00, 0.75f)}, .route = {0, 0}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xBE, 0x2E, 0x67, 6085.8003f),
         .slot0 = {6, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x0E, 0xA2, 0xCE, 9128.701f),
         .slot0 = {6, modAudioInput, f(0x40, 0x40, 0x00, 0x00, 3.0f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x3F, 0x8F, 0x34, 12259.801f),
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 6, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .filterQ = one,
         .level = {f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f), f(0x3F, 0xD9, 0x99, 0x99, 1.6999999f)}},
    },
    .sliders = {
        {.label = "Delay Time ms", .min = zero, .max = f(0x43, 0x8B, 0x00, 0x00, 278.0f),
         .value = f(0x43, 0x8B, 0x00, 0x00, 278.0f),
         .targets = {target(5, fieldMainParam, one), target(4, fieldMainParam, f(0x3F, 0x3E, 0x9E, 0x63, 0.7446043f)),
                     target(2, fieldMainParam, f(0x3E, 0xFE, 0x28, 0x85, 0.4964029f)),
                     target(1, fieldMainParam, f(0x3E, 0x7E, 0x28, 0x85, 0.24820144f))}},
        {.label = "Echo Depth", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x96, 0x00, 0x00, 300.0f),
         .targets = {target(4, fieldSlot0Amount, one), target(2, fieldSlot0Amount, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                     target(1, fieldSlot0Amount, f(0x3E, 0x80, 0x00, 0x00, 0.25f)),
                     target(0, fieldSlot0Amount, f(0x3E, 0x00, 0x00, 0x00, 0.125f))}},
        {.label = "Lowpass Freq Hz", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .targets = {target(6, fieldMainParam, one)}},
        {.label = "Lowpass Q", .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = one,
         .targets = {target(6, fieldSecondParam, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x2A, 0x00, 0x00, 170.0f),
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
    },
};

// Program 44: the pre-echoes of "PreEchoes 1" as a chain, each delay also taking the one before it.
constexpr PresetSheet kPreEchoes2{
    .name = "PreEchoes 2",
    .description = "This creates 4 pre-echoes, which are lowpass-filtered  and mixed together with the dry signal.",
    .delaySliceLength = 12288,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .slot1 = {6, modAudioInput, f(0x3E, 0x80, 0x00, 0x00, 0.25f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0xD6, 0xFC, 0xCD, 1719.9f),
         .slot0 = {2, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)},
         .slot1 = {6, modAudioInput, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x54, 0x3B, 0x34, 3395.7002f),
         .slot0 = {4, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .slot1 = {6, modAudioInput, one},
         .route = {0, 0}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x9F, 0xDC, 0xCD, 5115.6f),
         .slot0 = {6, modAudioInput, f(0x40, 0x00, 0x00, 0x00, 2.0f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x3F, 0x8F, 0x34, 12259.801f),
         .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 6, .source = sourceStereoInput, .kind = kindLowpass,
         .filterFrequency = f(0x44, 0xFA, 0x00, 0x00, 2000.0f), .filterQ = one,
         .level = {f(0x3F, 0xF3, 0x33, 0x33, 1.9f), f(0x3F, 0xF3, 0x33, 0x33, 1.9f)}},
    },
    .sliders = {
        {.label = "Dry Delay ms", .min = zero, .max = f(0x43, 0x8B, 0x00, 0x00, 278.0f),
         .value = f(0x43, 0x8B, 0x00, 0x00, 278.0f), .targets = {target(5, fieldMainParam, one)}},
        {.label = "Wet Delay ms", .min = zero, .max = f(0x43, 0x68, 0x00, 0x00, 232.0f),
         .value = f(0x42, 0xE8, 0x00, 0x00, 116.0f),
         .targets = {target(4, fieldMainParam, one), target(2, fieldMainParam, f(0x3F, 0x29, 0xEE, 0x58, 0.6637931f)),
                     target(1, fieldMainParam, f(0x3E, 0xAC, 0x23, 0x4F, 0.33620688f))}},
        {.label = "Feedfwd", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldSlot1Amount, one), target(1, fieldSlot1Amount, f(0x3F, 0x00, 0x00, 0x00, 0.5f)),
                     target(0, fieldSlot1Amount, f(0x3E, 0x80, 0x00, 0x00, 0.25f)),
                     target(4, fieldSlot0Amount, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(2, fieldSlot0Amount, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(1, fieldSlot0Amount, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(0, fieldSlot0Amount, f(0x40, 0x00, 0x00, 0x00, 2.0f))}},
        {.label = "Lowpass Freq Hz", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .max = f(0x45, 0x7A, 0x00, 0x00, 4000.0f),
         .value = f(0x44, 0xFA, 0x00, 0x00, 2000.0f), .targets = {target(6, fieldMainParam, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x3E, 0x00, 0x00, 190.0f),
         .targets = {target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
    },
};

// Program 45: lowpassed noise, a separate one per channel, moves the delay of the doubled copy.
constexpr PresetSheet kRandomDouble{
    .name = "Random Double",
    .description = "A low-pass filtered noise is used to modulate the delay time of a delayed version of the "
                   "original signal. ",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .level = {one, one}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0x40, 0xF0, 0x00, 3087.0f),
         .level = {one, one}},
        {.m = 4, .source = sourceNoise, .kind = kindLowpass, .filterFrequency = one, .filterQ = one,
         .slot0 = {2, modDelayTime, f(0x41, 0x20, 0x00, 0x00, 10.0f)}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "Noise Cutoff Hz", .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .value = one, .targets = {target(4, fieldMainParam, one)}},
        {.label = "Filter Q Slope", .min = zero, .max = f(0x42, 0x48, 0x00, 0x00, 50.0f), .value = one,
         .targets = {target(4, fieldSecondParam, one)}},
        {.label = "DelayMod Depth", .min = zero, .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f), .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x8C, 0x00, 0x00, 70.0f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "Output Volume", .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one), target(1, fieldLevelLeft, one),
                     target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 46: a short delay closed on itself is a resonator that the input excites.
constexpr PresetSheet kSitarDrone{
    .name = "Sitar Drone",
    .description = "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time controls the drone "
                   "pitch. Scale back delay input to avoid clipping.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .slot0 = {1, modAudioInput, f(0x3E, 0x19, 0x99, 0x99, 0.14999999f)}, .level = {one, one}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x43, 0x9A, 0x59, 0x9A, 308.7f),
         .slot0 = {1, modAudioInput, f(0x3F, 0xFD, 0x70, 0xA3, 1.9799999f)},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Delay Time ms", .min = zero, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .value = f(0x40, 0xE0, 0x00, 0x00, 7.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback", .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0x46, 0x00, 0x00, 198.0f),
         .value = f(0x43, 0x46, 0x00, 0x00, 198.0f), .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 47: the full sheet of the single-delay echoes. "Delay time ms" stands at 100 while M1 holds
// 5292 samples (120 ms); M1's feedback slot sends nothing but still counts in M1's mean.
constexpr PresetSheet kSlapback{
    .name = "Slapback",
    .description = "50's-style slapback echo. Adjust delay time for faster or slower slap.  Add some feedback if "
                   "desired.",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone, .slot0 = {1, modAudioInput, one},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 1, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .slot0 = {1, modAudioInput, zero},
         .level = {f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f), f(0x3F, 0x8C, 0xCC, 0xCD, 1.1f)}},
    },
    .sliders = {
        {.label = "Delay time ms", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x43, 0x34, 0x00, 0x00, 180.0f), .value = zero,
         .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x42, 0xDC, 0x00, 0x00, 110.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 48: the sheet of Program 47 with these cells changed.
constexpr PresetSheet kSlapbacks = [] {
    // A copy of Program 47; only the name, the description, M1's feedback and slider 1 change.
    PresetSheet p = kSlapback;
    p.name = "Slapbacks";
    p.description = "50's-style slapback echoes. Adjust delay time for faster or slower slap.  Adjust feedback as "
                    "desired.";
    // Equals Program 47's value.
    p.delaySliceLength = 49152;
    // M1's slot back into itself rises from 0 to 1.3, so the single slap becomes repeating echoes.
    rowOf(p, 1).slot0 = {1, modAudioInput, f(0x3F, 0xA6, 0x66, 0x66, 1.3f)};
    // Feedback stands at 130, a hundred times the new amount; its max of 180 stays.
    p.sliders[1].value = f(0x43, 0x02, 0x00, 0x00, 130.0f);
    return p;
}();

// Program 49: the sheet of Program 47 with these cells changed. Sliders 2 and 3 list the right channel's
// level before the left's.
constexpr PresetSheet kSlowEchoes = [] {
    // A copy of Program 47 with a longer delay, feedback and new mix levels.
    PresetSheet p = kSlapback;
    p.name = "Slow Echoes";
    p.description = "Slow Echo";
    // Equals Program 47's value.
    p.delaySliceLength = 49152;
    // M0's dry levels go from 1.6 to 1.45, paired with the 145 that slider 3 stores below.
    setLevels(rowOf(p, 0), f(0x3F, 0xB9, 0x99, 0x99, 1.4499999f), f(0x3F, 0xB9, 0x99, 0x99, 1.4499999f));
    // M1's delay grows from 5292 to 19404 samples, 440 ms at 44.1 samples per ms; slider 0 stores
    // 440 below.
    rowOf(p, 1).timeSamples = f(0x46, 0x97, 0x98, 0x01, 19404.002f);
    // M1's wet levels go from 1.1 to 1.45, paired with the 145 of slider 2.
    setLevels(rowOf(p, 1), f(0x3F, 0xB9, 0x99, 0x99, 1.4499999f), f(0x3F, 0xB9, 0x99, 0x99, 1.4499999f));
    // M1 feeds itself at 0.26, paired with the 26 of slider 1.
    rowOf(p, 1).slot0 = {1, modAudioInput, f(0x3E, 0x85, 0x1E, 0xB8, 0.26f)};
    // The new label differs from Program 47's only by the capital T.
    p.sliders[0].label = "Delay Time ms";
    // Delay Time ms may now reach 1000.
    p.sliders[0].max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f);
    p.sliders[0].value = f(0x43, 0xDC, 0x00, 0x00, 440.0f);
    // Feedback's max drops from 180 to 150.
    p.sliders[1].max = f(0x43, 0x16, 0x00, 0x00, 150.0f);
    p.sliders[1].value = f(0x41, 0xD0, 0x00, 0x00, 26.0f);
    p.sliders[2].value = f(0x43, 0x11, 0x00, 0x00, 145.0f);
    // setTargets replaces slider 2's whole target list rather than adding to it; both entries keep
    // factor 1.
    setTargets(p.sliders[2], {target(1, fieldLevelRight, one), target(1, fieldLevelLeft, one)});
    p.sliders[3].value = f(0x43, 0x11, 0x00, 0x00, 145.0f);
    // The same replacement for the dry levels of M0.
    setTargets(p.sliders[3], {target(0, fieldLevelRight, one), target(0, fieldLevelLeft, one)});
    return p;
}();

// Program 50: the full sheet of the stereo echoes. Only M1's left and M2's right channel reach an output.
// Slider 2 stores 38.009 while M1's slot holds 0.38.
constexpr PresetSheet kWiderAndWiderDelay{
    .name = "Wider&Wider Delay",
    .description = "Stereo delay gets progressively wider each time through.",
    .delaySliceLength = 24576,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x78, 0x10, 0x01, 15876.001f),
         .slot0 = {1, modAudioInput, f(0x3E, 0xC2, 0x8F, 0x5C, 0.38f)}, .route = {1, 0},
         .level = {f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f), one}},
        {.m = 2, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x7F, 0xEA, 0xF6, 16378.74f),
         .slot0 = {2, modAudioInput, f(0x3E, 0xB3, 0x33, 0x33, 0.35f)}, .route = {0, 1},
         .level = {one, f(0x3F, 0xCC, 0xCC, 0xCC, 1.5999999f)}},
    },
    .sliders = {
        {.label = "Left Delay ms", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xB4, 0x00, 0x00, 360.0f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Right Delay ms", .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0xB9, 0xB3, 0x33, 371.4f), .targets = {target(2, fieldMainParam, one)}},
        {.label = "Left Feedback", .min = zero, .max = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .value = f(0x42, 0x18, 0x09, 0x37, 38.009f), .targets = {target(1, fieldSlot0Amount, one)}},
        {.label = "Right Feedback", .min = zero, .max = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .value = f(0x42, 0x0C, 0x00, 0x00, 35.0f), .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(1, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x20, 0x00, 0x00, 160.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
    },
};

// Program 51: the lowpass lies after the delay, inside the loop.
constexpr PresetSheet kYodelingInTheCanyon{
    .name = "Yodeling in the Canyon",
    .description = "Long delay, gets lowpassed a little each time through",
    .delaySliceLength = 49152,
    .modules = {
        {.m = 0, .source = sourceStereoInput, .kind = kindNone,
         .level = {f(0x3F, 0xE0, 0x00, 0x00, 1.75f), f(0x3F, 0xE0, 0x00, 0x00, 1.75f)}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0xFF, 0xF3, 0xC8, 32761.89f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindLowpass, .filterFrequency = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .filterQ = one, .slot0 = {1, modAudioInput, f(0x3E, 0xB3, 0x33, 0x33, 0.35f)},
         .level = {f(0x3F, 0xE0, 0x00, 0x00, 1.75f), f(0x3F, 0xE0, 0x00, 0x00, 1.75f)}},
    },
    .sliders = {
        {.label = "Delay time ms", .min = zero, .max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .value = f(0x44, 0x39, 0xB9, 0x99, 742.89996f), .targets = {target(1, fieldMainParam, one)}},
        {.label = "Feedback", .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0x0C, 0x00, 0x00, 35.0f), .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "LowPass Freq Hz", .min = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .max = f(0x46, 0x9C, 0x40, 0x00, 20000.0f), .value = f(0x46, 0x1C, 0x40, 0x00, 10000.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Wet Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x2F, 0x00, 0x00, 175.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix", .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .value = f(0x43, 0x2F, 0x00, 0x00, 175.0f),
         .targets = {target(0, fieldLevelLeft, one), target(0, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 52: the sheet of Program 50 with these cells changed; the left delay is half the right one.
constexpr PresetSheet k2To1Echoes = [] {
    // A copy of Program 50. M2 and its right-hand delay stay as they are, while M1 and the slider
    // ranges change.
    PresetSheet p = kWiderAndWiderDelay;
    p.name = "2 to 1 Echoes";
    p.description = "Left ch echoes twice in the time that right ch echoes once. L&R Delay times vary this ratio. "
                    "L&R Feedback vary buildup.";
    // Equals Program 50's value.
    p.delaySliceLength = 24576;
    // M1's left delay shrinks from 15876 to 8189.37 samples (185.7 ms), half of M2's 16378.74
    // samples (371.4 ms).
    rowOf(p, 1).timeSamples = f(0x45, 0xFF, 0xEA, 0xF6, 8189.37f);
    // The left feedback rises from 0.38 to 0.42; slider 2 stores 42 below, a hundred times that.
    rowOf(p, 1).slot0 = {1, modAudioInput, f(0x3E, 0xD7, 0x0A, 0x3D, 0.42f)};
    // Left Delay ms may now reach 1000.
    p.sliders[0].max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f);
    // 185.7 is half of slider 1's unchanged 371.4.
    p.sliders[0].value = f(0x43, 0x39, 0xB3, 0x33, 185.7f);
    // Right Delay ms may now reach 1000; its value of 371.4 stays.
    p.sliders[1].max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f);
    // Left Feedback's max drops from 180 to 100.
    p.sliders[2].max = f(0x42, 0xC8, 0x00, 0x00, 100.0f);
    p.sliders[2].value = f(0x42, 0x28, 0x00, 0x00, 42.0f);
    // Right Feedback's max becomes 100; its 35 still pairs with M2's slot amount of 0.35.
    p.sliders[3].max = f(0x42, 0xC8, 0x00, 0x00, 100.0f);
    // Wet Mix and Dry Mix may now reach 250; both keep 160, paired with the 1.6 levels.
    p.sliders[4].max = f(0x43, 0x7A, 0x00, 0x00, 250.0f);
    p.sliders[5].max = f(0x43, 0x7A, 0x00, 0x00, 250.0f);
    return p;
}();

// Program 53: the sheet of Program 50 with these cells changed; the left delay is two thirds of the right.
constexpr PresetSheet k3Vs2Echoes = [] {
    // A copy of Program 50 in which only M1's delay and sliders 0 to 3 change, so the wet and dry
    // ranges stay at 200.
    PresetSheet p = kWiderAndWiderDelay;
    p.name = "3 vs 2 Echoes";
    p.description = "Left channel echoes 3 times in the time it takes the right channel to echo twice. Delay "
                    "sliders will change this ratio.";
    // Equals Program 50's value.
    p.delaySliceLength = 24576;
    // M1's left delay becomes 10919.16 samples (247.6 ms). Against M2's 371.4 ms that is two
    // thirds, which gives the three left echoes to two right ones.
    rowOf(p, 1).timeSamples = f(0x46, 0x2A, 0x9C, 0xA4, 10919.16f);
    // Left Delay ms may now reach 1000.
    p.sliders[0].max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f);
    // 247.6 ms is M1's new delay of 10919.16 samples divided by 44.1.
    p.sliders[0].value = f(0x43, 0x77, 0x99, 0x99, 247.59999f);
    // Right Delay ms may now reach 1000.
    p.sliders[1].max = f(0x44, 0x7A, 0x00, 0x00, 1000.0f);
    // Left Feedback's max drops to 100.
    p.sliders[2].max = f(0x42, 0xC8, 0x00, 0x00, 100.0f);
    // 38 pairs with M1's slot amount of 0.38, which this sheet keeps from Program 50.
    p.sliders[2].value = f(0x42, 0x18, 0x00, 0x00, 38.0f);
    // Right Feedback's max drops to 100.
    p.sliders[3].max = f(0x42, 0xC8, 0x00, 0x00, 100.0f);
    return p;
}();

// The 24 sheets in the order of their Program numbers, from 30 at index 0 to 53 at index 23;
// writeCategory receives them in this order.
constexpr const PresetSheet* kDelay[] = {
    &kDorvanSlapback, &kFasterAndFasterEchoes, &kFasterEchoes1, &kFasterEchoes2, &kFasterEchoes3,
    &kFasterEchoes4, &kFasterEchoes5, &kFasterEchoes6, &kFasterEchoes7, &kPelkoEcho,
    &kHastrelSlapback, &kMultiEchoes, &kPitchTrackSitarDrone, &kPreEchoes1, &kPreEchoes2,
    &kRandomDouble, &kSitarDrone, &kSlapback, &kSlapbacks, &kSlowEchoes,
    &kWiderAndWiderDelay, &kYodelingInTheCanyon, &k2To1Echoes, &k3Vs2Echoes,
};
// Stops the build if a sheet is added or dropped without this count changing with it.
static_assert(std::size(kDelay) == 24);
// wellFormed runs over every sheet at compile time, including those built by the lambdas above; a
// sheet that fails it stops the build.
static_assert(wellFormed(kDelay));

// clang-format on

}  // namespace
}  // namespace presets

// Passes the caller's bank and starting position, together with the 24 sheets, to writeCategory
// and returns its result unchanged.
long LoadDelayPresets(ourSettingsRecord* bank, long first) {
    return presets::writeCategory(bank, first, presets::kDelay);
}
