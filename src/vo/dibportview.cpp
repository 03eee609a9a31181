/*
 * Turns mouse drags on a shrunken picture into scroll offsets for a CGameView. CreatePort has to
 * succeed first, because painting and dragging use the palette, image and view it stores. A press
 * inside m_rcPort starts the capture and a timer; mouse moves then go through MovePortTo, which
 * places the rectangle, invalidates it and scrolls the view. The palette is owned here, while the
 * image and the view are plain pointers that must stay valid as long as the window uses them.
 */
#include "vo/dibportview.h"

#include <algorithm>

#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/input.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "vo/gameview.h"

IMPLEMENT_DYNAMIC(CDIBPortView, CWnd)

namespace {

constexpr UINT_PTR kMoveTimer = 1;

// Keeps [nLow, nLow + nSize) inside [0, nLimit) where it fits; the near edge wins where it does not.
LONG ClampSpan(LONG nLow, LONG nSize, LONG nLimit) { return std::max<LONG>(0, std::min(nLow, nLimit - nSize)); }

} // namespace

CDIBPortView::CDIBPortView() = default;

CDIBPortView::~CDIBPortView() = default;

BOOL CDIBPortView::CreatePort(DWORD dwStyle, LPCTSTR lpszTitle, const RECT& rect, CGameView* pGameView,
                              CDIB* pImage, int nScale)
{
    if (!pGameView || !pImage)
        return FALSE;
    // Built in a local first, so that a failure here leaves the members as they were.
    auto pPalette = std::make_unique<CDIBPal>();
    if (!pPalette->CreateFromDIB(*pImage, FALSE))
        return FALSE;
    m_pPalette = std::move(pPalette);
    m_pGameView = pGameView;
    m_pImage = pImage;
    m_nStyle = static_cast<int>(dwStyle & 0xFFFF);
    // A scale of 0 would make PortFromView divide by zero.
    m_nScale = std::max(1, nScale);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // A child of the view's frame or a pop-up it owns, as the style says.
    if (!CreateEx(0, lpszClass, lpszTitle, dwStyle & 0xFFFF0000, rect, pGameView->GetParent(), 0))
        return FALSE;
    m_rcPort = PortFromView();
    return TRUE;
}

// World to image coordinates by integer division: at scale 8 a view at (80, 160)-(720, 640) gives
// the port (10, 20)-(90, 80).
CRect CDIBPortView::PortFromView() const
{
    CRect rcView;
    m_pGameView->GetViewRect(&rcView);
    return CRect(rcView.left / m_nScale, rcView.top / m_nScale, rcView.right / m_nScale, rcView.bottom / m_nScale);
}

void CDIBPortView::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    CPalette* pOldPalette = pDC->SelectPalette(m_pPalette.get(), FALSE);
    pDC->RealizePalette();
    m_pImage->Draw(pDC, 0, 0);
    CBrush brWhite(RGB(255, 255, 255));
    pDC->FrameRect(&m_rcPort, &brWhite);
    pDC->SelectPalette(pOldPalette, FALSE);
    EndPaint(&ps);
}

void CDIBPortView::BeginMove()
{
    SetCapture();
    SetTimer(kMoveTimer, PV_MOVEINTERVAL);
    m_bMouseHeld = TRUE;
    m_bMayMove = TRUE;
}

void CDIBPortView::EndMove()
{
    // ReleaseCapture below sends WM_CAPTURECHANGED, which comes back here through
    // OnCaptureChanged; the flag, cleared before that, ends the second call at once.
    if (!m_bMouseHeld)
        return;
    m_bMouseHeld = FALSE;
    m_bMayMove = FALSE;
    KillTimer(kMoveTimer);
    if (GetCapture() == this)
        ReleaseCapture();
}

void CDIBPortView::OnLButtonDown(UINT, CPoint point)
{
    if (m_rcPort.PtInRect(point))
        BeginMove();
}

// The second press of a double click comes as this message: inside the port it starts a move too.
void CDIBPortView::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_bMouseHeld && m_rcPort.PtInRect(point))
        BeginMove();
    if (m_bMouseHeld)
        MovePortTo(point);
}

void CDIBPortView::OnLButtonUp(UINT, CPoint) { EndMove(); }

void CDIBPortView::OnCaptureChanged(CWnd* pWnd)
{
    EndMove();
    CWnd::OnCaptureChanged(pWnd);
}

void CDIBPortView::OnMouseMove(UINT, CPoint point)
{
    if (!m_bMouseHeld || !m_bMayMove)
        return;
    // One move per timer tick: further mouse moves are dropped until OnTimer sets the flag again.
    m_bMayMove = FALSE;
    MovePortTo(point);
}

void CDIBPortView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kMoveTimer)
        m_bMayMove = TRUE;
}

void CDIBPortView::MovePortTo(CPoint pt)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const CSize size = m_rcPort.Size();
    // With a port 80 wide in a client 200 wide, a point at x = 190 gives 150, held to 120; x = 20
    // gives -20, held to 0.
    const CPoint ptTopLeft(ClampSpan(pt.x - size.cx / 2, size.cx, rcClient.right),
                           ClampSpan(pt.y - size.cy / 2, size.cy, rcClient.bottom));
    if (ptTopLeft == m_rcPort.TopLeft())
        return;
    CRect rcOld = m_rcPort;
    m_rcPort = CRect(ptTopLeft, size);
    CRect rcNew = m_rcPort;
    rcOld.InflateRect(1, 1);
    rcNew.InflateRect(1, 1);
    InvalidateRect(&rcOld, TRUE);
    InvalidateRect(&rcNew, TRUE);
    ScrollViewToPort();
    UpdateWindow();
}

void CDIBPortView::ScrollViewToPort()
{
    CRect rcView;
    m_pGameView->GetViewRect(&rcView);
    // At scale 8 a port at (30, 20) stands for world point (240, 160); with the view at (200, 160)
    // the scroll is (40, 0).
    const CPoint ptWorld(m_rcPort.left * m_nScale, m_rcPort.top * m_nScale);
    if (m_pGameView->OnScrollBy(ptWorld - rcView.TopLeft(), TRUE))
        m_pGameView->UpdateWindow();
}
