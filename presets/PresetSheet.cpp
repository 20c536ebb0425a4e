/*
 * Turns preset table rows into the fields of an ourSettingsRecord. The header's writeRecord calls
 * beginRecord once per record, then writeModule for every module and writeSlider for every slider,
 * in that order. beginRecord clears the record; the later writers store only into their own
 * indices, so anything they skip keeps those zero bytes. Floats reach the record through b2f here,
 * when the loader runs.
 */
#include "presets/PresetSheet.h"

#include <algorithm>
#include <cstring>

#include "presets/Presets.h"

namespace presets {
namespace {

// The bytes go to b2f most significant first, so F{0x3F, 0x80, 0x00, 0x00} (the header's one)
// gives 1.0f.
float value(F x) { return b2f(x.b0, x.b1, x.b2, x.b3); }

// Copies a text with its NUL; the bytes behind it stay as cleared. The tables' texts are checked to fit
// at compile time (wellFormed); the bound keeps the copy inside the field all the same.
void writeText(char* field, std::size_t size, const char* text) {
    // A 20-character text in a 16-byte field copies 15 bytes and puts the NUL at index 15.
    const std::size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

}  // namespace

void beginRecord(ourSettingsRecord& record, const BaseSheet& base, const char* name, const char* description,
                 std::uint32_t delaySliceLength, std::uint16_t recordFlags) {
    // This has to come before the other writers. Text tails, padding and the range and factors of
    // a skipped slider rely on these zero bytes.
    std::memset(&record, 0, sizeof record);
    record.recordVersion = kRecordVersion;
    record.recordMagic = kRecordMagic;
    record.recordFlags = recordFlags;
    record.sampleRate = kFactorySampleRate;
    record.delaySliceLength = delaySliceLength;
    writeText(record.categoryName, kCategoryNameSize, base.categoryName);
    writeText(record.programName, kProgramNameSize, name);
    writeText(record.description, kDescriptionSize, description);
}

void writeModule(ourSettingsRecord& r, int m, const ModuleBase& row, bool flagsFollowModules, std::uint16_t fixedFlags,
                 bool channelFlagsCleared) {
    r.moduleEnabled[m] = row.on;
    r.moduleSource[m] = row.source;
    r.moduleKind[m] = row.kind;
    r.rateUnit[m] = row.rateUnit;
    r.rateUnitApplied[m] = row.rateUnitApplied;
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
    r.moduleFloatA[m] = value(row.moduleFloatA);
    // With flagsFollowModules the flag copies on, so a switched-off module stores 0. Otherwise
    // every module stores fixedFlags.
    r.moduleFlagA[m] = flagsFollowModules ? row.on : fixedFlags;
    r.moduleFlagB[m] = row.moduleFlagB;
    r.moduleFlagC[m] = row.moduleFlagC;

    const Slot* slots[kNumSlots] = {&row.slot0, &row.slot1};
    for (int k = 0; k < kNumSlots; ++k) {
        const Slot& slot = *slots[k];
        r.modType[m][k] = slot.type;
        // kNextModule is resolved here to the following module and wraps around: with kNumModules
        // 8, module 7 aims at 0. Any other target, kNoModule included, is stored as given.
        r.modTarget[m][k] = slot.target == kNextModule ? static_cast<std::int16_t>((m + 1) % kNumModules) : slot.target;
        r.modAmount[m][k] = value(slot.amount);
    }
    for (int c = 0; c < kNumChannels; ++c) {
        r.oscPhase[m][c] = value(row.oscPhase[c]);
        // The tracked pitch and both absolute counts are always written as 0; ModuleBase carries
        // no value for them.
        r.trackedPitch[m][c] = 0.0f;
        r.outputRoute[m][c] = row.route[c];
        r.outputLevel[m][c] = value(row.level[c]);
        r.gainModCount[m][c] = row.gainModCount[c];
        r.filterFreqAbsCount[m][c] = 0;
        r.oscFreqAbsCount[m][c] = 0;
        // channelFlagsCleared wins over the other settings. Otherwise an enabled module under
        // flagsFollowModules copies its route for that channel. Every other case stores
        // fixedFlags; for example, on = 0 gives 1 with the default.
        r.channelFlagA[m][c] =
            channelFlagsCleared ? 0 : (flagsFollowModules && row.on != 0 ? row.route[c] : fixedFlags);
    }
}

void writeSlider(ourSettingsRecord& r, int s, const char* label, F min, F max, F sliderValue,
                 const std::int16_t (&codes)[kNumSliderTargets], const F (&factors)[kNumSliderTargets],
                 bool baseForUnusedSliders) {
    const bool inUse = codes[0] != 0;
    writeText(r.sliderLabel[s], kSliderLabelSize, label);
    r.sliderTarget[s][0] = codes[0];
    // An unused slider stops here and keeps zeroed range, value, factors and codes from entry 1
    // on. With baseForUnusedSliders it falls through and takes the row's values, which default to
    // the base's.
    if (!inUse && !baseForUnusedSliders) return;
    r.sliderMin[s] = value(min);
    r.sliderMax[s] = value(max);
    r.sliderValue[s] = value(sliderValue);
    for (int e = 0; e < kNumSliderTargets; ++e) {
        r.sliderTarget[s][e] = codes[e];
        r.sliderFactor[s][e] = value(factors[e]);
    }
}

}  // namespace presets
