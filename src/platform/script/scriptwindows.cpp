/*
 * Finds the windows and list rows a script names, by walking the desktop's window records and by
 * sending list view messages to the control. FindListRow yields an index that ListRowPoint can
 * turn into a screen point.
 */
#include "platform/script/scriptwindows.h"

#include <vector>

#include "platform/window/controls/commondefs.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/windowgeometry.h"

namespace {

constexpr int kMaxRowText = 4096;

bool IsSearched(const CWindowRecord* pRec, bool bHiddenToo) { return bHiddenToo || pRec->IsVisibleFlag(); }

CWindowRecord* FindChild(const CWindowRecord* pParent, UINT_PTR nID, bool bHiddenToo)
{
    for (CWindowRecord* pChild : pParent->children) {
        // A hidden window is skipped with its whole subtree: its children are found only with
        // bHiddenToo.
        if (!IsSearched(pChild, bHiddenToo)) continue;
        if (pChild->nID == nID) return pChild;
        if (CWindowRecord* pFound = FindChild(pChild, nID, bHiddenToo)) return pFound;
    }
    return nullptr;
}

std::string RowText(HWND hList, int nRow)
{
    std::vector<char> buffer(kMaxRowText, '\0');
    LVITEM lvi{};
    lvi.iSubItem = 0;
    lvi.pszText = buffer.data();
    lvi.cchTextMax = kMaxRowText;
    ::SendMessage(hList, LVM_GETITEMTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&lvi));
    return buffer.data();
}

} // namespace

HWND FindScriptWindow(int nID, BOOL bHiddenToo)
{
    CDesktop* pDesk = CDesktop::Get();
    // IDs of zero or below find nothing. The top-level windows themselves are not compared, only
    // their descendants.
    if (!pDesk || nID <= 0) return nullptr;
    for (const CWindowRecord* pTop : pDesk->m_topLevels)
        if (IsSearched(pTop, bHiddenToo))
            if (CWindowRecord* pFound = FindChild(pTop, static_cast<UINT_PTR>(nID), bHiddenToo)) return pFound->hWnd;
    return nullptr;
}

int FindListRow(HWND hList, const std::string& strText)
{
    const int nRows = static_cast<int>(::SendMessage(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < nRows; ++i)
        if (RowText(hList, i) == strText) return i;
    return -1;
}

BOOL ListRowPoint(HWND hList, int nRow, POINT& ptScreen)
{
    ::SendMessage(hList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(nRow), FALSE);
    // The left field tells LVM_GETITEMRECT on input which part of the row is wanted.
    CRect rcRow(LVIR_LABEL, 0, 0, 0);
    if (!::SendMessage(hList, LVM_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rcRow))) return FALSE;
    CRect rcClient;
    ::GetClientRect(hList, &rcClient);
    // Clipping keeps the centre on the visible part: a label from x = 50 to 250 in a client area
    // 150 wide gives x = 100.
    rcRow &= rcClient;
    if (rcRow.IsRectEmpty()) return FALSE;
    ptScreen = rcRow.CenterPoint();
    return ::ClientToScreen(hList, &ptScreen);
}

