// CGameDlg: dragging the window by any point of its own client area.
#include "platform/window/system/input.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "ui/gamedlg.h"

namespace {

// Only the left button, without the right one, starts or nests a drag.
bool IsLeftOnly(UINT nFlags) { return (nFlags & MK_LBUTTON) && !(nFlags & MK_RBUTTON); }

} // namespace

void CGameDlg::BeginDrag(CPoint point)
{
    if (m_dwSkinStyle & GDS_NODRAG)
        return;
    // Only the first press fixes the grip point and takes the capture; further presses just raise
    // the count.
    if (m_nDragCount == 0) {
        m_ptDragStart = point;
        SetCapture();
    }
    ++m_nDragCount;
}

void CGameDlg::EndDrag()
{
    m_nDragCount = 0;
    m_ptDragStart = CPoint();
    // Another window may hold the capture by now, and it must keep it.
    if (GetCapture() == this)
        ::ReleaseCapture();
}

void CGameDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsLeftOnly(nFlags))
        BeginDrag(point);
    else
        CDialog::OnLButtonDown(nFlags, point);
}

void CGameDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click arrives as this message instead of a button-down, so it
    // has to start a drag too.
    if (IsLeftOnly(nFlags))
        BeginDrag(point);
    else
        CDialog::OnLButtonDblClk(nFlags, point);
}

void CGameDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nDragCount == 0) {
        CDialog::OnLButtonUp(nFlags, point);
        return;
    }
    if (--m_nDragCount == 0)
        EndDrag();
}

void CGameDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nDragCount <= 0) {
        CDialog::OnMouseMove(nFlags, point);
        return;
    }
    CRect rc;
    GetWindowRect(&rc);
    if (CWnd* pParent = (GetStyle() & WS_CHILD) ? GetParent() : nullptr)
        pParent->ScreenToClient(&rc);
    // The point is relative to the moving window, so the grip stays fixed: gripped at (10, 10), a
    // move to (15, 12) shifts the window by (5, 2) and puts the grip back under the cursor.
    rc.OffsetRect(point.x - m_ptDragStart.x, point.y - m_ptDragStart.y);
    MoveWindow(&rc, TRUE);
}

// Ends the drag whatever the press count.
void CGameDlg::OnCancelMode() { EndDrag(); }
