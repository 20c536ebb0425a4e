// The few cairo operations that toolkit files without cairo need, behind opaque pointers
// (only platform/gui/cairo* files include cairo).
#pragma once

#include "platform/gui/GuiTypes.h"

// An ARGB image of width x height filled with color; null on failure.
void* cairoCreateImage(long width, long height, CColor color);
void cairoDestroySurface(void* surface);
void* cairoCreateContext(void* surface);
void cairoDestroyContext(void* context);
bool cairoWritePNG(void* surface, const char* path);
// The pixels of an ARGB image surface (native-endian 32-bit words, premultiplied) after a flush; null when
// the surface is not such an image.
unsigned char* cairoImagePixels(void* surface, long* stride);
// Colour of one pixel of an image surface (alpha 0 outside).
CColor cairoPixel(void* surface, long x, long y);
