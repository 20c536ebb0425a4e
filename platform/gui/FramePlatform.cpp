#include "platform/gui/FramePlatform.h"

#include "platform/gui/cairoGlue.h"

FramePlatform::FramePlatform(long width, long height) : width(width), height(height) {
    // A frame of 0 pixels still gets a (1 x 1) image so that drawing calls have somewhere to go.
    backBuffer = cairoCreateImage(width > 0 ? width : 1, height > 0 ? height : 1, kBlackCColor);
}

FramePlatform::~FramePlatform() { cairoDestroySurface(backBuffer); }

void* FramePlatform::createBackBufferContext() const { return backBuffer ? cairoCreateContext(backBuffer) : nullptr; }

bool FramePlatform::writeBackBuffer(const char* pngPath) const {
    return backBuffer && pngPath && cairoWritePNG(backBuffer, pngPath);
}
