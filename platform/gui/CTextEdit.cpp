// In-place text editing of our own: the field keeps the keyboard while it has the frame's focus.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Controls.h"
#include "platform/gui/MacRoman.h"

CTextEdit::CTextEdit(const CRect& size, CControlListener* listener, long tag, const char* txt, CBitmap* background,
                     const long style)
    : CParamDisplay(size, background, style) {
    this->listener = listener;
    this->tag = tag;
    bWantsFocus = true;
    setText(txt);
}

CTextEdit::~CTextEdit() {
    // Clears the frame's focus pointer when it refers to this field, so the frame is not left
    // pointing at a deleted view.
    if (pParentFrame && pParentFrame->getFocusView() == this) pParentFrame->setFocusView(nullptr);
}

void CTextEdit::setText(const char* txt) {
    // Copies at most kMaxTextLength bytes into a zero-filled buffer, so longer input is cut and
    // the result is always terminated; null gives an empty text.
    char next[kMaxTextLength + 1] = {};
    if (txt) {
        const std::size_t n = strnlen(txt, kMaxTextLength);
        std::memcpy(next, txt, n);
    }
    // The view is marked dirty only when the content actually changes.
    if (std::strcmp(next, text) != 0) {
        std::memcpy(text, next, sizeof text);
        setDirty(true);
    }
}

void CTextEdit::getText(char* txt) const {
    // Copies the whole buffer (sizeof text bytes), so the caller's buffer must hold that many.
    if (txt) std::memcpy(txt, text, sizeof text);
}

namespace {

// Left edge of the text as drawString places it.
CCoord textStart(CDrawContext* context, const CRect& r, const char* s, CHoriTxtAlign align) {
    const CCoord w = context->getStringWidth(s);
    // For example, left 10, width 100 and string width 40 give a start of 40.
    if (align == kCenterText) return r.left + (r.width() - w) / 2;
    if (align == kRightText) return r.right - w;
    return r.left;
}

}  // namespace

void CTextEdit::draw(CDrawContext* context) {
    if (!editing) {
        drawText(context, text);
        return;
    }
    drawText(context, editText.c_str());
    // Caret and a thin frame show that the field takes keys.
    context->setFont(fontID, 0, txtFace);
    const CCoord start = textStart(context, size, editText.c_str(), horiTxtAlign);
    const std::string prefix = editText.substr(0, static_cast<std::size_t>(caret));
    // The caret is kept within the frame, so it stays visible when the text is wider than the
    // field.
    const CCoord x = std::clamp<CCoord>(start + context->getStringWidth(prefix.c_str()), size.left + 1, size.right - 2);
    context->setFrameColor(fontColor);
    context->moveTo(CPoint(x, size.top + 2));
    context->lineTo(CPoint(x, size.bottom - 3));
    context->drawRect(size);
    setDirty(false);
}

void CTextEdit::mouse(CDrawContext* context, CPoint& where, long buttons) {
    if (!bMouseEnabled) return;
    if (buttons == -1) buttons = context ? context->getMouseButtons() : 0;
    if (!(buttons & kLButton)) return;
    if (editing) {
        // A click inside the field being edited moves the caret to the nearest character boundary.
        if (!context) return;
        context->setFont(fontID, 0, txtFace);
        const CCoord start = textStart(context, size, editText.c_str(), horiTxtAlign);
        // Tests every boundary from 0 to the length; strict less-than means a tie goes to the
        // earlier boundary.
        long best = 0;
        CCoord bestDistance = -1;
        for (std::size_t i = 0; i <= editText.size(); ++i) {
            const CCoord x = start + context->getStringWidth(editText.substr(0, i).c_str());
            const CCoord d = std::labs(x - where.h);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = static_cast<long>(i);
            }
        }
        caret = best;
        setDirty(true);
        return;
    }
    // With kDoubleClickStyle, editing starts only on a double click, either flagged in buttons or
    // waited for through the context.
    if ((style & kDoubleClickStyle) && !(buttons & kDoubleClick) && !(context && context->waitDoubleClick())) return;
    takeFocus(context);
}

void CTextEdit::takeFocus(CDrawContext* /*context*/) {
    if (editing) return;
    editing = true;
    cancelled = false;
    // Edits work on a copy; text changes only on commit, so Escape leaves it as it was.
    editText = text;
    caret = static_cast<long>(editText.size());
    if (pParentFrame) pParentFrame->setFocusView(this);
    setDirty(true);
}

void CTextEdit::looseFocus(CDrawContext* context) {
    if (!editing) return;
    editing = false;
    // Focus is cleared before the listener runs.
    if (pParentFrame && pParentFrame->getFocusView() == this) pParentFrame->setFocusView(nullptr);
    setDirty(true);
    // A cancelled edit discards editText and does not notify the listener.
    if (cancelled) {
        cancelled = false;
        return;
    }
    // The listener is notified on every commit, even when the text did not change.
    setText(editText.c_str());
    if (listener) {
        if (context) {
            listener->valueChanged(context, this);
        } else {
            // Key-driven commits have no context, so the listener gets one built on a null drawing
            // handle.
            CDrawContext quiet(pParentFrame, nullptr);  // draws nothing; mouse queries still work
            listener->valueChanged(&quiet, this);
        }
    }
}

long CTextEdit::onKeyDown(VstKeyCode& key) {
    if (!editing) return -1;
    const auto n = static_cast<long>(editText.size());
    // Clamped first, so the edits below never index outside editText.
    caret = std::clamp(caret, 0L, n);
    switch (key.virt) {
    case kVirtReturn:
    case kVirtEnter:
    case kVirtTab:
        looseFocus(nullptr);
        return 1;
    case kVirtEscape:
        cancelled = true;
        looseFocus(nullptr);
        return 1;
    case kVirtBack:
        if (caret > 0) {
            editText.erase(static_cast<std::size_t>(caret - 1), 1);
            --caret;
        }
        break;
    case kVirtDelete:
        if (caret < n) editText.erase(static_cast<std::size_t>(caret), 1);
        break;
    case kVirtLeft:
        if (caret > 0) --caret;
        break;
    case kVirtRight:
        if (caret < n) ++caret;
        break;
    case kVirtHome:
        caret = 0;
        break;
    case kVirtEnd:
        caret = n;
        break;
    default: {
        char32_t c = static_cast<char32_t>(key.character);
        if (key.virt == kVirtSpace && c == 0) c = U' ';
        // Only plain characters and space insert text; other special keys are still consumed and
        // return 1.
        if (key.virt != 0 && key.virt != kVirtSpace) break;  // other special keys are swallowed while editing
        // Control characters and DEL are rejected.
        if (c < 0x20 || c == 0x7F) break;
        const int m = unicodeToMacRoman(c);
        // Characters with no MacRoman code (a negative result) are dropped, and nothing is
        // inserted once the text reaches kMaxTextLength.
        if (m >= 0 && n < kMaxTextLength) {
            editText.insert(static_cast<std::size_t>(caret), 1, static_cast<char>(m));
            ++caret;
        }
        break;
    }
    }
    setDirty(true);
    // Every key while editing counts as handled, so the frame never passes it on to the editor.
    return 1;
}
