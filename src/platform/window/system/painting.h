// Painting: update regions, invalidation and validation, WM_PAINT with BeginPaint/EndPaint, window
// DCs on the top-level back store, window regions and scrolling of window contents.
#pragma once

#include "platform/gdi/gditypes.h"
#include "platform/window/system/handle.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;   // the background still needs erasing (WM_ERASEBKGND answered 0)
    RECT rcPaint;  // bounds of the update region, client coordinates
};

BOOL InvalidateRect(HWND hWnd, const RECT* pRect, BOOL bErase); // null rectangle: the whole client area
BOOL InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
BOOL ValidateRect(HWND hWnd, const RECT* pRect);
BOOL ValidateRgn(HWND hWnd, HRGN hRgn);
BOOL UpdateWindow(HWND hWnd);
// RDW_ flags; pRect/hRgn in client coordinates (neither: the whole window).
BOOL RedrawWindow(HWND hWnd, const RECT* pRect, HRGN hRgn, UINT nFlags);
// Bounds of the update region; FALSE when it is empty. bErase sends WM_ERASEBKGND now when due.
BOOL GetUpdateRect(HWND hWnd, RECT* pRect, BOOL bErase);
int GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);

// The paint DC is clipped to the update region and the window's visible region. It sends
// WM_NCPAINT and WM_ERASEBKGND when they are due.
HDC BeginPaint(HWND hWnd, PAINTSTRUCT* pPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* pPaint);
// A DC on the client area (GetDC) or the whole window (GetWindowDC), clipped to what is visible of
// it; GetDC(null) measures and draws nothing. Every DC is given back with ReleaseDC.
HDC GetDC(HWND hWnd);
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);

// The window takes the region (window coordinates) over; null removes the shape.
int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);
// Copies the window region into hRgn; ERROR when the window has none.
int GetWindowRgn(HWND hWnd, HRGN hRgn);

// Moves the pixels of the client area (or prcScroll) by (dx, dy) inside prcClip and invalidates what
// was uncovered (SW_INVALIDATE, SW_ERASE); SW_SCROLLCHILDREN moves the children too.
int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                   RECT* prcUpdate, UINT nFlags);
BOOL ScrollWindow(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip);

// The controls' drawing of window scroll bars in the non-client area (rectangles in window DC
// coordinates, empty when the window has no such bar); without one the bars' area is filled plainly.
class CDC;
using ScrollBarPainter = void (*)(HWND hWnd, CDC& dc, const RECT& rcVert, const RECT& rcHorz);
void SetScrollBarPainter(ScrollBarPainter pfn);

// For the window system's own use.
class CWindowRecord;
void InvalidateWindowArea(CWindowRecord* pRec);
HWND FindWindowToPaint(HWND hFilter);
// After WM_PAINT: a handler that did not call BeginPaint leaves nothing to paint again.
unsigned GetBeginPaintCount(HWND hWnd);
void ValidateLeftoverPaint(HWND hWnd, unsigned nBeginPaintsBefore);
// Default WM_NCPAINT and WM_ERASEBKGND.
void DefaultNcPaint(HWND hWnd);
BOOL DefaultEraseBackground(HWND hWnd, HDC hDC);
