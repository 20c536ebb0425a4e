/*
 * Looks up standard font sizes and combines rectangles: unite grows to the smallest box holding
 * both, and bound shrinks to their overlap, or to all zeros when none is left.
 */
#include "platform/gui/GuiTypes.h"

#include <algorithm>
#include <array>

long fontSizeOf(CFont font) {
    static constexpr std::array<long, kNumStandardFonts> kSizes = {12, 18, 14, 12, 10, 9, 9, 13};
    // A negative value wraps to a large unsigned number, so it also falls back to 12.
    const auto i = static_cast<unsigned>(font);
    return i < kSizes.size() ? kSizes[i] : 12;
}

CRect& CRect::unite(const CRect& r) {
    if (r.isEmpty()) return *this;
    if (isEmpty()) return *this = r;
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
    return *this;
}

CRect& CRect::bound(const CRect& r) {
    left = std::max(left, r.left);
    top = std::max(top, r.top);
    right = std::min(right, r.right);
    bottom = std::min(bottom, r.bottom);
    if (right <= left || bottom <= top) *this = CRect();
    return *this;
}
