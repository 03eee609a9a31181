/*
 * Connects the main view to its object list and turns mouse input into moves of the crop frame. A
 * press on the guide frame stores the grip offset and captures the mouse, moves place the frame by
 * that offset, and release ends the drag. The crop objects are fetched anew for each event, so a
 * list that has gone simply yields none.
 */
#include "app/orvoview.h"

#include "facedata/facelayout.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messages.h"
#include "vo/gamedoc.h"
#include "vo/visualobjectlist.h"

IMPLEMENT_DYNCREATE(COrvoView, CGameView)

int COrvoView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CGameView::OnCreate(lpcs) == -1)
        return -1;
    m_sink.SetWindow(this);
    if (CGameDoc* pDoc = GetGameDoc())
        if (CVisualObjectList* pList = pDoc->CreateObjectList(m_nID))
            pList->SetOwner(&m_sink);
    return 0;
}

void COrvoView::OnDestroy()
{
    CGameView::OnDestroy();
    m_sink.SetWindow(nullptr);
}

std::optional<CCropObjects> COrvoView::GetCrop()
{
    CGameDoc* pDoc = GetGameDoc();
    CVisualObjectList* pList = pDoc ? pDoc->FindObjectList(m_nID) : nullptr;
    if (!pList)
        return std::nullopt;
    return CCropObjects(*pList, pDoc->GetImage(m_nID), this);
}

CPoint COrvoView::ToPicture(CPoint point) const
{
    return point + m_rcView.TopLeft();
}

void COrvoView::EndDrag()
{
    // Capture is released only if this view still holds it, so another window's capture is left
    // alone.
    if (IsDragging() && GetCapture() == this)
        ::ReleaseCapture();
    m_ptDragOffset = CPoint(-1, -1);
}

void COrvoView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint ptOffset;
    if (auto crop = GetCrop(); crop && crop->HitGuideFrame(ToPicture(point), ptOffset)) {
        m_ptDragOffset = ptOffset;
        SetCapture();
    }
    CGameView::OnLButtonDown(nFlags, point);
}

void COrvoView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsDragging()) {
        auto crop = GetCrop();
        // A move without the left button means the release was missed, so the drag ends here.
        // Gripped at offset (50, 30), a pointer at (300, 80) puts the frame at (250, 50).
        if (crop && (nFlags & MK_LBUTTON))
            crop->MoveTo(ToPicture(point) - CSize(m_ptDragOffset.x, m_ptDragOffset.y));
        else
            EndDrag();
    }
    CGameView::OnMouseMove(nFlags, point);
}

void COrvoView::OnLButtonUp(UINT nFlags, CPoint point)
{
    EndDrag();
    CGameView::OnLButtonUp(nFlags, point);
}

void COrvoView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (auto crop = GetCrop(); crop && crop->GetGuideFrame())
        crop->MoveTo(ToPicture(point) - CSize(LARGE_FACE_WIDTH / 2, LARGE_FACE_HEIGHT / 2));
    CGameView::OnLButtonDblClk(nFlags, point);
}
