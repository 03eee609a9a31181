// Window DCs on the top-level back store, BeginPaint/EndPaint and window regions.
#include <map>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/visibleregion.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// Keeps a DC's object alive while the caller holds only its HDC. The window is kept as a handle,
// not a pointer, so that ReleaseDC can tell when it has been destroyed meanwhile.
struct CLiveDC {
    std::unique_ptr<CDC> pDC;
    HWND hTop;
    CRect rcTouched; // store coordinates that drawing may have changed
};

// Holds each DC from GetDC, GetWindowDC and BeginPaint until ReleaseDC erases its entry and with
// it the CDC.
std::map<HDC, CLiveDC>& LiveDCs()
{
    static std::map<HDC, CLiveDC> dcs;
    return dcs;
}

// A DC on the window's client area or whole window, clipped to what is visible, cut further by pClip
// (client coordinates).
HDC MakeWindowDC(CWindowRecord* pRec, bool bClient, const CBandedRegion* pClip)
{
    CWindowRecord* pTop = pRec->GetTopLevel();
    if (!pTop->pTop || pTop->pTop->store.GetWidth() == 0 || pTop->pTop->store.GetHeight() == 0) return nullptr;
    CPoint ptOrigin = WindowOriginInTopLevel(pRec);
    if (bClient) ptOrigin.Offset(pRec->GetClientInWindow().TopLeft());
    CBandedRegion rgnVisible = VisibleRegion(pRec, bClient);
    if (pClip) {
        // The clip comes in client coordinates and the visible region is in store coordinates, so
        // the clip is shifted before the two are intersected: with an origin of (10, 30), a left
        // edge of 5 becomes 15.
        CBandedRegion rgnClip = *pClip;
        rgnClip.Offset(ptOrigin.x, ptOrigin.y);
        rgnVisible = CBandedRegion::Combine(rgnVisible, rgnClip, RGN_AND);
    }
    auto pDC = std::make_unique<CDC>();
    pDC->CreateInfoDC();
    pDC->SetTarget(Surface32(pTop->pTop->store.GetPixels(), pTop->pTop->store.GetWidth(), pTop->pTop->store.GetHeight()), ptOrigin, &rgnVisible);
    if (pRec->hFont) pDC->SelectObject(static_cast<HGDIOBJ>(pRec->hFont));
    HDC hDC = pDC->GetSafeHdc();
    // Actual drawing is not tracked; the bounds of the whole clip stand for whatever may be drawn.
    LiveDCs()[hDC] = CLiveDC{std::move(pDC), pTop->hWnd, rgnVisible.GetBounds()};
    return hDC;
}

} // namespace

HDC GetDC(HWND hWnd)
{
    if (!hWnd) {
        auto pDC = std::make_unique<CDC>();
        pDC->CreateInfoDC();
        HDC hDC = pDC->GetSafeHdc();
        // A DC for no window gets no target surface, and its empty rectangle leaves nothing to
        // mark dirty.
        LiveDCs()[hDC] = CLiveDC{std::move(pDC), nullptr, CRect()};
        return hDC;
    }
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? MakeWindowDC(pRec, true, nullptr) : nullptr;
}

HDC GetWindowDC(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? MakeWindowDC(pRec, false, nullptr) : nullptr;
}

// Drawing is reported to the back store here, not as it happens, so a DC that is never released
// leaves its area unmarked. The window argument is ignored; an unknown or already released DC
// gives 0.
int ReleaseDC(HWND, HDC hDC)
{
    auto it = LiveDCs().find(hDC);
    if (it == LiveDCs().end()) return 0;
    if (CWindowRecord* pTop = LookupWindow(it->second.hTop); pTop && pTop->pTop)
        pTop->pTop->store.MarkDirty(it->second.rcTouched);
    LiveDCs().erase(it);
    return 1;
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* pPaint)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pPaint) return nullptr;
    ++pRec->nBeginPaints;
    if (pRec->bNcPaintPending) {
        // Cleared before sending, so a nested BeginPaint in the handler does not send WM_NCPAINT
        // again.
        pRec->bNcPaintPending = false;
        SendMessage(hWnd, WM_NCPAINT, 1, 0);
        if (!(pRec = LookupWindow(hWnd))) return nullptr;
    }
    const CBandedRegion rgnUpdate = pRec->updateRgn;
    const bool bErase = pRec->bErasePending;
    // The region is emptied before WM_ERASEBKGND goes out, so anything invalidated by that handler
    // stays pending for a later paint.
    pRec->updateRgn = CBandedRegion();
    pRec->bErasePending = pRec->bInternalPaint = false;
    pPaint->rcPaint = rgnUpdate.GetBounds();
    pPaint->hdc = MakeWindowDC(pRec, true, &rgnUpdate);
    pPaint->fErase = bErase;
    if (bErase && pPaint->hdc)
        pPaint->fErase = !SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(pPaint->hdc), 0);
    return pPaint->hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* pPaint)
{
    // Nothing is validated here, as BeginPaint has already emptied the update region.
    return pPaint && ReleaseDC(hWnd, pPaint->hdc);
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return 0;
    if (bRedraw) InvalidateWindowArea(pRec);
    // The record takes ownership of hRgn, so the caller must not delete it afterwards. Passing the
    // current handle again must not free it, hence the comparison.
    if (pRec->hWindowRgn && pRec->hWindowRgn != hRgn) DeleteObject(pRec->hWindowRgn);
    pRec->hWindowRgn = hRgn;
    // The second call covers the new shape; the one above covered the old shape, whose area may
    // now be uncovered.
    if (bRedraw) InvalidateWindowArea(pRec);
    return 1;
}

int GetWindowRgn(HWND hWnd, HRGN hRgn)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pRec->hWindowRgn || !hRgn) return ERROR;
    // Copies the shape into the caller's region, so both handles keep their owners.
    hRgn->m_rgn = pRec->hWindowRgn->m_rgn;
    return hRgn->m_rgn.GetType();
}
