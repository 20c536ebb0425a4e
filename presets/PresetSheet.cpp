#include "presets/PresetSheet.h"

#include <algorithm>
#include <cstring>

#include "presets/Presets.h"

namespace presets {
namespace {

float value(F x) { return b2f(x.b0, x.b1, x.b2, x.b3); }

// Copies a text with its NUL; the bytes behind it stay as cleared. The tables' texts are checked to fit
// at compile time (wellFormed); the bound keeps the copy inside the field all the same.
void writeText(char* field, std::size_t size, const char* text) {
    const std::size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

void writeModule(ourSettingsRecord& r, int m, const ModuleRow& row, const CategoryRules& rules) {
    r.moduleEnabled[m] = row.on;
    r.moduleSource[m] = row.source;
    r.moduleKind[m] = row.kind;
    r.rateUnit[m] = row.rateUnit;
    r.rateUnitApplied[m] = rateHertz;
    r.oscFrequency[m] = value(row.oscFrequency);
    r.initialPhase[m] = value(row.initialPhase);
    r.timeSamples[m] = value(row.timeSamples);
    r.envelopeDecay[m] = value(row.envelopeDecay);
    r.envelopeThreshold[m] = value(row.envelopeThreshold);
    r.trackerMinLag[m] = row.trackerMinLag;
    r.trackerMaxLag[m] = row.trackerMaxLag;
    r.trackerInterval[m] = value(row.trackerInterval);
    r.quantizeStep[m] = value(row.quantizeStep);
    r.dcOffset[m] = value(row.dcOffset);
    r.skewAmount[m] = value(row.skewAmount);
    r.powerExponent[m] = value(row.powerExponent);
    r.filterFrequency[m] = value(row.filterFrequency);
    r.filterQ[m] = value(row.filterQ);
    r.moduleWordA[m] = row.moduleWordA;
    r.moduleWordB[m] = row.moduleWordB;
    r.moduleFloatA[m] = value(one);
    r.moduleFlagA[m] = rules.flagsFollowModules ? row.on : 1;
    r.moduleFlagB[m] = 1;
    r.moduleFlagC[m] = 0;

    const Slot* slots[kNumSlots] = {&row.slot0, &row.slot1};
    for (int k = 0; k < kNumSlots; ++k) {
        const Slot& slot = *slots[k];
        r.modType[m][k] = slot.type;
        r.modTarget[m][k] = slot.target == kNextModule ? static_cast<std::int16_t>((m + 1) % kNumModules)
                                                       : slot.target;
        r.modAmount[m][k] = value(slot.amount);
    }
    for (int c = 0; c < kNumChannels; ++c) {
        r.oscPhase[m][c] = value(row.oscPhase[c]);
        r.trackedPitch[m][c] = value(zero);
        r.outputRoute[m][c] = row.route[c];
        r.outputLevel[m][c] = value(row.level[c]);
        r.gainModCount[m][c] = row.gainModCount[c];
        r.filterFreqAbsCount[m][c] = 0;
        r.oscFreqAbsCount[m][c] = 0;
        r.channelFlagA[m][c] = rules.flagsFollowModules && row.on != 0 ? row.route[c] : 1;
    }
}

void writeSlider(ourSettingsRecord& r, int s, const SliderRow& row, const CategoryRules& rules) {
    const bool inUse = row.targets[0].code != 0;
    writeText(r.sliderLabel[s], kSliderLabelSize, row.label);
    r.sliderTarget[s][0] = row.targets[0].code;
    if (!inUse && !rules.baselineForUnusedSliders) return;
    r.sliderMin[s] = value(row.min);
    r.sliderMax[s] = value(row.max);
    r.sliderValue[s] = value(row.value);
    for (int e = 0; e < kNumSliderTargets; ++e) {
        r.sliderTarget[s][e] = row.targets[e].code;
        r.sliderFactor[s][e] = value(row.targets[e].factor);
    }
}

}  // namespace

void writeRecord(ourSettingsRecord& record, const PresetSheet& sheet, const CategoryRules& rules) {
    std::memset(&record, 0, sizeof record);
    record.recordVersion = kRecordVersion;
    record.recordMagic = kRecordMagic;
    record.recordFlags = kFactoryRecordFlags;
    record.sampleRate = kFactorySampleRate;
    record.delaySliceLength = sheet.delaySliceLength;
    writeText(record.categoryName, kCategoryNameSize, rules.categoryName);
    writeText(record.programName, kProgramNameSize, sheet.name);
    writeText(record.description, kDescriptionSize, sheet.description);

    int next = 0;  // the sheet's next row; rows come in module order
    for (int m = 0; m < kNumModules; ++m) {
        if (next < kNumModules && sheet.modules[next].m == m) {
            writeModule(record, m, sheet.modules[next++], rules);
        } else {
            const ModuleRow off{.m = m, .on = 0, .source = rules.unlistedSource};
            writeModule(record, m, off, rules);
        }
    }
    for (int s = 0; s < kNumSliders; ++s) writeSlider(record, s, sheet.sliders[s], rules);
}

}  // namespace presets
