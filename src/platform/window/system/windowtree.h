// Creating and destroying windows, the window tree (parent, children, owner, order), styles, IDs,
// texts and the other per-window values.
#pragma once

#include "platform/window/system/handle.h"

HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int cx, int cy, HWND hWndParent, HMENU hMenuOrID, HINSTANCE hInstance,
                    LPVOID lpParam);
// Destroys the window, its owned pop-ups and its children: WM_DESTROY parent first, WM_NCDESTROY
// children first.
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);

// The parent of a child window, the owner of a pop-up.
HWND GetParent(HWND hWnd);
HWND SetParent(HWND hWndChild, HWND hWndNewParent);
HWND GetWindow(HWND hWnd, UINT nCmd);
HWND GetTopWindow(HWND hWnd);
BOOL IsChild(HWND hWndParent, HWND hWnd);
// The top-level window that contains hWnd (hWnd itself for a top-level window).
HWND GetTopLevelWindow(HWND hWnd);
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
HWND GetDesktopWindow();
// A top-level window of the class (and title, when given); null when none.
HWND FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);
// The most recently active pop-up owned by hWnd, or hWnd itself.
HWND GetLastActivePopup(HWND hWnd);

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex);
// GWL_STYLE and GWL_EXSTYLE changes do not redraw; use SetWindowPos with SWP_FRAMECHANGED.
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR nValue);
inline LONG GetWindowLong(HWND hWnd, int nIndex) { return static_cast<LONG>(GetWindowLongPtr(hWnd, nIndex)); }
inline LONG SetWindowLong(HWND hWnd, int nIndex, LONG n) { return static_cast<LONG>(SetWindowLongPtr(hWnd, nIndex, n)); }

BOOL SetWindowText(HWND hWnd, LPCTSTR lpszText);
int GetWindowText(HWND hWnd, LPTSTR lpszBuffer, int nMax);
int GetWindowTextLength(HWND hWnd);

BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);
// Visible when it and every ancestor have WS_VISIBLE.
BOOL IsWindowVisible(HWND hWnd);
BOOL IsIconic(HWND hWnd);
BOOL IsZoomed(HWND hWnd);
