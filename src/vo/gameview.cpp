// CGameView: the world and its scroll bars, scrolling, and fitting the frame to the picture.
#include "vo/gameview.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "graphics/dib.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/framework/frame.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowmetrics.h"
#include "vo/gameframe.h"

IMPLEMENT_DYNCREATE(CGameView, CVOWindow)

namespace {

// Scroll code of a direction that does not scroll.
constexpr UINT kNoScroll = 0xFF;
// Rounds of GetMaxTrackSize: taking the bars off the world part can call for the other bar.
constexpr int kMaxTrackRounds = 10;

// Width of a vertical bar, height of a horizontal one.
CSize BarSizes() { return CSize(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)); }

// Fills in zero components only: a world 640 wide gives a page of 64, and that page a line of 6.
CSize OrTenthOf(CSize size, CSize whole)
{
    return CSize(size.cx ? size.cx : whole.cx / 10, size.cy ? size.cy : whole.cy / 10);
}

CSize Smaller(CSize a, CSize b) { return CSize(std::min(a.cx, b.cx), std::min(a.cy, b.cy)); }

// Added in 64 bits, so that a large delta cannot overflow before it is clamped. nLimit must not be
// negative.
int ClampTo(int nOrigin, int nDelta, int nLimit)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(nOrigin) + nDelta, 0, nLimit));
}

// The origin one scroll code leads to in one direction.
int ScrolledTo(UINT nCode, UINT nPos, int nOrigin, int nPage, int nLine)
{
    switch (nCode) {
    case SB_LINEUP: return nOrigin - nLine;
    case SB_LINEDOWN: return nOrigin + nLine;
    case SB_PAGEUP: return nOrigin - nPage;
    case SB_PAGEDOWN: return nOrigin + nPage;
    // The thumb is followed while it is dragged, so its release (SB_THUMBPOSITION) falls to the
    // default and moves nothing more.
    case SB_THUMBTRACK: return static_cast<int>(nPos);
    case SB_TOP: return 0;
    // Beyond any world; OnScrollBy cuts it down to the scroll limit.
    case SB_BOTTOM: return INT_MAX;
    default: return nOrigin;
    }
}

// A span that reaches beyond the world moves back to end at its edge, or covers all of it.
void FitSpan(LONG& nNear, LONG& nFar, LONG nWorld)
{
    // With a world of 640, the span 100 to 700 becomes 40 to 640, while 0 to 800 becomes 0 to 640
    // and so loses length.
    if (nFar <= nWorld)
        return;
    nNear = std::max<LONG>(0, nWorld - (nFar - nNear));
    nFar = nWorld;
}

} // namespace

BOOL CGameView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CVOWindow::PreCreateWindow(cs))
        return FALSE;
    cs.style |= WS_CLIPCHILDREN;
    // Set after the base call, so that the application's class replaces whatever the base chose.
    if (LPCTSTR lpszClass = GetGameWindowClass())
        cs.lpszClass = lpszClass;
    return TRUE;
}

void CGameView::GetWorldSize(SIZE* pOut)
{
    CDIB* pBackground = GetBackground();
    *pOut = pBackground ? CSize(pBackground->GetWidth(), pBackground->GetHeight())
                        : CSize(GV_DEFAULTWORLDCX, GV_DEFAULTWORLDCY);
}

void CGameView::GetInitialOrigin(POINT* pOut) { *pOut = CPoint(0, 0); }

void CGameView::OnInitialUpdate()
{
    if (m_hMemDC)
        OnQueryNewPalette();
    CVOWindow::OnInitialUpdate();
    // Until now SetBackground returned without doing anything; the call below does that work once
    // the view is ready.
    m_bInitialUpdateDone = TRUE;
    if (CDIB* pBackground = GetBackground())
        SetBackground(pBackground);
}

BOOL CGameView::SetBackground(CDIB* pBackground)
{
    if (!m_bInitialUpdateDone)
        return TRUE;
    // The steps below build on each other: the frame's new size decides the client area, the
    // client area the view rectangle, and only then can the origin be set and the back buffer
    // composed.
    if (!CreateBackBuffer(pBackground))
        return FALSE;
    FitFrameToPicture(CSize(pBackground->GetWidth(), pBackground->GetHeight()));
    GetClientRect(&m_rcView);
    CPoint ptOrigin;
    GetInitialOrigin(&ptOrigin);
    SetOrigin(ptOrigin);
    SyncBarPositions();
    Compose(nullptr);
    Invalidate(TRUE);
    return TRUE;
}

void CGameView::FitFrameToPicture(CSize sizePicture)
{
    // A world narrower than the picture leaves room for a bar, but not more than the picture.
    CSize sizeWorld;
    GetWorldSize(&sizeWorld);
    const CSize sizeBar = BarSizes();
    // With a bar 17 wide and a picture of 640, a world of 600 counts as 617 and one of 630 as 640.
    if (sizeWorld.cx < sizePicture.cx)
        sizeWorld.cx = std::min(sizeWorld.cx + sizeBar.cx, sizePicture.cx);
    if (sizeWorld.cy < sizePicture.cy)
        sizeWorld.cy = std::min(sizeWorld.cy + sizeBar.cy, sizePicture.cy);
    // Keeps OnSize from fitting the view to the world while the frame is changing size below.
    m_bResizing = TRUE;
    SetRedraw(FALSE);
    SetScrollSizes(sizeWorld);
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    // The first call sizes the frame to the world, up to the largest size allowed; the second
    // takes off what is left over once the bars have been laid out.
    ResizeParentToFit(FALSE);
    ResizeParentToFit(TRUE);
    // The frame was sized for the world, but scrolling covers the whole picture.
    if (!(sizePicture == sizeWorld))
        SetScrollSizes(sizePicture);
    m_bResizing = FALSE;
    SetRedraw(TRUE);
}

void CGameView::SetScrollSizes(SIZE sizeTotal, SIZE sizePage, SIZE sizeLine)
{
    // Heights may come in negative; only their amount counts. The page is derived from the total
    // and the line from the page, so the order matters.
    m_totalSize = CSize(sizeTotal.cx, std::abs(sizeTotal.cy));
    m_pageSize = OrTenthOf(CSize(sizePage.cx, std::abs(sizePage.cy)), m_totalSize);
    m_lineSize = OrTenthOf(CSize(sizeLine.cx, std::abs(sizeLine.cy)), m_pageSize);
    if (m_hWnd)
        UpdateBars();
}

// The client area as it would be without bars: room taken by a visible bar is added back, so the
// result does not depend on which bars happen to be shown.
CSize CGameView::GetTrueClientSize() const
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const DWORD dwStyle = GetStyle();
    const CSize sizeBar = BarSizes();
    return CSize(rcClient.Width() + ((dwStyle & WS_VSCROLL) ? sizeBar.cx : 0),
                 rcClient.Height() + ((dwStyle & WS_HSCROLL) ? sizeBar.cy : 0));
}

// The width comes from the vertical bar, needed when the height does not fit, and the height from
// the horizontal one. Room that one bar takes from the other direction is not considered here;
// PlanBars does that.
CSize CGameView::GetBarsFor(CSize sizeClient) const
{
    const CSize sizeBar = BarSizes();
    return CSize(m_totalSize.cy > sizeClient.cy ? sizeBar.cx : 0, m_totalSize.cx > sizeClient.cx ? sizeBar.cy : 0);
}

BOOL CGameView::NeedsScrolling() const
{
    CRect rcClient;
    GetClientRect(&rcClient);
    return rcClient.Width() < m_totalSize.cx || rcClient.Height() < m_totalSize.cy;
}

void CGameView::UpdateBars()
{
    // Showing or hiding a bar changes the client area and so brings OnSize back here; the flag
    // stops that inner call.
    if (m_bInsideUpdate)
        return;
    m_bInsideUpdate = TRUE;
    LayOutBars();
    m_bInsideUpdate = FALSE;
}

void CGameView::LayOutBars()
{
    // A parent that lays the view out itself names the client area.
    CRect rcParent;
    CWnd* pParent = GetParent();
    const bool bCalcClient = !pParent || !pParent->SendMessage(WM_RECALCPARENT, 0, reinterpret_cast<LPARAM>(&rcParent));
    const CSize sizeClient = bCalcClient ? GetTrueClientSize() : rcParent.Size();
    const CSize sizeBar = BarSizes();
    // Too small to hold the bars and any content: both are hidden and the origin stays as it is.
    if (bCalcClient && (sizeClient.cx <= sizeBar.cx || sizeClient.cy <= sizeBar.cy)) {
        CRect rcClient;
        GetClientRect(&rcClient);
        if (!rcClient.IsRectEmpty())
            ShowScrollBar(SB_BOTH, FALSE);
        return;
    }
    const CBarLayout layout = PlanBars(sizeClient, bCalcClient);
    // The view scrolls to its permitted origin before the bars change.
    ScrollToPosition(layout.ptOrigin);
    SetBar(SB_HORZ, layout.bHorz, m_totalSize.cx, layout.sizeClient.cx, layout.sizeRange.cx);
    SetBar(SB_VERT, layout.bVert, m_totalSize.cy, layout.sizeClient.cy, layout.sizeRange.cy);
    // A new range or page can shift the thumb, so the positions are set again last.
    SyncBarPositions();
}

// Example with bars of 17: a world of 640 x 480 in a client of 640 x 400 has ranges 0 and 80. The
// vertical bar raises the horizontal range to 17, which calls for a horizontal bar too and raises
// the vertical range to 97. The client left is 623 x 383, and the origin is held to at most (17,
// 97).
CGameView::CBarLayout CGameView::PlanBars(CSize sizeClient, bool bCalcClient) const
{
    const CSize sizeBar = BarSizes();
    CBarLayout layout{sizeClient, m_totalSize - sizeClient, m_rcView.TopLeft()};
    // A bar takes its room from the client, so that the other direction has more to scroll.
    layout.bHorz = layout.sizeRange.cx > 0;
    if (!layout.bHorz)
        layout.ptOrigin.x = 0;
    else if (bCalcClient)
        layout.sizeRange.cy += sizeBar.cy;
    layout.bVert = layout.sizeRange.cy > 0;
    if (!layout.bVert)
        layout.ptOrigin.y = 0;
    else if (bCalcClient)
        layout.sizeRange.cx += sizeBar.cx;
    if (layout.bVert && !layout.bHorz && layout.sizeRange.cx > 0) {
        layout.bHorz = true;
        layout.sizeRange.cy += sizeBar.cy;
    }
    if (layout.sizeRange.cx > 0)
        layout.ptOrigin.x = std::min(layout.ptOrigin.x, layout.sizeRange.cx);
    if (layout.sizeRange.cy > 0)
        layout.ptOrigin.y = std::min(layout.ptOrigin.y, layout.sizeRange.cy);
    if (layout.bHorz)
        layout.sizeClient.cy -= sizeBar.cy;
    if (layout.bVert)
        layout.sizeClient.cx -= sizeBar.cx;
    return layout;
}

void CGameView::SetBar(int nBar, bool bNeeded, int nTotal, int nPage, int nRange)
{
    ShowScrollBar(nBar, bNeeded);
    if (!bNeeded)
        return;
    // With a page set, the thumb stops at maximum - page + 1: a total of 640 and a page of 623
    // give 639 - 623 + 1 = 17, the same as nRange. The fallback sets no page, so it takes nRange
    // as its end.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_PAGE | SIF_RANGE, 0, nTotal - 1, static_cast<UINT>(nPage), 0, 0};
    if (!SetScrollInfo(nBar, &si, TRUE))
        SetScrollRange(nBar, 0, nRange, TRUE);
}

void CGameView::SyncBarPositions()
{
    SetScrollPos(SB_HORZ, m_rcView.left);
    SetScrollPos(SB_VERT, m_rcView.top);
}

void CGameView::MoveOrigin(POINT pt)
{
    // The origin is read back after SetOrigin, so the pixels shift by the distance really moved.
    // They go the opposite way to the view.
    const CPoint ptOld = m_rcView.TopLeft();
    SetOrigin(pt);
    const CPoint ptNew = m_rcView.TopLeft();
    if (!(ptNew == ptOld))
        ScrollWindow(ptOld.x - ptNew.x, ptOld.y - ptNew.y);
}

void CGameView::ScrollToPosition(POINT pt)
{
    MoveOrigin(pt);
    SyncBarPositions();
}

// Both directions share one code, horizontal in the low byte and vertical in the high byte; the
// idle direction carries kNoScroll, which ScrolledTo answers with the old origin.
void CGameView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { OnScroll((kNoScroll << 8) | LOBYTE(nSBCode), nPos); }

void CGameView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { OnScroll((LOBYTE(nSBCode) << 8) | kNoScroll, nPos); }

BOOL CGameView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    const CPoint ptOld = m_rcView.TopLeft();
    const CPoint ptNew(ScrolledTo(LOBYTE(nScrollCode), nPos, ptOld.x, m_pageSize.cx, m_lineSize.cx),
                       ScrolledTo(HIBYTE(nScrollCode), nPos, ptOld.y, m_pageSize.cy, m_lineSize.cy));
    const BOOL bScrolled = OnScrollBy(ptNew - ptOld, bDoScroll);
    if (bScrolled && bDoScroll)
        UpdateWindow();
    return bScrolled;
}

// Returns whether the view moves, or would move when bDoScroll is FALSE. A step partly beyond the
// limit is shortened, and one that leads nowhere gives FALSE.
BOOL CGameView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    CPoint ptLimit;
    GetScrollLimits(&ptLimit);
    const CPoint ptOld = m_rcView.TopLeft();
    const CPoint ptNew(ClampTo(ptOld.x, sizeScroll.cx, ptLimit.x), ClampTo(ptOld.y, sizeScroll.cy, ptLimit.y));
    if (ptNew == ptOld)
        return FALSE;
    if (!bDoScroll)
        return TRUE;
    // The back buffer is recomposed for the new view before anything is shown.
    m_bScrolling = TRUE;
    MoveOrigin(ptNew);
    m_bScrolling = FALSE;
    InvalidateDirtyRects();
    if (ptNew.x != ptOld.x)
        SetScrollPos(SB_HORZ, m_rcView.left);
    if (ptNew.y != ptOld.y)
        SetScrollPos(SB_VERT, m_rcView.top);
    return TRUE;
}

void CGameView::InvalidateDirtyRects()
{
    for (const CRect& rcWorld : m_dirtyRects) {
        CRect rc = rcWorld;
        // From world to client coordinates: with the view at x = 100, a rectangle at 150 is drawn
        // at 50.
        rc.OffsetRect(-m_rcView.left, -m_rcView.top);
        InvalidateRect(&rc, FALSE);
    }
    ClearDirtyRects();
}

void CGameView::OnSize(UINT nType, int cx, int cy)
{
    // Skipped without a back buffer, and while FitFrameToPicture is sizing the frame itself.
    if (m_hMemDC && !m_bResizing)
        FitViewToWorld(cx, cy);
    MoveMovieOverClient();
    // CVOWindow's own fitting to the scroll limits is replaced by the fitting to the world.
    CView::OnSize(nType, cx, cy);
    // Comes last, since the fitting above may have moved the view or resized the frame.
    UpdateBars();
}

// Keeps the view's corner where it can, moves it back when the larger client would show space
// beyond the world, and shrinks the frame when the world does not fill the client.
void CGameView::FitViewToWorld(int cx, int cy)
{
    const CSize sizeClient(cx, cy);
    CRect rc(m_rcView.TopLeft(), sizeClient);
    FitSpan(rc.left, rc.right, m_totalSize.cx);
    FitSpan(rc.top, rc.bottom, m_totalSize.cy);
    const bool bChanged = !(rc == m_rcView);
    if (bChanged)
        SetViewRect(rc);
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // Nothing to shrink: the view is empty, or the world fills the client. If a maximised frame's
    // view rectangle changed, the frame is asked to keep its position when idle.
    if (rc.IsRectEmpty() || rc.Size() == sizeClient) {
        if (bChanged && pFrame->IsZoomed())
            pFrame->m_nIdleFlags |= idleMaxPosition;
        return;
    }
    // The world is smaller than the window: the frame shrinks to it. Refitting, rather than shrinking
    // by the difference, stays right when the shrinking takes the bars away.
    ResizeParentToFit(TRUE);
    pFrame->m_nIdleFlags |= idleLayout;
}

// GV_ADJUSTOUTSIDE grows a world-sized rectangle to the view's outer size with edge and bars. The
// other way adds only the view's own borders, leaving out the client edge, which GetInnerSize
// therefore counts as part of the inside.
void CGameView::CalcWindowRect(RECT* pClientRect, UINT nAdjustType)
{
    if (nAdjustType == GV_ADJUSTOUTSIDE)
        GrowOutside(pClientRect, GetTrueClientSize());
    else
        ::AdjustWindowRectEx(pClientRect, GetStyle(), FALSE, GetExStyle() & ~WS_EX_CLIENTEDGE);
}

void CGameView::GrowOutside(RECT* pRect, CSize sizeClient) const
{
    ::AdjustWindowRectEx(pRect, WS_CHILD, FALSE, GetExStyle());
    const CSize sizeBars = GetBarsFor(sizeClient);
    pRect->right += sizeBars.cx;
    pRect->bottom += sizeBars.cy;
}

// An empty rectangle passed through CalcWindowRect comes out as the borders alone; taking them off
// the window leaves client, bars and client edge.
CSize CGameView::GetInnerSize()
{
    CRect rcView;
    GetWindowRect(&rcView);
    CRect rcBorders;
    CalcWindowRect(&rcBorders);
    return rcView.Size() - rcBorders.Size();
}

// What the frame adds around the view's inner size, such as caption, borders and menu. There must
// be a parent frame; both callers check for it first.
CSize CGameView::GetFrameOverhead()
{
    CRect rcFrame;
    GetParentFrame()->GetWindowRect(&rcFrame);
    return rcFrame.Size() - GetInnerSize();
}

void CGameView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // When only shrinking, each direction takes the smaller of world and client: a world of 640 in
    // a client of 800 gives 640, one of 1000 stays at 800.
    const CSize sizeWorld = bShrinkOnly ? Smaller(m_totalSize, GetTrueClientSize()) : m_totalSize;
    CRect rc(CPoint(), sizeWorld);
    CalcWindowRect(&rc, GV_ADJUSTOUTSIDE);
    // The bars a clipped world needs must not make a shrinking view grow.
    const CSize sizeInner = bShrinkOnly ? Smaller(rc.Size(), GetInnerSize()) : rc.Size();
    CSize sizeFrame = sizeInner + GetFrameOverhead();
    // The window system does not hold a programmatic size to the tracking limits.
    CSize sizeMax;
    if (GetMaxTrackSize(&sizeMax))
        sizeFrame = Smaller(sizeFrame, sizeMax);
    pFrame->SetWindowPos(nullptr, 0, 0, sizeFrame.cx, sizeFrame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CGameView::GetMaxTrackSize(SIZE* pOut)
{
    CFrameWnd* pFrame = GetParentFrame();
    // The overhead is measured from the windows as they stand, which an iconic frame or one wholly
    // off the screen cannot provide.
    if (!pFrame || pFrame->IsIconic())
        return FALSE;
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    const CRect rcScreen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (!CRect().IntersectRect(rcFrame, rcScreen))
        return FALSE;
    const CSize sizeWork = GetDesktopWorkArea().Size();
    const CSize sizeOverhead = GetFrameOverhead();
    CSize sizePart = Smaller(m_totalSize, sizeWork);
    CSize sizeFrame;
    // Example with no client edge, bars of 17, a work area of 800 x 600, an overhead of 8 x 30 and
    // a world of 1000 x 560. The part 800 x 560 needs a horizontal bar, making the frame 808 x
    // 607. Cut to 792 x 553, it needs a vertical bar too: 817 x 600. Cut to 775 x 553, the frame
    // is 800 x 600 and the loop ends.
    for (int i = 0; i < kMaxTrackRounds; ++i) {
        CRect rc(CPoint(), sizePart);
        GrowOutside(&rc, sizePart);
        sizeFrame = rc.Size() + sizeOverhead;
        const CSize sizeExcess(std::max<LONG>(0, sizeFrame.cx - sizeWork.cx), std::max<LONG>(0, sizeFrame.cy - sizeWork.cy));
        if (sizeExcess == CSize())
            break;
        sizePart = sizePart - sizeExcess;
    }
    *pOut = sizeFrame;
    return TRUE;
}
