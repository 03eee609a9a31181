/*
 * Ties a child window to a document and a frame for as long as the window exists. OnCreate joins
 * the document from the create context, painting goes from OnPaint to the virtual OnDraw, and
 * OnDestroy undoes both links before PostNcDestroy deletes the object.
 */
#include "platform/window/framework/view.h"

#include "platform/gdi/dc.h"
#include "platform/window/framework/document.h"
#include "platform/window/framework/frame.h"
#include "platform/window/system/messages.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CFrameWnd* CView::GetParentFrame() const
{
    for (CWnd* pWnd = GetParent(); pWnd; pWnd = pWnd->GetParent())
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(pWnd)) return pFrame;
    return nullptr;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }
void CView::OnDraw(CDC*) {}
void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    OnDraw(pDC);
    EndPaint(&ps);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT nMsg)
{
    const int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, nMsg);
    // Mouse activation makes this the frame's active view; the base result is returned unchanged.
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SetActiveView(this);
    return nResult;
}

void CView::OnDestroy()
{
    // Done without notification, as the view is going; the frame must not keep a pointer to a view
    // about to be deleted.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    if (m_pDocument) m_pDocument->RemoveView(this);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() { delete this; }
