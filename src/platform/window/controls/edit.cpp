/*
 * Turns the wrapper's calls into messages, so text and selection live in the control and not in
 * CEdit.
 */
#include "platform/window/controls/edit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_EDIT, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStart, int& nEnd) const
{
    // Passed by address because the packed result of EM_GETSEL has just 16 bits for each position.
    DWORD dwStart = 0, dwEnd = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    nStart = static_cast<int>(dwStart);
    nEnd = static_cast<int>(dwEnd);
}

void CEdit::SetSel(int nStart, int nEnd, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(nStart), nEnd); }

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(lpszNewText)); }
