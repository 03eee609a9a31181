// Creation and destruction of windows.
#include <algorithm>

#include "platform/gdi/rgn.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"
#include "platform/window/system/wnd.h"

namespace {

// x and cx decide for their pairs: when x is CW_USEDEFAULT the given y is overwritten too, and cy
// likewise goes with cx. Child windows get zeros, top-level windows a place and size based on the
// work area.
void ResolveDefaultPlacement(CDesktop& desk, CREATESTRUCT& cs, bool bChild)
{
    if (bChild) {
        if (cs.x == CW_USEDEFAULT) cs.x = cs.y = 0;
        if (cs.cx == CW_USEDEFAULT) cs.cx = cs.cy = 0;
        return;
    }
    const CRect rcWork = desk.GetBackend().GetWorkArea();
    if (cs.x == CW_USEDEFAULT) {
        // Cascades new windows over eight steps: a counter of 0 gives an offset of 32, 7 gives
        // 256, and 8 starts again at 32.
        const int nStep = 32 * (desk.m_nDefaultPos++ % 8) + 32;
        cs.x = rcWork.left + nStep;
        cs.y = rcWork.top + nStep;
    }
    if (cs.cx == CW_USEDEFAULT) {
        cs.cx = std::min(640, rcWork.Width());
        cs.cy = std::min(480, rcWork.Height());
    }
}

void LinkIntoTree(CDesktop& desk, CWindowRecord* pRec, CWindowRecord* pParent)
{
    if (pRec->IsChild()) {
        pRec->pParent = pParent;
        pParent->children.push_back(pRec); // new children go below their siblings: creation = tab order
    } else {
        // An owner is a top-level window: when a child window is passed as the parent, the
        // top-level window containing it is taken instead.
        pRec->pOwner = pParent ? pParent->GetTopLevel() : nullptr;
        desk.m_topLevels.insert(desk.m_topLevels.begin(), pRec);
    }
}

void Unlink(CDesktop& desk, CWindowRecord* pRec)
{
    if (pRec->pParent) std::erase(pRec->pParent->children, pRec);
    else std::erase(desk.m_topLevels, pRec);
    // Windows that outlive their owner must not keep a pointer to its record, which the caller
    // frees next.
    for (CWindowRecord* p : desk.m_topLevels)
        if (p->pOwner == pRec) p->pOwner = nullptr;
}

// The whole subtree is marked before any message goes out, so a handler that calls DestroyWindow
// on this window or a descendant gets FALSE instead of starting a second teardown.
void MarkDestroying(CWindowRecord* pRec)
{
    pRec->bDestroying = true;
    for (CWindowRecord* pChild : pRec->children) MarkDestroying(pChild);
}

void SendDestroyDown(HWND hWnd)
{
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return;
    // Handles are copied because a WM_DESTROY handler may change the list of children; each
    // recursion looks its own handle up afresh.
    std::vector<HWND> children;
    for (CWindowRecord* pChild : pRec->children) children.push_back(pChild->hWnd);
    for (HWND hChild : children) SendDestroyDown(hChild);
}

// Final messages and freeing, children first.
void NcDestroyUp(CDesktop& desk, CWindowRecord* pRec)
{
    while (!pRec->children.empty()) NcDestroyUp(desk, pRec->children.back());
    HWND hWnd = pRec->hWnd;
    ForgetWindowInput(hWnd);
    KillWindowTimers(hWnd);
    RemovePostedMessages(hWnd);
    // Sent while the record still exists, so the handler can still reach the window through its
    // handle.
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    CWnd::DeleteTempWrapper(pRec);
    if (pRec->pTop) DestroyTopLevelState(*pRec);
    if (pRec->hWindowRgn) DeleteObject(pRec->hWindowRgn);
    // This also removes the record from its parent's children, which is what lets the loop in the
    // parent's call come to an end.
    Unlink(desk, pRec);
    desk.FreeRecord(pRec);
}

// Sends WM_NCCREATE and WM_CREATE; false when either refuses.
bool SendCreateMessages(CWindowRecord* pRec, CREATESTRUCT& cs)
{
    HWND hWnd = pRec->hWnd;
    // Either handler may destroy the window itself, so IsWindow is asked before pRec is touched
    // again.
    if (!SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !IsWindow(hWnd)) return false;
    // The WM_NCCREATE handler receives a pointer to cs and may change the placement, so the
    // rectangle is taken from it again. Changes made during WM_CREATE are not read back.
    pRec->rcWindow = CRect(CPoint(cs.x, cs.y), CSize(std::max(0, cs.cx), std::max(0, cs.cy)));
    if (pRec->pTop) ResizeTopLevelStore(*pRec);
    if (SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !IsWindow(hWnd)) return false;
    pRec->bCreated = true;
    return true;
}

} // namespace

// Builds and links the record first, then sends the creation messages, then WM_SIZE and WM_MOVE,
// and shows the window last. The result is null without a desktop, for an unregistered class, for
// a child without a valid parent, when a handler refuses, or when the window is gone by the end.
HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int cx, int cy, HWND hWndParent, HMENU hMenuOrID, HINSTANCE hInstance,
                    LPVOID lpParam)
{
    CDesktop* pDesk = CDesktop::Get();
    const WNDCLASS* pClass = FindWindowClass(lpszClassName);
    CWindowRecord* pParent = LookupWindow(hWndParent);
    const bool bChild = (dwStyle & WS_CHILD) != 0;
    if (!pDesk || !pClass || (bChild && !pParent)) return nullptr;

    CREATESTRUCT cs{lpParam, hInstance, hMenuOrID, hWndParent, cy, cx, y, x, static_cast<LONG>(dwStyle),
                    lpszWindowName, lpszClassName, dwExStyle};
    ResolveDefaultPlacement(*pDesk, cs, bChild);

    CWindowRecord* pRec = pDesk->NewRecord();
    pRec->strClass = pClass->lpszClassName;
    pRec->nClassStyle = pClass->style;
    pRec->pfnWndProc = pClass->lpfnWndProc;
    pRec->hIcon = pClass->hIcon;
    // WS_VISIBLE is held back until creation is over. With the bit already set, ShowOrHide would
    // take the window for shown and skip WM_SHOWWINDOW and SetWindowPos.
    pRec->dwStyle = dwStyle & ~WS_VISIBLE;
    pRec->dwExStyle = dwExStyle;
    pRec->nID = bChild ? hMenuOrID : 0;
    pRec->strText = lpszWindowName ? lpszWindowName : "";
    pRec->rcWindow = CRect(CPoint(cs.x, cs.y), CSize(std::max(0, cs.cx), std::max(0, cs.cy)));
    LinkIntoTree(*pDesk, pRec, pParent);
    if (!bChild) CreateTopLevelState(*pRec);
    CWnd::AttachCreatingWnd(pRec);

    HWND hWnd = pRec->hWnd;
    if (!SendCreateMessages(pRec, cs)) {
        // A refused window goes through the normal teardown and so still gets WM_DESTROY and
        // WM_NCDESTROY. If a handler has already destroyed it, the lookup fails and this call does
        // nothing.
        DestroyWindow(hWnd);
        return nullptr;
    }
    const CRect rcClient = pRec->GetClientInWindow();
    SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcClient.Width(), rcClient.Height()));
    const CPoint ptClient = pRec->rcWindow.TopLeft() + CSize(rcClient.left, rcClient.top);
    SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(ptClient.x), static_cast<WORD>(ptClient.y)));
    if (IsWindow(hWnd) && (dwStyle & WS_VISIBLE)) {
        // WS_MAXIMIZE wins when both state bits are set.
        const int nShow = (dwStyle & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                          : (dwStyle & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
        ShowWindow(hWnd, nShow);
    }
    return IsWindow(hWnd) ? hWnd : nullptr;
}

BOOL DestroyWindow(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || pRec->bDestroying) return FALSE;
    MarkDestroying(pRec);
    if (!pRec->pParent) {
        // A copy is walked because each nested DestroyWindow takes records out of the desktop's
        // own list.
        const std::vector<CWindowRecord*> tops = pDesk->m_topLevels;
        for (CWindowRecord* p : tops)
            if (IsWindow(p->hWnd) && pDesk->Lookup(p->hWnd) == p && p->pOwner == pRec) DestroyWindow(p->hWnd);
    }
    if (pRec->IsVisibleFlag())
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!IsWindow(hWnd)) return TRUE;
    SendDestroyDown(hWnd);
    // Looked up again, since handlers ran in between and the old pointer may no longer be valid.
    if ((pRec = LookupWindow(hWnd)) != nullptr) NcDestroyUp(*pDesk, pRec);
    return TRUE;
}

BOOL IsWindow(HWND hWnd) { return LookupWindow(hWnd) != nullptr; }
