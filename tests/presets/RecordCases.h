// What the stored-value tests of the factory preset categories share: the rows of their case tables (each
// test file keeps its own tables) and the checks that read a row against a record. Every float is compared
// bit for bit, so a sheet's decimal stands for exactly one single and -0 is not 0.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <ios>
#include <limits>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "presets/Categories.h"
#include "record/SettingsRecord.h"

namespace recordcases {

using Bank = std::vector<ourSettingsRecord>;

// ---------------------------------------------------------------------------------------------------------------
// The bank

// A loader, the first record it writes and the first record after them (what it must return).
struct Load {
    presets::PresetLoader loader;
    long first, end;
};

// A bank of kNumPrograms records whose bytes are all fill, written by each loader in turn; checks what each
// loader returns.
inline Bank loadedBank(unsigned char fill, std::initializer_list<Load> loads) {
    Bank bank(kNumPrograms);
    std::memset(bank.data(), fill, bank.size() * sizeof(ourSettingsRecord));
    for (const Load& load : loads) EXPECT_EQ(load.loader(bank.data(), load.first), load.end) << load.first;
    return bank;
}

// ---------------------------------------------------------------------------------------------------------------
// Floats and texts

// For EXPECT_PRED_FORMAT2: got holds the same single as expected, bit for bit.
inline testing::AssertionResult sameFloat(const char* gotText, const char* expectedText, float got, float expected) {
    const auto bits = [](float x) {
        std::ostringstream text;
        text << "0x" << std::hex << std::bit_cast<std::uint32_t>(x);
        return text.str();
    };
    if (std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << gotText << " holds " << testing::PrintToString(got) << " (" << bits(got)
                                       << "), " << expectedText << " is " << testing::PrintToString(expected) << " ("
                                       << bits(expected) << ')';
}

// A text field of size bytes holds text and NUL bytes up to its end.
inline testing::AssertionResult holdsPadded(const char* field, std::size_t size, const char* text) {
    const std::size_t length = std::strlen(text);
    if (length > size) return testing::AssertionFailure() << '"' << text << "\" does not fit " << size << " bytes";
    for (std::size_t i = 0; i < size; ++i) {
        const char expected = i < length ? text[i] : '\0';
        if (field[i] != expected)
            return testing::AssertionFailure() << "byte " << i << " of \"" << std::string(field, strnlen(field, size))
                                               << "\" differs from \"" << text << "\" padded with NUL bytes";
    }
    return testing::AssertionSuccess();
}

// One program's description.
struct TextCase {
    int program;
    const char* text;
};

enum class Padding {
    none,  // the text up to its NUL byte
    nul,   // the text and NUL bytes to the end of the field
};

// Each program holds its description byte for byte, every blank kept.
inline void expectDescriptions(const Bank& bank, std::span<const TextCase> cases, Padding padding = Padding::none) {
    for (const TextCase& c : cases) {
        const ourSettingsRecord& r = bank[static_cast<std::size_t>(c.program)];
        if (padding == Padding::nul)
            EXPECT_TRUE(holdsPadded(r.description, kDescriptionSize, c.text)) << c.program;
        else
            EXPECT_STREQ(r.description, c.text) << c.program;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Category rows and program names

struct CategoryCase {
    int row;  // in presets::kCategories
    const char* name;
    long first, count;
    presets::PresetLoader loader;
};

// The category table's row holds the name, first program, count and loader.
inline void expectCategoryRow(const CategoryCase& c) {
    SCOPED_TRACE(c.name);
    const presets::CategoryRow& row = presets::kCategories[c.row];
    EXPECT_STREQ(row.name, c.name);
    EXPECT_EQ(row.firstPreset, c.first);
    EXPECT_EQ(row.presetCount, c.count);
    EXPECT_EQ(row.loader, c.loader);
}

// The row, and every program of the category holds its name (one for each program, in order) and the
// category's name.
inline void expectCategory(const Bank& bank, const CategoryCase& c, std::span<const char* const> names) {
    expectCategoryRow(c);
    ASSERT_EQ(static_cast<long>(names.size()), c.count) << c.name;
    for (long i = 0; i < c.count; ++i) {
        SCOPED_TRACE(c.first + i);
        const ourSettingsRecord& r = bank[static_cast<std::size_t>(c.first + i)];
        EXPECT_STREQ(r.programName, names[static_cast<std::size_t>(i)]);
        EXPECT_STREQ(r.categoryName, c.name);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Modules

inline constexpr float kNoLevel = std::numeric_limits<float>::quiet_NaN();  // a level that is not read
inline constexpr std::uint16_t kAnyRateUnit = 0xFFFF;                       // a rate unit that is not read

// One row of a module table: whether the module is on, its source and kind, and the route and level of each
// output channel; the rate unit where the table gives it.
struct ModuleCase {
    int program, m;
    std::uint16_t on, source, kind;
    std::uint16_t route0, route1;
    float level0 = kNoLevel, level1 = kNoLevel;
    std::uint16_t rateUnit = kAnyRateUnit;
};

// What else the rows of a category's module table stand for.
struct ModuleRules {
    bool levelsWhereRouted = false;         // a channel's level is read only where the channel is routed
    bool flagAIsOn = false;                 // moduleFlagA holds the row's on
    bool channelFlagsAreRoutes = false;     // channelFlagA holds the row's routes
    std::uint16_t rateUnit = kAnyRateUnit;  // the rate unit of every row that gives none
};

// Module c.m of r holds the row c.
inline void expectModule(const ourSettingsRecord& r, const ModuleCase& c, const ModuleRules& rules = {}) {
    EXPECT_EQ(r.moduleEnabled[c.m], c.on);
    if (rules.flagAIsOn) {
        EXPECT_EQ(r.moduleFlagA[c.m], c.on);
    }
    EXPECT_EQ(r.moduleSource[c.m], c.source);
    EXPECT_EQ(r.moduleKind[c.m], c.kind);
    const std::uint16_t rateUnit = c.rateUnit != kAnyRateUnit ? c.rateUnit : rules.rateUnit;
    if (rateUnit != kAnyRateUnit) {
        EXPECT_EQ(r.rateUnit[c.m], rateUnit);
    }
    const std::uint16_t routes[kNumChannels] = {c.route0, c.route1};
    const float levels[kNumChannels] = {c.level0, c.level1};
    for (int ch = 0; ch < kNumChannels; ++ch) {
        SCOPED_TRACE(testing::Message() << "channel " << ch);
        EXPECT_EQ(r.outputRoute[c.m][ch], routes[ch]);
        if (rules.channelFlagsAreRoutes) {
            EXPECT_EQ(r.channelFlagA[c.m][ch], routes[ch]);
        }
        if (!std::isnan(levels[ch]) && !(rules.levelsWhereRouted && routes[ch] == 0)) {
            EXPECT_PRED_FORMAT2(sameFloat, r.outputLevel[c.m][ch], levels[ch]);
        }
    }
}

// Every row of a module table.
inline void expectModules(const Bank& bank, std::span<const ModuleCase> cases, const ModuleRules& rules = {}) {
    for (const ModuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m);
        expectModule(bank[static_cast<std::size_t>(c.program)], c, rules);
    }
}

// The programs first to end - 1, and the programs that have rows in a module table.
inline std::vector<int> programRange(int first, int end) {
    std::vector<int> programs;
    for (int p = first; p < end; ++p) programs.push_back(p);
    return programs;
}
inline std::vector<int> programsOf(std::span<const ModuleCase> cases) {
    std::set<int> programs;
    for (const ModuleCase& c : cases) programs.insert(c.program);
    return {programs.begin(), programs.end()};
}

// In the given programs, every module without a row in the table is off; alsoCheck, where given, reads what
// else such a module holds.
inline void expectModulesWithoutARowAreOff(const Bank& bank, std::span<const ModuleCase> cases,
                                           const std::vector<int>& programs,
                                           const std::function<void(const ourSettingsRecord&, int m)>& alsoCheck = {}) {
    for (int p : programs) {
        for (int m = 0; m < kNumModules; ++m) {
            bool listed = false;
            for (const ModuleCase& c : cases) listed = listed || (c.program == p && c.m == m);
            if (listed) continue;
            SCOPED_TRACE(testing::Message() << "program " << p << " module " << m);
            const ourSettingsRecord& r = bank[static_cast<std::size_t>(p)];
            EXPECT_EQ(r.moduleEnabled[m], 0);
            if (alsoCheck) alsoCheck(r, m);
        }
    }
}

// The words and flags a module carries that no sheet gives.
struct CarriedWords {
    std::uint16_t wordA;
    std::int16_t wordB;
    float floatA;
    std::uint16_t flagB, flagC;
};

inline void expectCarriedWords(const ourSettingsRecord& r, int m, const CarriedWords& w) {
    EXPECT_EQ(r.moduleWordA[m], w.wordA);
    EXPECT_EQ(r.moduleWordB[m], w.wordB);
    EXPECT_PRED_FORMAT2(sameFloat, r.moduleFloatA[m], w.floatA);
    EXPECT_EQ(r.moduleFlagB[m], w.flagB);
    EXPECT_EQ(r.moduleFlagC[m], w.flagC);
}

// Module m holds the pitch tracker's lags and interval of an empty record at 44100 Hz.
inline void expectBaseTrackerLags(const ourSettingsRecord& r, int m) {
    EXPECT_EQ(r.trackerMinLag[m], 40);
    EXPECT_EQ(r.trackerMaxLag[m], 200);
    EXPECT_PRED_FORMAT2(sameFloat, r.trackerInterval[m], 1764.0f);
}

// Both slots of module m are empty: modNone, aimed at target with amount.
inline void expectEmptySlots(const ourSettingsRecord& r, int m, std::int16_t target, float amount) {
    for (int k = 0; k < kNumSlots; ++k) {
        SCOPED_TRACE(testing::Message() << "slot " << k);
        EXPECT_EQ(r.modType[m][k], modNone);
        EXPECT_EQ(r.modTarget[m][k], target);
        EXPECT_PRED_FORMAT2(sameFloat, r.modAmount[m][k], amount);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Module settings

using ModuleFloats = float (ourSettingsRecord::*)[kNumModules];

// One module setting: the float field of module m.
struct SettingCase {
    int program, m;
    ModuleFloats field;
    float value;
};

// The name of a module's float field, for messages.
inline const char* fieldName(ModuleFloats field) {
    using R = ourSettingsRecord;
    const struct {
        ModuleFloats field;
        const char* name;
    } names[] = {
        {&R::dcOffset, "dcOffset"},
        {&R::envelopeDecay, "envelopeDecay"},
        {&R::envelopeThreshold, "envelopeThreshold"},
        {&R::filterFrequency, "filterFrequency"},
        {&R::filterQ, "filterQ"},
        {&R::oscFrequency, "oscFrequency"},
        {&R::initialPhase, "initialPhase"},
        {&R::moduleFloatA, "moduleFloatA"},
        {&R::skewAmount, "skewAmount"},
        {&R::trackerInterval, "trackerInterval"},
        {&R::powerExponent, "powerExponent"},
        {&R::quantizeStep, "quantizeStep"},
        {&R::timeSamples, "timeSamples"},
    };
    for (const auto& n : names)
        if (n.field == field) return n.name;
    return "a module field";
}

// Every module setting of a table.
inline void expectSettings(const Bank& bank, std::span<const SettingCase> cases) {
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m << ' ' << fieldName(c.field));
        EXPECT_PRED_FORMAT2(sameFloat, (bank[static_cast<std::size_t>(c.program)].*c.field)[c.m], c.value);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Modulation slots

inline constexpr std::int16_t kNoTarget = std::numeric_limits<std::int16_t>::min();  // a target and amount not read

// One slot: slot k of module m.
struct SlotCase {
    int program, m, k;
    std::uint16_t type;
    std::int16_t target;
    float amount;
};

inline void expectSlot(const ourSettingsRecord& r, const SlotCase& c) {
    EXPECT_EQ(r.modType[c.m][c.k], c.type);
    if (c.target == kNoTarget) return;
    EXPECT_EQ(r.modTarget[c.m][c.k], c.target);
    EXPECT_PRED_FORMAT2(sameFloat, r.modAmount[c.m][c.k], c.amount);
}

// Every row of a slot table.
inline void expectSlots(const Bank& bank, std::span<const SlotCase> cases) {
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " module " << c.m << " slot " << c.k);
        expectSlot(bank[static_cast<std::size_t>(c.program)], c);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Sliders

// One entry of a slider's target list: a field code (or a module and its field) and its factor.
struct SliderTarget {
    int code;
    float factor;
    SliderTarget(int fieldCodeValue, float factorValue) : code(fieldCodeValue), factor(factorValue) {}
    SliderTarget(int m, ModuleField field, float factorValue) : code(fieldCode(m, field)), factor(factorValue) {}
};

// One row of a slider table.
struct SliderCase {
    int program, s;
    const char* label;
    float min, max, value;
    std::vector<SliderTarget> targets;
};

// What a category's records hold after the last target of a list shorter than kNumSliderTargets.
enum class AfterTheList {
    codesZeroFactorsOne,   // every later entry: code 0 and factor 1
    codesZeroFactorsZero,  // every later entry: code 0 and factor 0
    codesZero,             // every later entry: code 0; the factors are not read
    oneZero,  // the entry after the last target: code 0. A row without targets is a slider not in use, of which
              // only the label and the first code are read.
};

struct SliderRules {
    AfterTheList after;
    Padding label = Padding::none;
};

// Slider c.s of r holds the row c.
inline void expectSlider(const ourSettingsRecord& r, const SliderCase& c, const SliderRules& rules) {
    if (rules.label == Padding::nul)
        EXPECT_TRUE(holdsPadded(r.sliderLabel[c.s], kSliderLabelSize, c.label));
    else
        EXPECT_STREQ(r.sliderLabel[c.s], c.label);
    const std::size_t listed = c.targets.size();
    if (rules.after == AfterTheList::oneZero && listed == 0) {
        EXPECT_EQ(r.sliderTarget[c.s][0], 0);
        return;
    }
    EXPECT_PRED_FORMAT2(sameFloat, r.sliderMin[c.s], c.min);
    EXPECT_PRED_FORMAT2(sameFloat, r.sliderMax[c.s], c.max);
    EXPECT_PRED_FORMAT2(sameFloat, r.sliderValue[c.s], c.value);
    for (std::size_t e = 0; e < kNumSliderTargets; ++e) {
        SCOPED_TRACE(testing::Message() << "entry " << e);
        if (e < listed) {
            EXPECT_EQ(r.sliderTarget[c.s][e], c.targets[e].code);
            EXPECT_PRED_FORMAT2(sameFloat, r.sliderFactor[c.s][e], c.targets[e].factor);
            continue;
        }
        switch (rules.after) {
        case AfterTheList::codesZeroFactorsOne:
            EXPECT_EQ(r.sliderTarget[c.s][e], 0);
            EXPECT_PRED_FORMAT2(sameFloat, r.sliderFactor[c.s][e], 1.0f);
            break;
        case AfterTheList::codesZeroFactorsZero:
            EXPECT_EQ(r.sliderTarget[c.s][e], 0);
            EXPECT_PRED_FORMAT2(sameFloat, r.sliderFactor[c.s][e], 0.0f);
            break;
        case AfterTheList::codesZero:
            EXPECT_EQ(r.sliderTarget[c.s][e], 0);
            break;
        case AfterTheList::oneZero:
            if (e == listed) {
                EXPECT_EQ(r.sliderTarget[c.s][e], 0);
            }
            break;
        }
    }
}

// Every row of a slider table.
inline void expectSliders(const Bank& bank, std::span<const SliderCase> cases, const SliderRules& rules) {
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.s);
        expectSlider(bank[static_cast<std::size_t>(c.program)], c, rules);
    }
}

// What a slider not in use holds besides an empty label and code 0 in every entry.
struct UnusedSlider {
    float min, max, value, factor;
};
inline constexpr UnusedSlider kClearedSlider{0.0f, 0.0f, 0.0f, 0.0f};  // the zero bytes of a cleared record

// Slider s of r is not in use: an empty label, the range and value of unused, code 0 and unused's factor in
// every entry.
inline void expectUnusedSlider(const ourSettingsRecord& r, int s, const UnusedSlider& unused) {
    SCOPED_TRACE(testing::Message() << "slider " << s);
    EXPECT_STREQ(r.sliderLabel[s], "");
    EXPECT_PRED_FORMAT2(sameFloat, r.sliderMin[s], unused.min);
    EXPECT_PRED_FORMAT2(sameFloat, r.sliderMax[s], unused.max);
    EXPECT_PRED_FORMAT2(sameFloat, r.sliderValue[s], unused.value);
    for (int e = 0; e < kNumSliderTargets; ++e) {
        EXPECT_EQ(r.sliderTarget[s][e], 0) << "entry " << e;
        EXPECT_PRED_FORMAT2(sameFloat, r.sliderFactor[s][e], unused.factor) << "entry " << e;
    }
}

}  // namespace recordcases
