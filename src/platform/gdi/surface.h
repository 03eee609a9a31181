// CSurface: a view of a pixel buffer that drawing targets and blit sources share.
#pragma once

#include <cstddef>

#include "platform/gdi/gditypes.h"

// Bytes per row of a DIB: rows are padded to a multiple of 4 bytes.
constexpr int DibStride(int nWidth, int nBitCount) { return ((nWidth * nBitCount + 31) / 32) * 4; }

// Colour-table entries of a header: biClrUsed when set and smaller than 2^bits, none above 8 bits.
int DibColorCount(const BITMAPINFOHEADER& bih);

// Largest pixel buffer this layer makes or reads: 1 GiB.
constexpr long long kMaxDibBytes = 1LL << 30;

// Whether a header describes a layout this layer can draw (BI_RGB, 1/4/8/16/24/32 bits, at most
// 32768 pixels a side and kMaxDibBytes of rows).
bool IsSupportedDib(const BITMAPINFOHEADER& bih);

// Pixel access in picture coordinates (line 0 is the top line whatever the memory order). A surface
// does not own its pixels or colour table. Native values are the stored form of a pixel: an index,
// a 5-5-5 value, or blue | green << 8 | red << 16 for 24 and 32 bits.
class CSurface {
public:
    CSurface() = default;
    // A surface over DIB rows as a header describes them (negative height = top-down).
    CSurface(const BITMAPINFOHEADER& bih, const RGBQUAD* pColors, const void* pBits);

    bool IsValid() const { return m_pLine0 != nullptr; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitCount() const { return m_nBitCount; }
    int GetColorCount() const { return m_nColors; }
    const RGBQUAD* GetColors() const { return m_pColors; }
    BYTE* GetLine(int y) const { return m_pLine0 + static_cast<std::ptrdiff_t>(y) * m_nLineStep; }

    DWORD GetNative(int x, int y) const;
    void SetNative(int x, int y, DWORD dwNative) const;
    // Fills pixels x0 .. x1 - 1 of line y; the caller clips.
    void FillSpan(int y, int x0, int x1, DWORD dwNative) const;

    COLORREF NativeToColor(DWORD dwNative) const;
    // RGB to the stored form; on indexed surfaces the nearest colour-table entry.
    DWORD ColorToNative(COLORREF cr) const;
    COLORREF GetPixel(int x, int y) const { return NativeToColor(GetNative(x, y)); }
    // Mixes cr over the pixel with coverage nAlpha (0..255).
    void BlendPixel(int x, int y, COLORREF cr, int nAlpha) const;
    bool IsIndexed() const { return m_nBitCount <= 8; }

private:
    BYTE* m_pLine0 = nullptr;      // first byte of picture line 0
    std::ptrdiff_t m_nLineStep = 0; // address step from line y to line y + 1
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 0;
    const RGBQUAD* m_pColors = nullptr;
    int m_nColors = 0;
};

// The header of cx x cy 32-bit pixels (0x00RRGGBB), top row first, and a surface over such pixels.
BITMAPINFOHEADER TopDownHeader32(int cx, int cy);
CSurface Surface32(DWORD* pPixels, int cx, int cy);

// Index of the colour-table entry nearest to cr by squared RGB distance; the lowest index on ties.
int NearestColorIndex(const RGBQUAD* pColors, int nColors, COLORREF cr);

// Copies a w x h block from (sx, sy) of src to (dx, dy) of dst, converting between depths; on indexed
// destinations colours map to the nearest entry. The caller clips both rectangles.
void CopyPixels(const CSurface& dst, int dx, int dy, const CSurface& src, int sx, int sy, int w, int h);

// Fills cx × cy 32-bit pixels (rows cx apart) from cxOld × cyOld old ones: the corner both cover keeps
// the old pixels, the rest takes crFill. Each pixel is written once.
void KeepPixels(const DWORD* pOld, int cxOld, int cyOld, DWORD* pNew, int cx, int cy, DWORD crFill);
