// CWnd's wrappers of the window functions.
#include <map>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"
#include "platform/window/system/wnd.h"

namespace {

// Font wrappers handed out by GetFont; they never own the font.
CFont* FontWrapper(HFONT hFont)
{
    // The map is allocated once and never freed, so the wrappers stay valid even while static
    // objects are destroyed at exit.
    static auto* pWrappers = new std::map<HFONT, std::unique_ptr<CFont>>;
    if (!hFont) return nullptr;
    // One wrapper is kept per handle value, so repeated calls return the same pointer. Later
    // insertions do not move the wrapper, because the map holds it through a unique_ptr.
    std::unique_ptr<CFont>& p = (*pWrappers)[hFont];
    if (!p) {
        p = std::make_unique<CFont>();
        p->m_hObject = hFont;
    }
    return p.get();
}

} // namespace

// For a window without a parent this gives the owner, as ::GetParent does. Like the other lookups
// here it goes through FromHandle, so the result may be a temporary wrapper that goes away with
// its window and must not be deleted.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
// This reads only the owner link, so unlike GetParent it never answers with the parent.
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(GetTopLevelWindow(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Returns the previous id, which SetWindowLongPtr read before storing the new one.
int CWnd::SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWL_ID, nID)); }
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
CWnd* CWnd::GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
// A null pWnd gives FALSE. The test covers all depths below this window, but not the window
// itself.
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd); }
CWnd* CWnd::ChildWindowFromPoint(POINT pt) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, pt)); }
CWnd* CWnd::WindowFromPoint(POINT pt) { return FromHandle(::WindowFromPoint(pt)); }
CWnd* CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    return FromHandle(::FindWindow(lpszClassName, lpszWindowName));
}

void CWnd::SendMessageToDescendants(UINT nMsg, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // Each child gets the message before its own descendants do, and siblings follow in list
    // order.
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        ::SendMessage(h, nMsg, wParam, lParam);
        // The handler may have destroyed the child, and FromHandle would then return null, so the
        // window is checked before the call through it. FromHandle also makes a wrapper for
        // children without an object, so the recursion reaches windows of every kind.
        if (bDeep && IsWindow(h)) FromHandle(h)->SendMessageToDescendants(nMsg, wParam, lParam, TRUE);
    }
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }

namespace {

// Bits are removed first and added second, so a bit named in both masks ends up set. Old 0x14 with
// remove 0x10 and add 0x01 gives 0x05.
BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD dwOld = static_cast<DWORD>(::GetWindowLongPtr(hWnd, nIndex)), dwNew = (dwOld & ~dwRemove) | dwAdd;
    // FALSE means the value already was as asked; nothing is stored and nFlags has no effect.
    if (dwOld == dwNew) return FALSE;
    ::SetWindowLongPtr(hWnd, nIndex, static_cast<LONG>(dwNew));
    // The fixed flags keep position, size, order and activation as they are, so the call serves
    // only to apply the caller's nFlags, such as SWP_FRAMECHANGED.
    if (nFlags) ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

} // namespace

// WS_VISIBLE cannot be switched this way, because SetWindowLongPtr keeps the current bit for
// GWL_STYLE.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags); }

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::SetWindowText(LPCTSTR lpszText) { ::SetWindowText(m_hWnd, lpszText); }

void CWnd::GetWindowText(CString& str) const
{
    const int n = ::GetWindowTextLength(m_hWnd);
    // The extra character is room for the terminator. A text of 5 needs a buffer of 6, and
    // CopyText then copies min(5, 6 - 1) = 5 characters.
    std::string s(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowText(m_hWnd, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    // Building from c_str() ends the text at the first null, so a window that delivers less than
    // the length it announced leaves no trailing zeros.
    str = CString(s.c_str());
}

int CWnd::GetWindowText(LPTSTR lpszBuffer, int nMax) const { return ::GetWindowText(m_hWnd, lpszBuffer, nMax); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

// A null pFont sends a null font handle. Only the handle is passed, not the CFont object.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? static_cast<HFONT>(*pFont) : nullptr), bRedraw);
}

// The wrapper comes from the shared map, so it may be a different object from the CFont given to
// SetFont, though it holds the same handle. It is null when the window reports no font.
CFont* CWnd::GetFont() const { return FontWrapper(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0))); }

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_SETICON, bBigIcon, reinterpret_cast<LPARAM>(hIcon)));
}

void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

void CWnd::GetWindowRect(RECT* pRect) const { ::GetWindowRect(m_hWnd, pRect); }
void CWnd::GetClientRect(RECT* pRect) const { ::GetClientRect(m_hWnd, pRect); }
void CWnd::ClientToScreen(POINT* pPoint) const { ::ClientToScreen(m_hWnd, pPoint); }
void CWnd::ScreenToClient(POINT* pPoint) const { ::ScreenToClient(m_hWnd, pPoint); }
// A RECT is laid out as two points, top left and bottom right, so it is mapped as an array of 2.
// The null window stands for the screen.
void CWnd::ClientToScreen(RECT* pRect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(pRect), 2); }
void CWnd::ScreenToClient(RECT* pRect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(pRect), 2); }
// A null pTo maps to screen coordinates. The rectangle is changed in place.
void CWnd::MapWindowPoints(CWnd* pTo, RECT* pRect) const
{
    ::MapWindowPoints(m_hWnd, pTo ? pTo->m_hWnd : nullptr, reinterpret_cast<POINT*>(pRect), 2);
}
void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint) { ::MoveWindow(m_hWnd, x, y, cx, cy, bRepaint); }
// The right and bottom edges become a size: left 20 and right 120 give a width of 100.
void CWnd::MoveWindow(const RECT* pRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, bRepaint);
}
// A null pWndInsertAfter passes a null handle, which is HWND_TOP in the Windows API. Callers that
// want the order left alone need SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
// The result tells whether the window was disabled before, not whether the call worked.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
BOOL CWnd::FlashWindow(BOOL bInvert) { return ::FlashWindow(m_hWnd, bInvert); }

// Centres over the owner (or parent, or the work area for a window without either).
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    CRect rc, rcOver;
    GetWindowRect(&rc);
    // Without an alternate, ::GetParent supplies the parent of a child or the owner of a top-level
    // window, and null if there is neither.
    HWND hOver = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    const bool bChild = (GetStyle() & WS_CHILD) != 0;
    // A child is placed in its parent's client coordinates, so the client rectangle is used; the
    // other cases work in screen coordinates. A hidden or minimized owner gives no useful place to
    // centre on, so the work area replaces it.
    if (bChild) ::GetClientRect(hOver, &rcOver);
    else if (hOver && ::IsWindowVisible(hOver) && !::IsIconic(hOver)) ::GetWindowRect(hOver, &rcOver);
    else SystemParametersInfo(SPI_GETWORKAREA, 0, &rcOver, 0);
    // Half the spare room goes on each side: over an area from 100 to 500, a window 200 wide gets
    // x = 100 + (400 - 200) / 2 = 200. Only the size of rc matters here, not its position.
    int x = rcOver.left + (rcOver.Width() - rc.Width()) / 2, y = rcOver.top + (rcOver.Height() - rc.Height()) / 2;
    if (!bChild) {
        CRect rcWork;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
        // The window is kept inside the work area. With an area from 0 to 1000 and a width of 300,
        // x = 900 becomes 700. If the window is wider than the area, the outer max wins and its
        // left edge stays in view.
        x = std::max<int>(rcWork.left, std::min<int>(x, rcWork.right - rc.Width()));
        y = std::max<int>(rcWork.top, std::min<int>(y, rcWork.bottom - rc.Height()));
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The null rectangle stands for the whole client area.
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(const RECT* pRect, BOOL bErase) { ::InvalidateRect(m_hWnd, pRect, bErase); }
// A null pRgn is passed on as a null handle, since converting it through the pointer would
// dereference null.
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) { ::InvalidateRgn(m_hWnd, pRgn ? static_cast<HRGN>(*pRgn) : nullptr, bErase); }
void CWnd::ValidateRect(const RECT* pRect) { ::ValidateRect(m_hWnd, pRect); }
void CWnd::ValidateRgn(CRgn* pRgn) { ::ValidateRgn(m_hWnd, pRgn ? static_cast<HRGN>(*pRgn) : nullptr); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(const RECT* pRect, CRgn* pRgn, UINT nFlags)
{
    return ::RedrawWindow(m_hWnd, pRect, pRgn ? static_cast<HRGN>(*pRgn) : nullptr, nFlags);
}
BOOL CWnd::GetUpdateRect(RECT* pRect, BOOL bErase) { return ::GetUpdateRect(m_hWnd, pRect, bErase); }
// A context from GetDC or GetWindowDC is to be given back through ReleaseDC on the same window.
CDC* CWnd::GetDC() { return ::GetDC(m_hWnd); }
CDC* CWnd::GetWindowDC() { return ::GetWindowDC(m_hWnd); }
int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC); }
// Each BeginPaint needs an EndPaint with the same PAINTSTRUCT.
CDC* CWnd::BeginPaint(PAINTSTRUCT* pPaint) { return ::BeginPaint(m_hWnd, pPaint); }
void CWnd::EndPaint(const PAINTSTRUCT* pPaint) { ::EndPaint(m_hWnd, pPaint); }
int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }
int CWnd::GetWindowRgn(HRGN hRgn) const { return ::GetWindowRgn(m_hWnd, hRgn); }
void CWnd::ScrollWindow(int dx, int dy, const RECT* pRect, const RECT* pClip) { ::ScrollWindow(m_hWnd, dx, dy, pRect, pClip); }

LRESULT CWnd::SendMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const { return ::SendMessage(m_hWnd, nMsg, wParam, lParam); }
BOOL CWnd::PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const { return ::PostMessage(m_hWnd, nMsg, wParam, lParam); }
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC pfnTimer) { return ::SetTimer(m_hWnd, nIDEvent, nElapse, pfnTimer); }
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
// The handle returned by the system call is wrapped, not this window's own, so the result can be
// null even when the call took effect. SetFocus and SetActiveWindow work the same way.
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
// This asks about the current holder, whichever window that is, and so needs no object; null means
// that there is none.
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
