/*
 * Paints the gallery's panels and handles their mouse and timer input. CGalleryPanel::OnPaint
 * fixes the frame: a panel's DrawContent fills the client area, then the caption goes on top.
 * Input handlers do not draw; they change a member and invalidate, and the next paint shows the
 * new state.
 */
#include "gallerywindows.h"

#include <cstring>

#include "platform/gdi/rgn.h"
#include "platform/window/system/input.h"
#include "platform/window/system/syscolors.h"

namespace {

void MakeFont(CFont& font, const char* pszFace, int nHeight)
{
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_NORMAL;
    // The structure starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name stays
    // terminated even when cut.
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    font.CreateFontIndirect(&lf);
}

} // namespace

void CGalleryPanel::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    if (pDC) {
        CRect rc;
        GetClientRect(&rc);
        // The content comes first because it fills the whole client area and would wipe out the
        // caption.
        DrawContent(*pDC, rc);
        DrawCaption(*pDC, rc);
    }
    EndPaint(&ps);
}

void CGalleryPanel::DrawCaption(CDC& dc, const CRect& rcClient)
{
    CFont font;
    MakeFont(font, "MS UI Gothic", -12);
    CFont* pOld = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.TextOut(rcClient.left + 4, rcClient.top + 2, CString(m_pszCaption));
    // Takes the local font out of the DC before it is destroyed.
    dc.SelectObject(pOld);
}

void CPaintPanel::DrawContent(CDC& dc, const CRect& rcClient)
{
    dc.FillSolidRect(&rcClient, RGB(255, 255, 255));
    static constexpr COLORREF kSwatches[] = {RGB(192, 0, 0), RGB(0, 160, 0), RGB(0, 0, 192), RGB(224, 192, 0),
                                             RGB(0, 160, 160), RGB(160, 0, 160), RGB(64, 64, 64), RGB(255, 128, 0)};
    for (int i = 0; i < 8; ++i) {
        // Four swatches a row, 38 pixels wide with 6 between them: i = 5 lands at (54, 66).
        const CRect rc(CPoint(10 + (i % 4) * 44, 22 + (i / 4) * 44), CSize(38, 38));
        dc.FillSolidRect(&rc, kSwatches[i]);
    }
    CRect rc3d(10, 112, 90, 130);
    dc.Draw3dRect(&rc3d, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    CRect rcFocus(100, 112, 180, 130);
    dc.DrawFocusRect(&rcFocus);
}

void CTextPanel::DrawContent(CDC& dc, const CRect& rcClient)
{
    dc.FillSolidRect(&rcClient, RGB(255, 255, 240));
    CFont mincho, gothic;
    MakeFont(mincho, "ＭＳ 明朝", -20);
    MakeFont(gothic, "ＭＳ ゴシック", -16);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOld = dc.SelectObject(&mincho);
    dc.SetTextColor(RGB(96, 0, 0));
    dc.TextOut(12, 24, CString("Orvo 顔編集 — 明朝"));
    dc.SelectObject(&gothic);
    dc.SetTextColor(RGB(0, 0, 96));
    dc.TextOut(12, 56, CString("顔ファイルを開く (ゴシック)"));
    CRect rcCentre(0, 84, rcClient.right, 124);
    dc.FillSolidRect(&rcCentre, RGB(224, 232, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(CString("centred 中央"), &rcCentre, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(pOld);
}

// Needs an existing window, since the region is sized from its rectangle. The region is in window
// coordinates, from the top-left corner, and does not follow a later resize.
BOOL CShapePanel::Shape()
{
    CRect rc;
    GetWindowRect(&rc);
    HRGN hRgn = m_bEllipse ? CreateEllipticRgn(0, 0, rc.Width(), rc.Height())
                           : CreateRoundRectRgn(0, 0, rc.Width(), rc.Height(), 40, 40);
    // On success the system owns the region, so it must not be deleted or used here afterwards.
    return SetWindowRgn(hRgn, TRUE);
}

void CShapePanel::DrawContent(CDC& dc, const CRect& rcClient)
{
    for (int y = rcClient.top; y < rcClient.bottom; y += 4) {
        // n rises from 0 at the top towards 255, in strips of 4 pixels. For RGB(200, 40, 40) the
        // top is (200, 40, 0), and at n = 127 it is (163, 40, 19).
        const int n = 255 * (y - rcClient.top) / std::max(1, rcClient.Height());
        dc.FillSolidRect(rcClient.left, y, rcClient.Width(), 4,
                         RGB(GetRValue(m_cr) * (255 - n) / 255 + n / 2, GetGValue(m_cr), GetBValue(m_cr) * n / 255));
    }
}

void CDragPanel::DrawContent(CDC& dc, const CRect& rcClient)
{
    dc.FillSolidRect(&rcClient, m_bDragging ? RGB(232, 255, 232) : RGB(240, 240, 240));
    const CRect rc = SquareRect();
    dc.FillSolidRect(&rc, m_bDragging ? RGB(0, 128, 0) : RGB(0, 64, 160));
}

void CDragPanel::OnLButtonDown(UINT, CPoint point)
{
    if (!SquareRect().PtInRect(point)) return;
    m_bDragging = true;
    // Remembers where in the square it was gripped, so it does not jump to the pointer. A press at
    // (45, 70) on the square at (30, 60) stores (15, 10); a move to (55, 90) then puts it at (40,
    // 80).
    m_ptGrab = CPoint(point.x - m_ptSquare.x, point.y - m_ptSquare.y);
    // Capture keeps the mouse moves coming when the pointer leaves the panel.
    SetCapture();
    Invalidate(FALSE);
}

void CDragPanel::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging) return;
    m_ptSquare = CPoint(point.x - m_ptGrab.x, point.y - m_ptGrab.y);
    Invalidate(FALSE);
}

void CDragPanel::OnLButtonUp(UINT, CPoint)
{
    // Only gives up the capture; the resulting OnCaptureChanged ends the drag. That also covers
    // capture lost to another window, so the flag is cleared in one place.
    if (m_bDragging) ReleaseCapture();
}

void CDragPanel::OnCaptureChanged(CWnd*)
{
    m_bDragging = false;
    Invalidate(FALSE);
}

int CTimerPanel::OnCreate(LPCREATESTRUCT lpcs)
{
    // Ticks come every 100 ms.
    SetTimer(1, 100);
    return CGalleryPanel::OnCreate(lpcs);
}

void CTimerPanel::OnTimer(UINT_PTR)
{
    ++m_nTicks;
    CRect rc;
    GetClientRect(&rc);
    // Leaves the top 40 pixels out of the update, so the caption is not repainted on each tick.
    // What DrawContent changes from tick to tick must stay below that line.
    rc.top = 40;
    InvalidateRect(&rc, FALSE);
}

void CTimerPanel::DrawContent(CDC& dc, const CRect& rcClient)
{
    dc.FillSolidRect(&rcClient, RGB(255, 255, 255));
    const int cxBar = rcClient.Width() - 20;
    CRect rcBar(10, 50, 10 + cxBar, 70);
    dc.Draw3dRect(&rcBar, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    rcBar.DeflateRect(2, 2);
    // The remainder runs from 0 to 50, so the bar goes from empty to full and starts over at tick
    // 51. With 100 pixels inside, tick 25 gives 100 * 25 / 50 = 50. Multiplying first keeps the
    // integer division from dropping to 0.
    rcBar.right = rcBar.left + rcBar.Width() * (m_nTicks % 51) / 50;
    dc.FillSolidRect(&rcBar, RGB(10, 36, 106));
    char szTicks[32];
    std::snprintf(szTicks, sizeof szTicks, "ticks: %d", m_nTicks);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(10, 80, CString(szTicks));
}
