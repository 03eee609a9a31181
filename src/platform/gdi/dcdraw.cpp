// CDC: pixels, fills, frames, lines and shapes.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/dc.h"

namespace {

DWORD InvertMask(int nBitCount)
{
    // Flips every bit of a palette index: 1 bit gives 1, 4 bits give 15, 8 bits give 255. Above
    // that, the mask leaves out the top bit of a 16-bit pixel and the top byte of a 32-bit one.
    // Since it is used with XOR, applying it twice restores the pixel.
    if (nBitCount <= 8) return (1u << nBitCount) - 1;
    return nBitCount == 16 ? 0x7FFF : 0xFFFFFF;
}

// The pixels within nWidth x nHeight of the outside of a region: the region less its erosion.
CBandedRegion RegionBorder(const CBandedRegion& rgn, int nWidth, int nHeight)
{
    // A pixel stays in inner only if its neighbours up to nWidth to the left and right and up to
    // nHeight above and below also belong to the region. For columns 0 to 9 and nWidth 1, the two
    // shifted copies leave columns 1 to 8, so the border is columns 0 and 9. Diagonal neighbours
    // aren't tested.
    CBandedRegion inner(rgn);
    auto erode = [&](int dx, int dy) {
        CBandedRegion moved(rgn);
        moved.Offset(dx, dy);
        inner = CBandedRegion::Combine(inner, moved, RGN_AND);
    };
    // Every distance is tried, not just the largest: a hole narrower than nWidth would be jumped
    // over by a single long shift and get no border on that side.
    for (int k = 1; k <= nWidth; ++k) {
        erode(k, 0);
        erode(-k, 0);
    }
    for (int k = 1; k <= nHeight; ++k) {
        erode(0, k);
        erode(0, -k);
    }
    return CBandedRegion::Combine(rgn, inner, RGN_DIFF);
}

} // namespace

void CDC::FillTargetRegion(const CBandedRegion& rgn, COLORREF cr)
{
    if (!m_target.IsValid()) return;
    const DWORD dwNative = ToNative(cr);
    // The one place where fills are clipped. Callers pass unclipped target regions and need not
    // check the target, since an invalid one returns above.
    const CBandedRegion rgnDraw = CBandedRegion::Combine(rgn, GetDrawRegion(), RGN_AND);
    for (const RECT& r : rgnDraw.GetRects())
        for (int y = r.top; y < r.bottom; ++y) m_target.FillSpan(y, r.left, r.right, dwNative);
}

void CDC::InvertTargetRegion(const CBandedRegion& rgn)
{
    if (!m_target.IsValid()) return;
    const DWORD dwMask = InvertMask(m_target.GetBitCount());
    // Each pixel must be visited once, as a second XOR would undo the first; this relies on the
    // region's rectangles not overlapping.
    const CBandedRegion rgnDraw = CBandedRegion::Combine(rgn, GetDrawRegion(), RGN_AND);
    for (const RECT& r : rgnDraw.GetRects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) m_target.SetNative(x, y, m_target.GetNative(x, y) ^ dwMask);
}

// Shared test for the single-pixel calls: it must hold before SetNative or GetNative, which are
// given raw target coordinates.
bool CDC::IsTargetPixelDrawable(CPoint pt) const { return m_target.IsValid() && GetDrawRegion().Contains(pt.x, pt.y); }

void CDC::PutPixel(CPoint pt, DWORD dwNative)
{
    // Takes a native value so that DrawLine converts the pen colour once rather than for every
    // pixel.
    if (IsTargetPixelDrawable(pt)) m_target.SetNative(pt.x, pt.y, dwNative);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF cr)
{
    const CPoint pt = ToTarget(x, y);
    if (!IsTargetPixelDrawable(pt)) return CLR_INVALID;
    const DWORD dwNative = ToNative(cr);
    m_target.SetNative(pt.x, pt.y, dwNative);
    // Returns the colour as the target holds it, which can differ from cr when the depth can't
    // represent it exactly.
    return m_target.NativeToColor(dwNative);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const CPoint pt = ToTarget(x, y);
    // Reading obeys the clip too: a pixel that exists on the surface but is clipped away gives
    // CLR_INVALID.
    return IsTargetPixelDrawable(pt) ? m_target.GetPixel(pt.x, pt.y) : CLR_INVALID;
}

void CDC::FillSolidRect(const RECT* pRect, COLORREF cr)
{
    if (!pRect) return;
    SetBkColor(cr);
    FillTargetRegion(CBandedRegion(ToTarget(*pRect)), cr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF cr)
{
    const RECT rc{x, y, x + cx, y + cy};
    FillSolidRect(&rc, cr);
}

void CDC::FillRect(const RECT* pRect, CBrush* pBrush)
{
    HBRUSH hBrush = pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr;
    if (pRect && hBrush && !hBrush->IsNull()) FillTargetRegion(CBandedRegion(ToTarget(*pRect)), hBrush->GetColor());
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    HRGN hRgn = pRgn ? static_cast<HRGN>(*pRgn) : nullptr;
    HBRUSH hBrush = pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr;
    if (!m_hDC || !hRgn || !hBrush) return FALSE;
    // A null brush is a valid request to paint nothing and returns TRUE; a missing brush or region
    // returns FALSE.
    if (!hBrush->IsNull()) FillTargetRegion(LogicalRegionToTarget(hRgn->m_rgn), hBrush->GetColor());
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    HRGN hRgn = pRgn ? static_cast<HRGN>(*pRgn) : nullptr;
    if (!m_hDC || !hRgn) return FALSE;
    if (m_state.hBrush && !m_state.hBrush->IsNull())
        FillTargetRegion(LogicalRegionToTarget(hRgn->m_rgn), m_state.hBrush->GetColor());
    return TRUE;
}

void CDC::FrameRect(const RECT* pRect, CBrush* pBrush)
{
    HBRUSH hBrush = pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr;
    // The one-pixel frame lies inside the rectangle, so a rectangle only one or two pixels wide is
    // filled completely.
    if (pRect && hBrush && !hBrush->IsNull())
        FillTargetRegion(RegionBorder(CBandedRegion(ToTarget(*pRect)), 1, 1), hBrush->GetColor());
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    HRGN hRgn = pRgn ? static_cast<HRGN>(*pRgn) : nullptr;
    HBRUSH hBrush = pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr;
    if (!m_hDC || !hRgn || !hBrush) return FALSE;
    // The widths are applied after the move to target space; that is a pure shift, so they mean
    // the same number of pixels there. Widths of 0 in both directions leave an empty border.
    if (!hBrush->IsNull())
        FillTargetRegion(RegionBorder(LogicalRegionToTarget(hRgn->m_rgn), nWidth, nHeight), hBrush->GetColor());
    return TRUE;
}

void CDC::InvertRect(const RECT* pRect)
{
    if (pRect) InvertTargetRegion(CBandedRegion(ToTarget(*pRect)));
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    HRGN hRgn = pRgn ? static_cast<HRGN>(*pRgn) : nullptr;
    if (!m_hDC || !hRgn) return FALSE;
    InvertTargetRegion(LogicalRegionToTarget(hRgn->m_rgn));
    return TRUE;
}

// Built on FillSolidRect, so the DC's background colour is crBottomRight afterwards.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight)
{
    // Top and left edges stop one pixel short; the bottom and right edges own the two far corners.
    FillSolidRect(x, y, cx - 1, 1, crTopLeft);
    FillSolidRect(x, y, 1, cy - 1, crTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, crBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, crBottomRight);
}

void CDC::Draw3dRect(const RECT* pRect, COLORREF crTopLeft, COLORREF crBottomRight)
{
    if (pRect)
        Draw3dRect(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, crTopLeft,
                   crBottomRight);
}

void CDC::DrawFocusRect(const RECT* pRect)
{
    if (!pRect || !m_target.IsValid()) return;
    const CRect rc = ToTarget(*pRect);
    if (rc.IsRectEmpty()) return;
    const DWORD dwMask = InvertMask(m_target.GetBitCount());
    auto invert = [&](int x, int y) {
        // Parity is taken from target coordinates, not from the rectangle's corner, so the dots
        // depend on the place on the surface. Removing the outline needs the same rectangle,
        // origins and clip as drawing it.
        if ((x + y) % 2 == 0 && IsTargetPixelDrawable(CPoint(x, y)))
            m_target.SetNative(x, y, m_target.GetNative(x, y) ^ dwMask);
    };
    // Every border pixel once, so that a second call restores the picture.
    for (int x = rc.left; x < rc.right; ++x) {
        invert(x, rc.top);
        // In a rectangle one pixel high both rows are the same, and a second inversion would erase
        // the first.
        if (rc.bottom - 1 > rc.top) invert(x, rc.bottom - 1);
    }
    // The corners were handled with the top and bottom rows, so the sides start one below and stop
    // one above; the width test matches the height test above.
    for (int y = rc.top + 1; y < rc.bottom - 1; ++y) {
        invert(rc.left, y);
        if (rc.right - 1 > rc.left) invert(rc.right - 1, y);
    }
}

// Returns the old position. It is kept in logical coordinates, so a viewport change before LineTo
// shifts the start of the line as well.
CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_state.ptCurrent, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y)
{
    if (!m_hDC) return FALSE;
    // The end point is left out, so in a chain of LineTo calls each joint is drawn as the start of
    // the next segment, and the very last point stays unpainted. The position advances even when
    // there is no visible pen.
    DrawLine(m_state.ptCurrent, CPoint(x, y));
    m_state.ptCurrent = CPoint(x, y);
    return TRUE;
}

// Bresenham from a up to, not including, b; wider pens stamp a square on every step.
void CDC::DrawLine(CPoint a, CPoint b)
{
    HPEN hPen = m_state.hPen;
    if (!hPen || hPen->GetStyle() == PS_NULL || !m_target.IsValid()) return;
    const DWORD dwNative = ToNative(hPen->GetColor());
    const int w = hPen->GetWidth();
    // dy is held as a negative number, so err can carry both distances in one sum. From (0,0) to
    // (4,2): dx = 4, dy = -2, err = 2, and the pixels drawn are (0,0), (1,1), (2,1) and (3,2).
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (int nStep = 0; a.x != b.x || a.y != b.y; ++nStep) {
        // Dotted pens skip the odd steps. The count starts at 0 in every call, so the pattern
        // restarts with each segment.
        if (hPen->GetStyle() != PS_DOT || nStep % 2 == 0) {
            // Centres the square on the path: width 3 covers a-1 to a+1, while width 2 covers a-1
            // and a.
            const CPoint pt = ToTarget(a.x - w / 2, a.y - w / 2);
            for (int j = 0; j < w; ++j)
                for (int i = 0; i < w; ++i) PutPixel(CPoint(pt.x + i, pt.y + j), dwNative);
        }
        // Taken once before either update, so both tests see the same error and a step can move in
        // x and y together.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            a.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            a.y += sy;
        }
    }
}

// Brush inside, pen on the outline (the outer shape less the inner one); with a null pen the brush
// fills the whole outer shape.
void CDC::DrawShape(const CBandedRegion& rgnOuter, const CBandedRegion& rgnInner)
{
    const bool bPen = m_state.hPen && m_state.hPen->GetStyle() != PS_NULL;
    // Both regions are already in target space. The brush area and the outline don't overlap when
    // there is a pen, so neither paints over the other.
    if (m_state.hBrush && !m_state.hBrush->IsNull())
        FillTargetRegion(bPen ? rgnInner : rgnOuter, m_state.hBrush->GetColor());
    if (bPen) FillTargetRegion(CBandedRegion::Combine(rgnOuter, rgnInner, RGN_DIFF), m_state.hPen->GetColor());
}

int CDC::PenInset() const
{
    return m_state.hPen && m_state.hPen->GetStyle() != PS_NULL ? m_state.hPen->GetWidth() : 0;
}

// The pen's outline lies inside the bounding rectangle; the brush fills what it encloses.
BOOL CDC::DrawShape(int l, int t, int r, int b, CBandedRegion (*pfnShape)(const RECT&))
{
    if (!m_hDC) return FALSE;
    CRect rc(l, t, r, b);
    // Corners given in reverse order are swapped first; otherwise deflating would enlarge the
    // rectangle.
    rc.NormalizeRect();
    CRect rcInner(rc);
    // For 0 to 10 and a pen of width 2 the inner shape runs from 2 to 8, leaving two pixels of
    // outline on each side. Without a visible pen the inset is 0 and both shapes are equal.
    rcInner.DeflateRect(PenInset(), PenInset());
    DrawShape(LogicalRegionToTarget(pfnShape(rc)), LogicalRegionToTarget(pfnShape(rcInner)));
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    return DrawShape(l, t, r, b, [](const RECT& rc) { return CBandedRegion(rc); });
}

BOOL CDC::Ellipse(int l, int t, int r, int b) { return DrawShape(l, t, r, b, &CBandedRegion::Ellipse); }
