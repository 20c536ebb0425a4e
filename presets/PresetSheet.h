// The notation of the factory preset tables, shared by every category loader.
//
// Each program is one constexpr PresetSheet: its texts, its module rows and its six slider rows, in the
// order of the preset sheets. Every float is kept as the four bytes of its big-endian single and turned
// into its value by b2f when the loader runs; the table writes the sheet's decimal beside it.
//
// What a sheet leaves out holds the baseline: the default member values below are the baseline, so a
// module without a row, a slot left out, a target entry after the list's end and a slider not in use all
// receive it. Where a category's leftovers differ from the baseline, its CategoryRules say how.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/SettingsRecord.h"

namespace presets {

// A float of a table: the four bytes of its big-endian single, most significant first.
struct F {
    std::uint8_t b0 = 0, b1 = 0, b2 = 0, b3 = 0;
};
constexpr F f(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) { return F{b0, b1, b2, b3}; }

inline constexpr F zero = f(0x00, 0x00, 0x00, 0x00);  // 0
inline constexpr F one = f(0x3F, 0x80, 0x00, 0x00);   // 1

// recordFlags of every factory record: flagStereo, the bit 0x200 and dspStateBits 2.
inline constexpr std::uint16_t kFactoryRecordFlags = 0x302;

// Stands for the baseline target of a slot, (m + 1) mod 8 for module m.
inline constexpr std::int16_t kNextModule = INT16_MIN;

// A modulation slot as the sheets write it: target module, ModType, amount.
struct Slot {
    std::int16_t target = kNextModule;
    std::uint16_t type = modNone;
    F amount = one;
};

// One row of a module table. The fields follow the sheets' columns: module, on, source, kind, the
// settings, the two slots, then route and level of channel 0 / channel 1. The carried words close the
// row; only a few programs hold other values in them.
struct ModuleRow {
    int m = -1;  // module index 0..7; -1 marks the end of a sheet's rows
    std::uint16_t on = 1;
    std::uint16_t source = sourceLeftInput;
    std::uint16_t kind = kindNone;
    std::uint16_t rateUnit = rateHertz;
    F oscFrequency = f(0x43, 0xDC, 0x00, 0x00);  // 440
    F initialPhase = zero;
    F timeSamples = zero;
    F envelopeDecay = f(0x3F, 0x7A, 0xE1, 0x48);  // 0.98
    F envelopeThreshold = zero;
    std::int32_t trackerMinLag = 40;
    std::int32_t trackerMaxLag = 200;
    F trackerInterval = f(0x44, 0xDC, 0x80, 0x00);  // 1764 (40 ms at 44100 Hz)
    F oscPhase[kNumChannels] = {zero, zero};
    F quantizeStep = one;
    F dcOffset = zero;
    F skewAmount = zero;
    F powerExponent = f(0x42, 0x20, 0x00, 0x00);  // 40
    F filterFrequency = f(0x42, 0x20, 0x00, 0x00);  // 40
    F filterQ = one;
    std::uint16_t gainModCount[kNumChannels] = {0, 0};
    Slot slot0{};
    Slot slot1{};
    std::uint16_t route[kNumChannels] = {1, 1};
    F level[kNumChannels] = {one, one};
    std::uint16_t moduleWordA = 9;
    std::int16_t moduleWordB = 4;
};

// One target of a slider: a field code and its factor.
struct Target {
    std::int16_t code = 0;
    F factor = one;
};
// Target "M<m>.<field> x factor", stored as the code 8 + 30 m + field.
constexpr Target target(int m, ModuleField field, F factor) { return Target{fieldCode(m, field), factor}; }
// An entry after a list's end (code 0) whose factor is not the usual 1.
constexpr Target endOfList(F factor) { return Target{0, factor}; }

// One row of a slider table. A slider whose first target code is 0 is not in use.
struct SliderRow {
    const char* label = "";
    F min = zero;
    F max = f(0x43, 0x48, 0x00, 0x00);  // 200
    F value = one;
    Target targets[kNumSliderTargets] = {};
};

// One program's sheet.
struct PresetSheet {
    const char* name = "";
    const char* description = "";
    std::uint32_t delaySliceLength = 0;
    ModuleRow modules[kNumModules] = {};
    SliderRow sliders[kNumSliders] = {};
};

// How a category's records depart from the baseline in what its sheets leave out.
struct CategoryRules {
    const char* categoryName;
    // moduleSource of a module without a row.
    std::uint16_t unlistedSource;
    // Whether a slider not in use receives the baseline range, value and factors, or keeps the zero
    // bytes the record is cleared to (its label and first code are empty either way).
    bool baselineForUnusedSliders;
    // Whether moduleFlagA follows moduleEnabled and channelFlagA follows outputRoute in enabled modules,
    // instead of holding the baseline 1.
    bool flagsFollowModules;
};

// The row of module m in a sheet (constexpr, for families that are written as differences).
constexpr ModuleRow& rowOf(PresetSheet& sheet, int m) {
    for (ModuleRow& row : sheet.modules)
        if (row.m == m) return row;
    throw "module has no row";  // only reachable at compile time, where it stops the build
}

// Cells of a family member's sheet that differ from the sheet it names.
constexpr void setLevels(ModuleRow& row, F left, F right) {
    row.level[0] = left;
    row.level[1] = right;
}
// The Settings cell of an internal-LFO delay voice: rate, depth and centre delay.
constexpr void setVoice(ModuleRow& row, F oscFrequency, F initialPhase, F timeSamples) {
    row.oscFrequency = oscFrequency;
    row.initialPhase = initialPhase;
    row.timeSamples = timeSamples;
}
// A slider's Targets cell: the new list, then entries of code 0 and factor 1.
constexpr void setTargets(SliderRow& slider, std::initializer_list<Target> targets) {
    std::size_t e = 0;
    for (const Target& t : targets) slider.targets[e++] = t;
    for (; e < kNumSliderTargets; ++e) slider.targets[e] = Target{};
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
constexpr bool wellFormed(const PresetSheet& sheet) {
    if (textLength(sheet.name) >= kProgramNameSize || textLength(sheet.description) >= kDescriptionSize)
        return false;
    int previous = -1;
    bool ended = false;
    for (const ModuleRow& row : sheet.modules) {
        if (row.m == -1) {
            ended = true;
            continue;
        }
        if (ended || row.m <= previous || row.m >= kNumModules) return false;
        previous = row.m;
    }
    for (const SliderRow& slider : sheet.sliders) {
        if (textLength(slider.label) >= kSliderLabelSize) return false;
        if (slider.targets[0].code == 0 && slider.label[0] != '\0') return false;
        bool listEnded = false;
        for (const Target& t : slider.targets) {
            if (t.code == 0) listEnded = true;
            else if (listEnded || !addressesField(t.code)) return false;
        }
    }
    return true;
}
template <std::size_t N>
constexpr bool wellFormed(const PresetSheet* const (&sheets)[N]) {
    for (const PresetSheet* sheet : sheets)
        if (!wellFormed(*sheet)) return false;
    return true;
}

// Writes sheet into record: clears all 2248 bytes, then writes the common values, every module (its row,
// or the baseline of a module without one) and every slider.
void writeRecord(ourSettingsRecord& record, const PresetSheet& sheet, const CategoryRules& rules);

// Writes the category's sheets into bank[first] onward and returns first plus their number.
template <std::size_t N>
long writeCategory(ourSettingsRecord* bank, long first, const PresetSheet* const (&sheets)[N],
                   const CategoryRules& rules) {
    for (std::size_t i = 0; i < N; ++i) writeRecord(bank[first + static_cast<long>(i)], *sheets[i], rules);
    return first + static_cast<long>(N);
}

}  // namespace presets
