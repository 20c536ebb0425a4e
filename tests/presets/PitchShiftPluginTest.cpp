// The "Pitch Shift" presets through the plug-in: stored slider values, curves and tails.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "presets/Categories.h"
#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;
using qeltest::PluginHost;
using qeltest::Stereo;

// "Pitch Shift": a program plays its stored module values until a slider is set. Marking every slider in use
// as changed, as the control side does after storing a value, sends each stored slider value times its factors
// to the fields it drives: everywhere the sheets agree with their sliders this rewrites the stored values
// exactly; where they differ (the rates and the dry level below) the field takes the slider's value.
TEST(PitchShiftSliders, StoredSliderValuesRewriteTheStoredFieldsSaveWhereTheSheetsDiffer) {
    const WrittenApart differ[] = {
        {178, 0, 0.19999999f, 0.2f}, {178, 5, 0.70399994f, 0.704f}, {181, 0, 0.19999999f, 0.2f},
        {190, 3, 0.16045348f, 0.2f}, {191, 2, 0.16045348f, 0.2f},   {192, 2, 0.32090697f, 0.3f},
    };
    std::vector<ourSettingsRecord> sheets(kNumPrograms);
    LoadPitchShiftPresets(sheets.data(), 177);
    expectStoredSliderValuesRewriteTheStoredFields(sheets, 177, 200, differ);
}

// The curve of each slider follows its first target and range: the rate sliders (a frequency in Hz below 30)
// take the square curve, also on a range below zero, the bandpass frequency the cube curve, the rest the line.
TEST(PitchShiftSliders, AHostValueOfOneHalfFollowsTheSlidersCurve) {
    const struct {
        int program, slider;
        float value;
    } cases[] = {
        {181, 3, 276.25f}, {184, 1, -3.125f}, {186, 1, 2.375f}, {187, 0, 0.4f},   {188, 0, 2.65f},
        {192, 2, 0.1875f}, {192, 3, 550},     {193, 0, 0.575f}, {194, 0, 0.325f}, {200, 2, -33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        host.setParameter(c.slider, 0.5f);
        EXPECT_NEAR(host.object<AQel>()->currentSettings->sliderValue[c.slider], c.value, 1e-5f);
    }
}

// The Crystal Gliss programs and "Gliss Up + Filter Sweep" feed a delay line back into itself: their tail has
// no end (told to the host as 0). The other programs have no loop and end within the minimum tail of 1.5 s.
TEST(PitchShiftPatches, OnlyTheFeedbackProgramsHaveAnEndlessTail) {
    for (int p = 177; p <= 200; ++p) {
        SCOPED_TRACE(p);
        PluginHost host;
        start(host);
        host.setProgram(p);
        EXPECT_EQ(host.dispatch(effGetTailSize), p == 178 || p == 179 || p == 181 ? 0 : 66150);
    }
}

}  // namespace
