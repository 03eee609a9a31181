// Texts and check states of a dialog's controls.
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialog.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/windowtree.h"

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszText) { ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszText); }

int CDialog::GetDlgItemText(int nID, CString& str) const
{
    // Emptied first, so a missing control yields an empty string and length 0, not the caller's
    // old text.
    str.Empty();
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->GetWindowText(str);
    return str.GetLength();
}

void CDialog::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString str;
    // The flag decides how the same bits read: 0xFFFFFFFF becomes "-1" when signed and
    // "4294967295" when unsigned.
    if (bSigned) str.Format("%d", static_cast<int>(nValue));
    else str.Format("%u", nValue);
    SetDlgItemText(nID, str);
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck)
{
    ::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_SETCHECK, nCheck, 0);
}

void CDialog::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck)
{
    // Both ends are included. An nIDCheck outside the range clears every button in it.
    for (int nID = nIDFirst; nID <= nIDLast; ++nID)
        CheckDlgButton(nID, nID == nIDCheck ? BST_CHECKED : BST_UNCHECKED);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_GETCHECK, 0, 0));
}

int CDialog::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    // The lowest checked ID wins. Only an exact BST_CHECKED counts, and 0 means none, so 0 cannot
    // serve as a button's ID here.
    for (int nID = nIDFirst; nID <= nIDLast; ++nID)
        if (IsDlgButtonChecked(nID) == BST_CHECKED) return nID;
    return 0;
}
