/*
 * Keeps the desktop's list of periodic timers and turns due ones into WM_TIMER messages. SetTimer
 * stores a due time on the backend's clock, MillisecondsToNextTimer tells how long a wait may
 * last, and TakeDueTimer builds the message and sets the next due time. The callback is not run
 * here but travels in lParam.
 */
#include "platform/window/system/timers.h"

#include <algorithm>

#include "platform/window/system/desktop.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/windowtree.h"

namespace {

constexpr UINT kMinimumElapse = 10;

// Ticks wrap around; a timer is due when its due time is not in the future.
bool IsDue(DWORD dwDue, DWORD dwNow) { return static_cast<int>(dwNow - dwDue) >= 0; }

} // namespace

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nID, UINT nElapse, TIMERPROC pfnCallback)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk || (hWnd && !IsWindow(hWnd))) return 0;
    if (!hWnd) nID = pDesk->m_nNextTimerID++;
    // Raises shorter periods, 0 included, to the minimum, so a timer cannot be due again at once.
    nElapse = std::max(nElapse, kMinimumElapse);
    const DWORD dwDue = pDesk->GetBackend().GetTickCount() + nElapse;
    // Replacing in place keeps one entry per window and ID, and restarts the period from now.
    for (CTimer& t : pDesk->m_timers) {
        if (t.hWnd == hWnd && t.nID == nID) {
            t = CTimer{hWnd, nID, nElapse, pfnCallback, dwDue};
            return nID;
        }
    }
    pDesk->m_timers.push_back(CTimer{hWnd, nID, nElapse, pfnCallback, dwDue});
    return nID ? nID : 1;
}

BOOL KillTimer(HWND hWnd, UINT_PTR nID)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return FALSE;
    const size_t nErased = std::erase_if(pDesk->m_timers, [&](const CTimer& t) { return t.hWnd == hWnd && t.nID == nID; });
    return nErased ? TRUE : FALSE;
}

DWORD GetTickCount()
{
    CDesktop* pDesk = CDesktop::Get();
    return pDesk ? pDesk->GetBackend().GetTickCount() : 0;
}

void KillWindowTimers(HWND hWnd)
{
    std::erase_if(CDesktop::Get()->m_timers, [&](const CTimer& t) { return t.hWnd == hWnd; });
}

// The most overdue timer becomes a WM_TIMER; a timer that fell behind fires once, not once per lost period.
bool TakeDueTimer(MSG* pMsg, HWND hFilter, bool bRemove)
{
    CDesktop* pDesk = CDesktop::Get();
    const DWORD dwNow = pDesk->GetBackend().GetTickCount();
    CTimer* pDue = nullptr;
    for (CTimer& t : pDesk->m_timers) {
        if (!IsDue(t.dwDue, dwNow)) continue;
        if (hFilter && t.hWnd != hFilter && !IsChild(hFilter, t.hWnd)) continue;
        // The signed difference orders due times across the tick wrap: 0xFFFFFFF0 minus 5 is -21,
        // so the former is the earlier one. On a tie the first in the list wins.
        if (!pDue || static_cast<int>(t.dwDue - pDue->dwDue) < 0) pDue = &t;
    }
    if (!pDue) return false;
    *pMsg = MSG{pDue->hWnd, WM_TIMER, static_cast<WPARAM>(pDue->nID),
                reinterpret_cast<LPARAM>(pDue->pfnCallback), dwNow, pDesk->m_mouse.ptScreen};
    // The period counts from now, not from the old due time: a 100 ms timer due at 1000 but taken
    // at 1350 is next due at 1450. Without bRemove it stays due and is found again.
    if (bRemove) pDue->dwDue = dwNow + pDue->nElapse;
    return true;
}

int MillisecondsToNextTimer()
{
    CDesktop* pDesk = CDesktop::Get();
    const DWORD dwNow = pDesk->GetBackend().GetTickCount();
    int nBest = -1;
    for (const CTimer& t : pDesk->m_timers) {
        // Overdue timers count as 0, which keeps them apart from the -1 for an empty list.
        const int nLeft = std::max(0, static_cast<int>(t.dwDue - dwNow));
        if (nBest < 0 || nLeft < nBest) nBest = nLeft;
    }
    return nBest;
}
