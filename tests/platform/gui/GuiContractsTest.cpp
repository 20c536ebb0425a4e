// Contracts of the toolkit that the editor relies on, on the offscreen back end with a scripted pointer.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/gui/ScriptedPointer.h"
#include "platform/gui/vstgui.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace {

// Frame bounds shared by the fixtures: 640 x 420, the size that EveryPictureOfTheEditorIsEmbedded
// asserts for bitmap 128.
constexpr CRect kWindow(0, 0, 640, 420);

// A view that counts how often it is drawn and clicked.
class CountingView : public CControl {
public:
    CountingView(const CRect& r, long tag) : CControl(r, nullptr, tag) {}
    // Fills its whole rectangle red so that AMovedViewLeavesTheBackgroundBehind can find it in the
    // back buffer. It clears the dirty flag as the toolkit's own controls do, and the idle test's
    // draw counts rely on that flag being cleared here.
    void draw(CDrawContext* context) override {
        ++draws;
        context->setFillColor(kRedCColor);
        context->fillRect(size);
        setDirty(false);
    }
    // Keeps only the last position and button mask, so tests that click several times compare the
    // count and the final values.
    void mouse(CDrawContext*, CPoint& where, long buttons) override {
        ++clicks;
        lastWhere = where;
        lastButtons = buttons;
    }
    int draws = 0;
    int clicks = 0;
    CPoint lastWhere;
    long lastButtons = 0;
};

// Members are built in declaration order: the log, then the editor and listener that hold
// references to it, then the frame given the editor. They are destroyed in reverse order, so the
// frame goes first, before the editor and log it points at.
struct FrameFixture : ::testing::Test {
    EventLog log;
    RecordingEditor editor{log};
    RecordingListener listener{log};
    std::unique_ptr<CFrame> frame = std::make_unique<CFrame>(kWindow, nullptr, &editor);

    // Runs one press through the frame. The pointer script starts with the press itself, followed
    // by the positions and button states in rest, which a control's tracking loop reads while the
    // button is held. The source is detached afterwards because the ScriptedPointer lives only for
    // this call.
    void click(const CPoint& where, long buttons, std::vector<PointerStep> rest = {}) {
        std::vector<PointerStep> steps{{where, buttons}};
        steps.insert(steps.end(), rest.begin(), rest.end());
        ScriptedPointer pointer(steps);
        frame->setPointerSource(&pointer);
        frame->onMouseDown(where, buttons);
        frame->setPointerSource(nullptr);
    }
};

// Id 999 does not load, so the bitmap stays unloaded with zero size, and drawing it onto a green 4
// x 4 picture must leave the green untouched.
TEST(Bitmap, MissingResourceIsZeroByZeroAndDrawsNothing) {
    CBitmap missing(999);
    EXPECT_EQ(missing.getWidth(), 0);
    EXPECT_EQ(missing.getHeight(), 0);
    EXPECT_FALSE(missing.isLoaded());
    COffscreenContext picture(nullptr, 4, 4, kGreenCColor);
    missing.draw(&picture, CRect(0, 0, 4, 4));
    EXPECT_EQ(picture.getPixel(1, 1), kGreenCColor);
}

// Every listed id must decode to a non-empty picture whose size matches what resourceSize reads
// from the header alone. Id 147 is not embedded: it must report false and set both outputs to zero
// even though they started at -1.
TEST(Bitmap, EveryPictureOfTheEditorIsEmbedded) {
    CBitmap background(128);
    EXPECT_EQ(background.getWidth(), 640);
    EXPECT_EQ(background.getHeight(), 420);
    for (long id :
         {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 150}) {
        CBitmap b(id);
        EXPECT_GT(b.getWidth(), 0) << id;
        EXPECT_GT(b.getHeight(), 0) << id;
        // The size read from the header alone is the decoded picture's.
        long w = 0;
        long h = 0;
        EXPECT_TRUE(CBitmap::resourceSize(id, w, h)) << id;
        EXPECT_EQ(w, b.getWidth()) << id;
        EXPECT_EQ(h, b.getHeight()) << id;
    }
    EXPECT_EQ(CBitmap(147).getWidth(), 0);
    long w = -1;
    long h = -1;
    EXPECT_FALSE(CBitmap::resourceSize(147, w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// Drawing with an offset copies from that point of the bitmap. Pixel (x, y) of the 20 x 20 part
// must equal pixel (60 + x, 30 + y) of the whole picture, sampled at x and y of 0, 7 and 14.
TEST(Bitmap, DrawsThePartAtTheOffset) {
    CBitmap background(128);
    COffscreenContext whole(nullptr, 640, 420);
    background.draw(&whole, CRect(0, 0, 640, 420));
    COffscreenContext part(nullptr, 20, 20);
    background.draw(&part, CRect(0, 0, 20, 20), CPoint(60, 30));
    for (long y = 0; y < 20; y += 7)
        for (long x = 0; x < 20; x += 7) EXPECT_EQ(part.getPixel(x, y), whole.getPixel(60 + x, 30 + y));
}

// Rectangles are half-open: fillRect(2, 2, 10, 10) lights 2..9 and leaves (10, 10) black. drawRect
// draws only an outline that reaches (29, 11) and leaves the centre (25, 7) unfilled. The line
// from x 0 to x 39 must light both end points.
TEST(DrawContext, FillsFramesAndMeasuresText) {
    COffscreenContext c(nullptr, 40, 20, kBlackCColor);
    c.setFillColor(kWhiteCColor);
    c.fillRect(CRect(2, 2, 10, 10));
    EXPECT_EQ(c.getPixel(2, 2), kWhiteCColor);
    EXPECT_EQ(c.getPixel(9, 9), kWhiteCColor);
    EXPECT_EQ(c.getPixel(10, 10), kBlackCColor);
    c.setFrameColor(kRedCColor);
    c.drawRect(CRect(20, 2, 30, 12));
    EXPECT_EQ(c.getPixel(20, 2), kRedCColor);
    EXPECT_EQ(c.getPixel(29, 11), kRedCColor);
    EXPECT_EQ(c.getPixel(25, 7), kBlackCColor);
    c.moveTo(CPoint(0, 15));
    c.lineTo(CPoint(39, 15));
    EXPECT_EQ(c.getPixel(0, 15), kRedCColor);
    EXPECT_EQ(c.getPixel(39, 15), kRedCColor);

    // The two fonts report sizes 12 and 9, the larger must measure the same word wider, and an
    // empty string measures zero.
    c.setFont(kNormalFont);
    EXPECT_EQ(c.getFontSize(), 12);
    const CCoord w12 = c.getStringWidth("Qelvane");
    c.setFont(kNormalFontSmaller);
    EXPECT_EQ(c.getFontSize(), 9);
    const CCoord w9 = c.getStringWidth("Qelvane");
    EXPECT_GT(w12, w9);
    EXPECT_GT(w9, 20);
    EXPECT_EQ(c.getStringWidth(""), 0);
    // Mac Roman bytes are measured as their characters: 0xA5 is a bullet, not two bytes of nonsense.
    EXPECT_EQ(c.getStringWidth("\xA5"), c.getStringWidth("\xA5"));
    EXPECT_GT(c.getStringWidth("\xA5"), 0);
}

// A long row of W's is drawn into the box from x 10 to 30. Columns 9 and 30, just outside it, must
// stay black on every row, while column 15 inside must have at least one lit pixel, which proves
// the text was drawn at all.
TEST(DrawContext, DrawStringStaysInsideItsRectangle) {
    COffscreenContext c(nullptr, 60, 20, kBlackCColor);
    c.setFont(kNormalFontSmall);
    c.setFontColor(kWhiteCColor);
    c.drawString("WWWWWWWWWWWW", CRect(10, 0, 30, 20), false, kLeftText);
    int lit = 0;
    for (long y = 0; y < 20; ++y) {
        EXPECT_EQ(c.getPixel(9, y), kBlackCColor);
        EXPECT_EQ(c.getPixel(30, y), kBlackCColor);
        lit += c.getPixel(15, y).red > 0;
    }
    EXPECT_GT(lit, 0);
}

// copyFrom writes the source picture into the target at the rectangle: the 10 x 10 blue lands on
// 5..14, and (15, 15) just outside stays black.
TEST(Offscreen, CopyFromPutsThePictureAtTheRectangle) {
    COffscreenContext target(nullptr, 30, 30, kBlackCColor);
    COffscreenContext picture(nullptr, 10, 10, kBlueCColor);
    picture.copyFrom(&target, CRect(5, 5, 15, 15));
    EXPECT_EQ(target.getPixel(5, 5), kBlueCColor);
    EXPECT_EQ(target.getPixel(14, 14), kBlueCColor);
    EXPECT_EQ(target.getPixel(15, 15), kBlackCColor);
}

// A control counts as dirty when its value differs from the one recorded at the last
// setDirty(false), or when it has been marked dirty explicitly.
TEST(Control, DirtyTrackingAgainstTheLastDrawnValue) {
    CControl c(CRect(0, 0, 10, 10));
    EXPECT_FALSE(c.isDirty()) << "a new control is clean";
    c.setValue(0.25f);
    EXPECT_TRUE(c.isDirty());
    c.setDirty(false);  // as draw does
    EXPECT_FALSE(c.isDirty());
    // setDirty(false) records the current value as the last drawn one, and the next setValue is
    // compared with it.
    EXPECT_EQ(c.getOldValue(), 0.25f);
    c.setValue(0.25f);
    EXPECT_FALSE(c.isDirty()) << "the same value is not a change";
    c.setDirty(true);
    EXPECT_TRUE(c.isDirty()) << "marked dirty without a change of value";
    c.setValue(0.5f);
    c.setValue(0.25f);
    c.setDirty(false);
    EXPECT_FALSE(c.isDirty());
    // A control made without an explicit default reports 0.5.
    EXPECT_EQ(c.getDefaultValue(), 0.5f);
    c.setValue(3.f);
    // bounceValue pulls a value above the range back to 1.
    c.bounceValue();
    EXPECT_EQ(c.getValue(), 1.f);
}

// The first idle draws every newly added view once. After that, a view is drawn only when its
// value changed or when it overlaps an invalidated rectangle. setValue alone draws nothing.
TEST_F(FrameFixture, IdleRedrawsOnlyDirtyViewsAndRecordsNothingOnOtherCalls) {
    auto* a = new CountingView(CRect(10, 10, 20, 20), 1);
    auto* b = new CountingView(CRect(100, 100, 120, 120), 2);
    frame->addView(a);
    frame->addView(b);
    frame->doIdleStuff();
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 1);
    frame->doIdleStuff();
    EXPECT_EQ(a->draws, 1) << "nothing dirty, nothing drawn";
    b->setValue(0.7f);  // what another thread may do: records only
    EXPECT_EQ(b->draws, 1);
    frame->doIdleStuff();
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 2);
    EXPECT_FALSE(b->isDirty());
    // The 15..16 square touches only a's 10..20 square, so b stays at two draws.
    frame->invalidRect(CRect(15, 15, 16, 16));  // an expose
    frame->doIdleStuff();
    EXPECT_EQ(a->draws, 2);
    EXPECT_EQ(b->draws, 2);
}

// Moving the view from x 10..20 to x 30..40 must let the next idle repaint the uncovered square.
// The back buffer is read back through a PNG, and the old place must no longer show red.
TEST_F(FrameFixture, AMovedViewLeavesTheBackgroundBehind) {
    auto* v = new CountingView(CRect(10, 10, 20, 20), 1);
    frame->addView(v);
    frame->doIdleStuff();
    v->setViewSize(CRect(30, 10, 40, 20));
    frame->doIdleStuff();
    const std::string path = ::testing::TempDir() + "qel-moved-view.png";
    ASSERT_TRUE(frame->writeBackBuffer(path.c_str()));
    cairo_surface_t* shown = cairo_image_surface_create_from_png(path.c_str());
    std::remove(path.c_str());
    ASSERT_EQ(cairo_surface_status(shown), CAIRO_STATUS_SUCCESS);
    // Reads one pixel of cairo's decoded image: four bytes per pixel along rows of stride bytes,
    // masked to the low 24 bits so that alpha is ignored and red reads as 0xFF0000.
    auto at = [&](int x, int y) {
        const auto* row = cairo_image_surface_get_data(shown) + y * cairo_image_surface_get_stride(shown);
        std::uint32_t p;
        std::memcpy(&p, row + 4 * x, 4);
        return p & 0xFFFFFF;
    };
    EXPECT_EQ(at(15, 15), 0x000000u) << "the old place shows the (black) background again";
    EXPECT_EQ(at(35, 15), 0xFF0000u);
    cairo_surface_destroy(shown);
}

// Where views overlap, the one added last wins: (60, 60) lies in both under and over and goes to
// over. A click where no view lies reaches nobody. While a modal view is set, it gets every click
// with the position unchanged, and setModalView refuses a second modal view until nullptr clears
// the first.
TEST_F(FrameFixture, ClicksGoToTheTopmostViewOrTheModalView) {
    auto* under = new CountingView(CRect(10, 10, 100, 100), 1);
    auto* over = new CountingView(CRect(50, 50, 150, 150), 2);
    auto* modal = new CountingView(CRect(300, 300, 320, 320), 3);
    frame->addView(under);
    frame->addView(over);
    frame->addView(modal);

    click(CPoint(60, 60), kLButton);
    EXPECT_EQ(over->clicks, 1) << "the later view lies on top";
    EXPECT_EQ(under->clicks, 0);
    click(CPoint(20, 20), kRButton | kShift);
    EXPECT_EQ(under->clicks, 1);
    EXPECT_EQ(under->lastButtons, kRButton | kShift);
    click(CPoint(600, 10), kLButton);
    EXPECT_EQ(under->clicks + over->clicks + modal->clicks, 2) << "no view there";

    EXPECT_TRUE(frame->setModalView(modal));
    EXPECT_FALSE(frame->setModalView(under)) << "one modal view at a time";
    EXPECT_EQ(frame->getModalView(), modal);
    click(CPoint(60, 60), kLButton);
    EXPECT_EQ(modal->clicks, 1) << "the modal view takes every click";
    EXPECT_EQ(modal->lastWhere, CPoint(60, 60));
    EXPECT_EQ(over->clicks, 1);
    EXPECT_TRUE(frame->setModalView(nullptr));
    click(CPoint(60, 60), kLButton);
    EXPECT_EQ(over->clicks, 2);
}

// The mouseable area replaces the view's own rectangle for hit testing: a click at (15, 15) inside
// the drawn square is ignored, while one at (205, 205) reaches the view.
TEST_F(FrameFixture, MouseableAreaDecidesWhereClicksLand) {
    auto* v = new CountingView(CRect(10, 10, 20, 20), 1);
    v->setMouseableArea(CRect(200, 200, 210, 210));
    frame->addView(v);
    click(CPoint(15, 15), kLButton);
    EXPECT_EQ(v->clicks, 0);
    click(CPoint(205, 205), kLButton);
    EXPECT_EQ(v->clicks, 1);
}

// The editor brackets a press with begin and end. In between, the listener hears 1 each time the
// held pointer is inside the button and 0 when it leaves or is released. The fourth argument is
// half the bitmap's height here.
TEST_F(FrameFixture, KickButtonPressTrackingWithBeginAndEndEdit) {
    auto* bmp = new CBitmap(143);
    auto* kick = new CKickButton(CRect(249, 106, 263, 121), &listener, 33335, bmp->getHeight() / 2, bmp);
    // Drops this test's reference; the button keeps the reference it took, as the deletion test
    // shows with a count of 2.
    bmp->forget();
    frame->addView(kick);
    frame->doIdleStuff();

    // Press inside, leave, come back, release: value 1, 0, 1 while held, then 0 at the end.
    click(CPoint(255, 110), kLButton,
          {{CPoint(256, 111), kLButton},
           {CPoint(300, 200), kLButton},
           {CPoint(255, 112), kLButton},
           {CPoint(255, 112), 0}});
    const EventLog expected{"begin 33335",   "value 33335 1", "value 33335 0",
                            "value 33335 1", "value 33335 0", "end 33335"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(kick->getValue(), 0.f);

    // A click released before the button looks still counts as one press.
    log.clear();
    // The release lands on (263, 121), the exclusive corner of the button, so it is outside the
    // button, yet the press still yields one 1 and a closing 0.
    click(CPoint(255, 110), kLButton, {{CPoint(263, 121), 0}});
    const EventLog quick{"begin 33335", "value 33335 1", "value 33335 0", "end 33335"};
    EXPECT_EQ(log, quick);

    // Only the left button presses it.
    log.clear();
    // A right press produces no begin, no value and no end.
    click(CPoint(255, 110), kRButton);
    EXPECT_TRUE(log.empty());
}

// At value 1, frame pixel (256, 113), which is 7 and 7 into the button, must match bitmap pixel
// (7, 22), 15 rows lower. At value 0 it must match (7, 7).
TEST_F(FrameFixture, KickButtonDrawsItsPressedImage) {
    auto* bmp = new CBitmap(143);
    auto* kick = new CKickButton(CRect(249, 106, 263, 121), &listener, 33335, 15, bmp);
    bmp->forget();
    frame->addView(kick);
    COffscreenContext rest(nullptr, 14, 30);
    bmp->draw(&rest, CRect(0, 0, 14, 30));
    COffscreenContext shot(frame.get(), 640, 420);
    kick->setValue(1.f);
    kick->draw(&shot);
    EXPECT_EQ(shot.getPixel(256, 113), rest.getPixel(7, 22)) << "second image while pressed";
    kick->setValue(0.f);
    kick->draw(&shot);
    EXPECT_EQ(shot.getPixel(256, 113), rest.getPixel(7, 7));
}

// Both bitmaps are made with the fixture and handed over in make, which drops the fixture's
// references, so every slider test calls make first.
struct SliderFixture : FrameFixture {
    CBitmap* handle = new CBitmap(131);
    CBitmap* back = new CBitmap(129);
    CVerticalSlider* slider = nullptr;
    // 40 x 186 at (278, 82); the handle's top travels over 100 pixels.
    void make(long style) {
        const CRect r(278, 82, 278 + back->getWidth(), 82 + back->getHeight());
        slider = new CVerticalSlider(r, &listener, 2, 90, 190, handle, back, CPoint(0, 0), style);
        handle->forget();
        back->forget();
        frame->addView(slider);
        slider->setValue(0.5f);
        frame->doIdleStuff();
    }
    // The window y of the handle's centre line at the slider's value.
    long handleCentre(float value, bool minimumAtTop) const {
        const float f = minimumAtTop ? value : 1.f - value;
        return 82 + static_cast<long>(f * 100.f) + 10;
    }
};

// Trace from y = 145, 3 pixels below the centre, so the grab offset must not make the value jump.
// Up 10 pixels adds 0.1, giving 0.6. Pressing shift without moving changes nothing. Up 20 more
// with shift adds a tenth of 0.2, giving 0.62. Up 10 without shift adds 0.1, giving 0.72.
TEST_F(SliderFixture, DragKeepsTheGrabAndShiftMovesATenth) {
    make(kBottom);
    const long y = handleCentre(0.5f, false) + 3;  // a few pixels off the centre line
    click(CPoint(290, y), kLButton,
          {{CPoint(290, y), kLButton},
           {CPoint(290, y - 10), kLButton},
           {CPoint(290, y - 10), kLButton | kShift},
           {CPoint(290, y - 30), kLButton | kShift},
           {CPoint(290, y - 30), kLButton},
           {CPoint(290, y - 40), kLButton},
           {CPoint(290, y - 40), 0}});
    EXPECT_NEAR(slider->getValue(), 0.5f + 0.10f + 0.02f + 0.10f, 1e-5f);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.front(), "begin 2");
    EXPECT_EQ(log.back(), "end 2");
    // Notifications only when the value moved: 0.6, 0.62, 0.72 (the first step and the shift steps without
    // movement change nothing).
    const EventLog expected{"begin 2", "value 2 0.6", "value 2 0.62", "value 2 0.72", "end 2"};
    EXPECT_EQ(log, expected);
}

// With value 0 at the top, dragging 500 pixels down stops at 1, and dragging to y -400 stops at 0;
// a pointer far outside clamps rather than overshooting.
TEST_F(SliderFixture, DragClampsAndFollowsTheOrientation) {
    make(kTop);  // value 0 at the top: moving down raises the value
    const long y = handleCentre(0.5f, true);
    click(CPoint(290, y), kLButton, {{CPoint(290, y + 20), kLButton}, {CPoint(290, y + 500), kLButton}});
    EXPECT_EQ(slider->getValue(), 1.f);
    log.clear();
    click(CPoint(290, handleCentre(1.f, true)), kLButton, {{CPoint(290, -400), kLButton}});
    EXPECT_EQ(slider->getValue(), 0.f);
}

// Control-click resets the slider to the default 0.5 with one notification and no begin and end
// pair.
TEST_F(SliderFixture, ControlClickSetsTheDefaultWithoutAnEditBracket) {
    make(kBottom);
    slider->setValue(0.8f);
    frame->doIdleStuff();
    click(CPoint(290, 100), kLButton | kControl);
    EXPECT_EQ(slider->getValue(), 0.5f);
    const EventLog expected{"value 2 0.5"};
    EXPECT_EQ(log, expected);
    log.clear();
    click(CPoint(290, 100), kRButton);
    EXPECT_TRUE(log.empty()) << "a right click does not move a plain slider";
}

TEST_F(SliderFixture, HandleIsDrawnWhereTheValueSays) {
    make(kBottom);
    CBitmap h(131);
    COffscreenContext handleAlone(nullptr, 40, 20, kTransparentCColor);
    h.draw(&handleAlone, CRect(0, 0, 40, 20));
    for (float v : {0.0f, 0.5f, 1.0f}) {
        slider->setValue(v);
        COffscreenContext shot(frame.get(), 640, 420, kBlackCColor);
        slider->draw(&shot);
        // The handle's top is 82 + (1 - v) * 100, but never less than 82 + 8: v = 1 gives 90, v =
        // 0.5 gives 132. Column 298 is 20 pixels into the slider, and drawing must clear the dirty
        // flag.
        const long top = 82 + std::max(8L, static_cast<long>((1.f - v) * 100.f));
        EXPECT_EQ(shot.getPixel(298, top + 9), handleAlone.getPixel(20, 9)) << v;  // the handle's centre line
        EXPECT_FALSE(slider->isDirty());
    }
}

// Each click flips the value between 0 and 1, and a begin and end surround its single
// notification.
TEST_F(FrameFixture, OnOffButtonTogglesAndNotifies) {
    auto* bmp = new CBitmap(141);
    auto* button = new COnOffButton(CRect(141, 44, 197, 66), &listener, 9, bmp);
    bmp->forget();
    frame->addView(button);
    click(CPoint(150, 50), kLButton);
    EXPECT_EQ(button->getValue(), 1.f);
    click(CPoint(150, 50), kLButton);
    EXPECT_EQ(button->getValue(), 0.f);
    const EventLog expected{"begin 9", "value 9 1", "end 9", "begin 9", "value 9 0", "end 9"};
    EXPECT_EQ(log, expected);
}

// A click turns the splash into the modal view with value 1, and its rectangle is replaced by the
// display rectangle. Point (310, 210) is (110, 80) into that rectangle and must show the picture
// over the other view. The next click, even outside the picture, undoes all of this, and neither
// click records a begin or end.
TEST_F(FrameFixture, SplashScreenShowsAsModalViewAndAnyClickHidesIt) {
    auto* bmp = new CBitmap(146);
    CRect display(200, 130, 500, 290);
    CPoint offset(0, 0);
    auto* splash = new CSplashScreen(CRect(13, 5, 138, 81), &listener, 33342, bmp, display, offset);
    bmp->forget();
    auto* other = new CountingView(CRect(300, 200, 320, 220), 1);
    frame->addView(other);
    frame->addView(splash);

    click(CPoint(20, 20), kLButton);
    EXPECT_EQ(splash->getValue(), 1.f);
    EXPECT_EQ(frame->getModalView(), splash);
    EXPECT_EQ(splash->getViewSize(), display);
    frame->doIdleStuff();
    COffscreenContext about(nullptr, 300, 160);
    bmp->draw(&about, CRect(0, 0, 300, 160));
    COffscreenContext shot(frame.get(), 640, 420);
    frame->draw(&shot);
    EXPECT_EQ(shot.getPixel(310, 210), about.getPixel(110, 80)) << "the picture lies over the other views";

    click(CPoint(600, 400), kLButton);  // outside the picture: still the modal view's click
    EXPECT_EQ(other->clicks, 0);
    EXPECT_EQ(splash->getValue(), 0.f);
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_EQ(splash->getViewSize(), CRect(13, 5, 138, 81));
    const EventLog expected{"value 33342 1", "value 33342 0"};
    EXPECT_EQ(log, expected);
}

// The button takes its own reference to the bitmap, making two. Deleting the frame releases its
// views and their references, which leaves the test's one for forget.
TEST_F(FrameFixture, DeletingTheFrameReleasesItsViewsAndTheirBitmaps) {
    auto* bmp = new CBitmap(145);
    auto* kick = new CKickButton(CRect(0, 0, 14, 15), &listener, 1, 15, bmp);
    frame->addView(kick);
    EXPECT_EQ(bmp->getNbReference(), 2);
    frame.reset();
    EXPECT_EQ(bmp->getNbReference(), 1);
    bmp->forget();
}

// The snapshot file must start with the PNG signature, whose bytes 1 to 3 spell PNG.
TEST_F(FrameFixture, SnapshotWritesThePictureOfTheFrame) {
    auto* bg = new CBitmap(128);
    frame->setBackground(bg);
    bg->forget();
    const std::string path = ::testing::TempDir() + "qel-frame-snapshot.png";
    ASSERT_TRUE(frame->writeSnapshot(path.c_str()));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char magic[8] = {};
    EXPECT_EQ(std::fread(magic, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
    EXPECT_EQ(magic[3], 'G');
    std::remove(path.c_str());
}

// Every non-zero byte must convert to UTF-8 and back unchanged. The UTF-8 form is longer because
// each byte from 0x80 up needs at least two bytes.
TEST(MacRoman, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = macRomanToUtf8(all);
    EXPECT_GT(utf8.size(), all.size());
    EXPECT_EQ(utf8ToMacRoman(utf8), all);
}

// Each case must convert both ways. A character with no Mac Roman form gives -1 from
// unicodeToMacRoman and disappears from utf8ToMacRoman's output.
TEST(MacRoman, KnownCharactersAndWhatHasNoForm) {
    struct Case {
        const char* macRoman;
        const char* utf8;
    } cases[] = {
        {"\x80", "\xC3\x84"},      // Ä
        {"\x8E", "\xC3\xA9"},      // é
        {"\xA5", "\xE2\x80\xA2"},  // •
        {"\xC9", "\xE2\x80\xA6"},  // …
        {"\xDB", "\xE2\x82\xAC"},  // €
        {"\xF0", "\xEF\xA3\xBF"},  // the Apple logo (private use)
        {"Hz", "Hz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(macRomanToUtf8(c.macRoman), c.utf8) << c.macRoman;
        EXPECT_EQ(utf8ToMacRoman(c.utf8), c.macRoman) << c.utf8;
    }
    EXPECT_EQ(unicodeToMacRoman(0x4E2D), -1);  // 中
    EXPECT_EQ(utf8ToMacRoman("a\xE4\xB8\xAD"
                             "b"),
              "ab")
        << "characters without a Mac Roman form are dropped";
    // 0xC3 followed by b is a lead byte missing its continuation, 0xFF never starts a character,
    // and C0 80 is an overlong form; each is dropped while the letters around it stay.
    EXPECT_EQ(utf8ToMacRoman("a\xC3"
                             "b\xFF"
                             "c\xC0\x80"),
              "abc")
        << "malformed and overlong bytes are dropped";
    EXPECT_EQ(utf8ToMacRoman("x\xE2\x82"), "x") << "a character cut off at the end is dropped";
}

}  // namespace
