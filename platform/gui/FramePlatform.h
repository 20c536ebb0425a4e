// The frame's back end (toolkit internal): where the frame draws (a back buffer image), how that reaches the
// screen, and where events and pointer state come from. Two implementations: the offscreen image (tests,
// snapshots) and the X11 child window. Neither Xlib nor cairo types appear here.
#pragma once

#include "platform/gui/GuiTypes.h"

class CFrame;

class FramePlatform {
public:
    FramePlatform(long width, long height);
    virtual ~FramePlatform();
    FramePlatform(const FramePlatform&) = delete;
    FramePlatform& operator=(const FramePlatform&) = delete;

    virtual bool isOpen() const { return backBuffer != nullptr; }
    // A new cairo context (opaque) on the back buffer; the caller destroys it (cairoDestroyContext).
    void* createBackBufferContext() const;
    // Shows the back buffer's area on screen (nothing offscreen).
    virtual void present(const CRect& /*area*/) {}
    // Reads pending window events and hands them to the frame (nothing offscreen).
    virtual void pumpEvents(CFrame& /*frame*/) {}
    // Pointer state for drag loops; offscreen: no button, the last click position.
    virtual long mouseButtons() { return 0; }
    virtual CPoint mouseLocation() { return lastClick; }
    // A text field starts editing: the window wants the keyboard.
    virtual void takeKeyboardFocus() {}
    // The host window this back end sits in, or null.
    virtual void* hostWindow() const { return nullptr; }

    void setLastClick(const CPoint& where) { lastClick = where; }
    bool writeBackBuffer(const char* pngPath) const;
    long getWidth() const { return width; }
    long getHeight() const { return height; }

protected:
    void* backBuffer = nullptr;  // cairo image surface
    long width;
    long height;
    CPoint lastClick;
};

// The X11 back end: a child window of the host's window (an X window id passed as a pointer). Null when no
// display can be opened or the window cannot be made; the frame then falls back to the offscreen image.
FramePlatform* createX11Platform(void* parentWindow, long width, long height);
