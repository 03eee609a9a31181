// Owner-drawn controls: the structures of WM_DRAWITEM and WM_MEASUREITEM.
#pragma once

#include "platform/gdi/gditypes.h"
#include "platform/window/system/handle.h"

struct DRAWITEMSTRUCT {
    UINT CtlType;    // ODT_
    UINT CtlID;
    UINT itemID;
    UINT itemAction; // ODA_
    UINT itemState;  // ODS_
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    UINT_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    UINT_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;
