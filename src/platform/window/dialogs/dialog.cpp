/*
 * Builds a window and its controls from a template, then runs it modeless through Create or modal
 * through DoModal. Both paths create the window hidden, show it, and only then send WM_INITDIALOG,
 * because the initial focus is placed only in a visible window. A modal run also disables the
 * owner and pumps messages until EndDialog sets the shared end flag and result. Button clicks,
 * Enter, Escape and the close box all arrive as WM_COMMAND, where OnCommand turns IDOK and
 * IDCANCEL into virtual calls.
 */
#include "platform/window/dialogs/dialog.h"

#include <cstring>

#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowmetrics.h"
#include "platform/window/system/windowtree.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// Hooks of the modal loop; the application installs its main window and idle processing.
CWnd* (*g_pfnDialogDefaultOwner)() = nullptr;

namespace {

LPCTSTR DialogClass()
{
    // A class background may be a system colour index plus one instead of a brush handle; the one
    // keeps index 0 distinct from a null brush.
    return AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_3DFACE + 1)));
}

// Window class names ignore case, so "BUTTON" in a template matches too.
bool IsClassName(LPCTSTR lpszClass, const char* pszName) { return lpszClass && strcasecmp(lpszClass, pszName) == 0; }

HFONT CreateTemplateFont(const CDialogTemplate& tmpl)
{
    if (!tmpl.lpszFontFace) return CreateDefaultFont();
    // Zeroing the structure matters for the face name: the copy below stops one byte short, which
    // leaves a terminator even when the name is too long.
    LOGFONT lf{};
    lf.lfHeight = tmpl.nFontHeight;
    lf.lfWeight = 400;
    lf.lfCharSet = 128; // Japanese
    std::strncpy(lf.lfFaceName, tmpl.lpszFontFace, sizeof(lf.lfFaceName) - 1);
    return CreateFontIndirect(&lf);
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

const CDialogTemplate* CDialog::GetTemplate() const
{
    // A template given directly wins over the ID. The ID is looked up at each call, so the
    // template need not be registered yet when the dialog object is constructed.
    return m_pTemplate ? m_pTemplate : FindDialogTemplate(m_nIDTemplate);
}

void CDialog::InitModalIndirect(const CDialogTemplate* pTemplate, CWnd* pParentWnd)
{
    m_pTemplate = pTemplate;
    m_pParentWnd = pParentWnd;
}

BOOL CDialog::CreateIndirect(const CDialogTemplate* pTemplate, CWnd* pParentWnd)
{
    InitModalIndirect(pTemplate, pParentWnd);
    // ID 0 tells Create to keep the template pointer just stored; a nonzero ID would clear it.
    return Create(0, pParentWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (nIDTemplate) {
        m_nIDTemplate = nIDTemplate;
        m_pTemplate = nullptr;
    }
    m_pParentWnd = pParentWnd;
    const CDialogTemplate* pTemplate = GetTemplate();
    if (!pTemplate || !CreateFromTemplate(*pTemplate, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr)) return FALSE;
    if (pTemplate->dwStyle & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
    InitDialog();
    return TRUE;
}

BOOL CDialog::CreateFromTemplate(const CDialogTemplate& tmpl, HWND hWndParent)
{
    // The window stays hidden while its controls are made. Create shows it later if the template
    // asks for that; DoModal shows it regardless.
    const DWORD dwStyle = tmpl.dwStyle & ~WS_VISIBLE;
    CRect rc(0, 0, tmpl.sizeClient.cx, tmpl.sizeClient.cy);
    if (dwStyle & WS_CHILD) AdjustWindowRectEx(&rc, dwStyle, FALSE, tmpl.dwExStyle);
    if (!CreateEx(tmpl.dwExStyle, DialogClass(), tmpl.lpszCaption, dwStyle, 0, 0, rc.Width(), rc.Height(), hWndParent,
                  0))
        return FALSE;
    // The font must exist before the controls, since CreateControls sends it to each one. If
    // either step fails, the half-built window is destroyed, so callers never see a partial
    // dialog.
    if (!m_font.Attach(CreateTemplateFont(tmpl)) || !CreateControls(tmpl)) {
        DestroyWindow();
        return FALSE;
    }
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
    if (!(dwStyle & WS_CHILD)) CenterWindow(CWnd::FromHandle(hWndParent));
    return TRUE;
}

BOOL CDialog::CreateControls(const CDialogTemplate& tmpl)
{
    for (const CDialogItemTemplate& item : tmpl.items) {
        const CRect& rc = item.rc;
        // Right and bottom are exclusive, so an item from x = 10 to x = 85 becomes 75 pixels wide.
        HWND hCtl = ::CreateWindowEx(item.dwExStyle, item.lpszClass, item.lpszText, item.dwStyle | WS_CHILD, rc.left,
                                     rc.top, rc.Width(), rc.Height(), m_hWnd, item.nID, nullptr, nullptr);
        if (!hCtl) return FALSE;
        ::SendMessage(hCtl, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
        // The first default push button in the template sets the default ID; later ones are
        // ignored. The whole type field is compared because other types share the low bit:
        // BS_AUTORADIOBUTTON is 9, and 9 & 1 is also 1.
        if (!m_nDefID && IsClassName(item.lpszClass, "Button") && (item.dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            m_nDefID = item.nID;
    }
    return TRUE;
}

// WM_INITDIALOG, then the focus on the first tab stop unless OnInitDialog placed it itself.
void CDialog::InitDialog()
{
    HWND hFirst = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(hFirst), 0) && IsWindowVisible()) {
        // Searched again because OnInitDialog may have hidden, disabled or enabled controls since
        // the first search.
        hFirst = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
        if (hFirst) FocusDlgControl(hFirst);
    }
}

INT_PTR CDialog::DoModal()
{
    const CDialogTemplate* pTemplate = GetTemplate();
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : (g_pfnDialogDefaultOwner ? g_pfnDialogDefaultOwner() : nullptr);
    // The top-level window is the one to disable; disabling just a child would leave the rest of
    // its window usable.
    HWND hOwner = pOwner ? ::GetTopLevelWindow(pOwner->GetSafeHwnd()) : ::GetActiveWindow();
    // The modal state is reset before creation, so an EndDialog call made inside OnInitDialog
    // still counts: RunModalLoop then returns its result without waiting for a message.
    m_bModal = TRUE;
    m_bEndModal = FALSE;
    m_nModalResult = -1;
    if (!pTemplate || !CreateFromTemplate(*pTemplate, hOwner)) {
        m_bModal = FALSE;
        return -1;
    }
    // Remembers whether this call disabled the owner. An owner already disabled by an outer modal
    // dialog must stay disabled when this one ends.
    const BOOL bOwnerWasEnabled = hOwner && ::IsWindowEnabled(hOwner);
    if (bOwnerWasEnabled) ::EnableWindow(hOwner, FALSE);
    ShowWindow(SW_SHOWNORMAL);
    InitDialog();
    const int nResult = RunModalLoop();
    // The owner is enabled and activated while the dialog still exists. Destroying the dialog
    // first would leave the system to choose another window to activate, since a disabled owner
    // cannot take over.
    if (bOwnerWasEnabled) ::EnableWindow(hOwner, TRUE);
    if (hOwner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hOwner);
    DestroyWindow();
    m_bModal = FALSE;
    return nResult;
}

int CDialog::RunModalLoop()
{
    // Also stops when the window is destroyed without EndDialog; the result is then IDCANCEL.
    while (!m_bEndModal && m_hWnd) {
        MSG msg;
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // the outer loop ends too
            break;
        }
        // A message used here is neither translated nor dispatched, so a Tab that moves the focus
        // produces no character in a control.
        if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return m_bEndModal ? m_nModalResult : IDCANCEL;
}

// Only marks the end: the window lives until RunModalLoop returns to DoModal, so handlers may
// still use the controls after this call. A modeless dialog is hidden, not destroyed.
void CDialog::EndDialog(int nResult)
{
    if (m_bModal) {
        m_bEndModal = TRUE;
        m_nModalResult = nResult;
        PostMessage(WM_NULL); // wakes the modal loop
    } else if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog() { return TRUE; }
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessage(m_hWnd, pMsg); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    // BN_CLICKED is 0, so commands whose high word is empty, such as the one OnClose sends, pass
    // this test as well.
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    const HWND hCtl = reinterpret_cast<HWND>(lParam);
    // A disabled button's command is swallowed, so a disabled Cancel also blocks the close box.
    // Without a Cancel button the handle is null and the command goes through.
    if (hCtl && !::IsWindowEnabled(hCtl)) return TRUE;
    if (LOWORD(wParam) == IDOK) OnOK();
    else if (LOWORD(wParam) == IDCANCEL) OnCancel();
    else return FALSE;
    return TRUE;
}

void CDialog::OnClose() { SendMessage(WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL))); }

void CDialog::OnNcDestroy()
{
    // The font is deleted last because the window and its controls were given its handle.
    CWnd::OnNcDestroy();
    m_font.DeleteObject();
}

LRESULT CDialog::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_INITDIALOG: return OnInitDialog();
    // The high word marks a valid answer: default ID 1 returns 0x534B0001. PressEnter checks that
    // mark before it trusts the low word.
    case DM_GETDEFID: return m_nDefID ? MAKELONG(m_nDefID, DC_HASDEFID) : 0;
    case DM_SETDEFID: SetDefID(static_cast<UINT>(wParam)); return TRUE;
    case WM_ACTIVATE:
        // Returning early keeps the default handling from moving the focus to the dialog window
        // itself.
        if (OnDialogActivate(LOWORD(wParam) != WA_INACTIVE)) return 0;
        break;
    default: break;
    }
    return CWnd::WindowProc(nMsg, wParam, lParam);
}

// The control that had the focus when the dialog lost the activation gets it back; else the first tab stop.
BOOL CDialog::OnDialogActivate(bool bActive)
{
    const HWND hFocus = ::GetFocus();
    if (!bActive) {
        if (::IsChild(m_hWnd, hFocus)) m_hWndFocusSaved = hFocus;
        return FALSE;
    }
    if (::IsChild(m_hWnd, hFocus)) return FALSE;
    const HWND hSaved = m_hWndFocusSaved;
    m_hWndFocusSaved = nullptr;
    // The saved control may have been destroyed, hidden or disabled while another window was
    // active, so it is tested again before it gets the focus.
    if (::IsChild(m_hWnd, hSaved) && ::IsWindowVisible(hSaved) && ::IsWindowEnabled(hSaved)) {
        ::SetFocus(hSaved);
        return TRUE;
    }
    const HWND hFirst = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (hFirst) FocusDlgControl(hFirst);
    return hFirst != nullptr;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl) FocusDlgControl(pWndCtrl->GetSafeHwnd());
}

void CDialog::NextDlgCtrl() const
{
    if (HWND h = GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE)) FocusDlgControl(h);
}

void CDialog::PrevDlgCtrl() const
{
    if (HWND h = GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE)) FocusDlgControl(h);
}

DWORD CDialog::GetDefID() const { return m_nDefID; }

void CDialog::SetDefID(UINT nID)
{
    // The old button must lose its default look before m_nDefID is overwritten, or two buttons
    // would appear as default. ID 0 leaves none.
    if (HWND hOld = m_nDefID ? ::GetDlgItem(m_hWnd, static_cast<int>(m_nDefID)) : nullptr)
        ::SendMessage(hOld, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    m_nDefID = nID;
    if (HWND hNew = nID ? ::GetDlgItem(m_hWnd, static_cast<int>(nID)) : nullptr)
        ::SendMessage(hNew, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}
