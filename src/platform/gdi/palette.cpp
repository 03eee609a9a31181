/*
 * Keeps a logical palette as a heap object holding a vector of entries, which the free functions
 * read, overwrite and search through its handle. The copy calls clip to the existing entry count,
 * so they cannot lengthen a palette. Nearest-colour lookup goes through the surface code's search,
 * so palettes and indexed surfaces match colours by the same rule.
 */
#include "platform/gdi/palette.h"

#include <algorithm>

#include "platform/gdi/surface.h"

COLORREF CGdiPalette::GetColor(UINT nIndex) const
{
    if (nIndex >= m_aEntries.size()) return RGB(0, 0, 0);
    const PALETTEENTRY& e = m_aEntries[nIndex];
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

HPALETTE CreatePalette(const LOGPALETTE* pLogPal)
{
    if (pLogPal == nullptr || pLogPal->palVersion != PALETTE_VERSION || pLogPal->palNumEntries == 0) return nullptr;
    const PALETTEENTRY* p = pLogPal->palPalEntry;
    // The entries are copied, so the caller may release the LOGPALETTE afterwards.
    return new CGdiPalette(std::vector<PALETTEENTRY>(p, p + pLogPal->palNumEntries));
}

UINT GetPaletteEntries(HPALETTE hPal, UINT nStart, UINT nCount, PALETTEENTRY* pOut)
{
    if (hPal == nullptr) return 0;
    const auto& a = hPal->GetEntries();
    if (pOut == nullptr) return static_cast<UINT>(a.size());
    if (nStart >= a.size()) return 0;
    // The start was checked above, so the subtraction cannot wrap below zero. With 256 entries, a
    // start of 250 and a count of 20, n is 6.
    const UINT n = std::min<UINT>(nCount, static_cast<UINT>(a.size()) - nStart);
    std::copy_n(a.begin() + nStart, n, pOut);
    return n;
}

UINT SetPaletteEntries(HPALETTE hPal, UINT nStart, UINT nCount, const PALETTEENTRY* pIn)
{
    if (hPal == nullptr || pIn == nullptr) return 0;
    auto& a = hPal->GetEntries();
    if (nStart >= a.size()) return 0;
    const UINT n = std::min<UINT>(nCount, static_cast<UINT>(a.size()) - nStart);
    std::copy_n(pIn, n, a.begin() + nStart);
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE hPal, COLORREF cr)
{
    if (hPal == nullptr) return CLR_INVALID;
    std::vector<RGBQUAD> table;
    // RGBQUAD stores blue first, so the channels are reordered. The table is rebuilt on every
    // call, which matters to callers that look up many colours.
    for (const PALETTEENTRY& e : hPal->GetEntries()) table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
    return static_cast<UINT>(NearestColorIndex(table.data(), static_cast<int>(table.size()), cr));
}

HPALETTE CreateDefaultPalette()
{
    static const BYTE s_aColors[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    std::vector<PALETTEENTRY> a;
    for (const auto& c : s_aColors) a.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    return new CGdiPalette(std::move(a));
}

int CPalette::GetEntryCount() const
{
    // A null output makes the call return the entry count and ignore start and count; a null
    // handle gives 0.
    return static_cast<int>(::GetPaletteEntries(*this, 0, 0, nullptr));
}
