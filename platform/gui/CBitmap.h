// A picture: one of the plug-in's own PNG resources, looked up by resource number (128..146, 150), or a
// blank picture of a given size. A number without a resource gives a 0 x 0 bitmap that draws nothing.
// UI thread only.
#pragma once

#include "platform/gui/CReferenceCounter.h"
#include "platform/gui/GuiTypes.h"

class CDrawContext;

class CBitmap : public CReferenceCounter {
public:
    // Loads the embedded resource "bmp%05d.png" of that number; 0 x 0 when there is none or it cannot be decoded.
    explicit CBitmap(long resourceID);
    // A blank (fully transparent) picture of the given size.
    CBitmap(long width, long height);
    ~CBitmap() override;

    // Draws the part of the picture that starts at offset into rect (rect's size, clipped to rect).
    // Pictures carry alpha, so draw and drawTransparent both blend over what is there.
    virtual void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0));
    virtual void drawTransparent(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0));
    // As draw, with the whole picture faded by alpha (0..255).
    virtual void drawAlphaBlend(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0),
                                unsigned char alpha = 128);

    // The size of the embedded picture of that number, read from its header without decoding it; false (and
    // 0 x 0) when there is none or its header is not a picture's.
    static bool resourceSize(long resourceID, long& width, long& height);

    long getWidth() const { return width; }
    long getHeight() const { return height; }
    long getResourceID() const { return resourceID; }
    bool isLoaded() const { return surface != nullptr; }

    // The back end's picture (a cairo surface); null for a 0 x 0 bitmap. For the drawing back end only.
    void* getHandle() const { return surface; }

private:
    long resourceID = 0;
    long width = 0;
    long height = 0;
    void* surface = nullptr;
};

// The embedded resource of that number as PNG bytes; false when there is none. Defined by the resources
// library generated at build time.
bool findEmbeddedResource(long resourceID, const unsigned char** data, unsigned long* size);
