/*
 * Keeps the category and preset lists as one heap block of fixed 256-byte rows, with an optional
 * selected row and a scroll offset that sets the first visible row. Selection and scrolling both
 * pass through bringIntoView or setScrollOffset. When the offset changes, these clamp it and
 * report it, with the largest offset, to the owning editor's UpdatePresetsScrollbar. A click first
 * tells the editor through MouseHit, then selects the row under the pointer and calls the
 * listener's valueChanged. Drawing paints the background, then at most visibleCount rows starting
 * at scrollOffset.
 */
#include "editor/QelListBox.h"

#include <cstring>

#include "editor/QelEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"

namespace {

// The list reaches the editor through its listener; any other listener gets no editor calls.
QelEditor* editorOf(CControlListener* listener) { return QelEditorOf(listener); }

// All four components, alpha included.
bool sameColor(const CColor& a, const CColor& b) { return a == b; }

}  // namespace

QelListBox::QelListBox(const CRect& size, CControlListener* listener, long tag, long count, CBitmap* background)
    : CControl(size, listener, tag, background) {
    viewHeight = size.bottom - size.top;
    itemHeight = 14;
    // Integer division drops a partly visible last row: a 140-pixel view with 14-pixel rows shows
    // 10.
    visibleCount = viewHeight / itemHeight;
    recreateList(count);
}

QelListBox::~QelListBox() { freeRows(); }

void QelListBox::freeRows() {
    delete[] items;
    items = nullptr;
}

// Discards every row text and resets the selection and scroll, so callers refill the rows after
// each call.
void QelListBox::recreateList(long n) {
    freeRows();
    // A negative count is treated as an empty list, with no rows allocated.
    itemCount = n > 0 ? n : 0;
    if (itemCount > 0) {
        items = new char[itemCount][kRowTextSize];
        // Zero-filled, so a row never given text draws as an empty string.
        std::memset(items, 0, sizeof(char[kRowTextSize]) * static_cast<std::size_t>(itemCount));
    }
    selection = -1;
    scrollOffset = 0;
    setDirty(true);
}

void QelListBox::setItemText(long index, const char* text) {
    if (index < 0 || index >= itemCount || text == nullptr) return;
    // Bounded: a row keeps at most its first 255 characters.
    std::strncpy(items[index], text, kRowTextSize - 1);
    items[index][kRowTextSize - 1] = '\0';
    setDirty(true);
}

void QelListBox::getItemText(long index, char* dst) const {
    if (index < 0 || index >= itemCount || dst == nullptr) return;
    // Copies the whole 256-byte row, so dst must have room for kRowTextSize bytes.
    std::memcpy(dst, items[index], kRowTextSize);
}

void QelListBox::setItemHeight(long h) {
    if (h < 1) return;  // a row is at least one pixel high
    itemHeight = h;
    // Recomputed because the number of visible rows, and with it largestOffset, depends on the row
    // height.
    visibleCount = viewHeight / h;
}

void QelListBox::setTextInset(CPoint inset) {
    if (inset.h == textInset.h && inset.v == textInset.v) return;
    textInset = inset;
    setDirty(true);
}

// Selects row (-1 clears) and scrolls just enough to show it. With 10 visible rows and offset 0,
// row 12 gives offset 12 - 10 + 1 = 3, so it becomes the bottom row; row 1 with offset 3 gives
// offset 1, the top row.
void QelListBox::bringIntoView(long row) {
    const long oldSelection = selection;
    const long oldOffset = scrollOffset;
    selection = row;
    if (row >= 0) {
        if (row < scrollOffset)
            scrollOffset = row;
        else if (row >= scrollOffset + visibleCount)
            scrollOffset = row - visibleCount + 1;
    }
    // Nothing changed, so there is no redraw and no scrollbar update.
    if (selection == oldSelection && scrollOffset == oldOffset) return;
    setDirty(true);
    if (scrollOffset != oldOffset) {
        // The editor hears only about offset changes, with a null source.
        if (QelEditor* editor = editorOf(listener))
            editor->UpdatePresetsScrollbar(scrollOffset, largestOffset(), nullptr);
    }
}

void QelListBox::setItem(long index) {
    // Any negative index clears the selection; an index past the end is ignored.
    if (index >= itemCount) return;
    bringIntoView(index < 0 ? -1 : index);
}

bool QelListBox::selectNextItem() {
    // With nothing selected, moving down starts at the first row. It returns false at the last row
    // instead of wrapping.
    const long next = selection < 0 ? 0 : selection + 1;
    if (next >= itemCount) return false;
    bringIntoView(next);
    return true;
}

bool QelListBox::selectPrevItem() {
    // With nothing selected, moving up starts at the last row. An empty list gives -1 and returns
    // false.
    const long prev = selection < 0 ? itemCount - 1 : selection - 1;
    if (prev < 0) return false;
    bringIntoView(prev);
    return true;
}

// A negative offset is ignored. A too-large one is clamped to largestOffset, e.g. 15 for 25 rows
// with 10 visible. source goes to the editor unchanged.
void QelListBox::setScrollOffset(long offset, void* source) {
    if (offset < 0) return;
    const long largest = largestOffset();
    if (offset > largest) offset = largest;
    if (offset == scrollOffset) return;
    scrollOffset = offset;
    setDirty(true);
    if (QelEditor* editor = editorOf(listener)) editor->UpdatePresetsScrollbar(scrollOffset, largest, source);
}

void QelListBox::draw(CDrawContext* context) {
    if (style & kNoDrawStyle) {
        setDirty(false);
        return;
    }
    if (CBitmap* background = getBackground()) {
        if (getTransparency())
            background->drawTransparent(context, size, backOffset);
        else
            background->draw(context, size, backOffset);
    } else if (!getTransparency()) {
        context->setFillColor(backColor);
        context->fillRect(size);
        if (!(style & (k3DIn | k3DOut))) {
            context->setFrameColor(frameColor);
            context->drawRect(size);
        }
    }
    CRect row(size.left, size.top, size.right, size.top + itemHeight);
    if (fontID == kNormalFontSmaller) row.top -= 1;  // font 5 rows reach one pixel further up
    // Stops at the end of the list or after visibleCount rows, whichever comes first.
    for (long r = scrollOffset; r < itemCount && r - scrollOffset < visibleCount; ++r) {
        if (r == selection) {
            context->setFillColor(selectionBackColor);
            context->fillRect(row);
        }
        drawText(context, items[r], row);
        row.offset(0, itemHeight);
    }
    setDirty(false);
}

void QelListBox::drawText(CDrawContext* context, const char* text, CRect rect) {
    // The top and left edges take one colour and the bottom and right the other; k3DIn swaps the
    // two colours relative to k3DOut.
    if (style & (k3DIn | k3DOut)) {
        context->setFrameColor((style & k3DIn) ? backColor : frameColor);
        context->moveTo(CPoint(rect.left, rect.bottom));
        context->lineTo(CPoint(rect.left, rect.top));
        context->lineTo(CPoint(rect.right + 1, rect.top));
        context->setFrameColor((style & k3DIn) ? frameColor : backColor);
        context->moveTo(CPoint(rect.right, rect.top + 1));
        context->lineTo(CPoint(rect.right, rect.bottom));
        context->lineTo(CPoint(rect.left, rect.bottom));
    }
    if (style & kNoTextStyle) {
        setDirty(false);
        return;
    }
    context->setFont(fontID, 0, kNormalFace);
    rect.left += textInset.h;
    rect.top += textInset.v;
    // Opaque text is drawn only when text transparency is off, which it is not by default.
    const bool opaque = !textTransparency;
    if (style & kShadowText) {
        CRect shadow(rect);
        shadow.offset(1, 1);
        context->setFontColor(shadowColor);
        context->drawString(text, shadow, opaque, horiAlign);
    }
    context->setFontColor(fontColor);
    context->drawString(text, rect, opaque, horiAlign);
    setDirty(false);
}

// The editor is told of the hit even when the mouse is disabled, before that check.
void QelListBox::mouse(CDrawContext* context, CPoint& where, long /*buttons*/) {
    if (QelEditor* editor = editorOf(listener)) editor->MouseHit(this);
    if (!getMouseEnabled()) return;
    // For example, a click 30 pixels below the top with offset 3 gives row 30 / 14 + 3 = 5.
    const long row = (where.v - size.top) / itemHeight + scrollOffset;
    // A click below the last row leaves the selection as it was, but the listener is still
    // notified.
    if (row < itemCount) bringIntoView(row);
    if (listener) listener->valueChanged(context, this);
}

void QelListBox::setBackOffset(CPoint& offset) { backOffset = offset; }

void QelListBox::setFont(CFont font) {
    if (font == fontID) return;
    fontID = font;
    setDirty(true);
}

void QelListBox::setFontColor(CColor color) {
    // The colour comparison includes alpha, so a change of alpha alone still causes a redraw.
    if (sameColor(color, fontColor)) return;
    fontColor = color;
    setDirty(true);
}

void QelListBox::setBackColor(CColor color) {
    if (sameColor(color, backColor)) return;
    backColor = color;
    setDirty(true);
}

void QelListBox::setSelectionBackColor(CColor color) {
    if (sameColor(color, selectionBackColor)) return;
    selectionBackColor = color;
    setDirty(true);
}

void QelListBox::setFrameColor(CColor color) {
    if (sameColor(color, frameColor)) return;
    frameColor = color;
    setDirty(true);
}

void QelListBox::setShadowColor(CColor color) {
    if (sameColor(color, shadowColor)) return;
    shadowColor = color;
    setDirty(true);
}

void QelListBox::setHoriAlign(CHoriTxtAlign align) {
    if (align == horiAlign) return;
    horiAlign = align;
    setDirty(true);
}

void QelListBox::setStyle(long newStyle) {
    if (newStyle == style) return;
    style = newStyle;
    setDirty(true);
}

void QelListBox::setTxtFace(CTxtFace face) {
    if (face == txtFace) return;
    txtFace = face;
    setDirty(true);
}

// Does not mark the list dirty, so the change appears at the next redraw.
void QelListBox::setTextTransparency(bool transparent) { textTransparency = transparent; }
