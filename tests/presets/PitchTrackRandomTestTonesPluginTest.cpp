// "Pitch Track", "Random" and "Test Tones" as a host meets them through the plug-in: a slider value stored below
// its range, module values that play until their slider moves, and what Tone Generator and Sine Wave Sweep
// put out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "editor/QelEditor.h"
#include "editor/QelTextEdit.h"
#include "editor/QelVerticalSliderLearnable.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "tests/harness/PluginHost.h"
#include "tests/presets/PluginFixture.h"

namespace {

using namespace presettest;

// "Random Pigeons" stores its "Freqs Hz" value 6 below the slider's range of 80 to 1266 (a cube curve). The
// record keeps it, the host is given the lower end of the range, and the editor draws the slider there.
TEST(RandomSliders, AValueBelowItsRangeReachesTheHostAsTheLowerEnd) {
    constexpr int kRandomPigeons = 213;
    PluginHost host(staticEntry);
    start(host);
    AQel* effect = host.object<AQel>();
    auto* editor = static_cast<QelEditor*>(effect->getEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->open(nullptr));
    editor->idle();
    host.setProgram(kRandomPigeons);
    editor->idle();
    const ourSettingsRecord& r = *effect->currentSettings;
    EXPECT_EQ(r.sliderValue[0], 6.0f);
    EXPECT_EQ(host.getParameter(0), 0.0f);
    for (std::int32_t s = 1; s < kNumSliders; ++s) {
        const float v = host.getParameter(s);
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << s << ' ' << v;
    }
    QelVerticalSliderLearnable* slider = editor->sliders[0];
    EXPECT_EQ(slider->getValue(), 0.0f);
    char text[256] = {};
    editor->valueFields[0]->getText(text);
    EXPECT_STREQ(text, "6.000");

    const CRect& rect = slider->getViewSize();
    COffscreenContext stored(editor->getFrame(), 640, 420);
    slider->draw(&stored);
    // The host's lower end, applied: the slider holds 80 and is drawn where it was.
    host.setParameter(0, 0.0f);
    editor->idle();
    EXPECT_EQ(r.sliderValue[0], 80.0f);
    COffscreenContext lowest(editor->getFrame(), 640, 420);
    slider->draw(&lowest);
    for (long y = rect.top; y < rect.bottom; ++y)
        for (long x = rect.left; x < rect.right; ++x)
            ASSERT_EQ(stored.getPixel(x, y), lowest.getPixel(x, y)) << x << ',' << y;
    editor->close();
}

// Module values that a program stores play until one of its sliders moves, even where the slider's own
// value would write something else; the first move writes the slider's value times its factors.
TEST(PitchTrackSliders, StoredModuleValuesPlayUntilTheirSliderMoves) {
    const struct {
        int program, slider, m;
        const char* field;
        float stored, written;
    } cases[] = {
        // PitchTrack->RingMod: "Dry Mix" holds 37.52, module 4 plays 0.375.
        {205, 5, 4, "outputLevel", 0.375f, 0.3752f},
        // Slide Whistle: "Power Distort" holds 0.75, module 1 plays the exponent 0.8.
        {207, 3, 1, "powerExponent", 0.8f, 0.75f},
        // Theremin: "PitchTrk Int ms" holds 31.04 ms; the trackers play the intervals they store.
        {208, 2, 0, "trackerInterval", 1367.1001f, 31.04f * 44.1f},
        {208, 2, 5, "trackerInterval", 2341.71f, 31.04f * 1.7096775f * 44.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << ' ' << c.field);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(c.program);
        const ourSettingsRecord& r = *host.object<AQel>()->currentSettings;
        auto field = [&] { return namedValue(r, c.field, c.m, 0); };
        host.process(Stereo(kBlock));
        EXPECT_EQ(field(), c.stored);
        host.setParameter(c.slider, host.getParameter(c.slider));
        host.process(Stereo(kBlock));
        EXPECT_NEAR(field(), c.written, 1e-5 * c.written);
    }
}

// Tone Generator plays a 440 Hz sine at 0.8 over four routed modules, so 0.2 at the peak; its quantiser
// step of 0 becomes 0.05, and as nothing modulates the oscillators, "Quant Semitones" changes nothing heard.
TEST(TestTonesPatches, ToneGeneratorPlaysItsSineWhateverTheQuantiserStep) {
    constexpr int kToneGenerator = 223;
    // One second of the program, with "Quant Semitones" moved first when quantHostValue is given.
    auto render = [](float quantHostValue) {
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(kToneGenerator);
        const ourSettingsRecord& r = *host.object<AQel>()->currentSettings;
        for (int m = 0; m < 4; ++m) EXPECT_EQ(r.quantizeStep[m], 0.05f) << m;
        if (quantHostValue >= 0.0f) host.setParameter(1, quantHostValue);
        std::vector<float> out;
        for (int b = 0; b < 44100 / kBlock; ++b) {
            const Stereo o = host.process(Stereo(kBlock));
            out.insert(out.end(), o.left.begin(), o.left.end());
            EXPECT_EQ(o.left, o.right);
        }
        return out;
    };
    const std::vector<float> stored = render(-1.0f);
    EXPECT_EQ(render(0.5f), stored);  // 6 semitones

    float peak = 0.0f;
    int rising = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        peak = std::max(peak, std::fabs(stored[i]));
        if (i > 0 && stored[i - 1] < 0.0f && stored[i] >= 0.0f) ++rising;
    }
    EXPECT_NEAR(peak, 0.2f, 1e-4);
    const double seconds = stored.size() / double(kRate);
    EXPECT_NEAR(rising / seconds, 440.0, 2.0);
}

// Sine Wave Sweep starts its sawtooth at pi, so the tone rises from 0 Hz: about 0.2 sin(2 pi 440 t^2) over the
// first sweep, whose zero crossings fall at t = sqrt(n / 880) s, the first at 33.7 ms (at 440 Hz it would
// cross after 50 samples).
TEST(TestTonesPatches, SineWaveSweepBeginsAtZeroHertz) {
    PluginHost host(staticEntry);
    start(host);
    host.setProgram(222);
    std::vector<float> out;
    for (int b = 0; b < 8; ++b) {
        const Stereo o = host.process(Stereo(kBlock));
        out.insert(out.end(), o.left.begin(), o.left.end());
    }
    // Almost silent at first: 0.2 sin(2 pi 440 t^2) is below 0.012 for 200 samples.
    for (int i = 0; i < 200; ++i) ASSERT_LT(std::fabs(out[i]), 0.012f) << i;
    // The sign changes where 880 t^2 reaches 1, 2, 3 and 4.
    std::vector<double> crossings;
    for (std::size_t i = 1; i < out.size(); ++i)
        if ((out[i - 1] < 0.0f) != (out[i] < 0.0f)) crossings.push_back(double(i));
    ASSERT_GE(crossings.size(), 4u);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(crossings[k - 1], std::sqrt(k / 880.0) * kRate, 4.0) << k;
}

}  // namespace

// The editor test above opens the editor, whose text goes through fontconfig; fontconfig keeps memory for the
// process's life, which LeakSanitizer would report at exit. It is not ours (the editor tests suppress it too).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QEL_PRESET_TESTS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QEL_PRESET_TESTS_UNDER_ASAN)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
