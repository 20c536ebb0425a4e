// The category "Pitch Shift": programs 177 to 200 of the bank.
//
// Every patch shifts pitch by sweeping the time of delay lines with low-frequency oscillators (modDelayTime):
// a sawtooth gives a steady shift that jumps back once a cycle, a sine or triangle a glide up and down. Most
// hide the sawtooth's jump with a second voice half a cycle later and a sine at the same rate that fades
// (modAmplitude) or pans (modPan) the two voices against each other. The two Crystal Gliss programs and
// "Gliss Up + Filter Sweep" put the sweep inside a feedback loop.
//
// Some stored values are not what their slider writes at its stored value: the sawtooth rate 0.19999999 Hz
// of programs 178 and 181 (slider value 0.2), the dry level 0.70399994 of program 178 (slider value 70.4),
// and the sine rates 0.16045348 Hz of programs 190 and 191 and 0.32090697 Hz of program 192 (slider values 0.2
// and 0.3). A program plays them until the slider is set. The mixers that a sine fades by amplitude carry a
// gain count of 1 on both channels, which silences their first sample after the program becomes current.
//
// Every field that a sheet leaves out holds the record defaults (kBaselineModule), modules without a row
// included. None of them reaches the sound: a module without a row is off, a channel whose level a sheet
// leaves out is routed nowhere and not panned, a dash slot does nothing, a field of a kind or source the
// module does not have is not read, and the slice length and running phases are recomputed whenever a
// program becomes current. A slider without targets keeps the zero bytes its record is cleared to.
#include <iterator>

#include "presets/Baseline.h"
#include "presets/PresetSheet.h"
#include "presets/Presets.h"

namespace presets {
namespace {

// The baseline but for the sliders not in use, which keep their zero bytes.
constexpr BaseSheet kPitchShiftBase = [] {
    // The lambda runs during constant evaluation because kPitchShiftBase is constexpr, so
    // baselineBase must be usable at compile time. The string passed is the category name "Pitch
    // Shift". Every sheet below is a PresetSheetOf<kPitchShiftBase>, so all 24 programs start from
    // this one base, and any field their designated initializers leave out takes its value from
    // here.
    BaseSheet base = baselineBase("Pitch Shift");
    // This setting only matters for slider rows written as {}. Programs 178, 179, 181, 182, 197
    // and 198 fill all six slider rows, so it does not touch them. Program 177, for example,
    // leaves sliders 3 to 5 empty, and the sweep programs 190 to 192 leave slider 5 empty. Those
    // rows stay zero-filled instead of taking baseline slider contents, in line with the rule that
    // a slider without targets keeps the zero bytes its record is cleared to.
    base.baseForUnusedSliders = false;
    // The lambda returns base by value and is called immediately, which gives kPitchShiftBase its
    // constant value. Because that constant is then used as the non-type template argument of
    // PresetSheetOf, BaseSheet has to stay a structural type. That means public, non-mutable
    // members of literal type. Adding a member that breaks this stops every sheet in the file from
    // compiling.
    return base;
}();
using PresetSheet = PresetSheetOf<kPitchShiftBase>;

// clang-format off

// Program 177
constexpr PresetSheet kAlternateOctaves{
    .name = "Alternate Octaves",
    .description = "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust "
                   "pitch.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0xBF, 0x00, 0x00, 0x00, -0.5f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3E, 0x80, 0x00, 0x00, 0.25f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "LFO Mod Rate hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = f(0xC2, 0x48, 0x00, 0x00, -50.0f), .max = zero, .value = f(0xC2, 0x48, 0x00, 0x00, -50.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, f(0xBF, 0x00, 0x00, 0x00, -0.5f))}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 178
constexpr PresetSheet kCrystalGlissDown{
    .name = "Crystal Gliss Down",
    .description = "A sawtooth wave modulates the delay time, causing the pitch to  shift down each time it goes "
                   "through the feedback loop.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .initialPhase = zero, .slot0 = {2, modDelayTime, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0x34, 0x39, 0x57, 0.70399994f), f(0x3F, 0x34, 0x39, 0x57, 0.70399994f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xCE, 0xB8, 0x01, 6615.0005f),
         .slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Saw LFO Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x2F, 0x00, 0x00, 175.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x42, 0x8C, 0xCC, 0xCD, 70.4f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 179
constexpr PresetSheet kCrystalGlissUp{
    .name = "Crystal Gliss Up",
    .description = "Another sound with pitch change inside a feedback loop. The negative modulation depth causes "
                   "the pitch to increase.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .initialPhase = zero, .slot0 = {2, modDelayTime, f(0xBF, 0x4C, 0xCC, 0xCC, -0.79999995f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0x34, 0x39, 0x57, 0.70399994f), f(0x3F, 0x34, 0x39, 0x57, 0.70399994f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x45, 0xAC, 0x44, 0x00, 5512.5f),
         .slot0 = {2, modAudioInput, f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "Saw LFO Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x42, 0xFA, 0x00, 0x00, 125.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "DelayMod Depth",
         .min = f(0xC3, 0x48, 0x00, 0x00, -200.0f), .max = zero, .value = f(0xC2, 0xA0, 0x00, 0x00, -80.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x43, 0x2F, 0x00, 0x00, 175.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(2, fieldSlot0Amount, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x42, 0x8C, 0xCC, 0xCC, 70.399994f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
    },
};

// Program 180
constexpr PresetSheet kFear{
    .name = "Fear",
    .description = "Pitch shift down, with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust pitch.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3E, 0x99, 0x99, 0x99, 0.29999998f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "LFO Mod Rate hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0x0C, 0x00, 0x00, 35.0f), .value = f(0x41, 0xF0, 0x00, 0x00, 30.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 181
constexpr PresetSheet kGlissUpFilterSweep{
    .name = "Gliss Up + Filter Sweep",
    .description = "This combines an upward pitch-change loop with a  slow filter sweep in the feedback path.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f),
         .initialPhase = zero, .slot0 = {2, modDelayTime, f(0xBF, 0x33, 0x33, 0x33, -0.7f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindNone, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x3F, 0x9C, 0xCC, 0xCD, 1.225f), f(0x3F, 0x9C, 0xCC, 0xCD, 1.225f)}},
        {.m = 2, .source = sourceNone, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {4, modAudioInput, one}, .route = {0, 0}},
        {.m = 4, .source = sourceNone, .kind = kindBandpass, .filterFrequency = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .filterQ = one, .slot0 = {2, modAudioInput, one}, .route = {1, 1},
         .level = {f(0x40, 0x60, 0x00, 0x00, 3.5f), f(0x40, 0x60, 0x00, 0x00, 3.5f)}},
        {.m = 5, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0x19, 0x99, 0x99, 0.14999999f),
         .initialPhase = zero, .slot0 = {4, modFilterFrequency, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)},
         .route = {0, 0}},
    },
    .sliders = {
        {.label = "Saw LFO Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time hz",
         .min = f(0x43, 0x16, 0x00, 0x00, 150.0f), .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "DelayMod Depth",
         .min = f(0xC3, 0x48, 0x00, 0x00, -200.0f), .max = zero, .value = f(0xC2, 0x8C, 0x00, 0x00, -70.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Bandpass Frq hz",
         .min = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .max = f(0x44, 0xFA, 0x00, 0x00, 2000.0f),
         .value = f(0x44, 0x7A, 0x00, 0x00, 1000.0f),
         .targets = {target(4, fieldMainParam, one)}},
        {.label = "Feedback",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0xC8, 0x00, 0x00, 400.0f), .value = f(0x43, 0xAF, 0x00, 0x00, 350.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one),
                     target(1, fieldLevelLeft, f(0x3E, 0xB3, 0x33, 0x33, 0.35f)),
                     target(1, fieldLevelRight, f(0x3E, 0xB3, 0x33, 0x33, 0.35f))}},
    },
};

// Program 182
constexpr PresetSheet kMunchkinChorus{
    .name = "Munchkin Chorus",
    .description = "Grungy extreme detune. The pos and neg Mod Depth controls adjust pitch. The Delay Time "
                   "parameter also effects pitch, as does the LFO Mod Rate.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {2, modDelayTime, f(0xBE, 0x80, 0x00, 0x00, -0.25f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {1, 1}, .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {1, 1}, .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {1, 1}, .level = {f(0x3F, 0xC0, 0x00, 0x00, 1.5f), f(0x3F, 0xC0, 0x00, 0x00, 1.5f)}},
    },
    .sliders = {
        {.label = "LFO Mod Rate hz",
         .min = f(0x3E, 0x99, 0x99, 0x9A, 0.3f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Pos ModDepth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Neg ModDepth",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC1, 0xC8, 0x00, 0x00, -25.0f),
         .targets = {target(0, fieldSlot1Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x43, 0x16, 0x00, 0x00, 150.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 183
constexpr PresetSheet kPhattener{
    .name = "Phattener",
    .description = "Stereo detuning, with the pitch shift deglitched by using a sine wave to cross-pan the "
                   "outputs. Pitch Shift controls depth.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3C, 0x23, 0xD7, 0x0A, 0.01f)}, .route = {0, 0}},
        {.m = 1, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .route = {0, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modPan, one},
         .slot1 = {6, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3C, 0x23, 0xD7, 0x0A, 0.01f)}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .route = {0, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 0}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Xfade Rate hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one)}},
        {.label = "Pitch Shift",
         .min = zero, .max = f(0x40, 0x40, 0x00, 0x00, 3.0f), .value = one,
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(7, fieldLevelLeft, one), target(2, fieldLevelRight, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(6, fieldLevelRight, f(0x40, 0x00, 0x00, 0x00, 2.0f))}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 184
constexpr PresetSheet kPitch100Cents{
    .name = "Pitch +/-100 cents",
    .description = "Pitch shift, approx. +/- 100 cents. Use slider A to adjust pitch.  (Pitch Shift = 1 - 2 x "
                   "delay time x LFO rate x cents)",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, one}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x24, 0x45, 0xC3, 657.09f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f), .slot0 = {5, modDelayTime, one}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x24, 0x45, 0xC3, 657.09f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "PitchShft Cents",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "LFO Rate",
         .min = f(0xC0, 0x80, 0x00, 0x00, -4.0f), .max = f(0xBF, 0x00, 0x00, 0x00, -0.5f),
         .value = f(0xC0, 0x00, 0x00, 0x00, -2.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x6E, 0x66, 0x66, 14.9f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 185
constexpr PresetSheet kPitchOctaveUp{
    .name = "Pitch 0 <-> +1 octave",
    .description = "Pitch shift, +1 octave maximum. Use slider C to adjust pitch.  (Pitch Shift = 1 - 2 x delay "
                   "time x LFO rate x cents)",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x25, 0x60, 0x00, 2646.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0x25, 0x60, 0x00, 2646.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x3F, 0xE6, 0x66, 0x66, 1.8f), f(0x3F, 0xE6, 0x66, 0x66, 1.8f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = f(0xC3, 0x48, 0x00, 0x00, -200.0f), .max = zero, .value = f(0xC2, 0xC8, 0x00, 0x00, -100.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "LFO Rate",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x00, 0x00, 0x00, 8.0f),
         .value = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "Shift 120=oct",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0x70, 0x00, 0x00, 60.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 186
constexpr PresetSheet kPitchOctaveDown{
    .name = "Pitch 0 <-> -1 octave",
    .description = "Pitch shift, -1 octave maximum. Use slider C to adjust pitch. (120 = 1 octave down) (Pitch "
                   "Shift = 1 - 2 x delay time x LFO rate x cents)",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x45, 0xA5, 0x60, 0x00, 5292.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "LFO Rate",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x41, 0x00, 0x00, 0x00, 8.0f),
         .value = f(0x40, 0x86, 0x66, 0x66, 4.2f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "Shift 120=oct",
         .min = zero, .max = f(0x42, 0xF0, 0x00, 0x00, 120.0f), .value = f(0x42, 0xF0, 0x00, 0x00, 120.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 187
constexpr PresetSheet kPitchPanic{
    .name = "Pitch Panic",
    .description = "Channels get cross-faded left and right while the pitches are  swept in opposite directions.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3E, 0x80, 0x00, 0x00, 0.25f)},
         .slot1 = {1, modPan, one}, .route = {0, 0}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3E, 0x80, 0x00, 0x00, 0.25f)}, .slot1 = {5, modPan, one}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "XFade Rate Hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = one, .value = f(0x3E, 0xCC, 0xCC, 0xCC, 0.39999998f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one)}},
        {.label = "PitchMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x41, 0xC8, 0x00, 0x00, 25.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "PanMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot1Amount, one), target(4, fieldSlot1Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 188
constexpr PresetSheet kPitchShiftDown{
    .name = "PitchShift Down",
    .description = "Pitch shift down, with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust pitch.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3E, 0x4C, 0xCC, 0xCC, 0.19999999f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "LFO Mod Rate hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0xA0, 0x00, 0x00, 5.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = zero, .max = f(0x42, 0x0C, 0x00, 0x00, 35.0f), .value = f(0x41, 0xA0, 0x00, 0x00, 20.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 189
constexpr PresetSheet kPitchShiftUp{
    .name = "PitchShift Up",
    .description = "Pitch shift up, with deglitching. LFO Mod Rate and Delay Mod Depth parameters adjust pitch.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0xBE, 0x4C, 0xCC, 0xCC, -0.19999999f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modAmplitude, one}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0xBE, 0x4C, 0xCC, 0xCC, -0.19999999f)}, .route = {0, 0}},
        {.m = 5, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .gainModCount = {1, 1}, .route = {1, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = f(0x40, 0x96, 0xCB, 0xE4, 4.712389f), .slot0 = {6, modAmplitude, one}, .route = {0, 0}},
    },
    .sliders = {
        {.label = "LFO Mod Rate hz",
         .min = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f), .max = f(0x41, 0x20, 0x00, 0x00, 10.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one),
                     target(7, fieldFrequency, one)}},
        {.label = "DelayMod Depth",
         .min = f(0xC2, 0x48, 0x00, 0x00, -50.0f), .max = zero, .value = f(0xC1, 0xA0, 0x00, 0x00, -20.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one),
                     target(6, fieldLevelLeft, one), target(6, fieldLevelRight, one)}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 190
constexpr PresetSheet kPitchSweepDown{
    .name = "PitchSweep Down",
    .description = "A sine-wave LFO modulates a delay, resulting in a downward pitch sweep.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0x24, 0x4D, 0xEB, 0.16045348f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f), .slot0 = {1, modDelayTime, one}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0xBD, 0x7E, 0x00, 24255.0f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "LFO Init Phase\xA1",
         .min = zero, .max = f(0x43, 0xB4, 0x00, 0x00, 360.0f), .value = f(0x43, 0x34, 0x00, 0x00, 180.0f),
         .targets = {target(0, fieldPhase, one)}},
        {.label = "Delay ModDepth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x44, 0x09, 0x80, 0x00, 550.0f), .value = f(0x44, 0x09, 0x80, 0x00, 550.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "LFO Rate Hz",
         .min = f(0x3D, 0x4C, 0xCC, 0xCD, 0.05f), .max = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
         .value = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 191
constexpr PresetSheet kPitchSweepUp{
    .name = "PitchSweep Up",
    .description = "A sine-wave LFO modulates a delay, resulting in an upward pitch sweep.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0x24, 0x4D, 0xEB, 0.16045348f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, one}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0xBD, 0x7E, 0x00, 24255.0f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "LFO Init Phase\xA1",
         .min = zero, .max = f(0x43, 0xB4, 0x00, 0x00, 360.0f), .value = zero,
         .targets = {target(0, fieldPhase, one)}},
        {.label = "Delay ModDepth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "LFO Rate Hz",
         .min = f(0x3D, 0x4C, 0xCC, 0xCD, 0.05f), .max = f(0x3E, 0xCC, 0xCC, 0xCD, 0.4f),
         .value = f(0x3E, 0x4C, 0xCC, 0xCD, 0.2f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x44, 0x89, 0x80, 0x00, 1100.0f), .value = f(0x44, 0x09, 0x80, 0x00, 550.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 192
constexpr PresetSheet kPitchSweepUpDown{
    .name = "PitchSweep UpDown",
    .description = "A sine-wave LFO modulates a delay, resulting in an upward,  then downward pitch sweep.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3E, 0xA4, 0x4D, 0xEB, 0.32090697f),
         .initialPhase = f(0x40, 0xAF, 0xED, 0xDF, 5.497787f), .slot0 = {1, modDelayTime, one}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0xBD, 0x7E, 0x00, 24255.0f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "LFO Init Phase\xA1",
         .min = zero, .max = f(0x43, 0xB4, 0x00, 0x00, 360.0f), .value = f(0x43, 0x9D, 0x80, 0x00, 315.0f),
         .targets = {target(0, fieldPhase, one)}},
        {.label = "Delay ModDepth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "LFO Rate Hz",
         .min = f(0x3D, 0x4C, 0xCC, 0xCD, 0.05f), .max = f(0x3F, 0x19, 0x99, 0x9A, 0.6f),
         .value = f(0x3E, 0x99, 0x99, 0x9A, 0.3f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x44, 0x89, 0x80, 0x00, 1100.0f), .value = f(0x44, 0x09, 0x80, 0x00, 550.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 193
constexpr PresetSheet kStereoPanDetune{
    .name = "Stereo Pan/Detune",
    .description = "Channels are detuned and cross-faded left and right. Slight flanging effect.",
    .modules = {
        {.m = 0, .source = sourceTriangle, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3B, 0xA3, 0xD7, 0x0A, 0.005f)},
         .slot1 = {1, modPan, one}, .route = {0, 0}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0xAC, 0x44, 0x00, 22050.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 4, .source = sourceTriangle, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3B, 0xA3, 0xD7, 0x0A, 0.005f)}, .slot1 = {5, modPan, one}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0xAC, 0x44, 0x00, 22050.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "LFO Freq Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one)}},
        {.label = "PitchMod Depth",
         .min = zero, .max = f(0x40, 0x00, 0x00, 0x00, 2.0f), .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "PanMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot1Amount, one), target(4, fieldSlot1Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0xFA, 0x00, 0x00, 500.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 194
constexpr PresetSheet kStereoPanDetune2{
    .name = "Stereo Pan/Detune2",
    .description = "Channels are detuned and cross-faded left and right. Slight flanging effect. Like Stereo "
                   "Pan/Detune, but using a Sine wave.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3B, 0xA3, 0xD7, 0x0A, 0.005f)},
         .slot1 = {1, modPan, one}, .route = {0, 0}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3B, 0xA3, 0xD7, 0x0A, 0.005f)}, .slot1 = {5, modPan, one}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "LFO Rate Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one)}},
        {.label = "PitchMod Depth",
         .min = zero, .max = one, .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "PanMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot1Amount, one), target(4, fieldSlot1Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 195
constexpr PresetSheet kStereoPanDetune3{
    .name = "Stereo Pan/Detune3",
    .description = "Stereo Pan with extreme pitch shifts. Channels are delay modulated and cross-faded left and "
                   "right.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)},
         .slot1 = {1, modPan, one}, .route = {0, 0}},
        {.m = 1, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 4, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3F, 0x00, 0x00, 0x00, 0.5f)}, .slot1 = {5, modPan, one}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
    },
    .sliders = {
        {.label = "LFO Rate Hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one)}},
        {.label = "PitchMod Depth",
         .min = zero, .max = f(0x42, 0xC8, 0x00, 0x00, 100.0f), .value = f(0x42, 0x48, 0x00, 0x00, 50.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "PanMod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(0, fieldSlot1Amount, one), target(4, fieldSlot1Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7A, 0x00, 0x00, 250.0f),
         .targets = {target(1, fieldMainParam, one), target(5, fieldMainParam, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x7A, 0x00, 0x00, 250.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(5, fieldLevelLeft, one), target(5, fieldLevelRight, one)}},
        {},  // slider 5 not in use
    },
};

// Program 196
constexpr PresetSheet kSubOctaveGenerator{
    .name = "SubOctave Generator",
    .description = "Left channel is the original; right channel is an octave lower.  Deglitched by using a sine "
                   "wave to cross-pan the outputs.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3E, 0xD5, 0x81, 0x05, 0.41699997f)}, .route = {0, 0}},
        {.m = 1, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .route = {0, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modPan, one},
         .slot1 = {6, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0x3E, 0xD5, 0x81, 0x05, 0.41699997f)}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .route = {0, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {1, 0}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Xfade Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one)}},
        {.label = "Pitch Shift",
         .min = zero, .max = f(0x42, 0xA6, 0xCC, 0xCC, 83.399994f), .value = f(0x42, 0x26, 0xCC, 0xCC, 41.699997f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Dry   (L) Vol",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(7, fieldLevelLeft, one)}},
        {.label = "SubOct (R) Vol",
         .min = zero, .max = f(0x43, 0x96, 0x00, 0x00, 300.0f), .value = f(0x43, 0x48, 0x00, 0x00, 200.0f),
         .targets = {target(2, fieldLevelRight, one), target(6, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 197
constexpr PresetSheet kThickDetune{
    .name = "Thick Detune",
    .description = "Detune for thickening instrumentals. The pos and neg mod depth controls adjust pitch by making "
                   "the sawtooth delay chase ahead/behind real time.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0x3F, 0x4C, 0xCC, 0xCC, 0.79999995f)},
         .slot1 = {2, modDelayTime, f(0xBF, 0x4C, 0xCC, 0xCC, -0.79999995f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .route = {1, 1}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .route = {1, 1}, .level = {one, one}},
        {.m = 4, .source = sourceStereoInput, .kind = kindNone, .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "LFO Mod Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = one, .value = f(0x3F, 0x00, 0x00, 0x00, 0.5f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Pos Mod Depth",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xA0, 0x00, 0x00, 80.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Neg Mod Depth",
         .min = f(0xC3, 0x48, 0x00, 0x00, -200.0f), .max = zero, .value = f(0xC2, 0xA0, 0x00, 0x00, -80.0f),
         .targets = {target(0, fieldSlot1Amount, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldMainParam, one), target(2, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 198
constexpr PresetSheet kTwelveString{
    .name = "TwelveString",
    .description = "For acoustic guitar: adds a rapidly-plucked note an octave up.  The LFO Freq, LFO Mod Depth "
                   "and Delay parameters affect pitch.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x41, 0x00, 0x00, 0x00, 8.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0xBE, 0x80, 0x00, 0x00, -0.25f)},
         .slot1 = {2, modDelayTime, f(0xBE, 0x80, 0x00, 0x00, -0.25f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2B, 0x93, 0x9A, 10980.9f),
         .route = {1, 1}, .level = {one, one}},
        {.m = 2, .source = sourceStereoInput, .kind = kindDelay,
         .timeSamples = f(0x46, 0x2C, 0xF4, 0x67, 11069.101f), .route = {1, 1}, .level = {one, one}},
        {.m = 4, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x46, 0x2C, 0x44, 0x00, 11025.0f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "LFO Freq hz",
         .min = one, .max = f(0x41, 0xA0, 0x00, 0x00, 20.0f), .value = f(0x41, 0x00, 0x00, 0x00, 8.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "LFO Mod Depth",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC1, 0xC8, 0x00, 0x00, -25.0f),
         .targets = {target(0, fieldSlot0Amount, one), target(0, fieldSlot1Amount, one)}},
        {.label = "Delay 1 ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x79, 0x00, 0x00, 249.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "Delay 2 ms",
         .min = zero, .max = f(0x43, 0xFA, 0x00, 0x00, 500.0f), .value = f(0x43, 0x7B, 0x00, 0x00, 251.0f),
         .targets = {target(2, fieldMainParam, one)}},
        {.label = "Wet Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one),
                     target(2, fieldLevelLeft, one), target(2, fieldLevelRight, one)}},
        {.label = "Dry Mix",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(4, fieldLevelLeft, one), target(4, fieldLevelRight, one)}},
    },
};

// Program 199
constexpr PresetSheet kTwelveString2{
    .name = "TwelveString2",
    .description = "Left channel is the original; right channel is an octave higher. Deglitched by using a sine "
                   "wave to cross-pan the outputs.",
    .modules = {
        {.m = 0, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0xBF, 0x55, 0x3F, 0x7C, -0.83299994f)}, .route = {0, 0}},
        {.m = 1, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {2, modAudioInput, one}, .route = {0, 0}},
        {.m = 2, .source = sourceNone, .kind = kindNone, .route = {0, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 3, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = f(0x3F, 0xC9, 0x0F, 0xDB, 1.5707964f), .slot0 = {2, modPan, one},
         .slot1 = {6, modPan, f(0xBF, 0x80, 0x00, 0x00, -1.0f)}, .route = {0, 0}},
        {.m = 4, .source = sourceSawtooth, .kind = kindNone, .oscFrequency = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .initialPhase = f(0x40, 0x49, 0x0F, 0xDB, 3.1415927f),
         .slot0 = {5, modDelayTime, f(0xBF, 0x55, 0x3F, 0x7C, -0.83299994f)}, .route = {0, 0}},
        {.m = 5, .source = sourceRightInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .slot0 = {6, modAudioInput, one}, .route = {0, 0}},
        {.m = 6, .source = sourceNone, .kind = kindNone, .route = {0, 1},
         .level = {f(0x40, 0x00, 0x00, 0x00, 2.0f), f(0x40, 0x00, 0x00, 0x00, 2.0f)}},
        {.m = 7, .source = sourceLeftInput, .kind = kindDelay, .timeSamples = f(0x46, 0x09, 0xD0, 0x00, 8820.0f),
         .route = {1, 0}, .level = {one, one}},
    },
    .sliders = {
        {.label = "Xfade Rate hz",
         .min = f(0x3D, 0xCC, 0xCC, 0xCD, 0.1f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x40, 0x40, 0x00, 0x00, 3.0f),
         .targets = {target(0, fieldFrequency, one), target(4, fieldFrequency, one), target(3, fieldFrequency, one)}},
        {.label = "Pitch Shift",
         .min = f(0xC2, 0xC8, 0x00, 0x00, -100.0f), .max = zero, .value = f(0xC2, 0xA6, 0x99, 0x99, -83.299995f),
         .targets = {target(0, fieldSlot0Amount, one), target(4, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x48, 0x00, 0x00, 200.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(7, fieldLevelLeft, one), target(2, fieldLevelRight, f(0x40, 0x00, 0x00, 0x00, 2.0f)),
                     target(6, fieldLevelRight, f(0x40, 0x00, 0x00, 0x00, 2.0f))}},
        {},  // slider 3 not in use
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// Program 200
constexpr PresetSheet kWarpedSpeech{
    .name = "Warped Speech",
    .description = "A sine-wave LFO modulates a delay, resulting in slow pitch changes a la Twin Peaks.",
    .modules = {
        {.m = 0, .source = sourceSine, .kind = kindNone, .oscFrequency = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .initialPhase = zero, .slot0 = {1, modDelayTime, f(0xBE, 0xA8, 0xF5, 0xC2, -0.32999998f)}, .route = {0, 0}},
        {.m = 1, .source = sourceStereoInput, .kind = kindDelay, .timeSamples = f(0x44, 0x25, 0x60, 0x00, 661.5f),
         .route = {1, 1}, .level = {one, one}},
    },
    .sliders = {
        {.label = "DelayMod Hz",
         .min = f(0x3F, 0x00, 0x00, 0x00, 0.5f), .max = f(0x40, 0x80, 0x00, 0x00, 4.0f),
         .value = f(0x40, 0x00, 0x00, 0x00, 2.0f),
         .targets = {target(0, fieldFrequency, one)}},
        {.label = "Delay Time ms",
         .min = zero, .max = f(0x41, 0xF0, 0x00, 0x00, 30.0f), .value = f(0x41, 0x70, 0x00, 0x00, 15.0f),
         .targets = {target(1, fieldMainParam, one)}},
        {.label = "DelayMod Depth",
         .min = f(0xC2, 0x84, 0x00, 0x00, -66.0f), .max = zero, .value = f(0xC2, 0x04, 0x00, 0x00, -33.0f),
         .targets = {target(0, fieldSlot0Amount, one)}},
        {.label = "Output Volume",
         .min = zero, .max = f(0x43, 0x16, 0x00, 0x00, 150.0f), .value = f(0x42, 0xC8, 0x00, 0x00, 100.0f),
         .targets = {target(1, fieldLevelLeft, one), target(1, fieldLevelRight, one)}},
        {},  // slider 4 not in use
        {},  // slider 5 not in use
    },
};

// clang-format on

constexpr const PresetSheet* kPitchShift[] = {
    &kAlternateOctaves,   &kCrystalGlissDown, &kCrystalGlissUp,   &kFear,
    &kGlissUpFilterSweep, &kMunchkinChorus,   &kPhattener,        &kPitch100Cents,
    &kPitchOctaveUp,      &kPitchOctaveDown,  &kPitchPanic,       &kPitchShiftDown,
    &kPitchShiftUp,       &kPitchSweepDown,   &kPitchSweepUp,     &kPitchSweepUpDown,
    &kStereoPanDetune,    &kStereoPanDetune2, &kStereoPanDetune3, &kSubOctaveGenerator,
    &kThickDetune,        &kTwelveString,     &kTwelveString2,    &kWarpedSpeech,
};
// The count is tied to the range the header names. Programs 177 to 200 inclusive are 200 − 177 + 1
// = 24 sheets. The array lists them in the order of their "Program" comments, Alternate Octaves
// first and Warped Speech last, six rows of four. If a sheet is added to or dropped from the array
// without the header range and this count changing together, the build fails here instead of
// loading a bank with a shifted or missing program.
static_assert(std::size(kPitchShift) == 24);
// wellFormed is evaluated at compile time over the whole array of sheet pointers. Whatever it
// rejects in any of the 24 sheets therefore stops the build rather than surfacing when the bank is
// written. Because the call is a constant expression, every sheet it reads must stay constexpr.
// Pointers to sheets declared without constexpr would make this assertion fail to compile.
static_assert(wellFormed(kPitchShift));

}  // namespace
}  // namespace presets

// The function sits outside namespace presets, and kPitchShift lives in an unnamed namespace with
// internal linkage. So this function is the only path by which other translation units can reach
// the 24 sheets in this file. The bank pointer and first are passed on to writeCategory unchanged.
// The returned long is exactly what writeCategory returns for this category.
long LoadPitchShiftPresets(ourSettingsRecord* bank, long first) {
    // The array is passed as an array of 24 sheet pointers rather than as a pointer plus a
    // separate count. That lets writeCategory receive the length that the size assertion above
    // fixes at 24. Which records in bank are written, starting from first, is decided entirely
    // inside writeCategory.
    return presets::writeCategory(bank, first, presets::kPitchShift);
}
