/*
 * Serves system colours and their brushes from one fixed table, with the brushes made on first
 * request and shared by all callers afterwards.
 */
#include "platform/window/system/syscolors.h"

#include <array>

#include "platform/gdi/brush.h"

namespace {

constexpr std::array<COLORREF, 25> kColors = {
    RGB(200, 200, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128), RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(212, 208, 200), RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255),
    RGB(212, 208, 200), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),       RGB(255, 255, 225),
};

} // namespace

COLORREF GetSysColor(int nIndex)
{
    // An index outside the table gives 0, which is also the value of the black entries, so the
    // result cannot be used to detect a bad index.
    return nIndex >= 0 && nIndex < static_cast<int>(kColors.size()) ? kColors[static_cast<size_t>(nIndex)] : 0;
}

HBRUSH GetSysColorBrush(int nIndex)
{
    static std::array<HBRUSH, kColors.size()> brushes{};
    if (nIndex < 0 || nIndex >= static_cast<int>(kColors.size())) return nullptr;
    HBRUSH& hbr = brushes[static_cast<size_t>(nIndex)];
    if (!hbr) {
        hbr = CreateSolidBrush(kColors[static_cast<size_t>(nIndex)]);
        // The handle stays in the static array and is returned again later, so it is marked as
        // stock rather than belonging to one caller.
        hbr->MarkStock();
    }
    return hbr;
}

HBRUSH ResolveClassBrush(HBRUSH hbr)
{
    const auto nValue = reinterpret_cast<std::uintptr_t>(hbr);
    // Small values are a colour index plus one, which keeps 0 free for no brush: 6 becomes index
    // 5, white. Larger values are real handles and pass through.
    if (nValue > 0 && nValue <= kColors.size()) return GetSysColorBrush(static_cast<int>(nValue) - 1);
    return hbr;
}
