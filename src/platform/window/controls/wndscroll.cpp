// CWnd's wrappers of the window scroll bar functions.
#include <algorithm>

#include "platform/window/controls/scrollbar.h"
#include "platform/window/system/wnd.h"

// Reports success, not the new position that the global function returns.
BOOL CWnd::SetScrollInfo(int nBar, SCROLLINFO* pScrollInfo, BOOL bRedraw)
{
    if (!pScrollInfo || !m_hWnd) return FALSE;
    ::SetScrollInfo(m_hWnd, nBar, pScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, SCROLLINFO* pScrollInfo, UINT nMask)
{
    if (!pScrollInfo) return FALSE;
    // Overwrites the caller's mask, so nMask alone decides which fields are asked for.
    pScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, pScrollInfo);
}

// The leading :: here and below selects the global function; without it the name would resolve to
// the member itself.
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) { ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw); }
void CWnd::GetScrollRange(int nBar, int* pnMinPos, int* pnMaxPos) const { ::GetScrollRange(m_hWnd, nBar, pnMinPos, pnMaxPos); }
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, nBar, &si)) return 0;
    // Highest reachable position: a range of 0 to 99 with page 10 gives 90, and page 0 gives 99. A
    // page larger than the range would fall below the minimum, so nMin is returned.
    return std::max(si.nMin, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0));
}
