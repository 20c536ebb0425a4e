/*
 * Implements the editor's custom buttons: the MIDI-learn indicator, kick buttons that may carry a
 * web address, the randomise/undo button and the about box. Each mouse handler first calls the
 * listener's editor MouseHit so keyboard focus follows the click. The handlers then either track
 * the pointer themselves or hand the click to the base button. Results reach the editor through
 * valueChanged or direct editor calls. The images are vertical strips, and an image index selects
 * the source offset within the strip.
 */
#include "editor/QelButtons.h"

#include <cstring>

#include "editor/QelEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/os/LaunchWebPage.h"

namespace {

// A click that carries any of these bits is offered to the listener's controlModifierClicked
// before the about box acts on it.
constexpr long kModifierBits = kShift | kControl | kAlt | kApple;

void* windowOf(CDrawContext* context) { return context ? context->getWindow() : nullptr; }

// A missing bitmap draws nothing. The from point picks which image of a stacked strip fills the
// control's rectangle.
void drawImage(CControl* control, CBitmap* bitmap, CDrawContext* context, const CPoint& from) {
    if (!bitmap) return;
    const CRect& where = control->getViewSize();
    if (control->getTransparency())
        bitmap->drawTransparent(context, where, from);
    else
        bitmap->draw(context, where, from);
}

}  // namespace

// --- MIDI-learn indicator ---

QelOnOffButtonSemiHidden::QelOnOffButtonSemiHidden(const CRect& size, CControlListener* listener, long tag,
                                                   CBitmap* background)
    : COnOffButton(size, listener, tag, background, 0) {
    // Starts in the off image; only the editor's idle sets the value afterwards, to follow the
    // effect's learning state.
    setValue(0.0f);
}

void QelOnOffButtonSemiHidden::draw(CDrawContext* context) {
    long image = 0;
    // Below 0.5 shows image 0. Otherwise image 1, or image 2 while held: for a 20-pixel-high
    // control, image 2 is drawn from y = 40 of the strip.
    if (getValue() >= 0.5f) image = pressed ? 2 : 1;
    drawImage(this, getBackground(), context, CPoint(0, image * getViewSize().height()));
    setDirty(false);
}

void QelOnOffButtonSemiHidden::mouse(CDrawContext* context, CPoint& where, long /*buttons*/) {
    // Focus moves even when the button is disabled or the click is not a left click.
    if (QelEditor* editor = QelEditorOf(listener)) editor->MouseHit(this);
    pressed = false;
    if (!getMouseEnabled() || !(context->getMouseButtons() & kLButton)) return;
    CPoint at = where;
    bool before = pressed;
    long buttons = 0;
    // Runs until the left button is released; pressed follows whether the pointer is inside, and
    // the button is redrawn only when that changes.
    do {
        pressed = getViewSize().pointInsideInclusive(at);
        doIdleStuff();
        if (pressed != before) setDirty(true);
        before = pressed;
        context->getMouseLocation(at);
        buttons = context->getMouseButtons();
    } while (buttons & kLButton);
    // Only a release inside the button clears the controller; releasing outside does nothing.
    if (pressed) {
        if (QelEditor* editor = QelEditorOf(listener)) editor->midiUnassign();
    }
    pressed = false;
}

// --- Kick button with an optional web address ---

QelKickButton::QelKickButton(const CRect& size, CControlListener* listener, long tag, long heightOfOneImage,
                             CBitmap* background, CPoint& offset)
    : CKickButton(size, listener, tag, heightOfOneImage, background, offset) {}

QelKickButton::~QelKickButton() { delete[] url; }

// Keeps its own copy of the address, so the caller's string may go away; passing null removes the
// link.
void QelKickButton::setURL(const char* address) {
    delete[] url;
    url = nullptr;
    if (!address) return;
    const std::size_t length = std::strlen(address);
    url = new char[length + 1];
    std::memcpy(url, address, length + 1);
}

void QelKickButton::mouse(CDrawContext* context, CPoint& where, long buttons) {
    if (QelEditor* editor = QelEditorOf(listener)) editor->MouseHit(this);
    // The page opens as soon as the button is pressed, before the base button tracks the click.
    if (url) LaunchWebPage(url, windowOf(context));
    CKickButton::mouse(context, where, buttons);
}

// --- Randomise / undo ---

QelRandomizeKickButton::QelRandomizeKickButton(const CRect& size, CControlListener* listener, long tag,
                                               long heightOfOneImage, CBitmap* background, CPoint& offset)
    : QelKickButton(size, listener, tag, heightOfOneImage, background, offset) {}

void QelRandomizeKickButton::draw(CDrawContext* context) {
    bounceValue();
    long image = 0;
    // Image 1 is a normal press, image 2 an undo press; each image is heightOfOneImage pixels
    // below the previous one.
    if (getValue() != 0.0f) image = alternateMode ? 2 : 1;
    drawImage(this, getBackground(), context, CPoint(offset.h, offset.v + image * heightOfOneImage));
    setDirty(false);
}

void QelRandomizeKickButton::mouse(CDrawContext* context, CPoint& where, long buttons) {
    const long now = context->getMouseButtons();
    // Exact matches only: a right click with Shift also held is a normal randomise click.
    alternateMode = now == kRButton || now == (kLButton | kApple);
    if (QelEditor* editor = QelEditorOf(listener)) editor->MouseHit(this);
    if (!alternateMode) {
        CKickButton::mouse(context, where, buttons);
        return;
    }
    if (!getMouseEnabled()) return;
    const float entry = getValue();
    // While held, the value is the flipped one inside the button and the entry value outside, and
    // each change is reported to the listener.
    const float flipped = entry == 0.0f ? 1.0f : 0.0f;
    if (context->getMouseButtons() & (kLButton | kRButton)) {
        CFrame* frame = getFrame();
        if (frame) frame->beginEdit(tag);
        CPoint at = where;
        while (context->getMouseButtons() & (kLButton | kRButton)) {
            setValue(getViewSize().pointInsideInclusive(at) ? flipped : entry);
            if (isDirty() && listener) listener->valueChanged(context, this);
            context->getMouseLocation(at);
            doIdleStuff();
        }
        if (frame) frame->endEdit(tag);
    } else {
        setValue(flipped);
        if (listener) listener->valueChanged(context, this);
    }
    // The value always falls back to 0 and is reported again. The editor acts only on the value
    // above 0.5, while alternateMode still tells it which action was meant.
    setValue(0.0f);
    if (listener) listener->valueChanged(context, this);
}

// --- About box ---

QelSplashScreen::QelSplashScreen(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                                 CRect& toDisplay, CPoint& offset, CRect& link, const char* address)
    : CSplashScreen(size, listener, tag, background, toDisplay, offset), linkRect(link) {
    // The link rectangle is given relative to the shown picture; moving it by the picture's
    // top-left corner puts it in the same coordinates as where.
    linkRect.offset(toDisplay.left, toDisplay.top);
    if (address) {
        url = new char[kUrlSize];
        // Bounded: an address longer than 255 characters is cut rather than written past the buffer.
        std::strncpy(url, address, kUrlSize - 1);
        url[kUrlSize - 1] = '\0';
    }
}

QelSplashScreen::~QelSplashScreen() { delete[] url; }

void QelSplashScreen::mouse(CDrawContext* context, CPoint& where, long buttons) {
    if (QelEditor* editor = QelEditorOf(listener)) editor->MouseHit(this);
    if (!getMouseEnabled()) return;
    // -1 means no buttons were passed in, so they are read from the context now.
    if (buttons == -1) buttons = context->getMouseButtons();
    if (listener && (buttons & kModifierBits)) {
        // A non-zero answer means the listener handled the modified click, and the box neither
        // opens nor closes.
        if (listener->controlModifierClicked(context, this, buttons) != 0) return;
    }
    if (!(buttons & kLButton)) return;

    CFrame* frame = getFrame();
    // Closed state: the click opens the picture. The small size is remembered in keepSize so that
    // closing can shrink the box back.
    if (getValue() == 0.0f) {
        setValue(1.0f);
        if (frame && frame->setModalView(this)) {
            keepSize = getViewSize();
            setViewSize(toDisplay);
            setMouseableArea(toDisplay);
            draw(context);
            if (listener) listener->valueChanged(context, this);
        }
        setDirty(true);
        return;
    }
    // Any click while the box is open closes it; the page opens only if that click also falls
    // inside the link rectangle.
    if (url && linkRect.pointInsideInclusive(where)) LaunchWebPage(url, windowOf(context));
    setValue(0.0f);
    setViewSize(keepSize);
    setMouseableArea(keepSize);
    if (listener) listener->valueChanged(context, this);
    if (frame) {
        frame->setDirty(true);
        frame->setModalView(nullptr);
    }
    setDirty(true);
}
