// The editor headless, driven by the scripted pointer: slider gestures, MIDI learn, randomise and undo,
// list scrolling, the wrap field's lines, the about box and the buttons' web links.
#include <cmath>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/os/FileChooser.h"
#include "platform/os/LaunchWebPage.h"

namespace qeltest {
namespace {

// The web pages the editor asked to open.
std::vector<std::string> launched;
int recordLaunch(const char* const argv[]) {
    launched.emplace_back(argv[1] ? argv[1] : "");
    return 0;
}

class EditorInteraction : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        launched.clear();
        SetWebPageSpawner(&recordLaunch);
        openWindow();
        useFixtureProgram();
    }
    void TearDown() override {
        SetWebPageSpawner(nullptr);
        SetFileChooser({});
        EditorTest::TearDown();
    }

    // The window row at which slider i's pointer value is v (value 1 at the top).
    long rowOf(long i, float v) {
        const QelSliderGeometry& g = editor->sliders[i]->geometry();
        return g.centreLine() + std::lround((1.0f - v) * static_cast<float>(g.range));
    }
    long columnOf(long i) {
        const CRect& r = editor->sliders[i]->getViewSize();
        return (r.left + r.right) / 2;
    }
    float range(long i) { return static_cast<float>(editor->sliders[i]->geometry().range); }

    std::vector<float> automatesOf(const std::vector<HostCall>& calls, std::int32_t index) {
        std::vector<float> out;
        for (const HostCall& c : calls)
            if (c.opcode == audioMasterAutomate && c.index == index) out.push_back(c.opt);
        return out;
    }
};

TEST_F(EditorInteraction, DragGrabsTheHandleAndIsBracketedByBeginAndEnd) {
    const long x = columnOf(0);
    const long y0 = rowOf(0, 0.25f) + 3;  // a few pixels off the handle's centre line
    const float r = range(0);
    play({{{x, y0}, kLButton}, {{x, y0 - 10}, kLButton}, {{x, y0 - 10}, 0}});
    const std::vector<HostCall> calls = takeGestures();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().opcode, audioMasterBeginEdit);
    EXPECT_EQ(calls.front().index, 0);
    EXPECT_EQ(calls.back().opcode, audioMasterEndEdit);
    EXPECT_EQ(calls.back().index, 0);
    for (std::size_t k = 1; k + 1 < calls.size(); ++k) {
        EXPECT_EQ(calls[k].opcode, audioMasterAutomate);
        EXPECT_EQ(calls[k].index, 0);
    }
    // The grab keeps the value under the pointer (to within half a pixel); 10 pixels up add 10 / r.
    const std::vector<float> values = automatesOf(calls, 0);
    EXPECT_NEAR(values.back(), 0.25f + 10.0f / r, 0.5f / r + 1e-6f);
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), values.back());
    EXPECT_FLOAT_EQ(effect->getParameter(0), values.back());
}

TEST_F(EditorInteraction, ShiftMovesATenthAsFastFromWhereItWasPressed) {
    const long x = columnOf(0);
    const long y0 = rowOf(0, 0.25f);
    const float r = range(0);
    play({{{x, y0}, kLButton},
          {{x, y0 - 10}, kLButton | kShift},
          {{x, y0 - 20}, kLButton | kShift},
          {{x, y0 - 30}, kLButton},
          {{x, y0 - 30}, 0}});
    const std::vector<float> values = automatesOf(takeGestures(), 0);
    ASSERT_GE(values.size(), 3u);
    const float v0 = 0.25f;
    const float tol = 0.5f / r + 1e-5f;
    EXPECT_NEAR(values[values.size() - 3], v0 + 1.0f / r, tol);
    EXPECT_NEAR(values[values.size() - 2], v0 + 2.0f / r, tol);
    EXPECT_NEAR(values.back(), v0 + 30.0f / r, tol);  // without shift the pointer leads again
}

TEST_F(EditorInteraction, DraggingPastEitherEndClamps) {
    const long x = columnOf(2);
    const long y0 = rowOf(2, 0.5f);
    play({{{x, y0}, kLButton}, {{x, y0 - 1000}, kLButton}, {{x, y0 - 1000}, 0}});
    EXPECT_EQ(effect->getParameter(2), 1.0f);
    play({{{x, rowOf(2, 1.0f)}, kLButton}, {{x, y0 + 1000}, kLButton}, {{x, y0 + 1000}, 0}});
    EXPECT_EQ(effect->getParameter(2), 0.0f);
}

TEST_F(EditorInteraction, CommandClickSetsTheDefaultWithoutTheEditBracket) {
    clickControl(editor->sliders[0], kLButton | kControl);
    const std::vector<HostCall> calls = takeGestures();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].opcode, audioMasterAutomate);
    EXPECT_EQ(calls[0].index, 0);
    EXPECT_EQ(calls[0].opt, 0.5f);
    EXPECT_EQ(editor->sliders[0]->getValue(), 0.5f);
    EXPECT_EQ(textOf(editor->valueFields[0]), "50.00");
}

TEST_F(EditorInteraction, InactiveSliderIgnoresClicksButTakesTheFocus) {
    editor->SetFocusedItem(editor->categoryList);
    clickControl(editor->sliders[4], kLButton);
    clickControl(editor->sliders[4], kRButton);
    EXPECT_TRUE(takeGestures().empty());
    EXPECT_FALSE(effect->IsLearning());
    EXPECT_EQ(editor->focusedControl, editor->sliders[4]);
}

TEST_F(EditorInteraction, MidiLearnByRightClickShowsTheIndicatorUntilAControllerBinds) {
    const float before = editor->sliders[1]->getValue();
    clickControl(editor->sliders[1], kRButton | kShift);  // right + shift: nothing
    EXPECT_FALSE(effect->IsLearning());

    clickControl(editor->sliders[1], kRButton);
    EXPECT_TRUE(effect->IsLearning());
    EXPECT_EQ(effect->GetLearner(), 1);
    EXPECT_EQ(editor->sliders[1]->getValue(), before);  // a right click never moves the value
    EXPECT_EQ(editor->sliders[1]->getHandle(), editor->bmpHandleLearn);
    EXPECT_TRUE(takeGestures().empty());
    EXPECT_EQ(editor->midiIndicator->getValue(), 0.0f);
    editor->idle();
    EXPECT_EQ(editor->midiIndicator->getValue(), 1.0f);

    // The Mac's control click (left + 64) counts as a right click: learning moves to slider 2.
    clickControl(editor->sliders[2], kLButton | kApple);
    EXPECT_EQ(effect->GetLearner(), 2);
    EXPECT_EQ(editor->sliders[1]->getHandle(), editor->bmpHandle);
    EXPECT_EQ(editor->sliders[2]->getHandle(), editor->bmpHandleLearn);

    // A controller binds to slider 2, moves it and ends learning; the next idle shows it.
    host->sendMidi({{0xB3, 7, 127}});
    EXPECT_FALSE(effect->IsLearning());
    EXPECT_EQ(effect->chunkHeader->midiCC[2], 7);
    editor->idle();
    EXPECT_EQ(editor->midiIndicator->getValue(), 0.0f);
    EXPECT_EQ(editor->sliders[2]->getHandle(), editor->bmpHandle);
    EXPECT_EQ(editor->sliders[2]->getValue(), 1.0f);
    EXPECT_EQ(textOf(editor->valueFields[2]), "8.000");

    // Selecting the learner again ends learning.
    editor->controlMidiSelect(3);
    editor->controlMidiSelect(3);
    EXPECT_FALSE(effect->IsLearning());
    EXPECT_EQ(editor->sliders[3]->getHandle(), editor->bmpHandle);
}

TEST_F(EditorInteraction, RightClickOnTheScrollbarLeavesTheLearnHandleOnTheLearner) {
    clickControl(editor->sliders[2], kRButton);
    ASSERT_EQ(effect->GetLearner(), 2);
    for (long c = 0; c < kNumCategories; ++c)
        if (effect->presetCategories[c].presetCount > 22) editor->categoryList->setItem(c);
    editor->updatePresetList();
    ASSERT_TRUE(editor->presetScrollbar->isActive()) << "a category with more rows than the list shows";

    // The scrollbar is a learnable slider too, but its tag is no parameter: learning stays on slider 2.
    clickControl(editor->presetScrollbar, kRButton);
    editor->idle();
    EXPECT_TRUE(effect->IsLearning());
    EXPECT_EQ(effect->GetLearner(), 2);
    EXPECT_EQ(editor->sliders[2]->getHandle(), editor->bmpHandleLearn);
}

TEST_F(EditorInteraction, ClickReleasedOnTheIndicatorUnassigns) {
    clickControl(editor->sliders[0], kRButton);
    host->sendMidi({{0xB0, 20, 0}});  // slider 0 bound to controller 20
    ASSERT_EQ(effect->chunkHeader->midiCC[0], 20);
    clickControl(editor->sliders[0], kRButton);
    editor->idle();
    ASSERT_EQ(editor->midiIndicator->getValue(), 1.0f);

    // Pressed, dragged off and released outside: nothing.
    const CRect& r = editor->midiIndicator->getViewSize();
    const CPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const CPoint outside(r.right + 20, r.bottom + 20);
    play({{inside, kLButton}, {outside, kLButton}, {outside, 0}});
    EXPECT_TRUE(effect->IsLearning());
    EXPECT_EQ(effect->chunkHeader->midiCC[0], 20);
    EXPECT_FALSE(editor->midiIndicator->pressed);

    // Released inside: the learning slider loses its controller and learning ends.
    play({{inside, kLButton}, {outside, kLButton}, {inside, kLButton}, {inside, 0}});
    EXPECT_FALSE(effect->IsLearning());
    EXPECT_EQ(effect->chunkHeader->midiCC[0], 123);
    EXPECT_EQ(editor->midiIndicator->getValue(), 1.0f);  // the button never changes its own value
    editor->idle();
    EXPECT_EQ(editor->midiIndicator->getValue(), 0.0f);
    EXPECT_EQ(editor->sliders[0]->getHandle(), editor->bmpHandle);
}

TEST_F(EditorInteraction, RandomiseOnLeftClickUndoOnRightClick) {
    const float before[4] = {effect->getParameter(0), effect->getParameter(1), effect->getParameter(2),
                             effect->getParameter(3)};
    clickControl(editor->randomizeButton, kLButton);
    std::vector<HostCall> calls = takeGestures();
    for (const HostCall& c : calls) EXPECT_EQ(c.opcode, audioMasterAutomate);               // no bracket for tag 33338
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(automatesOf(calls, i).size(), 1u) << i;  // once per press
    EXPECT_TRUE(automatesOf(calls, 3).empty());  // drives only an output level
    // The host value goes through the slider's curve and back (a cube root for some sliders): equal within the
    // rounding of that round trip, not always to the last bit.
    for (long i = 0; i < 3; ++i) EXPECT_NEAR(editor->sliders[i]->getValue(), effect->getParameter(i), 1e-6f);
    EXPECT_EQ(editor->randomizeButton->getValue(), 0.0f);
    EXPECT_FALSE(editor->randomizeButton->alternateMode);

    clickControl(editor->randomizeButton, kRButton);
    EXPECT_TRUE(editor->randomizeButton->alternateMode);
    calls = takeGestures();
    for (const HostCall& c : calls) EXPECT_EQ(c.opcode, audioMasterAutomate);
    for (long i = 0; i < 4; ++i) EXPECT_NEAR(effect->getParameter(i), before[i], 1e-6f) << i;
    for (long i = 0; i < 3; ++i) EXPECT_NEAR(editor->sliders[i]->getValue(), before[i], 1e-6f) << i;
    EXPECT_EQ(editor->randomizeButton->getValue(), 0.0f);

    // A right click with shift is the platform button's, which ignores it.
    clickControl(editor->randomizeButton, kRButton | kShift);
    EXPECT_FALSE(editor->randomizeButton->alternateMode);
    EXPECT_TRUE(takeGestures().empty());
}

TEST_F(EditorInteraction, UndoRunsAgainEachTimeThePointerComesBackInside) {
    const CRect& r = editor->randomizeButton->getViewSize();
    const CPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const CPoint outside(r.right + 30, r.top);
    clickControl(editor->randomizeButton, kLButton);
    takeGestures();
    int undos = 0;
    // Each undo swaps the random and the saved values; count the notifications that ran it.
    play({{inside, kRButton}, {outside, kRButton}, {inside, kRButton}, {inside, 0}});
    for (const HostCall& c : takeGestures()) undos += c.opcode == audioMasterAutomate && c.index == 0;
    EXPECT_EQ(undos, 2);
}

TEST_F(EditorInteraction, ScrollButtonsAndScrollbarMoveThePresetList) {
    long category = -1;
    for (long c = 0; c < kNumCategories; ++c)
        if (effect->presetCategories[c].presetCount > 22) category = c;
    ASSERT_GE(category, 0) << "a category with more rows than the list shows";
    editor->categoryList->setItem(category);
    editor->updatePresetList();
    QelListBox* list = editor->presetList;
    QelVerticalSliderLearnable* bar = editor->presetScrollbar;
    const long largest = list->itemCount - list->visibleCount;
    ASSERT_GT(largest, 0);
    EXPECT_TRUE(bar->isActive());
    EXPECT_EQ(list->scrollOffset, 0);

    clickControl(editor->scrollUpButton);  // at offset 0: nothing
    EXPECT_EQ(list->scrollOffset, 0);
    clickControl(editor->scrollDownButton);
    EXPECT_EQ(list->scrollOffset, 1);
    EXPECT_FLOAT_EQ(bar->getValue(), 1.0f / static_cast<float>(largest));
    for (long k = 0; k < largest + 3; ++k) clickControl(editor->scrollDownButton);
    EXPECT_EQ(list->scrollOffset, largest);
    EXPECT_EQ(bar->getValue(), 1.0f);
    clickControl(editor->scrollUpButton);
    EXPECT_EQ(list->scrollOffset, largest - 1);

    // The scrollbar: a click well above the thumb goes to the top, well below to the bottom.
    const CRect& b = bar->getViewSize();
    const long x = (b.left + b.right) / 2;
    click(CPoint(x, b.top + 1));
    EXPECT_EQ(bar->getValue(), 0.0f);
    EXPECT_EQ(list->scrollOffset, 0);
    click(CPoint(x, b.bottom - 1));
    EXPECT_EQ(bar->getValue(), 1.0f);
    EXPECT_EQ(list->scrollOffset, largest);

    // Neither the scroll buttons nor the scrollbar are parameters: the host hears of no gesture.
    EXPECT_TRUE(takeGestures().empty());

    // The value to offset rule: 0.03 lifts a value just below a whole row.
    struct Case {
        float value;
        long offset;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{1.0f, largest}, Case{0.9985f, largest},
                          Case{(1.0f - 0.01f) / static_cast<float>(largest), 1}}) {
        bar->setValue(c.value);
        editor->valueChanged(nullptr, bar);
        EXPECT_EQ(list->scrollOffset, c.offset) << c.value;
        EXPECT_EQ(bar->getValue(), c.value);  // not set back from its own move
    }

    // A program switch to the last row scrolls it into view and moves the thumb.
    list->setScrollOffset(0, nullptr);
    effect->setProgram(effect->presetCategories[category].firstPreset + list->itemCount - 1);
    EXPECT_EQ(list->selection, list->itemCount - 1);
    EXPECT_EQ(list->scrollOffset, largest);
    EXPECT_EQ(bar->getValue(), 1.0f);
}

TEST_F(EditorInteraction, ScrollbarDragGrabsTheThumb) {
    long category = -1;
    for (long c = 0; c < kNumCategories; ++c)
        if (effect->presetCategories[c].presetCount > 22) category = c;
    ASSERT_GE(category, 0);
    editor->categoryList->setItem(category);
    editor->updatePresetList();
    QelVerticalSliderLearnable* bar = editor->presetScrollbar;
    const QelSliderGeometry& g = bar->geometry();
    const long x = (bar->getViewSize().left + bar->getViewSize().right) / 2;
    const long y0 = g.centreLine() + 2;  // on the thumb at value 0
    play({{{x, y0}, kLButton}, {{x, y0 + 10}, kLButton}, {{x, y0 + 10}, 0}});
    EXPECT_NEAR(bar->getValue(), 10.0f / static_cast<float>(g.range), 0.5f / static_cast<float>(g.range));
    EXPECT_TRUE(takeGestures().empty());
}

TEST_F(EditorInteraction, DescriptionWrapsOverTwoOverlappingLines) {
    QelTextEditWrap* field = editor->descriptionField;
    COffscreenContext picture(frame, 640, 420);
    field->setText("Short");
    field->draw(&picture);
    ASSERT_EQ(field->lastLineCount(), 1);
    EXPECT_EQ(field->lastLineRect(0), CRect(277, 380, 620, 411));  // reaches 2 pixels below the field

    std::string text = "A long description that cannot fit on one line of this field, so it is drawn";
    text += " on two lines, broken at the blank nearest to the middle of the text";
    field->setText(text.c_str());
    field->draw(&picture);
    ASSERT_EQ(field->lastLineCount(), 2);
    EXPECT_EQ(field->lastLineRect(0), CRect(277, 380, 620, 395));
    EXPECT_EQ(field->lastLineRect(1), CRect(277, 391, 620, 407));
    const QelLineSpan first = field->lastLineSpan(0);
    const QelLineSpan second = field->lastLineSpan(1);
    EXPECT_EQ(text[first.end], ' ');
    EXPECT_EQ(second.begin, first.end + 1);
    EXPECT_EQ(second.end, static_cast<long>(text.size()));
    EXPECT_LE(std::labs(first.end - static_cast<long>(text.size()) / 2), 8);
}

TEST_F(EditorInteraction, WrapFieldMeasuresInItsOwnFont) {
    QelTextEditWrap* field = editor->descriptionField;
    const long width = field->getViewSize().width();
    COffscreenContext picture(frame, 640, 420);
    // A text narrow enough in the field's 9-pixel font, too wide in an 18-pixel one.
    std::string text = "Wide enough in a big font";
    picture.setFont(kNormalFontSmaller);
    while (picture.getStringWidth((text + " more").c_str()) < 0.7 * width) text += " more";
    ASSERT_LT(picture.getStringWidth(text.c_str()), 0.81 * width);
    picture.setFont(kNormalFontVeryBig);
    ASSERT_GE(picture.getStringWidth(text.c_str()), 0.81 * width);

    field->setText(text.c_str());
    picture.setFont(kNormalFontVeryBig);  // whatever the previous view left in the context
    field->draw(&picture);
    EXPECT_EQ(field->lastLineCount(), 1);
}

TEST_F(EditorInteraction, AboutBoxIsModalAndItsLinkOpensTheMakersPage) {
    QelSplashScreen* about = editor->aboutBox;
    const CRect small = about->getViewSize();
    clickControl(about);
    EXPECT_EQ(about->getValue(), 1.0f);
    EXPECT_EQ(frame->getModalView(), about);
    const CRect shown = about->getViewSize();
    EXPECT_NE(shown, small);
    EXPECT_EQ(editor->focusedControl, about);

    // Shown: a click on a slider goes to the about box, which closes without opening anything.
    const float value = editor->sliders[0]->getValue();
    clickControl(editor->sliders[0]);
    EXPECT_EQ(about->getValue(), 0.0f);
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_EQ(about->getViewSize(), small);
    EXPECT_EQ(editor->sliders[0]->getValue(), value);
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(takeGestures().empty());

    // Shown again: a click in the link rectangle opens the page and closes the box.
    clickControl(about);
    ASSERT_EQ(frame->getModalView(), about);
    const CRect& link = about->linkRect;
    click(CPoint(link.left, link.bottom));  // edges count as inside
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], kQelMakerWebPage);
    EXPECT_EQ(about->getValue(), 0.0f);
    EXPECT_EQ(frame->getModalView(), nullptr);
}

TEST_F(EditorInteraction, KickButtonWithAnAddressOpensItForAnyButton) {
    int imports = 0;
    SetFileChooser([&imports](const char*, std::string*) {
        ++imports;
        return kChooserCancelled;
    });
    editor->importButton->setURL("https://example.org/import");
    // Left of the about box's click area, which lies over the rest of the button.
    const CRect& r = editor->importButton->getViewSize();
    const CPoint onImport(r.left + 3, (r.top + r.bottom) / 2);
    click(onImport, kRButton);  // opens the page; the platform button ignores the right press
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], "https://example.org/import");
    EXPECT_EQ(imports, 0);
    editor->importButton->setURL(nullptr);
    click(onImport, kLButton);  // no address: only the import, once
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_EQ(imports, 1);
    EXPECT_TRUE(takeGestures().empty());
}

struct NoListener : CControlListener {
    void valueChanged(CDrawContext*, CControl*) override {}
};

TEST(QelSplashScreenAddress, IsABoundedCopy) {
    NoListener listener;
    CRect display(100, 100, 300, 200);
    CPoint offset(0, 0);
    CRect link(13, 76, 218, 89);
    const std::string longAddress = "https://example.org/" + std::string(400, 'a');
    auto* about =
        new QelSplashScreen(CRect(0, 0, 10, 10), &listener, 1, nullptr, display, offset, link, longAddress.c_str());
    ASSERT_NE(about->getURL(), nullptr);
    EXPECT_EQ(std::string(about->getURL()), longAddress.substr(0, 255));
    EXPECT_EQ(about->linkRect, CRect(113, 176, 318, 189));
    about->forget();
    auto* none = new QelSplashScreen(CRect(0, 0, 10, 10), &listener, 1, nullptr, display, offset, link, nullptr);
    EXPECT_EQ(none->getURL(), nullptr);
    none->forget();
}

}  // namespace
}  // namespace qeltest

namespace qeltest {
namespace {

// Which of a control's stacked images was drawn: the one that matches the drawing at the most opaque pixels
// (blended pixels depend on what lies under them); -1 when two match equally well.
long drawnImage(CControl* control, CBitmap* stack, long imageHeight, long count, CPoint from = CPoint(0, 0)) {
    const CRect& r = control->getViewSize();
    COffscreenContext window(control->getFrame(), 640, 420);
    control->draw(&window);
    COffscreenContext images(stack);
    std::vector<long> matches(static_cast<std::size_t>(count), 0);
    for (long y = 0; y < r.height(); ++y) {
        for (long x = 0; x < r.width(); ++x) {
            const CColor shown = window.getPixel(r.left + x, r.top + y);
            for (long k = 0; k < count; ++k) {
                const CColor c = images.getPixel(from.h + x, from.v + k * imageHeight + y);
                if (c.alpha == 255 && c == shown) ++matches[static_cast<std::size_t>(k)];
            }
        }
    }
    long best = 0;
    for (long k = 1; k < count; ++k)
        if (matches[k] > matches[best]) best = k;
    for (long k = 0; k < count; ++k)
        if (k != best && matches[k] == matches[best]) return -1;
    return best;
}

TEST_F(EditorInteraction, IndicatorAndRandomiseButtonDrawTheImageOfTheirState) {
    QelOnOffButtonSemiHidden* midi = editor->midiIndicator;
    const long h = midi->getViewSize().height();
    midi->setValue(0.0f);
    EXPECT_EQ(drawnImage(midi, editor->bmpMidiIndicator, h, 3), 0);
    midi->setValue(1.0f);
    EXPECT_EQ(drawnImage(midi, editor->bmpMidiIndicator, h, 3), 1);
    midi->pressed = true;
    EXPECT_EQ(drawnImage(midi, editor->bmpMidiIndicator, h, 3), 2);
    midi->setValue(0.0f);
    EXPECT_EQ(drawnImage(midi, editor->bmpMidiIndicator, h, 3), 0);
    midi->pressed = false;

    QelRandomizeKickButton* random = editor->randomizeButton;
    const long rh = random->getHeightOfOneImage();
    EXPECT_EQ(drawnImage(random, editor->bmpRandomize, rh, 3), 0);
    random->setValue(1.0f);
    EXPECT_EQ(drawnImage(random, editor->bmpRandomize, rh, 3), 1);
    random->alternateMode = true;
    EXPECT_EQ(drawnImage(random, editor->bmpRandomize, rh, 3), 2);
    random->setValue(7.0f);  // drawn clamped to the control's range
    EXPECT_EQ(drawnImage(random, editor->bmpRandomize, rh, 3), 2);
    EXPECT_EQ(random->getValue(), 1.0f);
    random->setValue(0.0f);
    EXPECT_EQ(drawnImage(random, editor->bmpRandomize, rh, 3), 0);
}

}  // namespace
}  // namespace qeltest

namespace qeltest {
namespace {

TEST_F(EditorInteraction, AboutBoxRefusedAsModalViewCountsAsShownUntilTheNextClick) {
    QelSplashScreen* about = editor->aboutBox;
    const CRect small = about->getViewSize();
    const CPoint inside((small.left + small.right) / 2, (small.top + small.bottom) / 2);
    ASSERT_TRUE(frame->setModalView(editor->sliders[5]));  // another modal view holds the frame
    COffscreenContext context(frame, 640, 420);
    CPoint where = inside;
    about->mouse(&context, where, kLButton);
    EXPECT_EQ(about->getValue(), 1.0f);
    EXPECT_EQ(about->getViewSize(), small);
    EXPECT_EQ(frame->getModalView(), editor->sliders[5]);
    ASSERT_TRUE(frame->setModalView(nullptr));

    click(inside);  // the closing path
    EXPECT_EQ(about->getValue(), 0.0f);
    EXPECT_EQ(about->getViewSize(), small);
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_TRUE(launched.empty());
}

}  // namespace
}  // namespace qeltest
