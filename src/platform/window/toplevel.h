// Top-level windows: their native windows and back stores, placement states, min/max tracking,
// title, icon, caption flashing and the foreground window.
#pragma once

#include "platform/window/handle.h"

class CWindowRecord;

BOOL SetForegroundWindow(HWND hWnd);
HWND GetForegroundWindow();
// bInvert: flashes the caption once; FALSE: returns it to normal. TRUE when the window is active.
BOOL FlashWindow(HWND hWnd, BOOL bInvert);
// The window's icon as 32-bit 0x00RRGGBB pixels, top row first (the native window's icon).
BOOL SetWindowIconPixels(HWND hWnd, const DWORD* pPixels, int cx, int cy);

// Internal flag of SetWindowPos: the change comes from the native window and must not go back to it.
constexpr UINT SWP_FROMNATIVE = 0x8000;

// For the window system's own use.
void CreateTopLevelState(CWindowRecord& rec);
void DestroyTopLevelState(CWindowRecord& rec);
void ResizeTopLevelStore(CWindowRecord& rec);
void SyncNativeRect(CWindowRecord& rec);
void SyncNativeVisibility(CWindowRecord& rec);
void SetTopLevelTitle(CWindowRecord& rec);
// SW_MINIMIZE, SW_MAXIMIZE or SW_RESTORE on a top-level window.
void ChangePlacementState(CWindowRecord& rec, int nCmd);
// The window's min/max tracking information after WM_GETMINMAXINFO.
struct MINMAXINFO;
MINMAXINFO QueryMinMaxInfo(HWND hWnd);
// Presents every top-level window's changed pixels.
void FlushBackStores();
