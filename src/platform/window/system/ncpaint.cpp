// Default painting of the non-client area (borders, edges, window scroll bars) and of the background.
#include "platform/gdi/dc.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// Null until SetScrollBarPainter is called; the bars are then filled with a flat colour.
ScrollBarPainter g_pfnScrollBars = nullptr;

// Draws one ring per call, moving rc inwards.
void Ring(CDC& dc, CRect& rc, int nTopLeft, int nBottomRight)
{
    dc.Draw3dRect(&rc, GetSysColor(nTopLeft), GetSysColor(nBottomRight));
    rc.DeflateRect(1, 1);
}

// Draws from the outside in, and each ring shrinks rc by one pixel, so the order of the calls
// decides which edge lies outermost.
CRect PaintEdges(const CWindowRecord* pRec, CDC& dc)
{
    CRect rc(CPoint(), pRec->rcWindow.Size());
    const CRect rcIn = pRec->GetNonClientInsets();
    // Frame rings are what the left inset holds beyond the extended edges: an inset of 5 with
    // WS_EX_CLIENTEDGE gives 3 frame rings, then 2 for the edge. The left side is used because
    // scroll bars take their room on the right and bottom.
    int nFrame = rcIn.left - ((pRec->dwExStyle & WS_EX_CLIENTEDGE) ? 2 : 0) - ((pRec->dwExStyle & WS_EX_STATICEDGE) ? 1 : 0);
    // WS_CAPTION includes the WS_BORDER bit, so the masked value is compared; testing WS_BORDER
    // alone would also accept windows with a caption.
    const bool bPlainBorder = (pRec->dwStyle & WS_CAPTION) == WS_BORDER;
    for (; nFrame > 0; --nFrame)
        Ring(dc, rc, bPlainBorder ? COLOR_WINDOWFRAME : COLOR_3DLIGHT, bPlainBorder ? COLOR_WINDOWFRAME : COLOR_3DDKSHADOW);
    if (pRec->dwExStyle & WS_EX_CLIENTEDGE) {
        Ring(dc, rc, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
        Ring(dc, rc, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
    if (pRec->dwExStyle & WS_EX_STATICEDGE) Ring(dc, rc, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    return rc; // the area inside the edges: client plus scroll bars
}

void PaintScrollBars(HWND hWnd, const CWindowRecord* pRec, CDC& dc, const CRect& rcInside)
{
    const CRect rcClient = pRec->GetClientInWindow();
    CRect rcVert, rcHorz;
    // The bars fill the gap between client area and edges. With a client area of (2,2)-(82,62)
    // inside (2,2)-(98,78), the vertical bar is (82,2)-(98,62), the horizontal one (2,62)-(82,78)
    // and the corner (82,62)-(98,78).
    if (pRec->dwStyle & WS_VSCROLL) rcVert = CRect(rcClient.right, rcInside.top, rcInside.right, rcClient.bottom);
    if (pRec->dwStyle & WS_HSCROLL) rcHorz = CRect(rcInside.left, rcClient.bottom, rcClient.right, rcInside.bottom);
    if (rcVert.IsRectEmpty() && rcHorz.IsRectEmpty()) return;
    // The corner belongs to neither bar, so it is filled here even when a painter is installed.
    if ((pRec->dwStyle & WS_VSCROLL) && (pRec->dwStyle & WS_HSCROLL)) {
        const CRect rcCorner(rcClient.right, rcClient.bottom, rcInside.right, rcInside.bottom);
        dc.FillSolidRect(&rcCorner, GetSysColor(COLOR_3DFACE));
    }
    if (g_pfnScrollBars) {
        g_pfnScrollBars(hWnd, dc, rcVert, rcHorz);
        return;
    }
    dc.FillSolidRect(&rcVert, GetSysColor(COLOR_SCROLLBAR));
    dc.FillSolidRect(&rcHorz, GetSysColor(COLOR_SCROLLBAR));
}

} // namespace

void SetScrollBarPainter(ScrollBarPainter pfn) { g_pfnScrollBars = pfn; }

void DefaultNcPaint(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    // Without insets there is no frame to draw, so no DC is fetched.
    if (!pRec || pRec->GetNonClientInsets() == CRect()) return;
    HDC hDC = GetWindowDC(hWnd);
    if (!hDC) return;
    const CRect rcInside = PaintEdges(pRec, *hDC);
    PaintScrollBars(hWnd, pRec, *hDC, rcInside);
    ReleaseDC(hWnd, hDC);
}

BOOL DefaultEraseBackground(HWND hWnd, HDC hDC)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    const WNDCLASS* pClass = pRec ? FindWindowClass(pRec->strClass.c_str()) : nullptr;
    HBRUSH hbr = pClass ? ResolveClassBrush(pClass->hbrBackground) : nullptr;
    // FALSE reports that nothing was erased, which leaves the erase to the window's own painting.
    if (!hbr || !hDC) return FALSE;
    CRect rc;
    GetClientRect(hWnd, &rc);
    // A null brush counts as erased although nothing is drawn, so the erase does not stay pending.
    if (hbr->IsNull()) return TRUE;
    const COLORREF crBk = hDC->GetBkColor(); // FillSolidRect keeps its colour as the background colour
    hDC->FillSolidRect(&rc, hbr->GetColor());
    hDC->SetBkColor(crBk);
    return TRUE;
}
