/*
 * Maps between the host's 0-to-1 parameter positions and each slider's value inside its minimum
 * and maximum along a curve. It also splits slider labels into a name and a unit, and implements
 * the plugin's parameter calls plus randomize and undo. Host and MIDI writes go through
 * storeSliderValue, which stores the expanded value and raises sliderChanged for UpdateParameters;
 * reads contract the stored value back into a position. The current record comes from liveSettings
 * with an acquire load, and shared slider fields are read and written one relaxed atomic value at
 * a time.
 */
#include "core/SliderParameters.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/AQel.h"
#include "core/SliderAccess.h"

namespace {

// Length of a text inside a fixed field: up to its NUL, never past the field.
std::size_t boundedLength(const char* text, std::size_t fieldSize) {
    // Returns fieldSize when the field holds no NUL.
    const void* nul = std::memchr(text, 0, fieldSize);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : fieldSize;
}

// Copies at most dstSize - 1 characters and always ends with a NUL, unless dstSize is 0.
void copyBounded(char* dst, std::size_t dstSize, const char* src, std::size_t length) {
    if (dstSize == 0) return;
    if (length > dstSize - 1) length = dstSize - 1;
    std::memcpy(dst, src, length);
    dst[length] = 0;
}

// Position of the last blank of the label, or -1.
long lastBlank(const char* label, std::size_t length) {
    for (std::size_t i = length; i > 0; --i)
        if (label[i - 1] == ' ') return static_cast<long>(i - 1);
    return -1;
}

// A blank at position 0 does not split the label. "Delay ms" has its blank at 5 and gives the name
// "Delay" and the unit "ms". " Hz" stays whole.
bool splitsAt(long blank, std::size_t length) { return length > 1 && blank > 0; }

// Only ASCII letters are changed.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// For lo 0, hi 100 and x 0.5, cube gives 12.5, square gives 25 and linear gives 50. Unknown curve
// codes are treated as linear.
float expandByCurve(unsigned curve, float lo, float hi, float x) {
    const float range = hi - lo;
    switch (curve) {
    case curveCube:
        return lo + static_cast<float>(static_cast<double>(range) * std::pow(static_cast<double>(x), 3.0));
    case curveSquare:
        return lo + (x * x) * range;
    default:
        return lo + x * range;
    }
}

// The inverse of expandByCurve: 12.5 in 0 to 100 on the cube curve gives 0.5. Below lo, the cube
// root of a negative base yields NaN, and the square curve takes the absolute distance, so it
// returns a positive position.
float contractByCurve(unsigned curve, float lo, float hi, float y) {
    const float range = hi - lo;
    // An empty range has no position inside it; the host is given its lower end.
    if (range == 0.0f) return 0.0f;
    float result;
    switch (curve) {
    case curveCube:
        result = static_cast<float>(std::pow(static_cast<double>((y - lo) / range), 1.0 / 3.0));
        break;
    case curveSquare:
        result = static_cast<float>(std::sqrt(static_cast<double>(std::fabs(y - lo) / range)));
        break;
    default:
        result = (y - lo) / range;
        break;
    }
    // NaN from pow becomes 0.
    return std::isnan(result) ? 0.0f : result;
}

float hostFacingValue(float v) {
    if (!(v > 0.0f)) return 0.0f;  // NaN, negative and zero
    // Positions above 1 are clamped to 1.
    return v > 1.0f ? 1.0f : v;
}

bool sliderIsActive(const ourSettingsRecord& record, int slider) {
    return slider >= 0 && slider < kNumSliders && record.sliderTarget[slider][0] != 0;
}

// A slider counts as randomizable if any of its targets, before the first zero code, is a field
// other than the two output levels. A slider that drives only levels is left alone.
bool sliderIsRandomizable(const ourSettingsRecord& record, int slider) {
    if (slider < 0 || slider >= kNumSliders) return false;
    for (int e = 0; e < kNumSliderTargets; ++e) {
        const int code = record.sliderTarget[slider][e];
        if (code == 0) break;
        const int module = (code - kFieldCodeBase) / kFieldCodeStride;
        const int field = (code - kFieldCodeBase) - kFieldCodeStride * module;
        if (field != fieldLevelLeft && field != fieldLevelRight) return true;
    }
    return false;
}

// The name is the text before the last blank when the label splits, and the whole label otherwise.
void sliderLabelName(const char* label, char* text, std::size_t textSize) {
    const std::size_t length = boundedLength(label, kSliderLabelSize);
    const long blank = lastBlank(label, length);
    copyBounded(text, textSize, label, splitsAt(blank, length) ? static_cast<std::size_t>(blank) : length);
}

// When the label does not split, the unit is a single blank.
void sliderLabelUnit(const char* label, char* text, std::size_t textSize) {
    const std::size_t length = boundedLength(label, kSliderLabelSize);
    const long blank = lastBlank(label, length);
    if (!splitsAt(blank, length)) {
        copyBounded(text, textSize, " ", 1);
        return;
    }
    const std::size_t start = static_cast<std::size_t>(blank) + 1;
    copyBounded(text, textSize, label + start, length - start);
}

// Two decimals: 3.14159 gives "3.14". snprintf cuts longer text to textSize.
void sliderValueText(float value, char* text, std::size_t textSize) {
    if (textSize == 0) return;
    std::snprintf(text, textSize, "%.2f", static_cast<double>(value));
}

// Inactive sliders give false. Otherwise it looks for "hz" in any letter case, with the 'h'
// starting in the first 30 characters of the label.
bool paramUnitIsHz(const ourSettingsRecord* record, long index) {
    if (!record || !isSliderIndex(index) || !sliderIsActive(*record, static_cast<int>(index))) return false;
    const char* label = record->sliderLabel[index];
    for (int i = 0; i < 30; ++i)
        if (lower(label[i]) == 'h' && lower(label[i + 1]) == 'z') return true;
    // The text from position 30 on has at most two characters inside the field, so it never equals "freq";
    // nothing past the field is read.
    return false;
}

// ---- The effect's slider parameters ----

namespace {

// 2^-31: rand() values 0 to 2^31 - 1 become positions 0 to 1.
constexpr float kRandomScale = 4.656612873077393e-10f;

}  // namespace

ourSettingsRecord* AQel::liveSettings() {
    return std::atomic_ref<ourSettingsRecord*>(currentSettings).load(std::memory_order_acquire);
}

// No index check; callers validate index first.
std::uint32_t AQel::liveCurve(long index) { return loadShared(sliderCurve[index]); }

float AQel::ExpandSliderValue(long index, float x) {
    if (!isSliderIndex(index)) return x;
    const ourSettingsRecord* r = liveSettings();
    return expandByCurve(liveCurve(index), loadSliderFloat(r->sliderMin[index]), loadSliderFloat(r->sliderMax[index]),
                         x);
}

float AQel::ContractSliderValue(long index, float y) {
    if (!isSliderIndex(index)) return y;
    const ourSettingsRecord* r = liveSettings();
    return contractByCurve(liveCurve(index), loadSliderFloat(r->sliderMin[index]), loadSliderFloat(r->sliderMax[index]),
                           y);
}

bool AQel::IsSliderActive(long index) {
    return isSliderIndex(index) && loadFirstTarget(*liveSettings(), static_cast<int>(index)) != 0;
}

// No index check; callers pass a valid slider index.
void AQel::storeSliderValue(long index, float position) {
    // Value first, then the flag (release): the audio side takes the flag before it reads the value.
    storeSliderFloat(liveSettings()->sliderValue[index], ExpandSliderValue(index, position));
    std::atomic_ref<std::uint8_t>(sliderChanged[index]).store(1, std::memory_order_release);
}

// Out-of-range values are clamped to 0 to 1. The editor is notified even when an inactive slider
// stores nothing.
void AQel::setparameter(long index, float value) {
    if (!isSliderIndex(index)) return;
    value = hostFacingValue(value);
    if (IsSliderActive(index)) storeSliderValue(index, value);
    if (editorNotifications) editorNotifications->setParameter(static_cast<std::int32_t>(index), value);
}

// Inactive or out-of-range sliders report 0.
float AQel::getparameter(long index) {
    if (!IsSliderActive(index)) return 0.0f;
    return hostFacingValue(ContractSliderValue(index, loadSliderFloat(liveSettings()->sliderValue[index])));
}

void AQel::setParameter(std::int32_t index, float value) { setparameter(index, value); }

float AQel::getParameter(std::int32_t index) { return getparameter(index); }

void AQel::getParameterDisplay(std::int32_t index, char* text) {
    if (!text) return;
    if (!IsSliderActive(index)) {
        std::strcpy(text, " ");
        return;
    }
    // The value is formatted into kParamTextSize bytes; inactive sliders show a single blank.
    sliderValueText(loadSliderFloat(liveSettings()->sliderValue[index]), text, kParamTextSize);
}

void AQel::getParameterName(std::int32_t index, char* text) {
    if (!text) return;
    if (!IsSliderActive(index)) {
        std::strcpy(text, "---");
        return;
    }
    sliderLabelName(liveSettings()->sliderLabel[index], text, kParamTextSize);
}

void AQel::getParameterLabel(std::int32_t index, char* text) {
    if (!text) return;
    if (!IsSliderActive(index)) {
        *text = 0;
        return;
    }
    sliderLabelUnit(liveSettings()->sliderLabel[index], text, kParamTextSize);
}

// Rejects a new minimum above the maximum, and setting the same minimum succeeds without change.
// If the value falls below the new minimum, it is raised to it. With min 0, max 100 and value 20,
// a new minimum of 30 sets the value to 30 and reports position 0 to the host.
bool AQel::SetSliderMin(long index, float value) {
    if (!isSliderIndex(index)) return false;
    ourSettingsRecord* r = liveSettings();
    // A bound that is not a number would make every later position meaningless.
    if (!std::isfinite(value) || value > loadSliderFloat(r->sliderMax[index])) return false;
    if (value == loadSliderFloat(r->sliderMin[index])) return true;
    storeSliderFloat(r->sliderMin[index], value);
    if (value > loadSliderFloat(r->sliderValue[index])) storeSliderFloat(r->sliderValue[index], value);
    setParameterAutomated(static_cast<std::int32_t>(index),
                          hostFacingValue(ContractSliderValue(index, loadSliderFloat(r->sliderValue[index]))));
    return true;
}

// Mirrors SetSliderMin. A value above the new maximum is lowered to it, and the new position is
// reported to the host.
bool AQel::SetSliderMax(long index, float value) {
    if (!isSliderIndex(index)) return false;
    ourSettingsRecord* r = liveSettings();
    if (!std::isfinite(value) || loadSliderFloat(r->sliderMin[index]) > value) return false;
    if (value == loadSliderFloat(r->sliderMax[index])) return true;
    storeSliderFloat(r->sliderMax[index], value);
    if (loadSliderFloat(r->sliderValue[index]) > value) storeSliderFloat(r->sliderValue[index], value);
    setParameterAutomated(static_cast<std::int32_t>(index),
                          hostFacingValue(ContractSliderValue(index, loadSliderFloat(r->sliderValue[index]))));
    return true;
}

// Each randomizable slider saves its current position for undo before moving to a random one.
// Every other slider loses its undo entry.
void AQel::RandomizeSliders() {
    for (int s = 0; s < kNumSliders; ++s) {
        if (!sliderIsRandomizable(*liveSettings(), s)) {
            undoValid[s] = 0;
            continue;
        }
        undoValue[s] = getparameter(s);
        const int r = std::rand();
        setParameterAutomated(s, static_cast<float>(r) * kRandomScale);
        undoValid[s] = 1;
    }
}

// Swaps rather than restores, so a second call redoes. A slider randomized from 0.2 to 0.7 returns
// to 0.2 and keeps 0.7; calling again moves it back to 0.7.
void AQel::UndoParameterChanges() {
    for (int s = 0; s < kNumSliders; ++s) {
        if (undoValid[s] != 1) continue;
        const float old = undoValue[s];
        undoValue[s] = getparameter(s);
        setParameterAutomated(s, old);
    }
}
