/*
 * Connects a top-level frame with the active view and document: size limits are asked of the view,
 * palette messages go to the document. The maximised position is handled in two stages: the view
 * sets idleMaxPosition while it is being sized, and the frame acts on it later in idle time, when
 * the layout has settled. Without a game view or game document the handlers fall back to the base
 * behaviour or return 0.
 */
#include "vo/gameframe.h"

#include <algorithm>

#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/placement.h"
#include "vo/gameapp.h"
#include "vo/gamedoc.h"
#include "vo/gameview.h"

IMPLEMENT_DYNCREATE(CGameFrame, CFrameWnd)

LPCTSTR GetGameWindowClass()
{
    auto* pApp = dynamic_cast<CGameApp*>(AfxGetApp());
    return pApp ? pApp->GetAppId() : nullptr;
}

CRect GetDesktopWorkArea()
{
    CRect rcWork;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    return rcWork;
}

BOOL CGameFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Set before the base call, which supplies a default class only where none is named.
    if (LPCTSTR lpszClass = GetGameWindowClass())
        cs.lpszClass = lpszClass;
    return CFrameWnd::PreCreateWindow(cs);
}

CGameView* CGameFrame::GetGameView() const { return dynamic_cast<CGameView*>(GetActiveView()); }

LRESULT CGameFrame::ForwardPaletteMessage(UINT nMsg, WPARAM wParam)
{
    auto* pDoc = dynamic_cast<CGameDoc*>(GetActiveDocument());
    return pDoc ? pDoc->ForwardPaletteMessage(nMsg, wParam, 0, GD_ALLWINDOWS) : 0;
}

BOOL CGameFrame::OnQueryNewPalette() { return static_cast<BOOL>(ForwardPaletteMessage(WM_QUERYNEWPALETTE, 0)); }

void CGameFrame::OnPaletteChanged(CWnd* pFocusWnd)
{
    ForwardPaletteMessage(WM_PALETTECHANGED, ValueFromHandle(pFocusWnd ? pFocusWnd->GetSafeHwnd() : nullptr));
}

void CGameFrame::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    CFrameWnd::OnGetMinMaxInfo(pMMI);
    CGameView* pView = GetGameView();
    CSize sizeMax;
    // When the view cannot name a size, the limits set by the base handler stand.
    if (!pView || !pView->GetMaxTrackSize(&sizeMax))
        return;
    pMMI->ptMaxTrackSize = CPoint(sizeMax.cx, sizeMax.cy);
    // A frame as wide (high) as the work area is maximised against its left (top) edge.
    const CRect rcWork = GetDesktopWorkArea();
    if (sizeMax.cx >= rcWork.Width())
        pMMI->ptMaxPosition.x = rcWork.left;
    if (sizeMax.cy >= rcWork.Height())
        pMMI->ptMaxPosition.y = rcWork.top;
}

void CGameFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    // Another program may have replaced the private-character font while we were inactive.
    auto* pApp = dynamic_cast<CGameApp*>(AfxGetApp());
    if (bActive && pApp) {
        pApp->SetEUDCFont(pApp->GetEudcFontPath());
        OnQueryNewPalette();
    }
    CFrameWnd::OnActivateApp(bActive, dwThreadID);
}

void CGameFrame::OnIdleUpdateCmdUI()
{
    // Read before the base call, which carries out the pending idle work and clears the flags.
    const bool bKeepMaxPosition = (m_nIdleFlags & idleMaxPosition) != 0;
    CFrameWnd::OnIdleUpdateCmdUI();
    if (bKeepMaxPosition)
        KeepMaximizedPosition();
}

// A maximised frame whose view scrolls stays where it is when it is maximised again.
void CGameFrame::KeepMaximizedPosition()
{
    CGameView* pView = GetGameView();
    WINDOWPLACEMENT wp{sizeof(WINDOWPLACEMENT), 0, 0, {}, {}, {}};
    if (!IsZoomed() || !pView || !pView->NeedsScrolling() || !GetWindowPlacement(m_hWnd, &wp))
        return;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const CRect rcWork = GetDesktopWorkArea();
    // ptMaxPosition counts from the work area's corner, not the screen's: with a work area
    // starting at x = 60, a window at 100 gives 40, and one at 56, its border hanging over the
    // edge, gives 0.
    wp.ptMaxPosition = CPoint(std::max<LONG>(0, rcWindow.left - rcWork.left), std::max<LONG>(0, rcWindow.top - rcWork.top));
    // Redrawing is off meanwhile, so that setting the placement does not flicker.
    SetRedraw(FALSE);
    SetWindowPlacement(m_hWnd, &wp);
    SetRedraw(TRUE);
}
