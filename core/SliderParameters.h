// Slider parameters without the effect: the curves between a host value 0..1 and slider units, the
// texts a host shows for a slider, and the label split into a name and a unit.
#pragma once

#include <cstddef>

#include "record/SettingsRecord.h"

// Host texts (name, label, display) are cut to fit this many bytes, NUL included: a whole slider label
// fits, and no host buffer of that size or larger is overrun.
inline constexpr std::size_t kParamTextSize = kSliderLabelSize;

// Any thread. Slider indices from hosts and the editor are compared as unsigned: negative ones are refused.
inline bool isSliderIndex(long index) {
    return static_cast<unsigned long>(index) < static_cast<unsigned long>(kNumSliders);
}

// Any thread. Expand x (0..1) into slider units lo..hi by the curve; no clamp.
float expandByCurve(unsigned curve, float lo, float hi, float x);
// Any thread. Contract y (slider units) to 0..1 by the curve; no clamp. An empty range gives 0, and so does
// a result that is not a number (the cube root of a value below the minimum).
float contractByCurve(unsigned curve, float lo, float hi, float y);
// Any thread. A value for the host: finite and within 0..1 (not a number counts as 0).
float hostFacingValue(float v);

// Any thread. Whether the slider drives anything: its first field code is not 0.
bool sliderIsActive(const ourSettingsRecord& record, int slider);
// Any thread. Randomise may move the slider: one of its codes before the first 0 addresses a field other
// than the two output levels.
bool sliderIsRandomizable(const ourSettingsRecord& record, int slider);

// Any thread. Texts of a slider label (char[32], read no further than its end), each written with at most
// textSize - 1 characters and a NUL: the name before the last blank and the unit after it.
void sliderLabelName(const char* label, char* text, std::size_t textSize);
void sliderLabelUnit(const char* label, char* text, std::size_t textSize);
// Any thread. The value printed with two decimals, at most textSize - 1 characters.
void sliderValueText(float value, char* text, std::size_t textSize);

// Any thread. The slider is active and its label names a frequency ("hz" in either case at positions 0 to
// 29, or "freq" from position 30 on).
bool paramUnitIsHz(const ourSettingsRecord* record, long index);
