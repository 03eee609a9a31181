/*
 * Implements the region calls as thin handle wrappers around CBandedRegion, which does the
 * geometry. Creation calls return a new CGdiRegion, while the combining, moving and setting calls
 * replace or change the value inside an existing one, so its handle stays the same. Calls that
 * report a region type return ERROR for a null handle. GetRegionData and ExtCreateRegion form a
 * pair that flattens a region to a rectangle list and builds it again.
 */
#include "platform/gdi/rgn.h"

#include <cstring>

HRGN CreateRectRgn(int l, int t, int r, int b)
{
    CRect rc(l, t, r, b);
    // Reversed edges are swapped, so (10, 0, 2, 5) gives the region of (2, 0, 10, 5).
    rc.NormalizeRect();
    return new CGdiRegion(CBandedRegion(rc));
}

HRGN CreateRectRgnIndirect(const RECT* pRect)
{
    return pRect ? CreateRectRgn(pRect->left, pRect->top, pRect->right, pRect->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int l, int t, int r, int b)
{
    return new CGdiRegion(CBandedRegion::Ellipse(RECT{l, t, r, b}));
}

HRGN CreateEllipticRgnIndirect(const RECT* pRect)
{
    return pRect ? CreateEllipticRgn(pRect->left, pRect->top, pRect->right, pRect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int l, int t, int r, int b, int nEllipseW, int nEllipseH)
{
    return new CGdiRegion(CBandedRegion::RoundRect(RECT{l, t, r, b}, nEllipseW, nEllipseH));
}

HRGN ExtCreateRegion(const void*, DWORD nBytes, const RGNDATA* pData)
{
    // The size is tested before iType is read, so a buffer shorter than the header is not read at
    // all.
    if (pData == nullptr || nBytes < sizeof(RGNDATAHEADER) || pData->rdh.iType != RDH_RECTANGLES) return nullptr;
    const DWORD nCount = pData->rdh.nCount;
    // Dividing the space left avoids the overflow that multiplying a huge nCount could cause. With
    // a 32-byte header and 16-byte rectangles, 80 bytes hold at most 3.
    if (nCount > (nBytes - sizeof(RGNDATAHEADER)) / sizeof(RECT)) return nullptr;
    std::vector<RECT> a(nCount);
    if (nCount > 0) std::memcpy(a.data(), pData->Buffer, nCount * sizeof(RECT));
    return new CGdiRegion(CBandedRegion::FromRects(a.data(), static_cast<int>(nCount)));
}

int CombineRgn(HRGN hDest, HRGN hSrc1, HRGN hSrc2, int nMode)
{
    // The range test relies on the mode constants being consecutive from RGN_AND to RGN_COPY.
    // hSrc2 is checked later because a copy does not use it.
    if (hDest == nullptr || hSrc1 == nullptr || nMode < RGN_AND || nMode > RGN_COPY) return ERROR;
    if (nMode == RGN_COPY) {
        hDest->m_rgn = hSrc1->m_rgn;
    } else {
        if (hSrc2 == nullptr) return ERROR;
        hDest->m_rgn = CBandedRegion::Combine(hSrc1->m_rgn, hSrc2->m_rgn, nMode);
    }
    return hDest->m_rgn.GetType();
}

int OffsetRgn(HRGN hRgn, int dx, int dy)
{
    if (hRgn == nullptr) return ERROR;
    hRgn->m_rgn.Offset(dx, dy);
    return hRgn->m_rgn.GetType();
}

BOOL PtInRegion(HRGN hRgn, int x, int y) { return hRgn && hRgn->m_rgn.Contains(x, y); }

BOOL RectInRegion(HRGN hRgn, const RECT* pRect) { return hRgn && pRect && hRgn->m_rgn.Intersects(*pRect); }

int GetRgnBox(HRGN hRgn, RECT* pRect)
{
    if (hRgn == nullptr || pRect == nullptr) return ERROR;
    *pRect = hRgn->m_rgn.GetBounds();
    return hRgn->m_rgn.GetType();
}

BOOL EqualRgn(HRGN hRgn1, HRGN hRgn2) { return hRgn1 && hRgn2 && hRgn1->m_rgn == hRgn2->m_rgn; }

BOOL SetRectRgn(HRGN hRgn, int l, int t, int r, int b)
{
    if (hRgn == nullptr) return FALSE;
    CRect rc(l, t, r, b);
    rc.NormalizeRect();
    hRgn->m_rgn = CBandedRegion(rc);
    return TRUE;
}

DWORD GetRegionData(HRGN hRgn, DWORD nBytes, RGNDATA* pData)
{
    if (hRgn == nullptr) return 0;
    const auto& a = hRgn->m_rgn.GetRects();
    const DWORD nNeeded = static_cast<DWORD>(sizeof(RGNDATAHEADER) + a.size() * sizeof(RECT));
    // The size query comes before the nBytes test, so a caller may pass 0 bytes with a null
    // buffer. Three rectangles need 32 + 3 * 16 = 80 bytes.
    if (pData == nullptr) return nNeeded;
    if (nBytes < nNeeded) return 0;
    pData->rdh.dwSize = sizeof(RGNDATAHEADER);
    pData->rdh.iType = RDH_RECTANGLES;
    pData->rdh.nCount = static_cast<DWORD>(a.size());
    pData->rdh.nRgnSize = static_cast<DWORD>(a.size() * sizeof(RECT));
    pData->rdh.rcBound = hRgn->m_rgn.GetBounds();
    if (!a.empty()) std::memcpy(pData->Buffer, a.data(), a.size() * sizeof(RECT));
    return nNeeded;
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nMode)
{
    // Null objects become null handles instead of being dereferenced. The global call then returns
    // ERROR, except for a null second source with RGN_COPY, which CopyRgn depends on.
    return ::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(*pRgn1) : nullptr, pRgn2 ? static_cast<HRGN>(*pRgn2) : nullptr,
                        nMode);
}
