// The control codes that dialogs use (button checks and styles, dialog codes, edit selection).
#pragma once

#if __has_include("platform/window/controls/controldefs.h")
#include "platform/window/controls/controldefs.h"
#else
#include "platform/core/types.h"
// This branch compiles only where controldefs.h cannot be found, so that header and these
// definitions never meet here. The names and values must agree with the ones used by the controls
// that answer the messages.
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_PUSHBUTTON = 0x0;
// Masks out the button type: 0x50010001 & 0xF gives 1, BS_DEFPUSHBUTTON.
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
constexpr UINT BST_UNCHECKED = 0x0;
constexpr UINT BST_CHECKED = 0x1;
constexpr UINT BN_CLICKED = 0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr UINT DLGC_RADIOBUTTON = 0x0040;
#endif
