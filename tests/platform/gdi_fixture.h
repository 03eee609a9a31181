// Small helpers shared by the drawing-layer tests: DIB headers with colour tables and memory DCs.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/dc.h"

// A header with room for a full colour table.
struct DibInfo {
    BITMAPINFOHEADER bih{};
    RGBQUAD aColors[256]{};
    const BITMAPINFO* get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// width x height (negative height = top-down) at the given depth; indexed depths get the colours.
inline DibInfo MakeInfo(int nWidth, int nHeight, int nBits, const std::vector<COLORREF>& colors = {})
{
    DibInfo info;
    info.bih = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), nWidth, nHeight, 1, static_cast<WORD>(nBits), BI_RGB, 0, 0, 0,
                                static_cast<DWORD>(colors.size()), 0};
    for (size_t i = 0; i < colors.size() && i < 256; ++i)
        info.aColors[i] = RGBQUAD{GetBValue(colors[i]), GetGValue(colors[i]), GetRValue(colors[i]), 0};
    return info;
}

// A memory DC with its own DIB section selected; the section is deleted after the DC.
class MemoryCanvas {
public:
    MemoryCanvas(int nWidth, int nHeight, int nBits, const std::vector<COLORREF>& colors = {})
    {
        const DibInfo info = MakeInfo(nWidth, nHeight, nBits, colors);
        void* pBits = nullptr;
        m_hSection = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &pBits, nullptr, 0);
        m_pBits = static_cast<BYTE*>(pBits);
        m_pDC = std::make_unique<CDC>();
        m_pDC->CreateCompatibleDC(nullptr);
        m_hOld = m_pDC->SelectObject(m_hSection);
    }
    ~MemoryCanvas()
    {
        m_pDC->SelectObject(m_hOld);
        m_pDC.reset();
        DeleteObject(m_hSection);
    }
    CDC& dc() { return *m_pDC; }
    BYTE* bits() { return m_pBits; }
    HBITMAP section() { return m_hSection; }

private:
    HBITMAP m_hSection = nullptr;
    HGDIOBJ m_hOld = nullptr;
    BYTE* m_pBits = nullptr;
    std::unique_ptr<CDC> m_pDC;
};

// Eight clearly different colours for 8-bit tables.
inline std::vector<COLORREF> BasicColors()
{
    return {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(255, 0, 0),   RGB(0, 255, 0),
            RGB(0, 0, 255),   RGB(255, 255, 0),   RGB(128, 128, 128), RGB(0, 0, 0)};
}
