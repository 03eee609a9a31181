// CMessageDIB layout: the text extent, the body and the balloon tail.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "ui/messagedib.h"

namespace {

// The rectangles a tail is cut from: ((E1 | E2) ^ R) & Q, a curved point.
struct STailCut {
    CRect rcEllipse1;
    CRect rcEllipse2;
    CRect rcBounds;
    CRect rcKeep;
};

bool IsSideways(int nSide) { return nSide == MDS_TAILLEFT || nSide == MDS_TAILRIGHT; }

// Left and right tails are 2s wide and s high, top and bottom ones s by s.
STailCut TailCut(int nSide, int nWidth, int nHeight)
{
    if (IsSideways(nSide)) {
        const int s = nHeight > 15 ? std::min(nHeight / 2, 16) : nHeight;
        CRect rcKeep(0, s, 2 * s, 2 * s);
        if (nSide == MDS_TAILLEFT)
            rcKeep.OffsetRect(2 * s, 0);
        return {CRect(0, 0, 4 * s, 2 * s), CRect(0, s, 4 * s, 3 * s), CRect(0, 0, 4 * s, 3 * s), rcKeep};
    }
    const int s = nWidth >= 32 ? std::min(nWidth / 2, 32) : nWidth;
    CRect rcKeep(s, 0, 2 * s, s);
    if (nSide == MDS_TAILTOP)
        rcKeep.OffsetRect(0, s);
    return {CRect(0, 0, 2 * s, 2 * s), CRect(s, 0, 3 * s, 2 * s), CRect(0, 0, 3 * s, 2 * s), rcKeep};
}

BOOL MakeTail(const STailCut& cut, CRgn& rgnTail)
{
    CRgn rgnSecond, rgnBounds, rgnKeep;
    return rgnTail.CreateEllipticRgnIndirect(&cut.rcEllipse1) &&
           rgnSecond.CreateEllipticRgnIndirect(&cut.rcEllipse2) && rgnBounds.CreateRectRgnIndirect(&cut.rcBounds) &&
           rgnKeep.CreateRectRgnIndirect(&cut.rcKeep) && rgnTail.CombineRgn(&rgnTail, &rgnSecond, RGN_OR) != ERROR &&
           rgnTail.CombineRgn(&rgnTail, &rgnBounds, RGN_XOR) != ERROR &&
           rgnTail.CombineRgn(&rgnTail, &rgnKeep, RGN_AND) != ERROR;
}

// Where a tail of nTail pixels starts along a side of nLength pixels.
int TailStart(int nShape, int nLength, int nTail)
{
    switch (nShape & MDS_TAILPOSMASK) {
    case MDS_TAILNEAR:
        return 10;
    case MDS_TAILFAR:
        return std::max(nLength - nTail - 10, 10);
    default:
        return (nLength - nTail) / 2;
    }
}

} // namespace

BOOL CMessageDIB::Layout(CRect& rc)
{
    m_rgnShape.DeleteObject();
    if (!rc.IsRectEmpty()) {
        m_rcText = m_rcBody = rc;
        return m_rgnShape.CreateRectRgnIndirect(&rc);
    }
    rc.SetRectEmpty();
    if (m_strText.IsEmpty() || !LayoutText())
        return FALSE;
    if ((m_nShape & MDS_TAIL) && !AddTail())
        return FALSE;
    const int nType = m_rgnShape.GetRgnBox(&rc);
    rc.right = rc.left + (rc.Width() + 3) / 4 * 4;
    return nType > NULLREGION;
}

// m_rcText := the text extent at (0, 0); the body is 20 pixels wider and higher.
BOOL CMessageDIB::LayoutText()
{
    CDC dc;
    if (!dc.CreateInfoDC())
        return FALSE;
    CFont* pOldFont = dc.SelectObject(&m_fontText);
    m_rcText.SetRectEmpty();
    dc.DrawText(m_strText, &m_rcText, static_cast<UINT>(m_nFormat) | DT_CALCRECT);
    dc.SelectObject(pOldFont);
    const CRect rcBody(0, 0, m_rcText.right + 20, m_rcText.bottom + 20);
    const BOOL bMade = (m_nShape & MDS_ROUNDED)
                           ? m_rgnShape.CreateRoundRectRgn(rcBody.left, rcBody.top, rcBody.right, rcBody.bottom, 20, 20)
                           : m_rgnShape.CreateRectRgnIndirect(&rcBody);
    return bMade && m_rgnShape.GetRgnBox(&m_rcBody) != ERROR;
}

// Joins the tail to the body on its side; the body (and text) move right or down to make room
// for a left or top tail.
BOOL CMessageDIB::AddTail()
{
    const int nSide = m_nShape & MDS_TAILSIDEMASK;
    const int nWidth = m_rcBody.Width();
    const int nHeight = m_rcBody.Height();
    CRgn rgnTail;
    if (!MakeTail(TailCut(nSide, nWidth, nHeight), rgnTail))
        return FALSE;
    CRect rcTail;
    rgnTail.GetRgnBox(&rcTail);
    rgnTail.OffsetRgn(-rcTail.left, -rcTail.top);
    CPoint ptBody(0, 0);
    CPoint ptTail;
    switch (nSide) {
    case MDS_TAILLEFT:
        ptBody.x = rcTail.Width();
        ptTail = CPoint(0, TailStart(m_nShape, nHeight, rcTail.Height()));
        break;
    case MDS_TAILRIGHT:
        ptTail = CPoint(nWidth, TailStart(m_nShape, nHeight, rcTail.Height()));
        break;
    case MDS_TAILTOP:
        ptBody.y = rcTail.Height();
        ptTail = CPoint(TailStart(m_nShape, nWidth, rcTail.Width()), 0);
        break;
    default:
        ptTail = CPoint(TailStart(m_nShape, nWidth, rcTail.Width()), nHeight);
        break;
    }
    m_rcText.OffsetRect(ptBody);
    m_rcBody.OffsetRect(ptBody);
    m_rgnShape.OffsetRgn(ptBody);
    rgnTail.OffsetRgn(ptTail);
    return m_rgnShape.CombineRgn(&m_rgnShape, &rgnTail, RGN_OR) > NULLREGION;
}
