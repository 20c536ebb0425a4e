/*
 * Draws a control's value as text. draw formats value through stringConvert, or as "%2.2f" when
 * none is set, and hands the string to drawText. drawText paints the background bitmap, or the
 * fill colour and frame, then optional 3D edges, then an optional shadow and the text, and finally
 * clears the dirty state. Each setter marks the view dirty only when the setting actually changes,
 * so the next idle redraws it. Style bits decide which parts are drawn.
 */
#include <cstdio>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/Controls.h"

CParamDisplay::CParamDisplay(const CRect& size, CBitmap* background, const long style)
    : CControl(size, nullptr, 0, background), style(style) {}

void CParamDisplay::setFont(CFont val) {
    // Comparing before assigning means an unchanged setting causes no repaint.
    if (fontID != val) setDirty(true);
    fontID = val;
}

void CParamDisplay::setFontColor(CColor val) {
    if (fontColor != val) setDirty(true);
    fontColor = val;
}

void CParamDisplay::setBackColor(CColor val) {
    if (backColor != val) setDirty(true);
    backColor = val;
}

void CParamDisplay::setFrameColor(CColor val) {
    if (frameColor != val) setDirty(true);
    frameColor = val;
}

void CParamDisplay::setShadowColor(CColor val) {
    if (shadowColor != val) setDirty(true);
    shadowColor = val;
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign val) {
    if (horiTxtAlign != val) setDirty(true);
    horiTxtAlign = val;
}

void CParamDisplay::setStyle(long val) {
    if (style != val) setDirty(true);
    style = val;
}

void CParamDisplay::setTxtFace(CTxtFace val) {
    if (txtFace != val) setDirty(true);
    txtFace = val;
}

void CParamDisplay::draw(CDrawContext* context) {
    char string[256];
    if (stringConvert)
        stringConvert(value, string);
    else
        std::snprintf(string, sizeof string, "%2.2f", static_cast<double>(value));
    drawText(context, string);
}

void CParamDisplay::drawText(CDrawContext* context, const char* string, CBitmap* newBack) {
    if (style & kNoDrawStyle) {
        // Nothing is drawn, but dirtiness is still cleared, so CControl's comparison against the
        // last drawn value stops reporting this view.
        setDirty(false);
        return;
    }
    // newBack replaces the view's own background for this one draw.
    CBitmap* back = newBack ? newBack : pBackground;
    if (back) {
        if (bTransparencyEnabled)
            back->drawTransparent(context, size, backOffset);
        else
            back->draw(context, size, backOffset);
    } else if (!bTransparencyEnabled) {
        context->setFillColor(backColor);
        context->fillRect(size);
        // The plain frame is drawn only when no 3D style and no kNoFrame is set.
        if (!(style & (k3DIn | k3DOut | kNoFrame))) {
            context->setFrameColor(frameColor);
            context->drawRect(size);
        }
    }
    if (style & (k3DIn | k3DOut)) {
        // Edge lines: light and dark sides swap between "in" and "out".
        const CColor topLeft = (style & k3DIn) ? backColor : frameColor;
        const CColor bottomRight = (style & k3DIn) ? frameColor : backColor;
        context->setFrameColor(topLeft);
        // Lines are drawn at right-1 and bottom-1 so the edges stay inside the view's rectangle.
        context->moveTo(CPoint(size.left, size.bottom - 1));
        context->lineTo(CPoint(size.left, size.top));
        context->lineTo(CPoint(size.right - 1, size.top));
        context->setFrameColor(bottomRight);
        context->moveTo(CPoint(size.right - 1, size.top + 1));
        context->lineTo(CPoint(size.right - 1, size.bottom - 1));
        context->lineTo(CPoint(size.left + 1, size.bottom - 1));
    }
    // An empty or null string skips text drawing entirely.
    if (!(style & kNoTextStyle) && string && *string) {
        context->setFont(fontID, 0, txtFace);
        context->setFillColor(backColor);  // behind opaque text
        if (style & kShadowText) {
            CRect shadow = size;
            // The shadow is the same text moved one pixel right and down, drawn first so the main
            // text lies over it.
            shadow.offset(1, 1);
            context->setFontColor(shadowColor);
            context->drawString(string, shadow, !bTextTransparencyEnabled, horiTxtAlign);
        }
        context->setFontColor(fontColor);
        context->drawString(string, size, !bTextTransparencyEnabled, horiTxtAlign);
    }
    setDirty(false);
}
