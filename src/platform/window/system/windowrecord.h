// CWindowRecord: the window system's own data of one window, behind its handle. A CWnd object may be
// attached to it; windows of registered classes can also live without one.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/displaybackend.h"
#include "platform/core/geometry.h"
#include "platform/gdi/bandedregion.h"
#include "platform/gdi/gditypes.h"
#include "platform/window/system/backstore.h"
#include "platform/window/system/handle.h"
#include "platform/window/system/styles.h"

class CWnd;

// What only top-level windows have: the native window and its back store.
struct CTopLevelState {
    NativeWindowId nNative = 0;
    CBackStore store;
    int nShowState = 0;       // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    CRect rcRestored;         // the normal placement while minimised or maximised
    CPoint ptMaxPosition{-1, -1}; // SetWindowPlacement's maximised position, work-area coordinates
    HWND hLastActivePopup = nullptr;
    // Places and sizes asked of the native window that it has not reported back yet: their reports
    // are echoes, not the user's doing.
    std::deque<CPoint> askedPositions;
    std::deque<CSize> askedSizes;
    NativeSizeLimits limits; // what the native window was last told
};

class CWindowRecord {
public:
    HWND hWnd = nullptr;
    std::string strClass;
    UINT nClassStyle = 0;
    WNDPROC pfnWndProc = nullptr;
    CWnd* pWnd = nullptr;      // the attached class-library object, if any
    CWnd* pTempWnd = nullptr;  // a wrapper made by CWnd::FromHandle for a window without one

    CWindowRecord* pParent = nullptr; // child windows only
    CWindowRecord* pOwner = nullptr;  // owned pop-ups only
    std::vector<CWindowRecord*> children; // window order, topmost first

    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT_PTR nID = 0;
    LONG_PTR nUserData = 0;
    HFONT hFont = nullptr;
    HICON hIcon = nullptr;
    CRect rcWindow; // in the parent's client coordinates; in screen coordinates for top-level windows
    std::string strText;

    // Painting: the update region is in client coordinates.
    CBandedRegion updateRgn;
    bool bErasePending = false;
    bool bNcPaintPending = false;
    bool bInternalPaint = false;
    HRGN hWindowRgn = nullptr; // owned; window coordinates
    bool bRedrawOff = false;   // WM_SETREDRAW FALSE
    unsigned nBeginPaints = 0; // BeginPaint calls, to find WM_PAINT handlers that did not paint

    bool bCreated = false;     // WM_CREATE has succeeded
    bool bDestroying = false;

    std::unique_ptr<CTopLevelState> pTop;

    bool IsChild() const { return (dwStyle & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (dwStyle & WS_VISIBLE) != 0; }
    bool IsDisabledFlag() const { return (dwStyle & WS_DISABLED) != 0; }
    // The insets of the non-client area: border, frames, edges and window scroll bars.
    CRect GetNonClientInsets() const;
    // Client rectangle in window coordinates.
    CRect GetClientInWindow() const;
    CWindowRecord* GetTopLevel();

};
