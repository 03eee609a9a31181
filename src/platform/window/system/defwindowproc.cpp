// Default processing of messages.
#include "platform/gdi/dc.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

LRESULT DefTextMessage(CWindowRecord* pRec, UINT nMsg, WPARAM wParam, LPARAM lParam);

namespace {

// Edit and list box controls get the window colour, all others the 3D face colour. The background
// set in the DC and the returned brush use the same colour index, so text cells match the area
// filled with the brush.
LRESULT DefControlColor(UINT nMsg, WPARAM wParam)
{
    HDC hDC = reinterpret_cast<HDC>(wParam);
    const bool bWindowColours = nMsg == WM_CTLCOLOREDIT || nMsg == WM_CTLCOLORLISTBOX;
    const int nBack = bWindowColours ? COLOR_WINDOW : COLOR_3DFACE;
    // A null DC skips only the colour setup; the brush is still returned.
    if (hDC) {
        hDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        hDC->SetBkColor(GetSysColor(nBack));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(nBack));
}

// Runs a paint cycle that draws nothing itself. EndPaint is called only after a successful
// BeginPaint, so the two stay paired.
LRESULT DefPaint(HWND hWnd)
{
    PAINTSTRUCT ps;
    if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
    return 0;
}

LRESULT DefSysCommand(HWND hWnd, WPARAM wParam)
{
    // The low four bits are dropped before the comparison, so 0xF063 is handled like 0xF060.
    switch (wParam & 0xFFF0) {
    // Closing goes through WM_CLOSE, so the window's own handler can refuse; only the default
    // WM_CLOSE below destroys the window.
    case SC_CLOSE: SendMessage(hWnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(hWnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hWnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hWnd, SW_RESTORE); break;
    default: break;
    }
    return 0;
}

// Messages that a child window passes up to its parent when it does not handle them.
LRESULT AskParent(CWindowRecord* pRec, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return pRec->pParent ? SendMessage(pRec->pParent->hWnd, nMsg, wParam, lParam) : 0;
}

} // namespace

LRESULT DefWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return 0;
    if (IsCtlColorMessage(nMsg)) return DefControlColor(nMsg, wParam);
    switch (nMsg) {
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return DefTextMessage(pRec, nMsg, wParam, lParam);
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_PAINT: return DefPaint(hWnd);
    case WM_NCPAINT: DefaultNcPaint(hWnd); return 0;
    case WM_ERASEBKGND: return DefaultEraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_NCHITTEST: return HTCLIENT;
    case WM_NCACTIVATE: return TRUE;
    case WM_MOUSEACTIVATE: {
        // If the parent also ends up here it asks its own parent in turn, so the question climbs
        // until a window answers non-zero or a window without a parent answers MA_ACTIVATE.
        const LRESULT nParent = pRec->pParent ? AskParent(pRec, nMsg, wParam, lParam) : 0;
        return nParent ? nParent : MA_ACTIVATE;
    }
    case WM_ACTIVATE:
        // The high word is set for a minimized window, which takes no focus. Focus already on this
        // window or inside it stays there, or activation would pull it out of a child control.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && GetFocus() != hWnd && !IsChild(hWnd, GetFocus()))
            SetFocus(hWnd);
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd) ReleaseCapture();
        return 0;
    case WM_SETFONT:
        // Only the handle is stored, and WM_GETFONT returns the same one. The low word of lParam
        // asks for a repaint.
        pRec->hFont = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(pRec->hFont);
    case WM_SETREDRAW: pRec->bRedrawOff = !wParam; return 0;
    case WM_SYSCOMMAND: return DefSysCommand(hWnd, wParam);
    // The wheel message climbs from parent to parent until one handles it; without a parent the
    // result is 0.
    case WM_MOUSEWHEEL: return AskParent(pRec, nMsg, wParam, lParam);
    case WM_SETICON: {
        HICON hOld = pRec->hIcon;
        pRec->hIcon = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(hOld);
    }
    default: return 0;
    }
}
