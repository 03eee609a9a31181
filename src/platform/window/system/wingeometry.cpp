// Rectangles, coordinate conversion and hit testing.
#include "platform/gdi/rgn.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

// Adds up, level by level, the window's position in its parent's client area and that client
// area's offset in the parent. A child at (10, 20) in a parent with 2-pixel borders adds (12, 22).
// The top-level window's own position is left out because it is in screen coordinates, so a
// top-level window gives (0, 0).
CPoint WindowOriginInTopLevel(const CWindowRecord* pRec)
{
    CPoint pt;
    for (const CWindowRecord* p = pRec; p->pParent; p = p->pParent) {
        const CRect rcParentClient = p->pParent->GetClientInWindow();
        pt.Offset(p->rcWindow.left + rcParentClient.left, p->rcWindow.top + rcParentClient.top);
    }
    return pt;
}

CRect ScreenWindowRect(const CWindowRecord* pRec)
{
    const CWindowRecord* pTop = pRec;
    while (pTop->pParent) pTop = pTop->pParent;
    // Only the top-level record holds a screen position, so a child's place is that corner plus
    // its offset inside, with its own size.
    return CRect(pTop->rcWindow.TopLeft() + CSize(WindowOriginInTopLevel(pRec).x, WindowOriginInTopLevel(pRec).y),
                 pRec->rcWindow.Size());
}

BOOL GetWindowRect(HWND hWnd, RECT* pRect)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pRect) return FALSE;
    *pRect = ScreenWindowRect(pRec);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, RECT* pRect)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pRect) return FALSE;
    const CRect rc = pRec->GetClientInWindow();
    *pRect = CRect(0, 0, rc.Width(), rc.Height());
    return TRUE;
}

namespace {

CPoint ClientOriginOnScreen(const CWindowRecord* pRec)
{
    // The client area starts inside the borders, so their left and top insets are added to the
    // window's corner.
    return ScreenWindowRect(pRec).TopLeft() + CSize(pRec->GetClientInWindow().left, pRec->GetClientInWindow().top);
}

} // namespace

BOOL ClientToScreen(HWND hWnd, POINT* pPoint)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pPoint) return FALSE;
    const CPoint ptOrigin = ClientOriginOnScreen(pRec);
    pPoint->x += ptOrigin.x;
    pPoint->y += ptOrigin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* pPoint)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pPoint) return FALSE;
    const CPoint ptOrigin = ClientOriginOnScreen(pRec);
    pPoint->x -= ptOrigin.x;
    pPoint->y -= ptOrigin.y;
    return TRUE;
}

int MapWindowPoints(HWND hWndFrom, HWND hWndTo, POINT* pPoints, UINT nCount)
{
    CPoint ptFrom, ptTo;
    // A handle without a record leaves its origin at (0, 0), which makes that side screen
    // coordinates.
    if (CWindowRecord* p = LookupWindow(hWndFrom)) ptFrom = ClientOriginOnScreen(p);
    if (CWindowRecord* p = LookupWindow(hWndTo)) ptTo = ClientOriginOnScreen(p);
    // One shift serves all points: from an origin of (100, 50) to one of (30, 20), each point
    // moves by (70, 30).
    const int dx = ptFrom.x - ptTo.x, dy = ptFrom.y - ptTo.y;
    for (UINT i = 0; i < nCount; ++i) {
        pPoints[i].x += dx;
        pPoints[i].y += dy;
    }
    // The shift is returned with dx in the low word and dy in the high word, each cut to 16 bits.
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

namespace {

// Whether a point in the window's own coordinates lies in its shape (its window region, if any).
bool InsideShape(const CWindowRecord* pRec, const CPoint& ptWindow)
{
    if (!CRect(CPoint(), pRec->rcWindow.Size()).PtInRect(ptWindow)) return false;
    return !pRec->hWindowRgn || pRec->hWindowRgn->m_rgn.Contains(ptWindow.x, ptWindow.y);
}

// Expects a point already inside pRec's shape, as both callers check. The children are in
// topmost-first order, so the first match is the one on top, and the search goes down into it
// without returning to its siblings.
CWindowRecord* DeepestChildAt(CWindowRecord* pRec, CPoint ptWindow)
{
    const CRect rcClient = pRec->GetClientInWindow();
    // A point on the border or a scroll bar belongs to the window itself, even if a child's
    // rectangle reaches there.
    if (!rcClient.PtInRect(ptWindow)) return pRec;
    const CPoint ptClient(ptWindow.x - rcClient.left, ptWindow.y - rcClient.top);
    for (CWindowRecord* pChild : pRec->children) {
        if (!pChild->IsVisibleFlag()) continue;
        const CPoint ptChild(ptClient.x - pChild->rcWindow.left, ptClient.y - pChild->rcWindow.top);
        // A point cut out by a child's window region falls through to the sibling below.
        if (InsideShape(pChild, ptChild)) return DeepestChildAt(pChild, ptChild);
    }
    return pRec;
}

} // namespace

HWND WindowFromPoint(POINT ptScreen)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return nullptr;
    for (CWindowRecord* pTop : pDesk->m_topLevels) {
        // Tips let the mouse through to what they cover.
        if (!pTop->IsVisibleFlag() || (pTop->dwStyle & WS_MINIMIZE) || IsTipWindow(*pTop)) continue;
        // Top-level rectangles are in screen coordinates, so one subtraction gives window
        // coordinates.
        const CPoint pt(ptScreen.x - pTop->rcWindow.left, ptScreen.y - pTop->rcWindow.top);
        if (InsideShape(pTop, pt)) return DeepestChildAt(pTop, pt)->hWnd;
    }
    return nullptr;
}

// Unlike WindowFromPoint, this looks at direct children only and does not skip hidden ones.
HWND ChildWindowFromPoint(HWND hWndParent, POINT ptClient)
{
    CWindowRecord* pRec = LookupWindow(hWndParent);
    if (!pRec) return nullptr;
    for (CWindowRecord* pChild : pRec->children) {
        const CPoint pt(ptClient.x - pChild->rcWindow.left, ptClient.y - pChild->rcWindow.top);
        if (InsideShape(pChild, pt)) return pChild->hWnd;
    }
    // With no child hit, the parent is returned only for points in its client area; elsewhere the
    // result is null.
    return CRect(CPoint(), pRec->GetClientInWindow().Size()).PtInRect(ptClient) ? hWndParent : nullptr;
}
