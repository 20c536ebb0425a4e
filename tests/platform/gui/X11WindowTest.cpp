// A real X11 window: a host-like parent window, a frame with controls inside it, a synthetic click through
// XTest that a control reacts to, and a PNG of what the window shows. Skips without a display
// (scripts/test runs it under xvfb-run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/gui/FramePlatform.h"
#include "platform/gui/vstgui.h"
#include "tests/platform/gui/GuiTestSupport.h"

// Xlib's macros (None, Bool, Status ...) come last so that they cannot collide with the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <cairo.h>

namespace {

struct HostWindow : ::testing::Test {
    Display* display = nullptr;
    Window parent = 0;
    EventLog log;
    RecordingEditor editor{log};
    RecordingListener listener{log};
    std::unique_ptr<CFrame> frame;

    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        display = XOpenDisplay(nullptr);
        if (!display) GTEST_SKIP() << "cannot open the display " << name;
        int event, error, major, minor;
        if (!XTestQueryExtension(display, &event, &error, &major, &minor)) GTEST_SKIP() << "the display has no XTest";
        // The host's window, at the top left of the screen as a plain X server (no window manager) leaves it.
        parent = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 420, 0, 0, 0);
        XSelectInput(display, parent, StructureNotifyMask);
        XMapWindow(display, parent);
        for (XEvent e;;) {
            XNextEvent(display, &e);
            if (e.type == MapNotify) break;
        }
    }
    void TearDown() override {
        editor.setFrame(nullptr);
        frame.reset();
        if (display) {
            if (parent) XDestroyWindow(display, parent);
            XCloseDisplay(display);
        }
    }
    // Pumps the frame the way a host's idle calls do, until done() holds or about two seconds passed.
    template <class Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 200; ++i) {
            frame->idle();
            XSync(display, False);
            if (done()) return true;
            usleep(10000);
        }
        return false;
    }
    // What the window shows, read back from the X server.
    cairo_surface_t* grabWindow() {
        XWindowAttributes a;
        XGetWindowAttributes(display, parent, &a);
        cairo_surface_t* xs = cairo_xlib_surface_create(display, parent, a.visual, 640, 420);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 420);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_surface(cr, xs, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(xs);
        cairo_surface_flush(image);
        return image;
    }
    static std::uint32_t pixel(cairo_surface_t* image, int x, int y) {
        const auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        std::uint32_t p;
        __builtin_memcpy(&p, row + 4 * x, 4);
        return p & 0xFFFFFF;
    }
    // Whether the window shows the colour at (x, y): exact on 24-bit displays, within the lost low bits on
    // shallower ones.
    ::testing::AssertionResult shows(cairo_surface_t* image, int x, int y, CColor c) {
        const int tolerance = DefaultDepth(display, DefaultScreen(display)) >= 24 ? 0 : 8;
        const std::uint32_t p = pixel(image, x, y);
        const int got[3] = {static_cast<int>(p >> 16), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
        const int want[3] = {c.red, c.green, c.blue};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > tolerance)
                return ::testing::AssertionFailure()
                       << "at " << x << "," << y << " the window shows " << got[0] << "," << got[1] << "," << got[2]
                       << " instead of " << want[0] << "," << want[1] << "," << want[2];
        return ::testing::AssertionSuccess();
    }
};

TEST_F(HostWindow, FrameOpensInsideTheHostWindowReactsToAClickAndShowsTheArt) {
    frame = std::make_unique<CFrame>(CRect(0, 0, 640, 420),
                                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)), &editor);
    editor.setFrame(frame.get());
    ASSERT_TRUE(frame->isOpen());
    ASSERT_EQ(frame->getPlatform()->hostWindow(), reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)))
        << "the X11 back end, not the offscreen fallback";
    Window root, parentOfChild, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, parent, &root, &parentOfChild, &children, &count);
    EXPECT_EQ(count, 1u) << "one child window of ours inside the host's window";
    if (children) XFree(children);

    auto* background = new CBitmap(128);
    frame->setBackground(background);
    background->forget();
    auto* handle = new CBitmap(131);
    auto* sliderBack = new CBitmap(129);
    for (int i = 0; i < 3; ++i) {
        auto* slider = new CVerticalSlider(CRect(278 + 59 * i, 82, 318 + 59 * i, 268), &listener, i, 90, 246, handle,
                                           sliderBack, CPoint(0, 0), kBottom);
        slider->setValue(0.25f + 0.25f * static_cast<float>(i));
        slider->setTransparency(true);
        frame->addView(slider);
        auto* fieldBack = new CBitmap(133);
        auto* field = new CTextEdit(CRect(272 + 59 * i, 56, 324 + 59 * i, 76), &listener, i, "0.500", fieldBack);
        fieldBack->forget();
        field->setFont(kNormalFontSmall);
        field->setFontColor(CColor{255, 255, 195, 255});
        frame->addView(field);
    }
    handle->forget();
    sliderBack->forget();
    auto* randomBitmap = new CBitmap(142);
    auto* kick = new CKickButton(CRect(204, 44, 260, 66), &listener, 33338, 22, randomBitmap);
    randomBitmap->forget();
    frame->addView(kick);
    frame->setDirty(true);

    // The first idle calls draw the window.
    ASSERT_TRUE(pumpUntil([&] { return !frame->isDirty(); }));

    // A synthetic click on the kick button: press and release through the X server.
    const int screen = DefaultScreen(display);
    XTestFakeMotionEvent(display, screen, 230, 55, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= 4; })) << "the click never reached the button";
    const EventLog expected{"begin 33338", "value 33338 1", "value 33338 0", "end 33338"};
    EXPECT_EQ(log, expected);

    // The window shows the art: compare the X server's pixels with the frame's own drawing.
    ASSERT_TRUE(pumpUntil([&] { return !frame->isDirty(); }));
    cairo_surface_t* shown = grabWindow();
    COffscreenContext expectedPicture(nullptr, 640, 420);
    frame->draw(&expectedPicture);
    for (const CPoint p : {CPoint(60, 30), CPoint(300, 150), CPoint(298, 60), CPoint(230, 55), CPoint(600, 390)}) {
        EXPECT_TRUE(shows(shown, static_cast<int>(p.h), static_cast<int>(p.v), expectedPicture.getPixel(p.h, p.v)));
    }
    std::filesystem::create_directories(QEL_SNAPSHOT_DIR);
    const std::string path = std::string(QEL_SNAPSHOT_DIR) + "/gui-window.png";
    EXPECT_EQ(cairo_surface_write_to_png(shown, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(shown);
}

// Records the buttons of every click that reaches it.
class ClickRecorder : public CView {
public:
    explicit ClickRecorder(const CRect& r) : CView(r) {}
    void mouse(CDrawContext*, CPoint& where, long buttons) override {
        clicks.push_back(buttons);
        lastWhere = where;
    }
    std::vector<long> clicks;
    CPoint lastWhere;
};

TEST_F(HostWindow, PointerKeysAndModifiersAreMappedOntoTheToolkit) {
    frame = std::make_unique<CFrame>(CRect(0, 0, 640, 420),
                                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)), &editor);
    editor.setFrame(frame.get());
    ASSERT_TRUE(frame->isOpen());
    auto* recorder = new ClickRecorder(CRect(400, 300, 500, 400));
    frame->addView(recorder);
    auto* field = new CTextEdit(CRect(100, 100, 160, 120), &listener, 7, "0.500", nullptr, kDoubleClickStyle);
    frame->addView(field);
    auto* handle = new CBitmap(131);
    auto* back = new CBitmap(129);
    auto* slider =
        new CVerticalSlider(CRect(278, 82, 318, 268), &listener, 2, 90, 190, handle, back, CPoint(0, 0), kBottom);
    handle->forget();
    back->forget();
    slider->setValue(0.5f);
    frame->addView(slider);
    ASSERT_TRUE(pumpUntil([&] { return !frame->isDirty(); }));
    const int screen = DefaultScreen(display);
    auto key = [&](KeySym sym, bool down) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
    };
    auto tap = [&](KeySym sym) {
        key(sym, true);
        key(sym, false);
    };

    // Right click with shift, then a left click with Ctrl and Alt.
    XTestFakeMotionEvent(display, screen, 420, 310, CurrentTime);
    key(XK_Shift_L, true);
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    key(XK_Shift_L, false);
    key(XK_Control_L, true);
    key(XK_Alt_L, true);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    key(XK_Alt_L, false);
    key(XK_Control_L, false);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return recorder->clicks.size() >= 2; }));
    EXPECT_EQ(recorder->clicks[0], kRButton | kShift);
    EXPECT_EQ(recorder->clicks[1], kLButton | kControl | kAlt);
    EXPECT_EQ(recorder->lastWhere, CPoint(420, 310));

    // A drag on the slider's handle, all of it queued before the window looks: the drag loop reads the
    // motion and the release in order. 20 pixels up raise the value by 20 / 100.
    XTestFakeMotionEvent(display, screen, 298, 82 + 50 + 10, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeMotionEvent(display, screen, 298, 82 + 50 + 10 - 20, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return !log.empty() && log.back() == "end 2"; }));
    EXPECT_NEAR(slider->getValue(), 0.7f, 1e-5f);

    // A double click starts editing; keys typed into the window edit the text; Return commits.
    XTestFakeMotionEvent(display, screen, 130, 110, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return true; }));
    EXPECT_FALSE(field->isEditing()) << "one click is not enough with the double-click style";
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return field->isEditing(); }));
    tap(XK_7);
    tap(XK_BackSpace);
    tap(XK_4);
    tap(XK_2);
    tap(XK_Return);
    XSync(display, False);
    ASSERT_TRUE(pumpUntil([&] { return !field->isEditing(); }));
    char text[256];
    field->getText(text);
    EXPECT_STREQ(text, "0.50042");
    EXPECT_EQ(log.back(), "value 7 0");
}

TEST_F(HostWindow, AnExposeOnlyMarksTheAreaForTheNextIdle) {
    frame = std::make_unique<CFrame>(CRect(0, 0, 200, 100),
                                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)), &editor);
    ASSERT_TRUE(frame->isOpen());
    auto* background = new CBitmap(128);
    frame->setBackground(background);
    background->forget();
    ASSERT_TRUE(pumpUntil([&] { return !frame->isDirty(); }));
    // Cover and uncover the window: the server sends an expose; nothing is drawn until idle.
    Window cover = XCreateSimpleWindow(display, parent, 0, 0, 100, 50, 0, 0, 0xFF00FF);
    XMapWindow(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
    usleep(20000);
    ASSERT_TRUE(pumpUntil([&] { return !frame->isDirty(); }));
    cairo_surface_t* shown = grabWindow();
    COffscreenContext expectedPicture(nullptr, 200, 100);
    frame->draw(&expectedPicture);
    EXPECT_TRUE(shows(shown, 50, 25, expectedPicture.getPixel(50, 25)));
    cairo_surface_destroy(shown);
}

TEST_F(HostWindow, AHostThatDestroysItsWindowFirstDoesNotTakeUsDown) {
    frame = std::make_unique<CFrame>(CRect(0, 0, 100, 100),
                                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)), &editor);
    ASSERT_TRUE(frame->isOpen());
    XDestroyWindow(display, parent);
    parent = 0;
    XSync(display, False);
    frame->setDirty(true);
    ASSERT_TRUE(pumpUntil([&] { return !frame->isOpen(); }));
    frame.reset();  // closing after the window is gone must not raise a fatal X error
}

}  // namespace
