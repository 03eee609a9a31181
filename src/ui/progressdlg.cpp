/*
 * Sizes and centres the progress window when its dialog starts, then relays range and position to
 * the bar. While no bar is attached, or if attaching fails, setting does nothing and reading gives
 * 0.
 */
#include "ui/progressdlg.h"

#include "platform/gdi/sysmetrics.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"
#include "ui/progresstemplate.h"

namespace {

// Client size of the window and the bar's place in it.
constexpr SIZE kClientSize{176, 28};
// Edges, not a size: 176 - 170 and 28 - 22 leave 6 pixels at the right and bottom, as at the left
// and top.
constexpr RECT kBarRect{6, 6, 170, 22};

} // namespace

CProgressDlg::CProgressDlg() : CGameDlgEx(NO_GRAPHIC, NO_GRAPHIC, 0, IDD_PROGRESS, nullptr)
{
    m_crBackground = RGB(200, 200, 192);
}

BOOL CProgressDlg::Create(CWnd* pOwner)
{
    return RegisterProgressTemplate() && CGameDlgEx::Create(IDD_PROGRESS, pOwner ? pOwner : AfxGetMainWnd());
}

BOOL CProgressDlg::OnInitDialog()
{
    CGameDlgEx::OnInitDialog();
    MoveWindow(0, 0, kClientSize.cx + 2 * GetSystemMetrics(SM_CXDLGFRAME),
               kClientSize.cy + 2 * GetSystemMetrics(SM_CYDLGFRAME));
    if (m_wndBar.SubclassDlgItem(IDC_PROGRESS_BAR, this))
        m_wndBar.MoveWindow(&kBarRect);
    // Comes after the resize, since centring depends on the final size.
    CenterWindow();
    return FALSE;
}

void CProgressDlg::SetRange(int nUpper)
{
    if (!m_wndBar.GetSafeHwnd())
        return;
    m_wndBar.SetRange32(0, nUpper);
    m_wndBar.SetPos(0);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CProgressDlg::SetPos(int nPos)
{
    // SetPos returns the previous position, so repeating the same position skips the immediate
    // repaint.
    if (m_wndBar.GetSafeHwnd() && m_wndBar.SetPos(nPos) != nPos)
        m_wndBar.UpdateWindow();
}

int CProgressDlg::GetPos() const { return m_wndBar.GetSafeHwnd() ? m_wndBar.GetPos() : 0; }
