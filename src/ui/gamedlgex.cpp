// CGameDlgEx: construction and initialisation (button colours, the control font), the destroy,
// right-button and control-colour messages, and tool-tip strings.
#include "ui/gamedlgex.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"

IMPLEMENT_DYNAMIC(CGameDlgEx, CGameDlg)

namespace {

// Character height of the control font.
constexpr int kControlFontHeight = 14;

struct IdRange {
    int nFirst;
    int nLast;
};
// The control font's ranges, in the order they are given the font.
constexpr IdRange kControlFontRanges[] = {{1201, 1249}, {1301, 1349}, {1101, 1149}};

// Each channel of a colour times nMul / nDiv, rounded down, at most 255.
COLORREF ScaleColor(COLORREF cr, int nMul, int nDiv)
{
    auto channel = [=](BYTE c) { return static_cast<BYTE>(std::min(c * nMul / nDiv, 255)); };
    return RGB(channel(GetRValue(cr)), channel(GetGValue(cr)), channel(GetBValue(cr)));
}

} // namespace

void DeriveButtonColors(COLORREF* pColors)
{
    const COLORREF crFace = pColors[BC_FACE];
    pColors[BC_SHADOW] = pColors[BC_DARKSHADOW] = ScaleColor(crFace, 1, 2);
    pColors[BC_DISABLEDTEXT] = ScaleColor(crFace, 3, 5);
    pColors[BC_LIGHT] = pColors[BC_LIGHT2] = ScaleColor(crFace, 3, 2);
}

CGameDlgEx::CGameDlgEx(int nBackgroundId, int nTitleId, DWORD dwSkinStyle, UINT nTemplateId, CWnd* pParentWnd)
    : CGameDlg(nBackgroundId, nTitleId, dwSkinStyle, nTemplateId, pParentWnd), m_nTemplateId(nTemplateId)
{
}

void CGameDlgEx::SetColors(const CDialogColors& colors)
{
    m_crBackground = colors.crBackground;
    m_crStaticText = colors.crStaticText;
    m_aButtonColor[BC_FACE] = colors.crButtonFace;
    m_aButtonColor[BC_TEXT] = colors.crButtonText;
}

BOOL CGameDlgEx::OnInitDialog()
{
    CGameDlg::OnInitDialog();
    if (m_dwSkinStyle & GDS_HOVERSTATUS)
        StartHoverTimer();
    // The program offers no help.
    if (m_btnHelp.GetSafeHwnd()) {
        m_btnHelp.EnableWindow(FALSE);
        m_btnHelp.ShowWindow(SW_HIDE);
    }
    DeriveButtonColors(m_aButtonColor);
    ApplyControlFont();
    // Our window system shows a visible dialog before initialising it, so the controls that the
    // base's layout painted are painted again in the colours and font set here.
    if (IsWindowVisible())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return TRUE;
}

void CGameDlgEx::ApplyControlFont()
{
    if (!CreateAppFont(m_fontControls, kControlFontHeight))
        return;
    for (const IdRange& range : kControlFontRanges)
        for (int nID = range.nFirst; nID <= range.nLast; ++nID)
            if (CWnd* pCtrl = GetDlgItem(nID))
                pCtrl->SetFont(&m_fontControls, FALSE);
}

const ControlLayoutEntry* CGameDlgEx::GetLayoutTable()
{
    static const ControlLayoutEntry kEmpty[] = {{-1, 0, 0, 0, 0}};
    return kEmpty;
}

void CGameDlgEx::OnDestroy()
{
    if (m_nTimerId) {
        KillTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    m_fontControls.DeleteObject();
    CGameDlg::OnDestroy();
}

void CGameDlgEx::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (nFlags == MK_RBUTTON && (GetStyle() & GDX_RBUTTONCANCEL) && m_bModal)
        OnCancel();
    else
        CGameDlg::OnRButtonDown(nFlags, point);
}

HBRUSH CGameDlgEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC) {
        if (auto hbr = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))) {
            pDC->SetTextColor(m_crStaticText);
            pDC->SetBkMode(TRANSPARENT);
            return hbr;
        }
    }
    return CGameDlg::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CGameDlgEx::GetToolTipText(int nID, CString& strText)
{
    CString strSource;
    if (!GetToolTipString(nID, strSource))
        return CGameDlg::GetToolTipText(nID, strText);
    CString strPrompt;
    SplitToolTipString(strSource, strText, strPrompt);
    return TRUE;
}

void CGameDlgEx::SplitToolTipString(const CString& strSource, CString& strText, CString& strPrompt)
{
    const int nNewline = strSource.Find('\n');
    if (nNewline < 0) {
        strPrompt = strSource;
        strText.Empty();
        return;
    }
    strPrompt = strSource.Left(nNewline);
    strText = strSource.Mid(nNewline + 1);
}
