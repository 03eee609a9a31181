/*
 * Turns a point in a window into mouse events for the backend, so that a click takes the same path
 * as real input.
 */
#include "headlessclick.h"

#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/windowrecord.h"
#include "platform/window/system/wnd.h"

void ClickInWindow(CHeadlessBackend& backend, const CWnd& wnd, CPoint ptClient)
{
    // A child control has no native window of its own, so the one of its top-level window is used.
    // If any link is missing, no event is sent.
    CWindowRecord* pRecord = LookupWindow(wnd.m_hWnd);
    const CTopLevelState* pTop = pRecord ? pRecord->GetTopLevel()->pTop.get() : nullptr;
    const CHeadlessBackend::NativeWindow* pNative = pTop ? backend.FindWindow(pTop->nNative) : nullptr;
    if (!pNative)
        return;
    CPoint pt = ptClient;
    wnd.ClientToScreen(&pt);
    // Mouse events carry points relative to their native window.
    BackendEvent ev;
    ev.window = pTop->nNative;
    // With the native window's left edge at 100, a screen x of 130 becomes 30.
    ev.pt = CPoint(pt.x - pNative->rc.left, pt.y - pNative->rc.top);
    for (BackendEventType type :
         {BackendEventType::MouseMove, BackendEventType::MouseDown, BackendEventType::MouseUp}) {
        ev.type = type;
        ev.button = type == BackendEventType::MouseMove ? MouseButton::None : MouseButton::Left;
        backend.InjectEvent(ev);
    }
    PumpUntilIdle();
}
