// CWnd::WindowProc: one switch from messages to the virtual handlers, and the handlers' defaults.
#include "platform/gdi/dc.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/windowtree.h"
#include "platform/window/system/wnd.h"

namespace {

// Each half goes through short, so it is sign-extended: a low word of 0xFFF6 gives x = -10, not
// 65526. Points left of or above the origin depend on this, for instance while the mouse is
// captured and dragged out of the window.
CPoint PointFromLParam(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(static_cast<WPARAM>(lParam))),
                  static_cast<short>(HIWORD(static_cast<WPARAM>(lParam))));
}

HWND HandleFrom(WPARAM w) { return reinterpret_cast<HWND>(w); }

// Key messages pack two values into lParam: for 0xC01E0001 the repeat count is 1 and KeyFlags
// returns 0xC01E. The flags are already shifted down by 16, so handlers test bit 15, not bit 31,
// for a key release.
UINT RepeatCount(LPARAM lParam) { return LOWORD(static_cast<WPARAM>(lParam)); }
UINT KeyFlags(LPARAM lParam) { return HIWORD(static_cast<WPARAM>(lParam)); }

} // namespace

// Offers the message to the three dispatchers in turn and stops at the first that keeps it. A
// derived class that overrides this must pass on what it does not handle, or the virtual handlers
// are no longer reached.
LRESULT CWnd::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Each dispatcher clears bHandled only for messages it does not know.
    using Dispatcher = LRESULT (CWnd::*)(UINT, WPARAM, LPARAM, bool&);
    for (Dispatcher pfn : {&CWnd::DispatchWindowMessage, &CWnd::DispatchMouseOrKey, &CWnd::DispatchChildMessage}) {
        // Set afresh on every pass, because a dispatcher writes the flag only to refuse. If the
        // false of the first pass carried over, a mouse message handled in the second would still
        // run on to DefWindowProc.
        bool bHandled = true;
        const LRESULT lResult = (this->*pfn)(nMsg, wParam, lParam, bHandled);
        if (bHandled) return lResult;
    }
    // Reached by unknown messages and also by WM_COMMAND and WM_NOTIFY when their handlers return
    // FALSE.
    return DefWindowProc(nMsg, wParam, lParam);
}

LRESULT CWnd::DispatchWindowMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // Void handlers answer 0; handlers with a return type decide the message's result themselves,
    // so theirs must be returned and not replaced by 0.
    switch (nMsg) {
    case WM_NCCREATE: return OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_NCDESTROY: OnNcDestroy(); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_NCPAINT: OnNcPaint(); return 0;
    // An HDC converts directly to CDC* here, while window handles have to go through FromHandle to
    // become a CWnd*.
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    // Width and height are taken unsigned, 0 to 65535: lParam 0x02580320 gives 800 by 600. WM_MOVE
    // below needs the signed decoding instead, since a window may lie at negative coordinates.
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<WPARAM>(lParam)), HIWORD(static_cast<WPARAM>(lParam))); return 0;
    case WM_MOVE: OnMove(PointFromLParam(lParam).x, PointFromLParam(lParam).y); return 0;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_ACTIVATE:
        // wParam carries two values: the activation state in the low word and the minimized flag
        // in the high word. The other window comes in lParam, unlike in the focus messages, where
        // it is in wParam.
        OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        return 0;
    case WM_ACTIVATEAPP: OnActivateApp(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam)); return 0;
    case WM_NCACTIVATE: return OnNcActivate(static_cast<BOOL>(wParam));
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(FromHandle(HandleFrom(wParam)), LOWORD(static_cast<WPARAM>(lParam)),
                               HIWORD(static_cast<WPARAM>(lParam)));
    case WM_SETFOCUS: OnSetFocus(FromHandle(HandleFrom(wParam))); return 0;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(HandleFrom(wParam))); return 0;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); return 0;
    case WM_CANCELMODE: OnCancelMode(); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); return 0;
    case WM_TIMER: OnTimer(static_cast<UINT_PTR>(wParam)); return 0;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_QUERYNEWPALETTE: return OnQueryNewPalette();
    case WM_PALETTECHANGED: OnPaletteChanged(FromHandle(HandleFrom(wParam))); return 0;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return 0;
    case WM_DISPLAYCHANGE: return OnDisplayChange(wParam, lParam);
    // The 0 is only a placeholder, as WindowProc ignores the result once bHandled is false.
    default: bHandled = false; return 0;
    }
}

LRESULT CWnd::DispatchMouseOrKey(UINT nMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // Decoded before the switch for whatever message comes in, so the two values mean something
    // only in the cases that use them. In the key cases nFlags is the key or character code, not a
    // set of flags.
    const UINT nFlags = static_cast<UINT>(wParam);
    const CPoint pt = PointFromLParam(lParam);
    switch (nMsg) {
    case WM_MOUSEMOVE: OnMouseMove(nFlags, pt); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(nFlags, pt); return 0;
    case WM_LBUTTONUP: OnLButtonUp(nFlags, pt); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(nFlags, pt); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(nFlags, pt); return 0;
    case WM_RBUTTONUP: OnRButtonUp(nFlags, pt); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(nFlags, pt); return 0;
    case WM_MBUTTONDOWN: OnMButtonDown(nFlags, pt); return 0;
    case WM_MBUTTONUP: OnMButtonUp(nFlags, pt); return 0;
    case WM_MBUTTONDBLCLK: OnMButtonDblClk(nFlags, pt); return 0;
    // wParam is split again because nFlags would still contain the wheel distance in its upper
    // half. That distance is signed: a high word of 0xFF88 is -120, a turn towards the user.
    case WM_MOUSEWHEEL: return OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), pt);
    case WM_KEYDOWN: OnKeyDown(nFlags, RepeatCount(lParam), KeyFlags(lParam)); return 0;
    case WM_KEYUP: OnKeyUp(nFlags, RepeatCount(lParam), KeyFlags(lParam)); return 0;
    case WM_CHAR: OnChar(nFlags, RepeatCount(lParam), KeyFlags(lParam)); return 0;
    case WM_SYSKEYDOWN: OnSysKeyDown(nFlags, RepeatCount(lParam), KeyFlags(lParam)); return 0;
    case WM_SYSKEYUP: OnSysKeyUp(nFlags, RepeatCount(lParam), KeyFlags(lParam)); return 0;
    default: bHandled = false; return 0;
    }
}

// Handles what a parent receives on behalf of its controls. The default handlers for commands,
// notifications, item drawing and colours offer the message back to the control first, so a
// control class can look after itself in any parent.
LRESULT CWnd::DispatchChildMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // The colour messages are consecutive, so the difference gives the control type:
    // WM_CTLCOLORSTATIC yields 6. OnCtlColor adds the same base again to rebuild the message.
    if (IsCtlColorMessage(nMsg))
        return reinterpret_cast<LRESULT>(OnCtlColor(reinterpret_cast<HDC>(wParam), FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    nMsg - WM_CTLCOLORMSGBOX));
    switch (nMsg) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam)) return 1;
        // Without this the 0 would count as an answer and the unclaimed command would never get to
        // DefWindowProc.
        bHandled = false;
        return 0;
    case WM_NOTIFY: {
        // The BOOL says whether anyone answered and lResult what the answer was, so a handled
        // notification can still return 0.
        LRESULT lResult = 0;
        if (OnNotify(wParam, lParam, &lResult)) return lResult;
        bHandled = false;
        return 0;
    }
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return TRUE;
    case WM_MEASUREITEM: OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return TRUE;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), nullptr); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), nullptr); return 0;
    default: bHandled = false; return 0;
    }
}

// From here on the defaults ignore their parameters and call Default() without arguments. An
// override that passes altered values to its base therefore does not change the default
// processing; one that skips the base suppresses it.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
LRESULT CWnd::OnDisplayChange(WPARAM, LPARAM) { return Default(); }

// The order matters: the default processing still needs the window handle, and Detach then parts
// the object from it. PostNcDestroy comes last because an override may delete the object, so no
// member may be touched after it.
void CWnd::OnNcDestroy()
{
    Default();
    Detach();
    PostNcDestroy();
}

// A command with a control handle in lParam is offered to that control; one without, such as a
// menu command, returns FALSE and goes on to DefWindowProc. Overrides should call this for
// commands they do not use, or the control never sees them.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    return hWndCtrl && ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The sender is taken from the header, not from the id in wParam. A null header counts as not
    // handled.
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    return pHdr && ReflectToChild(pHdr->hwndFrom, WM_NOTIFY, wParam, lParam, pResult);
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Once the control has drawn the item, Default() must not run as well, so the method returns
    // at once.
    if (lpDrawItemStruct && ReflectToChild(lpDrawItemStruct->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(nIDCtl),
                                           reinterpret_cast<LPARAM>(lpDrawItemStruct), nullptr))
        return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // Unlike the drawing structure, this one holds no window handle, so the control is looked up
    // by its id. If there is none, Default() takes over.
    HWND hWndCtrl = ::GetDlgItem(m_hWnd, nIDCtl);
    if (hWndCtrl && ReflectToChild(hWndCtrl, WM_MEASUREITEM, static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(lpMeasureItemStruct), nullptr))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    LRESULT lResult = 0;
    // The control's brush comes back through lResult. It still belongs to the control
    // (CColorStatic returns its member brush), so the receiver must not delete it.
    if (pWnd && ReflectToChild(pWnd->m_hWnd, WM_CTLCOLORMSGBOX + nCtlColor, reinterpret_cast<WPARAM>(pDC),
                               reinterpret_cast<LPARAM>(pWnd->m_hWnd), &lResult))
        return reinterpret_cast<HBRUSH>(lResult);
    return reinterpret_cast<HBRUSH>(Default());
}
