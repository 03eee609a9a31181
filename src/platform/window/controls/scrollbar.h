// Window scroll bars: the horizontal and vertical bars a window gets from WS_HSCROLL/WS_VSCROLL, their
// range, page and position, and the WM_HSCROLL/WM_VSCROLL messages that arrows, track and thumb send.
#pragma once

#include "platform/window/system/handle.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;

// The position is kept within nMin..nMax - max(nPage - 1, 0). Results are the new position.
int SetScrollInfo(HWND hWnd, int nBar, const SCROLLINFO* pInfo, BOOL bRedraw);
BOOL GetScrollInfo(HWND hWnd, int nBar, SCROLLINFO* pInfo);
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int GetScrollPos(HWND hWnd, int nBar);
BOOL SetScrollRange(HWND hWnd, int nBar, int nMin, int nMax, BOOL bRedraw);
BOOL GetScrollRange(HWND hWnd, int nBar, int* pnMin, int* pnMax);
// Adds or removes WS_HSCROLL/WS_VSCROLL; a change of the client area is reported with WM_SIZE.
BOOL ShowScrollBar(HWND hWnd, int nBar, BOOL bShow);

// Screen parts of a window scroll bar, for hit tests and tests: arrows, the track before and after
// the thumb, and the thumb. Empty when the window has no such bar.
struct CScrollBarParts {
    RECT rcBar, rcArrow1, rcArrow2, rcThumb;
};
BOOL GetScrollBarParts(HWND hWnd, int nBar, CScrollBarParts* pParts);
