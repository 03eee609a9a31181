// Keyboard focus, mouse capture and activation.
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

bool IsSelfOrDescendant(HWND hAncestor, HWND hWnd) { return hWnd && (hWnd == hAncestor || IsChild(hAncestor, hWnd)); }

void BroadcastActivateApp(CDesktop& desk, bool bActive)
{
    desk.m_bAppActive = bActive;
    std::vector<HWND> tops;
    for (CWindowRecord* p : desk.m_topLevels) tops.push_back(p->hWnd);
    for (HWND h : tops) SendMessage(h, WM_ACTIVATEAPP, bActive ? TRUE : FALSE, 0);
}

// A pop-up being activated becomes the last active pop-up of the window that owns it, at the root.
void RememberActivePopup(CWindowRecord* pRec)
{
    CWindowRecord* pRoot = pRec;
    while (pRoot->pOwner) pRoot = pRoot->pOwner;
    if (pRoot->pTop) pRoot->pTop->hLastActivePopup = pRec->hWnd;
}

void CancelCaptureMode(CDesktop& desk)
{
    if (desk.m_hCapture) SendMessage(desk.m_hCapture, WM_CANCELMODE, 0, 0);
}

// bFromNative: the desktop activated the window itself; otherwise the desktop is asked to give its
// native window the keyboard, which nobody else would without a window manager.
HWND ActivateFrom(CDesktop& desk, HWND hNew, UINT nState, bool bFromNative = false)
{
    HWND hOld = desk.m_hActive;
    if (hOld == hNew) return hOld;
    CancelCaptureMode(desk);
    if (hOld) {
        SendMessage(hOld, WM_NCACTIVATE, FALSE, 0);
        SendMessage(hOld, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hNew));
    }
    desk.m_hActive = hNew;
    if (!hNew) {
        if (desk.m_hFocus) SetFocus(nullptr);
        return hOld;
    }
    if (!desk.m_bAppActive) BroadcastActivateApp(desk, true);
    CWindowRecord* pNew = LookupWindow(hNew);
    if (!bFromNative && pNew->pTop) desk.GetBackend().FocusNativeWindow(pNew->pTop->nNative);
    RememberActivePopup(pNew);
    BringWindowToTop(hNew);
    SendMessage(hNew, WM_NCACTIVATE, TRUE, 0);
    const WPARAM wState = MAKELONG(static_cast<WORD>(nState), IsIconic(hNew) ? 1 : 0);
    SendMessage(hNew, WM_ACTIVATE, wState, reinterpret_cast<LPARAM>(hOld));
    return hOld;
}

// After the active window goes: its owner, else the topmost visible, enabled top-level window.
HWND SuccessorOf(CDesktop& desk, CWindowRecord* pGone)
{
    if (pGone->pOwner && pGone->pOwner->IsVisibleFlag() && !pGone->pOwner->IsDisabledFlag() && !pGone->pOwner->bDestroying)
        return pGone->pOwner->hWnd;
    for (CWindowRecord* p : desk.m_topLevels)
        if (p != pGone && p->IsVisibleFlag() && !p->IsDisabledFlag() && !p->bDestroying && !(p->dwStyle & WS_MINIMIZE))
            return p->hWnd;
    return nullptr;
}

} // namespace

HWND GetFocus() { return CDesktop::Get() ? CDesktop::Get()->m_hFocus : nullptr; }
HWND GetCapture() { return CDesktop::Get() ? CDesktop::Get()->m_hCapture : nullptr; }
HWND GetActiveWindow() { return CDesktop::Get() ? CDesktop::Get()->m_hActive : nullptr; }

HWND SetFocus(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk || (hWnd && !IsWindow(hWnd))) return nullptr;
    HWND hOld = pDesk->m_hFocus;
    if (hOld == hWnd) return hOld;
    if (hWnd) {
        HWND hTop = GetTopLevelWindow(hWnd);
        if (pDesk->m_hActive != hTop) ActivateFrom(*pDesk, hTop, WA_ACTIVE);
        if (pDesk->m_hFocus == hWnd) return hOld;
        hOld = pDesk->m_hFocus;
    }
    // The old window hears of its loss with the focus already moved: a repaint in its handler must
    // draw it unfocused.
    HWND hNew = IsWindow(hWnd) ? hWnd : nullptr;
    pDesk->m_hFocus = hNew;
    if (hOld) SendMessage(hOld, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hNew), 0);
    if (pDesk->m_hFocus != hNew || !IsWindow(hNew)) return hOld; // the handler moved the focus itself
    SendMessage(hNew, WM_SETFOCUS, reinterpret_cast<WPARAM>(IsWindow(hOld) ? hOld : nullptr), 0);
    return hOld;
}

HWND SetCapture(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk || !IsWindow(hWnd)) return nullptr;
    HWND hOld = pDesk->m_hCapture;
    pDesk->m_hCapture = hWnd;
    if (hOld && hOld != hWnd) SendMessage(hOld, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return hOld;
}

BOOL ReleaseCapture()
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return FALSE;
    HWND hOld = pDesk->m_hCapture;
    pDesk->m_hCapture = nullptr;
    if (hOld) SendMessage(hOld, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND SetActiveWindow(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return nullptr;
    return ActivateFrom(*pDesk, hWnd ? GetTopLevelWindow(hWnd) : nullptr, WA_ACTIVE);
}

// For input: a click activates with WA_CLICKACTIVE.
HWND ClickActivate(HWND hTop)
{
    return ActivateFrom(*CDesktop::Get(), hTop, WA_CLICKACTIVE);
}

void ForgetWindowInput(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    if (pDesk->m_hCapture == hWnd) pDesk->m_hCapture = nullptr;
    if (pDesk->m_hFocus == hWnd) pDesk->m_hFocus = nullptr;
    if (pDesk->m_hActive == hWnd) pDesk->m_hActive = nullptr;
    if (pDesk->m_mouse.hLastDown == hWnd) pDesk->m_mouse.hLastDown = nullptr;
}

void ForgetHiddenWindowInput(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (IsSelfOrDescendant(hWnd, pDesk->m_hCapture)) ReleaseCapture();
    if (pRec->pParent) {
        if (IsSelfOrDescendant(hWnd, pDesk->m_hFocus)) SetFocus(pRec->pParent->hWnd);
        return;
    }
    if (pDesk->m_hActive == hWnd) {
        HWND hNext = SuccessorOf(*pDesk, pRec);
        ActivateFrom(*pDesk, hNext, WA_ACTIVE);
    }
}

void ForgetDisabledWindowInput(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    if (IsSelfOrDescendant(hWnd, pDesk->m_hCapture)) SendMessage(pDesk->m_hCapture, WM_CANCELMODE, 0, 0);
    if (IsSelfOrDescendant(hWnd, pDesk->m_hFocus) && LookupWindow(hWnd)->pParent) SetFocus(nullptr);
}

void SetAppActive(bool bActive, HWND hTop)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!bActive) {
        ActivateFrom(*pDesk, nullptr, WA_INACTIVE, true);
        if (pDesk->m_bAppActive) BroadcastActivateApp(*pDesk, false);
        return;
    }
    if (!pDesk->m_bAppActive) BroadcastActivateApp(*pDesk, true);
    // A disabled window (the owner of a modal dialog) hands activation to its last active pop-up.
    HWND hTarget = IsWindowEnabled(hTop) ? hTop : GetLastActivePopup(hTop);
    if (IsWindowEnabled(hTarget)) ActivateFrom(*pDesk, hTarget, WA_ACTIVE, hTarget == hTop);
}
