// List view: selection by mouse and keyboard, column clicks and the click notifications.
#include <algorithm>

#include "platform/backend/keys.h"
#include "platform/window/controls/listviewcontrol.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"

// Turns mouse presses and keys into changes of the items' state bits and into notifications to the
// parent. OnButtonDown and OnKeyDown (through MoveFocusTo) end in SelectOnly and SelectRange,
// which compare item by item and change the bits through SetItemState. Mouse and keyboard share
// m_nAnchor: a plain click, a Ctrl click and a plain move set it, while a Shift range starts from
// it and leaves it where it is.
void CListViewControl::NotifyActivate(UINT nCode, int iItem, CPoint pt)
{
    NMITEMACTIVATE nm{};
    nm.iItem = iItem;
    nm.iSubItem = iItem >= 0 ? std::max(0, HeaderColumnAt(pt)) : 0;
    nm.ptAction = pt;
    nm.lParam = ValidItem(iItem) ? m_items[static_cast<size_t>(iItem)].lParam : 0;
    nm.uKeyFlags = (GetKeyState(VK_SHIFT) < 0 ? 0x4u : 0u) | (GetKeyState(VK_CONTROL) < 0 ? 0x1u : 0u);
    SendNotify(nm.hdr, nCode);
}

void CListViewControl::SelectOnly(int i)
{
    // Items already unselected are skipped, so no change is requested for them. With i = -1 no
    // index matches and the whole selection is cleared.
    for (int j = 0; j < ItemCount(); ++j)
        if (j != i && (m_items[static_cast<size_t>(j)].nState & LVIS_SELECTED)) SetItemState(j, 0, LVIS_SELECTED);
    if (ValidItem(i)) SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CListViewControl::SelectRange(int iFrom, int iTo)
{
    // The anchor may lie below the target: from 5 to 2 gives lo = 2 and hi = 5, so items 2 to 5
    // end up selected.
    const int lo = std::min(iFrom, iTo), hi = std::max(iFrom, iTo);
    for (int j = 0; j < ItemCount(); ++j) {
        const bool bIn = j >= lo && j <= hi;
        if (bIn != ((m_items[static_cast<size_t>(j)].nState & LVIS_SELECTED) != 0)) SetItemState(j, bIn ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    SetItemState(iTo, LVIS_FOCUSED, LVIS_FOCUSED);
}

void CListViewControl::OnButtonDown(UINT nFlags, CPoint pt, bool bDouble)
{
    SetFocus(m_hWnd);
    if (pt.y < HeaderHeight()) {
        const int nColumn = HeaderColumnAt(pt);
        // The first press of a double click has already reported the column, so the second one is
        // dropped.
        if (nColumn < 0 || bDouble || (Style() & LVS_NOSORTHEADER)) return;
        NMLISTVIEW nm{};
        nm.iItem = -1;
        nm.iSubItem = nColumn;
        nm.ptAction = pt;
        SendNotify(nm.hdr, LVN_COLUMNCLICK);
        return;
    }
    LVHITTESTINFO info{pt, 0, -1, -1};
    const int i = HitTest(info);
    const bool bMulti = !(Style() & LVS_SINGLESEL);
    if (i < 0) {
        if (!(nFlags & (MK_SHIFT | MK_CONTROL))) SelectOnly(-1);
    } else if (bMulti && (nFlags & MK_SHIFT) && ValidItem(m_nAnchor)) {
        SelectRange(m_nAnchor, i);
    } else if (bMulti && (nFlags & MK_CONTROL)) {
        // The mask names both bits, so leaving LVIS_SELECTED out of the value deselects the item
        // while it still takes the focus.
        SetItemState(i, (m_items[static_cast<size_t>(i)].nState & LVIS_SELECTED) ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED,
                     LVIS_SELECTED | LVIS_FOCUSED);
        m_nAnchor = i;
    } else {
        SelectOnly(i);
        m_nAnchor = i;
    }
    SetCapture(m_hWnd);
    NotifyActivate(bDouble ? NM_DBLCLK : NM_CLICK, i, pt);
}

// Moves the focused item; without Ctrl the selection follows (Shift: the range from the anchor).
void CListViewControl::MoveFocusTo(int i, bool bExtend, bool bKeepSelection)
{
    if (ItemCount() == 0) return;
    // OnKeyDown relies on this clamp: Up on item 0 asks for -1 and stays at 0, and Page Down near
    // the end lands on the last item.
    i = std::clamp(i, 0, ItemCount() - 1);
    const bool bMulti = !(Style() & LVS_SINGLESEL);
    if (bMulti && bKeepSelection) SetItemState(i, LVIS_FOCUSED, LVIS_FOCUSED);
    else if (bMulti && bExtend && ValidItem(m_nAnchor)) SelectRange(m_nAnchor, i);
    else {
        SelectOnly(i);
        m_nAnchor = i;
    }
    EnsureVisible(i);
}

void CListViewControl::OnKeyDown(UINT nVk)
{
    const int nFocus = GetNextItem(-1, LVNI_FOCUSED);
    const int nPage = std::max(1, CountPerPage());
    const bool bShift = GetKeyState(VK_SHIFT) < 0, bCtrl = GetKeyState(VK_CONTROL) < 0;
    int nTarget = -2;
    switch (nVk) {
    case VK_UP: nTarget = nFocus < 0 ? 0 : nFocus - 1; break;
    case VK_DOWN: nTarget = nFocus < 0 ? 0 : nFocus + 1; break;
    case VK_HOME: nTarget = 0; break;
    case VK_END: nTarget = ItemCount() - 1; break;
    // Goes to the top shown row first, then back a page less one row. With top 10 and page 8,
    // focus 14 moves to 10, and the next press to 3.
    case VK_PRIOR: nTarget = nFocus <= m_nTop ? nFocus - nPage + 1 : m_nTop; break;
    case VK_NEXT: {
        const int nLastShown = m_nTop + nPage - 1;
        nTarget = nFocus >= nLastShown ? nFocus + nPage - 1 : nLastShown;
        break;
    }
    case VK_SPACE:
        if (ValidItem(nFocus)) {
            const bool bToggle = bCtrl && !(Style() & LVS_SINGLESEL);
            const bool bSelected = (m_items[static_cast<size_t>(nFocus)].nState & LVIS_SELECTED) != 0;
            SetItemState(nFocus, bToggle && bSelected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
        }
        return;
    default: return;
    }
    MoveFocusTo(nTarget, bShift, bCtrl);
}
