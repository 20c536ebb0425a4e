/*
 * Tests the pure slider helpers. expandByCurve and contractByCurve map a 0..1 position onto a
 * slider range and back, and hostFacingValue clamps to 0..1. The label helpers split a label into
 * a name and a unit, and the text helpers stay inside their fields and buffers. Randomize
 * eligibility and the Hz unit check are read from a quietRecord with hand-set slider targets and
 * labels.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/SliderParameters.h"
#include "tests/core/TestRecords.h"

namespace {

// lo and hi bound the slider's range, x is the 0..1 position, and expanded is the value the curve
// should give.
struct CurveCase {
    unsigned curve;
    float lo, hi, x, expanded;
};

TEST(SliderCurves, ExpandAndContractEveryCurve) {
    // Worked cube case: on 20..420, position 0.5 cubes to 0.125, and 20 + 400 * 0.125 = 70. For
    // the square curve on 0..10, 0.5 squared is 0.25, giving 2.5.
    const CurveCase cases[] = {
        {curveLinear, 0.0f, 100.0f, 0.25f, 25.0f},
        {curveLinear, -50.0f, 50.0f, 0.5f, 0.0f},
        {curveCube, 0.0f, 800.0f, 0.5f, 100.0f},
        {curveCube, 20.0f, 420.0f, 0.5f, 70.0f},
        {curveSquare, 0.0f, 10.0f, 0.5f, 2.5f},
        {curveSquare, 10.0f, 20.0f, 1.0f, 20.0f},
        {7u, 0.0f, 10.0f, 0.3f, 3.0f},  // an unknown curve maps linearly
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "curve " << c.curve << " x " << c.x);
        const float y = expandByCurve(c.curve, c.lo, c.hi, c.x);
        EXPECT_FLOAT_EQ(y, c.expanded);
        // Contracting the expanded value must return the original position to within 1e-6.
        EXPECT_NEAR(contractByCurve(c.curve, c.lo, c.hi, y), c.x, 1e-6);
    }
}

TEST(SliderCurves, ContractDoesNotClampButNeverGivesNaN) {
    // Contraction is not clamped: 20 on the range 0..10 gives position 2.
    EXPECT_FLOAT_EQ(contractByCurve(curveLinear, 0.0f, 10.0f, 20.0f), 2.0f);
    // The fraction (-10 - 0) / 10 is -1, and the square root of its absolute value gives 1.
    EXPECT_FLOAT_EQ(contractByCurve(curveSquare, 0.0f, 10.0f, -10.0f), 1.0f);  // the square curve takes abs
    // The cube root of a value below the minimum, and an empty range, give position 0.
    EXPECT_EQ(contractByCurve(curveCube, 10.0f, 20.0f, 5.0f), 0.0f);
    // An empty range, where lo equals hi, gives position 0 for curve numbers 0, 1 and 2 instead of
    // dividing by zero.
    for (unsigned curve : {0u, 1u, 2u}) EXPECT_EQ(contractByCurve(curve, 4.0f, 4.0f, 4.0f), 0.0f);
    EXPECT_EQ(contractByCurve(curveLinear, 0.0f, 1.0f, std::nanf("")), 0.0f);
}

TEST(SliderCurves, HostFacingValuesAreFiniteAndWithinZeroToOne) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and every negative value map to 0, and every value above 1, including infinity, maps to
    // 1.
    const float cases[][2] = {{std::nanf(""), 0.0f}, {-inf, 0.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f},
                              {0.25f, 0.25f},        {1.0f, 1.0f}, {1.5f, 1.0f},  {inf, 1.0f}};
    for (const auto& c : cases) EXPECT_EQ(hostFacingValue(c[0]), c[1]) << c[0];
}

struct LabelCase {
    const char* label;
    const char* name;
    const char* unit;
};

// The name is the text before the last blank and the unit is the text after it. A label with no
// usable blank keeps its whole text as the name and gets " " as its unit, while a trailing blank
// gives an empty unit.
TEST(SliderTexts, LabelSplitsAtItsLastBlank) {
    const LabelCase cases[] = {
        {"Delay Time ms", "Delay Time", "ms"},
        {"Output Volume", "Output", "Volume"},
        {"Feedback", "Feedback", " "},
        {"-", "-", " "},
        {"", "", " "},
        {" x", " x", " "},      // the only blank is the first character
        {" ", " ", " "},        // one character
        {"Gain ", "Gain", ""},  // ends in a blank
    };
    for (const LabelCase& c : cases) {
        char field[kSliderLabelSize] = {};
        std::strcpy(field, c.label);
        char name[kParamTextSize], unit[kParamTextSize];
        sliderLabelName(field, name, sizeof name);
        sliderLabelUnit(field, unit, sizeof unit);
        EXPECT_STREQ(name, c.name) << '"' << c.label << '"';
        EXPECT_STREQ(unit, c.unit) << '"' << c.label << '"';
    }
}

TEST(SliderTexts, TextsStayInsideTheirFieldsAndBuffers) {
    // A label field without a NUL is read no further than its 32 bytes.
    struct {
        // The after bytes filled with 'Z' would show up in the results if reading ran past the
        // 32-byte label.
        char label[kSliderLabelSize];
        char after[8];
    } field;
    std::memset(field.label, 'a', sizeof field.label);
    field.label[10] = ' ';
    std::memset(field.after, 'Z', sizeof field.after);
    char name[64], unit[64];
    sliderLabelName(field.label, name, sizeof name);
    sliderLabelUnit(field.label, unit, sizeof unit);
    EXPECT_EQ(std::string(name), std::string(10, 'a'));
    // The blank at index 10 splits the 32 bytes into 10 name bytes and 32 - 11 = 21 unit bytes.
    EXPECT_EQ(std::string(unit), std::string(21, 'a'));

    char small[6];
    // A 6-byte buffer takes 5 characters and the terminator.
    sliderLabelUnit(field.label, small, sizeof small);
    EXPECT_STREQ(small, "aaaaa");

    char display[kParamTextSize];
    sliderValueText(12.5f, display, sizeof display);
    EXPECT_STREQ(display, "12.50");
    sliderValueText(-3.0f, display, sizeof display);
    EXPECT_STREQ(display, "-3.00");
    // 3e38 printed with two decimals has far more digits than fit, so the text is cut to fill the
    // buffer exactly.
    sliderValueText(3.0e38f, display, sizeof display);
    EXPECT_EQ(std::strlen(display), kParamTextSize - 1);
}

// A slider is randomizable when any target before the first 0 is something other than a level.
// Slider 0 has only levels, slider 1 also drives a frequency, slider 2's main-param target lies
// after the ending 0, and slider 4 has no targets at all.
TEST(SliderTexts, RandomizeEligibilityAndFrequencyUnit) {
    ourSettingsRecord r = quietRecord();
    r.sliderTarget[0][0] = fieldCode(0, fieldLevelLeft);
    r.sliderTarget[0][1] = fieldCode(0, fieldLevelRight);
    r.sliderTarget[1][0] = fieldCode(0, fieldLevelLeft);
    r.sliderTarget[1][1] = fieldCode(2, fieldFrequency);
    r.sliderTarget[2][0] = fieldCode(1, fieldLevelRight);
    r.sliderTarget[2][2] = fieldCode(1, fieldMainParam);  // after the 0 that ends the list
    r.sliderTarget[3][0] = 17096;                         // module 569, field 18: no such field, but not a level
    EXPECT_FALSE(sliderIsRandomizable(r, 0));
    EXPECT_TRUE(sliderIsRandomizable(r, 1));
    EXPECT_FALSE(sliderIsRandomizable(r, 2));
    EXPECT_TRUE(sliderIsRandomizable(r, 3));
    EXPECT_FALSE(sliderIsRandomizable(r, 4));  // inactive

    // "HZ" in an active slider's label still counts as hertz, while the same unit on inactive
    // slider 4, an empty label, index 6 and a null record all give false.
    std::strcpy(r.sliderLabel[1], "Rate HZ");
    std::strcpy(r.sliderLabel[4], "Rate Hz");
    EXPECT_TRUE(paramUnitIsHz(&r, 1));
    EXPECT_FALSE(paramUnitIsHz(&r, 4));  // inactive
    EXPECT_FALSE(paramUnitIsHz(&r, 0));
    EXPECT_FALSE(paramUnitIsHz(&r, 6));
    EXPECT_FALSE(paramUnitIsHz(nullptr, 1));
}

}  // namespace
