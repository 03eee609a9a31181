// Keyboard focus, mouse capture, activation and the translation of display input into messages.
#pragma once

#include "platform/window/system/handle.h"

struct BackendEvent;

HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();
// Activates a top-level window (the top-level window of hWnd); null deactivates.
HWND SetActiveWindow(HWND hWnd);
HWND GetActiveWindow();
// High bit set while the key is down.
short GetKeyState(int nVirtKey);
short GetAsyncKeyState(int nVirtKey);
BOOL GetCursorPos(POINT* pPoint);

// For the window system's own use.
void HandleBackendEvent(const BackendEvent& ev);
HWND ClickActivate(HWND hTop);
// The display activates (a window of) the application or takes activation away.
void SetAppActive(bool bActive, HWND hTop);
// A window goes away, is hidden or is disabled: focus, capture and activation leave it.
void ForgetWindowInput(HWND hWnd);
void ForgetHiddenWindowInput(HWND hWnd);
void ForgetDisabledWindowInput(HWND hWnd);
