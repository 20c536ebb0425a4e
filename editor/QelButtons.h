// The editor's buttons: the MIDI-learn indicator, kick buttons (scrolling, import, optionally a web
// link), the randomise/undo button and the about box. Every operation runs on the host's UI thread.
#pragma once

#include "platform/gui/Controls.h"

// The MIDI-learn indicator: three stacked images (off, on, on and pressed). It never changes its own value;
// a click released on it asks the editor to clear the learning slider's controller.
class QelOnOffButtonSemiHidden : public COnOffButton {
public:
    QelOnOffButtonSemiHidden(const CRect& size, CControlListener* listener, long tag, CBitmap* background);

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

    bool pressed = false;
};

// A kick button that may carry a web address, opened as soon as the button is clicked.
class QelKickButton : public CKickButton {
public:
    QelKickButton(const CRect& size, CControlListener* listener, long tag, long heightOfOneImage, CBitmap* background,
                  CPoint& offset);
    ~QelKickButton() override;

    void setURL(const char* address);
    const char* getURL() const { return url; }
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

private:
    char* url = nullptr;
};

// Randomise (normal click) and undo (right click or control click); a third image shows the undo press.
class QelRandomizeKickButton : public QelKickButton {
public:
    QelRandomizeKickButton(const CRect& size, CControlListener* listener, long tag, long heightOfOneImage,
                           CBitmap* background, CPoint& offset);

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

    bool alternateMode = false;
};

// The about box: a click on its small area shows the about picture as the frame's modal view; while shown,
// a click in its link rectangle opens the maker's web page, and any click closes it.
class QelSplashScreen : public CSplashScreen {
public:
    static constexpr long kUrlSize = 256;  // the address keeps at most 255 characters

    QelSplashScreen(const CRect& size, CControlListener* listener, long tag, CBitmap* background, CRect& toDisplay,
                    CPoint& offset, CRect& linkRect, const char* address);
    ~QelSplashScreen() override;

    void mouse(CDrawContext* context, CPoint& where, long buttons = -1) override;

    CRect linkRect;  // window coordinates
    const char* getURL() const { return url; }

private:
    char* url = nullptr;
};
