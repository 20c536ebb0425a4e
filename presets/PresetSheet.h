// The notation of the factory preset tables, shared by every category loader.
//
// Each program is one constexpr sheet: its texts, its module rows and its six slider rows, in the order of
// the preset sheets. Every float is written as the four bytes of its big-endian single followed by the
// decimal the sheet gives; the build fails where the two disagree, and b2f turns the bytes into the value
// when the loader runs.
//
// What a sheet leaves out holds its category's base sheet (BaseSheet): a module without a row, a field a
// row does not give, a slot left out, a target entry after the list's end and a slider not in use all
// receive the base's value. Every category names its base; categories that share one share it by name.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "record/SettingsRecord.h"

namespace presets {

// A float of a table: the four bytes of its big-endian single, most significant first.
struct F {
    std::uint8_t b0 = 0, b1 = 0, b2 = 0, b3 = 0;
};

// f(0x44, 0x25, 0x60, 0x00, 661.5f): the bytes and the decimal of one float. Evaluated by the compiler
// only, so a table whose bytes and decimal name two different singles does not build.
consteval F f(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, float decimal) {
    const std::uint32_t bits = (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) | b3;
    if (std::bit_cast<std::uint32_t>(decimal) != bits) throw "the bytes and the decimal of a float disagree";
    return F{b0, b1, b2, b3};
}

inline constexpr F zero = f(0x00, 0x00, 0x00, 0x00, 0.0f);
inline constexpr F one = f(0x3F, 0x80, 0x00, 0x00, 1.0f);

// Stands for the baseline target of a slot, (m + 1) mod 8 for module m.
inline constexpr std::int16_t kNextModule = INT16_MIN;
// The target of a slot aimed at no module: the index after the last.
inline constexpr std::int16_t kNoModule = kNumModules;

// A modulation slot as the sheets write it: target module, ModType, amount.
struct Slot {
    std::int16_t target = kNextModule;
    std::uint16_t type = modNone;
    F amount = one;
};

// Every module field a row can give, with the value it takes where a row leaves it out.
struct ModuleBase {
    std::uint16_t on;
    std::uint16_t source;
    std::uint16_t kind;
    std::uint16_t rateUnit;
    F oscFrequency;
    F initialPhase;
    F timeSamples;
    F envelopeDecay;
    F envelopeThreshold;
    std::int32_t trackerMinLag;
    std::int32_t trackerMaxLag;
    F trackerInterval;
    F oscPhase[kNumChannels];
    F quantizeStep;
    F dcOffset;
    F skewAmount;
    F powerExponent;
    F filterFrequency;
    F filterQ;
    std::uint16_t gainModCount[kNumChannels];
    Slot slot0;
    Slot slot1;
    std::uint16_t route[kNumChannels];
    F level[kNumChannels];
    std::uint16_t moduleWordA;
    std::int16_t moduleWordB;
    F moduleFloatA;
    std::uint16_t moduleFlagB;
    std::uint16_t moduleFlagC;
    std::uint16_t rateUnitApplied;
};

// What a slider row leaves out: its range, its value and the factor of every target entry.
struct SliderBase {
    F min;
    F max;
    F value;
    F factor;
};

// Everything a category's records hold where a sheet gives nothing.
struct BaseSheet {
    const char* categoryName;
    std::uint16_t recordFlags;
    std::uint32_t delaySliceLength;
    ModuleBase module;
    // moduleSource of a module without a row; its other fields are the base module's, switched off.
    std::uint16_t unlistedSource;
    // Whether moduleFlagA follows moduleEnabled and channelFlagA follows outputRoute in enabled modules,
    // instead of holding 1.
    bool flagsFollowModules;
    SliderBase slider;
    // Whether a slider not in use receives the base range, value and factors, or keeps the zero bytes the
    // record is cleared to (its label and first code are empty either way).
    bool baseForUnusedSliders;
    // What moduleFlagA and channelFlagA hold where they do not follow the module.
    std::uint16_t fixedFlags = 1;
    // Whether channelFlagA keeps the zero bytes the record is cleared to in every module, whatever
    // flagsFollowModules and fixedFlags say.
    bool channelFlagsCleared = false;
};

// recordFlags of the factory records: flagStereo, the bit 0x200 and dspStateBits 2.
inline constexpr std::uint16_t kFactoryRecordFlags = 0x302;

// One row of a module table. The fields follow the sheets' columns: module, on, source, kind, the
// settings, the two slots, then route and level of channel 0 / channel 1. The carried words close the
// row; only a few programs hold other values in them.
template <const BaseSheet& B>
struct ModuleRow {
    int m = -1;  // module index 0..7; -1 marks the end of a sheet's rows
    std::uint16_t on = B.module.on;
    std::uint16_t source = B.module.source;
    std::uint16_t kind = B.module.kind;
    std::uint16_t rateUnit = B.module.rateUnit;
    F oscFrequency = B.module.oscFrequency;
    F initialPhase = B.module.initialPhase;
    F timeSamples = B.module.timeSamples;
    F envelopeDecay = B.module.envelopeDecay;
    F envelopeThreshold = B.module.envelopeThreshold;
    std::int32_t trackerMinLag = B.module.trackerMinLag;
    std::int32_t trackerMaxLag = B.module.trackerMaxLag;
    F trackerInterval = B.module.trackerInterval;
    F oscPhase[kNumChannels] = {B.module.oscPhase[0], B.module.oscPhase[1]};
    F quantizeStep = B.module.quantizeStep;
    F dcOffset = B.module.dcOffset;
    F skewAmount = B.module.skewAmount;
    F powerExponent = B.module.powerExponent;
    F filterFrequency = B.module.filterFrequency;
    F filterQ = B.module.filterQ;
    std::uint16_t gainModCount[kNumChannels] = {B.module.gainModCount[0], B.module.gainModCount[1]};
    Slot slot0 = B.module.slot0;
    Slot slot1 = B.module.slot1;
    std::uint16_t route[kNumChannels] = {B.module.route[0], B.module.route[1]};
    F level[kNumChannels] = {B.module.level[0], B.module.level[1]};
    std::uint16_t moduleWordA = B.module.moduleWordA;
    std::int16_t moduleWordB = B.module.moduleWordB;
    F moduleFloatA = B.module.moduleFloatA;
    std::uint16_t moduleFlagB = B.module.moduleFlagB;
    std::uint16_t moduleFlagC = B.module.moduleFlagC;
    std::uint16_t rateUnitApplied = B.module.rateUnitApplied;
};

// One target of a slider, as the tables write it: a field code and its factor.
struct Target {
    std::int16_t code = 0;
    F factor = one;
};
// Target "M<m>.<field> x factor", stored as the code 8 + 30 m + field.
constexpr Target target(int m, ModuleField field, F factor) { return Target{fieldCode(m, field), factor}; }
// An entry after a list's end (code 0) whose factor is not the base's.
constexpr Target endOfList(F factor) { return Target{0, factor}; }

// A target entry of a slider row: an entry left out holds code 0 and the base's factor.
template <const BaseSheet& B>
struct TargetEntry {
    std::int16_t code = 0;
    F factor = B.slider.factor;
    constexpr TargetEntry() = default;
    constexpr TargetEntry(Target t) : code(t.code), factor(t.factor) {}  // NOLINT: tables list plain targets
};

// One row of a slider table. A slider whose first target code is 0 is not in use.
template <const BaseSheet& B>
struct SliderRow {
    const char* label = "";
    F min = B.slider.min;
    F max = B.slider.max;
    F value = B.slider.value;
    TargetEntry<B> targets[kNumSliderTargets] = {};
};

// One program's sheet.
template <const BaseSheet& B>
struct PresetSheetOf {
    const char* name = "";
    const char* description = "";
    std::uint32_t delaySliceLength = B.delaySliceLength;
    ModuleRow<B> modules[kNumModules] = {};
    SliderRow<B> sliders[kNumSliders] = {};
    std::uint16_t recordFlags = B.recordFlags;
};

// The row of module m in a sheet (constexpr, for families that are written as differences).
template <const BaseSheet& B>
constexpr ModuleRow<B>& rowOf(PresetSheetOf<B>& sheet, int m) {
    for (ModuleRow<B>& row : sheet.modules)
        if (row.m == m) return row;
    throw "module has no row";  // only reachable at compile time, where it stops the build
}

// Cells of a family member's sheet that differ from the sheet it names.
template <const BaseSheet& B>
constexpr void setLevels(ModuleRow<B>& row, F left, F right) {
    row.level[0] = left;
    row.level[1] = right;
}
// The Settings cell of an internal-LFO delay voice: rate, depth and centre delay.
template <const BaseSheet& B>
constexpr void setVoice(ModuleRow<B>& row, F oscFrequency, F initialPhase, F timeSamples) {
    row.oscFrequency = oscFrequency;
    row.initialPhase = initialPhase;
    row.timeSamples = timeSamples;
}
// A slider's Targets cell: the new list, then entries of code 0 and the base's factor.
template <const BaseSheet& B>
constexpr void setTargets(SliderRow<B>& slider, std::initializer_list<Target> targets) {
    std::size_t e = 0;
    for (const Target& t : targets) slider.targets[e++] = t;
    for (; e < kNumSliderTargets; ++e) slider.targets[e] = TargetEntry<B>{};
}

// Compile-time checks of a table: rows in increasing module order, every target and slot inside the
// record's codes, every text short enough to keep its NUL inside its field.
constexpr std::size_t textLength(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}
constexpr bool addressesField(std::int16_t code) {
    const int m = (code - kFieldCodeBase) / kFieldCodeStride;
    const int field = (code - kFieldCodeBase) - kFieldCodeStride * m;
    const bool knownField = field == fieldFrequency || field == fieldPhase || field == fieldMainParam ||
                            field == fieldSecondParam || field == fieldSlot0Amount || field == fieldSlot1Amount ||
                            field == fieldLevelLeft || field == fieldLevelRight;
    return code >= kFieldCodeBase && m < kNumModules && knownField;
}
template <const BaseSheet& B>
constexpr bool wellFormed(const PresetSheetOf<B>& sheet) {
    if (textLength(sheet.name) >= kProgramNameSize || textLength(sheet.description) >= kDescriptionSize) return false;
    int previous = -1;
    bool ended = false;
    for (const ModuleRow<B>& row : sheet.modules) {
        if (row.m == -1) {
            ended = true;
            continue;
        }
        if (ended || row.m <= previous || row.m >= kNumModules) return false;
        previous = row.m;
    }
    for (const SliderRow<B>& slider : sheet.sliders) {
        if (textLength(slider.label) >= kSliderLabelSize) return false;
        if (slider.targets[0].code == 0 && slider.label[0] != '\0') return false;
        bool listEnded = false;
        for (const TargetEntry<B>& t : slider.targets) {
            if (t.code == 0)
                listEnded = true;
            else if (listEnded || !addressesField(t.code))
                return false;
        }
    }
    return true;
}
template <const BaseSheet& B, std::size_t N>
constexpr bool wellFormed(const PresetSheetOf<B>* const (&sheets)[N]) {
    for (const PresetSheetOf<B>* sheet : sheets)
        if (!wellFormed(*sheet)) return false;
    return true;
}

// What every record holds before its modules and sliders: cleared bytes, the record's constants, the
// texts and the slice length.
void beginRecord(ourSettingsRecord& record, const BaseSheet& base, const char* name, const char* description,
                 std::uint32_t delaySliceLength, std::uint16_t recordFlags);
// Writes module m from its fields.
void writeModule(ourSettingsRecord& record, int m, const ModuleBase& row, bool flagsFollowModules,
                 std::uint16_t fixedFlags, bool channelFlagsCleared);
// Writes slider s: its label and targets (codes and factors, sixteen entries).
void writeSlider(ourSettingsRecord& record, int s, const char* label, F min, F max, F value,
                 const std::int16_t (&codes)[kNumSliderTargets], const F (&factors)[kNumSliderTargets],
                 bool baseForUnusedSliders);

template <const BaseSheet& B>
constexpr ModuleBase fieldsOf(const ModuleRow<B>& row) {
    return ModuleBase{row.on,
                      row.source,
                      row.kind,
                      row.rateUnit,
                      row.oscFrequency,
                      row.initialPhase,
                      row.timeSamples,
                      row.envelopeDecay,
                      row.envelopeThreshold,
                      row.trackerMinLag,
                      row.trackerMaxLag,
                      row.trackerInterval,
                      {row.oscPhase[0], row.oscPhase[1]},
                      row.quantizeStep,
                      row.dcOffset,
                      row.skewAmount,
                      row.powerExponent,
                      row.filterFrequency,
                      row.filterQ,
                      {row.gainModCount[0], row.gainModCount[1]},
                      row.slot0,
                      row.slot1,
                      {row.route[0], row.route[1]},
                      {row.level[0], row.level[1]},
                      row.moduleWordA,
                      row.moduleWordB,
                      row.moduleFloatA,
                      row.moduleFlagB,
                      row.moduleFlagC,
                      row.rateUnitApplied};
}

// Writes sheet into record: clears all 2248 bytes, then writes the common values, every module (its row,
// or the base module, switched off, for a module without one) and every slider.
template <const BaseSheet& B>
void writeRecord(ourSettingsRecord& record, const PresetSheetOf<B>& sheet) {
    beginRecord(record, B, sheet.name, sheet.description, sheet.delaySliceLength, sheet.recordFlags);
    int next = 0;  // the sheet's next row; rows come in module order
    for (int m = 0; m < kNumModules; ++m) {
        if (next < kNumModules && sheet.modules[next].m == m) {
            writeModule(record, m, fieldsOf(sheet.modules[next++]), B.flagsFollowModules, B.fixedFlags,
                        B.channelFlagsCleared);
        } else {
            ModuleBase off = B.module;
            off.on = 0;
            off.source = B.unlistedSource;
            writeModule(record, m, off, B.flagsFollowModules, B.fixedFlags, B.channelFlagsCleared);
        }
    }
    for (int s = 0; s < kNumSliders; ++s) {
        const SliderRow<B>& row = sheet.sliders[s];
        std::int16_t codes[kNumSliderTargets];
        F factors[kNumSliderTargets];
        for (int e = 0; e < kNumSliderTargets; ++e) {
            codes[e] = row.targets[e].code;
            factors[e] = row.targets[e].factor;
        }
        writeSlider(record, s, row.label, row.min, row.max, row.value, codes, factors, B.baseForUnusedSliders);
    }
}

// Writes the category's sheets into bank[first] onward and returns first plus their number.
template <const BaseSheet& B, std::size_t N>
long writeCategory(ourSettingsRecord* bank, long first, const PresetSheetOf<B>* const (&sheets)[N]) {
    for (std::size_t i = 0; i < N; ++i) writeRecord(bank[first + static_cast<long>(i)], *sheets[i]);
    return first + static_cast<long>(N);
}

}  // namespace presets
