// Regions: CGdiRegion behind HRGN, the platform's region calls, and CRgn.
#pragma once

#include "platform/gdi/bandedregion.h"
#include "platform/core/geometry.h"
#include "platform/gdi/gdiobject.h"

class CGdiRegion : public CGdiHandle {
public:
    explicit CGdiRegion(CBandedRegion rgn = {}) : CGdiHandle(GdiKind::Region), m_rgn(std::move(rgn)) {}
    CBandedRegion m_rgn;
};

HRGN CreateRectRgn(int l, int t, int r, int b);
HRGN CreateRectRgnIndirect(const RECT* pRect);
HRGN CreateEllipticRgn(int l, int t, int r, int b);
HRGN CreateEllipticRgnIndirect(const RECT* pRect);
HRGN CreateRoundRectRgn(int l, int t, int r, int b, int nEllipseW, int nEllipseH);
// A region from a rectangle list as GetRegionData writes it (rectangles in any order are accepted).
HRGN ExtCreateRegion(const void* pXform, DWORD nBytes, const RGNDATA* pData);
// Combines two regions into hDest (which may be one of them); ERROR or the result's type.
int CombineRgn(HRGN hDest, HRGN hSrc1, HRGN hSrc2, int nMode);
int OffsetRgn(HRGN hRgn, int dx, int dy);
BOOL PtInRegion(HRGN hRgn, int x, int y);
BOOL RectInRegion(HRGN hRgn, const RECT* pRect);
int GetRgnBox(HRGN hRgn, RECT* pRect);
BOOL EqualRgn(HRGN hRgn1, HRGN hRgn2);
BOOL SetRectRgn(HRGN hRgn, int l, int t, int r, int b);
// The rectangle list: with a null buffer the byte count needed; 0 when the buffer is too small.
DWORD GetRegionData(HRGN hRgn, DWORD nBytes, RGNDATA* pData);

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(const RECT* pRect) { return Attach(::CreateRectRgnIndirect(pRect)); }
    BOOL CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
    BOOL CreateEllipticRgnIndirect(const RECT* pRect) { return Attach(::CreateEllipticRgnIndirect(pRect)); }
    BOOL CreateRoundRectRgn(int l, int t, int r, int b, int w, int h)
    {
        return Attach(::CreateRoundRectRgn(l, t, r, b, w, h));
    }
    BOOL CreateFromData(const void* pXform, DWORD nBytes, const RGNDATA* pData)
    {
        return Attach(::ExtCreateRegion(pXform, nBytes, pData));
    }
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nMode);
    int CopyRgn(const CRgn* pSrc) { return CombineRgn(pSrc, nullptr, RGN_COPY); }
    int OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }
    int OffsetRgn(const POINT& pt) { return ::OffsetRgn(*this, pt.x, pt.y); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
    BOOL PtInRegion(const POINT& pt) const { return ::PtInRegion(*this, pt.x, pt.y); }
    BOOL RectInRegion(const RECT* pRect) const { return ::RectInRegion(*this, pRect); }
    int GetRgnBox(RECT* pRect) const { return ::GetRgnBox(*this, pRect); }
    BOOL EqualRgn(const CRgn* pRgn) const { return pRgn && ::EqualRgn(*this, *pRgn); }
    void SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn(*this, l, t, r, b); }
    void SetRectRgn(const RECT* pRect) { ::SetRectRgn(*this, pRect->left, pRect->top, pRect->right, pRect->bottom); }
    int GetRegionData(RGNDATA* pData, int nCount) const
    {
        return static_cast<int>(::GetRegionData(*this, static_cast<DWORD>(nCount), pData));
    }
};
