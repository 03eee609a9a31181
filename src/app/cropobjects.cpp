/*
 * Manages the crop frame and its decoration directly on the view's object list. The list is the
 * only state: no position is stored here, the guide frame is recognised at the tail and the
 * decoration at the head by their levels, and the crop position is read from the guide frame.
 * Moves set every object to the same clamped point, and the cuts read that point back.
 */
#include "app/cropobjects.h"

#include "facedata/facebitmaps.h"
#include "facedata/facecut.h"
#include "facedata/facelayout.h"
#include "graphics/sprite.h"
#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

namespace {

// The one-pixel steps of the directions.
constexpr POINT kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

CCropObjects::CCropObjects(CVisualObjectList& list, CDIB* pPicture, CVOWindow* pWindow)
    : m_list(list), m_pPicture(pPicture), m_pWindow(pWindow)
{
}

BOOL CCropObjects::BeginUpdate() const { return m_pWindow && m_pWindow->BeginUpdate(); }

void CCropObjects::EndUpdate() const
{
    if (m_pWindow)
        m_pWindow->EndUpdate();
}

BOOL CCropObjects::AddSpriteObject(UINT nBitmap, CPoint pt, int nLevel)
{
    auto* pSprite = new CSprite;
    pSprite->AddRef();
    // On failure the reference taken above is given back and the list stays untouched.
    if (!pSprite->LoadFromResource(nBitmap)) {
        pSprite->Release();
        return FALSE;
    }
    auto* pObject = new CVisualObject;
    pObject->SetDIB(pSprite);
    pObject->SetPosition(pt.x, pt.y);
    pObject->SetLevel(nLevel);
    BeginUpdate();
    m_list.Add(pObject);
    EndUpdate();
    return TRUE;
}

void CCropObjects::RemoveAll()
{
    BeginUpdate();
    m_list.RemoveAll(TRUE);
    EndUpdate();
}

void CCropObjects::Reset(BOOL bDecoration)
{
    BeginUpdate();
    RemoveAll();
    // The frame goes in before the decoration, which takes its position from it. These helpers
    // open updates of their own inside the outer pair.
    AddGuideFrame();
    SetDecoration(bDecoration);
    EndUpdate();
}

CVisualObject* CCropObjects::GetGuideFrame() const
{
    if (m_list.IsEmpty())
        return nullptr;
    auto* pLast = static_cast<CVisualObject*>(m_list.GetTail());
    // With a single object head and tail are the same, so only the level tells the frame from the
    // decoration.
    return pLast->GetLevel() == CROP_GUIDE_LEVEL ? pLast : nullptr;
}

CVisualObject* CCropObjects::GetDecoration() const
{
    if (m_list.IsEmpty())
        return nullptr;
    auto* pFirst = static_cast<CVisualObject*>(m_list.GetHead());
    return pFirst->GetLevel() == CROP_DECORATION_LEVEL ? pFirst : nullptr;
}

BOOL CCropObjects::GetPosition(CPoint& pt) const
{
    const CVisualObject* pFrame = GetGuideFrame();
    if (!pFrame)
        return FALSE;
    pt = CPoint(pFrame->GetX(), pFrame->GetY());
    return TRUE;
}

BOOL CCropObjects::AddGuideFrame()
{
    return GetGuideFrame() || AddSpriteObject(IDB_GUIDE_FRAME, CPoint(0, 0), CROP_GUIDE_LEVEL);
}

BOOL CCropObjects::SetDecoration(BOOL bOn)
{
    CVisualObject* pDecoration = GetDecoration();
    if (!bOn) {
        if (!pDecoration)
            return FALSE;
        BeginUpdate();
        m_list.Remove(pDecoration, TRUE);
        EndUpdate();
        return TRUE;
    }
    if (pDecoration)
        return TRUE;
    // Stays (0, 0) without a guide frame, since GetPosition then leaves pt alone.
    CPoint pt(0, 0);
    GetPosition(pt);
    return AddSpriteObject(IDB_DECORATION, pt, CROP_DECORATION_LEVEL);
}

void CCropObjects::MoveTo(CPoint pt)
{
    if (!m_pPicture)
        return;
    // Clamped once for all objects, so they cannot drift apart at the picture's edge.
    const CPoint crop = ClampCropPosition(pt, m_pPicture->GetWidth(), m_pPicture->GetHeight());
    BeginUpdate();
    for (POSITION pos = m_list.GetHeadPosition(); pos;)
        m_list.GetNextObject(pos)->SetPosition(crop.x, crop.y);
    EndUpdate();
}

void CCropObjects::MoveBy(int nDirection)
{
    if (m_list.IsEmpty() || nDirection < CROP_LEFT || nDirection > CROP_DOWN)
        return;
    const auto* pFirst = static_cast<CVisualObject*>(m_list.GetHead());
    // The direction indexes kSteps, whose order must follow CropDirection; the range test above
    // guards the index. CROP_UP (2) takes (10, 10) to (10, 9) before MoveTo clamps it.
    MoveTo(CPoint(pFirst->GetX(), pFirst->GetY()) + kSteps[nDirection]);
}

BOOL CCropObjects::HitGuideFrame(CPoint pt, CPoint& ptOffset) const
{
    CPoint crop;
    if (!GetPosition(crop))
        return FALSE;
    // Set even when the point misses the frame. With the crop at x = 20, x = 179 gives 159 and
    // hits, while 180 gives 160 and misses.
    ptOffset = CPoint(pt.x - crop.x, pt.y - crop.y);
    return ptOffset.x >= 0 && ptOffset.x < LARGE_FACE_WIDTH && ptOffset.y >= 0 && ptOffset.y < LARGE_FACE_HEIGHT;
}

CDIB* CCropObjects::CutLargeFace(CDIBPal* pPalette) const
{
    CPoint crop;
    // The leading :: picks the free function; without it the name would find this member.
    return m_pPicture && GetPosition(crop) ? ::CutLargeFace(*m_pPicture, crop, pPalette) : nullptr;
}

CDIB* CCropObjects::CutSmallFace(CDIBPal* pPalette) const
{
    CPoint crop;
    return m_pPicture && GetPosition(crop) ? ::CutSmallFace(*m_pPicture, crop, pPalette) : nullptr;
}

void CCropObjects::ApplyDecoration(BYTE* pLarge) const
{
    if (const CVisualObject* pDecoration = GetDecoration())
        ::ApplyDecoration(pLarge, pDecoration->GetDIB());
}
