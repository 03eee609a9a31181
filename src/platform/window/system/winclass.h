// Window classes: registered by name, each with class styles, a window procedure, an icon, a cursor
// and a background brush. Windows are created by class name.
#pragma once

#include "platform/gdi/gditypes.h"
#include "platform/window/system/handle.h"

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground; // null: no erasing; (HBRUSH)(COLOR_x + 1): that system colour
    LPCTSTR lpszMenuName;
    LPCTSTR lpszClassName;
};

// Registering a name twice fails; the result is nonzero on success.
WORD RegisterClass(const WNDCLASS* pClass);
BOOL UnregisterClass(LPCTSTR lpszClassName, HINSTANCE hInstance);
BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpszClassName, WNDCLASS* pClass);
// Copies the window's class name (UTF-8, terminated) into the buffer; the length copied.
int GetClassName(HWND hWnd, LPTSTR lpszBuffer, int nMax);
// Registers (once) a class with these properties under a generated name and returns the name; the
// class procedure is the default window procedure.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
// The class's registration, or null (for the window system's own use).
const WNDCLASS* FindWindowClass(LPCTSTR lpszClassName);
