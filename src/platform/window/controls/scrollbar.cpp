// Window scroll bars: values per window and bar, the geometry of arrows, track and thumb, their
// painting in the non-client area, and mouse tracking that sends WM_HSCROLL/WM_VSCROLL.
#include "platform/window/controls/scrollbar.h"

#include <algorithm>
#include <map>

#include "platform/window/controls/control.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// Gives windows scroll bars that are drawn in their frame and are not windows themselves. Info
// keeps the values per window and bar, and LayoutBar turns them into rectangles that painting, hit
// testing and dragging share, so the drawn parts are the ones that react. FilterMouse starts
// tracking on a press and takes the mouse messages until the release, while a timer repeats arrow
// and page steps. Tracking only sends WM_HSCROLL or WM_VSCROLL: the thumb moves once the window
// answers with SetScrollInfo. InstallScrollBars has to run first to hook up painting and mouse.
constexpr UINT_PTR kRepeatTimer = 0xFFF1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

enum class Part { None, Arrow1, Page1, Thumb, Page2, Arrow2 };

// The one press in progress; a null hWnd means there is none. The part stays the one that was
// pressed, even when the pointer leaves it.
struct Tracking {
    HWND hWnd = nullptr;
    int nBar = SB_VERT;
    Part part = Part::None;
    int nGrabOffset = 0; // from the thumb's start to the pointer, along the bar
    CPoint ptLast;       // screen
};

std::map<HWND, SCROLLINFO[2]>& Values()
{
    // Allocated once and not deleted, so it stays usable while other static objects are destroyed
    // at exit.
    static auto* pValues = new std::map<HWND, SCROLLINFO[2]>;
    return *pValues;
}

Tracking& Track()
{
    static Tracking t;
    return t;
}

SCROLLINFO& Info(HWND hWnd, int nBar)
{
    // A window's first use creates both bars with range 0 to 100, page 0 and position 0. Map
    // entries don't move, so the returned reference survives the adding of other windows.
    auto [it, bNew] = Values().try_emplace(hWnd);
    if (bNew)
        for (SCROLLINFO& si : it->second) si = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
    return it->second[nBar == SB_HORZ ? 0 : 1];
}

// The last position that still shows a full page: range 0 to 99 with page 10 gives 90. The result
// is at least nMin, which callers need for clamping.
int MaxPos(const SCROLLINFO& si) { return std::max(si.nMin, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0)); }

DWORD BarStyle(int nBar) { return nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// The bar in window coordinates, empty without it.
CRect BarInWindow(const CWindowRecord* pRec, int nBar)
{
    if (!(pRec->dwStyle & BarStyle(nBar))) return CRect();
    const CRect rcClient = pRec->GetClientInWindow();
    // The bars lie just outside the client area. With both shown, the corner between them belongs
    // to neither.
    if (nBar == SB_VERT) return CRect(rcClient.right, rcClient.top, rcClient.right + GetSystemMetrics(SM_CXVSCROLL), rcClient.bottom);
    return CRect(rcClient.left, rcClient.bottom, rcClient.right, rcClient.bottom + GetSystemMetrics(SM_CYHSCROLL));
}

// Parts along the bar: lengths measured on the bar's own axis.
struct Layout {
    CRect rcBar, rcArrow1, rcArrow2, rcThumb;
};

Layout LayoutBar(HWND hWnd, const CRect& rcBar, int nBar)
{
    Layout l{rcBar, rcBar, rcBar, CRect()};
    const bool bVert = nBar == SB_VERT;
    const int nLength = bVert ? rcBar.Height() : rcBar.Width();
    // Arrows are square until the bar gets too short for two of them, then they share it: a bar 17
    // wide and 20 long gets arrows of 10.
    const int nArrow = std::min(bVert ? rcBar.Width() : rcBar.Height(), nLength / 2);
    if (bVert) {
        l.rcArrow1.bottom = rcBar.top + nArrow;
        l.rcArrow2.top = rcBar.bottom - nArrow;
    } else {
        l.rcArrow1.right = rcBar.left + nArrow;
        l.rcArrow2.left = rcBar.right - nArrow;
    }
    const SCROLLINFO& si = Info(hWnd, nBar);
    const int nTrack = nLength - 2 * nArrow, nRange = si.nMax - si.nMin + 1;
    // An empty thumb rectangle is the sign for "nothing to scroll" that PartAt and PaintBar check.
    if (nRange <= 0 || nTrack <= 0 || static_cast<int>(si.nPage) >= nRange) return l;
    // The thumb takes the page's share of the track: page 10 of 100 on a track of 200 gives 20.
    // Without a page it has a fixed size, and it is at least 8 long if the track allows.
    int nThumb = si.nPage ? nTrack * static_cast<int>(si.nPage) / nRange : GetSystemMetrics(SM_CYVTHUMB);
    nThumb = std::min(nTrack, std::max(nThumb, 8));
    const int nSpan = MaxPos(si) - si.nMin;
    // Scales the position to the track left free by the thumb. Position 45 of 0 to 90, with 180
    // pixels free, puts it at 90.
    const int nThumbPos = nSpan > 0 ? (si.nPos - si.nMin) * (nTrack - nThumb) / nSpan : 0;
    l.rcThumb = rcBar;
    if (bVert) {
        l.rcThumb.top = l.rcArrow1.bottom + nThumbPos;
        l.rcThumb.bottom = l.rcThumb.top + nThumb;
    } else {
        l.rcThumb.left = l.rcArrow1.right + nThumbPos;
        l.rcThumb.right = l.rcThumb.left + nThumb;
    }
    return l;
}

// Moves the bar from window to screen coordinates, the ones in which the pointer is tracked. A
// missing window or hidden bar yields an empty layout, in which PartAt finds nothing.
Layout ScreenLayout(HWND hWnd, int nBar)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return Layout{};
    CRect rcBar = BarInWindow(pRec, nBar);
    if (rcBar.IsRectEmpty()) return Layout{};
    CRect rcWindow;
    GetWindowRect(hWnd, &rcWindow);
    rcBar.OffsetRect(rcWindow.left, rcWindow.top);
    return LayoutBar(hWnd, rcBar, nBar);
}

Part PartAt(const Layout& l, CPoint pt, int nBar)
{
    if (!l.rcBar.PtInRect(pt)) return Part::None;
    if (l.rcArrow1.PtInRect(pt)) return Part::Arrow1;
    if (l.rcArrow2.PtInRect(pt)) return Part::Arrow2;
    // Without a thumb the track has no page areas, though the arrows tested above still answer.
    if (l.rcThumb.IsRectEmpty()) return Part::None;
    if (l.rcThumb.PtInRect(pt)) return Part::Thumb;
    const bool bBefore = nBar == SB_VERT ? pt.y < l.rcThumb.top : pt.x < l.rcThumb.left;
    return bBefore ? Part::Page1 : Part::Page2;
}

void SendScroll(HWND hWnd, int nBar, UINT nCode, int nPos)
{
    // The message has 16 bits for the position, so 70000 arrives as 4464. During a drag,
    // GetScrollInfo with SIF_TRACKPOS gives the full value.
    SendMessage(hWnd, nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKELONG(static_cast<WORD>(nCode), static_cast<WORD>(nPos)), 0);
}

UINT CodeOf(Part part)
{
    switch (part) {
    case Part::Arrow1: return SB_LINEUP;
    case Part::Arrow2: return SB_LINEDOWN;
    case Part::Page1: return SB_PAGEUP;
    default: return SB_PAGEDOWN;
    }
}

// Arrows repeat while held; a page click repeats while the pointer stays on its side of the thumb.
void RepeatStep(HWND, UINT, UINT_PTR, DWORD)
{
    Tracking& t = Track();
    if (!t.hWnd || t.part == Part::Thumb || !IsWindow(t.hWnd)) return;
    // Replaces the longer first delay by the short repeat interval. It comes before the send,
    // whose handler may destroy the window.
    SetTimer(t.hWnd, kRepeatTimer, kRepeatMs, RepeatStep);
    // The layout is computed anew each time because every step may have moved the thumb; once it
    // reaches the pointer, page steps pause.
    if (PartAt(ScreenLayout(t.hWnd, t.nBar), t.ptLast, t.nBar) == t.part) SendScroll(t.hWnd, t.nBar, CodeOf(t.part), 0);
}

int TrackPosFor(const Tracking& t, CPoint pt)
{
    const Layout l = ScreenLayout(t.hWnd, t.nBar);
    const SCROLLINFO& si = Info(t.hWnd, t.nBar);
    const bool bVert = t.nBar == SB_VERT;
    const int nTrackStart = bVert ? l.rcArrow1.bottom : l.rcArrow1.right;
    const int nTrack = (bVert ? l.rcArrow2.top : l.rcArrow2.left) - nTrackStart;
    const int nThumb = bVert ? l.rcThumb.Height() : l.rcThumb.Width();
    const int nFree = nTrack - nThumb;
    if (nFree <= 0) return si.nPos;
    // Taking off the grab offset keeps the grabbed point of the thumb under the pointer; otherwise
    // its start would jump there.
    const int nAt = std::clamp((bVert ? pt.y : pt.x) - t.nGrabOffset - nTrackStart, 0, nFree);
    // The reverse of LayoutBar's scaling, rounded to the nearest position: with 180 pixels free
    // and positions 0 to 90, pixel 91 gives 46.
    return si.nMin + (nAt * (MaxPos(si) - si.nMin) + nFree / 2) / nFree;
}

// The bars belong to the non-client area, which redrawing the client area would not touch.
void Repaint(HWND hWnd) { SendMessage(hWnd, WM_NCPAINT, 1, 0); }

void EndTracking(CPoint pt)
{
    // Copied and cleared before anything is sent, so that tracking started by a handler isn't
    // wiped out afterwards.
    Tracking t = Track();
    Track() = Tracking{};
    KillTimer(t.hWnd, kRepeatTimer);
    if (GetCapture() == t.hWnd) ReleaseCapture();
    if (t.part == Part::Thumb) {
        const int nPos = TrackPosFor(t, pt);
        Info(t.hWnd, t.nBar).nTrackPos = nPos;
        SendScroll(t.hWnd, t.nBar, SB_THUMBPOSITION, nPos);
    }
    // Each message may lead the window to destroy itself, hence the new test before each further
    // step.
    if (IsWindow(t.hWnd)) SendScroll(t.hWnd, t.nBar, SB_ENDSCROLL, 0);
    if (IsWindow(t.hWnd)) Repaint(t.hWnd);
}

bool StartTracking(HWND hWnd, CPoint pt)
{
    for (int nBar : {SB_VERT, SB_HORZ}) {
        const Layout l = ScreenLayout(hWnd, nBar);
        const Part part = PartAt(l, pt, nBar);
        if (part == Part::None) {
            if (l.rcBar.PtInRect(pt)) return true; // a bar without room to scroll swallows the click
            continue;
        }
        Tracking& t = Track();
        t = Tracking{hWnd, nBar, part, 0, pt};
        SetCapture(hWnd);
        if (part == Part::Thumb) {
            t.nGrabOffset = nBar == SB_VERT ? pt.y - l.rcThumb.top : pt.x - l.rcThumb.left;
            // Starting from the current position means that a press without a real move sends no
            // SB_THUMBTRACK.
            Info(hWnd, nBar).nTrackPos = Info(hWnd, nBar).nPos;
        } else {
            // The first step goes out at once; the timer then waits longer than between repeats,
            // so a short click scrolls one step.
            SendScroll(hWnd, nBar, CodeOf(part), 0);
            SetTimer(hWnd, kRepeatTimer, kFirstRepeatMs, RepeatStep);
        }
        Repaint(hWnd);
        return true;
    }
    return false;
}

CPoint ScreenPointOf(const MSG& msg)
{
    // The coordinates are signed: left of the client area the word 0xFFFB means -5, not 65531.
    CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
    ClientToScreen(msg.hwnd, &pt);
    return pt;
}

// Mouse messages on a window's scroll bars, or while one is tracked, go to the bars instead of the
// window.
bool FilterMouse(const MSG& msg)
{
    const bool bDown = msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK;
    if (!bDown && msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP) return false;
    Tracking& t = Track();
    const CPoint pt = ScreenPointOf(msg);
    if (t.hWnd && msg.hwnd == t.hWnd) {
        t.ptLast = pt;
        if (msg.message == WM_LBUTTONUP) EndTracking(pt);
        else if (msg.message == WM_MOUSEMOVE && t.part == Part::Thumb) {
            const int nPos = TrackPosFor(t, pt);
            // Several pixels can map to one position, so the window hears only of real changes.
            if (nPos != Info(t.hWnd, t.nBar).nTrackPos) {
                Info(t.hWnd, t.nBar).nTrackPos = nPos;
                SendScroll(t.hWnd, t.nBar, SB_THUMBTRACK, nPos);
            }
        }
        return true;
    }
    if (!bDown) return false;
    CWindowRecord* pRec = LookupWindow(msg.hwnd);
    if (!pRec || !(pRec->dwStyle & (WS_VSCROLL | WS_HSCROLL))) return false;
    CPoint ptClient(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
    CRect rcClient;
    GetClientRect(msg.hwnd, &rcClient);
    // Presses inside the client area go on to the window, since its bars lie outside.
    return !rcClient.PtInRect(ptClient) && StartTracking(msg.hwnd, pt);
}

void FillTriangle(CDC& dc, const CRect& rc, Part part, int nBar, COLORREF cr)
{
    // A 16 by 16 arrow button gives n = 4, drawn as lines of 1, 3, 5 and 7 pixels.
    const int n = std::max(2, std::min(rc.Width(), rc.Height()) / 4);
    const CPoint c = rc.CenterPoint();
    const bool bForward = part == Part::Arrow2;
    for (int i = 0; i < n; ++i) {
        // The tip (i = 0) points away from the track: up or left for the first arrow.
        const int nAlong = bForward ? n / 2 - i : i - n / 2, nHalf = i;
        if (nBar == SB_VERT) dc.FillSolidRect(c.x - nHalf, c.y + nAlong, 2 * nHalf + 1, 1, cr);
        else dc.FillSolidRect(c.x + nAlong, c.y - nHalf, 1, 2 * nHalf + 1, cr);
    }
}

void PaintBar(HWND hWnd, CDC& dc, const RECT& rcBarInDc, int nBar)
{
    if (CRect(rcBarInDc).IsRectEmpty()) return;
    const Layout l = LayoutBar(hWnd, rcBarInDc, nBar);
    const Tracking& t = Track();
    const bool bTrackingThis = t.hWnd == hWnd && t.nBar == nBar;
    dc.FillSolidRect(&l.rcBar, GetSysColor(COLOR_SCROLLBAR));
    // Affects just the arrows' colour: they turn grey when the window is disabled or has nothing
    // to scroll.
    const bool bEnabled = !l.rcThumb.IsRectEmpty() && IsWindowEnabled(hWnd);
    for (Part part : {Part::Arrow1, Part::Arrow2}) {
        const CRect& rc = part == Part::Arrow1 ? l.rcArrow1 : l.rcArrow2;
        dc.FillSolidRect(&rc, GetSysColor(COLOR_3DFACE));
        DrawButtonFrame(dc, rc, bTrackingThis && t.part == part);
        FillTriangle(dc, rc, part, nBar, GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    }
    if (l.rcThumb.IsRectEmpty()) return;
    dc.FillSolidRect(&l.rcThumb, GetSysColor(COLOR_3DFACE));
    DrawButtonFrame(dc, l.rcThumb, false);
}

void PaintBars(HWND hWnd, CDC& dc, const RECT& rcVert, const RECT& rcHorz)
{
    PaintBar(hWnd, dc, rcVert, SB_VERT);
    PaintBar(hWnd, dc, rcHorz, SB_HORZ);
}

} // namespace

void InstallScrollBars()
{
    Values().clear(); // handles of an earlier desktop may come back
    Track() = Tracking{};
    SetScrollBarPainter(PaintBars);
    SetMouseMessageFilter(FilterMouse);
}

int SetScrollInfo(HWND hWnd, int nBar, const SCROLLINFO* pInfo, BOOL bRedraw)
{
    if (!IsWindow(hWnd) || !pInfo || (nBar != SB_HORZ && nBar != SB_VERT)) return 0;
    SCROLLINFO& si = Info(hWnd, nBar);
    if (pInfo->fMask & SIF_RANGE) {
        si.nMin = pInfo->nMin;
        si.nMax = std::max(pInfo->nMin, pInfo->nMax);
    }
    // Comes after the range, whose length limits the page; the position follows last because its
    // limit depends on both.
    if (pInfo->fMask & SIF_PAGE) si.nPage = std::min(pInfo->nPage, static_cast<UINT>(si.nMax - si.nMin + 1));
    if (pInfo->fMask & SIF_POS) si.nPos = pInfo->nPos;
    // Runs even without SIF_POS, so a smaller range or larger page pulls the position back: with 0
    // to 99 and page 10, 95 becomes 90.
    si.nPos = std::clamp(si.nPos, si.nMin, MaxPos(si));
    if (bRedraw) Repaint(hWnd);
    return si.nPos;
}

BOOL GetScrollInfo(HWND hWnd, int nBar, SCROLLINFO* pInfo)
{
    if (!IsWindow(hWnd) || !pInfo || (nBar != SB_HORZ && nBar != SB_VERT)) return FALSE;
    const SCROLLINFO& si = Info(hWnd, nBar);
    if (pInfo->fMask & SIF_RANGE) {
        pInfo->nMin = si.nMin;
        pInfo->nMax = si.nMax;
    }
    if (pInfo->fMask & SIF_PAGE) pInfo->nPage = si.nPage;
    if (pInfo->fMask & SIF_POS) pInfo->nPos = si.nPos;
    // Outside a thumb drag in this window the tracked position is simply the current one.
    if (pInfo->fMask & SIF_TRACKPOS) pInfo->nTrackPos = Track().hWnd == hWnd && Track().part == Part::Thumb ? si.nTrackPos : si.nPos;
    return TRUE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw)
{
    const int nOld = GetScrollPos(hWnd, nBar);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return nOld;
}

int GetScrollPos(HWND hWnd, int nBar)
{
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, nBar, &si) ? si.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMin, int nMax, BOOL bRedraw)
{
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, nMin, nMax, 0, 0, 0};
    // The comma drops the position returned by SetScrollInfo, which may be 0, so that a live
    // window yields TRUE.
    return IsWindow(hWnd) && (SetScrollInfo(hWnd, nBar, &si, bRedraw), TRUE);
}

BOOL GetScrollRange(HWND hWnd, int nBar, int* pnMin, int* pnMax)
{
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hWnd, nBar, &si)) return FALSE;
    if (pnMin) *pnMin = si.nMin;
    if (pnMax) *pnMax = si.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int nBar, BOOL bShow)
{
    if (!IsWindow(hWnd)) return FALSE;
    const DWORD dwBits = nBar == SB_BOTH ? WS_HSCROLL | WS_VSCROLL : nBar == SB_HORZ ? WS_HSCROLL : nBar == SB_VERT ? WS_VSCROLL : 0;
    const DWORD dwStyle = static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
    const DWORD dwNew = bShow ? dwStyle | dwBits : dwStyle & ~dwBits;
    // Without a change no WM_SIZE goes out, so a size handler may call this again with the same
    // choice and not loop.
    if (dwNew == dwStyle) return TRUE;
    SetWindowLongPtr(hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwNew));
    // Changing the style alone leaves the frame as it was; SWP_FRAMECHANGED has the client area
    // worked out again.
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The window keeps its size, but its client area changed: WM_SIZE tells it the new one.
    CRect rcClient;
    if (IsWindow(hWnd) && GetClientRect(hWnd, &rcClient))
        SendMessage(hWnd, WM_SIZE, (dwNew & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(rcClient.Width()), static_cast<WORD>(rcClient.Height())));
    return TRUE;
}

BOOL GetScrollBarParts(HWND hWnd, int nBar, CScrollBarParts* pParts)
{
    if (!pParts) return FALSE;
    const Layout l = ScreenLayout(hWnd, nBar);
    *pParts = CScrollBarParts{l.rcBar, l.rcArrow1, l.rcArrow2, l.rcThumb};
    // The rectangles are in screen coordinates. FALSE means the bar isn't there, and the parts are
    // then empty.
    return !l.rcBar.IsRectEmpty();
}
