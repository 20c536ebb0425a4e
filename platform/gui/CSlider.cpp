/*
 * A slider whose handle bitmap moves over a background. The constructor turns the handle's travel
 * bounds, given in window coordinates, into offsets inside the view (minPos) and a travel length
 * (rangeHandle); setHandle then derives maxPos from the handle's size. draw maps a value from 0 to
 * 1 onto a pixel offset, reversed for kRight or kTop, and clamps the handle rectangle between
 * minPos and maxPos. mouse runs a drag loop bracketed by beginEdit and endEdit. Each step reads
 * the pointer through the context and calls doIdleStuff. A control-click resets the slider to its
 * default value.
 */
#include <algorithm>
#include <cmath>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Controls.h"

CSlider::CSlider(const CRect& size, CControlListener* listener, long tag, long iMinPos, long iMaxPos, CBitmap* handle,
                 CBitmap* background, const CPoint& offset, const long style)
    : CControl(size, listener, tag, background), offset(offset), style(style) {
    widthControl = size.width();
    heightControl = size.height();
    rangeHandle = iMaxPos - iMinPos;
    // For example, horizontal with size.left 100, iMinPos 110 and iMaxPos 190 gives rangeHandle 80
    // and minPos 10.
    minPos = (style & kHorizontal) ? iMinPos - size.left : iMinPos - size.top;
    setHandle(handle);
    setOffsetHandle(CPoint(0, 0));
}

CSlider::~CSlider() {
    if (pHandle) pHandle->forget();
}

void CSlider::setHandle(CBitmap* handle) {
    // Remembering before forgetting keeps the bitmap alive when the same handle is set again.
    if (handle) handle->remember();
    if (pHandle) pHandle->forget();
    pHandle = handle;
    // Without a handle, sizes of 1 keep the travel arithmetic defined.
    widthOfSlider = handle ? handle->getWidth() : 1;
    heightOfSlider = handle ? handle->getHeight() : 1;
    // Continuing the example, a 20-pixel-wide handle gives maxPos 10+80+20 = 110, the far edge of
    // the handle at full travel.
    maxPos = minPos + rangeHandle + ((style & kHorizontal) ? widthOfSlider : heightOfSlider);
    setDirty(true);
}

void CSlider::setOffsetHandle(const CPoint& val) {
    offsetHandle = val;
    setDirty(true);
}

namespace {

// Fraction of the range covered, from the minimum's end of the slider.
float towardsMinimumEnd(long style, float value) {
    // The minimum lies at the left unless kRight is set, and at the bottom unless kTop is set.
    const bool minimumFirst = (style & kHorizontal) ? !(style & kRight) : (style & kTop) != 0;
    return minimumFirst ? value : 1.f - value;
}

}  // namespace

void CSlider::draw(CDrawContext* context) {
    if (pBackground) {
        if (bTransparencyEnabled)
            pBackground->drawTransparent(context, size, offset);
        else
            pBackground->draw(context, size, offset);
    }
    if (pHandle) {
        const float f = towardsMinimumEnd(style, value);
        // For example, value 0.25 over range 80, with no kRight, gives 20.
        const CCoord along = static_cast<CCoord>(f * static_cast<float>(rangeHandle));
        CRect r;
        if (style & kHorizontal) {
            // Continuing: left = max(20, 10) = 20 and right = min(40, 110) = 40; the offset below
            // moves them to 120 and 140 in the window.
            r.left = std::max(along + offsetHandle.h, minPos);
            r.right = std::min(r.left + widthOfSlider, maxPos);
            r.top = offsetHandle.v;
            r.bottom = r.top + heightOfSlider;
        } else {
            r.top = std::max(along + offsetHandle.v, minPos);
            r.bottom = std::min(r.top + heightOfSlider, maxPos);
            r.left = offsetHandle.h;
            r.right = r.left + widthOfSlider;
        }
        r.offset(size.left, size.top);
        if (bDrawTransparentEnabled)
            pHandle->drawTransparent(context, r);
        else
            pHandle->draw(context, r);
    }
    setDirty(false);
}

void CSlider::mouse(CDrawContext* context, CPoint& where, long buttons) {
    if (!bMouseEnabled || !context) return;
    // -1 means the caller did not pass the buttons, so they are read from the context.
    if (buttons == -1) buttons = context->getMouseButtons();
    // The double-click bit is dropped; a double click drags like a single one.
    buttons &= ~kDoubleClick;
    // Control-click resets to defaultValue; the listener is told only when isDirty reports a
    // change.
    if ((buttons & kLButton) && (buttons & kControl)) {
        value = defaultValue;
        if (isDirty() && listener) listener->valueChanged(context, this);
        return;
    }
    if (!(buttons & kLButton)) return;

    const bool horizontal = (style & kHorizontal) != 0;
    const bool minimumFirst = horizontal ? !(style & kRight) : (style & kTop) != 0;
    // A zero or negative travel length is treated as 1 to avoid dividing by zero.
    const float range = rangeHandle > 0 ? static_cast<float>(rangeHandle) : 1.f;
    // origin is the handle's centre at zero travel, so along() gives the pointer's distance from
    // it.
    const CCoord origin =
        horizontal ? size.left + offsetHandle.h + widthOfSlider / 2 : size.top + offsetHandle.v + heightOfSlider / 2;
    auto along = [&](const CPoint& p) { return static_cast<float>((horizontal ? p.h : p.v) - origin); };
    auto toValue = [&](float pixels) {
        const float v = pixels / range;
        return minimumFirst ? v : 1.f - v;
    };

    // Pixels between the pointer and the handle's centre: kept while dragging when the click hit the handle.
    const float f = towardsMinimumEnd(style, value);
    const float handleCentre = f * range;
    const float handleHalf = static_cast<float>(horizontal ? widthOfSlider : heightOfSlider) / 2.f;
    float grab = 0.f;
    // When the click hits the handle (or free clicks are off), grab keeps the pointer's offset and
    // the handle does not jump. For example, range 80, value 0.5, centre 40, half width 10: a
    // click at 45 gives grab 5 and starts at 0.5. A free click at 70 gives grab 0 and value 0.875.
    if (std::fabs(along(where) - handleCentre) <= handleHalf || !bFreeClick) grab = along(where) - handleCentre;

    beginEdit();
    // The drag is relative to a reference point; it moves whenever shift is pressed or released, so that the
    // fine mode (a tenth of the speed) starts and ends where the value is.
    float refPixels = along(where) - grab;
    float refValue = std::clamp(toValue(refPixels), 0.f, 1.f);
    bool fine = (buttons & kShift) != 0;
    long held = buttons;
    while (held & kLButton) {
        const bool nowFine = (held & kShift) != 0;
        // Re-anchoring at the current pointer and value makes switching modes cause no jump.
        if (nowFine != fine) {
            refPixels = along(where) - grab;
            refValue = value;
            fine = nowFine;
        }
        const float moved = toValue(along(where) - grab) - toValue(refPixels);
        // Fine mode divides the change by zoomFactor; if that is 10, eight pixels over range 80
        // moves the value by 0.01 instead of 0.1.
        value = std::clamp(refValue + (fine ? moved / zoomFactor : moved), 0.f, 1.f);
        if (isDirty() && listener) listener->valueChanged(context, this);
        // Each step notifies, reads the new position, redraws, and reads the buttons; the loop
        // ends when the context reports the left button up.
        context->getMouseLocation(where);
        doIdleStuff();
        held = context->getMouseButtons();
    }
    endEdit();
}

CVerticalSlider::CVerticalSlider(const CRect& size, CControlListener* listener, long tag, long iMinPos, long iMaxPos,
                                 CBitmap* handle, CBitmap* background, const CPoint& offset, const long style)
    : CSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, style | kVertical) {}

CHorizontalSlider::CHorizontalSlider(const CRect& size, CControlListener* listener, long tag, long iMinPos,
                                     long iMaxPos, CBitmap* handle, CBitmap* background, const CPoint& offset,
                                     const long style)
    : CSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, style | kHorizontal) {}
