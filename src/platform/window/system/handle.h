// Window handles and the callback types of the window system.
#pragma once

#include "platform/core/types.h"

// A window handle is a plain value that names one window; it never points at the window's data.
struct HWND__;
using HWND = HWND__*;
using HMENU = UINT_PTR;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using HINSTANCE = void*;
using HICON = void*;
using HCURSOR = void*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// The parameters of a window's creation, handed to WM_NCCREATE and WM_CREATE, which may change them.
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu; // the child-window ID for child windows
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Header of every WM_NOTIFY notification.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

// CW_USEDEFAULT as the position or size lets the window system choose.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

inline HWND HandleFromValue(UINT_PTR v) { return reinterpret_cast<HWND>(v); }
inline UINT_PTR ValueFromHandle(HWND h) { return reinterpret_cast<UINT_PTR>(h); }
