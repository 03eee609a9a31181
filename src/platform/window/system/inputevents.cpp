// Display events become window messages: the one place where input enters the window system.
#include <algorithm>
#include <cstdlib>

#include "platform/backend/displaybackend.h"
#include "platform/backend/keys.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/utf8.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowmetrics.h"
#include "platform/window/system/windowtree.h"

namespace {

// Indexed by the low byte of the virtual key code; OnKeyEvent writes it and GetKeyState reads it.
bool g_keysDown[256] = {};

// The buttons are already stored as MK_ bits, so only Shift and Control need translating.
UINT MouseKeyFlags(const CDesktop& desk)
{
    UINT n = desk.m_mouse.nButtons;
    if (desk.m_nKeyMods & KEYMOD_SHIFT) n |= MK_SHIFT;
    if (desk.m_nKeyMods & KEYMOD_CONTROL) n |= MK_CONTROL;
    return n;
}

UINT ButtonFlag(MouseButton b)
{
    return b == MouseButton::Left ? MK_LBUTTON : b == MouseButton::Right ? MK_RBUTTON : MK_MBUTTON;
}

// Relies on the down, up and double-click messages of a button being consecutive: 0x0201, 0x0202
// and 0x0203 for the left one.
UINT ButtonMessage(MouseButton b, int nKind) // nKind: 0 down, 1 up, 2 double click
{
    const UINT nBase = b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    return nBase + static_cast<UINT>(nKind);
}

// Disabled child windows pass mouse input to their parent; a disabled top-level window gets none.
HWND MouseTarget(CDesktop& desk, const CPoint& ptScreen)
{
    // Capture wins wherever the pointer is, and even when the capturing window is disabled.
    if (desk.m_hCapture) return desk.m_hCapture;
    HWND h = WindowFromPoint(ptScreen);
    while (h && !IsWindowEnabled(h)) h = LookupWindow(h)->pParent ? GetParent(h) : nullptr;
    return h;
}

void PostMouse(CDesktop& desk, HWND hTarget, UINT nMsg)
{
    // Client coordinates can be negative during capture. The cast keeps the low 16 bits, so -5
    // travels as 0xFFFB and the receiver must read it as signed.
    CPoint pt = desk.m_mouse.ptScreen;
    ScreenToClient(hTarget, &pt);
    PostMessage(hTarget, nMsg, MouseKeyFlags(desk), MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

// WM_MOUSEACTIVATE, then activation of an inactive top-level window; false when the click is eaten.
bool ActivateForClick(CDesktop& desk, HWND hTarget, UINT nMsg)
{
    HWND hTop = GetTopLevelWindow(hTarget);
    // Only a click directly on the active top-level window skips the question; a child is asked
    // even when its top-level window is active.
    if (hTarget == hTop && desk.m_hActive == hTop) return true;
    const LRESULT nAnswer = SendMessage(hTarget, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hTop), MAKELPARAM(HTCLIENT, static_cast<WORD>(nMsg)));
    // An answer of 0 counts as MA_ACTIVATE.
    if (desk.m_hActive != hTop && (nAnswer == MA_ACTIVATE || nAnswer == MA_ACTIVATEANDEAT || nAnswer == 0))
        ClickActivate(hTop);
    // The handlers run above may have destroyed the target, so it is checked again before the
    // click goes on.
    return nAnswer != MA_ACTIVATEANDEAT && nAnswer != MA_NOACTIVATEANDEAT && IsWindow(hTarget);
}

// Down, up, double click, up: a second press soon after the first, close to it, on the same window
// of a class with CS_DBLCLKS becomes the double click.
bool IsDoubleClick(CDesktop& desk, HWND hTarget, UINT nDownMsg, DWORD dwTime)
{
    // Since a double click cannot start another, four quick presses give down, double, down,
    // double. The unsigned time difference survives a tick wrap: 0x10 - 0xFFFFFFF0 is 0x20. The
    // metrics are full widths, so a width of 4 allows 2 pixels either way.
    const CMouseState& m = desk.m_mouse;
    CWindowRecord* pRec = LookupWindow(hTarget);
    return pRec && (pRec->nClassStyle & CS_DBLCLKS) && !m.bLastWasDouble && m.hLastDown == hTarget &&
           m.nLastDownMsg == nDownMsg && dwTime - m.dwLastDownTime <= GetDoubleClickTime() &&
           std::abs(m.ptScreen.x - m.ptLastDown.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(m.ptScreen.y - m.ptLastDown.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void OnMouseDown(CDesktop& desk, MouseButton button)
{
    HWND hTarget = MouseTarget(desk, desk.m_mouse.ptScreen);
    // Without an enabled target the press is not recorded in nButtons either.
    if (!hTarget) {
        desk.GetBackend().Beep();
        return;
    }
    const UINT nDown = ButtonMessage(button, 0);
    // Set before activation, so handlers called there already see the button down through
    // GetKeyState. It stays set for an eaten click until the release.
    desk.m_mouse.nButtons |= ButtonFlag(button);
    if (!ActivateForClick(desk, hTarget, nDown)) return;
    const DWORD dwNow = desk.GetBackend().GetTickCount();
    // Must be decided before the fields of the previous press are overwritten below.
    const bool bDouble = IsDoubleClick(desk, hTarget, nDown, dwNow);
    CMouseState& m = desk.m_mouse;
    m.hLastDown = hTarget;
    m.nLastDownMsg = nDown;
    m.dwLastDownTime = dwNow;
    m.ptLastDown = m.ptScreen;
    m.bLastWasDouble = bDouble;
    PostMouse(desk, hTarget, bDouble ? ButtonMessage(button, 2) : nDown);
}

void OnMouseUp(CDesktop& desk, MouseButton button)
{
    // Cleared first, so the flags posted with the up message no longer contain this button.
    desk.m_mouse.nButtons &= ~ButtonFlag(button);
    if (HWND hTarget = MouseTarget(desk, desk.m_mouse.ptScreen)) PostMouse(desk, hTarget, ButtonMessage(button, 1));
}

void OnMouseEvent(CDesktop& desk, const BackendEvent& ev)
{
    CWindowRecord* pTop = desk.FindByNative(ev.window);
    if (!pTop) return;
    // The event's point is relative to the native window: with the window at (100, 50), a point of
    // (10, 20) becomes (110, 70) on the screen.
    desk.m_mouse.ptScreen = pTop->rcWindow.TopLeft() + CSize(ev.pt.x, ev.pt.y);
    desk.m_nKeyMods = ev.nModifiers;
    switch (ev.type) {
    case BackendEventType::MouseDown: OnMouseDown(desk, ev.button); break;
    case BackendEventType::MouseUp: OnMouseUp(desk, ev.button); break;
    case BackendEventType::MouseWheel:
        // The wheel goes to the focus window, not the one under the pointer, and carries screen
        // coordinates, unlike the messages from PostMouse.
        if (HWND hFocus = desk.m_hFocus ? desk.m_hFocus : desk.m_hActive)
            PostMessage(hFocus, WM_MOUSEWHEEL, MAKELONG(static_cast<WORD>(MouseKeyFlags(desk)), static_cast<WORD>(ev.nWheelDelta)),
                        MAKELPARAM(static_cast<WORD>(desk.m_mouse.ptScreen.x), static_cast<WORD>(desk.m_mouse.ptScreen.y)));
        break;
    default:
        if (HWND hTarget = MouseTarget(desk, desk.m_mouse.ptScreen)) PostMouse(desk, hTarget, WM_MOUSEMOVE);
        break;
    }
}

HWND KeyTarget(CDesktop& desk)
{
    // Only the top-level window is tested, so a disabled one blocks keys for everything inside it.
    HWND h = desk.m_hFocus ? desk.m_hFocus : desk.m_hActive;
    return h && IsWindowEnabled(GetTopLevelWindow(h)) ? h : nullptr;
}

void OnKeyEvent(CDesktop& desk, const BackendEvent& ev)
{
    desk.m_nKeyMods = ev.nModifiers;
    const bool bDown = ev.type == BackendEventType::KeyDown;
    const UINT nVk = ev.nVirtualKey & 0xFF;
    // The old state is read before it is replaced. The table is updated even when no window takes
    // the key, so GetKeyState stays current.
    const bool bWasDown = g_keysDown[nVk];
    g_keysDown[nVk] = bDown;
    HWND hTarget = KeyTarget(desk);
    if (!hTarget) return;
    // The Alt key itself is excluded, so pressing it alone is sent as WM_KEYDOWN.
    const bool bAlt = (ev.nModifiers & KEYMOD_ALT) && nVk != VK_MENU;
    const UINT nMsg = bAlt ? (bDown ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (bDown ? WM_KEYDOWN : WM_KEYUP);
    // The low bits hold a repeat count of 1, bit 30 the earlier down state, bit 31 a release and
    // bit 29 Alt. A key repeating while held gives 0x40000001.
    LPARAM lParam = 1;
    if (bWasDown) lParam |= 1L << 30;
    if (!bDown) lParam |= (1L << 30) | (1L << 31);
    if (bAlt) lParam |= 1L << 29;
    PostMessage(hTarget, nMsg, nVk, lParam);
}

void OnTextInput(CDesktop& desk, const std::string& strText)
{
    HWND hTarget = KeyTarget(desk);
    if (!hTarget) return;
    // Each code point is one WM_CHAR with its whole value in wParam; values above 0xFFFF are not
    // split into two messages.
    for (char32_t ch : DecodeUtf8(strText)) PostMessage(hTarget, WM_CHAR, static_cast<WPARAM>(ch), 1);
}

// The desktop moved or resized the native window: taken as it is, once; the desktop keeps the user's
// sizes within the limits it was given. Its surface is new after a resize, so all of it is shown again.
void OnNativeMoved(CWindowRecord* pTop, const CPoint& pt)
{
    if (IsNativeMoveNews(*pTop, pt))
        SetWindowPos(pTop->hWnd, nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FROMNATIVE);
}

void OnNativeResized(CWindowRecord* pTop, const CSize& size)
{
    // Comes before the size check, so an event repeating a known size still shows everything
    // again.
    pTop->pTop->store.MarkAllDirty();
    if (IsNativeSizeNews(*pTop, size))
        SetWindowPos(pTop->hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FROMNATIVE);
}

void OnWindowEvent(CDesktop& desk, const BackendEvent& ev)
{
    CWindowRecord* pTop = desk.FindByNative(ev.window);
    if (!pTop) return;
    HWND hWnd = pTop->hWnd;
    switch (ev.type) {
    case BackendEventType::CloseRequest:
        // Posted as SC_CLOSE, which default processing turns into WM_CLOSE.
        if (IsWindowEnabled(hWnd)) PostMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        else desk.GetBackend().Beep();
        break;
    case BackendEventType::Activated:
        if (!IsTipWindow(*pTop)) SetAppActive(true, hWnd);
        break;
    case BackendEventType::Deactivated:
        // A late event for a window that is no longer the active one is ignored; otherwise it
        // would deactivate the application after activation had moved to another of its windows.
        if (desk.m_hActive == hWnd) SetAppActive(false, hWnd);
        break;
    case BackendEventType::Minimized:
        // The state tests here and below drop events that only confirm what the window already is.
        if (!IsIconic(hWnd)) ChangePlacementState(*pTop, SW_MINIMIZE, true);
        break;
    case BackendEventType::Restored:
        if (IsIconic(hWnd) || IsZoomed(hWnd)) ChangePlacementState(*pTop, SW_RESTORE, true);
        break;
    case BackendEventType::Maximized:
        if (!IsZoomed(hWnd)) ChangePlacementState(*pTop, SW_MAXIMIZE, true);
        break;
    case BackendEventType::Moved: OnNativeMoved(pTop, ev.pt); break;
    case BackendEventType::Resized: OnNativeResized(pTop, ev.size); break;
    case BackendEventType::Expose: pTop->pTop->store.MarkAllDirty(); break;
    default: break;
    }
}

} // namespace

short GetKeyState(int nVirtKey)
{
    if (nVirtKey == VK_LBUTTON || nVirtKey == VK_RBUTTON || nVirtKey == VK_MBUTTON) {
        const UINT nFlag = nVirtKey == VK_LBUTTON ? MK_LBUTTON : nVirtKey == VK_RBUTTON ? MK_RBUTTON : MK_MBUTTON;
        CDesktop* pDesk = CDesktop::Get();
        return pDesk && (pDesk->m_mouse.nButtons & nFlag) ? static_cast<short>(0x8000) : 0;
    }
    // A modifier counts as down if either the last reported modifier bits or the key table says
    // so; a clear bit falls through to the table.
    if (nVirtKey == VK_SHIFT || nVirtKey == VK_CONTROL || nVirtKey == VK_MENU) {
        const UINT nMod = nVirtKey == VK_SHIFT ? KEYMOD_SHIFT : nVirtKey == VK_CONTROL ? KEYMOD_CONTROL : KEYMOD_ALT;
        CDesktop* pDesk = CDesktop::Get();
        if (pDesk && (pDesk->m_nKeyMods & nMod)) return static_cast<short>(0x8000);
    }
    return g_keysDown[nVirtKey & 0xFF] ? static_cast<short>(0x8000) : 0;
}

// Both functions give the state after the last display event handled, which may be ahead of the
// message being processed.
short GetAsyncKeyState(int nVirtKey) { return GetKeyState(nVirtKey); }

BOOL GetCursorPos(POINT* pPoint)
{
    CDesktop* pDesk = CDesktop::Get();
    // The position is the one stored by the last mouse event; the display is not asked.
    if (!pDesk || !pPoint) return FALSE;
    *pPoint = pDesk->m_mouse.ptScreen;
    return TRUE;
}

void HandleBackendEvent(const BackendEvent& ev)
{
    // The desktop must be started, as the pointer is not checked.
    CDesktop& desk = *CDesktop::Get();
    switch (ev.type) {
    case BackendEventType::MouseMove:
    case BackendEventType::MouseDown:
    case BackendEventType::MouseUp:
    case BackendEventType::MouseWheel: OnMouseEvent(desk, ev); break;
    case BackendEventType::KeyDown:
    case BackendEventType::KeyUp: OnKeyEvent(desk, ev); break;
    case BackendEventType::TextInput: OnTextInput(desk, ev.strText); break;
    case BackendEventType::Quit: PostQuitMessage(0); break; // the process is asked to end
    default: OnWindowEvent(desk, ev); break;
    }
}
