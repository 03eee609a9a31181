// CGameDoc: palette messages passed on to the document's game views and registered windows.
#include "platform/window/system/messages.h"
#include "vo/gamedoc.h"
#include "vo/gameview.h"

bool CGameDoc::IsOwnWindow(HWND hWnd) const
{
    for (CGameView* pView : GetGameViews())
        if (pView->GetSafeHwnd() == hWnd)
            return true;
    for (const auto& [nID, pWindow] : m_mapWindows.Entries())
        if (pWindow->GetSafeHwnd() == hWnd)
            return true;
    return false;
}

// Game views are asked before registered windows. With a given ID the first match is sent the
// message and its answer returned; a message to all stops at the first non-zero answer and returns
// 1.
LRESULT CGameDoc::ForwardPaletteMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, int nID)
{
    const bool bQuery = nMsg == WM_QUERYNEWPALETTE;
    // A palette change caused by one of our own windows needs no answer from the others.
    if (nMsg == WM_PALETTECHANGED && !m_bInPaletteQuery && IsOwnWindow(HandleFromValue(wParam)))
        return 0;
    // Realising a palette during a query makes the system send WM_PALETTECHANGED naming one of
    // these windows. The flag lets that message through to the others, so every way out below has
    // to clear it.
    if (bQuery)
        m_bInPaletteQuery = TRUE;
    for (CGameView* pView : GetGameViews()) {
        if (pView->GetID() == nID) {
            const LRESULT lAnswer = pView->SendMessage(nMsg, wParam, lParam);
            m_bInPaletteQuery = FALSE;
            return lAnswer;
        }
        if (nID != GD_ALLWINDOWS)
            continue;
        if (pView->SendMessage(nMsg, wParam, lParam)) {
            m_bInPaletteQuery = FALSE;
            return 1;
        }
        // The view in the active top-level window has declined, so the query ends before a window
        // further down the list is asked.
        if (bQuery && pView->GetTopLevelParent() == CWnd::GetActiveWindow()) {
            m_bInPaletteQuery = FALSE;
            return 0;
        }
    }
    LRESULT lResult = 0;
    for (const auto& [nWindowID, pWindow] : m_mapWindows.Entries()) {
        if (pWindow->GetID() == nID) {
            lResult = pWindow->SendMessage(nMsg, wParam, lParam);
            break;
        }
        if (nID == GD_ALLWINDOWS && pWindow->SendMessage(nMsg, wParam, lParam)) {
            lResult = 1;
            break;
        }
    }
    m_bInPaletteQuery = FALSE;
    return lResult;
}
