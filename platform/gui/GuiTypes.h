// Basic value types of the GUI toolkit: points, rectangles, colours, fonts, alignments, mouse and style bits.
// Nothing here touches a window system; every control can use these freely.
#pragma once

#include <cstdint>

using CCoord = long;

struct CRect;

// A point in window pixels: h grows to the right, v grows downwards.
struct CPoint {
    CCoord h = 0;
    CCoord v = 0;

    constexpr CPoint() = default;
    constexpr CPoint(CCoord h, CCoord v) : h(h), v(v) {}

    CPoint& offset(CCoord dh, CCoord dv) {
        h += dh;
        v += dv;
        return *this;
    }
    // Inside with left and top edges inclusive, right and bottom exclusive (as CRect::pointInside).
    bool isInside(const CRect& r) const;
    constexpr bool operator==(const CPoint&) const = default;
};

// A rectangle in window pixels; right and bottom lie one past the last pixel.
struct CRect {
    CCoord left = 0;
    CCoord top = 0;
    CCoord right = 0;
    CCoord bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(CCoord left, CCoord top, CCoord right, CCoord bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr CCoord width() const { return right - left; }
    constexpr CCoord height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    CRect& offset(CCoord dh, CCoord dv) {
        left += dh;
        right += dh;
        top += dv;
        bottom += dv;
        return *this;
    }
    CRect& moveTo(CCoord x, CCoord y) { return offset(x - left, y - top); }
    CRect& inset(CCoord dh, CCoord dv) {
        left += dh;
        right -= dh;
        top += dv;
        bottom -= dv;
        return *this;
    }
    CRect& setWidth(CCoord w) {
        right = left + w;
        return *this;
    }
    CRect& setHeight(CCoord h) {
        bottom = top + h;
        return *this;
    }
    CPoint getTopLeft() const { return {left, top}; }
    // Left and top inclusive, right and bottom exclusive.
    constexpr bool pointInside(const CPoint& p) const {
        return p.h >= left && p.h < right && p.v >= top && p.v < bottom;
    }
    // All four edges inclusive (the buttons' "inside" of their tracking loops).
    constexpr bool pointInsideInclusive(const CPoint& p) const {
        return p.h >= left && p.h <= right && p.v >= top && p.v <= bottom;
    }
    constexpr bool rectOverlap(const CRect& r) const {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    }
    // Smallest rectangle holding both; an empty rectangle adds nothing.
    CRect& unite(const CRect& r);
    // Intersection; empty (all 0) when they do not overlap.
    CRect& bound(const CRect& r);
    constexpr bool operator==(const CRect&) const = default;
};

inline bool CPoint::isInside(const CRect& r) const { return r.pointInside(*this); }

// An RGBA colour, 8 bits per component; alpha 255 is opaque.
struct CColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    constexpr bool operator==(const CColor&) const = default;
};

inline constexpr CColor kTransparentCColor{255, 255, 255, 0};
inline constexpr CColor kBlackCColor{0, 0, 0, 255};
inline constexpr CColor kWhiteCColor{255, 255, 255, 255};
inline constexpr CColor kGreyCColor{127, 127, 127, 255};
inline constexpr CColor kRedCColor{255, 0, 0, 255};
inline constexpr CColor kGreenCColor{0, 255, 0, 255};
inline constexpr CColor kBlueCColor{0, 0, 255, 255};

// The standard font numbers. All are Liberation Sans (Helvetica's metrics) at the size in pixels given
// by fontSizeOf; 7 is a symbol-ish face kept only for completeness.
enum CFont {
    kSystemFont = 0,           // 12
    kNormalFontVeryBig = 1,    // 18
    kNormalFontBig = 2,        // 14
    kNormalFont = 3,           // 12
    kNormalFontSmall = 4,      // 10
    kNormalFontSmaller = 5,    // 9
    kNormalFontVerySmall = 6,  // 9
    kSymbolFont = 7,           // 13
    kNumStandardFonts = 8
};
// The size of a standard font; unknown numbers give 12.
long fontSizeOf(CFont font);

enum CHoriTxtAlign { kLeftText = 0, kCenterText = 1, kRightText = 2 };

enum CTxtFace { kNormalFace = 0, kBoldFace = 1, kItalicFace = 2, kUnderlineFace = 4 };

enum CDrawStyle { kDrawStroked = 0, kDrawFilled = 1, kDrawFilledAndStroked = 2 };

// Mouse button and modifier bits as getMouseButtons reports them and as a view's mouse() receives them.
enum CButton : long {
    kLButton = 1,
    kMButton = 2,
    kRButton = 4,
    kShift = 8,
    kControl = 16,  // Ctrl: what the Mac called "command"
    kAlt = 32,
    kApple = 64,         // Super: what the Mac called "control"
    kDoubleClick = 128,  // only in the buttons argument of mouse(): the press completed a double click
};

// Style bits shared by the controls (sliders, displays, text fields).
enum : long {
    kHorizontal = 1 << 0,
    kVertical = 1 << 1,
    kShadowText = 1 << 2,
    kLeft = 1 << 3,
    kRight = 1 << 4,
    kTop = 1 << 5,     // 0x20: vertical slider with its minimum (value 0) at the top
    kBottom = 1 << 6,  // 0x40: vertical slider with its minimum at the bottom (value 1 at the top)
    k3DIn = 1 << 7,
    k3DOut = 1 << 8,
    kPopupStyle = 1 << 9,
    kCheckStyle = 1 << 10,
    kNoTextStyle = 1 << 11,
    kNoDrawStyle = 1 << 12,
    kDoubleClickStyle = 1 << 13,  // 0x2000: a text field starts editing on a double click only
    kNoFrame = 1 << 14,
};

// Virtual key numbers of VstKeyCode::virt (the VST 2.4 values) that the toolkit itself reacts to.
enum GuiVirtualKey : std::uint8_t {
    kVirtBack = 1,
    kVirtTab = 2,
    kVirtReturn = 4,
    kVirtEscape = 6,
    kVirtSpace = 7,
    kVirtEnd = 9,
    kVirtHome = 10,
    kVirtLeft = 11,
    kVirtUp = 12,
    kVirtRight = 13,
    kVirtDown = 14,
    kVirtEnter = 19,
    kVirtDelete = 22,
};
// VstKeyCode::modifier bits.
enum GuiKeyModifier : std::uint8_t { kModShift = 1, kModAlternate = 2, kModCommand = 4, kModControl = 8 };
