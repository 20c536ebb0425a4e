// The X11 back end: a child window of the host's window, drawn from the frame's back buffer.
// Events are read only when the frame asks (idle, drag loops), on the host's UI thread, through one display
// connection of our own. X errors on our connection (a host that destroys its window before closing the
// editor, for one) are trapped around each batch of calls instead of ending the host.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/gui/CFrame.h"
#include "platform/gui/FramePlatform.h"
#include "platform/gui/cairoGlue.h"

namespace {

// Errors on our display are remembered and otherwise ignored; errors on the host's displays go to the
// handler the host had installed.
Display* trappedDisplay = nullptr;
XErrorHandler previousHandler = nullptr;
int trapDepth = 0;
bool trappedError = false;

int onXError(Display* display, XErrorEvent* error) {
    if (display == trappedDisplay) {
        trappedError = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display(display) {
        if (trapDepth++ == 0) {
            trappedDisplay = display;
            trappedError = false;
            previousHandler = XSetErrorHandler(onXError);
        }
    }
    ~ErrorTrap() {
        if (--trapDepth == 0) {
            XSync(display, False);
            XSetErrorHandler(previousHandler);
            trappedDisplay = nullptr;
        }
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    // True when an error arrived; syncs first so that errors of earlier calls are in.
    bool failed() {
        XSync(display, False);
        return trappedError;
    }

private:
    Display* display;
};

// The toolkit's view of X input: pointer buttons, modifier masks and keys.
struct ButtonRoute {
    unsigned int xButton;
    unsigned int stateMask;
    long bit;
};
constexpr ButtonRoute kButtons[] = {
    {Button1, Button1Mask, kLButton},
    {Button2, Button2Mask, kMButton},
    {Button3, Button3Mask, kRButton},
};

struct ModifierRoute {
    unsigned int stateMask;
    long mouseBit;
    std::uint8_t keyBit;
};
constexpr ModifierRoute kModifiers[] = {
    {ShiftMask, kShift, kModShift},
    {ControlMask, kControl, kModCommand},
    {Mod1Mask, kAlt, kModAlternate},
    {Mod4Mask, kApple, kModControl},
};

struct KeyRoute {
    KeySym keysym;
    std::uint8_t virt;
};
constexpr KeyRoute kKeys[] = {
    {XK_BackSpace, kVirtBack}, {XK_Tab, kVirtTab},          {XK_ISO_Left_Tab, kVirtTab},
    {XK_Return, kVirtReturn},  {XK_KP_Enter, kVirtEnter},   {XK_Escape, kVirtEscape},
    {XK_Home, kVirtHome},      {XK_KP_Home, kVirtHome},     {XK_End, kVirtEnd},
    {XK_KP_End, kVirtEnd},     {XK_Left, kVirtLeft},        {XK_KP_Left, kVirtLeft},
    {XK_Right, kVirtRight},    {XK_KP_Right, kVirtRight},   {XK_Up, kVirtUp},
    {XK_KP_Up, kVirtUp},       {XK_Down, kVirtDown},        {XK_KP_Down, kVirtDown},
    {XK_Delete, kVirtDelete},  {XK_KP_Delete, kVirtDelete}, {XK_space, kVirtSpace},
};

long buttonsOfState(unsigned int state) {
    long bits = 0;
    for (const ButtonRoute& b : kButtons)
        if (state & b.stateMask) bits |= b.bit;
    return bits;
}

long modifiersOfState(unsigned int state) {
    long bits = 0;
    for (const ModifierRoute& m : kModifiers)
        if (state & m.stateMask) bits |= m.mouseBit;
    return bits;
}

long bitOfButton(unsigned int xButton) {
    for (const ButtonRoute& b : kButtons)
        if (b.xButton == xButton) return b.bit;
    return 0;  // wheel and extra buttons
}

VstKeyCode keyCodeOf(XKeyEvent& event) {
    char text[16];
    KeySym keysym = NoSymbol;
    const int n = XLookupString(&event, text, sizeof text, &keysym, nullptr);
    VstKeyCode key{};
    for (const KeyRoute& k : kKeys)
        if (k.keysym == keysym) key.virt = k.virt;
    if (keysym == XK_space)
        key.character = ' ';
    else if (key.virt == 0) {
        if (keysym >= 0x20 && keysym <= 0xFF)
            key.character = static_cast<std::int32_t>(keysym);  // Latin-1 keysyms are their code points
        else if (keysym >= 0x1000100 && keysym <= 0x110FFFF)
            key.character = static_cast<std::int32_t>(keysym - 0x1000000);
        else if (n == 1 && static_cast<unsigned char>(text[0]) >= 0x20)
            key.character = static_cast<unsigned char>(text[0]);
    }
    for (const ModifierRoute& m : kModifiers)
        if (event.state & m.stateMask) key.modifier |= m.keyBit;
    return key;
}

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | StructureNotifyMask | FocusChangeMask;
constexpr long kPointerMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
constexpr unsigned long kDoubleClickMs = 400;
constexpr long kDoubleClickSlop = 4;
constexpr int kPointerWaitMs = 10;

class X11Platform : public FramePlatform {
public:
    X11Platform(long width, long height) : FramePlatform(width, height) {}
    ~X11Platform() override;
    bool open(Window parentWindow);

    bool isOpen() const override { return FramePlatform::isOpen() && window != 0 && !windowGone; }
    void present(const CRect& area) override;
    void pumpEvents(CFrame& frame) override;
    long mouseButtons() override;
    CPoint mouseLocation() override;
    void takeKeyboardFocus() override;
    void* hostWindow() const override { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)); }

private:
    using Handler = void (X11Platform::*)(XEvent&, CFrame*);
    struct EventRoute {
        int type;
        Handler handler;
    };
    static const EventRoute kRoutes[];

    void dispatch(XEvent& event, CFrame* frame);
    void onExpose(XEvent& event, CFrame* frame);
    void onButtonPress(XEvent& event, CFrame* frame);
    void onButtonRelease(XEvent& event, CFrame* frame);
    void onMotion(XEvent& event, CFrame* frame);
    void onKeyPress(XEvent& event, CFrame* frame);
    void onKeyRelease(XEvent& event, CFrame* frame);
    void onDestroy(XEvent& event, CFrame* frame);
    // Takes the next pointer event waiting for our window (drag loops); false when there is none.
    bool takePointerEvent();
    bool pointerEventPending();

    // Copies an area of the back buffer to the window: XPutImage straight from the back buffer's pixels
    // when the window's visual stores them the same way (24 or 32 bits, 8 bits per colour), else pixel by
    // pixel into the visual's own format (other true-colour depths; palette visuals are not served).
    void copyToWindow(const CRect& area);
    void copyConverted(const unsigned char* pixels, long stride, const CRect& r);

    Display* display = nullptr;
    GC gc = nullptr;
    bool directPixels = false;
    int windowDepth = 0;
    Visual* windowVisual = nullptr;
    Window parent = 0;
    Window window = 0;
    bool windowGone = false;
    long heldButtons = 0;
    long modifiers = 0;
    CPoint pointer;
    Time lastPressTime = 0;
    long lastPressBit = 0;
    CPoint lastPressWhere;
};

const X11Platform::EventRoute X11Platform::kRoutes[] = {
    {Expose, &X11Platform::onExpose},
    {ButtonPress, &X11Platform::onButtonPress},
    {ButtonRelease, &X11Platform::onButtonRelease},
    {MotionNotify, &X11Platform::onMotion},
    {KeyPress, &X11Platform::onKeyPress},
    {KeyRelease, &X11Platform::onKeyRelease},
    {DestroyNotify, &X11Platform::onDestroy},
};

bool X11Platform::open(Window parentWindow) {
    if (!backBuffer) return false;
    display = XOpenDisplay(nullptr);
    if (!display) return false;
    parent = parentWindow;
    ErrorTrap trap(display);
    XWindowAttributes pa{};
    if (!XGetWindowAttributes(display, parent, &pa) || trap.failed()) return false;
    XSetWindowAttributes swa{};
    swa.event_mask = kEventMask;
    swa.background_pixmap = None;
    swa.border_pixel = 0;
    swa.colormap = pa.colormap;
    const unsigned w = static_cast<unsigned>(width > 0 ? width : 1);
    const unsigned h = static_cast<unsigned>(height > 0 ? height : 1);
    window = XCreateWindow(display, parent, 0, 0, w, h, 0, pa.depth, InputOutput, pa.visual,
                           CWEventMask | CWBackPixmap | CWBorderPixel | CWColormap, &swa);
    XMapWindow(display, window);
    if (trap.failed()) {
        window = 0;
        return false;
    }
    windowDepth = pa.depth;
    windowVisual = pa.visual;
    directPixels = (pa.depth == 24 || pa.depth == 32) && pa.visual->red_mask == 0xFF0000 &&
                   pa.visual->green_mask == 0x00FF00 && pa.visual->blue_mask == 0x0000FF &&
                   ImageByteOrder(display) == LSBFirst;
    gc = XCreateGC(display, window, 0, nullptr);
    return gc != nullptr && !trap.failed();
}

X11Platform::~X11Platform() {
    if (display) {
        {
            ErrorTrap trap(display);
            if (gc) XFreeGC(display, gc);
            if (window && !windowGone) XDestroyWindow(display, window);
        }
        XCloseDisplay(display);
    }
}

void X11Platform::present(const CRect& area) {
    if (!isOpen()) return;
    ErrorTrap trap(display);
    copyToWindow(area);
    XFlush(display);
}

void X11Platform::copyToWindow(const CRect& area) {
    long stride = 0;
    unsigned char* pixels = cairoImagePixels(backBuffer, &stride);
    if (!pixels) return;
    CRect r = area;
    r.bound(CRect(0, 0, width, height));
    if (r.isEmpty()) return;
    if (!directPixels) {
        copyConverted(pixels, stride, r);
        return;
    }
    // The image borrows the back buffer's memory; it must not free it.
    XImage* image = XCreateImage(display, windowVisual, static_cast<unsigned>(windowDepth), ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels), static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 32, static_cast<int>(stride));
    if (!image) return;
    XPutImage(display, window, gc, image, static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.left),
              static_cast<int>(r.top), static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()));
    image->data = nullptr;
    XDestroyImage(image);
}

void X11Platform::dispatch(XEvent& event, CFrame* frame) {
    for (const EventRoute& r : kRoutes)
        if (r.type == event.type) {
            (this->*r.handler)(event, frame);
            return;
        }
}

void X11Platform::pumpEvents(CFrame& frame) {
    if (!display) return;
    ErrorTrap trap(display);
    while (!windowGone && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.xany.window == window) dispatch(event, &frame);
    }
}

namespace {

// Places an 8-bit colour component into a visual's mask (any width and position).
unsigned long intoMask(unsigned value, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    int bits = 0;
    while ((mask >> (shift + bits)) & 1) ++bits;
    const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
    return (scaled << shift) & mask;
}

}  // namespace

void X11Platform::copyConverted(const unsigned char* pixels, long stride, const CRect& r) {
    if (windowVisual->c_class != TrueColor && windowVisual->c_class != DirectColor) return;
    const unsigned w = static_cast<unsigned>(r.width());
    const unsigned h = static_cast<unsigned>(r.height());
    XImage* image =
        XCreateImage(display, windowVisual, static_cast<unsigned>(windowDepth), ZPixmap, 0, nullptr, w, h, 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * h));
    if (!image->data) {
        XDestroyImage(image);
        return;
    }
    for (unsigned y = 0; y < h; ++y) {
        const unsigned char* row = pixels + (r.top + static_cast<long>(y)) * stride + 4 * r.left;
        for (unsigned x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            XPutPixel(image, static_cast<int>(x), static_cast<int>(y),
                      intoMask((p >> 16) & 0xFF, windowVisual->red_mask) |
                          intoMask((p >> 8) & 0xFF, windowVisual->green_mask) |
                          intoMask(p & 0xFF, windowVisual->blue_mask));
        }
    }
    XPutImage(display, window, gc, image, 0, 0, static_cast<int>(r.left), static_cast<int>(r.top), w, h);
    XDestroyImage(image);  // frees the pixels too
}

void X11Platform::onExpose(XEvent& event, CFrame* frame) {
    const XExposeEvent& e = event.xexpose;
    if (frame) frame->invalidRect(CRect(e.x, e.y, e.x + e.width, e.y + e.height));
}

void X11Platform::onButtonPress(XEvent& event, CFrame* frame) {
    const XButtonEvent& e = event.xbutton;
    pointer = CPoint(e.x, e.y);
    modifiers = modifiersOfState(e.state);
    const long bit = bitOfButton(e.button);
    if (!bit) return;
    heldButtons = buttonsOfState(e.state) | bit;  // the state is the one before this press
    if (!frame) return;
    long extra = 0;
    if (bit == lastPressBit && e.time - lastPressTime <= kDoubleClickMs &&
        std::labs(pointer.h - lastPressWhere.h) <= kDoubleClickSlop &&
        std::labs(pointer.v - lastPressWhere.v) <= kDoubleClickSlop) {
        extra = kDoubleClick;
        lastPressBit = 0;  // a third click starts afresh
    } else {
        lastPressBit = bit;
    }
    lastPressTime = e.time;
    lastPressWhere = pointer;
    frame->onMouseDown(pointer, heldButtons | modifiers | extra);
}

void X11Platform::onButtonRelease(XEvent& event, CFrame* /*frame*/) {
    const XButtonEvent& e = event.xbutton;
    pointer = CPoint(e.x, e.y);
    modifiers = modifiersOfState(e.state);
    heldButtons = buttonsOfState(e.state) & ~bitOfButton(e.button);  // the state is the one before the release
}

void X11Platform::onMotion(XEvent& event, CFrame* /*frame*/) {
    const XMotionEvent& e = event.xmotion;
    pointer = CPoint(e.x, e.y);
    modifiers = modifiersOfState(e.state);
    heldButtons = buttonsOfState(e.state);
}

void X11Platform::onKeyPress(XEvent& event, CFrame* frame) {
    VstKeyCode key = keyCodeOf(event.xkey);
    if (frame) frame->onKeyEvent(key, true);
}

void X11Platform::onKeyRelease(XEvent& event, CFrame* frame) {
    VstKeyCode key = keyCodeOf(event.xkey);
    if (frame) frame->onKeyEvent(key, false);
}

void X11Platform::onDestroy(XEvent& event, CFrame* /*frame*/) {
    if (event.xdestroywindow.window == window) windowGone = true;
}

bool X11Platform::takePointerEvent() {
    XEvent event;
    if (!XCheckWindowEvent(display, window, kPointerMask, &event)) return false;
    // A press during a drag only updates the state; it is not a new click.
    if (event.type == ButtonPress) {
        pointer = CPoint(event.xbutton.x, event.xbutton.y);
        modifiers = modifiersOfState(event.xbutton.state);
        heldButtons = buttonsOfState(event.xbutton.state) | bitOfButton(event.xbutton.button);
    } else {
        dispatch(event, nullptr);
    }
    return true;
}

bool X11Platform::pointerEventPending() {
    XEvent event;
    if (!XCheckWindowEvent(display, window, kPointerMask, &event)) return false;
    XPutBackEvent(display, &event);
    return true;
}

long X11Platform::mouseButtons() {
    if (!isOpen()) return 0;
    ErrorTrap trap(display);
    // The state as of the last pointer event taken (drag loops take one per location query, so that every
    // movement is seen even when the release is already queued). With nothing queued, the server's state
    // is the truth: it gives modifier keys pressed meanwhile and a release that never reached us.
    if (pointerEventPending()) return heldButtons | modifiers;
    XSync(display, False);
    if (pointerEventPending()) return heldButtons | modifiers;
    Window root, child;
    int rx, ry, wx, wy;
    unsigned int state = 0;
    if (XQueryPointer(display, window, &root, &child, &rx, &ry, &wx, &wy, &state)) {
        modifiers = modifiersOfState(state);
        heldButtons &= buttonsOfState(state);
    }
    return heldButtons | modifiers;
}

CPoint X11Platform::mouseLocation() {
    if (!isOpen()) return pointer;
    ErrorTrap trap(display);
    if (!takePointerEvent()) {
        // Nothing new: wait a little for the pointer so that drag loops do not spin.
        XFlush(display);
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, kPointerWaitMs) > 0) takePointerEvent();
    }
    return pointer;
}

void X11Platform::takeKeyboardFocus() {
    if (!isOpen()) return;
    ErrorTrap trap(display);
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable)
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
}

}  // namespace

FramePlatform* createX11Platform(void* parentWindow, long width, long height) {
    auto* p = new X11Platform(width, height);
    if (!p->open(static_cast<Window>(reinterpret_cast<std::uintptr_t>(parentWindow)))) {
        delete p;
        return nullptr;
    }
    return p;
}
