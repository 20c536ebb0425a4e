// The editor's window: a view holding the other views, drawn on a background bitmap.
//
// Back ends: with a system window (the X11 window id the host passes to effEditOpen, as a pointer) the frame
// opens an X11 child window of it and draws with cairo through a back buffer; with none it draws into an
// offscreen image (tests, snapshots). Either way, events are pumped and dirty views redrawn only in idle(),
// which the editor calls from the host's UI thread; an expose only marks a rectangle for redrawing.
//
// Clicks go to the modal view when there is one, else to the topmost (last added) view whose mouseable area
// holds the point. A click outside a text field that is being edited first ends that edit.
// UI thread only.
#pragma once

#include <vector>

#include "platform/gui/CView.h"

class AEffGUIEditor;
class PointerSource;
class FramePlatform;

class CFrame : public CView {
public:
    // size: the window rectangle (its width and height make the window); systemWindow: the host's parent
    // window or null for the offscreen back end; editor: told about begin/end of edits (may be null).
    CFrame(const CRect& size, void* systemWindow, AEffGUIEditor* editor);
    // Releases every view still held (forget), then closes the window.
    ~CFrame() override;

    // True while the window (or the offscreen image) exists.
    bool isOpen() const;

    // Views: the frame takes over the caller's reference; removeView forgets it unless told not to.
    bool addView(CView* view);
    bool removeView(CView* view, const bool withForget = true);
    bool removeAll(const bool withForget = true);
    bool isChild(CView* view) const;
    long getNbViews() const { return static_cast<long>(views.size()); }
    CView* getView(long index) const;
    // Topmost view whose mouseable area holds where, or null.
    CView* getViewAt(const CPoint& where) const;

    // The modal view gets every click. Refused (false) while another modal view is set; null removes it.
    bool setModalView(CView* view);
    CView* getModalView() const { return modalView; }

    // The view that gets keys first (a text field being edited).
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }

    // Start and end of a user gesture on a parameter; passed to the editor (and from there to the host).
    void beginEdit(long index);
    void endEdit(long index);

    // Redraws what is dirty: marked rectangles (background and the views over them) and dirty views, then
    // shows the result. Also run by drag loops once per step (CView::doIdleStuff).
    void doIdleStuff();
    // The editor's idle: pumps the window's events (X11), then doIdleStuff.
    void idle();
    // Marks a rectangle (window pixels) for redrawing at the next idle; the frame's dirty flag marks it all.
    void invalidRect(const CRect& rect);
    void setDirty(const bool val = true) override;
    bool isDirty() const override;

    // Draws the whole frame (background and every view) into context.
    void draw(CDrawContext* context) override;
    // Dispatches a click (window pixels) as described above.
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;
    // Keys: offered to the focus view; 1 handled, -1 not.
    long onKeyDown(VstKeyCode& keyCode) override;
    long onKeyUp(VstKeyCode& keyCode) override;

    // Toolkit events, as the X11 mapping table or a test produces them: a press with buttons (kLButton ...,
    // modifiers, kDoubleClick) at where. Builds a context on the back buffer, calls mouse(), then redraws what
    // the click changed.
    void onMouseDown(const CPoint& where, long buttons);
    // A key typed into the window: offered to the focus view, then to the editor (onKeyDown/onKeyUp).
    void onKeyEvent(VstKeyCode& keyCode, bool down);

    AEffGUIEditor* getEditor() const { return editor; }
    void* getSystemWindow() const { return systemWindow; }

    // Pointer queries of drag loops: from the installed source when there is one (tests), else from the
    // back end. The frame does not own the source.
    void setPointerSource(PointerSource* source) { pointerSource = source; }
    long getMouseButtons();
    CPoint getMouseLocation();
    // Whether the press being handled completed a double click.
    bool lastClickWasDouble() const { return doubleClick; }

    // Draws the whole frame into a fresh image and writes it as PNG (snapshots, tests); false on failure.
    bool writeSnapshot(const char* pngPath);
    // Writes what the back buffer holds now (what the window shows) as PNG; false on failure.
    bool writeBackBuffer(const char* pngPath);

    // The back end (X11 or offscreen); toolkit internals and tests only.
    FramePlatform* getPlatform() const { return platform; }

private:
    void redrawInto(CDrawContext* context, const CRect& area);
    void commitEditingFocus(CDrawContext* context, const CPoint& where);

    AEffGUIEditor* editor = nullptr;
    void* systemWindow = nullptr;
    FramePlatform* platform = nullptr;
    PointerSource* pointerSource = nullptr;
    std::vector<CView*> views;
    CView* modalView = nullptr;
    CView* focusView = nullptr;
    CRect invalidArea;
    bool doubleClick = false;
    bool inIdle = false;
};
