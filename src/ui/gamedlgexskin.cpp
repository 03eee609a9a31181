// CGameDlgEx skin metrics: the margins and caption button places of region-shaped skins, the
// status strip and the hover timer of GDS_HOVERSTATUS dialogs.
#include "gamedata/packtable.h"
#include "platform/window/system/input.h"
#include "platform/window/system/styles.h"
#include "ui/gamedlgex.h"

namespace {

// The shaped skin's caption band height, side and bottom margins and caption button places.
constexpr int kShapedCaptionHeight = 40;
constexpr int kShapedMargin = 16;
constexpr int kShapedButtonTop = 14;
constexpr int kShapedCloseInset = 31;
constexpr int kShapedHelpInset = 55;
// Plain skins move the caption buttons this far left of the base's places.
constexpr int kPlainButtonShift = 6;

constexpr DWORD kShapedCaption = GDS_SHAPED | GDS_CAPTION;

// A caption button of graphic nId (four states in a row) with its right edge at x.
CRect CaptionButtonRect(int nId, int xRight, int yTop)
{
    return CRect(xRight - GetImageWidth(nId) / 4, yTop, xRight, yTop + GetImageHeight(nId));
}

// The visible, non-transparent child under a screen point.
CWnd* VisibleChildAt(const CWnd& parent, POINT ptScreen)
{
    for (CWnd* pChild = parent.GetTopWindow(); pChild; pChild = pChild->GetNextWindow()) {
        if (!pChild->IsWindowVisible() || (pChild->GetExStyle() & WS_EX_TRANSPARENT))
            continue;
        CRect rc;
        pChild->GetWindowRect(&rc);
        if (rc.PtInRect(ptScreen))
            return pChild;
    }
    return nullptr;
}

} // namespace

BOOL CGameDlgEx::GetContentRect(RECT* pRect, DWORD dwStyle)
{
    BOOL bResult = TRUE;
    if ((dwStyle & kShapedCaption) == kShapedCaption) {
        GetClientRect(pRect);
        pRect->top += kShapedCaptionHeight;
        pRect->left += kShapedMargin;
        pRect->right -= kShapedMargin;
        pRect->bottom -= kShapedMargin;
    } else {
        bResult = CGameDlg::GetContentRect(pRect, dwStyle);
    }
    if (dwStyle & GDS_HOVERSTATUS)
        pRect->bottom -= GDX_STATUSBAND;
    return bResult;
}

void CGameDlgEx::GetStatusRect(RECT* pRect)
{
    CRect rc;
    GetContentRect(&rc, m_dwSkinStyle & ~GDS_HOVERSTATUS);
    const int nTop = rc.bottom - GDX_STATUSBAND;
    *pRect = CRect(rc.left, nTop, rc.right, nTop + GDX_STATUSHEIGHT);
}

BOOL CGameDlgEx::GetCaptionButtonRects(RECT* pClose, RECT* pHelp)
{
    if ((m_dwSkinStyle & kShapedCaption) != kShapedCaption) {
        CRect rcClose, rcHelp;
        CGameDlg::GetCaptionButtonRects(&rcClose, &rcHelp);
        rcClose.OffsetRect(-kPlainButtonShift, 0);
        rcHelp.OffsetRect(-kPlainButtonShift, 0);
        *pClose = rcClose;
        *pHelp = rcHelp;
        return TRUE;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nTop = rcClient.top + kShapedButtonTop;
    *pClose = CaptionButtonRect(GetCaptionButtonGraphic(0), rcClient.right - kShapedCloseInset, nTop);
    *pHelp = CaptionButtonRect(GetCaptionButtonGraphic(1), rcClient.right - kShapedHelpInset, nTop);
    return TRUE;
}

void CGameDlgEx::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (!(m_dwSkinStyle & GDS_SHAPED)) {
        CGameDlg::OnActivate(nState, pWndOther, bMinimized);
        return;
    }
    Default();
    CRect rcCaption;
    GetClientRect(&rcCaption);
    rcCaption.bottom = rcCaption.top + kShapedCaptionHeight;
    InvalidateRect(&rcCaption, TRUE);
}

void CGameDlgEx::StartHoverTimer()
{
    const UINT nID = (m_nTemplateId & 0xFFFF) | 0xFF0000;
    m_nTimerId = static_cast<UINT>(SetTimer(nID, GDX_HOVERPERIOD, &CGameDlgEx::HoverTimerProc));
}

void CGameDlgEx::HoverTimerProc(HWND hWnd, UINT, UINT_PTR, DWORD)
{
    try {
        auto* pDlg = dynamic_cast<CGameDlgEx*>(CWnd::FromHandlePermanent(hWnd));
        if (pDlg && (pDlg->m_dwSkinStyle & GDS_HOVERSTATUS) && CWnd::GetActiveWindow() == pDlg)
            pDlg->ReportHover();
    } catch (...) {
        // A hover report is never worth ending the message loop for.
    }
}

void CGameDlgEx::ReportHover()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    CWnd* pChild = VisibleChildAt(*this, pt);
    OnHover(pChild ? pChild->GetDlgCtrlID() : static_cast<int>(m_nTemplateId));
}
