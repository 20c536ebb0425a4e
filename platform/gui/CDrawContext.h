// Drawing context: what a view draws with (colours, lines, rectangles, text, pictures) and where a view's
// mouse handler asks for the pointer and its buttons while it tracks a drag (polling style: a control's
// mouse() loops on getMouseButtons/getMouseLocation until the button is released).
// Coordinates are window pixels. Strings are Mac Roman bytes (the settings record's encoding); the context
// converts them for drawing. UI thread only.
#pragma once

#include "platform/gui/CReferenceCounter.h"
#include "platform/gui/GuiTypes.h"

class CFrame;
class CBitmap;

// Where the pointer is and which buttons are held, for drag loops. The X11 back end answers from the events
// of its window; tests install a scripted source (ScriptedPointer.h) on the frame.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    // Button and modifier bits (kLButton ... kApple) held now.
    virtual long buttons() = 0;
    // Pointer position in window pixels. A scripted source advances one step per call.
    virtual CPoint location() = 0;
};

class CDrawContext : public CReferenceCounter {
public:
    // Draws into the back end's cairo context (passed as an opaque pointer; the context takes a reference of
    // its own). frame may be null (then the mouse queries answer 0 and the last position).
    CDrawContext(CFrame* frame, void* cairoContext);
    ~CDrawContext() override;

    // Lines: moveTo/lineTo draw one-pixel lines in the frame colour through pixel centres.
    void moveTo(const CPoint& point);
    void lineTo(const CPoint& point);
    CPoint getPenPosition() const { return penLoc; }
    void setLineWidth(CCoord width);
    CCoord getLineWidth() const { return lineWidth; }

    // Rectangles: drawRect outlines the pixels inside rect (frame colour), fillRect fills rect (fill colour).
    void drawRect(const CRect& rect, const CDrawStyle drawStyle = kDrawStroked);
    void fillRect(const CRect& rect);
    void drawEllipse(const CRect& rect, const CDrawStyle drawStyle = kDrawStroked);
    void fillEllipse(const CRect& rect);
    void drawPoint(const CPoint& point, CColor color);

    // Clip (window pixels); reset gives the whole surface.
    void setClipRect(const CRect& clip);
    CRect& getClipRect(CRect& clip) const;
    void resetClipRect();

    void setFillColor(const CColor color);
    CColor getFillColor() const { return fillColor; }
    void setFrameColor(const CColor color);
    CColor getFrameColor() const { return frameColor; }
    void setFontColor(const CColor color);
    CColor getFontColor() const { return fontColor; }

    // Selects a standard font; size 0 takes the font's own size (fontSizeOf), style is a CTxtFace mask.
    void setFont(CFont fontID, const long size = 0, long style = 0);
    CFont getFont() const { return fontId; }
    long getFontSize() const { return fontSize; }
    long getFontStyle() const { return fontStyle; }

    // Width in pixels of a Mac Roman string in the current font (rounded to the nearest pixel).
    CCoord getStringWidth(const char* string);
    // Draws a Mac Roman string in rect (clipped to it), vertically centred, aligned as asked, in the font
    // colour. opaque: fill rect with the fill colour first.
    void drawString(const char* string, const CRect& rect, const short opaque = false,
                    const CHoriTxtAlign hAlign = kCenterText);

    // Mouse: buttons held now (kLButton ...) and the pointer position (window pixels).
    long getMouseButtons();
    void getMouseLocation(CPoint& point);
    // True when the click being handled completed a double click.
    bool waitDoubleClick();

    CFrame* getFrame() const { return frame; }
    // The host window the frame sits in (as given to CFrame), or null.
    void* getWindow() const;
    // The back end's cairo context; for the toolkit's own drawing code.
    void* getSystemContext() const { return cr; }

    // Offset added to every coordinate (for drawing into a picture of a part of the window).
    CPoint offset;

protected:
    void* cr = nullptr;
    CFrame* frame = nullptr;
    CPoint penLoc;
    CCoord lineWidth = 1;
    CColor fillColor = kWhiteCColor;
    CColor frameColor = kBlackCColor;
    CColor fontColor = kWhiteCColor;
    CFont fontId = kSystemFont;
    long fontSize = 12;
    long fontStyle = 0;
};

// A picture to draw into away from the screen, then copy to another context: flicker-free drawing of
// composite controls.
class COffscreenContext : public CDrawContext {
public:
    // A width x height picture filled with backgroundColor; frame may be null.
    COffscreenContext(CFrame* frame, long width, long height, const CColor backgroundColor = kBlackCColor);
    // A picture holding a copy of the bitmap.
    explicit COffscreenContext(CBitmap* bitmap);
    ~COffscreenContext() override;

    // Copies the picture part starting at srcOffset into destRect of dest.
    void copyFrom(CDrawContext* dest, CRect destRect, CPoint srcOffset = CPoint(0, 0));
    // Copies srcRect of the picture into dest with its top left at destOffset.
    void copyTo(CDrawContext* dest, CRect& srcRect, CPoint destOffset = CPoint(0, 0));

    long getWidth() const { return width; }
    long getHeight() const { return height; }
    // Colour of one pixel (tests); alpha 0 outside.
    CColor getPixel(long x, long y) const;
    // Writes the picture as PNG; false on failure.
    bool writePNG(const char* path) const;

private:
    void* surface = nullptr;
    long width = 0;
    long height = 0;
};
