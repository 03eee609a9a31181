// Window placement of top-level windows: the show state, the normal rectangle and the maximised
// position, in work-area coordinates.
#pragma once

#include "platform/window/system/handle.h"

struct WINDOWPLACEMENT {
    UINT length; // sizeof(WINDOWPLACEMENT)
    UINT flags;
    UINT showCmd; // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    POINT ptMinPosition;
    POINT ptMaxPosition; // (-1, -1): none set
    RECT rcNormalPosition;
};

// FALSE for a child window or a length other than sizeof(WINDOWPLACEMENT).
BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* pPlacement);
// Keeps the maximised position and the normal rectangle: a normal window is moved and sized to it,
// a minimised or maximised one returns to it when restored. A maximised window moves to its
// maximised position. The show command is not applied.
BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* pPlacement);
