// Logical palettes: CGdiPalette behind HPALETTE, CPalette as the class library wraps it.
#pragma once

#include <vector>

#include "platform/gdi/gdiobject.h"

class CGdiPalette : public CGdiHandle {
public:
    explicit CGdiPalette(std::vector<PALETTEENTRY> entries) : CGdiHandle(GdiKind::Palette), m_aEntries(std::move(entries)) {}
    const std::vector<PALETTEENTRY>& GetEntries() const { return m_aEntries; }
    std::vector<PALETTEENTRY>& GetEntries() { return m_aEntries; }
    // The entry's colour, or black past the end.
    COLORREF GetColor(UINT nIndex) const;

private:
    std::vector<PALETTEENTRY> m_aEntries;
};

// Null unless the version is 0x300 and there is at least one entry.
HPALETTE CreatePalette(const LOGPALETTE* pLogPal);
// Copies up to nCount entries from nStart; returns how many. With a null output: the entry count.
UINT GetPaletteEntries(HPALETTE hPal, UINT nStart, UINT nCount, PALETTEENTRY* pOut);
UINT SetPaletteEntries(HPALETTE hPal, UINT nStart, UINT nCount, const PALETTEENTRY* pIn);
UINT GetNearestPaletteIndex(HPALETTE hPal, COLORREF cr);
// The 20 static colours of the default palette.
HPALETTE CreateDefaultPalette();

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    BOOL CreatePalette(const LOGPALETTE* pLogPal) { return Attach(::CreatePalette(pLogPal)); }
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT nStart, UINT nCount, PALETTEENTRY* pOut) const
    {
        return ::GetPaletteEntries(*this, nStart, nCount, pOut);
    }
    UINT SetPaletteEntries(UINT nStart, UINT nCount, const PALETTEENTRY* pIn)
    {
        return ::SetPaletteEntries(*this, nStart, nCount, pIn);
    }
    UINT GetNearestPaletteIndex(COLORREF cr) const { return ::GetNearestPaletteIndex(*this, cr); }
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
};
