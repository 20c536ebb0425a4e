#include "core/SliderParameters.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Length of a text inside a fixed field: up to its NUL, never past the field.
std::size_t boundedLength(const char* text, std::size_t fieldSize) {
    const void* nul = std::memchr(text, 0, fieldSize);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : fieldSize;
}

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

bool splitsAt(long blank, std::size_t length) { return length > 1 && blank > 0; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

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
    return std::isnan(result) ? 0.0f : result;
}

float hostFacingValue(float v) {
    if (!(v > 0.0f)) return 0.0f;  // NaN, negative and zero
    return v > 1.0f ? 1.0f : v;
}

bool sliderIsActive(const ourSettingsRecord& record, int slider) {
    return slider >= 0 && slider < kNumSliders && record.sliderTarget[slider][0] != 0;
}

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

void sliderLabelName(const char* label, char* text, std::size_t textSize) {
    const std::size_t length = boundedLength(label, kSliderLabelSize);
    const long blank = lastBlank(label, length);
    copyBounded(text, textSize, label, splitsAt(blank, length) ? static_cast<std::size_t>(blank) : length);
}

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

void sliderValueText(float value, char* text, std::size_t textSize) {
    if (textSize == 0) return;
    std::snprintf(text, textSize, "%.2f", static_cast<double>(value));
}

bool paramUnitIsHz(const ourSettingsRecord* record, long index) {
    if (!record || index < 0 || index >= kNumSliders || !sliderIsActive(*record, static_cast<int>(index)))
        return false;
    const char* label = record->sliderLabel[index];
    for (int i = 0; i < 30; ++i)
        if (lower(label[i]) == 'h' && lower(label[i + 1]) == 'z') return true;
    // The text from position 30 on has at most two characters inside the field, so it never reads "freq".
    const char* tail = label + 30;
    const std::size_t tailLength = boundedLength(tail, kSliderLabelSize - 30);
    static const char freq[] = "freq";
    if (tailLength != sizeof freq - 1) return false;
    for (std::size_t i = 0; i < tailLength; ++i)
        if (lower(tail[i]) != freq[i]) return false;
    return true;
}
