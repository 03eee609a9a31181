#include "platform/window/system/backstore.h"

#include <algorithm>

namespace {

void ResizeKeeping(std::vector<DWORD>& pixels, int cxOld, int cyOld, int cx, int cy, DWORD crFill)
{
    std::vector<DWORD> out(static_cast<size_t>(cx) * cy, crFill);
    const int cxKeep = std::min(cx, cxOld), cyKeep = std::min(cy, cyOld);
    for (int y = 0; y < cyKeep; ++y)
        std::copy_n(pixels.begin() + static_cast<size_t>(y) * cxOld, cxKeep, out.begin() + static_cast<size_t>(y) * cx);
    pixels = std::move(out);
}

} // namespace

void CBackStore::Resize(int cx, int cy)
{
    cx = std::max(0, cx);
    cy = std::max(0, cy);
    if (cx == m_cx && cy == m_cy) return;
    ResizeKeeping(m_pixels, m_cx, m_cy, cx, cy, 0xFFFFFF);
    ResizeKeeping(m_shown, m_cx, m_cy, cx, cy, 0xFFFFFF);
    m_cx = cx;
    m_cy = cy;
    MarkAllDirty();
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
        const DWORD* pNew = m_pixels.data() + static_cast<size_t>(y) * m_cx;
        const DWORD* pOld = m_shown.data() + static_cast<size_t>(y) * m_cx;
        int x0 = rc.left;
        while (x0 < rc.right && pNew[x0] == pOld[x0]) ++x0;
        if (x0 == rc.right) continue;
        int x1 = rc.right;
        while (pNew[x1 - 1] == pOld[x1 - 1]) --x1;
        rcChanged |= CRect(x0, y, x1, y + 1);
    }
    return rcChanged;
}

void CBackStore::Flush(DisplayBackend& backend, NativeWindowId id)
{
    const CRect rc = m_bForceAll ? GetRect() : ChangedBounds(m_rcDirty);
    m_rcDirty.SetRectEmpty();
    m_bForceAll = false;
    if (rc.IsRectEmpty() || !id) return;
    for (int y = rc.top; y < rc.bottom; ++y)
        std::copy_n(m_pixels.begin() + static_cast<size_t>(y) * m_cx + rc.left, rc.Width(),
                    m_shown.begin() + static_cast<size_t>(y) * m_cx + rc.left);
    backend.Present(id, rc, m_pixels.data(), m_cx);
}
