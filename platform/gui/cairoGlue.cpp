/*
 * Thin wrappers that let code without cairo create, read, save and destroy cairo image surfaces
 * and contexts through void pointers. A surface comes from cairoCreateImage already painted with
 * its background colour. The pixel readers accept only ARGB32 image surfaces, and they flush
 * before touching the raw memory so that drawing still pending in cairo is in it. Null pointers
 * give null, false, a transparent colour or no action instead of reaching cairo.
 */
#include "platform/gui/cairoGlue.h"

#include <cairo.h>

void* cairoCreateImage(long width, long height, CColor color) {
    // Zero or negative sizes give null before cairo is asked, so callers can treat null as "no
    // surface".
    if (width < 1 || height < 1) return nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    // A failed cairo_image_surface_create still returns an error surface object, which has to be
    // destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    // SOURCE writes the colour, alpha included, straight into every pixel instead of compositing
    // it over what the surface held.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

void cairoDestroySurface(void* surface) {
    if (surface) cairo_surface_destroy(static_cast<cairo_surface_t*>(surface));
}

void* cairoCreateContext(void* surface) {
    if (!surface) return nullptr;
    return cairo_create(static_cast<cairo_surface_t*>(surface));
}

void cairoDestroyContext(void* context) {
    if (context) cairo_destroy(static_cast<cairo_t*>(context));
}

bool cairoWritePNG(void* surface, const char* path) {
    if (!surface || !path) return false;
    return cairo_surface_write_to_png(static_cast<cairo_surface_t*>(surface), path) == CAIRO_STATUS_SUCCESS;
}

unsigned char* cairoImagePixels(void* surface, long* stride) {
    auto* s = static_cast<cairo_surface_t*>(surface);
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    // Flushes pending drawing into the memory before its address and stride are handed out.
    cairo_surface_flush(s);
    *stride = cairo_image_surface_get_stride(s);
    return cairo_image_surface_get_data(s);
}

CColor cairoPixel(void* surface, long x, long y) {
    auto* s = static_cast<cairo_surface_t*>(surface);
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return kTransparentCColor;
    // Without the flush, drawing still queued in cairo might not be in the pixels read below.
    cairo_surface_flush(s);
    const long w = cairo_image_surface_get_width(s);
    const long h = cairo_image_surface_get_height(s);
    if (x < 0 || y < 0 || x >= w || y >= h) return kTransparentCColor;
    // Rows can be padded, so a row starts at y times the stride, not y times 4 times the width.
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    std::uint32_t px;
    // The pixel is copied out rather than read through a cast, which avoids alignment and aliasing
    // trouble. In the native-endian word, alpha sits in bits 24 to 31, then red, green and blue.
    __builtin_memcpy(&px, row + 4 * x, 4);
    const unsigned a = px >> 24;
    // Undoes premultiplication with rounding: for a = 128 and a stored component of 64, (64*255 +
    // 64) / 128 = 128. A fully transparent pixel gives 0 for every component, which avoids
    // dividing by zero.
    auto un = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
    return CColor{un((px >> 16) & 0xff), un((px >> 8) & 0xff), un(px & 0xff), static_cast<std::uint8_t>(a)};
}
