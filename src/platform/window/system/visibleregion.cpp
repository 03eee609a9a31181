/*
 * Computes which part of a window shows, by starting from its shape and cutting away whatever
 * covers or bounds it. All regions are first shifted into the coordinates of the top-level
 * window's store, so windows at different depths can be combined directly.
 */
#include "platform/window/system/visibleregion.h"

#include "platform/gdi/rgn.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowrecord.h"

CBandedRegion WindowShape(const CWindowRecord* pRec)
{
    CBandedRegion rgn(CRect(CPoint(), pRec->rcWindow.Size()));
    // The window region is cut to the rectangle, so it can shrink the window but not enlarge it.
    if (pRec->hWindowRgn) rgn = CBandedRegion::Combine(rgn, pRec->hWindowRgn->m_rgn, RGN_AND);
    return rgn;
}

namespace {

CBandedRegion ShapeInStore(const CWindowRecord* pRec)
{
    CBandedRegion rgn = WindowShape(pRec);
    const CPoint pt = WindowOriginInTopLevel(pRec);
    rgn.Offset(pt.x, pt.y);
    return rgn;
}

CBandedRegion ClientInStore(const CWindowRecord* pRec)
{
    CRect rc = pRec->GetClientInWindow();
    rc.OffsetRect(WindowOriginInTopLevel(pRec));
    return CBandedRegion(rc);
}

void SubtractVisibleWindows(CBandedRegion& rgn, const std::vector<CWindowRecord*>& windows, size_t nCount)
{
    // Stops as soon as nothing is left, since further subtraction cannot change an empty region.
    for (size_t i = 0; i < nCount && !rgn.IsEmpty(); ++i)
        if (windows[i]->IsVisibleFlag()) rgn = CBandedRegion::Combine(rgn, ShapeInStore(windows[i]), RGN_DIFF);
}

// Siblings above a window that clips siblings.
void SubtractSiblingsAbove(CBandedRegion& rgn, const CWindowRecord* pRec)
{
    // A window without a parent has no siblings to subtract here. The child list runs from top to
    // bottom, so those before pRec lie above it.
    if (!pRec->pParent || !(pRec->dwStyle & WS_CLIPSIBLINGS)) return;
    const auto& sibs = pRec->pParent->children;
    size_t nAbove = 0;
    while (nAbove < sibs.size() && sibs[nAbove] != pRec) ++nAbove;
    SubtractVisibleWindows(rgn, sibs, nAbove);
}

} // namespace

CBandedRegion VisibleRegion(const CWindowRecord* pRec, bool bClientOnly)
{
    for (const CWindowRecord* p = pRec; p; p = p->pParent)
        if (!p->IsVisibleFlag()) return CBandedRegion();
    CBandedRegion rgn = ShapeInStore(pRec);
    if (bClientOnly) rgn = CBandedRegion::Combine(rgn, ClientInStore(pRec), RGN_AND);
    SubtractSiblingsAbove(rgn, pRec);
    for (const CWindowRecord* p = pRec->pParent; p && !rgn.IsEmpty(); p = p->pParent) {
        rgn = CBandedRegion::Combine(rgn, ClientInStore(p), RGN_AND);
        // The ancestor's shape is applied besides its client area, because a window region may cut
        // into the client area.
        rgn = CBandedRegion::Combine(rgn, ShapeInStore(p), RGN_AND);
        SubtractSiblingsAbove(rgn, p);
    }
    // Children are removed only for client drawing: with a client 0 to 100 wide, a full-height
    // child at 20 to 50 leaves 0 to 20 and 50 to 100.
    if (bClientOnly && (pRec->dwStyle & WS_CLIPCHILDREN))
        SubtractVisibleWindows(rgn, pRec->children, pRec->children.size());
    return rgn;
}
