// Keyboard navigation of dialogs: tab stops, groups, Enter, Escape.
#include <vector>

#include "platform/backend/keys.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialog.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowtree.h"

namespace {

// Takes a snapshot of the direct children in sibling order, which is the order Tab and the arrows
// follow. Hidden and disabled controls are included; callers filter them.
std::vector<HWND> Controls(HWND hDlg)
{
    std::vector<HWND> all;
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) all.push_back(h);
    return all;
}

bool CanFocus(HWND h) { return ::IsWindowVisible(h) && ::IsWindowEnabled(h); }
DWORD StyleOf(HWND h) { return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)); }

// The control of the dialog that contains hWnd (hWnd may be a control's own child).
HWND DialogChildOf(HWND hDlg, HWND hWnd)
{
    while (hWnd && ::GetParent(hWnd) != hDlg) hWnd = ::GetParent(hWnd);
    // Null when the climb never meets the dialog, as happens when hWnd is the dialog itself.
    return hWnd;
}

// Walks the controls cyclically from hCtl (exclusive) and answers the first that fits.
template <class Fits>
HWND Walk(const std::vector<HWND>& all, HWND hCtl, BOOL bPrevious, Fits fits)
{
    const int n = static_cast<int>(all.size());
    // These starts serve when hCtl is null or not in the list: going forward the first candidate
    // is index 0, going backward it is the last.
    int nStart = bPrevious ? 0 : n - 1;
    for (int i = 0; i < n; ++i)
        if (all[static_cast<size_t>(i)] == hCtl) nStart = i;
    // Adding n - 1 modulo n steps back by one without a negative index: with n = 4 and start 1, (1
    // + 3) % 4 is 0. The loop runs to k = n, so hCtl itself is tried last and a sole match returns
    // itself.
    const int nStep = bPrevious ? n - 1 : 1;
    for (int k = 1; k <= n; ++k) {
        HWND h = all[static_cast<size_t>((nStart + k * nStep) % n)];
        if (fits(h)) return h;
    }
    return nullptr;
}

UINT DlgCode(HWND hCtl, MSG* pMsg)
{
    if (!hCtl) return 0;
    // Passing the message lets the control answer for this particular key.
    return static_cast<UINT>(
        ::SendMessage(hCtl, WM_GETDLGCODE, pMsg ? pMsg->wParam : 0, reinterpret_cast<LPARAM>(pMsg)));
}

void PressButton(HWND hDlg, int nID)
{
    HWND hCtl = ::GetDlgItem(hDlg, nID);
    // A disabled button ignores the key, but a missing one still sends its command, so Escape
    // works in a dialog without a Cancel button.
    if (hCtl && !::IsWindowEnabled(hCtl)) return;
    ::SendMessage(hDlg, WM_COMMAND, MAKELONG(static_cast<WORD>(nID), BN_CLICKED), reinterpret_cast<LPARAM>(hCtl));
}

// Enter: the focused push button, else the default button, else IDOK.
void PressEnter(HWND hDlg, HWND hFocus, UINT nCode)
{
    if (hFocus && (nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        PressButton(hDlg, ::GetDlgCtrlID(hFocus));
        return;
    }
    const LRESULT lDef = ::SendMessage(hDlg, DM_GETDEFID, 0, 0);
    PressButton(hDlg, HIWORD(lDef) == DC_HASDEFID ? LOWORD(lDef) : IDOK);
}

void MoveInGroup(HWND hDlg, HWND hFocus, BOOL bPrevious)
{
    HWND hNext = GetNextDlgGroupItem(hDlg, hFocus, bPrevious);
    // The walk comes back to hFocus when nothing else in the group is usable; stopping here avoids
    // clicking the same radio button again.
    if (!hNext || hNext == hFocus) return;
    FocusDlgControl(hNext);
    if (DlgCode(hNext, nullptr) & DLGC_RADIOBUTTON) ::SendMessage(hNext, BM_CLICK, 0, 0);
}

BOOL HandleDialogKey(HWND hDlg, MSG* pMsg)
{
    HWND hFocus = DialogChildOf(hDlg, ::GetFocus());
    // Asks the window that receives the key, which may lie deeper than the dialog's own control.
    // The dialog itself counts as wanting nothing.
    const UINT nCode = DlgCode(pMsg->hwnd != hDlg ? pMsg->hwnd : nullptr, pMsg);
    // Must come before the switch: such a control receives even Enter and Escape.
    if (nCode & DLGC_WANTALLKEYS) return FALSE;
    // The high bit means the key is down.
    const bool bShift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    switch (pMsg->wParam) {
    case VK_TAB:
        if (nCode & DLGC_WANTTAB) return FALSE;
        // Tab is used up even when there is no tab stop to go to.
        if (HWND h = GetNextDlgTabItem(hDlg, hFocus, bShift)) FocusDlgControl(h);
        return TRUE;
    case VK_RETURN: PressEnter(hDlg, hFocus, nCode); return TRUE;
    case VK_ESCAPE: PressButton(hDlg, IDCANCEL); return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (nCode & DLGC_WANTARROWS) return FALSE;
        MoveInGroup(hDlg, hFocus, pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP);
        return TRUE;
    default: return FALSE;
    }
}

} // namespace

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    // A null hCtl gives the first tab stop, or the last when going backward.
    return Walk(Controls(hDlg), DialogChildOf(hDlg, hCtl), bPrevious,
                [](HWND h) { return CanFocus(h) && (StyleOf(h) & WS_TABSTOP); });
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    const std::vector<HWND> all = Controls(hDlg);
    hCtl = DialogChildOf(hDlg, hCtl);
    // The group: from the last WS_GROUP control at or before hCtl up to the next WS_GROUP control.
    size_t nFirst = 0, nAt = all.size();
    // With WS_GROUP on controls 0, 2 and 5 and hCtl at 3, nFirst ends at 2 and nEnd at 5, so the
    // group is 2 to 4. The break keeps later groups from moving nFirst. Without a WS_GROUP before
    // hCtl, the group starts at 0.
    for (size_t i = 0; i < all.size(); ++i) {
        if (StyleOf(all[i]) & WS_GROUP) nFirst = i;
        if (all[i] == hCtl) {
            nAt = i;
            break;
        }
    }
    if (nAt == all.size()) return nullptr;
    size_t nEnd = nAt + 1;
    while (nEnd < all.size() && !(StyleOf(all[nEnd]) & WS_GROUP)) ++nEnd;
    const std::vector<HWND> group(all.begin() + static_cast<long>(nFirst), all.begin() + static_cast<long>(nEnd));
    // WS_TABSTOP is not required here, so arrows reach group members that Tab skips.
    return Walk(group, hCtl, bPrevious, CanFocus);
}

void FocusDlgControl(HWND hCtl)
{
    ::SetFocus(hCtl);
    // The range 0 to -1 selects the whole text.
    if (DlgCode(hCtl, nullptr) & DLGC_HASSETSEL) ::SendMessage(hCtl, EM_SETSEL, 0, -1);
}

BOOL IsDialogMessage(HWND hDlg, MSG* pMsg)
{
    if (!hDlg || !pMsg || (pMsg->hwnd != hDlg && !::IsChild(hDlg, pMsg->hwnd))) return FALSE;
    // Only WM_KEYDOWN is examined; characters, key releases and Alt combinations pass through.
    if (pMsg->message == WM_KEYDOWN) return HandleDialogKey(hDlg, pMsg);
    return FALSE;
}
