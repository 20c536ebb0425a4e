// The standard controls: parameter display, text field with in-place editing, sliders, on/off button,
// kick button, splash screen. Each draws in its own rectangle (window pixels) and handles clicks in the
// polling style: mouse() reads the context's buttons and pointer until the button is released, calling
// doIdleStuff once per step so that the window follows the drag.
// UI thread only (setValue/setText/setDirty only record and may be called elsewhere; see CView.h).
#pragma once

#include <string>

#include "platform/gui/CView.h"

// A control that shows its value (or, in CTextEdit, a text) in a font, colours and an alignment, over its
// background bitmap or a filled rectangle.
class CParamDisplay : public CControl {
public:
    CParamDisplay(const CRect& size, CBitmap* background = nullptr, const long style = 0);
    ~CParamDisplay() override = default;

    // Each setter marks the control dirty when the value changes.
    virtual void setFont(CFont fontID);
    CFont getFont() const { return fontID; }
    virtual void setFontColor(CColor color);
    CColor getFontColor() const { return fontColor; }
    virtual void setBackColor(CColor color);
    CColor getBackColor() const { return backColor; }
    virtual void setFrameColor(CColor color);
    CColor getFrameColor() const { return frameColor; }
    virtual void setShadowColor(CColor color);
    CColor getShadowColor() const { return shadowColor; }
    virtual void setHoriAlign(CHoriTxtAlign hAlign);
    CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
    // kShadowText, k3DIn, k3DOut, kNoTextStyle, kNoDrawStyle, kDoubleClickStyle (text fields), kNoFrame.
    virtual void setStyle(long val);
    long getStyle() const { return style; }
    virtual void setTxtFace(CTxtFace face);
    CTxtFace getTxtFace() const { return txtFace; }
    // True (default): text is drawn without filling its rectangle first.
    virtual void setTextTransparency(bool val) { bTextTransparencyEnabled = val; }
    bool getTextTransparency() const { return bTextTransparencyEnabled; }

    // How the value becomes text; default "%2.2f".
    using StringConvert = void (*)(float value, char* string);
    void setStringConvert(StringConvert convert) { stringConvert = convert; }

    // Background (bitmap from the back offset, else fill with backColor and frame unless kNoFrame or 3D),
    // then the value's text. Clears the dirty flag.
    void draw(CDrawContext* context) override;

protected:
    // Draws background and string (Mac Roman) in the control's rectangle; newBack replaces the background
    // bitmap for this drawing.
    void drawText(CDrawContext* context, const char* string, CBitmap* newBack = nullptr);

    StringConvert stringConvert = nullptr;
    CHoriTxtAlign horiTxtAlign = kCenterText;
    long style = 0;
    CFont fontID = kNormalFontSmall;
    CTxtFace txtFace = kNormalFace;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CColor shadowColor = kRedCColor;
    bool bTextTransparencyEnabled = true;
};

// A text field with in-place editing of our own. The text is Mac Roman, at most 255 bytes.
// A left click starts editing (only on a double click with kDoubleClickStyle): the field takes the focus
// and the keyboard, shows a caret, and takes printable characters (converted to Mac Roman; characters
// without a Mac Roman form are dropped), Backspace, Delete, Left/Right, Home/End. Return, Enter, Tab or a
// click outside the field commit: the text is taken and the listener's valueChanged is called. Escape
// cancels: the text before editing stays and the listener is not called. Both end through looseFocus().
class CTextEdit : public CParamDisplay {
public:
    static constexpr long kMaxTextLength = 255;

    CTextEdit(const CRect& size, CControlListener* listener, long tag, const char* txt = nullptr,
              CBitmap* background = nullptr, const long style = 0);
    ~CTextEdit() override;

    // Mac Roman text, cut to 255 bytes; null means empty. Marks dirty when it changes.
    virtual void setText(const char* txt);
    // Copies the text (at most 255 bytes and a NUL) into txt, which holds at least 256 bytes.
    virtual void getText(char* txt) const;
    const char* getTextPointer() const { return text; }

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;
    long onKeyDown(VstKeyCode& keyCode) override;
    // Starts editing (the frame's focus view).
    void takeFocus(CDrawContext* context = nullptr) override;
    // Ends editing: commits (listener notified) unless the edit was cancelled with Escape.
    void looseFocus(CDrawContext* context = nullptr) override;

    bool isEditing() const { return editing; }
    // While editing: the text being typed and the caret (byte index into it).
    const std::string& getEditText() const { return editText; }
    long getCaret() const { return caret; }

protected:
    char text[kMaxTextLength + 1] = {};
    std::string editText;
    long caret = 0;
    bool editing = false;
    bool cancelled = false;
};

// A slider whose handle bitmap moves over its background between two pixel positions.
// Horizontal or vertical by style (kHorizontal/kVertical); kLeft/kRight or kTop/kBottom say where the
// minimum (value 0) lies. Mouse: left drag moves the value, keeping the handle under the pointer where the
// click grabbed it (else centring it on the pointer); with shift the value moves a tenth as fast, measured
// from where shift was pressed; Ctrl-click (kControl) sets the default value. A drag is bracketed by
// beginEdit/endEdit.
class CSlider : public CControl {
public:
    // iMinPos/iMaxPos: the range of the handle's top (left) edge in window pixels.
    CSlider(const CRect& size, CControlListener* listener, long tag, long iMinPos, long iMaxPos, CBitmap* handle,
            CBitmap* background, const CPoint& offset = CPoint(0, 0), const long style = kLeft | kHorizontal);
    ~CSlider() override;  // releases the handle bitmap

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

    void setDrawTransparentHandle(bool val) { bDrawTransparentEnabled = val; }
    bool getDrawTransparentHandle() const { return bDrawTransparentEnabled; }
    void setFreeClick(bool val) { bFreeClick = val; }
    bool getFreeClick() const { return bFreeClick; }
    // The handle's offset inside the control (the handle moves from there).
    void setOffsetHandle(const CPoint& val);
    const CPoint& getOffsetHandle() const { return offsetHandle; }
    // Takes a reference to the new handle and releases the old one; width and height follow the bitmap.
    virtual void setHandle(CBitmap* handle);
    CBitmap* getHandle() const { return pHandle; }
    long getStyle() const { return style; }
    void setStyle(long val) { style = val; }
    // Background offset: the point of the background bitmap drawn at the control's top left.
    const CPoint& getOffset() const { return offset; }
    void setOffset(const CPoint& val) { offset = val; }

protected:
    CPoint offset;        // background offset
    CPoint offsetHandle;  // handle offset inside the control
    CBitmap* pHandle = nullptr;
    long style = 0;
    CCoord widthOfSlider = 0;   // handle width
    CCoord heightOfSlider = 0;  // handle height
    CCoord rangeHandle = 0;     // iMaxPos - iMinPos
    CCoord minPos = 0;          // iMinPos relative to the control (top or left)
    CCoord maxPos = 0;          // minPos + rangeHandle + handle height (or width)
    CCoord widthControl = 0;
    CCoord heightControl = 0;
    float zoomFactor = 10.f;  // shift slows the drag down by this factor
    bool bDrawTransparentEnabled = true;
    bool bFreeClick = true;
};

// A vertical slider; by default its minimum is at the bottom.
class CVerticalSlider : public CSlider {
public:
    CVerticalSlider(const CRect& size, CControlListener* listener, long tag, long iMinPos, long iMaxPos,
                    CBitmap* handle, CBitmap* background, const CPoint& offset = CPoint(0, 0),
                    const long style = kBottom);
};

// A horizontal slider; by default its minimum is at the left.
class CHorizontalSlider : public CSlider {
public:
    CHorizontalSlider(const CRect& size, CControlListener* listener, long tag, long iMinPos, long iMaxPos,
                      CBitmap* handle, CBitmap* background, const CPoint& offset = CPoint(0, 0),
                      const long style = kLeft);
};

// Two images stacked vertically (off, on), each as high as the control; a left click toggles the value
// between 0 and 1 and notifies the listener.
class COnOffButton : public CControl {
public:
    enum { kPreListenerUpdate = 0, kPostListenerUpdate = 1 };
    COnOffButton(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                 long style = kPreListenerUpdate);
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

protected:
    long style = kPreListenerUpdate;
};

// A momentary button: two images stacked (at rest, pressed) from the offset downwards, heightOfOneImage
// apart. A left press is tracked until release between beginEdit and endEdit: value 1 while the pointer is
// inside (edges inclusive), back to the entry value outside, the listener notified at each change; at the
// end value 0 and a last notification.
class CKickButton : public CControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                const CPoint& offset = CPoint(0, 0));
    CKickButton(const CRect& size, CControlListener* listener, long tag, CCoord heightOfOneImage, CBitmap* background,
                const CPoint& offset = CPoint(0, 0));
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

    CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    void setHeightOfOneImage(CCoord h) { heightOfOneImage = h; }
    const CPoint& getOffset() const { return offset; }

protected:
    CPoint offset;
    CCoord heightOfOneImage = 0;
    float fEntryState = 0.f;
};

// A picture shown over the window as the frame's modal view. Hidden (value 0), the control's rectangle is
// the small area that opens it; a left click there shows the picture in toDisplay (the control takes that
// rectangle and becomes modal); any click while shown hides it again and gives the old rectangle back.
class CSplashScreen : public CControl {
public:
    CSplashScreen(const CRect& size, CControlListener* listener, long tag, CBitmap* background, CRect& toDisplay,
                  CPoint& offset);
    // While shown: the picture from offset in the control's rectangle. Hidden: nothing.
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;
    // Hides the picture if shown (as a closing click does, without a listener call).
    virtual void unSplash();

    const CRect& getDisplayRect() const { return toDisplay; }

protected:
    CRect toDisplay;  // where the picture is shown
    CRect keepSize;   // the small area, kept while shown
    CPoint offset;    // point of the picture drawn at toDisplay's top left
};
