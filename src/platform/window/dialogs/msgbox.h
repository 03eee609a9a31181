// Message boxes drawn by the layer: the text (lines split at '\n'), the caption, an error, warning,
// question or information icon, OK / OK-Cancel / Yes-No buttons. Enter presses the default button,
// Escape answers Cancel (OK in an OK-only box), Y and N answer Yes and No. Scripted answers
// (dialogscript.h) are used when queued.
#pragma once

#include "platform/core/cstring.h"
#include "platform/window/dialogs/dialogcodes.h"
#include "platform/window/system/handle.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONHAND = MB_ICONERROR;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFMASK = 0x00000F00;

// Modal to hWnd's top-level window (or the active window); 0 when the box cannot be shown.
int MessageBox(HWND hWnd, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
// Sounds the display's bell.
BOOL MessageBeep(UINT nType);
