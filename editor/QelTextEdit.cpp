/*
 * Implements the editor's text fields on top of CTextEdit. QelTextField keeps the editor's text
 * style, tells the editor of every click and paints the inactive picture. QelTextEdit draws as a
 * plain field while active. QelTextEditWrap spreads its text over several lines that QelBreakLines
 * chooses, and it records each drawn line's rectangle and span for the lastLine accessors.
 */
#include "editor/QelTextEdit.h"

#include <cstring>

#include "editor/QelEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"

namespace {

// White space as the default locale counts it; a byte of 128 or above never counts.
bool isBreakSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The editor's text style, or 0 when the listener belongs to no editor.
long editorTextStyle(CControlListener* listener) {
    const QelEditor* editor = QelEditorOf(listener);
    return editor ? editor->textEditStyle : 0;
}

}  // namespace

QelTextField::QelTextField(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                           const char* text, long style)
    : CTextEdit(size, listener, tag, text, background, style) {
    // The style argument reaches CTextEdit, but the editor's style then replaces it.
    setStyle(editorTextStyle(listener));
}

void QelTextField::drawInactive(CDrawContext* context) {
    // Without an inactive picture an inactive field paints nothing at all.
    if (!inactiveBitmap) return;
    const CRect& where = getViewSize();
    const CPoint& offset = getBackOffset();
    if (getTransparency())
        inactiveBitmap->drawTransparent(context, where, offset);
    else
        inactiveBitmap->draw(context, where, offset);
}

void QelTextField::mouse(CDrawContext* context, CPoint& where, long buttons) {
    // The editor hears of the click even when the field is inactive; only an active field goes on
    // to editing.
    if (QelEditor* editor = QelEditorOf(listener)) editor->MouseHit(this);
    if (active) CTextEdit::mouse(context, where, buttons);
}

void QelTextField::looseFocus(CDrawContext* context) {
    CTextEdit::looseFocus(context);
    // Reapplied after the base class ends editing, so the field shows the editor's style again.
    setStyle(editorTextStyle(listener));
}

QelTextEdit::QelTextEdit(const CRect& size, CControlListener* listener, long tag, CBitmap* background, const char* text,
                         long style)
    : QelTextField(size, listener, tag, background, text, style) {}

void QelTextEdit::draw(CDrawContext* context) {
    if (active) {
        CTextEdit::draw(context);
    } else {
        drawInactive(context);
    }
    setDirty(false);
}

long QelBreakLines(const char* text, long n, long lineCount, QelLineSpan* spans) {
    // Null pointers, fewer than one line or a negative length give no lines.
    if (text == nullptr || spans == nullptr || lineCount < 1 || n < 0) return 0;
    // Example: "ab cd ef" (n 8) in 2 lines gives perLine 4; the search around index 4 finds the
    // space at 5, so line one is 0..5 ("ab cd"), the space is skipped, and the last line is 6..8
    // ("ef").
    const long perLine = n / lineCount;
    long start = 0;
    long end = perLine;
    long lines = 0;
    for (long k = 0; k < lineCount; ++k) {
        // Text used up early leaves fewer lines than asked for.
        if (start >= n) break;
        long lineEnd = end;
        bool skip = false;
        if (end > n || k == lineCount - 1) {
            lineEnd = n;
        } else {
            // Searches outward from end, forward before backward on each step; when no space lies
            // in reach, lineEnd stays at end and the line breaks inside a word.
            for (long d = 0; end - d > start || end + d < n; ++d) {
                const long forward = end + d < n ? end + d : n;
                const long backward = end - d > start ? end - d : start;
                if (forward < n && isBreakSpace(text[forward])) {
                    lineEnd = forward;
                    skip = true;
                    break;
                }
                if (backward < n && isBreakSpace(text[backward])) {
                    lineEnd = backward;
                    skip = true;
                    break;
                }
            }
        }
        spans[lines++] = QelLineSpan{start, lineEnd};
        // A space that ended the line belongs to neither line.
        start = skip ? lineEnd + 1 : lineEnd;
        end = lineEnd + perLine;
    }
    return lines;
}

// lineCount is clamped to 1..kMaxLines, the size of the span and rectangle arrays, so
// QelBreakLines never writes past them.
QelTextEditWrap::QelTextEditWrap(const CRect& size, CControlListener* listener, long tag, long lines,
                                 CBitmap* background, const char* text, long style)
    : QelTextField(size, listener, tag, background, text, style),
      lineCount(lines < 1 ? 1 : (lines > kMaxLines ? kMaxLines : lines)) {}

void QelTextEditWrap::draw(CDrawContext* context) {
    drawnLines = 0;
    if (!active) {
        drawInactive(context);
        setDirty(false);
        return;
    }
    if (CBitmap* background = getBackground()) {
        const CPoint& offset = getBackOffset();
        if (getTransparency())
            background->drawTransparent(context, size, offset);
        else
            background->draw(context, size, offset);
    }

    char text[256] = {};
    getText(text);
    const long n = static_cast<long>(std::strlen(text));

    // Measured in the field's own font: the context may still hold whatever font the last view used.
    context->setFont(getFont(), 0, getTxtFace());
    const long fieldWidth = size.right - size.left;
    long lines = lineCount;
    // Text of up to 8 characters, or narrower than 81% of the field, stays on one line.
    if (n <= 8 || context->getStringWidth(text) < 0.81 * fieldWidth) lines = 1;

    const long h = size.bottom - size.top;
    // tall is 1 when the field is more than 3.3 pixels per line high. Example: h 30 and 2 lines
    // gives tall 1, lineHeight 14, rest 0, the first line's top 4 pixels below the field's and a
    // step of 10.
    const long tall = static_cast<double>(h) > lines * 3.3 ? 1 : 0;
    const long lineHeight = (h - 2) / lines;
    const long rest = (h - 2) % lines;
    CRect line(size.left + 1, size.top + 1 + 3 * tall, size.right - 1, 0);
    line.bottom = line.top + lineHeight;
    const long step = lineHeight - 4 * tall;

    QelLineSpan spans[kMaxLines];
    const long count = QelBreakLines(text, n, lines, spans);
    context->setFontColor(getFontColor());
    for (long k = 0; k < lines; ++k) {
        // The pixels left over by the division go to the last line.
        if (k == lines - 1) line.bottom += rest;
        if (k >= count) break;
        char piece[256] = {};
        // piece starts zeroed, which ends the copied span as a string.
        std::memcpy(piece, text + spans[k].begin, static_cast<std::size_t>(spans[k].end - spans[k].begin));
        context->drawString(piece, line, false, getHoriAlign());
        drawnRects[k] = line;
        drawnSpans[k] = spans[k];
        drawnLines = k + 1;
        line.offset(0, step);
    }
    setDirty(false);
}
