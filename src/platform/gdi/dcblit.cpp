// CDC: copies between DCs and 1:1 drawing of DIB rows.
#include <cstdlib>

#include "platform/gdi/dc.h"

// Source pixel (sx, sy) lands on logical (sx + nOffsetX, sy + nOffsetY); only inside rcDestLogical,
// the source and the drawable area.
void CDC::BlitSurface(const CSurface& src, int nOffsetX, int nOffsetY, const CRect& rcDestLogical)
{
    if (!m_target.IsValid() || !src.IsValid()) return;
    // The offset is converted like a logical point, so it picks up the viewport and target origins
    // once. From here on, source pixel s lies at target pixel s + ptShift.
    const CPoint ptShift = ToTarget(nOffsetX, nOffsetY);
    CRect rcSource(0, 0, src.GetWidth(), src.GetHeight());
    rcSource.OffsetRect(ptShift);
    const CBandedRegion rgn = CBandedRegion::Combine(
        CBandedRegion(ToTarget(rcDestLogical)), CBandedRegion(rcSource), RGN_AND);
    // Clipping to rcSource keeps the source coordinates r.left - ptShift.x and r.top - ptShift.y
    // from going below 0 or past the source's size, even when the caller asks for more than the
    // source holds.
    const CBandedRegion rgnDraw = CBandedRegion::Combine(rgn, GetDrawRegion(), RGN_AND);
    for (const RECT& r : rgnDraw.GetRects())
        CopyPixels(m_target, r.left, r.top, src, r.left - ptShift.x, r.top - ptShift.y, r.right - r.left,
                   r.bottom - r.top);
}

// The codes that need no source are finished inside the switch, so pSrcDC may be null for them.
// TRUE means the request was understood, even if clipping left no pixel to draw.
BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    if (!m_hDC) return FALSE;
    const CRect rc(x, y, x + cx, y + cy);
    switch (dwRop) {
    case BLACKNESS: FillTargetRegion(CBandedRegion(ToTarget(rc)), RGB(0, 0, 0)); return TRUE;
    case WHITENESS: FillTargetRegion(CBandedRegion(ToTarget(rc)), RGB(255, 255, 255)); return TRUE;
    case DSTINVERT: InvertTargetRegion(CBandedRegion(ToTarget(rc))); return TRUE;
    case PATCOPY:
        // With no brush or a null brush the target stays as it is, and the call still succeeds.
        if (m_state.hBrush && !m_state.hBrush->IsNull())
            FillTargetRegion(CBandedRegion(ToTarget(rc)), m_state.hBrush->GetColor());
        return TRUE;
    case SRCCOPY: break;
    default: return FALSE;
    }
    if (!pSrcDC || !pSrcDC->m_hDC) return FALSE;
    // The source point goes through the source DC's own viewport and target origin. Only the
    // bounds of its surface limit the read; its clip region isn't consulted. With x = 20 and
    // ptSrc.x = 5 the offset is 15, so source column 5 lands on logical column 20.
    const CPoint ptSrc = pSrcDC->ToTarget(xSrc, ySrc);
    BlitSurface(pSrcDC->m_target, x - ptSrc.x, y - ptSrc.y, rc);
    return TRUE;
}

int CDC::StretchDIBits(int xDest, int yDest, int cxDest, int cyDest, int xSrc, int ySrc, int cxSrc, int cySrc,
                       const void* pBits, const BITMAPINFO* pbmi, UINT nUsage, DWORD dwRop)
{
    // Only the 1:1 copy the program uses; scaling, mirroring and palette-index tables are refused.
    if (!m_hDC || !pBits || !pbmi || nUsage != DIB_RGB_COLORS || dwRop != SRCCOPY || cxDest != cxSrc ||
        cyDest != cySrc || cxSrc <= 0 || cySrc <= 0)
        return 0;
    const CSurface src(pbmi->bmiHeader, pbmi->bmiColors, pBits);
    if (!src.IsValid()) return 0;
    // Surface rows count from the top, so a bottom-up ySrc has to be turned over. With height 100,
    // ySrc 10 and cySrc 20 the top line is 70, and rows 70 to 89 are drawn.
    const int nTopLine = pbmi->bmiHeader.biHeight > 0 ? src.GetHeight() - ySrc - cySrc : ySrc;
    BlitSurface(src, xDest - xSrc, yDest - nTopLine, CRect(xDest, yDest, xDest + cxDest, yDest + cyDest));
    // The full line count is returned, however much was clipped away.
    return cySrc;
}

int CDC::SetDIBitsToDevice(int xDest, int yDest, int cx, int cy, int xSrc, int ySrc, UINT nStartScan, UINT nLines,
                           const void* pBits, const BITMAPINFO* pbmi, UINT nUsage)
{
    if (!m_hDC || !pBits || !pbmi || nUsage != DIB_RGB_COLORS || cx <= 0 || cy <= 0 || nLines == 0) return 0;
    // The rows hold nLines scan lines from nStartScan on, counted from the bottom for bottom-up DIBs.
    BITMAPINFOHEADER bih = pbmi->bmiHeader;
    const bool bBottomUp = bih.biHeight > 0;
    // A caller may pass more lines than the picture has; the count is capped at the header's
    // height, whose sign only gives the row order.
    const int nLineCount = static_cast<int>(std::min<UINT>(nLines, static_cast<UINT>(std::abs(bih.biHeight))));
    const int nStart = static_cast<int>(nStartScan);
    // The header copy now describes just the band in pBits, with the row order kept. With the full
    // height, the surface would span rows the buffer need not hold.
    bih.biHeight = bBottomUp ? nLineCount : -nLineCount;
    const CSurface band(bih, pbmi->bmiColors, pBits);
    if (!band.IsValid()) return 0;
    const int nOffsetY = bBottomUp ? yDest + ySrc + cy - nStart - nLineCount : yDest - ySrc + nStart;
    BlitSurface(band, xDest - xSrc, nOffsetY, CRect(xDest, yDest, xDest + cx, yDest + cy));
    return nLineCount;
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int cxDest, int cyDest, int xSrc, int ySrc, int cxSrc, int cySrc,
                  const void* pBits, const BITMAPINFO* pbmi, UINT nUsage, DWORD dwRop)
{
    // An HDC is itself a CDC pointer, so the handle calls forward directly; a null handle gives
    // the failure value.
    return hdc ? hdc->StretchDIBits(xDest, yDest, cxDest, cyDest, xSrc, ySrc, cxSrc, cySrc, pBits, pbmi, nUsage, dwRop)
               : 0;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, int cx, int cy, int xSrc, int ySrc, UINT nStartScan,
                      UINT nLines, const void* pBits, const BITMAPINFO* pbmi, UINT nUsage)
{
    return hdc ? hdc->SetDIBitsToDevice(xDest, yDest, cx, cy, xSrc, ySrc, nStartScan, nLines, pBits, pbmi, nUsage)
               : 0;
}

BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int xSrc, int ySrc, DWORD dwRop)
{
    return hdcDest ? hdcDest->BitBlt(x, y, cx, cy, hdcSrc, xSrc, ySrc, dwRop) : FALSE;
}
