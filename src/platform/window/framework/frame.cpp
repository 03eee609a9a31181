/*
 * Runs a top-level window around a view, with m_pViewActive as the state its handlers share.
 * LoadFrame passes the create context through window creation to OnCreate and OnCreateClient,
 * which make the view; InitialUpdateFrame, called after that, lets the view update and shows the
 * frame. From then on focus, menu commands and palette messages are handed to the active view, and
 * size changes refit the pane. Closing asks the active view's document first, and the object
 * deletes itself once its window is gone.
 */
#include "platform/window/framework/frame.h"

#include "platform/window/framework/document.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BOOL CFrameWnd::LoadFrame(UINT, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CreateEx(0, nullptr, AfxGetAppName(), dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0, pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    // FWS_ADDTOTITLE is the framework's own bit, not a window style, so it is masked out before
    // the window is made: the default 0x00CF8000 becomes 0x00CF0000.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return TRUE;
}

// The active view paints the whole client area itself; erasing under it would paint over the view's
// own children, which are not redrawn afterwards.
BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) { return m_pViewActive ? TRUE : CWnd::OnEraseBkgnd(pDC); }

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // -1 makes the creation of the window fail, so a frame whose view cannot be made does not come
    // up.
    return OnCreateClient(lpcs, pContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!pContext || !pContext->m_pNewViewClass) return TRUE;
    auto* pView = dynamic_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (!pView) return FALSE;
    CRect rc;
    GetClientRect(&rc);
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, this, AFX_IDW_PANE_FIRST, pContext))
        return FALSE; // the view deleted itself with its window
    if (!m_pViewActive) m_pViewActive = pView;
    return TRUE;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pOld = m_pViewActive;
    if (pOld == pViewNew) return;
    // The member changes before the notifications, so a view that asks the frame from
    // OnActivateView already sees the new one.
    m_pViewActive = pViewNew;
    if (!bNotify) return;
    if (pOld) pOld->OnActivateView(FALSE, pViewNew, pOld);
    if (pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, pOld);
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::RecalcLayout(BOOL)
{
    CWnd* pView = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST));
    if (!pView) return;
    CRect rc;
    GetClientRect(&rc);
    pView->MoveWindow(&rc);
}

// Only sets a bit; several calls before the next idle update end in a single layout.
void CFrameWnd::DelayRecalcLayout(BOOL) { m_nIdleFlags |= idleLayout; }

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (m_nIdleFlags & idleLayout) RecalcLayout();
    m_nIdleFlags = 0;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (!m_pViewActive) m_pViewActive = dynamic_cast<CView*>(GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)));
    if (m_pViewActive) m_pViewActive->OnInitialUpdate();
    if (!bMakeVisible) return;
    CWinApp* pApp = AfxGetApp();
    // The main window obeys the application's start-up show command; other frames are simply
    // shown.
    ShowWindow(pApp && pApp->m_pMainWnd == this ? pApp->m_nCmdShow : SW_SHOW);
    if (m_pViewActive) m_pViewActive->SetFocus();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive && m_pViewActive->GetSafeHwnd()) m_pViewActive->SetFocus();
    else CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnClose()
{
    CDocument* pDoc = GetActiveDocument();
    if (pDoc && !pDoc->CanCloseFrame(this)) return;
    if (pDoc) pDoc->OnCloseDocument(); // destroys this frame with the document's other frames
    else DestroyWindow();
}

// Commands go to the active view first, then to the frame's own handling.
BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero lParam marks a menu or accelerator command; a control's notification carries its
    // window handle and goes straight to the frame's own handling.
    if (m_pViewActive && !lParam && m_pViewActive->SendMessage(WM_COMMAND, wParam, lParam)) return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::OnQueryNewPalette()
{
    return m_pViewActive ? static_cast<BOOL>(m_pViewActive->SendMessage(WM_QUERYNEWPALETTE)) : FALSE;
}

void CFrameWnd::OnPaletteChanged(CWnd* pFocusWnd)
{
    SendMessageToDescendants(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(pFocusWnd ? pFocusWnd->GetSafeHwnd() : nullptr));
}

void CFrameWnd::OnNcDestroy()
{
    CWinApp* pApp = AfxGetApp();
    // Settled before the base call, which can end in PostNcDestroy and delete the frame;
    // afterwards only this local may be used.
    const bool bMain = pApp && pApp->m_pMainWnd == this;
    if (bMain) pApp->m_pMainWnd = nullptr;
    CWnd::OnNcDestroy();
    if (bMain) PostQuitMessage(0);
}

// Frames must therefore be created with new, and no pointer to one may be used after its window is
// destroyed.
void CFrameWnd::PostNcDestroy() { delete this; }
