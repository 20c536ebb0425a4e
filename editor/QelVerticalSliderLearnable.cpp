/*
 * Implements the editor's vertical slider on top of CVerticalSlider. QelSliderGeometry, filled
 * once by the constructor, turns values into handle positions for draw and pointer rows into
 * values for mouse and drag. draw composes the window background, the slider's picture and the
 * handle offscreen and copies them to the screen once. mouse sorts a click by its buttons into
 * MIDI select, default value, jump to an end or a drag, and drag brackets its loop with the
 * frame's beginEdit and endEdit.
 */
#include "editor/QelVerticalSliderLearnable.h"

#include <cmath>

#include "editor/QelEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace {

// Matched by equality in mouse, so a click with any extra modifier fits none of these.
constexpr long kLeftOnly = kLButton;
constexpr long kLeftShift = kLButton | kShift;
constexpr long kLeftCommand = kLButton | kControl;   // 16: the "command" modifier
constexpr long kLeftMacControl = kLButton | kApple;  // 65: a left click with the Mac's control key

}  // namespace

long QelSliderGeometry::handleTop(float value) const {
    if (std::isnan(value)) value = 0.0f;
    const double f = zeroAtTop ? value : 1.0 - value;
    // Kept inside the track before the conversion, so a huge value cannot overflow it.
    const double pixels = std::fmax(-1.0e6, std::fmin(1.0e6, f * static_cast<double>(range)));
    // Example: minPos 10, range 100, handleHeight 20, value 1 at the top: value 0.25 gives 75;
    // value 1 gives 0, raised to 10; value 1.5 gives -50, also raised to 10.
    long top = static_cast<long>(std::trunc(static_cast<float>(pixels)));
    if (top < minPos) top = minPos;
    if (top + handleHeight > maxPos) top = maxPos - handleHeight;
    return top;
}

float QelSliderGeometry::valueAt(long v, long g) const {
    const float r = static_cast<float>(range);
    float value = static_cast<float>(v + g - centreLine()) / r;
    return zeroAtTop ? value : 1.0f - value;
}

QelVerticalSliderLearnable::QelVerticalSliderLearnable(const CRect& size, CControlListener* listener, long tag,
                                                       long iMinPos, long iMaxPos, CBitmap* handle, CBitmap* background,
                                                       CPoint& offset, long style)
    : CVerticalSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, style) {
    geom.controlTop = size.top;
    geom.handleHeight = handle ? handle->getHeight() : 0;
    geom.range = iMaxPos - iMinPos;
    geom.minPos = iMinPos - size.top;
    geom.maxPos = geom.minPos + geom.range + geom.handleHeight;
    geom.zeroAtTop = (style & kTop) != 0;
}

void QelVerticalSliderLearnable::draw(CDrawContext* context) {
    const CRect& where = getViewSize();
    const long width = where.width();
    const long height = where.height();
    COffscreenContext picture(getFrame(), width, height, kBlackCColor);
    const CRect local(0, 0, width, height);
    const bool transparent = getTransparency();
    auto paint = [&](CBitmap* bitmap, const CRect& rect, const CPoint& from, bool blend) {
        if (!bitmap) return;
        if (blend)
            bitmap->drawTransparent(&picture, rect, from);
        else
            bitmap->draw(&picture, rect, from);
    };
    // The window background is drawn from the control's window position, so the picture starts
    // with what the window shows there.
    paint(windowBackground, local, CPoint(where.left, where.top), transparent);
    paint(active ? getBackground() : inactiveBackground, local, getOffset(), transparent);
    if (active) {
        CBitmap* handle = getHandle();
        const long top = geom.handleTop(getValue());
        const long handleWidth = handle ? handle->getWidth() : 0;
        CRect handleRect(0, top, handleWidth, top + geom.handleHeight);
        if (handleRect.bottom > geom.maxPos) handleRect.bottom = geom.maxPos;
        paint(handle, handleRect, CPoint(0, 0), true);
    }
    picture.copyFrom(context, where, CPoint(0, 0));
    setDirty(false);
}

void QelVerticalSliderLearnable::mouse(CDrawContext* context, CPoint& where, long /*buttons*/) {
    QelEditor* editor = QelEditorOf(listener);
    if (editor) editor->MouseHit(this);
    if (!active || !getMouseEnabled()) return;

    // The buttons argument is ignored; the context's current buttons decide.
    const long buttons = context->getMouseButtons();
    if (buttons == kRButton || buttons == kLeftMacControl) {
        if (editor) editor->controlMidiSelect(tag);
        return;
    }
    if (buttons == kLeftCommand) {
        setValue(getDefaultValue());
        if (isDirty() && listener) listener->valueChanged(context, this);
        return;
    }
    if (buttons != kLeftOnly && buttons != kLeftShift) return;
    // A slider without travel has no pointer position to follow.
    if (geom.range <= 0) return;

    const float value = getValue();
    const float r = static_cast<float>(geom.range);
    float p = static_cast<float>(where.v - geom.centreLine()) / r;
    if (!geom.zeroAtTop) p = 1.0f - p;

    long grab = 0;
    if (getHandle()) {
        // The pointer counts as on the handle within 0.63 handle heights of the current value,
        // shifted by 0.012; with handleHeight 20 and range 100 that is 0.126.
        const bool onHandle = std::fabs(p - value + 0.012f) <= 0.63f * static_cast<float>(geom.handleHeight) / r;
        if (onHandle) {
            const float pixels = geom.zeroAtTop ? (value - p) * r : (p - value) * r;
            // grab is the pointer's pixel distance from the value's row, so the first drag step
            // maps back to the current value and the handle does not jump.
            grab = std::isfinite(pixels) ? std::lround(pixels) : 0;
        } else if (jumpToEnd) {
            // Off the handle, jump-to-end mode goes straight to the end on the pointer's side.
            setValue(value > p ? 0.0f : 1.0f);
            if (isDirty() && listener) listener->valueChanged(context, this);
            return;
        }
    }
    drag(context, where, buttons, grab);
}

void QelVerticalSliderLearnable::drag(CDrawContext* context, CPoint& where, long clickButtons, long grab) {
    CFrame* frame = getFrame();
    if (frame) frame->beginEdit(tag);
    long remembered = clickButtons;
    float anchor = getValue();
    for (;;) {
        const long buttons = context->getMouseButtons();
        if (!(buttons & kLButton)) break;
        // With shift the anchor is renewed only when the held buttons change, and the value moves
        // a tenth as far from it as the pointer; without shift the anchor follows the value.
        if (buttons & kShift) {
            if (buttons != remembered) {
                anchor = getValue();
                remembered = buttons;
            }
        } else {
            anchor = getValue();
        }
        float value = geom.valueAt(where.v, grab);
        if (buttons & kShift) value = anchor + (value - anchor) / 10.0f;
        if (!(value >= 0.0f)) value = 0.0f;  // also catches a value that is not a number
        if (value > 1.0f) value = 1.0f;
        setValue(value);
        if (isDirty() && listener) listener->valueChanged(context, this);
        context->getMouseLocation(where);
        if (frame) frame->doIdleStuff();
        // Any other button combination still applies this step, then ends the drag.
        if (buttons != kLeftOnly && buttons != kLeftShift) break;
    }
    // endEdit pairs with the beginEdit above whenever there is a frame.
    if (frame) frame->endEdit(tag);
}
