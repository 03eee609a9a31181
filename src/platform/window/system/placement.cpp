/*
 * Converts between the screen rectangles kept for a window and the work-area coordinates of
 * WINDOWPLACEMENT. Both calls go through TopLevelOf first, so a bad handle, a child window, a null
 * pointer or a wrong length ends in FALSE before anything is changed. The live rectangle counts
 * only while the window is normal; otherwise rcRestored takes its place.
 */
#include "platform/window/system/placement.h"

#include "platform/window/system/desktop.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

CTopLevelState* TopLevelOf(HWND hWnd, const WINDOWPLACEMENT* pPlacement)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pRec->pTop || !pPlacement || pPlacement->length != sizeof(WINDOWPLACEMENT)) return nullptr;
    return pRec->pTop.get();
}

CPoint WorkOrigin() { return CDesktop::Get()->GetBackend().GetWorkArea().TopLeft(); }

bool IsMinimizedOrMaximized(HWND hWnd) { return IsIconic(hWnd) || IsZoomed(hWnd); }

} // namespace

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* pPlacement)
{
    const CTopLevelState* pTop = TopLevelOf(hWnd, pPlacement);
    if (!pTop) return FALSE;
    CRect rcNormal;
    if (IsMinimizedOrMaximized(hWnd)) rcNormal = pTop->rcRestored;
    else GetWindowRect(hWnd, &rcNormal);
    const CPoint ptWork = WorkOrigin();
    // With a work area that starts at (0, 24), a window at screen (100, 124) is reported at (100,
    // 100).
    rcNormal.OffsetRect(-ptWork.x, -ptWork.y);
    *pPlacement = WINDOWPLACEMENT{sizeof(WINDOWPLACEMENT), 0, static_cast<UINT>(pTop->nShowState), CPoint(-1, -1),
                                  pTop->ptMaxPosition, rcNormal};
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* pPlacement)
{
    CTopLevelState* pTop = TopLevelOf(hWnd, pPlacement);
    if (!pTop) return FALSE;
    const CPoint ptWork = WorkOrigin();
    pTop->ptMaxPosition = pPlacement->ptMaxPosition;
    CRect rcNormal = pPlacement->rcNormalPosition;
    rcNormal.OffsetRect(ptWork);
    // A minimised or maximised window must not move now, so the rectangle waits in rcRestored.
    if (IsMinimizedOrMaximized(hWnd)) pTop->rcRestored = rcNormal;
    else SetWindowPos(hWnd, nullptr, rcNormal.left, rcNormal.top, rcNormal.Width(), rcNormal.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // The (-1, -1) test must come before the origin is added, since the sum would no longer match
    // it.
    if (IsZoomed(hWnd) && CPoint(pPlacement->ptMaxPosition) != CPoint(-1, -1)) {
        const CPoint pt = ptWork + CPoint(pPlacement->ptMaxPosition);
        SetWindowPos(hWnd, nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
