/*
 * Derives the client area from a window's styles and size, and finds the top of its parent chain;
 * the insets are computed afresh on each call, so style changes count at once.
 */
#include "platform/window/system/windowrecord.h"

#include "platform/window/system/windowmetrics.h"

CRect CWindowRecord::GetNonClientInsets() const
{
    CRect rc;
    int nEdge = 0;
    // Top-level windows get no border insets here, only those of scroll bars.
    if (IsChild()) {
        if (dwStyle & WS_THICKFRAME) nEdge += GetSystemMetrics(SM_CXFRAME);
        else if ((dwStyle & WS_DLGFRAME) || (dwExStyle & WS_EX_DLGMODALFRAME)) nEdge += GetSystemMetrics(SM_CXDLGFRAME);
        else if (dwStyle & WS_BORDER) nEdge += GetSystemMetrics(SM_CXBORDER);
        if (dwExStyle & WS_EX_CLIENTEDGE) nEdge += GetSystemMetrics(SM_CXEDGE);
        if (dwExStyle & WS_EX_STATICEDGE) nEdge += GetSystemMetrics(SM_CXBORDER);
    }
    rc.SetRect(nEdge, nEdge, nEdge, nEdge);
    if (dwStyle & WS_VSCROLL) rc.right += GetSystemMetrics(SM_CXVSCROLL);
    if (dwStyle & WS_HSCROLL) rc.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return rc;
}

CRect CWindowRecord::GetClientInWindow() const
{
    const CRect rcIn = GetNonClientInsets();
    CRect rc(rcIn.left, rcIn.top, rcWindow.Width() - rcIn.right, rcWindow.Height() - rcIn.bottom);
    // Insets can exceed a small window: width 10 with insets 2 and 18 gives right = -8, raised to
    // 2 for an empty client area.
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    return rc;
}

CWindowRecord* CWindowRecord::GetTopLevel()
{
    CWindowRecord* p = this;
    while (p->pParent) p = p->pParent;
    return p;
}
