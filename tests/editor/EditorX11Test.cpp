// The editor as a host shows it: the built plug-in loaded through its VST entry, the editor opened through
// the dispatcher inside a real X11 window of ours, a preset row clicked with a synthetic pointer event, and
// a picture of the window written into the build folder. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/vst/AEffEditor.h"
#include "tests/harness/PluginHost.h"

namespace qeltest {
namespace {

class HostWindow {
public:
    HostWindow() {
        if (!std::getenv("DISPLAY")) return;
        display = XOpenDisplay(nullptr);
    }
    ~HostWindow() {
        if (!display) return;
        if (window) XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    bool usable() const { return display != nullptr; }

    void create(int width, int height) {
        const int screen = DefaultScreen(display);
        // Away from the top left corner, where other window tests of the same display put theirs.
        window = XCreateSimpleWindow(display, RootWindow(display, screen), 640, 440, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), 0, BlackPixel(display, screen),
                                     BlackPixel(display, screen));
        XSelectInput(display, window, StructureNotifyMask);
        XMapWindow(display, window);
        XEvent event;
        do XNextEvent(display, &event);
        while (event.type != MapNotify);
        XSync(display, False);
        this->width = width;
        this->height = height;
    }

    // A left click at a point of the window, as the X server delivers a real one.
    void click(int x, int y) {
        int rootX = 0, rootY = 0;
        Window child;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
    }

    // What the window shows, as PNG.
    bool writePng(const std::string& path) {
        XSync(display, False);
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (!image) return false;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
        }
        cairo_surface_mark_dirty(surface);
        const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        XDestroyImage(image);
        return ok;
    }

    Display* display = nullptr;
    Window window = 0;
    int width = 0;
    int height = 0;
};

TEST(EditorX11, HostOpensTheEditorAndAClickOnAPresetRowSwitchesTheProgram) {
    HostWindow parent;
    if (!parent.usable()) GTEST_SKIP() << "no X display (DISPLAY is not set or cannot be opened)";

    PluginHost host;
    ASSERT_NE(host.effect(), nullptr);
    ASSERT_TRUE(host.effect()->flags & effFlagsHasEditor);
    ERect* rect = nullptr;
    ASSERT_EQ(host.dispatch(effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 420);
    parent.create(width, height);

    ASSERT_EQ(host.dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(parent.window)), 1);
    for (int k = 0; k < 20; ++k) host.dispatch(effEditIdle);
    ASSERT_EQ(host.getProgram(), 0);

    // Row 5 of the preset list, which shows "Assorted FX" with program 0 selected.
    parent.click(150, 110 + 13 * 5 + 6);
    // Wait for the event to arrive and be handled in the editor's idle (each step a short sleep).
    for (int k = 0; k < 500 && host.getProgram() != 5; ++k) {
        host.dispatch(effEditIdle);
        usleep(2000);
    }
    EXPECT_EQ(host.getProgram(), 5);
    for (int k = 0; k < 20; ++k) host.dispatch(effEditIdle);

    const std::filesystem::path dir(QEL_SNAPSHOT_DIR);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "editor-window.png").string();
    ASSERT_TRUE(parent.writePng(path));
    std::printf("Editor snapshot: %s\n", path.c_str());
    RecordProperty("snapshot", path);

    host.dispatch(effEditClose);
}

}  // namespace
}  // namespace qeltest
