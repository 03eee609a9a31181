// CGameListCtrl: checking rows with the mouse (click, Shift click, drag over a range) and the
// keyboard (space bar, Ctrl+A). Single-selection lists keep the list's own handling.
#include <algorithm>

#include "platform/backend/keys.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messages.h"
#include "ui/gamelistctrl.h"

int CGameListCtrl::AnchorKind() const
{
    return GetCheckState(m_nAnchor) == CHECK_STATE_TICK ? CHECK_SET : CHECK_CLEAR;
}

void CGameListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    Default();
    if (IsSingleSelection())
        return;
    const int nRow = HitTest(point);
    if (nRow < 0)
        return;
    int nKind = CHECK_TOGGLE;
    if ((nFlags & MK_SHIFT) && IsRow(m_nAnchor)) {
        nKind = AnchorKind();
        SetItemState(m_nAnchor, 0, LVIS_SELECTED);
    }
    m_nAnchor = nRow;
    ApplyCheck(nKind);
}

int CGameListCtrl::DragRow(CPoint point) const
{
    UINT nHitFlags = 0;
    const int nRow = HitTest(point, &nHitFlags);
    const int nCount = GetItemCount();
    CRect rcFirst, rcLast;
    if (nRow >= 0 || nCount == 0 || !GetItemRect(0, &rcFirst, LVIR_BOUNDS) || !GetItemRect(nCount - 1, &rcLast, LVIR_BOUNDS))
        return nRow;
    if ((nHitFlags & LVHT_ABOVE) || point.y < rcFirst.top)
        return 0;
    return point.y >= rcLast.bottom ? nCount - 1 : -1;
}

void CGameListCtrl::SelectRange(int nFrom, int nTo)
{
    const int nLast = GetItemCount() - 1;
    SetItemState(-1, 0, LVIS_SELECTED);
    for (int nRow = std::max(0, std::min(nFrom, nTo)); nRow <= std::min(nLast, std::max(nFrom, nTo)); ++nRow)
        SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    SetItemState(nTo, LVIS_FOCUSED, LVIS_FOCUSED);
}

void CGameListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!(nFlags & MK_LBUTTON) || IsSingleSelection()) {
        Default();
        return;
    }
    m_bDragging = TRUE;
    const int nRow = DragRow(point);
    if (nRow >= 0)
        SelectRange(m_nAnchor, nRow);
}

// A drag spreads the anchor row's new state over the dragged range.
void CGameListCtrl::OnLButtonUp(UINT, CPoint)
{
    if (m_bDragging) {
        ApplyCheck(IsRow(m_nAnchor) ? AnchorKind() : CHECK_TOGGLE);
        m_nAnchor = -1;
    }
    m_bDragging = FALSE;
    Default();
}

// Space and A never reach the list's own handling; checking is for multiple-selection lists.
void CGameListCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar != VK_SPACE && nChar != 'A') {
        Default();
        return;
    }
    if (IsSingleSelection())
        return;
    if (nChar == VK_SPACE)
        ApplyCheck(CHECK_TOGGLE);
    else if (GetKeyState(VK_CONTROL) < 0)
        GetCheckedCount() < m_nMaxChecked ? CheckAll() : UncheckAll();
}
