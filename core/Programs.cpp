// The program bank, the category table, program switching and program names.
#include <strings.h>

#include <atomic>
#include <cstring>

#include "core/AQel.h"
#include "dsp/AQelDsp.h"
#include "presets/Categories.h"

namespace {

// The unsigned cast turns a negative index into a huge value, so one comparison rejects both
// negatives and indices of kNumPrograms or more.
bool isProgramIndex(long index) { return static_cast<unsigned long>(index) < static_cast<unsigned long>(kNumPrograms); }

// Copies a program name out of its record: at most the interface's limit of characters and a NUL.
void copyProgramName(char* text, const ourSettingsRecord& record) {
    // A name field without a NUL copies at most kVstMaxProgNameLen characters. text must hold
    // kVstMaxProgNameLen + 1 bytes.
    const std::size_t n = strnlen(record.programName, kVstMaxProgNameLen);
    std::memcpy(text, record.programName, n);
    text[n] = 0;
}

}  // namespace

// The name is cut to the field size minus one and always ends in a NUL because of the memset. The
// loader returns the index after its last program. For example, first 10 and a return of 34 give a
// presetCount of 24.
long AQel::CreatePresetCategory(const char* name, long row, long first, PresetLoader loader) {
    PresetCategory& category = presetCategories[row];
    std::memset(category.name, 0, sizeof(category.name));
    std::strncpy(category.name, name, sizeof(category.name) - 1);
    category.firstPreset = static_cast<std::int32_t>(first);
    const long next = loader(presetBank, first);
    category.presetCount = static_cast<std::int32_t>(next - first);
    return next;
}

void AQel::CreatePresets() {
    // The category table fills the bank (checked where it is written); every loader writes whole records.
    for (long row = 0; row < kNumCategories; ++row) {
        const presets::CategoryRow& c = presets::kCategories[row];
        CreatePresetCategory(c.name, row, c.firstPreset, c.loader);
    }
    // Sliders with no first target get an empty label.
    for (long i = 0; i < kNumPrograms; ++i) {
        ourSettingsRecord& r = presetBank[i];
        for (int s = 0; s < kNumSliders; ++s)
            if (r.sliderTarget[s][0] == 0) r.sliderLabel[s][0] = 0;
    }
}

// Searches linearly for the category whose range holds currentPreset. Returns -1 if no category
// covers it.
long AQel::GetPresetCategoryIndex() {
    for (long row = 0; row < kNumCategories; ++row) {
        const PresetCategory& c = presetCategories[row];
        if (c.firstPreset <= currentPreset && currentPreset < c.firstPreset + c.presetCount) return row;
    }
    return -1;
}

// Returns false for an index outside the bank without touching any state. Reloading the same index
// resets the DSP when dspValues exists; a new index runs FudgeSettingsValues instead.
bool AQel::loadpreset(long index, bool flag) {
    if (!isProgramIndex(index)) return false;
    lockProcessing();
    const long previous = currentPreset;
    currentPreset = static_cast<std::int32_t>(index);
    // Control threads read the pointer without the lock (slider parameters, MIDI).
    std::atomic_ref<ourSettingsRecord*>(currentSettings).store(&presetBank[index], std::memory_order_release);
    if (dspEngine) dspEngine->settings = currentSettings;
    if (index != previous)
        FudgeSettingsValues();
    else if (dspValues)
        DspReset();
    unlockProcessing();
    // curProgram and the host and editor notices come after the lock is released.
    curProgram = static_cast<std::int32_t>(index);
    PostUpdate_Preset(flag);
    return true;
}

// The flag is ignored.
void AQel::PostUpdate_Preset(bool /*flag*/) {
    updateLatencyAndDelay();
    UpdateTailSize(true);
    CautiousVstUpdateDisplay();
    if (editorNotifications) editorNotifications->updateNewProgram();
}

void AQel::PostUpdate_PresetFile() {
    if (editorNotifications) editorNotifications->updateProgramName(currentPreset, currentSettings->programName);
    PostUpdate_Preset(true);
}

void AQel::CautiousVstUpdateDisplay() {
    char vendor[kVstMaxVendorStrLen + 1] = {};
    // Returns without any update when the host gives no vendor string.
    if (!getHostVendorString(vendor)) return;
    // Only this host needs telling that names changed; others re-read them or misbehave when asked.
    if (strcasecmp(vendor, "Ableton") == 0) updateDisplay();
}

void AQel::setProgram(std::int32_t index) { loadpreset(index, true); }

// A null name or an invalid current program does nothing. Longer names are cut to kProgramNameSize
// - 1 characters.
void AQel::setProgramName(char* name) {
    const std::int32_t index = getProgram();
    if (!name || !isProgramIndex(index)) return;
    char* field = presetBank[index].programName;
    const std::size_t n = strnlen(name, kProgramNameSize - 1);
    std::memcpy(field, name, n);
    field[n] = 0;
    if (editorNotifications) editorNotifications->updateProgramName(index, field);
}

void AQel::getProgramName(char* text) {
    const std::int32_t index = getProgram();
    if (!text) return;
    if (!isProgramIndex(index)) {
        *text = 0;
        return;
    }
    copyProgramName(text, presetBank[index]);
}

// The category is ignored; index addresses the whole bank.
bool AQel::getProgramNameIndexed(std::int32_t /*category*/, std::int32_t index, char* text) {
    if (!text || !isProgramIndex(index)) return false;
    copyProgramName(text, presetBank[index]);
    return true;
}
