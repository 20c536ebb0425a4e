// Bitmaps decoded from the embedded PNG resources into cairo image surfaces.
#include <cairo.h>

#include <cstring>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"

namespace {

// Read cursor over an embedded PNG, handed to cairo's stream decoder; readBytes never moves pos
// past size.
struct ByteReader {
    const unsigned char* data;
    unsigned long size;
    unsigned long pos;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<ByteReader*>(closure);
    // Written as size - pos so the test cannot overflow; when fewer than length bytes remain, the
    // read fails and the whole decode fails with it.
    if (length > r->size - r->pos) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

void paintPart(CDrawContext* context, cairo_surface_t* surface, const CRect& rect, const CPoint& offset, double alpha) {
    if (!context || !surface || rect.isEmpty()) return;
    auto* cr = static_cast<cairo_t*>(context->getSystemContext());
    if (!cr) return;
    // The rectangle is in window pixels; the context's offset shifts it into the context's own
    // coordinates.
    const double x = static_cast<double>(rect.left + context->offset.h);
    const double y = static_cast<double>(rect.top + context->offset.v);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, static_cast<double>(rect.width()), static_cast<double>(rect.height()));
    cairo_clip(cr);
    // The surface is placed so that its point offset lands on the rectangle's top left; for
    // example, offset (0, 40) with rect.top 100 puts image row 40 at y 100, and the clip keeps
    // painting inside the rectangle.
    cairo_set_source_surface(cr, surface, x - static_cast<double>(offset.h), y - static_cast<double>(offset.v));
    // Nearest-pixel sampling: pictures are drawn 1:1, never smoothed.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // drawAlphaBlend passes alpha / 255, so 128 paints at about 0.5; 255 gives 1.0 and a plain
    // paint.
    if (alpha >= 1.0)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

CBitmap::CBitmap(long resourceID) : resourceID(resourceID) {
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    // A missing resource or a failed decode leaves the bitmap with no surface.
    if (!findEmbeddedResource(resourceID, &data, &size)) return;
    ByteReader reader{data, size, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    // On failure cairo returns an error surface rather than null, so it still has to be destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    surface = s;
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
}

bool CBitmap::resourceSize(long resourceID, long& w, long& h) {
    w = 0;
    h = 0;
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    // Reads the size from the PNG header without decoding; 24 bytes cover the 8-byte signature,
    // the header chunk's length and type, then width and height.
    if (!findEmbeddedResource(resourceID, &data, &size) || size < 24) return false;
    // The signature, then the header chunk: its length (13), its type, width and height (big-endian).
    static constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (std::memcmp(data, kStart, sizeof kStart) != 0) return false;
    auto word = [&](int at) {
        return (static_cast<long>(data[at]) << 24) | (static_cast<long>(data[at + 1]) << 16) |
               (static_cast<long>(data[at + 2]) << 8) | static_cast<long>(data[at + 3]);
    };
    const long width = word(16);
    const long height = word(20);
    // PNG dimensions must lie in 1..0x7FFFFFFF; any other value is reported as no size.
    if (width < 1 || height < 1 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return false;
    w = width;
    h = height;
    return true;
}

CBitmap::CBitmap(long w, long h) {
    // A size below 1 in either direction creates no surface.
    if (w < 1 || h < 1) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    surface = s;
    width = w;
    height = h;
}

CBitmap::~CBitmap() {
    if (surface) cairo_surface_destroy(static_cast<cairo_surface_t*>(surface));
}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset) {
    paintPart(context, static_cast<cairo_surface_t*>(surface), rect, offset, 1.0);
}

void CBitmap::drawTransparent(CDrawContext* context, const CRect& rect, const CPoint& offset) {
    // Paints exactly as draw does; transparent pixels come from the surface's own alpha channel
    // under cairo's default compositing.
    paintPart(context, static_cast<cairo_surface_t*>(surface), rect, offset, 1.0);
}

void CBitmap::drawAlphaBlend(CDrawContext* context, const CRect& rect, const CPoint& offset, unsigned char alpha) {
    paintPart(context, static_cast<cairo_surface_t*>(surface), rect, offset, alpha / 255.0);
}
