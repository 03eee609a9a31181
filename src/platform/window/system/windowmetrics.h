// Window-layer metrics: the rectangle adjustment for window styles and the double-click time.
// The system metrics themselves are the drawing layer's (platform/gdi/sysmetrics.h).
#pragma once

#include "platform/gdi/sysmetrics.h"

// Milliseconds within which a second press is a double click.
constexpr UINT kDoubleClickTime = 500;

// Grows a client rectangle to the window rectangle of a window with these styles (scroll bars are
// not included, as on the platform).
BOOL AdjustWindowRectEx(RECT* pRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);
inline BOOL AdjustWindowRect(RECT* pRect, DWORD dwStyle, BOOL bMenu) { return AdjustWindowRectEx(pRect, dwStyle, bMenu, 0); }
UINT GetDoubleClickTime();
