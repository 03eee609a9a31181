// CVOWindow: collecting changed rectangles between BeginUpdate and EndUpdate and showing them.
#include <iterator>

#include "platform/gdi/dc.h"
#include "platform/window/system/styles.h"
#include "vo/gamedoc.h"
#include "vo/vowindow.h"

namespace {

// Rectangles that share an area, not merely an edge.
bool Overlap(const CRect& a, const CRect& b)
{
    // (0,0,10,10) and (10,0,20,10) have an empty intersection, so they do not count as
    // overlapping.
    CRect rc;
    return rc.IntersectRect(a, b);
}

} // namespace

void CVOWindow::AddDirtyRect(const RECT& rcWorld)
{
    const CRect rc(rcWorld);
    if (!Overlap(rc, m_rcView))
        return;
    // Only the first overlapping entry grows. Entries that come to overlap through this stay
    // separate and are drawn twice where they meet.
    for (CRect& entry : m_dirtyRects) {
        if (Overlap(entry, rc)) {
            entry |= rc;
            return;
        }
    }
    // With 64 entries held, one more separate rectangle replaces them all by the view, and later
    // ones merge into that entry while the view stays put.
    if (static_cast<int>(m_dirtyRects.size()) >= VO_MAXDIRTYRECTS) {
        m_dirtyRects.clear();
        m_dirtyRects.push_front(m_rcView);
        return;
    }
    m_dirtyRects.push_front(rc);
}

BOOL CVOWindow::BeginUpdate()
{
    const BOOL bWasLocked = m_bLocked;
    m_bLocked = TRUE;
    ++m_nLockCount;
    return !bWasLocked;
}

BOOL CVOWindow::EndUpdate()
{
    if (--m_nLockCount > 0)
        return FALSE;
    const BOOL bWasLocked = m_bLocked;
    // The lock must be off before Flush, which returns at once while it is set. Resetting the
    // count also absorbs an EndUpdate that had no BeginUpdate.
    m_bLocked = FALSE;
    m_nLockCount = 0;
    Flush();
    return bWasLocked;
}

void CVOWindow::Flush()
{
    if (m_bLocked || m_bScrolling)
        return;
    // All rectangles are composed before any is shown. With the view origin at (100,50), world
    // (120,60,140,80) becomes client (20,10,40,30).
    for (const CRect& entry : m_dirtyRects) {
        CRect rc = entry;
        rc.OffsetRect(-m_rcView.left, -m_rcView.top);
        Compose(&rc);
    }
    // Overlapping siblings repaint in their order through the parent's update.
    CWnd* pParent = GetParent();
    if (pParent && (GetStyle() & WS_CLIPSIBLINGS)) {
        for (const CRect& entry : m_dirtyRects) {
            CRect rc = entry;
            rc.OffsetRect(-m_rcView.left, -m_rcView.top);
            InvalidateRect(&rc, FALSE);
            MapWindowPoints(pParent, &rc);
            pParent->InvalidateRect(&rc, FALSE);
        }
        if (!m_dirtyRects.empty()) {
            // The forced update paints through OnPaint, so this branch needs no Present of its
            // own.
            pParent->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            m_dirtyRects.clear();
            return;
        }
    }
    CDC* pDC = GetDC();
    if (m_pPalette && pDC->GetDeviceCaps(BITSPIXEL) <= 8) {
        CPalette* pOld = nullptr;
        // Changed palette entries affect pixels already on the screen, so the whole client area is
        // presented, and the emptied list skips the loop below.
        if (RealizeOn(pDC, &pOld)) {
            Present(pDC, nullptr);
            m_dirtyRects.clear();
        }
        pDC->SelectPalette(pOld, TRUE);
    }
    while (!m_dirtyRects.empty()) {
        CRect rc = m_dirtyRects.front();
        m_dirtyRects.pop_front();
        rc.OffsetRect(-m_rcView.left, -m_rcView.top);
        Present(pDC, &rc);
    }
    ReleaseDC(pDC);
}
