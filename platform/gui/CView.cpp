/*
 * A base view holds its rectangle, a mouseable area, an optional reference-counted background
 * bitmap, and the parent frame pointer, which attached and removed set and clear. CControl adds a
 * listener, a tag, and value-based dirtiness. A control is dirty while its flag is set or its
 * value differs from oldValue. setDirty(false), called after drawing, records the drawn value in
 * oldValue.
 */
#include "platform/gui/CView.h"

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

CView::CView(const CRect& size) : size(size), mouseableArea(size) {}

CView::~CView() {
    if (pBackground) pBackground->forget();
}

void CView::draw(CDrawContext* context) {
    if (pBackground) {
        if (bTransparencyEnabled)
            pBackground->drawTransparent(context, size);
        else
            pBackground->draw(context, size);
    }
    setDirty(false);
}

void CView::mouse(CDrawContext* /*context*/, CPoint& /*where*/, long /*buttons*/) {}

long CView::onKeyDown(VstKeyCode& /*keyCode*/) { return -1; }

long CView::onKeyUp(VstKeyCode& /*keyCode*/) { return -1; }

void CView::setViewSize(const CRect& rect, bool invalid) {
    // The frame itself is skipped, since it is its own parent.
    if (invalid && pParentFrame && pParentFrame != this)
        pParentFrame->invalidRect(size);  // what the view covered until now shows the background again
    size = rect;
    // The mouseable area is reset to the new rectangle.
    mouseableArea = rect;
    if (invalid) setDirty(true);
}

void CView::setBackground(CBitmap* background) {
    if (background == pBackground) return;
    // Remembering before forgetting keeps the counts right when the old and new bitmaps share an
    // owner.
    if (background) background->remember();
    if (pBackground) pBackground->forget();
    pBackground = background;
    setDirty(true);
}

void CView::doIdleStuff() {
    // Drag loops redraw through the frame; a view without a frame does nothing here.
    if (pParentFrame) pParentFrame->doIdleStuff();
}

void CView::takeFocus(CDrawContext* /*context*/) {}

void CView::looseFocus(CDrawContext* /*context*/) {}

bool CView::attached(CFrame* frame) {
    pParentFrame = frame;
    return true;
}

bool CView::removed(CFrame* /*frame*/) {
    pParentFrame = nullptr;
    return true;
}

CControl::CControl(const CRect& size, CControlListener* listener, long tag, CBitmap* background)
    : CView(size), listener(listener), tag(tag) {
    if (background) {
        background->remember();
        pBackground = background;
    }
}

void CControl::setDirty(const bool val) {
    CView::setDirty(val);
    // The value just drawn becomes the reference that isDirty compares against.
    if (!val) oldValue = value;
}

bool CControl::isDirty() const { return CView::isDirty() || oldValue != value; }

void CControl::bounceValue() {
    // Clamps value into the range from vmin to vmax.
    if (value > vmax)
        value = vmax;
    else if (value < vmin)
        value = vmin;
}

void CControl::beginEdit() {
    // The tag identifies the parameter passed up to the editor.
    if (pParentFrame) pParentFrame->beginEdit(tag);
}

void CControl::endEdit() {
    if (pParentFrame) pParentFrame->endEdit(tag);
}
