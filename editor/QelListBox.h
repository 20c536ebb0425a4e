// The editor's scrolling list of one-line rows with at most one selected row (categories, presets).
// Every operation runs on the host's UI thread.
#pragma once

#include "platform/gui/CView.h"

class QelListBox : public CControl {
public:
    static constexpr long kRowTextSize = 256;  // a row holds at most 255 characters and a NUL

    // Style bits used: kShadowText, k3DIn, k3DOut, kNoTextStyle, kNoDrawStyle (GuiTypes.h).
    QelListBox(const CRect& size, CControlListener* listener, long tag, long itemCount, CBitmap* background);
    ~QelListBox() override;

    // Resets the selection to none and the scroll to the top, and clears every row text.
    void recreateList(long n);
    void setItemText(long index, const char* text);
    void getItemText(long index, char* dst) const;
    void setItemHeight(long h);
    void setTextInset(CPoint inset);

    void setItem(long index);
    bool selectNextItem();
    bool selectPrevItem();
    void setScrollOffset(long offset, void* source);
    // The largest scroll offset keeps the last row at the bottom of the view: 25 rows with 10
    // visible give 15, and fewer rows than fit give 0.
    long largestOffset() const { return itemCount > visibleCount ? itemCount - visibleCount : 0; }

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;
    void setBackOffset(CPoint& offset) override;

    virtual void setFont(CFont font);
    virtual void setFontColor(CColor color);
    virtual void setBackColor(CColor color);
    virtual void setSelectionBackColor(CColor color);
    virtual void setFrameColor(CColor color);
    virtual void setShadowColor(CColor color);
    virtual void setHoriAlign(CHoriTxtAlign align);
    virtual void setStyle(long newStyle);
    virtual void setTxtFace(CTxtFace face);
    virtual void setTextTransparency(bool transparent);

    void drawText(CDrawContext* context, const char* text, CRect rect);

    // Points into the list's own storage; it is invalid after recreateList or destruction.
    const char* itemText(long index) const { return index >= 0 && index < itemCount ? items[index] : nullptr; }
    CColor getSelectionBackColor() const { return selectionBackColor; }

    // Read directly by the editor.
    long itemCount = 0;
    // -1 means no row is selected; otherwise it is an index below itemCount.
    long selection = -1;
    long viewHeight = 0;
    long itemHeight = 14;
    // viewHeight / itemHeight, recomputed when the row height changes.
    long visibleCount = 0;
    // Index of the row drawn at the top, kept from 0 to largestOffset by setScrollOffset and
    // bringIntoView.
    long scrollOffset = 0;

private:
    void bringIntoView(long row);
    void freeRows();

    // One block of itemCount rows, each NUL-terminated, owned by the list and freed by freeRows.
    char (*items)[kRowTextSize] = nullptr;
    CPoint textInset{0, 0};
    CHoriTxtAlign horiAlign = kLeftText;
    long style = 0;
    CFont fontID = kNormalFont;
    CTxtFace txtFace = kNormalFace;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor selectionBackColor = kWhiteCColor;
    CColor frameColor = kBlackCColor;
    CColor shadowColor = kRedCColor;
    CPoint backOffset{0, 0};
    bool textTransparency = true;
};
