// The editor's editable text fields: one-line (value, minimum, maximum) and word-wrapped (labels,
// description). A field of a slider that is not in use is inactive: it shows its inactive picture
// and ignores the mouse. Every operation runs on the host's UI thread.
#pragma once

#include "platform/gui/Controls.h"

// What both fields share: the active state with its inactive picture, the mouse hand-over to the editor and
// the editor's text style after an edit.
class QelTextField : public CTextEdit {
public:
    void setActive(bool on) {
        if (on == active) return;
        active = on;
        setDirty(true);
    }
    bool isActive() const { return active; }
    void setInactiveBitmap(CBitmap* bitmap) { inactiveBitmap = bitmap; }

    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;
    void looseFocus(CDrawContext* context = nullptr) override;

protected:
    QelTextField(const CRect& size, CControlListener* listener, long tag, CBitmap* background, const char* text,
                 long style);
    void drawInactive(CDrawContext* context);

    bool active = true;
    CBitmap* inactiveBitmap = nullptr;  // owned by the editor
};

class QelTextEdit : public QelTextField {
public:
    QelTextEdit(const CRect& size, CControlListener* listener, long tag, CBitmap* background, const char* text,
                long style);

    void draw(CDrawContext* context) override;
};

// One line of a wrapped text: the characters begin .. end - 1.
struct QelLineSpan {
    long begin;
    long end;
};

// Splits text (length n) into at most lineCount lines of about n / lineCount characters each, ending
// every line but the last at the white space nearest its share (the later one on a tie, which is
// skipped), or inside a word when there is none. Returns the number of lines written into spans.
long QelBreakLines(const char* text, long n, long lineCount, QelLineSpan* spans);

class QelTextEditWrap : public QelTextField {
public:
    QelTextEditWrap(const CRect& size, CControlListener* listener, long tag, long lineCount, CBitmap* background,
                    const char* text, long style);

    void draw(CDrawContext* context) override;

    // The number of lines and their rectangles of the last drawing (for tests and the snapshot).
    long lastLineCount() const { return drawnLines; }
    const CRect& lastLineRect(long k) const { return drawnRects[k]; }
    const QelLineSpan& lastLineSpan(long k) const { return drawnSpans[k]; }

private:
    static constexpr long kMaxLines = 8;

    long lineCount;
    long drawnLines = 0;
    CRect drawnRects[kMaxLines];
    QelLineSpan drawnSpans[kMaxLines] = {};
};
