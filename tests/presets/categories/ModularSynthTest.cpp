// The "Modular Synth" programs, 129 to 137, as their loader writes them: the category row, the names and
// the stored fields of the sheets. Floats are written as the sheets' decimals and compared bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "presets/Presets.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace {

using namespace recordcases;

// The category spans the half-open range from 129 up to 138, which is nine programs.
constexpr long kFirst = 129;
constexpr long kCount = 9;

// The category written into a bank that held other bytes before.
const Bank& bank() {
    // Built once on first use and shared by every test in this file. 0xA5 is passed as the bytes
    // the bank held before, and only the Modular Synth loader writes into it, over programs 129 to
    // 137.
    static const Bank records = loadedBank(0xA5, {{LoadModularSynthPresets, kFirst, kFirst + kCount}});
    return records;
}

TEST(ModularSynthPrograms, FillTheirCategoryRowUnderTheirNames) {
    // The array is sized by kCount, so more than nine names would not compile, and fewer would
    // leave trailing null pointers.
    const char* const names[kCount] = {
        "Diminished S/H",    "Full Wave Rectifier", "Infinite Clipper", "Phase Mod Alt Tones", "PhaseShape OverMod",
        "Sample/Hold Tones", "Saw Harmonics",       "Square Harmonics", "Swept Aliasing",
    };
    // Row 9 starts at kFirst and counts kCount programs, the same span the names array covers.
    expectCategory(bank(), {9, "Modular Synth", kFirst, kCount, LoadModularSynthPresets}, names);
}

TEST(ModularSynthPrograms, HoldTheDescriptionsOfTheirSheets) {
    // There is one row for each of the nine programs, so every description in the category is
    // compared.
    const TextCase cases[] = {
        {129,
         "Stereo diminished Sample/Hold arpeggios. The Semitone slider controls the pitch quantization "
         "interval."},
        {130, "Full Wave Rectifier. The negative part of the waveform is inverted to become positive."},
        {131,
         "Extreme Distortion. Multiplies the gain by 100 million, then uses Raise to Power to clip the signal "
         "at +/- 100% (1 bit). Wet Mix lowers the volume."},
        {132, "Harsh PhaseShaping tone"},
        {133, "Harsh PhaseShaping overmodulation."},
        {134,
         "We sample and hold the modulating sine wave and use that to frequency modulate the carrier. All "
         "parameters affect the resulting pattern."},
        {135, "A swept bandpass filter separates out the harmonics of a fixed sawtooth wave."},
        {136,
         "This demonstrates how a swept bandpass filter can separate out the harmonics of a fixed square "
         "wave. Note it has odd harmonics only."},
        {137, "Harsh aliasing sounds produced by sweeping a very short sample/hold time."},
    };
    expectDescriptions(bank(), cases);
}

// Every module with a row; the others are off.
TEST(ModularSynthPrograms, EnableTheModulesOfTheirTablesOnly) {
    // Each row carries a tenth field, the rate unit. It is rateHertz on every row, even for noise,
    // input and sawtooth sources, except rateOther on 133's module 2. Modules such as 131's
    // modules 3 and 7 have no row and are required to be off by the check that follows.
    const ModuleCase cases[] = {
        {129, 0, 1, sourceNoise, kindSampleHold, 0, 0, 0, 0, rateHertz},
        {129, 1, 1, sourceSine, kindQuantizer, 0, 0, 0, 0, rateHertz},
        {129, 2, 1, sourceNone, kindPower, 1, 1, 0.25f, 0.25f, rateHertz},
        {130, 0, 1, sourceStereoInput, kindPower, 1, 1, 1, 1, rateHertz},
        {131, 0, 1, sourceStereoInput, kindNone, 0, 0, 0, 0, rateHertz},
        {131, 1, 1, sourceNone, kindNone, 0, 0, 0, 0, rateHertz},
        {131, 2, 1, sourceNone, kindNone, 0, 0, 0, 0, rateHertz},
        {131, 4, 1, sourceNone, kindNone, 0, 0, 0, 0, rateHertz},
        {131, 5, 1, sourceNone, kindPower, 1, 1, 0.14999999f, 0.14999999f, rateHertz},
        {131, 6, 1, sourceStereoInput, kindNone, 1, 1, 0, 0, rateHertz},  // the dry input, routed at level 0
        {132, 0, 1, sourceSine, kindPhaseSkew, 1, 1, 0.099999994f, 0.099999994f, rateHertz},
        {132, 1, 1, sourceSine, kindNone, 0, 0, 0, 0, rateHertz},
        {133, 0, 1, sourceSine, kindDcOffset, 0, 0, 0, 0, rateHertz},
        {133, 1, 1, sourceSine, kindPhaseSkew, 1, 1, 0.049999997f, 0.049999997f, rateHertz},
        {133, 2, 1, sourceSine, kindNone, 0, 0, 0, 0, rateOther},
        {134, 0, 1, sourceSine, kindSampleHold, 0, 0, 0, 0, rateHertz},
        {134, 1, 1, sourceSine, kindNone, 1, 1, 0.17999999f, 0.17999999f, rateHertz},
        {135, 0, 1, sourceTriangle, kindDcOffset, 0, 0, 0, 0, rateHertz},
        {135, 1, 1, sourceSawtooth, kindBandpass, 1, 1, 0.9f, 0.9f, rateHertz},
        {136, 0, 1, sourceTriangle, kindDcOffset, 0, 0, 0, 0, rateHertz},
        {136, 1, 1, sourceSquare, kindBandpass, 1, 1, 0.5f, 0.5f, rateHertz},
        {137, 0, 1, sourceSine, kindNone, 0, 0, 0, 0, rateHertz},
        {137, 1, 1, sourceStereoInput, kindSampleHold, 1, 1, 0.39999998f, 0.39999998f, rateHertz},
    };
    // A level is read only where its channel is routed.
    expectModules(bank(), cases, {.levelsWhereRouted = true});
    // Every module of programs 129 to 137 without a row above must be off. programRange takes the
    // same half-open bounds as the loader.
    expectModulesWithoutARowAreOff(bank(), cases, programRange(kFirst, kFirst + kCount));
}

// The module settings. Several oscillators run at frequencies their sliders do not show: 439.99988 Hz
// while "Center Freq hz" and "Carrier Freq hz" read 440, 130.81274 Hz while "Saw Freq Hz" and
// "Square Freq Hz" read 130.8; the stored ones hold until a slider moves.
TEST(ModularSynthPrograms, HoldTheModuleSettingsOfTheirSheets) {
    using R = ourSettingsRecord;
    // timeSamples matches the slider's ms value times 44.1. For example, 129's "Hold Time ms" at
    // 90.399994 gives 3986.64, 134's at 90 gives 3969.0002, and 137's "S/H Time ms" at 0.5 gives
    // 22.050001. The value 4.712389f is 3π/2 as a float.
    const SettingCase cases[] = {
        {129, 0, &R::timeSamples, 3986.64f},
        {129, 1, &R::oscFrequency, 439.99988f},
        {129, 1, &R::initialPhase, 0},
        {129, 1, &R::quantizeStep, 3},
        {129, 2, &R::powerExponent, 3.6f},
        {130, 0, &R::powerExponent, -1},  // negative: the negative half-waves turn positive
        {131, 5, &R::powerExponent, 1},
        {132, 0, &R::oscFrequency, 220.9f},
        {132, 0, &R::skewAmount, 1},
        {132, 1, &R::oscFrequency, 43.8f},
        {133, 0, &R::oscFrequency, 212.9f},
        {133, 0, &R::dcOffset, 1},
        {133, 1, &R::oscFrequency, 221.7f},
        {133, 1, &R::skewAmount, 1},
        {133, 2, &R::oscFrequency, 0.31974363f},
        {133, 2, &R::initialPhase, 4.712389f},  // starts at the sine's lowest point
        {134, 0, &R::oscFrequency, 80},
        {134, 0, &R::timeSamples, 3969.0002f},
        {134, 1, &R::oscFrequency, 439.99988f},
        {135, 0, &R::oscFrequency, 0.1f},
        {135, 0, &R::initialPhase, 4.712389f},
        {135, 0, &R::dcOffset, 1},
        {135, 1, &R::oscFrequency, 130.81274f},
        {135, 1, &R::filterFrequency, 300},
        {135, 1, &R::filterQ, 100},
        {136, 0, &R::oscFrequency, 0.1f},
        {136, 1, &R::oscFrequency, 130.81274f},
        {136, 1, &R::filterFrequency, 300},
        {136, 1, &R::filterQ, 100},
        {137, 0, &R::oscFrequency, 0.099999994f},
        {137, 1, &R::timeSamples, 22.050001f},
    };
    expectSettings(bank(), cases);
}

TEST(ModularSynthPrograms, HoldTheSlotsOfTheirSheets) {
    // Each row gives the program, module, slot, type, target module and amount, and unused slots
    // are modNone with kNoTarget and 0. In 131, modules 0, 1, 2 and 4 each feed the next listed
    // module with amount 100, skipping the off module 3. Four such factors give 100 × 100 × 100 ×
    // 100, the 100 million of its description.
    const SlotCase cases[] = {
        {129, 0, 0, modFrequency, 1, 0.79999995f},
        {129, 0, 1, modNone, kNoTarget, 0},
        {129, 1, 0, modAudioInput, 2, 1},
        {129, 2, 0, modNone, kNoTarget, 0},
        {130, 0, 0, modNone, kNoTarget, 0},
        {131, 0, 0, modAudioInput, 1, 100},
        {131, 1, 0, modAudioInput, 2, 100},
        {131, 2, 0, modAudioInput, 4, 100},
        {131, 4, 0, modAudioInput, 5, 100},
        {131, 4, 1, modNone, kNoTarget, 0},
        {131, 5, 0, modNone, kNoTarget, 0},
        {131, 6, 0, modNone, kNoTarget, 0},
        {132, 1, 0, modSkew, 0, 1},
        {133, 0, 0, modSkew, 1, 2},
        {133, 2, 0, modSlot0Amount, 0, 2},
        {133, 2, 1, modNone, kNoTarget, 0},
        {134, 0, 0, modFrequency, 1, 2},
        {134, 1, 0, modNone, kNoTarget, 0},
        {134, 1, 1, modNone, kNoTarget, 0},
        {135, 0, 0, modFilterFrequency, 1, 2},
        {136, 0, 0, modFilterFrequency, 1, 4},
        {136, 1, 1, modNone, kNoTarget, 0},
        {137, 0, 0, modHoldTime, 1, 0.5f},
        {137, 0, 1, modNone, kNoTarget, 0},
    };
    expectSlots(bank(), cases);
}

TEST(ModularSynthPrograms, HoldTheSlidersOfTheirSheets) {
    // Slider values match slot amounts divided by 100. For example, 131's "Distort. mult." at
    // 10000 on codes 26, 56, 86 and 146 reaches modules 0, 1, 2 and 4, and matches the amount 100
    // in slot 0 of those modules. Likewise, 129's "PitchMod Depth" at 80 on code 26 matches
    // 0.79999995.
    const SliderCase cases[] = {
        {129, 0, "Hold Time ms", 0, 150, 90.399994f, {{21, 1}}},
        {129, 1, "PitchMod Depth", 0, 100, 80, {{26, 1}}},
        {129, 2, "Center Freq hz", 20, 1000, 440, {{46, 1}}},
        {129, 3, "Quant. Semitone", 0, 6, 3, {{51, 1}}},
        {129, 4, "Raise to Power", 0, 10, 3.6f, {{81, 1}}},
        {129, 5, "Output Volume", 0, 40, 25, {{93, 1}, {94, 1}}},
        {130, 0, "Raise to Power", -5, 0, -1, {{21, 1}}},
        {130, 1, "Output Volume", 0, 500, 100, {{33, 1}, {34, 1}}},
        {130, 2, "", 0, 0, 0, {}},
        {130, 5, "", 0, 0, 0, {}},
        {131, 0, "Distort. mult.", 100, 10000, 10000, {{26, 1}, {56, 1}, {86, 1}, {146, 1}}},
        {131, 1, "Wet mix", 0, 20, 15, {{183, 1}, {184, 1}}},
        {131, 2, "Dry mix", 0, 100, 0, {{213, 1}, {214, 0}}},  // the right level's factor is 0
        {131, 3, "", 0, 0, 0, {}},
        {132, 0, "Carrier Freq hz", 5, 250, 220.9f, {{16, 1}}},
        {132, 1, "Phase Shape", 0, 200, 100, {{21, 1}}},
        {132, 3, "Phase ModDepth", 0, 200, 100, {{56, 1}}},
        {132, 4, "Output Volume", 0, 15, 10, {{33, 1}, {34, 1}}},
        {132, 5, "", 0, 0, 0, {}},
        {133, 0, "Mod Freq hz", 5, 500, 212.9f, {{16, 1}}},
        {133, 2, "Phase ModDepth", 0, 400, 200, {{26, 1}}},
        {133, 3, "Phase Mod Mod", 0, 400, 200, {{86, 1}}},
        {133, 4, "Output Volume", 0, 10, 5, {{63, 1}, {64, 1}}},
        {134, 0, "Mod Freq hz", 0.1f, 500, 80, {{16, 1}}},
        {134, 1, "Carrier Freq hz", 20, 500, 440, {{46, 1}}},
        {134, 2, "Hold Time ms", 0, 200, 90, {{21, 1}}},
        {134, 3, "FM Depth", 0, 400, 200, {{26, 1}}},  // one target: entry 1 ends the list
        {134, 4, "Output Volume", 0, 20, 18, {{63, 1}, {64, 1}}},
        {134, 5, "", 0, 0, 0, {}},
        {135, 0, "Saw Freq Hz", 40, 300, 130.8f, {{46, 1}}},
        {135, 1, "FiltMod LFO Hz", 0.02f, 0.5f, 0.1f, {{16, 1}}},
        {135, 2, "FiltMod Depth", 0, 500, 200, {{26, 1}}},
        {135, 3, "Bandpass Frq Hz", 40, 600, 300, {{51, 1}}},
        {135, 4, "Filter Q slope", 5, 200, 100, {{52, 1}}},
        {135, 5, "Output Volume", 0, 120, 90, {{63, 1}, {64, 1}}},
        {136, 0, "Square Freq Hz", 30, 300, 130.8f, {{46, 1}}},
        {136, 1, "FiltMod LFO Hz", 0.01f, 0.2f, 0.1f, {{16, 1}}},
        {136, 2, "FiltMod Depth", 0, 600, 400, {{26, 1}}},
        {136, 3, "Bandpass Frq Hz", 20, 600, 300, {{51, 1}}},
        {136, 5, "Output Volume", 0, 70, 50, {{63, 1}, {64, 1}}},
        {137, 0, "SampHold Depth", 0, 100, 50, {{26, 1}}},
        {137, 1, "SampHold Frq hz", 0.06f, 0.5f, 0.099999994f, {{16, 1}}},
        {137, 2, "S/H Time ms", 0, 2, 0.5f, {{51, 1}}},
        {137, 3, "Output Volume", 0, 50, 40, {{63, 1}, {64, 1}}},
        {137, 4, "", 0, 0, 0, {}},
        {137, 5, "", 0, 0, 0, {}},
    };
    // A row without targets is a slider not in use: only its empty label and first code 0 are read.
    expectSliders(bank(), cases, {AfterTheList::oneZero});
}

}  // namespace
