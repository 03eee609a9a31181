/*
 * Keeps the place, level and phase of an image and reports visible changes to an owner, which
 * decides what to repaint. SetPosition, SetLevel and SetPhase store the new state before they
 * report, so the owner can read it back during the call. Draw and HitTest put the object's own
 * phase on the image before using it. Without an owner from SetOwner, changes are made silently.
 */
#include "vo/visualobject.h"

#include "graphics/sprite.h"

IMPLEMENT_DYNCREATE(CVisualObject, CObject)

CVisualObject::~CVisualObject()
{
    if (m_pDIB)
        m_pDIB->Release();
}

void CVisualObject::Report(int nFlags, const RECT* pRect1, const RECT* pRect2)
{
    if (m_pOwner)
        m_pOwner->OnObjectChanged(this, nFlags, m_nListID, pRect1, pRect2);
}

CRect CVisualObject::GetRect() const
{
    CRect rc;
    GetRect(&rc);
    return rc;
}

void CVisualObject::GetRect(RECT* pRect) const
{
    CRect rc;
    if (m_pDIB) {
        rc = m_pDIB->GetRect();
        rc.MoveToXY(m_nX, m_nY);
    }
    *pRect = rc;
}

void CVisualObject::SetPosition(int x, int y)
{
    const CRect rcOld = GetRect();
    m_nX = x;
    m_nY = y;
    const CRect rcNew = GetRect();
    // Without an image both rectangles are empty, so the new position is stored without a report.
    if (!(rcOld == rcNew))
        Report(VOC_MOVED, &rcOld, &rcNew);
}

void CVisualObject::SetLevel(int nLevel)
{
    if (nLevel == m_nLevel)
        return;
    // Stored before the report, because the owner may re-sort its list by level during it.
    m_nLevel = nLevel;
    const CRect rc = GetRect();
    Report(VOC_LEVEL, &rc);
}

void CVisualObject::SetDIB(CDIB* pDIB)
{
    m_pDIB = pDIB;
    m_nPhase = pDIB ? pDIB->GetPhase() : VO_NOPHASE;
    const CRect rc = GetRect();
    Report(VOC_APPEARANCE, &rc);
}

CDIB* CVisualObject::DetachDIB()
{
    // Measured while the image is still attached, as GetRect is empty afterwards. The reference
    // passes to the caller, and the destructor then has nothing to release.
    const CRect rc = GetRect();
    Report(VOC_APPEARANCE, &rc);
    CDIB* pDIB = m_pDIB;
    m_pDIB = nullptr;
    return pDIB;
}

int CVisualObject::GetTag(int* pSubTag) const
{
    if (pSubTag)
        *pSubTag = m_nSubTag;
    return m_nTag;
}

void CVisualObject::SetTag(int nTag, int nSubTag)
{
    m_nTag = nTag;
    m_nSubTag = nSubTag;
}

void CVisualObject::Draw(CDIB* pDst, const RECT* pClip, const RECT* pOrigin)
{
    // A negative level hides the object.
    if (!m_pDIB || m_nLevel < 0)
        return;
    const CRect rcImage = GetRect();
    CRect rc = rcImage;
    if (pClip && !rc.IntersectRect(rc, *pClip))
        return;
    CPoint ptOrigin;
    if (pOrigin) {
        if (!rc.IntersectRect(rc, *pOrigin))
            return;
        ptOrigin = CPoint(pOrigin->left, pOrigin->top);
    }
    if (m_nPhase != VO_NOPHASE)
        m_pDIB->SetPhase(m_nPhase);
    CBitsHold hold(*m_pDIB);
    // An image at x = 100, clipped at 110 and drawn with origin 90, goes to x = 20 in the target
    // and is read from its column 10.
    m_pDIB->Blt(pDst, rc.left - ptOrigin.x, rc.top - ptOrigin.y, rc.Width(), rc.Height(),
                rc.left - rcImage.left, rc.top - rcImage.top, DIB_NOKEY);
}

BOOL CVisualObject::HitTest(int x, int y)
{
    if (!GetRect().PtInRect(CPoint(x, y)))
        return FALSE;
    auto* pSprite = dynamic_cast<CSprite*>(m_pDIB);
    // Images other than sprites are hit anywhere in their rectangle.
    if (!pSprite)
        return TRUE;
    // Objects may share a phased image: test the phase this object shows.
    if (m_nPhase != VO_NOPHASE)
        pSprite->SetPhase(m_nPhase);
    return pSprite->HitTest(x - m_nX, y - m_nY);
}

void CVisualObject::SetOwner(CVisualObjectSink* pOwner, int nListID)
{
    m_pOwner = pOwner;
    m_nListID = nListID;
}

void CVisualObject::SetPhase(int nPhase)
{
    if (!m_pDIB || m_nPhase == VO_NOPHASE)
        return;
    // -1 steps to the next phase and wraps: with 4 phases, 3 becomes 4 and then 0. Other values
    // are stored as given.
    if (nPhase == -1) {
        m_nPhase = m_nPhase + 1;
        if (m_nPhase >= m_pDIB->GetPhaseCount())
            m_nPhase = 0;
    } else {
        m_nPhase = nPhase;
    }
    // Taken before the image changes phase; if the new phase has another size, the old area is
    // reported as well.
    const CRect rcOld = GetRect();
    if (m_pDIB->SetPhase(m_nPhase) == VO_NOPHASE || !m_pOwner)
        return;
    const CRect rcNew = GetRect();
    if (!(rcOld == rcNew))
        Report(VOC_APPEARANCE, &rcOld);
    Report(VOC_APPEARANCE, &rcNew);
}

void CVisualObject::RefreshDIB()
{
    if (auto* pSprite = dynamic_cast<CSprite*>(m_pDIB))
        pSprite->OnImageChanged();
}
