// The region bevel and focus painters. Both walk the region's rectangle list and look at the
// neighbours of each edge pixel, so an edge that continues into a neighbouring rectangle stays
// unpainted. The vertical edges are the horizontal ones with the axes exchanged.
#include "ui/regionpaint.h"

#include <memory>
#include <new>

#include "platform/gdi/dc.h"
#include "platform/gdi/rgn.h"
#include "platform/window/system/syscolors.h"

namespace {

constexpr int kSystemColors[BC_COUNT] = {COLOR_BTNFACE,      COLOR_BTNSHADOW,  COLOR_GRAYTEXT, COLOR_BTNTEXT,
                                         COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT};

// Per bevel type: the outer, second and third ring of the top and left edges, then of the bottom
// and right edges.
constexpr int kBevelColors[RB_COUNT][6] = {
    {BC_LIGHT2, BC_LIGHT, BC_FACE, BC_DARKSHADOW, BC_SHADOW, BC_FACE},
    {BC_LIGHT, BC_FACE, BC_FACE, BC_DARKSHADOW, BC_SHADOW, BC_FACE},
    {BC_DARKSHADOW, BC_SHADOW, BC_FACE, BC_LIGHT, BC_FACE, BC_FACE},
    {BC_DARKSHADOW, BC_LIGHT, BC_FACE, BC_DARKSHADOW, BC_DARKSHADOW, BC_SHADOW},
    {BC_LIGHT, BC_FACE, BC_FACE, BC_DARKSHADOW, BC_SHADOW, BC_FACE},
};

// The region and the DC seen in (u, v) coordinates: (x, y), or (y, x) for the vertical edges.
class CEdgeView {
public:
    CEdgeView(CDC* pDC, CRgn* pRgn, bool bSwap) : m_pDC(pDC), m_pRgn(pRgn), m_bSwap(bSwap) {}
    bool In(int u, int v) const { return m_bSwap ? m_pRgn->PtInRegion(v, u) : m_pRgn->PtInRegion(u, v); }
    void Set(int u, int v, COLORREF cr) const { m_bSwap ? m_pDC->SetPixelV(v, u, cr) : m_pDC->SetPixelV(u, v, cr); }
    CRect Oriented(const RECT& rc) const { return m_bSwap ? CRect(rc.top, rc.left, rc.bottom, rc.right) : CRect(rc); }

private:
    CDC* m_pDC;
    CRgn* m_pRgn;
    bool m_bSwap;
};

// Calls fn for each rectangle of the region; false when the list cannot be read.
template <class Fn> bool ForEachRegionRect(CRgn* pRgn, Fn fn)
{
    if (!pRgn || !pRgn->GetSafeHandle())
        return false;
    const int nBytes = pRgn->GetRegionData(nullptr, 0);
    if (nBytes <= 0)
        return false;
    std::unique_ptr<BYTE[]> pBuffer(new (std::nothrow) BYTE[nBytes]);
    auto* pData = reinterpret_cast<RGNDATA*>(pBuffer.get());
    if (!pData || pRgn->GetRegionData(pData, nBytes) == 0)
        return false;
    const auto* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; ++i)
        fn(pRects[i]);
    return true;
}

// The top edge at column u: the outer ring where the pixel up-left is outside, and the inner rings
// diagonally below it; deeper rings where the region continues up-left.
void BevelNearEdge(const CEdgeView& view, const CRect& rc, int u, const COLORREF* pRings)
{
    const int t = rc.top, h = rc.Height();
    if (!view.In(u - 1, t - 1)) {
        view.Set(u, t, pRings[0]);
        if (h > 1 && u < rc.right - 1) {
            view.Set(u + 1, t + 1, pRings[1]);
            if (h > 2 && u < rc.right - 2)
                view.Set(u + 2, t + 2, pRings[2]);
        }
    } else if (!view.In(u - 2, t - 2)) {
        view.Set(u, t, pRings[1]);
    } else if (!view.In(u - 3, t - 3)) {
        view.Set(u, t, pRings[2]);
    }
}

// The bottom edge at column u, mirrored: tests down-right, inner rings diagonally above.
void BevelFarEdge(const CEdgeView& view, const CRect& rc, int u, const COLORREF* pRings)
{
    const int b = rc.bottom, h = rc.Height();
    if (view.In(u + 1, b)) {
        if (!view.In(u + 2, b + 1))
            view.Set(u, b - 1, pRings[1]);
        else if (!view.In(u + 3, b + 2))
            view.Set(u, b - 1, pRings[2]);
        return;
    }
    view.Set(u, b - 1, pRings[0]);
    if (h > 1 && u > rc.left) {
        view.Set(u - 1, b - 2, pRings[1]);
        if (h > 2 && u > rc.left + 1)
            view.Set(u - 2, b - 3, pRings[2]);
    }
}

void BevelEdges(const CEdgeView& view, const RECT& rect, const COLORREF* pColors)
{
    const CRect rc = view.Oriented(rect);
    for (int u = rc.left; u < rc.right; ++u) {
        BevelNearEdge(view, rc, u, pColors);
        BevelFarEdge(view, rc, u, pColors + 3);
    }
}

// Every second pixel of the top and bottom edges (by the parity of u + v) where the row beyond the
// edge is not wholly inside the region.
void FocusEdges(const CEdgeView& view, const RECT& rect, COLORREF cr)
{
    const CRect rc = view.Oriented(rect);
    auto outsideRow = [&](int u, int v) { return !(view.In(u - 1, v) && view.In(u, v) && view.In(u + 1, v)); };
    for (int u = rc.left; u < rc.right; ++u) {
        if ((u + rc.top) % 2 != 0 && outsideRow(u, rc.top - 1))
            view.Set(u, rc.top, cr);
        if ((u + rc.bottom - 1) % 2 != 0 && outsideRow(u, rc.bottom))
            view.Set(u, rc.bottom - 1, cr);
    }
}

} // namespace

COLORREF GetButtonColor(const COLORREF* pColors, int nIndex)
{
    return pColors ? pColors[nIndex] : GetSysColor(kSystemColors[nIndex]);
}

BOOL DrawRegionBevel(CDC* pDC, CRgn* pRgn, int nType, const COLORREF* pColors)
{
    if (!pDC || nType < 0 || nType >= RB_COUNT)
        return FALSE;
    COLORREF aRings[6];
    for (int i = 0; i < 6; ++i)
        aRings[i] = GetButtonColor(pColors, kBevelColors[nType][i]);
    const CEdgeView across(pDC, pRgn, false), down(pDC, pRgn, true);
    return ForEachRegionRect(pRgn, [&](const RECT& rc) {
        BevelEdges(across, rc, aRings);
        BevelEdges(down, rc, aRings);
    });
}

BOOL DrawRegionFocus(CDC* pDC, CRgn* pRgn, const COLORREF* pColors)
{
    if (!pDC)
        return FALSE;
    const COLORREF cr = GetButtonColor(pColors, BC_TEXT);
    const CEdgeView across(pDC, pRgn, false), down(pDC, pRgn, true);
    return ForEachRegionRect(pRgn, [&](const RECT& rc) {
        FocusEdges(across, rc, cr);
        FocusEdges(down, rc, cr);
    });
}
