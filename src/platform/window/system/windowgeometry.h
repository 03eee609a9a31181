// Window and client rectangles, coordinate conversion, moving, sizing, showing and window order.
#pragma once

#include "platform/core/geometry.h"
#include "platform/window/system/handle.h"

BOOL GetWindowRect(HWND hWnd, RECT* pRect);   // screen coordinates
BOOL GetClientRect(HWND hWnd, RECT* pRect);   // (0, 0, width, height)
BOOL ClientToScreen(HWND hWnd, POINT* pPoint);
BOOL ScreenToClient(HWND hWnd, POINT* pPoint);
// Converts points from the client coordinates of one window to another's (null = screen).
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, POINT* pPoints, UINT nCount);

BOOL MoveWindow(HWND hWnd, int x, int y, int cx, int cy, BOOL bRepaint);
// x, y are in the parent's client coordinates (screen for top-level windows).
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
BOOL BringWindowToTop(HWND hWnd);
// SW_ commands; the result is whether the window was visible before.
BOOL ShowWindow(HWND hWnd, int nCmdShow);

// The deepest visible, enabled-or-not child window under a screen point, or the top-level window.
HWND WindowFromPoint(POINT ptScreen);
// The direct child under a client point of hWndParent (hWndParent itself when none).
HWND ChildWindowFromPoint(HWND hWndParent, POINT ptClient);

// For the window system's own use: window coordinates relative to the top-level window's back store.
class CWindowRecord;
CPoint WindowOriginInTopLevel(const CWindowRecord* pRec);
CRect ScreenWindowRect(const CWindowRecord* pRec);
