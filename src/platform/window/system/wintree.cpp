// The window tree and per-window values.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// A window without a parent takes its siblings from the desktop's top-level list, so that path
// needs an existing CDesktop. The list comes back by reference: inserting into or erasing from the
// tree while a caller iterates over it can invalidate the iterators.
const std::vector<CWindowRecord*>& Siblings(CWindowRecord* pRec)
{
    return pRec->pParent ? pRec->pParent->children : CDesktop::Get()->m_topLevels;
}

// The index is worked out in signed 64-bit arithmetic, so stepping back from the front gives -1
// rather than wrapping. With three siblings, offset 1 from index 2 gives 3, which fails the size
// test and returns null.
HWND SiblingAt(CWindowRecord* pRec, int nOffset)
{
    const auto& sibs = Siblings(pRec);
    auto it = std::find(sibs.begin(), sibs.end(), pRec);
    const long long i = (it - sibs.begin()) + nOffset;
    return i >= 0 && i < static_cast<long long>(sibs.size()) ? sibs[static_cast<size_t>(i)]->hWnd : nullptr;
}

int CopyText(const std::string& s, LPTSTR lpszBuffer, int nMax)
{
    if (!lpszBuffer || nMax <= 0) return 0;
    // One place is kept for the terminator: "hello" with nMax 4 copies min(5, 3) = 3 characters
    // and returns 3, the null not counted.
    const int n = std::min(static_cast<int>(s.size()), nMax - 1);
    std::memcpy(lpszBuffer, s.data(), static_cast<size_t>(n));
    lpszBuffer[n] = '\0';
    return n;
}

} // namespace

HWND GetParent(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return nullptr;
    // A child reports its parent, and only a window without one falls back to its owner. Code that
    // climbs with GetParent can therefore pass from an owned window into its owner's tree.
    if (pRec->pParent) return pRec->pParent->hWnd;
    return pRec->pOwner ? pRec->pOwner->hWnd : nullptr;
}

HWND SetParent(HWND hWndChild, HWND hWndNewParent)
{
    CWindowRecord* pRec = LookupWindow(hWndChild);
    CWindowRecord* pNew = LookupWindow(hWndNewParent);
    // Only a window that already has a parent can be moved, so this function never turns a
    // top-level window into a child.
    if (!pRec || !pRec->pParent || !pNew || pNew == pRec) return nullptr;
    HWND hOld = pRec->pParent->hWnd;
    // The old place has to be invalidated while the record still hangs under its old parent. The
    // second call below, after relinking, covers the new place.
    InvalidateWindowArea(pRec);
    std::erase(pRec->pParent->children, pRec);
    pRec->pParent = pNew;
    // Inserting at the front makes the moved window the one that GW_CHILD on the new parent and
    // GW_HWNDFIRST among its siblings return.
    pNew->children.insert(pNew->children.begin(), pRec);
    InvalidateWindowArea(pRec);
    return hOld;
}

HWND GetWindow(HWND hWnd, UINT nCmd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return nullptr;
    const auto& sibs = Siblings(pRec);
    switch (nCmd) {
    case GW_HWNDFIRST: return sibs.empty() ? nullptr : sibs.front()->hWnd;
    case GW_HWNDLAST: return sibs.empty() ? nullptr : sibs.back()->hWnd;
    case GW_HWNDNEXT: return SiblingAt(pRec, 1);
    case GW_HWNDPREV: return SiblingAt(pRec, -1);
    case GW_OWNER: return pRec->pOwner ? pRec->pOwner->hWnd : nullptr;
    case GW_CHILD: return pRec->children.empty() ? nullptr : pRec->children.front()->hWnd;
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd)
{
    // A null handle stands for the desktop. The first top-level window is passed in and
    // GW_HWNDFIRST gives the front of its sibling list.
    if (!hWnd) return GetWindow(CDesktop::Get() && !CDesktop::Get()->m_topLevels.empty()
                                    ? CDesktop::Get()->m_topLevels.front()->hWnd : nullptr, GW_HWNDFIRST);
    return GetWindow(hWnd, GW_CHILD);
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    // The walk starts at the parent, so a window is not its own child. It follows pParent alone,
    // so an owned window does not count as a child of its owner.
    for (CWindowRecord* p = pRec ? pRec->pParent : nullptr; p; p = p->pParent)
        if (p->hWnd == hWndParent) return TRUE;
    return FALSE;
}

HWND GetTopLevelWindow(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? pRec->GetTopLevel()->hWnd : nullptr;
}

HWND GetDlgItem(HWND hDlg, int nID)
{
    CWindowRecord* pRec = LookupWindow(hDlg);
    if (!pRec) return nullptr;
    // Only direct children are searched, and the first match in sibling order wins when ids
    // repeat. The cast to int lets an id stored unsigned match a negative nID such as -1.
    for (CWindowRecord* p : pRec->children)
        if (static_cast<int>(p->nID) == nID) return p->hWnd;
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? static_cast<int>(pRec->nID) : 0;
}

HWND GetDesktopWindow() { return nullptr; }

HWND FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return nullptr;
    for (CWindowRecord* p : pDesk->m_topLevels) {
        // A null class or title matches every window. Class names compare without regard to case,
        // titles exactly, and the first window in list order that passes both tests is returned.
        if (lpszClassName && strcasecmp(p->strClass.c_str(), lpszClassName) != 0) continue;
        if (lpszWindowName && p->strText != lpszWindowName) continue;
        return p->hWnd;
    }
    return nullptr;
}

HWND GetLastActivePopup(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pRec->pTop) return hWnd;
    HWND hPopup = pRec->pTop->hLastActivePopup;
    CWindowRecord* pPopup = LookupWindow(hPopup);
    // The remembered popup may have been destroyed, hidden or disabled since it was recorded, so
    // it is looked up again. If it fails the test, the window passed in is returned.
    return pPopup && pPopup->IsVisibleFlag() && !pPopup->IsDisabledFlag() ? hPopup : hWnd;
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return 0;
    switch (nIndex) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(pRec->pfnWndProc);
    // This goes through GetParent, so it yields the parent of a child but the owner of a window
    // without a parent.
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hWnd));
    case GWL_ID: return static_cast<LONG_PTR>(pRec->nID);
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(pRec->dwStyle));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(pRec->dwExStyle));
    case GWL_USERDATA: return pRec->nUserData;
    default: return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR nValue)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return 0;
    // The old value must be read before the switch, because the cases below overwrite it.
    const LONG_PTR nOld = GetWindowLongPtr(hWnd, nIndex);
    switch (nIndex) {
    case GWL_WNDPROC: pRec->pfnWndProc = reinterpret_cast<WNDPROC>(nValue); break;
    case GWL_ID: pRec->nID = static_cast<UINT_PTR>(nValue); break;
    case GWL_STYLE: {
        // The visible bit is carried over from the current style. A shown window given a style
        // without WS_VISIBLE stays marked visible, and a hidden one given WS_VISIBLE stays hidden.
        const DWORD dwVisible = pRec->dwStyle & WS_VISIBLE;
        pRec->dwStyle = (static_cast<DWORD>(nValue) & ~WS_VISIBLE) | dwVisible;
        break;
    }
    case GWL_EXSTYLE: pRec->dwExStyle = static_cast<DWORD>(nValue); break;
    case GWL_USERDATA: pRec->nUserData = nValue; break;
    // An index without a case, GWL_HWNDPARENT included, changes nothing and gives 0.
    default: return 0;
    }
    return nOld;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpszText)
{
    // The text travels as a message so that the window's own procedure can handle or replace it.
    // DefTextMessage holds the default that stores it.
    return IsWindow(hWnd) && SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszText)) ? TRUE : FALSE;
}

int GetWindowText(HWND hWnd, LPTSTR lpszBuffer, int nMax)
{
    if (!IsWindow(hWnd) || !lpszBuffer || nMax <= 0) return 0;
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMax),
                                        reinterpret_cast<LPARAM>(lpszBuffer)));
}

int GetWindowTextLength(HWND hWnd)
{
    return IsWindow(hWnd) ? static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

// Default handling of the text messages, for DefWindowProc.
LRESULT DefTextMessage(CWindowRecord* pRec, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_SETTEXT:
        // A null pointer sets empty text, since a std::string must not be assigned from null.
        pRec->strText = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (pRec->pTop) SetTopLevelTitle(*pRec);
        return TRUE;
    case WM_GETTEXT: return CopyText(pRec->strText, reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    // This branch answers WM_GETTEXTLENGTH. The length leaves out the terminator, so a buffer for
    // WM_GETTEXT needs one place more.
    default: return static_cast<LRESULT>(pRec->strText.size());
    }
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return FALSE;
    const BOOL bWasDisabled = pRec->IsDisabledFlag();
    // Nothing is sent when the state would not change: for a disabled window and bEnable FALSE,
    // both sides are 1 and the function returns early.
    if (bWasDisabled == !bEnable) return bWasDisabled;
    if (bEnable) pRec->dwStyle &= ~WS_DISABLED;
    else {
        pRec->dwStyle |= WS_DISABLED;
        // The disabled bit is set before the input state is dropped, and both are done by the time
        // WM_ENABLE is handled.
        ForgetDisabledWindowInput(hWnd);
    }
    SendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    // The result is the earlier state, nonzero if the window was disabled, and not a sign of
    // success.
    return bWasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec && !pRec->IsDisabledFlag();
}

BOOL IsWindowVisible(HWND hWnd)
{
    // A hidden ancestor hides the window too, whatever its own flag says.
    for (CWindowRecord* p = LookupWindow(hWnd); p; p = p->pParent)
        if (!p->IsVisibleFlag()) return FALSE;
    // The loop also falls through when the handle has no record, so the window's existence still
    // has to be checked.
    return hWnd && IsWindow(hWnd);
}

BOOL IsIconic(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec && (pRec->dwStyle & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec && (pRec->dwStyle & WS_MAXIMIZE) ? TRUE : FALSE;
}
