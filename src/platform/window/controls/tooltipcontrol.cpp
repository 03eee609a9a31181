// The "tooltips_class32" class: a pop-up that shows a tool's text after the pointer has rested on
// the tool for a while. The owner relays mouse messages (TTM_RELAYEVENT); callback texts are asked
// for with TTN_NEEDTEXT.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/sysmetrics.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/control.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kHideTimer = 2;
constexpr UINT kInitialMs = 500;
constexpr UINT kAutoPopMs = 5000;
constexpr int kPadding = 4;

// Relay finds the tool under the pointer and starts the show timer; WM_TIMER then leads to Show,
// which starts the hide timer, and from there to Hide. m_nCurrent indexes m_tools and outlives
// Hide, so a tip that has timed out stays away until the pointer leaves its tool.
class CToolTipControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Tool {
        UINT uFlags;
        HWND hwnd;
        UINT_PTR uId;
        CRect rc;
        bool bCallback;
        std::string strText;
    };
    int FindTool(HWND hwnd, UINT_PTR uId) const;
    int ToolAt(CPoint ptScreen) const;
    void Relay(const MSG& msg);
    std::string TextOf(const Tool& tool);
    void Show();
    void Hide();
    void Paint();

    std::vector<Tool> m_tools;
    int m_nCurrent = -1; // the tool under the pointer
    bool m_bShown = false;
    bool m_bActive = true;
    UINT m_nInitialMs = kInitialMs;
    UINT m_nAutoPopMs = kAutoPopMs;
    // In screen coordinates, as Show needs them to place the window.
    CPoint m_ptLast;
};

// A tool is identified by window and ID together, so different windows may use the same ID.
int CToolTipControl::FindTool(HWND hwnd, UINT_PTR uId) const
{
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].hwnd == hwnd && m_tools[i].uId == uId) return static_cast<int>(i);
    return -1;
}

// Compares in screen coordinates; where tools overlap, the one added first wins.
int CToolTipControl::ToolAt(CPoint ptScreen) const
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& t = m_tools[i];
        CRect rc;
        if (t.uFlags & TTF_IDISHWND) {
            // For these tools uId carries a window handle, and the rectangle is read afresh, so
            // the tool follows its window when that moves. Hidden windows are passed over.
            HWND hTool = HandleFromValue(t.uId);
            if (!IsWindowVisible(hTool)) continue;
            GetWindowRect(hTool, &rc);
        } else {
            rc = t.rc;
            // Treats the rectangle as two points and maps them from the client area of the tool's
            // window to the screen.
            MapWindowPoints(t.hwnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
        }
        if (rc.PtInRect(ptScreen)) return static_cast<int>(i);
    }
    return -1;
}

std::string CToolTipControl::TextOf(const Tool& tool)
{
    if (!tool.bCallback) return tool.strText;
    NMTTDISPINFO info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = tool.uId;
    info.hdr.code = TTN_NEEDTEXT;
    info.uFlags = tool.uFlags;
    // The answer is used right after this call, so the owner has to fill the structure before it
    // returns.
    SendMessage(tool.hwnd, WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&info));
    // Ends the text even if the owner filled the whole buffer. A pointer set in lpszText takes
    // precedence over szText.
    info.szText[sizeof(info.szText) - 1] = '\0';
    if (info.lpszText && info.lpszText != LPSTR_TEXTCALLBACK) return info.lpszText;
    return info.szText;
}

void CToolTipControl::Relay(const MSG& msg)
{
    if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST || !m_bActive) return;
    CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
    ClientToScreen(msg.hwnd, &pt);
    if (msg.message != WM_MOUSEMOVE) {
        Hide(); // a press ends the tip until the pointer moves to another tool
        return;
    }
    const int nTool = ToolAt(pt);
    // Stored before the early return below, so that movement within one tool still updates the
    // place where the tip will open.
    m_ptLast = pt;
    if (nTool == m_nCurrent) return;
    Hide();
    // Set after Hide has stopped the timers of the previous tool. With -1 no timer starts, and
    // entering a tool again counts as a change.
    m_nCurrent = nTool;
    if (nTool >= 0) SetTimer(m_hWnd, kShowTimer, m_nInitialMs, nullptr);
}

void CToolTipControl::Show()
{
    // Window timers repeat until killed, so this makes the delay run once.
    KillTimer(m_hWnd, kShowTimer);
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_tools.size())) return;
    const std::string strText = TextOf(m_tools[static_cast<size_t>(m_nCurrent)]);
    // A tool without text shows nothing and starts no hide timer.
    if (strText.empty()) return;
    // Paint reads the window text, so it has to be set before the window is shown.
    SetWindowText(m_hWnd, strText.c_str());
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    CRect rcText(0, 0, 0, 0);
    // DT_CALCRECT measures without drawing and widens the empty rectangle to fit the text; the
    // padding is added on both sides, matching Paint.
    dc.DrawText(strText.c_str(), -1, &rcText, DT_CALCRECT | DT_NOPREFIX);
    const CSize size(rcText.Width() + 2 * kPadding, rcText.Height() + 2 * kPadding);
    // Below the pointer, kept inside the work area.
    CRect rcWork;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    // With a work area ending at x = 1024, a tip 100 wide and the pointer at 1000, x becomes 924.
    // The outer max comes last, so a tip larger than the work area keeps its left and top edges
    // visible.
    const int x = std::max<int>(rcWork.left, std::min<int>(m_ptLast.x, rcWork.right - size.cx));
    const int y = std::max<int>(rcWork.top, std::min<int>(m_ptLast.y + 20, rcWork.bottom - size.cy));
    // SWP_NOACTIVATE leaves the active window as it is, so a tip does not interrupt typing.
    SetWindowPos(m_hWnd, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_bShown = true;
    NMHDR hdr{m_hWnd, m_tools[static_cast<size_t>(m_nCurrent)].uId, TTN_SHOW};
    SendMessage(m_tools[static_cast<size_t>(m_nCurrent)].hwnd, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
    SetTimer(m_hWnd, kHideTimer, m_nAutoPopMs, nullptr);
}

void CToolTipControl::Hide()
{
    // Both timers stop even when no tip is visible, which cancels one that is still waiting to
    // appear.
    KillTimer(m_hWnd, kShowTimer);
    KillTimer(m_hWnd, kHideTimer);
    if (!m_bShown) return;
    m_bShown = false;
    ShowWindow(m_hWnd, SW_HIDE);
}

LRESULT CToolTipControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    // Lets the mouse pass through the tip to a window of the same thread below it.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_TIMER:
        if (wParam == kShowTimer) Show();
        else if (wParam == kHideTimer) Hide();
        return 0;
    case TTM_ACTIVATE:
        m_bActive = wParam != 0;
        if (!m_bActive) Hide();
        return 0;
    case TTM_ADDTOOL: {
        const TOOLINFO* p = reinterpret_cast<const TOOLINFO*>(lParam);
        // Adding the same window and ID twice is refused and leaves the first tool unchanged.
        if (!p || FindTool(p->hwnd, p->uId) >= 0) return FALSE;
        const bool bCallback = p->lpszText == LPSTR_TEXTCALLBACK;
        // The text is copied. Callback and null texts are stored empty, since the callback marker
        // is not a string that could be read.
        m_tools.push_back(Tool{p->uFlags, p->hwnd, p->uId, CRect(p->rect), bCallback, bCallback || !p->lpszText ? "" : p->lpszText});
        return TRUE;
    }
    case TTM_DELTOOL:
    case TTM_UPDATETIPTEXT: {
        const TOOLINFO* p = reinterpret_cast<const TOOLINFO*>(lParam);
        const int i = p ? FindTool(p->hwnd, p->uId) : -1;
        if (i < 0) return 0;
        if (nMsg == TTM_UPDATETIPTEXT) {
            Tool& t = m_tools[static_cast<size_t>(i)];
            t.bCallback = p->lpszText == LPSTR_TEXTCALLBACK;
            t.strText = t.bCallback || !p->lpszText ? "" : p->lpszText;
            return 0;
        }
        if (i == m_nCurrent) Hide();
        m_tools.erase(m_tools.begin() + i);
        // Erasing shifts the later indexes, so the current tool is forgotten and found again by
        // the next relayed move.
        m_nCurrent = -1;
        return 0;
    }
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(m_tools.size());
    case TTM_RELAYEVENT:
        if (lParam) Relay(*reinterpret_cast<const MSG*>(lParam));
        return 0;
    case TTM_POP: Hide(); return 0;
    case TTM_SETDELAYTIME: {
        const UINT nMs = static_cast<UINT>(static_cast<short>(LOWORD(static_cast<WPARAM>(lParam))));
        // TTDT_AUTOMATIC changes the initial delay alone; the time a tip stays up has its own
        // code.
        if (wParam == TTDT_INITIAL || wParam == TTDT_AUTOMATIC) m_nInitialMs = nMs;
        if (wParam == TTDT_AUTOPOP) m_nAutoPopMs = nMs;
        return 0;
    }
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

void CToolTipControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    CRect rc = Client();
    dc->FillSolidRect(&rc, GetSysColor(COLOR_INFOBK));
    dc->Draw3dRect(&rc, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    rc.DeflateRect(kPadding, kPadding);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(COLOR_INFOTEXT));
    dc->DrawText(Text().c_str(), -1, &rc, DT_LEFT | DT_NOPREFIX);
}

} // namespace

LRESULT ToolTipWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CToolTipControl>(hWnd, nMsg, wParam, lParam);
}
