// Moving, sizing, showing and ordering windows.
#include <algorithm>

#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// Returns the list itself, not a copy, so that Reorder changes the real window order; index 0 is
// the top.
std::vector<CWindowRecord*>& SiblingList(CWindowRecord* pRec)
{
    return pRec->pParent ? pRec->pParent->children : CDesktop::Get()->m_topLevels;
}

// Topmost top-level windows stay above the others.
size_t FirstNonTopmost(const std::vector<CWindowRecord*>& sibs)
{
    // Counts the leading topmost windows, which relies on them standing together at the front of
    // the list.
    size_t i = 0;
    while (i < sibs.size() && (sibs[i]->dwExStyle & WS_EX_TOPMOST)) ++i;
    return i;
}

void Reorder(CWindowRecord* pRec, HWND hAfter)
{
    auto& sibs = SiblingList(pRec);
    // Taken out first, so that the positions worked out below count only the other windows.
    std::erase(sibs, pRec);
    const bool bTopLevel = !pRec->pParent;
    // The style bit is what keeps the window in the topmost group in later calls, so it is updated
    // before the position is chosen.
    if (bTopLevel && hAfter == HWND_TOPMOST) pRec->dwExStyle |= WS_EX_TOPMOST;
    if (bTopLevel && hAfter == HWND_NOTOPMOST) pRec->dwExStyle &= ~WS_EX_TOPMOST;
    size_t nAt = 0;
    if (hAfter == HWND_BOTTOM) nAt = sibs.size();
    else if (hAfter == HWND_TOP || hAfter == HWND_TOPMOST || hAfter == HWND_NOTOPMOST) nAt = 0;
    else {
        auto it = std::find_if(sibs.begin(), sibs.end(), [&](CWindowRecord* p) { return p->hWnd == hAfter; });
        // Goes directly below the named window; a handle that is not among the siblings puts it at
        // the top.
        nAt = it == sibs.end() ? 0 : static_cast<size_t>(it - sibs.begin()) + 1;
    }
    // Keeps an ordinary window out of the topmost group: with two topmost windows in front, a
    // requested position of 0 becomes 2.
    if (bTopLevel && !(pRec->dwExStyle & WS_EX_TOPMOST)) nAt = std::max(nAt, FirstNonTopmost(sibs));
    sibs.insert(sibs.begin() + static_cast<long>(std::min(nAt, sibs.size())), pRec);
    if (bTopLevel) CDesktop::Get()->GetBackend().RaiseNativeWindow(pRec->pTop->nNative);
    else InvalidateWindowArea(pRec);
}

void ApplyVisibility(CWindowRecord* pRec, UINT nFlags)
{
    if (nFlags & SWP_SHOWWINDOW) pRec->dwStyle |= WS_VISIBLE;
    if (nFlags & SWP_HIDEWINDOW) {
        pRec->dwStyle &= ~WS_VISIBLE;
        // A hidden window must not go on holding input state.
        ForgetHiddenWindowInput(pRec->hWnd);
    }
    if (pRec->pTop) SyncNativeVisibility(*pRec);
}

// A change of size invalidates what the class asks for: all of it with CS_HREDRAW/CS_VREDRAW, else the
// new strips.
void InvalidateResized(CWindowRecord* pRec, const CSize& szOld)
{
    const CSize szNew = pRec->rcWindow.Size();
    // Any non-client inset also forces a full redraw, since borders and scroll bars at the right
    // and bottom move with the size. Past this test the insets are zero, so window sizes can serve
    // as client coordinates for the strips.
    const bool bAll = ((pRec->nClassStyle & CS_HREDRAW) && szNew.cx != szOld.cx) ||
                      ((pRec->nClassStyle & CS_VREDRAW) && szNew.cy != szOld.cy) || pRec->GetNonClientInsets() != CRect();
    if (bAll) {
        RedrawWindow(pRec->hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    if (szNew.cx > szOld.cx) {
        // Growing from 100x50 to 120x60 redraws x from 100 to 120 over the new height, then y from
        // 50 to 60 over the new width. Shrinking adds no strip.
        CRect rc(szOld.cx, 0, szNew.cx, szNew.cy);
        RedrawWindow(pRec->hWnd, &rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (szNew.cy > szOld.cy) {
        CRect rc(0, szOld.cy, szNew.cx, szNew.cy);
        RedrawWindow(pRec->hWnd, &rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void SendMoveAndSize(CWindowRecord* pRec, bool bMoved, bool bSized)
{
    HWND hWnd = pRec->hWnd;
    const CRect rcClient = pRec->GetClientInWindow();
    if (bMoved) {
        const CPoint pt = pRec->rcWindow.TopLeft() + CSize(rcClient.left, rcClient.top);
        SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
    }
    // The WM_MOVE handler may have destroyed the window, so this is checked before pRec is read
    // again.
    if (bSized && IsWindow(hWnd)) {
        const WPARAM nType = (pRec->dwStyle & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessage(hWnd, WM_SIZE, nType, MAKELPARAM(rcClient.Width(), rcClient.Height()));
    }
}

} // namespace

// The common path for moving, sizing, ordering, showing and hiding. The record is changed first,
// then the native window and store, then the order and invalidation; activation and the WM_MOVE
// and WM_SIZE messages come last, so that handlers find the new state in place.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return FALSE;
    const CRect rcOld = pRec->rcWindow;
    CRect rcNew(x, y, x + std::max(0, cx), y + std::max(0, cy));
    if (nFlags & SWP_NOMOVE) rcNew.MoveToXY(rcOld.TopLeft());
    if (nFlags & SWP_NOSIZE) rcNew = CRect(rcNew.TopLeft(), rcOld.Size());
    // Taken from the real difference, not from the flags, so setting the same rectangle again
    // sends neither WM_MOVE nor WM_SIZE.
    const bool bMoved = rcNew.TopLeft() != rcOld.TopLeft(), bSized = rcNew.Size() != rcOld.Size();
    const bool bWasVisible = pRec->IsVisibleFlag();
    const bool bRedraw = !(nFlags & SWP_NOREDRAW);

    // Must run before rcWindow and the visible bit change, because it is the old area that has to
    // be repainted.
    if (bRedraw && bWasVisible && (bMoved || bSized || (nFlags & SWP_HIDEWINDOW))) InvalidateWindowArea(pRec);
    pRec->rcWindow = rcNew;
    ApplyVisibility(pRec, nFlags);
    if (pRec->pTop) {
        // The limits first: the desktop would hold a size outside them back.
        if (bSized && pRec->IsVisibleFlag()) SyncNativeLimits(*pRec);
        // With SWP_FROMNATIVE the rectangle is not sent to the native window; the store is still
        // resized below.
        if ((bMoved || bSized) && !(nFlags & SWP_FROMNATIVE)) SyncNativeRect(*pRec, rcOld);
        if (bSized) ResizeTopLevelStore(*pRec);
    }
    if (!(nFlags & SWP_NOZORDER)) Reorder(pRec, hWndInsertAfter);
    if (bRedraw && pRec->IsVisibleFlag()) {
        // A shown, moved or reframed window is repainted whole; one that only changed size may
        // need no more than its new strips.
        if (!bWasVisible || bMoved || (nFlags & SWP_FRAMECHANGED)) InvalidateWindowArea(pRec);
        else if (bSized) InvalidateResized(pRec, rcOld.Size());
    }
    if (!pRec->pParent && (nFlags & SWP_SHOWWINDOW) && !(nFlags & SWP_NOACTIVATE)) SetActiveWindow(hWnd);
    SendMoveAndSize(pRec, bMoved, bSized);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int cx, int cy, BOOL bRepaint)
{
    // SWP_NOZORDER makes the null insert-after handle irrelevant; otherwise it would be looked up
    // as a position in the order.
    return SetWindowPos(hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hWnd)
{
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

namespace {

void ShowOrHide(CWindowRecord* pRec, bool bShow, bool bActivate)
{
    HWND hWnd = pRec->hWnd;
    // Already in the wanted state: no WM_SHOWWINDOW is sent and the order stays, though showing a
    // visible top-level window can still activate it.
    if (pRec->IsVisibleFlag() == bShow) {
        if (bShow && bActivate && !pRec->pParent) SetActiveWindow(hWnd);
        return;
    }
    // Sent before the visible bit changes, so the handler still sees the old state. It may destroy
    // the window, hence the check that follows.
    SendMessage(hWnd, WM_SHOWWINDOW, bShow ? TRUE : FALSE, 0);
    if (!IsWindow(hWnd)) return;
    // Only a top-level window being shown is raised; children and windows being hidden keep their
    // place in the order.
    const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) |
                        (bActivate ? 0 : SWP_NOACTIVATE) | (pRec->pParent || !bShow ? SWP_NOZORDER : 0);
    SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, nFlags);
}

} // namespace

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return FALSE;
    const BOOL bWasVisible = pRec->IsVisibleFlag();
    // Only top-level windows have a placement state, so for a child the minimise and maximise
    // commands just show it.
    const bool bTop = pRec->pTop != nullptr;
    switch (nCmdShow) {
    case SW_HIDE: ShowOrHide(pRec, false, false); break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE: ShowOrHide(pRec, true, false); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        ShowOrHide(pRec, true, false);
        // IsWindow comes before the style test because showing runs handlers that may have freed
        // pRec.
        if (bTop && IsWindow(hWnd) && !(pRec->dwStyle & WS_MINIMIZE)) ChangePlacementState(*pRec, SW_MINIMIZE);
        break;
    case SW_SHOWMAXIMIZED:
        ShowOrHide(pRec, true, true);
        if (bTop && IsWindow(hWnd) && !(pRec->dwStyle & WS_MAXIMIZE)) ChangePlacementState(*pRec, SW_MAXIMIZE);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        // The placement is restored before showing, so a hidden minimised or maximised window
        // appears in its normal place.
        if (bTop && (pRec->dwStyle & (WS_MINIMIZE | WS_MAXIMIZE))) ChangePlacementState(*pRec, SW_RESTORE);
        if (IsWindow(hWnd)) ShowOrHide(pRec, true, true);
        break;
    // SW_SHOW arrives here, as does any command not listed above.
    default: ShowOrHide(pRec, true, true); break;
    }
    return bWasVisible;
}
