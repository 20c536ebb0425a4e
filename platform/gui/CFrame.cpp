/*
 * Keeps the editor window's child views in a vector whose order is both the drawing order and,
 * reversed, the hit-test order, and tracks one modal view and one focus view next to an
 * accumulated invalid rectangle. Input arrives through idle(), which pumps the platform's events,
 * or through onMouseDown and onKeyEvent. Each click is dispatched by mouse() with a drawing
 * context on the back buffer and redrawn straight away. doIdleStuff collects the marked area and
 * every dirty view's rectangle, merges overlapping ones, and repaints each through redrawInto:
 * background first, then the views, then the modal view. It then presents their bounding
 * rectangle. The platform object is made in the constructor and deleted in the destructor only
 * after every view has been removed.
 */
#include "platform/gui/CFrame.h"

#include <algorithm>

#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/FramePlatform.h"
#include "platform/gui/cairoGlue.h"

namespace {

// A drawing context on the frame's back buffer, released when it leaves scope.
class BackBufferContext {
public:
    BackBufferContext(CFrame* frame, FramePlatform* platform) {
        void* cr = platform ? platform->createBackBufferContext() : nullptr;
        context = new CDrawContext(frame, cr);
        cairoDestroyContext(cr);  // the context holds its own reference
    }
    // Drops the single reference this wrapper took with forget; copying is deleted above so that
    // reference is dropped exactly once.
    ~BackBufferContext() { context->forget(); }
    BackBufferContext(const BackBufferContext&) = delete;
    BackBufferContext& operator=(const BackBufferContext&) = delete;
    CDrawContext* get() const { return context; }

private:
    CDrawContext* context;
};

}  // namespace

CFrame::CFrame(const CRect& size, void* systemWindow, AEffGUIEditor* editor)
    : CView(size), editor(editor), systemWindow(systemWindow) {
    // The frame is its own parent, so CView code that climbs to pParentFrame (doIdleStuff,
    // beginEdit) reaches it; CView::setViewSize checks for this case so the frame does not
    // invalidate itself.
    pParentFrame = this;
    if (systemWindow) platform = createX11Platform(systemWindow, size.width(), size.height());
    // Offscreen fallback, used when no system window was given or the X11 back end could not be
    // created.
    if (!platform) platform = new FramePlatform(size.width(), size.height());
    // Starts with the whole window marked, so the first doIdleStuff paints everything.
    invalidArea = CRect(0, 0, size.width(), size.height());
}

CFrame::~CFrame() {
    modalView = nullptr;
    focusView = nullptr;
    removeAll(true);
    delete platform;
    pParentFrame = nullptr;
}

bool CFrame::isOpen() const { return platform && platform->isOpen(); }

bool CFrame::addView(CView* view) {
    // Null and duplicate views are refused; a duplicate would be drawn twice and forgotten twice
    // on removal.
    if (!view || isChild(view)) return false;
    views.push_back(view);
    view->attached(this);
    view->setDirty(true);
    return true;
}

bool CFrame::removeView(CView* view, const bool withForget) {
    auto it = std::find(views.begin(), views.end(), view);
    if (it == views.end()) return false;
    views.erase(it);
    if (modalView == view) modalView = nullptr;
    if (focusView == view) focusView = nullptr;
    // The view's rectangle is read and invalidated before removed and forget, because forget may
    // delete the view and the area it covered must show the background again.
    invalidRect(view->getViewSize());
    view->removed(this);
    if (withForget) view->forget();
    return true;
}

bool CFrame::removeAll(const bool withForget) {
    modalView = nullptr;
    focusView = nullptr;
    std::vector<CView*> old;
    // After the swap the member list is already empty while removed() and forget() run, so nothing
    // they do to the frame can disturb this iteration.
    old.swap(views);
    for (CView* v : old) {
        v->removed(this);
        if (withForget) v->forget();
    }
    return true;
}

bool CFrame::isChild(CView* view) const { return std::find(views.begin(), views.end(), view) != views.end(); }

CView* CFrame::getView(long index) const {
    // Negative or past-the-end indexes give null.
    return index >= 0 && static_cast<std::size_t>(index) < views.size() ? views[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

CView* CFrame::getViewAt(const CPoint& where) const {
    // Searches from the back, because the last added view is drawn last and so lies on top.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if ((*it)->getMouseableArea().pointInside(where)) return *it;
    return nullptr;
}

bool CFrame::setModalView(CView* view) {
    // Setting the current modal view again is allowed; for example, with A modal, setModalView(B)
    // returns false, while setModalView(nullptr) clears A and invalidates its rectangle.
    if (view && modalView && view != modalView) return false;
    if (modalView && modalView != view) invalidRect(modalView->getViewSize());
    modalView = view;
    if (view) view->setDirty(true);
    return true;
}

void CFrame::setFocusView(CView* view) {
    if (view == focusView) return;
    focusView = view;
    // Keyboard focus is only requested from the platform when a view gains focus; clearing the
    // focus does not release it.
    if (view && platform) platform->takeKeyboardFocus();
}

void CFrame::beginEdit(long index) {
    if (editor) editor->beginEdit(index);
}

void CFrame::endEdit(long index) {
    if (editor) editor->endEdit(index);
}

void CFrame::invalidRect(const CRect& rect) {
    CRect r = rect;
    // Clipped to the window, in window coordinates, before it joins the accumulated area.
    r.bound(CRect(0, 0, size.width(), size.height()));
    invalidArea.unite(r);
}

// Passing false discards the marked area without drawing it.
void CFrame::setDirty(const bool val) {
    if (val)
        invalidRect(CRect(0, 0, size.width(), size.height()));
    else
        invalidArea = CRect();
}

// The frame counts as dirty when a rectangle is marked or any child is dirty.
bool CFrame::isDirty() const {
    if (!invalidArea.isEmpty()) return true;
    for (CView* v : views)
        if (v->isDirty()) return true;
    return false;
}

void CFrame::redrawInto(CDrawContext* context, const CRect& area) {
    if (area.isEmpty()) return;
    // Clipping keeps views that only partly overlap the area from changing pixels outside it.
    context->setClipRect(area);
    if (pBackground)
        pBackground->draw(context, area, area.getTopLeft());
    else {
        context->setFillColor(kBlackCColor);
        context->fillRect(area);
    }
    // The modal view lies over every other view.
    for (CView* v : views)
        if (v != modalView && v->getViewSize().rectOverlap(area)) v->draw(context);
    if (modalView && modalView->getViewSize().rectOverlap(area)) modalView->draw(context);
    context->resetClipRect();
}

void CFrame::doIdleStuff() {
    // inIdle makes any call that arrives while a redraw is running return at once instead of
    // repainting in the middle of it.
    if (!platform || inIdle) return;
    inIdle = true;
    // Areas to redraw: marked rectangles and every dirty view; overlapping areas are merged.
    std::vector<CRect> areas;
    const CRect whole(0, 0, size.width(), size.height());
    if (!invalidArea.isEmpty()) areas.push_back(invalidArea);
    // Cleared before drawing, so invalidations raised while views draw go into the next round.
    invalidArea = CRect();
    for (CView* v : views)
        if (v->isDirty()) {
            CRect r = v->getViewSize();
            // A view lying wholly outside the window has its flag cleared here; otherwise isDirty
            // would stay true forever.
            r.bound(whole);
            if (!r.isEmpty())
                areas.push_back(r);
            else
                v->setDirty(false);  // nothing of it can be seen
        }
    // Scanning restarts after each merge because the grown rectangle may now overlap earlier ones.
    // For example, A(0,0,10,10), B(20,0,30,10) and C(5,0,25,10): A takes in C to become
    // (0,0,25,10), and the next pass joins B, giving (0,0,30,10). Each merge removes one entry, so
    // the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (areas[i].rectOverlap(areas[j])) {
                    areas[i].unite(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    if (!areas.empty()) {
        BackBufferContext context(this, platform);
        CRect shown;
        for (const CRect& a : areas) {
            redrawInto(context.get(), a);
            // shown starts empty and grows to the bounding rectangle of all repainted areas, which
            // is what present receives.
            shown.unite(a);
        }
        platform->present(shown);
    }
    inIdle = false;
}

void CFrame::idle() {
    if (!platform) return;
    // Events come first, so whatever they change is painted by the doIdleStuff that follows.
    platform->pumpEvents(*this);
    doIdleStuff();
}

void CFrame::draw(CDrawContext* context) { redrawInto(context, CRect(0, 0, size.width(), size.height())); }

void CFrame::commitEditingFocus(CDrawContext* context, const CPoint& where) {
    // Ends a text edit when the click lands outside the focus view. It runs before dispatch, so
    // the edited value is committed before another control sees the click.
    if (focusView && !focusView->getMouseableArea().pointInside(where)) focusView->looseFocus(context);
}

void CFrame::mouse(CDrawContext* context, CPoint& where, long buttons) {
    commitEditingFocus(context, where);
    // The modal view receives the click even when the point lies outside it.
    CView* target = modalView ? modalView : getViewAt(where);
    if (target) target->mouse(context, where, buttons);
}

long CFrame::onKeyDown(VstKeyCode& keyCode) { return focusView ? focusView->onKeyDown(keyCode) : -1; }

long CFrame::onKeyUp(VstKeyCode& keyCode) { return focusView ? focusView->onKeyUp(keyCode) : -1; }

void CFrame::onMouseDown(const CPoint& where, long buttons) {
    if (!platform) return;
    // lastClickWasDouble reports this only while the click is being dispatched; it is reset right
    // after.
    doubleClick = (buttons & kDoubleClick) != 0;
    platform->setLastClick(where);
    BackBufferContext context(this, platform);
    CPoint w = where;
    // A copy is passed because mouse may overwrite the point; drag loops store the pointer
    // position in it.
    mouse(context.get(), w, buttons);
    doubleClick = false;
    // Show the outcome of each click before the next event: controls compare against what they last drew.
    doIdleStuff();
}

void CFrame::onKeyEvent(VstKeyCode& keyCode, bool down) {
    const long handled = down ? onKeyDown(keyCode) : onKeyUp(keyCode);
    // Any result other than 1, including -1 when there is no focus view, passes the key on to the
    // editor.
    if (handled != 1 && editor) {
        if (down)
            editor->onKeyDown(keyCode);
        else
            editor->onKeyUp(keyCode);
    }
}

long CFrame::getMouseButtons() {
    if (pointerSource) return pointerSource->buttons();
    // Without a platform no buttons are reported, which ends any drag loop.
    return platform ? platform->mouseButtons() : 0;
}

CPoint CFrame::getMouseLocation() {
    if (pointerSource) return pointerSource->location();
    return platform ? platform->mouseLocation() : CPoint();
}

bool CFrame::writeSnapshot(const char* pngPath) {
    // Pending changes are painted onto the back buffer first, so the file shows the current state.
    doIdleStuff();
    return writeBackBuffer(pngPath);
}

bool CFrame::writeBackBuffer(const char* pngPath) { return platform && platform->writeBackBuffer(pngPath); }
