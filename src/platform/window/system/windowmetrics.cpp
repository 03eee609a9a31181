/*
 * Turns client rectangles into window rectangles by asking a temporary CWindowRecord for its
 * insets, so the result follows the same rules as real windows.
 */
#include "platform/window/system/windowmetrics.h"

#include "platform/window/system/windowrecord.h"

BOOL AdjustWindowRectEx(RECT* pRect, DWORD dwStyle, BOOL, DWORD dwExStyle)
{
    if (!pRect) return FALSE;
    CWindowRecord probe;
    probe.dwStyle = dwStyle & ~(WS_VSCROLL | WS_HSCROLL);
    probe.dwExStyle = dwExStyle;
    // Without WS_CHILD these insets are all zero and the rectangle stays unchanged.
    const CRect rcIn = probe.GetNonClientInsets();
    pRect->left -= rcIn.left;
    pRect->top -= rcIn.top;
    pRect->right += rcIn.right;
    pRect->bottom += rcIn.bottom;
    return TRUE;
}

UINT GetDoubleClickTime() { return kDoubleClickTime; }
