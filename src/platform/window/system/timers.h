// Timers: WM_TIMER to a window, or a callback, every nElapse milliseconds of the backend's clock.
#pragma once

#include "platform/window/system/handle.h"

// With a window, nID names the timer (a second call with the same ID replaces it); without one, a
// new ID is chosen. The result is the ID, 0 on failure.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nID, UINT nElapse, TIMERPROC pfnCallback);
BOOL KillTimer(HWND hWnd, UINT_PTR nID);
DWORD GetTickCount();

// For the window system's own use.
bool TakeDueTimer(MSG* pMsg, HWND hFilter, bool bRemove);
// -1 when no timer runs.
int MillisecondsToNextTimer();
void KillWindowTimers(HWND hWnd);
