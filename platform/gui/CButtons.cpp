// On/off button, kick button and splash screen.
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Controls.h"

namespace {

// Draws nothing without a bitmap.
void drawImage(CBitmap* bitmap, CDrawContext* context, const CRect& rect, const CPoint& from, bool transparent) {
    if (!bitmap) return;
    if (transparent)
        bitmap->drawTransparent(context, rect, from);
    else
        bitmap->draw(context, rect, from);
}

}  // namespace

COnOffButton::COnOffButton(const CRect& size, CControlListener* listener, long tag, CBitmap* background, long style)
    : CControl(size, listener, tag, background), style(style) {}

void COnOffButton::draw(CDrawContext* context) {
    // The picture holds both states stacked: on draws from one control height down. Example: a
    // 20-pixel button at value 0.7 draws from row 20.
    const CCoord off = value >= 0.5f ? size.height() : 0;
    drawImage(pBackground, context, size, CPoint(0, off), bTransparencyEnabled);
    setDirty(false);
}

void COnOffButton::mouse(CDrawContext* context, CPoint& /*where*/, long buttons) {
    if (!bMouseEnabled) return;
    // -1 means no buttons were passed; they are read from the context, and without one the click
    // is ignored.
    if (buttons == -1) buttons = context ? context->getMouseButtons() : 0;
    if (!(buttons & kLButton)) return;
    // Toggles around 0.5, with the notification bracketed by beginEdit and endEdit.
    value = value >= 0.5f ? 0.f : 1.f;
    beginEdit();
    // With kPostListenerUpdate, doIdleStuff runs before the listener is told.
    if (listener && style == kPostListenerUpdate) doIdleStuff();
    if (listener) listener->valueChanged(context, this);
    endEdit();
}

CKickButton::CKickButton(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                         const CPoint& offset)
    : CControl(size, listener, tag, background), offset(offset), heightOfOneImage(size.height()) {}

CKickButton::CKickButton(const CRect& size, CControlListener* listener, long tag, CCoord heightOfOneImage,
                         CBitmap* background, const CPoint& offset)
    : CControl(size, listener, tag, background), offset(offset), heightOfOneImage(heightOfOneImage) {}

void CKickButton::draw(CDrawContext* context) {
    bounceValue();
    // Pressed draws one image height below offset.
    const CCoord v = offset.v + (value != 0.f ? heightOfOneImage : 0);
    drawImage(pBackground, context, size, CPoint(offset.h, v), bTransparencyEnabled);
    setDirty(false);
}

void CKickButton::mouse(CDrawContext* context, CPoint& where, long buttons) {
    if (!bMouseEnabled || !context) return;
    if (buttons == -1) buttons = context->getMouseButtons();
    if (!(buttons & kLButton)) return;
    // fEntryState holds the value at the click: inside the button the value is its opposite,
    // outside it returns to it.
    fEntryState = value;
    beginEdit();
    // At least one step, so that a click released before we look still counts as a press.
    do {
        value = size.pointInsideInclusive(where) ? (fEntryState != 0.f ? 0.f : 1.f) : fEntryState;
        if (isDirty() && listener) listener->valueChanged(context, this);
        context->getMouseLocation(where);
        doIdleStuff();
    } while (context->getMouseButtons() & kLButton);
    // On release the value always goes back to 0 and the listener is told, dirty or not.
    value = 0.f;
    if (listener) listener->valueChanged(context, this);
    endEdit();
}

CSplashScreen::CSplashScreen(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                             CRect& toDisplay, CPoint& offset)
    : CControl(size, listener, tag, background), toDisplay(toDisplay), keepSize(size), offset(offset) {}

void CSplashScreen::draw(CDrawContext* context) {
    if (value != 0.f) drawImage(pBackground, context, size, offset, bTransparencyEnabled);
    setDirty(false);
}

void CSplashScreen::mouse(CDrawContext* context, CPoint& /*where*/, long buttons) {
    if (!bMouseEnabled) return;
    if (buttons == -1) buttons = context ? context->getMouseButtons() : 0;
    if (!(buttons & kLButton)) return;
    if (value == 0.f) {
        value = 1.f;
        // The splash grows to toDisplay and becomes the mouse area only once the frame takes it as
        // modal view; keepSize keeps the size to return to.
        if (pParentFrame && pParentFrame->setModalView(this)) {
            keepSize = size;
            size = toDisplay;
            mouseableArea = size;
            if (listener) listener->valueChanged(context, this);
        }
    } else {
        value = 0.f;
        // A second click restores the size, tells the listener, marks the whole frame for redraw
        // and releases the modal view.
        size = keepSize;
        mouseableArea = size;
        if (listener) listener->valueChanged(context, this);
        if (pParentFrame) {
            pParentFrame->setDirty(true);
            pParentFrame->setModalView(nullptr);
        }
    }
    setDirty(true);
}

// Closes an open splash without a click: no listener call, and the modal view is released only if
// it is this splash.
void CSplashScreen::unSplash() {
    if (value == 0.f) return;
    value = 0.f;
    size = keepSize;
    mouseableArea = size;
    if (pParentFrame) {
        pParentFrame->setDirty(true);
        if (pParentFrame->getModalView() == this) pParentFrame->setModalView(nullptr);
    }
    setDirty(true);
}
