/*
 * Turns user actions into backend events and then pumps the message queue, so that a test sees
 * their effects when the call returns. Pointer actions pass through InjectMouse, which picks the
 * native window, while keys and text go to the backend without a window. RunUntilIdle is the
 * shared pump; QueueClick leaves it out, so its events wait for whichever loop runs next.
 */
#include "support/uidriver.h"

#include <algorithm>

#include "platform/window/controls/control.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"
#include "platform/window/system/wnd.h"

CUiDriver::CUiDriver(int cxScreen, int cyScreen)
{
    // The raw pointer is taken before the move, which hands the ownership to the window system and
    // leaves pBackend null.
    auto pBackend = std::make_unique<CHeadlessBackend>(cxScreen, cyScreen);
    m_pBackend = pBackend.get();
    StartWindowSystem(std::move(pBackend));
}

CUiDriver::~CUiDriver() { CDesktop::Stop(); }

// Mouse events go to the topmost native window under the point, in its coordinates.
void CUiDriver::InjectMouse(BackendEventType type, POINT ptScreen, MouseButton button)
{
    const auto& order = m_pBackend->GetZOrder();
    // The order runs from bottom to top, hence the backward walk. When no window qualifies, the
    // event is dropped silently.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const CHeadlessBackend::NativeWindow* w = m_pBackend->FindWindow(*it);
        if (!w->bVisible || w->bMinimized || !w->rc.PtInRect(ptScreen)) continue;
        BackendEvent ev;
        ev.type = type;
        ev.window = *it;
        // A window whose corner is at (100, 50) gets the screen point (130, 70) as (30, 20).
        ev.pt = CPoint(ptScreen.x - w->rc.left, ptScreen.y - w->rc.top);
        ev.button = button;
        m_pBackend->InjectEvent(ev);
        return;
    }
}

void CUiDriver::MoveMouse(POINT ptScreen)
{
    InjectMouse(BackendEventType::MouseMove, ptScreen, MouseButton::None);
    RunUntilIdle();
}

void CUiDriver::ButtonDown(POINT ptScreen, MouseButton button)
{
    // The move comes first so that the pointer is already at the point when the press arrives;
    // both are queued before anything runs.
    InjectMouse(BackendEventType::MouseMove, ptScreen, MouseButton::None);
    InjectMouse(BackendEventType::MouseDown, ptScreen, button);
    RunUntilIdle();
}

void CUiDriver::ButtonUp(POINT ptScreen, MouseButton button)
{
    InjectMouse(BackendEventType::MouseUp, ptScreen, button);
    RunUntilIdle();
}

void CUiDriver::QueueClick(POINT ptScreen, MouseButton button)
{
    InjectMouse(BackendEventType::MouseMove, ptScreen, MouseButton::None);
    InjectMouse(BackendEventType::MouseDown, ptScreen, button);
    InjectMouse(BackendEventType::MouseUp, ptScreen, button);
}

void CUiDriver::Click(POINT ptScreen, MouseButton button)
{
    ButtonDown(ptScreen, button);
    ButtonUp(ptScreen, button);
}

void CUiDriver::DoubleClick(POINT ptScreen)
{
    Click(ptScreen);
    // Only the backend's clock moves here; the queue next runs within the second click.
    m_pBackend->AdvanceTime(50);
    Click(ptScreen);
}

namespace {

// False for a null handle or one without a rectangle, with pt left unset, so callers must test the
// result before using it.
bool CentreOf(HWND hWnd, POINT& pt)
{
    CRect rc;
    if (!hWnd || !GetWindowRect(hWnd, &rc)) return false;
    pt = rc.CenterPoint();
    return true;
}

} // namespace

BOOL CUiDriver::ClickWindow(HWND hWnd)
{
    POINT pt;
    if (!CentreOf(hWnd, pt)) return FALSE;
    Click(pt);
    return TRUE;
}

BOOL CUiDriver::ClickControl(HWND hParent, int nID) { return ClickWindow(GetDlgItem(hParent, nID)); }

BOOL CUiDriver::DoubleClickControl(HWND hParent, int nID)
{
    POINT pt;
    if (!CentreOf(GetDlgItem(hParent, nID), pt)) return FALSE;
    DoubleClick(pt);
    return TRUE;
}

void CUiDriver::PressKey(UINT nVirtualKey, UINT nModifiers)
{
    BackendEvent ev;
    ev.nVirtualKey = nVirtualKey;
    ev.nModifiers = nModifiers;
    ev.type = BackendEventType::KeyDown;
    m_pBackend->InjectEvent(ev);
    ev.type = BackendEventType::KeyUp;
    m_pBackend->InjectEvent(ev);
    RunUntilIdle();
}

void CUiDriver::TypeText(const std::string& strText)
{
    BackendEvent ev;
    ev.type = BackendEventType::TextInput;
    ev.strText = strText;
    m_pBackend->InjectEvent(ev);
    RunUntilIdle();
}

// As the application's loop does, each message is first offered to PreTranslateMessage of its window
// and the window's parents (dialog keys).
BOOL CUiDriver::RunUntilIdle()
{
    MSG msg;
    // The message is looked at before it is removed, so a quit message stays queued for the
    // program's own loop and for later calls.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) return FALSE;
        PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        // A message consumed as a dialog key must not be dispatched as well.
        if (CWnd::WalkPreTranslateTree(nullptr, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return TRUE;
}

void CUiDriver::AdvanceTime(DWORD dwMs, DWORD dwStep)
{
    // A step of 0 would never finish the loop. The last step is cut to fit: 25 ms in steps of 10
    // runs as 10, 10 and 5.
    dwStep = std::max<DWORD>(dwStep, 1);
    for (DWORD dwDone = 0; dwDone < dwMs;) {
        const DWORD dw = std::min(dwStep, dwMs - dwDone);
        m_pBackend->AdvanceTime(dw);
        dwDone += dw;
        RunUntilIdle();
    }
}

BOOL CUiDriver::Screenshot(const std::string& strPath) const { return m_pBackend->WriteScreenshot(strPath); }

DWORD CUiDriver::ShownPixel(HWND hWnd, POINT ptClient) const
{
    CPoint pt = ptClient;
    ClientToScreen(hWnd, &pt);
    // The backend keeps pixels by native window, so the client point goes to screen coordinates
    // and then relative to the top-level window's corner. The failure value has its high byte set,
    // which no 0x00RRGGBB pixel has.
    CWindowRecord* pTop = LookupWindow(GetTopLevelWindow(hWnd));
    if (!pTop || !pTop->pTop) return 0xFFFFFFFF;
    return m_pBackend->GetPixel(pTop->pTop->nNative, pt.x - pTop->rcWindow.left, pt.y - pTop->rcWindow.top);
}
