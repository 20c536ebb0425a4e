// Views and controls. A view has a rectangle in window pixels, draws itself into a CDrawContext and may
// handle a click in its mouseable area. A control adds a value (0..1 by default), a default value, a tag,
// a listener told about changes, and dirty tracking: a control is dirty when its value differs from the value
// it had when last drawn (or marked clean), or when it was marked dirty. The frame redraws dirty views at
// idle time on the UI thread; setValue and setDirty only record, so other threads may call them without
// drawing anything (the caller is responsible for not racing the UI thread).
#pragma once

#include "platform/gui/CReferenceCounter.h"
#include "platform/gui/GuiTypes.h"
#include "platform/vst/AEffEditor.h"

class CDrawContext;
class CBitmap;
class CFrame;
class CControl;

class CView : public CReferenceCounter {
public:
    explicit CView(const CRect& size);
    ~CView() override;  // releases the background bitmap

    // Draws the view in its rectangle; the base draws the background bitmap, then clears the dirty flag.
    virtual void draw(CDrawContext* context);
    // A click at where (window pixels). buttons: the bits of the press (kDoubleClick may be added), or -1 to
    // mean "read them from the context". The base does nothing.
    virtual void mouse(CDrawContext* context, CPoint& where, long buttons = -1);
    // Keys while the view has the focus: 1 handled, -1 not handled.
    virtual long onKeyDown(VstKeyCode& keyCode);
    virtual long onKeyUp(VstKeyCode& keyCode);

    virtual void setDirty(const bool val = true) { bDirty = val; }
    virtual bool isDirty() const { return bDirty; }

    void setMouseEnabled(const bool enable = true) { bMouseEnabled = enable; }
    bool getMouseEnabled() const { return bMouseEnabled; }
    void setTransparency(bool val) { bTransparencyEnabled = val; }
    bool getTransparency() const { return bTransparencyEnabled; }
    // Area (window pixels) in which clicks reach this view; the view's rectangle by default.
    void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    CRect& getMouseableArea(CRect& rect) const {
        rect = mouseableArea;
        return rect;
    }
    const CRect& getMouseableArea() const { return mouseableArea; }

    CRect& getViewSize(CRect& rect) const {
        rect = size;
        return rect;
    }
    const CRect& getViewSize() const { return size; }
    // Moves or resizes the view; marks it dirty when invalid. The mouseable area follows.
    virtual void setViewSize(const CRect& rect, bool invalid = true);
    CCoord getWidth() const { return size.width(); }
    CCoord getHeight() const { return size.height(); }

    // The background bitmap (a reference is taken; the old one is released).
    virtual void setBackground(CBitmap* background);
    CBitmap* getBackground() const { return pBackground; }

    CFrame* getFrame() const { return pParentFrame; }
    // Runs the frame's idle hook (redraws what is dirty); drag loops call it once per step.
    void doIdleStuff();
    // Marks the view for redrawing at the next idle.
    void invalid() { setDirty(true); }

    // Focus (text fields use it for in-place editing).
    virtual void takeFocus(CDrawContext* context = nullptr);
    virtual void looseFocus(CDrawContext* context = nullptr);
    bool wantsFocus() const { return bWantsFocus; }

    // Called by the frame when the view is added to or removed from it.
    virtual bool attached(CFrame* frame);
    virtual bool removed(CFrame* frame);
    bool isAttached() const { return pParentFrame != nullptr; }

    // For the frame: whether this view is a CControl (no RTTI needed by callers).
    virtual CControl* asControl() { return nullptr; }

protected:
    CRect size;
    CRect mouseableArea;
    CFrame* pParentFrame = nullptr;
    CBitmap* pBackground = nullptr;
    bool bDirty = false;
    bool bMouseEnabled = true;
    bool bTransparencyEnabled = false;
    bool bWantsFocus = false;
};

// Receives the controls' changes. Both calls are made on the UI thread from inside a control's mouse or key
// handling.
class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CDrawContext* context, CControl* control) = 0;
    // A click with a modifier key, asked first by controls that care; non-zero means "handled, stop".
    virtual long controlModifierClicked(CDrawContext* /*context*/, CControl* /*control*/, long /*button*/) { return 0; }
};

class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, long tag = 0, CBitmap* background = nullptr);
    ~CControl() override = default;

    // Dirty against the last drawn value: setDirty(false) records the current value as drawn.
    void setDirty(const bool val = true) override;
    bool isDirty() const override;

    virtual void setValue(float val) { value = val; }
    virtual float getValue() const { return value; }
    virtual void setMin(float val) { vmin = val; }
    virtual float getMin() const { return vmin; }
    virtual void setMax(float val) { vmax = val; }
    virtual float getMax() const { return vmax; }
    virtual void setDefaultValue(float val) { defaultValue = val; }
    virtual float getDefaultValue() const { return defaultValue; }
    // The value as it was last drawn (or marked clean).
    float getOldValue() const { return oldValue; }
    // Clamps the value into min..max.
    virtual void bounceValue();

    void setTag(long val) { tag = val; }
    long getTag() const { return tag; }
    void setListener(CControlListener* l) { listener = l; }
    CControlListener* getListener() const { return listener; }

    // Point of the background bitmap at which the control's rectangle begins.
    virtual void setBackOffset(CPoint& offset) { backOffset = offset; }
    const CPoint& getBackOffset() const { return backOffset; }

    // The frame's beginEdit/endEdit with this control's tag (no frame: nothing).
    void beginEdit();
    void endEdit();

    CControl* asControl() override { return this; }

protected:
    CControlListener* listener = nullptr;
    long tag = 0;
    float oldValue = 0.f;  // equal to value: a new control is clean
    float defaultValue = 0.5f;
    float value = 0.f;
    float vmin = 0.f;
    float vmax = 1.f;
    CPoint backOffset;
};
