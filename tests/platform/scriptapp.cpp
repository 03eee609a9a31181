/*
 * Builds the windows that the scripts act on and turns the messages they receive into state the
 * tests can read once the program has ended: the pad's log, the selected row and the counts of
 * ticks and closes. Answers given in dialogs end up in the window title, where a script can print
 * them. Start-up runs from InitInstance to Make, and destroying the main window posts the quit
 * message that ends the loop.
 */
#include "scriptapp.h"

#include "platform/window/controls/commondefs.h"
#include "platform/window/dialogs/filedialog.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"

void CScriptPad::OnLButtonDown(UINT, CPoint point)
{
    SetCapture();
    Note("ldown", point);
}

void CScriptPad::OnLButtonUp(UINT, CPoint point)
{
    // The second press of a double click arrives as OnLButtonDblClk, which takes no capture, so
    // its release may find none to give back.
    if (GetCapture() == this) ::ReleaseCapture();
    Note("lup", point);
}

void CScriptPad::OnLButtonDblClk(UINT, CPoint point) { Note("ldbl", point); }
void CScriptPad::OnRButtonDown(UINT, CPoint point) { Note("rdown", point); }

void CScriptPad::Note(const char* pszWhat, CPoint point)
{
    m_log.push_back(std::string(pszWhat) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
}

BOOL CScriptMainWnd::Make()
{
    const DWORD dwChild = WS_CHILD | WS_VISIBLE;
    // The chain stops at the first window that fails. The pad needs a class with CS_DBLCLKS, since
    // without that style a second quick press would arrive as another plain button-down.
    if (!CreateEx(0, nullptr, "Script test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 600, 400, nullptr, 0) ||
        !m_pad.Create(AfxRegisterWndClass(CS_DBLCLKS), nullptr, dwChild, CRect(10, 10, 110, 90), this, kPadId) ||
        !m_ask.Create("Ask", dwChild | BS_PUSHBUTTON, CRect(120, 10, 200, 34), this, kAskId) ||
        !m_open.Create("Open", dwChild | BS_PUSHBUTTON, CRect(210, 10, 290, 34), this, kOpenId) ||
        !m_check.Create("Check", dwChild | WS_DISABLED | BS_AUTOCHECKBOX, CRect(300, 10, 380, 34), this, kCheckId) ||
        !m_hidden.Create("Hidden", WS_CHILD, CRect(390, 10, 450, 34), this, kHiddenId) ||
        !m_edit.Create(dwChild | WS_BORDER | ES_AUTOHSCROLL, CRect(120, 50, 400, 74), this, kEditId) ||
        !m_list.Create(dwChild | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(10, 100, 300, 220), this, kListId))
        return FALSE;
    m_check.SetCheck(BST_CHECKED);
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    for (int i = 0; i < 30; ++i) m_list.InsertItem(i, ("Row " + std::to_string(i)).c_str());
    // Stored now because the tests compare it after the run, when the window no longer exists.
    m_pad.GetWindowRect(&m_rcPad);
    SetTimer(1, 100);
    return TRUE;
}

BOOL CScriptMainWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word carries the notification code and the low word the control's ID.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAskId) {
        SetWindowText(AfxMessageBox("Keep the\nchanges?", MB_YESNO | MB_ICONWARNING) == IDYES ? "yes" : "no");
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kOpenId) {
        CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, nullptr, this);
        // Both arms of the conditional must have one type, hence the CString around the literal.
        SetWindowText(dlg.DoModal() == IDOK ? dlg.GetPathName() : CString("cancelled"));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CScriptMainWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // Deselecting a row sends this notification too, so the new state is tested before the index
    // is kept.
    if (pInfo->hdr.code == LVN_ITEMCHANGED && (pInfo->uNewState & LVIS_SELECTED)) m_nSelected = pInfo->iItem;
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void CScriptMainWnd::OnTimer(UINT_PTR) { ++m_nTicks; }

void CScriptMainWnd::OnClose()
{
    // Counted before the question, so a close that the user declines is included.
    ++m_nCloses;
    if (!m_bAskOnClose || AfxMessageBox("Quit?", MB_YESNO | MB_ICONQUESTION) == IDYES) DestroyWindow();
}

void CScriptMainWnd::OnDestroy()
{
    CWnd::OnDestroy();
    PostQuitMessage(0);
}

BOOL CScriptApp::InitInstance()
{
    // Runs before the main window exists, so its answer has to be queued before start-up.
    if (m_bWelcome) AfxMessageBox("Welcome", MB_OK | MB_ICONINFORMATION);
    if (!m_main.Make()) return FALSE;
    m_pMainWnd = &m_main;
    return TRUE;
}
