/*
 * Keeps a window's pixels in memory and sends only what changed to the display backend. Drawing
 * goes into the buffer from GetPixels and is reported with MarkDirty; Flush compares that area
 * with a copy of what was last shown and presents the bounds of the differences. Resize allocates
 * nothing: the buffers follow the new size at the next GetPixels.
 */
#include "platform/window/system/backstore.h"

#include <algorithm>

#include "platform/gdi/surface.h"

namespace {

constexpr DWORD kWhite = 0xFFFFFF;

} // namespace

void CBackStore::Resize(int cx, int cy)
{
    cx = std::max(0, cx);
    cy = std::max(0, cy);
    if (cx == m_cx && cy == m_cy) return;
    m_cx = cx;
    m_cy = cy;
    m_rcDirty &= GetRect();
    MarkAllDirty();
}

DWORD* CBackStore::GetPixels()
{
    if (m_cxMade != m_cx || m_cyMade != m_cy) {
        MemoryArray<DWORD> pNew = AllocTable<DWORD>(static_cast<size_t>(m_cx) * m_cy);
        KeepPixels(m_pixels.get(), m_cxMade, m_cyMade, pNew.get(), m_cx, m_cy, kWhite);
        m_pixels = std::move(pNew);
        m_shown = AllocTable<DWORD>(static_cast<size_t>(m_cx) * m_cy);
        m_cxMade = m_cx;
        m_cyMade = m_cy;
        // The fresh shown copy does not reflect the display, so the next flush must send
        // everything rather than compare.
        m_bForceAll = true;
    }
    return m_pixels.get();
}

void CBackStore::MarkDirty(const CRect& rc)
{
    m_rcDirty |= rc & GetRect();
}

// The smallest rectangle inside rc that holds every pixel differing from the shown copy.
CRect CBackStore::ChangedBounds(const CRect& rc) const
{
    CRect rcChanged;
    for (int y = rc.top; y < rc.bottom; ++y) {
        const DWORD* pNew = m_pixels.get() + static_cast<size_t>(y) * m_cx;
        const DWORD* pOld = m_shown.get() + static_cast<size_t>(y) * m_cx;
        int x0 = rc.left;
        while (x0 < rc.right && pNew[x0] == pOld[x0]) ++x0;
        if (x0 == rc.right) continue;
        // The loop below needs no lower bound, as the pixel at x0 differs and stops it: in a row
        // from 0 to 10 differing at 3 and 6, x0 is 3 and x1 ends at 7.
        int x1 = rc.right;
        while (pNew[x1 - 1] == pOld[x1 - 1]) --x1;
        rcChanged |= CRect(x0, y, x1, y + 1);
    }
    return rcChanged;
}

// The forced flush that fills the shown copy waits for a native window to show it on.
void CBackStore::Flush(DisplayBackend& backend, NativeWindowId id)
{
    if (!id || GetRect().IsRectEmpty()) {
        m_rcDirty.SetRectEmpty();
        return;
    }
    GetPixels();
    const CRect rc = m_bForceAll ? GetRect() : ChangedBounds(m_rcDirty);
    m_rcDirty.SetRectEmpty();
    m_bForceAll = false;
    if (rc.IsRectEmpty()) return;
    for (int y = rc.top; y < rc.bottom; ++y)
        std::copy_n(m_pixels.get() + static_cast<size_t>(y) * m_cx + rc.left, rc.Width(),
                    m_shown.get() + static_cast<size_t>(y) * m_cx + rc.left);
    backend.Present(id, rc, m_pixels.get(), m_cx);
}
