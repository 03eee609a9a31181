// CGameDlg: tool tips for the caption buttons and the layout table's controls.
#include <cstring>

#include "platform/core/cstring.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowgeometry.h"
#include "ui/gamedlg.h"

namespace {

// The longest prefix of at most nMax bytes that does not split a UTF-8 character.
size_t CutAtCharacter(const char* psz, size_t nMax)
{
    size_t n = std::strlen(psz);
    if (n <= nMax)
        return n;
    n = nMax;
    // Bytes of the form 10xxxxxx continue a character, so a cut in front of one would split it.
    // For a one-byte character followed by a three-byte one and nMax 3, n steps from 3 to 1 and
    // only the first character stays.
    while (n > 0 && (static_cast<unsigned char>(psz[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace

BOOL CGameDlg::CreateToolTips(CToolTipCtrl& toolTip)
{
    if (!toolTip.Create(this, TTS_ALWAYSTIP))
        return FALSE;
    toolTip.Activate(TRUE);
    // The caption buttons carry their tips as window texts.
    for (CDIBButton* pButton : {&m_btnClose, &m_btnHelp})
        if (pButton->GetSafeHwnd())
            toolTip.AddTool(pButton);
    // An entry with ID -1 ends the table; entries whose control does not exist are passed over.
    if (const ControlLayoutEntry* pEntry = GetLayoutTable())
        for (; pEntry->nID != -1; ++pEntry)
            if (CWnd* pCtrl = GetDlgItem(pEntry->nID))
                toolTip.AddTool(pCtrl);
    return TRUE;
}

// The default keeps the text it is handed, so the control's window text becomes the tip.
BOOL CGameDlg::GetToolTipText(int, CString&) { return TRUE; }

BOOL CGameDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader && pHeader->code == TTN_NEEDTEXT && OnNeedToolTipText(pHeader)) {
        *pResult = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CGameDlg::OnNeedToolTipText(NMHDR* pHeader)
{
    auto* pInfo = reinterpret_cast<NMTTDISPINFO*>(pHeader);
    // With this flag idFrom holds a window handle, not a number, and only then may it be turned
    // into a control below.
    if (!(pInfo->uFlags & TTF_IDISHWND))
        return FALSE;
    CWnd* pCtrl = CWnd::FromHandle(HandleFromValue(pHeader->idFrom));
    if (!pCtrl)
        return FALSE;
    CString strText;
    pCtrl->GetWindowText(strText);
    if (GetToolTipText(pCtrl->GetDlgCtrlID(), strText)) {
        // At most one byte less than the buffer is copied, so the zero fill always leaves a
        // terminator.
        std::memset(pInfo->szText, 0, sizeof pInfo->szText);
        std::memcpy(pInfo->szText, strText.GetString(), CutAtCharacter(strText.GetString(), sizeof pInfo->szText - 1));
    }
    pInfo->hinst = nullptr;
    ::SetWindowPos(pHeader->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}
