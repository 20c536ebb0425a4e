// The editor's controls on their own: line breaking of the wrap field, the slider number format, slider
// geometry, and the list box's selection and scrolling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "editor/QelEditor.h"
#include "editor/QelListBox.h"
#include "editor/QelTextEdit.h"
#include "editor/QelVerticalSliderLearnable.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/ScriptedPointer.h"

namespace {

std::vector<std::string> breakLines(const std::string& text, long lines) {
    QelLineSpan spans[8];
    const long n = QelBreakLines(text.c_str(), static_cast<long>(text.size()), lines, spans);
    std::vector<std::string> out;
    for (long k = 0; k < n; ++k) out.push_back(text.substr(spans[k].begin, spans[k].end - spans[k].begin));
    return out;
}

TEST(QelBreakLines, SplitsAtTheNearestWhiteSpaceOrInsideAWord) {
    struct Case {
        const char* text;
        long lines;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // c = 6: position 6 first, then 7 before 5; the later space wins the tie and is skipped.
        {"abcde f ghij", 2, {"abcde f", "ghij"}},
        // No white space: the line ends at c, in the middle of the word.
        {"abcdefghijkl", 2, {"abcdef", "ghijkl"}},
        // A space just before the share.
        {"abcd efghijk", 2, {"abcd", "efghijk"}},
        // A tab counts as white space, a byte of 128 or above never does.
        {"abcde\tfghijk", 2, {"abcde", "fghijk"}},
        {"abcde\xCA"
         "fghijk",
         2,
         {"abcde\xCA", "fghijk"}},
        // One line takes everything.
        {"Depth of the sweep", 1, {"Depth of the sweep"}},
        // Three lines: each share is measured from where the line before it ended.
        {"aaa bbb ccc ddd", 3, {"aaa bbb", "ccc", "ddd"}},
        // Nothing to draw.
        {"", 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(breakLines(c.text, c.lines), c.expected) << c.text;
}

TEST(SliderNumberFormat, DecimalsFollowTheMagnitude) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {5.0f, "5.000"},   {-12.5f, "-12.50"},     {150.0f, "150.0"},
        {0.0f, "0.000"},   {9.9996f, "10.000"},  // chosen from the value before formatting
        {-9.5f, "-9.500"}, {10.0f, "10.00"},       {99.999f, "100.00"},
        {100.0f, "100.0"}, {-1000.25f, "-1000.2"}, {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        char text[256];
        slidervalue2string(c.value, text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
    slidervalue2string(1.0f, nullptr);  // a null text is ignored
}

TEST(SliderGeometry, HandlePositionAndPointerValue) {
    QelSliderGeometry g;
    g.controlTop = 82;
    g.handleHeight = 20;
    g.range = 100;
    g.minPos = 8;
    g.maxPos = 128;
    // Value 1 at the top: the handle's top is trunc((1 - value) x range), raised to at least minPos.
    EXPECT_EQ(g.handleTop(1.0f), 8);
    EXPECT_EQ(g.handleTop(0.5f), 50);
    EXPECT_EQ(g.handleTop(0.0f), 100);
    // Values outside 0..1 stay on the track; a value below 0 sits at the low end.
    EXPECT_EQ(g.handleTop(-3.0f), 108);
    EXPECT_EQ(g.handleTop(7.0f), 8);
    // Not a number draws as 0; infinities stay on the track.
    EXPECT_EQ(g.handleTop(std::numeric_limits<float>::quiet_NaN()), 100);
    EXPECT_EQ(g.handleTop(-std::numeric_limits<float>::infinity()), 108);
    EXPECT_EQ(g.handleTop(std::numeric_limits<float>::infinity()), 8);
    // The pointer line: centre of the handle minus one.
    EXPECT_EQ(g.centreLine(), 82 + 10 - 1);
    EXPECT_FLOAT_EQ(g.valueAt(91, 0), 1.0f);
    EXPECT_FLOAT_EQ(g.valueAt(141, 0), 0.5f);
    EXPECT_FLOAT_EQ(g.valueAt(131, 10), 0.5f);
    g.zeroAtTop = true;
    EXPECT_EQ(g.handleTop(0.0f), 8);
    EXPECT_EQ(g.handleTop(0.25f), 25);
    EXPECT_FLOAT_EQ(g.valueAt(141, 0), 0.5f);
}

// A listener that is not the editor: the list makes no editor calls through it, only valueChanged.
struct CountingListener : CControlListener {
    void valueChanged(CDrawContext*, CControl*) override { ++changes; }
    int changes = 0;
};

TEST(QelListBox, SelectionAndScrollingStayInRange) {
    CountingListener listener;
    auto* list = new QelListBox(CRect(132, 110, 244, 406), &listener, 3334, 24, nullptr);
    list->setItemHeight(13);
    EXPECT_EQ(list->visibleCount, 22);
    EXPECT_EQ(list->largestOffset(), 2);
    EXPECT_EQ(list->selection, -1);

    list->setItem(23);
    EXPECT_EQ(list->selection, 23);
    EXPECT_EQ(list->scrollOffset, 2);
    list->setItem(0);
    EXPECT_EQ(list->scrollOffset, 0);
    list->setItem(-5);
    EXPECT_EQ(list->selection, -1);
    list->setItem(24);  // past the end: ignored
    EXPECT_EQ(list->selection, -1);

    EXPECT_TRUE(list->selectNextItem());
    EXPECT_EQ(list->selection, 0);
    EXPECT_FALSE(list->selectPrevItem());
    EXPECT_EQ(list->selection, 0);
    list->setItem(-1);
    EXPECT_TRUE(list->selectPrevItem());
    EXPECT_EQ(list->selection, 23);
    EXPECT_FALSE(list->selectNextItem());

    list->setScrollOffset(-1, nullptr);
    EXPECT_EQ(list->scrollOffset, 2);
    list->setScrollOffset(100, nullptr);
    EXPECT_EQ(list->scrollOffset, 2);
    list->setScrollOffset(1, nullptr);
    EXPECT_EQ(list->scrollOffset, 1);

    list->recreateList(0);
    EXPECT_EQ(list->itemCount, 0);
    list->setItemText(0, "ignored");
    EXPECT_EQ(list->itemText(0), nullptr);
    list->forget();
}

TEST(QelListBox, RowTextsAreBoundedCopies) {
    CountingListener listener;
    auto* list = new QelListBox(CRect(0, 0, 100, 100), &listener, 1, 2, nullptr);
    const std::string longText(400, 'x');
    list->setItemText(1, longText.c_str());
    ASSERT_NE(list->itemText(1), nullptr);
    EXPECT_EQ(std::strlen(list->itemText(1)), 255u);
    char out[256];
    list->getItemText(1, out);
    EXPECT_EQ(std::string(out), std::string(255, 'x'));
    list->setItemText(1, nullptr);  // ignored
    list->setItemText(-1, "no");
    list->setItemText(2, "no");
    EXPECT_EQ(std::strlen(list->itemText(1)), 255u);
    list->forget();
}

TEST(QelListBox, ARowHeightBelowOnePixelIsRefused) {
    CountingListener listener;
    auto* list = new QelListBox(CRect(0, 0, 100, 100), &listener, 1, 2, nullptr);
    list->setItemHeight(0);
    EXPECT_EQ(list->itemHeight, 14);
    EXPECT_EQ(list->visibleCount, 7);
    list->forget();
}

}  // namespace

namespace {

// A slider alone in an offscreen frame, driven by the scripted pointer.
struct SliderAlone : ::testing::Test {
    void SetUp() override { frame = new CFrame(CRect(0, 0, 200, 300), nullptr, nullptr); }
    void TearDown() override { delete frame; }
    QelVerticalSliderLearnable* add(long iMinPos, long iMaxPos, CBitmap* handle) {
        CPoint origin(0, 0);
        auto* slider = new QelVerticalSliderLearnable(CRect(10, 20, 34, 220), &listener, 0, iMinPos, iMaxPos, handle,
                                                      nullptr, origin, kBottom);
        frame->addView(slider);
        return slider;
    }
    void play(std::vector<PointerStep> steps) {
        ScriptedPointer pointer(steps);
        frame->setPointerSource(&pointer);
        frame->onMouseDown(steps.front().where, steps.front().buttons);
        frame->setPointerSource(nullptr);
    }
    CountingListener listener;
    CFrame* frame = nullptr;
};

TEST_F(SliderAlone, AnEmptyHandleRangeIgnoresDragsAndDrawsANumberThatIsNot) {
    CBitmap* handle = new CBitmap(20L, 12L);
    QelVerticalSliderLearnable* slider = add(40, 40, handle);  // no travel at all
    handle->forget();
    slider->setValue(0.3f);
    play({{{22, 60}, kLButton}, {{22, 10}, kLButton}, {{22, 10}, 0}});
    EXPECT_EQ(slider->getValue(), 0.3f);
    EXPECT_EQ(listener.changes, 0);
    // The default-value click still works.
    play({{{22, 60}, kLButton | kControl}, {{22, 60}, 0}});
    EXPECT_EQ(slider->getValue(), 0.5f);
    EXPECT_EQ(listener.changes, 1);

    // Values that are not numbers, or far outside 0..1, draw without fault (see SliderGeometry for where).
    COffscreenContext picture(frame, 200, 300);
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f}) {
        slider->setValue(v);
        slider->draw(&picture);
    }
}

TEST_F(SliderAlone, DrawsItsBackgroundFromTheSlidersBackgroundOffset) {
    CBitmap* back = new CBitmap(128);
    CPoint offset(60, 30);
    auto* slider =
        new QelVerticalSliderLearnable(CRect(10, 20, 34, 220), &listener, 0, 20, 200, nullptr, back, offset, kBottom);
    frame->addView(slider);
    COffscreenContext drawn(frame, 200, 300);
    slider->draw(&drawn);
    COffscreenContext expected(nullptr, 24, 200);
    back->draw(&expected, CRect(0, 0, 24, 200), offset);
    back->forget();
    for (long y = 0; y < 200; y += 13)
        for (long x = 0; x < 24; x += 5)
            EXPECT_EQ(drawn.getPixel(10 + x, 20 + y), expected.getPixel(x, y)) << x << "," << y;
}

}  // namespace
