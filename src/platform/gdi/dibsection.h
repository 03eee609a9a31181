// DIB sections: CGdiBitmap behind HBITMAP, the calls that make and read them, and CBitmap.
#pragma once

#include <vector>

#include "platform/core/largememory.h"
#include "platform/gdi/gdiobject.h"
#include "platform/gdi/surface.h"

// A pixel buffer in DIB layout with its own header and colour table. The buffer stays at one address
// for the section's life, so the pointer handed out at creation stays valid.
class CGdiBitmap : public CGdiHandle {
public:
    CGdiBitmap(const BITMAPINFOHEADER& bih, const RGBQUAD* pColors);

    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    BYTE* GetBits() { return m_aBits.get(); }
    std::vector<RGBQUAD>& GetColorTable() { return m_aColors; }
    CSurface GetSurface() { return CSurface(m_header, m_aColors.data(), m_aBits.get()); }
    int GetWidth() const { return m_header.biWidth; }
    int GetHeight() const { return m_header.biHeight < 0 ? -m_header.biHeight : m_header.biHeight; }

private:
    BITMAPINFOHEADER m_header;
    std::vector<RGBQUAD> m_aColors;
    MemoryArray<BYTE> m_aBits;
};

// Makes a zero-filled section of the header's size, depth and row order (negative height = top-down),
// with the colour table that follows the header for 8 bits or fewer. *ppvBits receives the pixels.
// Null for null arguments, compressed or unsupported layouts. The DC, section handle and offset are
// accepted for the platform's signature and not used.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT nUsage, void** ppvBits, HANDLE hSection,
                         DWORD dwOffset);

// Copies lines [nStart, nStart + nLines) of the section, counted from the bottom line as the platform
// does, into pBits laid out as pbmi describes (converting depths), and fills pbmi's colour table for
// 8 bits or fewer. With null pBits only the header is filled in. Returns the lines copied, 0 on error.
int GetDIBits(HDC hdc, HBITMAP hbm, UINT nStart, UINT nLines, void* pBits, BITMAPINFO* pbmi, UINT nUsage);

// The 1 x 1 black-and-white bitmap a new memory DC holds.
HBITMAP GetDefaultBitmap();

// Colour table of a section (the one selected into hdc, as the platform reads it from the DC).
UINT GetDIBColorTable(HDC hdc, UINT nStart, UINT nCount, RGBQUAD* pOut);
UINT SetDIBColorTable(HDC hdc, UINT nStart, UINT nCount, const RGBQUAD* pIn);

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
