// Drawing primitives on cairo. Pixel-exact conventions: fills cover [left, right) x [top, bottom); one-pixel
// lines run through pixel centres and include both end pixels.
#include <cairo.h>

#include <cmath>
#include <string>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/MacRoman.h"
#include "platform/gui/cairoGlue.h"

namespace {

cairo_t* C(void* p) { return static_cast<cairo_t*>(p); }

void setColor(cairo_t* cr, const CColor& c) {
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// Text is Liberation Sans (Helvetica's metrics) with fixed rendering options, so that the same text looks
// the same on every machine.
void selectFont(cairo_t* cr, long size, long style) {
    cairo_select_font_face(cr, "Liberation Sans",
                           (style & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           (style & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, static_cast<double>(size));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

CDrawContext::CDrawContext(CFrame* frame, void* cairoContext) : frame(frame) {
    if (cairoContext) {
        cr = cairo_reference(C(cairoContext));
        // A 1-pixel width with square caps makes lineTo cover both end pixels of a line.
        cairo_set_line_width(C(cr), 1.0);
        cairo_set_line_cap(C(cr), CAIRO_LINE_CAP_SQUARE);
        // Applies the default font so that text drawn before any setFont call has a defined face
        // and size.
        selectFont(C(cr), fontSize, fontStyle);
    }
}

CDrawContext::~CDrawContext() {
    // Drops the reference taken in the constructor; the caller's own reference to the cairo
    // context stays valid.
    if (cr) cairo_destroy(C(cr));
}

void CDrawContext::moveTo(const CPoint& point) { penLoc = point; }

void CDrawContext::lineTo(const CPoint& point) {
    if (cr) {
        setColor(C(cr), frameColor);
        // For odd widths the path runs through pixel centres. From (2,3) to (5,3) at width 1, the
        // path goes from (2.5,3.5) to (5.5,3.5), and the square caps extend it by 0.5 at each end,
        // so pixels 2 to 5 are covered.
        const double half = (lineWidth % 2) ? 0.5 : 0.0;
        cairo_move_to(C(cr), penLoc.h + offset.h + half, penLoc.v + offset.v + half);
        cairo_line_to(C(cr), point.h + offset.h + half, point.v + offset.v + half);
        cairo_stroke(C(cr));
    }
    // The pen moves even without a cairo context, so later lineTo calls stay consistent.
    penLoc = point;
}

void CDrawContext::setLineWidth(CCoord width) {
    // Widths below 1 are raised to 1.
    lineWidth = width < 1 ? 1 : width;
    if (cr) cairo_set_line_width(C(cr), static_cast<double>(lineWidth));
}

void CDrawContext::drawRect(const CRect& rect, const CDrawStyle drawStyle) {
    if (!cr || rect.isEmpty()) return;
    if (drawStyle == kDrawFilled || drawStyle == kDrawFilledAndStroked) fillRect(rect);
    if (drawStyle == kDrawStroked || drawStyle == kDrawFilledAndStroked) {
        setColor(C(cr), frameColor);
        const double w = static_cast<double>(lineWidth);
        // The outline is inset by half the width so the stroke stays inside the rectangle. For
        // (0,0,10,10) at width 1, the path is 9x9 at (0.5,0.5), covering pixels 0 to 9.
        cairo_rectangle(C(cr), rect.left + offset.h + w / 2, rect.top + offset.v + w / 2, rect.width() - w,
                        rect.height() - w);
        cairo_stroke(C(cr));
    }
}

void CDrawContext::fillRect(const CRect& rect) {
    if (!cr || rect.isEmpty()) return;
    setColor(C(cr), fillColor);
    // Whole-pixel edges cover [left, right) x [top, bottom) exactly, without antialiased seams.
    cairo_rectangle(C(cr), static_cast<double>(rect.left + offset.h), static_cast<double>(rect.top + offset.v),
                    static_cast<double>(rect.width()), static_cast<double>(rect.height()));
    cairo_fill(C(cr));
}

void CDrawContext::drawEllipse(const CRect& rect, const CDrawStyle drawStyle) {
    if (!cr || rect.isEmpty()) return;
    const double cx = rect.left + offset.h + rect.width() / 2.0;
    const double cy = rect.top + offset.v + rect.height() / 2.0;
    cairo_save(C(cr));
    cairo_translate(C(cr), cx, cy);
    // Scaling turns the unit circle into the ellipse. Restoring right after keeps the path but
    // brings the original transform back, so the stroke width is not stretched by the scale.
    cairo_scale(C(cr), rect.width() / 2.0, rect.height() / 2.0);
    cairo_arc(C(cr), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(C(cr));
    if (drawStyle != kDrawStroked) {
        setColor(C(cr), fillColor);
        // fill_preserve keeps the path so the stroke below can reuse it.
        if (drawStyle == kDrawFilledAndStroked)
            cairo_fill_preserve(C(cr));
        else
            cairo_fill(C(cr));
    }
    if (drawStyle != kDrawFilled) {
        setColor(C(cr), frameColor);
        cairo_stroke(C(cr));
    }
}

void CDrawContext::fillEllipse(const CRect& rect) { drawEllipse(rect, kDrawFilled); }

void CDrawContext::drawPoint(const CPoint& point, CColor color) {
    if (!cr) return;
    setColor(C(cr), color);
    // A 1x1 fill at whole coordinates covers exactly one pixel.
    cairo_rectangle(C(cr), static_cast<double>(point.h + offset.h), static_cast<double>(point.v + offset.v), 1, 1);
    cairo_fill(C(cr));
}

void CDrawContext::setClipRect(const CRect& clip) {
    if (!cr) return;
    // Resetting first makes the new clip replace the old one instead of intersecting with it.
    cairo_reset_clip(C(cr));
    cairo_rectangle(C(cr), static_cast<double>(clip.left + offset.h), static_cast<double>(clip.top + offset.v),
                    static_cast<double>(clip.width()), static_cast<double>(clip.height()));
    cairo_clip(C(cr));
}

CRect& CDrawContext::getClipRect(CRect& clip) const {
    clip = CRect();
    if (cr) {
        double x1, y1, x2, y2;
        cairo_clip_extents(C(cr), &x1, &y1, &x2, &y2);
        // The extents cairo reports are widened to whole pixels and moved back into the caller's
        // coordinates by removing the offset.
        clip = CRect(static_cast<CCoord>(std::floor(x1)) - offset.h, static_cast<CCoord>(std::floor(y1)) - offset.v,
                     static_cast<CCoord>(std::ceil(x2)) - offset.h, static_cast<CCoord>(std::ceil(y2)) - offset.v);
    }
    return clip;
}

void CDrawContext::resetClipRect() {
    if (cr) cairo_reset_clip(C(cr));
}

void CDrawContext::setFillColor(const CColor color) { fillColor = color; }
void CDrawContext::setFrameColor(const CColor color) { frameColor = color; }
void CDrawContext::setFontColor(const CColor color) { fontColor = color; }

void CDrawContext::setFont(CFont fontID, const long size, long style) {
    fontId = fontID;
    // A size of 0 or less falls back to the size fontSizeOf gives for the font ID. The state is
    // kept even without a context.
    fontSize = size > 0 ? size : fontSizeOf(fontID);
    fontStyle = style;
    if (cr) selectFont(C(cr), fontSize, fontStyle);
}

CCoord CDrawContext::getStringWidth(const char* string) {
    if (!cr || !string || !*string) return 0;
    // Strings arrive in MacRoman and cairo's text calls take UTF-8. Null or empty strings give 0
    // above without converting.
    const std::string utf8 = macRomanToUtf8(string);
    cairo_text_extents_t ext;
    cairo_text_extents(C(cr), utf8.c_str(), &ext);
    // Returns the advance, rounded to the nearest pixel.
    return static_cast<CCoord>(std::lround(ext.x_advance));
}

void CDrawContext::drawString(const char* string, const CRect& rect, const short opaque, const CHoriTxtAlign hAlign) {
    if (!cr || rect.isEmpty()) return;
    // The background is filled with the fill colour even when the string is empty.
    if (opaque) fillRect(rect);
    if (!string || !*string) return;
    const std::string utf8 = macRomanToUtf8(string);
    cairo_t* c = C(cr);
    cairo_font_extents_t fe;
    cairo_font_extents(c, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(c, utf8.c_str(), &te);
    const double left = static_cast<double>(rect.left + offset.h);
    const double top = static_cast<double>(rect.top + offset.v);
    double x = left;
    // Centring rounds to a whole pixel: in a 100-pixel rectangle with a 37.4 advance, x = left +
    // round(31.3) = left + 31.
    if (hAlign == kCenterText)
        x = left + std::round((rect.width() - te.x_advance) / 2.0);
    else if (hAlign == kRightText)
        x = left + rect.width() - std::round(te.x_advance);
    // Baseline: the font's ascent and descent centred in the rectangle, on a whole pixel.
    const double y = top + std::round((rect.height() - (fe.ascent + fe.descent)) / 2.0 + fe.ascent);
    cairo_save(c);
    cairo_rectangle(c, left, top, static_cast<double>(rect.width()), static_cast<double>(rect.height()));
    // The clip keeps text inside the rectangle; restore removes it and the colour set below.
    cairo_clip(c);
    setColor(c, fontColor);
    cairo_move_to(c, x, y);
    cairo_show_text(c, utf8.c_str());
    if (fontStyle & kUnderlineFace) {
        // The underline is one pixel high, one pixel below the baseline and as wide as the text's
        // advance.
        cairo_rectangle(c, x, y + 1, te.x_advance, 1);
        cairo_fill(c);
    }
    cairo_restore(c);
}

// Without a frame, the mouse and window queries here return 0, false, nullptr or leave the point
// unchanged.
long CDrawContext::getMouseButtons() { return frame ? frame->getMouseButtons() : 0; }

void CDrawContext::getMouseLocation(CPoint& point) {
    if (frame) point = frame->getMouseLocation();
}

bool CDrawContext::waitDoubleClick() { return frame && frame->lastClickWasDouble(); }

void* CDrawContext::getWindow() const { return frame ? frame->getSystemWindow() : nullptr; }

COffscreenContext::COffscreenContext(CFrame* frame, long width, long height, const CColor backgroundColor)
    : CDrawContext(frame, nullptr), width(width > 0 ? width : 0), height(height > 0 ? height : 0) {
    surface = cairoCreateImage(width, height, backgroundColor);
    // When no surface could be made, cr stays null and every drawing call becomes a no-op.
    if (surface) {
        cr = cairo_create(static_cast<cairo_surface_t*>(surface));
        cairo_set_line_width(C(cr), 1.0);
        cairo_set_line_cap(C(cr), CAIRO_LINE_CAP_SQUARE);
        selectFont(C(cr), fontSize, fontStyle);
    }
}

COffscreenContext::COffscreenContext(CBitmap* bitmap) : CDrawContext(nullptr, nullptr) {
    if (!bitmap || !bitmap->getHandle()) return;
    // Draws into the bitmap itself.
    surface = cairo_surface_reference(static_cast<cairo_surface_t*>(bitmap->getHandle()));
    width = bitmap->getWidth();
    height = bitmap->getHeight();
    cr = cairo_create(static_cast<cairo_surface_t*>(surface));
    cairo_set_line_width(C(cr), 1.0);
    cairo_set_line_cap(C(cr), CAIRO_LINE_CAP_SQUARE);
    selectFont(C(cr), fontSize, fontStyle);
}

COffscreenContext::~COffscreenContext() {
    if (cr) {
        cairo_destroy(C(cr));
        // Nulling cr keeps the base destructor, which runs afterwards, from destroying the context
        // a second time.
        cr = nullptr;
    }
    cairoDestroySurface(surface);
}

void COffscreenContext::copyFrom(CDrawContext* dest, CRect destRect, CPoint srcOffset) {
    if (!dest || !surface || !dest->getSystemContext() || destRect.isEmpty()) return;
    cairo_t* d = C(dest->getSystemContext());
    const double x = static_cast<double>(destRect.left + dest->offset.h);
    const double y = static_cast<double>(destRect.top + dest->offset.v);
    cairo_save(d);
    cairo_rectangle(d, x, y, static_cast<double>(destRect.width()), static_cast<double>(destRect.height()));
    cairo_clip(d);
    // The surface is placed so that its srcOffset pixel lands on destRect's top-left corner. With
    // x = 10 and srcOffset.h = 4, the surface origin is at 6. The clip limits the paint to
    // destRect.
    cairo_set_source_surface(d, static_cast<cairo_surface_t*>(surface), x - srcOffset.h, y - srcOffset.v);
    cairo_paint(d);
    // Restoring brings back dest's earlier source and clip.
    cairo_restore(d);
}

void COffscreenContext::copyTo(CDrawContext* dest, CRect& srcRect, CPoint destOffset) {
    // The destination has srcRect's size, placed at destOffset; srcRect's top-left becomes the
    // source offset.
    CRect destRect(destOffset.h, destOffset.v, destOffset.h + srcRect.width(), destOffset.v + srcRect.height());
    copyFrom(dest, destRect, srcRect.getTopLeft());
}

CColor COffscreenContext::getPixel(long x, long y) const { return cairoPixel(surface, x, y); }

bool COffscreenContext::writePNG(const char* path) const { return cairoWritePNG(surface, path); }
