// CDC: creation, selection, saved states, coordinates and clipping.
#include "platform/gdi/dc.h"

#include <set>

#include "platform/gdi/sysmetrics.h"

namespace {

// Puts h in the slot and returns what it replaces. The new object is counted before the old one is
// released, so selecting the same object again does not drop its count in between. The caller must
// have matched the kind of h to the slot, as static_cast does not check it.
template <class H> HGDIOBJ Swap(H& slot, HGDIOBJ h)
{
    H old = slot;
    slot = static_cast<H>(h);
    h->AddSelection();
    if (old) old->RemoveSelection();
    return old;
}

} // namespace

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC) return FALSE;
    // Both members must be set before anything is selected: SelectObject does nothing without
    // m_hDC and refuses bitmaps until m_bMemory is true.
    m_hDC = this;
    m_bMemory = true;
    ResetState();
    SelectObject(GetDefaultBitmap());
    return TRUE;
}

BOOL CDC::CreateInfoDC()
{
    if (m_hDC) return FALSE;
    m_hDC = this;
    // No bitmap is selected here, so until SetTarget supplies a surface GetDeviceCaps answers from
    // the screen metrics.
    ResetState();
    return TRUE;
}

// Overwrites the state without releasing its handles, so it fits only a DC that holds none, as at
// creation.
void CDC::ResetState()
{
    m_state = State{};
    for (int nStock : {SYSTEM_FONT, WHITE_BRUSH, BLACK_PEN, DEFAULT_PALETTE}) SelectObject(GetStockObject(nStock));
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC) return FALSE;
    ForEachHandle(m_state, &CGdiHandle::RemoveSelection);
    // Each saved state holds selection counts of its own, added by SaveDC, so these are given back
    // as well.
    for (const State& s : m_aSaved) ForEachHandle(s, &CGdiHandle::RemoveSelection);
    m_aSaved.clear();
    m_state = State{};
    // The wrappers only refer to handles they do not own, so they are detached before they are
    // destroyed.
    for (auto& [h, pWrapper] : m_wrappers) pWrapper->Detach();
    m_wrappers.clear();
    m_target = CSurface();
    m_rgnVisible.reset();
    m_ptTargetOrigin = CPoint();
    m_bMemory = false;
    m_hDC = nullptr;
    InvalidateDrawRegion();
    return TRUE;
}

void CDC::SetTarget(const CSurface& surface, CPoint ptOrigin, const CBandedRegion* pVisible)
{
    m_target = surface;
    m_ptTargetOrigin = ptOrigin;
    // The visible region is copied and is in target coordinates; null means that the whole surface
    // is visible.
    m_rgnVisible = pVisible ? std::optional<CBandedRegion>(*pVisible) : std::nullopt;
    InvalidateDrawRegion();
}

void CDC::ForEachHandle(const State& s, void (CGdiHandle::*pfn)())
{
    for (CGdiHandle* h : std::initializer_list<CGdiHandle*>{s.hBitmap, s.hFont, s.hBrush, s.hPen, s.hPalette})
        if (h) (h->*pfn)();
}

int CDC::GetDeviceCaps(int nIndex) const
{
    const bool bTarget = m_target.IsValid();
    switch (nIndex) {
    case BITSPIXEL: return bTarget ? m_target.GetBitCount() : 32;
    case PLANES: return 1;
    case HORZRES: return bTarget ? m_target.GetWidth() : GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return bTarget ? m_target.GetHeight() : GetSystemMetrics(SM_CYSCREEN);
    case NUMCOLORS: return bTarget && m_target.IsIndexed() ? m_target.GetColorCount() : -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0; // no palette device: RASTERCAPS has no RC_PALETTE, SIZEPALETTE is 0
    }
}

int CDC::SaveDC()
{
    if (!m_hDC) return 0;
    m_aSaved.push_back(m_state);
    // The copy counts as a further selection, so its objects stay counted after the current state
    // replaces them. The result is the level, numbered from 1.
    ForEachHandle(m_state, &CGdiHandle::AddSelection);
    return static_cast<int>(m_aSaved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    const int nDepth = static_cast<int>(m_aSaved.size());
    // Negative values count back from the newest level: at depth 3, -1 means level 3 and -2 means
    // level 2.
    const int nLevel = nSavedDC < 0 ? nDepth + 1 + nSavedDC : nSavedDC;
    if (!m_hDC || nLevel <= 0 || nLevel > nDepth) return FALSE;
    // Levels above the restored one are dropped, so their counts are released. At depth 3 and
    // level 2, index 2 is released and index 1 becomes current.
    for (int k = nLevel; k < nDepth; ++k) ForEachHandle(m_aSaved[k], &CGdiHandle::RemoveSelection);
    ForEachHandle(m_state, &CGdiHandle::RemoveSelection);
    // The counts held by the saved copy pass to the current state, so nothing is added here. The
    // restored level itself leaves the stack too.
    m_state = std::move(m_aSaved[nLevel - 1]);
    m_aSaved.resize(nLevel - 1);
    // A memory DC draws on its bitmap, so the target has to follow the bitmap that was just
    // restored.
    if (m_bMemory) m_target = m_state.hBitmap->GetSurface();
    InvalidateDrawRegion();
    return TRUE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ h)
{
    if (!m_hDC || !h) return nullptr;
    switch (h->GetKind()) {
    case GdiKind::Bitmap: {
        // Only a memory DC takes a bitmap; others draw on the surface given to SetTarget.
        if (!m_bMemory) return nullptr;
        HGDIOBJ hOld = Swap(m_state.hBitmap, h);
        m_target = m_state.hBitmap->GetSurface();
        InvalidateDrawRegion();
        return hOld;
    }
    case GdiKind::Font: return Swap(m_state.hFont, h);
    case GdiKind::Brush: return Swap(m_state.hBrush, h);
    case GdiKind::Pen: return Swap(m_state.hPen, h);
    case GdiKind::Palette: return Swap(m_state.hPalette, h);
    // A region is copied into the clip instead of being held in a slot, so there is no previous
    // handle to return.
    case GdiKind::Region: ::SelectClipRgn(this, static_cast<HRGN>(h)); return nullptr;
    }
    return nullptr;
}

// Returns the wrapper object for a handle, made on first use and then kept in m_wrappers. The
// pointer is good until DeleteDC clears the map or the entry is replaced.
template <class T> T* CDC::Wrapper(HGDIOBJ h)
{
    if (!h) return nullptr;
    auto& pWrapper = m_wrappers[h];
    // A handle's address can be reused by a later object of another kind: replace stale wrappers.
    if (!dynamic_cast<T*>(pWrapper.get())) {
        if (pWrapper) pWrapper->Detach();
        auto pNew = std::make_unique<T>();
        pNew->m_hObject = h;
        pWrapper = std::move(pNew);
    }
    return static_cast<T*>(pWrapper.get());
}

CFont* CDC::SelectObject(CFont* p) { return Wrapper<CFont>(SelectObject(p ? p->m_hObject : nullptr)); }
CBrush* CDC::SelectObject(CBrush* p) { return Wrapper<CBrush>(SelectObject(p ? p->m_hObject : nullptr)); }
CPen* CDC::SelectObject(CPen* p) { return Wrapper<CPen>(SelectObject(p ? p->m_hObject : nullptr)); }
CBitmap* CDC::SelectObject(CBitmap* p) { return Wrapper<CBitmap>(SelectObject(p ? p->m_hObject : nullptr)); }

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    // The object given back has the same kind as the stock object selected, and that kind decides
    // the wrapper class below.
    HGDIOBJ hOld = SelectObject(GetStockObject(nIndex));
    if (!hOld) return nullptr;
    switch (hOld->GetKind()) {
    case GdiKind::Font: return Wrapper<CFont>(hOld);
    case GdiKind::Brush: return Wrapper<CBrush>(hOld);
    case GdiKind::Pen: return Wrapper<CPen>(hOld);
    case GdiKind::Palette: return Wrapper<CPalette>(hOld);
    default: return Wrapper<CBitmap>(hOld);
    }
}

HPALETTE CDC::SelectPalette(HPALETTE hPalette, BOOL)
{
    return static_cast<HPALETTE>(SelectObject(hPalette));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    return Wrapper<CPalette>(SelectPalette(pPalette ? static_cast<HPALETTE>(*pPalette) : nullptr, bForceBackground));
}

CFont* CDC::GetCurrentFont() { return Wrapper<CFont>(m_state.hFont); }

COLORREF CDC::SetTextColor(COLORREF cr) { return std::exchange(m_state.crText, cr); }
COLORREF CDC::SetBkColor(COLORREF cr) { return std::exchange(m_state.crBk, cr); }

int CDC::SetBkMode(int nMode)
{
    if (nMode != TRANSPARENT && nMode != OPAQUE) return 0;
    return std::exchange(m_state.nBkMode, nMode);
}

// The draw region is kept in target coordinates and the clip does not move with the viewport, so
// neither has to be recomputed.
CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_state.ptViewport, CPoint(x, y)); }

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(m_state.ptViewport.x + dx, m_state.ptViewport.y + dy);
}

// ---- Coordinates and the drawable area -----------------------------------------------------------

CPoint CDC::ToTarget(int x, int y) const
{
    return CPoint(x + m_state.ptViewport.x + m_ptTargetOrigin.x, y + m_state.ptViewport.y + m_ptTargetOrigin.y);
}

CRect CDC::ToTarget(const RECT& rc) const
{
    CRect r(rc);
    r.NormalizeRect();
    // ToTarget(0, 0) is the whole shift from logical to target coordinates, viewport plus target
    // origin.
    r.OffsetRect(ToTarget(0, 0));
    return r;
}

CBandedRegion CDC::LogicalRegionToTarget(const CBandedRegion& rgn) const
{
    CBandedRegion r(rgn);
    const CPoint pt = ToTarget(0, 0);
    r.Offset(pt.x, pt.y);
    return r;
}

// The surface, cut by the visible region and by the clip, in target coordinates. It is computed on
// demand and cached, so code that changes the target, the visible region or the clip must call
// InvalidateDrawRegion.
const CBandedRegion& CDC::GetDrawRegion() const
{
    if (m_bDrawRegionValid) return m_rgnDraw;
    m_rgnDraw = m_target.IsValid() ? CBandedRegion(RECT{0, 0, m_target.GetWidth(), m_target.GetHeight()})
                                   : CBandedRegion();
    if (m_rgnVisible) m_rgnDraw = CBandedRegion::Combine(m_rgnDraw, *m_rgnVisible, RGN_AND);
    if (m_state.rgnClip) {
        CBandedRegion clip(*m_state.rgnClip);
        // The clip is stored without the target origin, which is added here on a copy.
        clip.Offset(m_ptTargetOrigin.x, m_ptTargetOrigin.y);
        m_rgnDraw = CBandedRegion::Combine(m_rgnDraw, clip, RGN_AND);
    }
    m_bDrawRegionValid = true;
    return m_rgnDraw;
}

// Palette references become real colours unless the target is indexed, where they pass through
// unchanged. Other forms lose their high byte: 0x02112233 becomes 0x00112233.
COLORREF CDC::ResolveColor(COLORREF cr) const
{
    const DWORD nForm = cr >> 24;
    if (nForm == 1 && !m_target.IsIndexed())
        return m_state.hPalette ? m_state.hPalette->GetColor(cr & 0xFFFF) : RGB(0, 0, 0);
    return nForm == 1 ? cr : (cr & 0xFFFFFF);
}

DWORD CDC::ToNative(COLORREF cr) const { return m_target.ColorToNative(ResolveColor(cr)); }

// ---- Clipping --------------------------------------------------------------------------------------

void CDC::SetClip(std::optional<CBandedRegion> rgn)
{
    m_state.rgnClip = std::move(rgn);
    InvalidateDrawRegion();
}

int CDC::ClipResult() const
{
    if (!m_hDC) return ERROR;
    if (m_target.IsValid()) return GetDrawRegion().GetType();
    // Without a surface there is no draw region to judge, so the clip alone decides, and no clip
    // counts as one rectangle.
    return m_state.rgnClip ? m_state.rgnClip->GetType() : SIMPLEREGION;
}

// The starting area for combining clips. Without a clip the whole surface takes its place, so that
// excluding a rectangle has something to cut from.
CBandedRegion CDC::CurrentClipOrDevice() const
{
    if (m_state.rgnClip) return *m_state.rgnClip;
    CRect rc(0, 0, m_target.GetWidth(), m_target.GetHeight());
    // Undoes the target origin that GetDrawRegion adds to a clip.
    rc.OffsetRect(-m_ptTargetOrigin.x, -m_ptTargetOrigin.y);
    return CBandedRegion(rc);
}

int SelectClipRgn(HDC hdc, HRGN hRgn)
{
    if (!hdc || !hdc->m_hDC) return ERROR;
    // The clip gets its own copy, so later changes to the region object do not reach it. A null
    // region removes the clip.
    hdc->SetClip(hRgn ? std::optional<CBandedRegion>(hRgn->m_rgn) : std::nullopt);
    return hdc->ClipResult();
}

int CDC::SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(this, pRgn ? static_cast<HRGN>(*pRgn) : nullptr); }

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    if (nMode == RGN_COPY) return SelectClipRgn(pRgn);
    // A null region is accepted only with RGN_COPY, handled above.
    if (!m_hDC || !pRgn || !static_cast<HRGN>(*pRgn) || nMode < RGN_AND || nMode > RGN_DIFF) return ERROR;
    SetClip(CBandedRegion::Combine(CurrentClipOrDevice(), static_cast<HRGN>(*pRgn)->m_rgn, nMode));
    return ClipResult();
}

int CDC::CombineClipRect(int l, int t, int r, int b, int nMode)
{
    if (!m_hDC) return ERROR;
    CRect rc(l, t, r, b);
    rc.NormalizeRect();
    // Only the viewport is added, as the clip excludes the target origin. With the viewport at
    // (10, 0), the rectangle (0,0,5,5) is combined as (10,0,15,5).
    rc.OffsetRect(m_state.ptViewport);
    SetClip(CBandedRegion::Combine(CurrentClipOrDevice(), CBandedRegion(rc), nMode));
    return ClipResult();
}

int CDC::IntersectClipRect(int l, int t, int r, int b) { return CombineClipRect(l, t, r, b, RGN_AND); }

int CDC::IntersectClipRect(const RECT* p) { return p ? IntersectClipRect(p->left, p->top, p->right, p->bottom) : ERROR; }

int CDC::ExcludeClipRect(int l, int t, int r, int b) { return CombineClipRect(l, t, r, b, RGN_DIFF); }

int CDC::ExcludeClipRect(const RECT* p) { return p ? ExcludeClipRect(p->left, p->top, p->right, p->bottom) : ERROR; }

int CDC::GetClipBox(RECT* pRect) const
{
    if (!m_hDC || !pRect) return ERROR;
    CRect rc(GetDrawRegion().GetBounds());
    // Shifts the bounds back to logical coordinates, the reverse of ToTarget. An empty box stays
    // at zero.
    if (!rc.IsRectEmpty()) rc.OffsetRect(-(m_state.ptViewport.x + m_ptTargetOrigin.x), -(m_state.ptViewport.y + m_ptTargetOrigin.y));
    *pRect = rc;
    return GetDrawRegion().GetType();
}

BOOL CDC::PtVisible(int x, int y) const
{
    const CPoint pt = ToTarget(x, y);
    return GetDrawRegion().Contains(pt.x, pt.y);
}

BOOL CDC::RectVisible(const RECT* pRect) const { return pRect && GetDrawRegion().Intersects(ToTarget(*pRect)); }

// ---- The platform's calls on handles -----------------------------------------------------------

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject) { return hdc ? hdc->SelectObject(hObject) : nullptr; }

// The DCs allocated by the free CreateCompatibleDC, which DeleteDC must also free.
static std::set<HDC>& HeapDCs()
{
    static std::set<HDC> s_set;
    return s_set;
}

HDC CreateCompatibleDC(HDC hdc)
{
    auto* pDC = new CDC;
    pDC->CreateCompatibleDC(hdc);
    HeapDCs().insert(pDC);
    return pDC;
}

BOOL DeleteDC(HDC hdc)
{
    if (!hdc) return FALSE;
    // A DC not in the set belongs to someone else, so it is only closed. For the others, delete
    // runs the destructor, which closes the DC first.
    if (HeapDCs().erase(hdc) == 0) return hdc->DeleteDC();
    delete hdc;
    return TRUE;
}
