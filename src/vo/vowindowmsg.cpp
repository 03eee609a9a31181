// CVOWindow: message handlers, view rectangle and scroll limits.
#include <algorithm>

#include "graphics/dib.h"
#include "platform/gdi/dc.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/framework/frame.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "vo/gamedoc.h"
#include "vo/vowindow.h"

BOOL CVOWindow::PreCreateWindow(CREATESTRUCT& cs)
{
    // For a child window hMenu holds the control ID; for other windows it would be a menu handle,
    // so it is cleared and m_nID keeps its value.
    if (cs.style & WS_CHILD)
        m_nID = static_cast<int>(cs.hMenu);
    else
        cs.hMenu = 0;
    return CView::PreCreateWindow(cs);
}

BOOL CVOWindow::GetViewRect(RECT* pOut) const
{
    *pOut = m_rcView;
    CRect rcClient;
    GetClientRect(&rcClient);
    rcClient.OffsetRect(m_rcView.left, m_rcView.top);
    return rcClient == m_rcView;
}

void CVOWindow::SetViewRect(const RECT& rc)
{
    // An unchanged rectangle ends here, which saves a full recompose.
    if (CRect(rc) == m_rcView)
        return;
    m_rcView = rc;
    ViewMoved();
}

void CVOWindow::SetOrigin(POINT pt)
{
    CPoint ptLimit;
    GetScrollLimits(&ptLimit);
    // Points outside the limits are refused, not clamped. A 2000 by 1200 background in a 640 by
    // 480 client without scroll bars allows origins up to (1360,720), so x 1361 changes nothing.
    if (pt.x < 0 || pt.y < 0 || pt.x > ptLimit.x || pt.y > ptLimit.y)
        return;
    if (pt.x == m_rcView.left && pt.y == m_rcView.top)
        return;
    m_rcView.MoveToXY(pt);
    ViewMoved();
}

void CVOWindow::GetScrollLimits(POINT* pOut)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    *pOut = CPoint(0, 0);
    // An empty client area, as in a minimised window, would otherwise turn the full background
    // size into the limit.
    if (rcClient.IsRectEmpty())
        return;
    const DWORD dwStyle = GetStyle();
    pOut->x = (dwStyle & WS_HSCROLL) ? GetScrollLimit(SB_HORZ) : 0;
    pOut->y = (dwStyle & WS_VSCROLL) ? GetScrollLimit(SB_VERT) : 0;
    if (CDIB* pBackground = GetBackground()) {
        // The larger of the scroll-bar range and the part of the image that does not fit wins. A
        // background smaller than the client gives a negative difference, which max drops.
        pOut->x = std::max<LONG>(pOut->x, pBackground->GetWidth() - rcClient.Width());
        pOut->y = std::max<LONG>(pOut->y, pBackground->GetHeight() - rcClient.Height());
    }
}

void CVOWindow::ViewMoved()
{
    CGameDoc* pDoc = GetGameDoc();
    if (!GetBackground() || !pDoc)
        return;
    // The document learns the new rectangle and OnRecompose runs before Compose, so that changes
    // they make to the objects are in the picture.
    pDoc->OnViewMoved(m_nID, m_rcView);
    OnRecompose();
    Compose(nullptr);
    // Unlocked, the full Compose has covered the pending rectangles. Locked, it only recorded the
    // view as dirty, and clearing would lose that entry.
    if (!m_bLocked)
        ClearDirtyRects();
}

void CVOWindow::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    Present(pDC, nullptr);
    EndPaint(&ps);
}

BOOL CVOWindow::OnEraseBkgnd(CDC* pDC)
{
    // Reporting the erase as done prevents a flash of the window's brush before OnPaint copies the
    // buffer.
    if (GetBackground())
        return TRUE;
    return CView::OnEraseBkgnd(pDC);
}

CRect CVOWindow::FitViewToLimits(int cx, int cy)
{
    CRect rc(m_rcView.TopLeft(), CSize(cx, cy));
    if (rc == m_rcView)
        return rc;
    CPoint ptLimit;
    GetScrollLimits(&ptLimit);
    if (rc.bottom > ptLimit.y && rc.top + ptLimit.y - rc.bottom >= 0)
        rc.OffsetRect(0, -(rc.bottom - ptLimit.y));
    if (rc.right > ptLimit.x && rc.left + ptLimit.x - rc.right >= 0)
        rc.OffsetRect(-(rc.right - ptLimit.x), 0);
    return rc;
}

void CVOWindow::OnSize(UINT nType, int cx, int cy)
{
    const CRect rc = FitViewToLimits(cx, cy);
    // Before the buffer exists there is nothing to recompose, so the rectangle is just stored.
    if (m_hMemDC)
        SetViewRect(rc);
    else
        m_rcView = rc;
    CView::OnSize(nType, cx, cy);
}

void CVOWindow::OnDestroy()
{
    if (CGameDoc* pDoc = GetGameDoc())
        pDoc->ForgetID(m_nID);
    CView::OnDestroy();
}

void CVOWindow::OnPaletteChanged(CWnd* pFocusWnd)
{
    // Realising the palette in answer to its own change could set off the same message again.
    if (pFocusWnd != this)
        SelectAndRealizePalette(TRUE);
}

BOOL CVOWindow::OnQueryNewPalette() { return m_pPalette ? SelectAndRealizePalette(FALSE) : FALSE; }

int CVOWindow::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT nMsg)
{
    const int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, nMsg);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pFrame = GetParentFrame();
    // CanActivate answers FALSE in this class, so a click does not activate the view unless a
    // derived class allows it.
    if (!pFrame || !CanActivate())
        return nResult;
    if (pDesktopWnd != pFrame && !(pDesktopWnd && pFrame->IsChild(pDesktopWnd)))
        return nResult;
    CWnd* pFocus = GetFocus();
    if (pFrame->GetActiveView() == this && pFocus != this && !IsChild(pFocus))
        OnActivateView(TRUE, this, this);
    else
        pFrame->SetActiveView(this);
    return nResult;
}

LRESULT CVOWindow::OnDisplayChange(WPARAM wParam, LPARAM lParam)
{
    if (CDIB* pBackground = GetBackground()) {
        // CreateBackBuffer puts the view back to 0,0, so the origin is saved first.
        const CPoint ptOrigin = m_rcView.TopLeft();
        CreateBackBuffer(pBackground);
        // SetOrigin returns early for 0,0 or a point outside the limits, so the new buffer would
        // stay unpainted without the explicit Compose below.
        SetOrigin(ptOrigin);
        SetScrollPos(SB_HORZ, ptOrigin.x);
        SetScrollPos(SB_VERT, ptOrigin.y);
        if (GetGameDoc())
            OnRecompose();
        Compose(nullptr);
        Invalidate(TRUE);
    }
    return CView::OnDisplayChange(wParam, lParam);
}
