// Top-level windows: their native windows and back stores, placement states, min/max tracking,
// title, icon, caption flashing and the foreground window.
#pragma once

#include "platform/core/geometry.h"
#include "platform/window/system/handle.h"

class CWindowRecord;

BOOL SetForegroundWindow(HWND hWnd);
HWND GetForegroundWindow();
// bInvert: flashes the caption once; FALSE: returns it to normal. TRUE when the window is active.
BOOL FlashWindow(HWND hWnd, BOOL bInvert);
// The window's icon as 32-bit 0x00RRGGBB pixels, top row first (the native window's icon).
BOOL SetWindowIconPixels(HWND hWnd, const DWORD* pPixels, int cx, int cy);
// The icon every top-level window made from now on gets (0x00RRGGBB pixels, top row first, kept by
// the caller for the program's life); null for none.
void SetApplicationIcon(const DWORD* pPixels, int cx, int cy);

// Internal flag of SetWindowPos: the change comes from the native window and must not go back to it.
constexpr UINT SWP_FROMNATIVE = 0x8000;

// For the window system's own use.
// A top-most window without a caption (a tool tip): never activated by the desktop.
bool IsTipWindow(const CWindowRecord& rec);
void CreateTopLevelState(CWindowRecord& rec);
void DestroyTopLevelState(CWindowRecord& rec);
void ResizeTopLevelStore(CWindowRecord& rec);
// Asks the native window for the window's rectangle; rcOld is what it had before.
void SyncNativeRect(CWindowRecord& rec, const CRect& rcOld);
// Tells the native window how the user may size it: fixed without a thick frame or when the
// tracking sizes leave no room, else within them.
void SyncNativeLimits(CWindowRecord& rec);
void SyncNativeVisibility(CWindowRecord& rec);
// A place or size that the native window reports: true when it is news to the window system, false
// when it echoes a request of ours or is what the window already has.
bool IsNativeMoveNews(CWindowRecord& rec, const CPoint& pt);
bool IsNativeSizeNews(CWindowRecord& rec, const CSize& size);
void SetTopLevelTitle(CWindowRecord& rec);
// SW_MINIMIZE, SW_MAXIMIZE or SW_RESTORE on a top-level window. bFromNative: the desktop did it
// already and reports the new size itself.
void ChangePlacementState(CWindowRecord& rec, int nCmd, bool bFromNative = false);
// The window's min/max tracking information after WM_GETMINMAXINFO.
struct MINMAXINFO;
MINMAXINFO QueryMinMaxInfo(HWND hWnd);
// Presents every top-level window's changed pixels.
void FlushBackStores();
