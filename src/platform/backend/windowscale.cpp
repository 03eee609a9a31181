/*
 * Turns a scale setting or the screen's density into a whole factor, converts coordinates by it
 * and magnifies pixels. Inexact divisions all go through Down, so negative coordinates fall into
 * the same grid as positive ones.
 */
#include "platform/backend/windowscale.h"

#include <algorithm>

bool ParseWindowScale(const char* psz, int& nScale)
{
    if (!psz || psz[0] < '0' || psz[0] > '9' || psz[1] != '\0') return false;
    const int n = psz[0] - '0';
    if (n < kMinWindowScale || n > kMaxWindowScale) return false;
    nScale = n;
    return true;
}

int ChooseWindowScale(int nAsked, float fDpi)
{
    constexpr float kDenseDpi = 144.0f;
    if (nAsked >= kMinWindowScale && nAsked <= kMaxWindowScale) return nAsked;
    return fDpi >= kDenseDpi ? 2 : 1;
}

int CWindowScale::Down(int n) const
{
    // Division truncates towards zero, so a negative remainder needs one less: at scale 2, -3
    // gives q -1 and remainder -1, hence -2.
    const int q = n / m_nScale;
    return n % m_nScale < 0 ? q - 1 : q;
}

CRect CWindowScale::AreaFromDisplay(const CRect& rc) const
{
    return CRect(Up(rc.left), Up(rc.top), Down(rc.right), Down(rc.bottom));
}

CPoint CWindowScale::PlaceOnDisplay(const CPoint& pt, const CPoint& ptNow) const
{
    return FromDisplay(ptNow) == pt ? ptNow : ToDisplay(pt);
}

void EnlargePixels(const DWORD* pSrc, int nPitch, const CRect& rc, int nScale, DWORD* pDst)
{
    const int cxDst = rc.Width() * nScale;
    for (int y = rc.top; y < rc.bottom; ++y) {
        const DWORD* pRow = pSrc + static_cast<size_t>(y) * nPitch;
        DWORD* pLine = pDst;
        for (int x = rc.left; x < rc.right; ++x) pLine = std::fill_n(pLine, nScale, pRow[x]);
        // The first enlarged line must be complete here, as the others are copied from it.
        for (int i = 1; i < nScale; ++i) std::copy_n(pDst, cxDst, pDst + static_cast<size_t>(i) * cxDst);
        pDst += static_cast<size_t>(nScale) * cxDst;
    }
}
