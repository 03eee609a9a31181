// Update regions: invalidation, validation, and finding the next window to paint.
#include "platform/gdi/rgn.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/visibleregion.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// Update regions are kept in client coordinates, so this starts at (0,0) and takes only the size
// from GetClientInWindow.
CBandedRegion ClientArea(const CWindowRecord* pRec)
{
    return CBandedRegion(CRect(CPoint(), pRec->GetClientInWindow().Size()));
}

// An explicit flag beats the style, and RDW_ALLCHILDREN beats RDW_NOCHILDREN when both are set.
// With neither, children take part unless the parent has WS_CLIPCHILDREN: a parent that does not
// clip them draws over them, so they must be painted again too.
bool IncludesChildren(const CWindowRecord* pRec, UINT nFlags)
{
    if (nFlags & RDW_ALLCHILDREN) return true;
    if (nFlags & RDW_NOCHILDREN) return false;
    return !(pRec->dwStyle & WS_CLIPCHILDREN);
}

// rgnWindow in the window's own window coordinates.
void InvalidateTree(CWindowRecord* pRec, CBandedRegion rgnWindow, UINT nFlags);

// Takes the region in the parent's client coordinates, the same space as a child's rcWindow. For a
// rectangular child at (10,10), the region (0,0)-(30,30) becomes (-10,-10)-(20,20) and is then cut
// to (0,0)-(20,20). Hidden children are skipped along with their descendants.
void InvalidateChildren(CWindowRecord* pRec, const CBandedRegion& rgnClient, UINT nFlags)
{
    for (CWindowRecord* pChild : pRec->children) {
        if (!pChild->IsVisibleFlag()) continue;
        CBandedRegion rgnChild = rgnClient;
        rgnChild.Offset(-pChild->rcWindow.left, -pChild->rcWindow.top);
        InvalidateTree(pChild, CBandedRegion::Combine(rgnChild, WindowShape(pChild), RGN_AND), nFlags);
    }
}

void InvalidateTree(CWindowRecord* pRec, CBandedRegion rgnWindow, UINT nFlags)
{
    if (rgnWindow.IsEmpty() || pRec->bRedrawOff) return; // WM_SETREDRAW FALSE: changes are not drawn
    const CRect rcClient = pRec->GetClientInWindow();
    // What remains after taking the client area away lies on the frame, so a region wholly inside
    // the client area does not ask for WM_NCPAINT. This has to come before the return for an empty
    // client part, or a frame-only region would be lost.
    if ((nFlags & RDW_FRAME) && !CBandedRegion::Combine(rgnWindow, CBandedRegion(rcClient), RGN_DIFF).IsEmpty())
        pRec->bNcPaintPending = true;
    CBandedRegion rgnClient = rgnWindow;
    // From window to client coordinates: with a client area of (2,2)-(98,78), the region
    // (0,0)-(10,10) becomes (-2,-2)-(8,8), and clipping leaves (0,0)-(8,8) to add to updateRgn.
    rgnClient.Offset(-rcClient.left, -rcClient.top);
    rgnClient = CBandedRegion::Combine(rgnClient, ClientArea(pRec), RGN_AND);
    if (rgnClient.IsEmpty()) return;
    pRec->updateRgn = CBandedRegion::Combine(pRec->updateRgn, rgnClient, RGN_OR);
    if (nFlags & RDW_ERASE) pRec->bErasePending = true;
    // The parent's drawing can cover a child's borders, so children get RDW_FRAME even when the
    // caller did not pass it.
    if (IncludesChildren(pRec, nFlags)) InvalidateChildren(pRec, rgnClient, nFlags | RDW_FRAME);
}

// Works in client coordinates throughout, unlike InvalidateTree. The region needs no clipping,
// since subtracting what lies outside updateRgn changes nothing. A pending erase ends by itself
// once the region is empty, while a pending frame or internal paint needs its own flag to end
// here.
void ValidateTree(CWindowRecord* pRec, const CBandedRegion& rgnClient, UINT nFlags)
{
    pRec->updateRgn = CBandedRegion::Combine(pRec->updateRgn, rgnClient, RGN_DIFF);
    if (pRec->updateRgn.IsEmpty()) pRec->bErasePending = false;
    if (nFlags & RDW_NOERASE) pRec->bErasePending = false;
    if (nFlags & RDW_NOFRAME) pRec->bNcPaintPending = false;
    if (nFlags & RDW_NOINTERNALPAINT) pRec->bInternalPaint = false;
    if (!IncludesChildren(pRec, nFlags)) return;
    for (CWindowRecord* pChild : pRec->children) {
        CBandedRegion rgnChild = rgnClient;
        const CRect rcChildClient = pChild->GetClientInWindow();
        // A child's client origin is its window origin plus its own inset: with rcWindow at
        // (10,10) and an inset of 2, the parent's point (15,15) is the child's (3,3).
        rgnChild.Offset(-pChild->rcWindow.left - rcChildClient.left, -pChild->rcWindow.top - rcChildClient.top);
        ValidateTree(pChild, rgnChild, nFlags);
    }
}

bool NeedsPaint(const CWindowRecord* pRec)
{
    return !pRec->updateRgn.IsEmpty() || pRec->bNcPaintPending || pRec->bInternalPaint;
}

// Parents before children, lower siblings before upper ones.
CWindowRecord* FindPaintIn(CWindowRecord* pRec)
{
    // A hidden or minimized window takes its whole subtree out of the search; the pending state
    // stays recorded meanwhile.
    if (!pRec->IsVisibleFlag() || (pRec->dwStyle & WS_MINIMIZE)) return nullptr;
    if (NeedsPaint(pRec)) return pRec;
    for (auto it = pRec->children.rbegin(); it != pRec->children.rend(); ++it)
        if (CWindowRecord* p = FindPaintIn(*it)) return p;
    return nullptr;
}

void PaintNow(CWindowRecord* pRec, bool bChildren)
{
    HWND hWnd = pRec->hWnd;
    if (NeedsPaint(pRec) && pRec->IsVisibleFlag()) {
        const unsigned nBefore = pRec->nBeginPaints;
        SendMessage(hWnd, WM_PAINT, 0, 0);
        ValidateLeftoverPaint(hWnd, nBefore);
    }
    // Looked up again by handle, because the WM_PAINT handler may have destroyed the window.
    if (!bChildren || !(pRec = LookupWindow(hWnd))) return;
    // Handles are copied first, since a paint handler may destroy or reorder children during the
    // walk; those gone by their turn are skipped.
    std::vector<HWND> children;
    for (auto it = pRec->children.rbegin(); it != pRec->children.rend(); ++it) children.push_back((*it)->hWnd);
    for (HWND h : children)
        if (CWindowRecord* p = LookupWindow(h)) PaintNow(p, true);
}

// The result is in client coordinates. A region wins over a rectangle, and with neither the whole
// client area is meant.
CBandedRegion RegionArgument(CWindowRecord* pRec, const RECT* pRect, HRGN hRgn)
{
    if (hRgn) return hRgn->m_rgn;
    if (pRect) return CBandedRegion(*pRect);
    return ClientArea(pRec);
}

} // namespace

BOOL RedrawWindow(HWND hWnd, const RECT* pRect, HRGN hRgn, UINT nFlags)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return FALSE;
    const bool bWhole = !pRect && !hRgn;
    if ((nFlags & RDW_INVALIDATE) && IsWindowVisible(hWnd)) {
        CBandedRegion rgn = RegionArgument(pRec, pRect, hRgn);
        const CRect rcClient = pRec->GetClientInWindow();
        rgn.Offset(rcClient.left, rcClient.top);
        // The client rectangle alone would fail the frame test in InvalidateTree, so a
        // whole-window redraw with RDW_FRAME starts from the window's shape instead.
        if (bWhole && (nFlags & RDW_FRAME)) rgn = WindowShape(pRec);
        InvalidateTree(pRec, rgn, nFlags);
        if (nFlags & RDW_INTERNALPAINT) pRec->bInternalPaint = true;
    }
    if (nFlags & RDW_VALIDATE) ValidateTree(pRec, RegionArgument(pRec, pRect, hRgn), nFlags);
    if (nFlags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        PaintNow(pRec, IncludesChildren(pRec, nFlags));
        // Shows the result at once instead of waiting for the message loop to run out of work.
        FlushBackStores();
    }
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT* pRect, BOOL bErase)
{
    return RedrawWindow(hWnd, pRect, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    if (!hRgn) return InvalidateRect(hWnd, nullptr, bErase);
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hWnd, const RECT* pRect)
{
    return RedrawWindow(hWnd, pRect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hWnd, HRGN hRgn)
{
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL UpdateWindow(HWND hWnd)
{
    return RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hWnd, RECT* pRect, BOOL bErase)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return FALSE;
    if (pRect) *pRect = pRec->updateRgn.GetBounds();
    if (bErase && pRec->bErasePending && !pRec->updateRgn.IsEmpty()) {
        if (HDC hDC = GetDC(hWnd)) {
            // A zero answer means the background was not erased, so the erase stays pending for
            // the next paint.
            pRec->bErasePending = !SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
            ReleaseDC(hWnd, hDC);
        }
    }
    return !pRec->updateRgn.IsEmpty();
}

int GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !hRgn) return ERROR;
    GetUpdateRect(hWnd, nullptr, bErase);
    hRgn->m_rgn = pRec->updateRgn;
    return hRgn->m_rgn.GetType();
}

// What a window covers in its parent (or itself, for a top-level window) must be drawn again.
void InvalidateWindowArea(CWindowRecord* pRec)
{
    const UINT nFlags = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
    if (!pRec->pParent) {
        if (pRec->IsVisibleFlag()) InvalidateTree(pRec, WindowShape(pRec), nFlags);
        return;
    }
    if (!IsWindowVisible(pRec->pParent->hWnd)) return;
    CBandedRegion rgn = WindowShape(pRec);
    rgn.Offset(pRec->rcWindow.left, pRec->rcWindow.top);
    InvalidateChildren(pRec->pParent, rgn, nFlags);  // siblings and the window itself
    // InvalidateChildren wanted the parent's client coordinates, but InvalidateTree wants its
    // window coordinates, hence the second shift.
    rgn.Offset(pRec->pParent->GetClientInWindow().left, pRec->pParent->GetClientInWindow().top);
    // The children were handled above. RDW_ALLCHILDREN has to be cleared as well, because
    // IncludesChildren tests it before RDW_NOCHILDREN.
    InvalidateTree(pRec->pParent, rgn, (nFlags & ~RDW_ALLCHILDREN) | RDW_NOCHILDREN);
}

HWND FindWindowToPaint(HWND hFilter)
{
    CDesktop* pDesk = CDesktop::Get();
    if (CWindowRecord* pFilter = LookupWindow(hFilter)) {
        CWindowRecord* p = FindPaintIn(pFilter);
        return p ? p->hWnd : nullptr;
    }
    // Walks the top-level windows in reverse, in the same direction as FindPaintIn walks siblings.
    for (auto it = pDesk->m_topLevels.rbegin(); it != pDesk->m_topLevels.rend(); ++it)
        if (CWindowRecord* p = FindPaintIn(*it)) return p->hWnd;
    return nullptr;
}

unsigned GetBeginPaintCount(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? pRec->nBeginPaints : 0;
}

void ValidateLeftoverPaint(HWND hWnd, unsigned nBeginPaintsBefore)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    // An unchanged count means BeginPaint did not run during WM_PAINT. Without this clearing,
    // FindWindowToPaint would report the same window again and again and the queue would not
    // become idle.
    if (pRec && pRec->nBeginPaints == nBeginPaintsBefore) {
        pRec->updateRgn = CBandedRegion();
        pRec->bErasePending = pRec->bNcPaintPending = pRec->bInternalPaint = false;
    }
}
