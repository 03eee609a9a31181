// For the wrappers of owner-drawn controls: the parent reflects WM_DRAWITEM to the control's object,
// which draws in its DrawItem.
#pragma once

#include "platform/window/system/messages.h"
#include "platform/window/system/ownerdraw.h"

template <class TWnd> BOOL ReflectOwnerDraw(TWnd& wnd, UINT nMsg, LPARAM lParam)
{
    if (nMsg != WM_DRAWITEM) return FALSE;
    wnd.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}
