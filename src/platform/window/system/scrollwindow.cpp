// Scrolling the pixels of a window's client area.
#include <vector>

#include "platform/gdi/rgn.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/visibleregion.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// Moves the pixels of rgnDest - (dx, dy) to rgnDest, through a copy so overlaps are safe.
void MovePixels(CBackStore& store, const CBandedRegion& rgnDest, int dx, int dy)
{
    // The copy covers only the bounding box of the destination, so its indexes are relative to the
    // box's top left corner while those of the store are not.
    const CRect rcBounds = rgnDest.GetBounds();
    const int cx = rcBounds.Width();
    std::vector<DWORD> copy(static_cast<size_t>(cx) * rcBounds.Height());
    DWORD* pPixels = store.GetPixels();
    const int nPitch = store.GetWidth();
    // Pixels of the box outside the region are skipped: their source was not part of the visible
    // area and might lie outside the store.
    for (int y = rcBounds.top; y < rcBounds.bottom; ++y)
        for (int x = rcBounds.left; x < rcBounds.right; ++x)
            if (rgnDest.Contains(x, y))
                copy[static_cast<size_t>(y - rcBounds.top) * cx + (x - rcBounds.left)] =
                    pPixels[static_cast<size_t>(y - dy) * nPitch + (x - dx)];
    for (const RECT& r : rgnDest.GetRects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pPixels[static_cast<size_t>(y) * nPitch + x] = copy[static_cast<size_t>(y - rcBounds.top) * cx + (x - rcBounds.left)];
    store.MarkDirty(rcBounds);
}

// Shifts every direct child by the same distance, whatever scroll rectangle was given. Deeper
// descendants are not visited here.
void ScrollChildren(CWindowRecord* pRec, int dx, int dy)
{
    // Handles are collected first and looked up again one by one, because SetWindowPos may run
    // window code that changes the child list or destroys a window.
    std::vector<HWND> children;
    for (CWindowRecord* p : pRec->children) children.push_back(p->hWnd);
    for (HWND h : children) {
        CWindowRecord* p = LookupWindow(h);
        if (p) SetWindowPos(h, nullptr, p->rcWindow.left + dx, p->rcWindow.top + dy, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
}

} // namespace

// Works in back-store coordinates for the pixels and in client coordinates for everything handed
// out or kept in updateRgn; ptOrigin is the distance between the two.
int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                   RECT* prcUpdate, UINT nFlags)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return ERROR;
    CWindowRecord* pTop = pRec->GetTopLevel();
    const CRect rcClientInWindow = pRec->GetClientInWindow();
    CPoint ptOrigin = WindowOriginInTopLevel(pRec) + CSize(rcClientInWindow.left, rcClientInWindow.top);
    CRect rcArea = prcScroll ? CRect(*prcScroll) : CRect(CPoint(), rcClientInWindow.Size());
    if (prcClip) rcArea &= *prcClip;
    rcArea.OffsetRect(ptOrigin);
    // Only pixels that are visible move; what they leave behind, and what was hidden, is repainted.
    CBandedRegion rgnSource = CBandedRegion::Combine(VisibleRegion(pRec, true), CBandedRegion(rcArea), RGN_AND);
    // A pixel is moved only if both its old and its new place are visible. For an area 0 to 100
    // wide and dx = 10, the source shifts to 10 to 110 and is cut to 10 to 100.
    CBandedRegion rgnDest = rgnSource;
    rgnDest.Offset(dx, dy);
    rgnDest = CBandedRegion::Combine(rgnDest, rgnSource, RGN_AND);
    if (!rgnDest.IsEmpty() && pTop->pTop) MovePixels(pTop->pTop->store, rgnDest, dx, dy);
    // What received no moved pixel is invalid: in the example above the strip 0 to 10. A hidden
    // window has no visible source, so its whole area ends up here.
    CBandedRegion rgnInvalid = CBandedRegion::Combine(CBandedRegion(rcArea), rgnDest, RGN_DIFF);
    rgnInvalid.Offset(-ptOrigin.x, -ptOrigin.y);
    // A pending update inside the area moves with the pixels.
    CRect rcAreaClient = rcArea;
    rcAreaClient.OffsetRect(-ptOrigin.x, -ptOrigin.y);
    const CBandedRegion rgnAreaClient(rcAreaClient);
    CBandedRegion rgnMoved = CBandedRegion::Combine(pRec->updateRgn, rgnAreaClient, RGN_AND);
    rgnMoved.Offset(dx, dy);
    rgnMoved = CBandedRegion::Combine(rgnMoved, rgnAreaClient, RGN_AND);
    // The part of the update outside the area stays put. Inside, a pending strip 20 to 30 becomes
    // 30 to 40 for dx = 10, and whatever leaves the area is dropped.
    pRec->updateRgn = CBandedRegion::Combine(CBandedRegion::Combine(pRec->updateRgn, rgnAreaClient, RGN_DIFF), rgnMoved, RGN_OR);
    if (nFlags & SW_SCROLLCHILDREN) ScrollChildren(pRec, dx, dy);
    if (hrgnUpdate) hrgnUpdate->m_rgn = rgnInvalid;
    if (prcUpdate) *prcUpdate = rgnInvalid.GetBounds();
    // Invalidating comes after updateRgn was shifted; done earlier, the newly exposed strip would
    // itself be moved by the scroll.
    if (nFlags & SW_INVALIDATE) {
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        static_cast<HRGN>(rgn)->m_rgn = rgnInvalid;
        InvalidateRgn(hWnd, rgn, (nFlags & SW_ERASE) ? TRUE : FALSE);
    }
    return rgnInvalid.GetType();
}

BOOL ScrollWindow(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip)
{
    // Children move along only when the whole client area scrolls, not when a rectangle is given.
    const UINT nFlags = SW_INVALIDATE | SW_ERASE | (prcScroll ? 0 : SW_SCROLLCHILDREN);
    return ScrollWindowEx(hWnd, dx, dy, prcScroll, prcClip, nullptr, nullptr, nFlags) != ERROR;
}
