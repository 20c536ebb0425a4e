// The editor's vertical slider: the six user sliders and the preset list's scrollbar. Adds an active
// flag, flicker-free drawing over the window background, MIDI-learn selection by right click, the
// default value by command click, a fine drag with shift and a jump-to-end mode for the scrollbar.
// Every operation runs on the host's UI thread.
#pragma once

#include "platform/gui/Controls.h"

// Where the handle lies and what a pointer position means, in the slider's own pixels.
struct QelSliderGeometry {
    long controlTop = 0;     // the control's top in window pixels
    long handleHeight = 0;   // of the handle bitmap (0 without one)
    long range = 0;          // the handle's travel: iMaxPos - iMinPos
    long minPos = 0;         // the handle's highest top inside the control
    long maxPos = 0;         // the handle's lowest bottom inside the control
    bool zeroAtTop = false;  // style 0x20; otherwise 0x40 (value 1 at the top)

    // Top of the handle inside the control. A value that is not a number draws as 0; values outside
    // 0..1 draw at the nearer end of the track.
    long handleTop(float value) const;
    // The pointer line that maps to a value (the handle's centre line minus one pixel).
    long centreLine() const { return controlTop + handleHeight / 2 - 1; }
    // The value under window pixel row v with grab offset g; unclamped. Only meaningful when range > 0.
    float valueAt(long v, long g) const;
};

class QelVerticalSliderLearnable : public CVerticalSlider {
public:
    QelVerticalSliderLearnable(const CRect& size, CControlListener* listener, long tag, long iMinPos, long iMaxPos,
                               CBitmap* handle, CBitmap* background, CPoint& offset, long style);

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

    void setActive(bool on) {
        if (on == active) return;
        active = on;
        setDirty(true);
    }
    bool isActive() const { return active; }
    const QelSliderGeometry& geometry() const { return geom; }

    CBitmap* windowBackground = nullptr;  // owned by the editor
    bool active = true;
    CBitmap* inactiveBackground = nullptr;  // owned by the editor
    bool jumpToEnd = false;

private:
    void drag(CDrawContext* context, CPoint& where, long clickButtons, long grab);

    QelSliderGeometry geom;
};
