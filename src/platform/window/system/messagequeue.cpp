/*
 * Merges backend events, posted messages, the quit request, pending paints and due timers into one
 * stream and delivers it to window procedures or timer callbacks. Peeking, waiting and getting all
 * go through FetchReady, which fixes the order of the sources. Only posted messages sit in the
 * desktop's queue; WM_PAINT and the quit from PostQuitMessage are built on demand from recorded
 * state, so taking one does not mean erasing a queue entry. GetMessage blocks in the backend when
 * nothing is ready, and the pump functions add translation and dispatch on top.
 */
#include "platform/window/system/messagequeue.h"

#include <algorithm>

#include "platform/backend/keys.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowtree.h"

namespace {

// Set by GetMessage and again by DispatchMessage, so a message taken with PeekMessage counts only
// once it is dispatched.
DWORD g_dwMessageTime = 0;
MouseMessageFilter g_pfnMouseFilter = nullptr;

// A range of 0 to 0 means no limit; otherwise both ends are included.
bool MatchesFilter(const MSG& msg, HWND hFilter, UINT nMin, UINT nMax)
{
    if (hFilter && msg.hwnd != hFilter && !IsChild(hFilter, msg.hwnd)) return false;
    if (nMin == 0 && nMax == 0) return true;
    return msg.message >= nMin && msg.message <= nMax;
}

// Takes the oldest match and leaves the messages it passed over in their order.
bool TakePosted(CDesktop& desk, MSG* pMsg, HWND hFilter, UINT nMin, UINT nMax, bool bRemove)
{
    auto it = std::find_if(desk.m_queue.begin(), desk.m_queue.end(),
                           [&](const MSG& m) { return MatchesFilter(m, hFilter, nMin, nMax); });
    if (it == desk.m_queue.end()) return false;
    *pMsg = *it;
    if (bRemove) desk.m_queue.erase(it);
    return true;
}

// Tests only the message range, passing a null window filter on purpose: the window filter is
// applied later by the paint search and the timer lookup. A range of 0x0100 to 0x0109, for
// example, leaves out WM_PAINT (0x000F) and spares the search.
bool WantsPaintOrTimer(HWND hFilter, UINT nMin, UINT nMax, UINT nMsg)
{
    const MSG probe{hFilter, nMsg, 0, 0, 0, {}};
    return (nMin == 0 && nMax == 0) || MatchesFilter(probe, nullptr, nMin, nMax);
}

// Everything that is ready, in the platform's order; false when nothing is.
bool FetchReady(CDesktop& desk, MSG* pMsg, HWND hFilter, UINT nMin, UINT nMax, bool bRemove)
{
    // Drains waiting backend events without blocking before the queue is examined, so that
    // messages they lead to can be found by this same call.
    BackendEvent ev;
    while (desk.GetBackend().WaitEvent(ev, 0)) HandleBackendEvent(ev);
    if (TakePosted(desk, pMsg, hFilter, nMin, nMax, bRemove)) return true;
    // Quit ignores the window and range filters, but comes after posted messages that match them.
    if (desk.m_bQuitPosted) {
        *pMsg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(desk.m_nQuitCode), 0, desk.GetBackend().GetTickCount(), {}};
        if (bRemove) desk.m_bQuitPosted = false;
        return true;
    }
    if (WantsPaintOrTimer(hFilter, nMin, nMax, WM_PAINT)) {
        // bRemove has no effect here: WM_PAINT is reported until the window's pending paint state
        // is cleared.
        if (HWND hPaint = FindWindowToPaint(hFilter)) {
            *pMsg = MSG{hPaint, WM_PAINT, 0, 0, desk.GetBackend().GetTickCount(), {}};
            return true;
        }
    }
    if (WantsPaintOrTimer(hFilter, nMin, nMax, WM_TIMER) && TakeDueTimer(pMsg, hFilter, bRemove)) return true;
    // Reached only when nothing is ready, so a burst of paints is presented together.
    FlushBackStores();
    return false;
}

} // namespace

LRESULT CallWindowProc(WNDPROC pfn, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return pfn ? pfn(hWnd, nMsg, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? CallWindowProc(pRec->pfnWndProc, hWnd, nMsg, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk || (hWnd && !IsWindow(hWnd))) return FALSE;
    const DWORD dwTime = pDesk->GetBackend().GetTickCount();
    // The time and pointer position are those of the moment of posting, not of dispatch.
    pDesk->m_queue.push_back(MSG{hWnd, nMsg, wParam, lParam, dwTime, pDesk->m_mouse.ptScreen});
    return TRUE;
}

// Sets a flag rather than queueing a message, so messages already posted can still be delivered
// first. A second call replaces the exit code.
void PostQuitMessage(int nExitCode)
{
    if (CDesktop* pDesk = CDesktop::Get()) {
        pDesk->m_bQuitPosted = true;
        pDesk->m_nQuitCode = nExitCode;
    }
}

void RemovePostedMessages(HWND hWnd)
{
    std::erase_if(CDesktop::Get()->m_queue, [&](const MSG& m) { return m.hwnd == hWnd; });
}

BOOL PeekMessage(MSG* pMsg, HWND hWnd, UINT nMin, UINT nMax, UINT nRemove)
{
    CDesktop* pDesk = CDesktop::Get();
    return pDesk && pMsg && FetchReady(*pDesk, pMsg, hWnd, nMin, nMax, (nRemove & PM_REMOVE) != 0);
}

BOOL WaitMessage()
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return FALSE;
    MSG msg;
    if (FetchReady(*pDesk, &msg, nullptr, 0, 0, false)) return TRUE;
    BackendEvent ev;
    // The timeout is the wait until the next timer, so TRUE may follow a timer or an event without
    // a message being ready yet.
    if (pDesk->GetBackend().WaitEvent(ev, MillisecondsToNextTimer())) HandleBackendEvent(ev);
    return TRUE;
}

BOOL GetMessage(MSG* pMsg, HWND hWnd, UINT nMin, UINT nMax)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk || !pMsg) return FALSE;
    while (!FetchReady(*pDesk, pMsg, hWnd, nMin, nMax, true)) {
        BackendEvent ev;
        if (pDesk->GetBackend().WaitEvent(ev, MillisecondsToNextTimer())) HandleBackendEvent(ev);
    }
    g_dwMessageTime = pMsg->time;
    return pMsg->message != WM_QUIT;
}

BOOL TranslateMessage(const MSG* pMsg)
{
    if (!pMsg || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)) return FALSE;
    const UINT nVk = static_cast<UINT>(pMsg->wParam);
    UINT nChar = 0;
    if (nVk == VK_RETURN) nChar = '\r';
    else if (nVk == VK_TAB) nChar = '\t';
    else if (nVk == VK_BACK) nChar = '\b';
    else if (nVk == VK_ESCAPE) nChar = 0x1B;
    else if (nVk >= 'A' && nVk <= 'Z' && (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000))
        nChar = nVk - 'A' + 1;
    CDesktop* pDesk = CDesktop::Get();
    if (!nChar || !pDesk) return FALSE;
    // The character comes next, before input that was queued after its key.
    pDesk->m_queue.push_front(MSG{pMsg->hwnd, pMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, nChar,
                                  pMsg->lParam, pMsg->time, pMsg->pt});
    return TRUE;
}

LRESULT DispatchMessage(const MSG* pMsg)
{
    if (!pMsg) return 0;
    g_dwMessageTime = pMsg->time;
    // Comes before the null-window test, so a timer with a callback works without a window. The
    // callback replaces the window procedure for this message.
    if (pMsg->message == WM_TIMER && pMsg->lParam) {
        reinterpret_cast<TIMERPROC>(pMsg->lParam)(pMsg->hwnd, WM_TIMER, static_cast<UINT_PTR>(pMsg->wParam), pMsg->time);
        return 0;
    }
    if (!pMsg->hwnd) return 0;
    if (g_pfnMouseFilter && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST && g_pfnMouseFilter(*pMsg)) return 0;
    // Must be read before sending, since ValidateLeftoverPaint compares it with the count
    // afterwards.
    const unsigned nPaintsBefore = GetBeginPaintCount(pMsg->hwnd);
    const LRESULT lResult = SendMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    if (pMsg->message == WM_PAINT) ValidateLeftoverPaint(pMsg->hwnd, nPaintsBefore);
    return lResult;
}

DWORD GetMessageTime() { return g_dwMessageTime; }

void SetMouseMessageFilter(MouseMessageFilter pfn) { g_pfnMouseFilter = pfn; }

BOOL PumpMessage(const std::function<BOOL(MSG&)>& fnPreTranslate)
{
    MSG msg;
    if (!GetMessage(&msg, nullptr, 0, 0)) {
        PostQuitMessage(static_cast<int>(msg.wParam)); // the caller's loop sees it again and ends
        return FALSE;
    }
    if (!fnPreTranslate || !fnPreTranslate(msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return TRUE;
}

int RunMessageLoop(const std::function<BOOL(LONG)>& fnIdle, const std::function<BOOL(MSG&)>& fnPreTranslate)
{
    for (;;) {
        MSG msg;
        // The idle count restarts at 0 for each message. Peeking without removal leaves the
        // message for PumpMessage, and without fnIdle the loop goes straight to the blocking wait.
        for (LONG nIdle = 0; fnIdle && !PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);)
            if (!fnIdle(nIdle++)) break;
        if (!PumpMessage(fnPreTranslate)) {
            // PumpMessage keeps its message to itself but posts the quit again; this takes it
            // back, clearing the request and filling msg.wParam with the exit code.
            PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            return static_cast<int>(msg.wParam);
        }
    }
}

BOOL PumpUntilIdle()
{
    MSG msg;
    // Looks before taking, so that a WM_QUIT seen here stays posted for the outer loop.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) return FALSE;
        PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return TRUE;
}
