// The game view: scroll sizes, scroll bars, scrolling within the limits, fitting the frame to the
// picture and the frame's largest size.
#include <gtest/gtest.h>

#include "gameviewtest.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "votest.h"

namespace {

// The headless work area is the 1280 x 800 screen less a 40-pixel strip; bars are 16 pixels.
const CSize kWork(1280, 760);
constexpr int kBar = 16;

TEST(GameViewSizes, ZeroPageAndLineSizesDefaultToTenths)
{
    // A zero page becomes a tenth of the total and a zero line a tenth of the page, each axis on
    // its own. In the second row the total loses its sign, the page height becomes 600 / 10 = 60,
    // and the given 100 and 5 stay. Integer division turns a total of 9 into a page and a line of
    // 0.
    struct Case {
        CSize total, page, line;
        CSize expectedTotal, expectedPage, expectedLine;
    } cases[] = {
        {{800, 600}, {}, {}, {800, 600}, {80, 60}, {8, 6}},
        {{800, -600}, {100, 0}, {0, 5}, {800, 600}, {100, 60}, {10, 5}},
        {{9, 9}, {}, {}, {9, 9}, {0, 0}, {0, 0}},
    };
    // This view has no window and no document, so sizes must be settable and readable before
    // creation.
    CGameView view;
    for (const Case& c : cases) {
        view.SetScrollSizes(c.total, c.page, c.line);
        EXPECT_EQ(view.GetTotalSize(), c.expectedTotal);
        EXPECT_EQ(view.GetPageSize(), c.expectedPage);
        EXPECT_EQ(view.GetLineSize(), c.expectedLine);
    }
    CSize sizeWorld;
    view.GetWorldSize(&sizeWorld);
    EXPECT_EQ(sizeWorld, CSize(640, 480)); // without a background
}

using GameView = CGameViewTest;

TEST_F(GameView, BackgroundWaitsForTheInitialUpdate)
{
    SetUpFrame(CSize(300, 200), nullptr, nullptr, false);
    // The document accepts the picture, hence TRUE, but the view takes no back buffer and the
    // frame keeps its size until the initial update has run.
    EXPECT_TRUE(ShowPicture(CSize(500, 400)));
    EXPECT_EQ(m_pView->GetBackBuffer(), nullptr);
    EXPECT_EQ(FrameSize(), CSize(300, 200));
    m_pView->OnInitialUpdate(); // takes the registered picture
    ASSERT_NE(m_pView->GetBackBuffer(), nullptr);
    EXPECT_EQ(FrameSize(), CSize(500, 400));
}

TEST_F(GameView, PictureOfTheClientSizeNeedsNoBars)
{
    SetUpFrame(CSize(778, 552));
    ASSERT_TRUE(ShowPicture(CSize(778, 552)));
    EXPECT_EQ(FrameSize(), CSize(778, 552));
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    EXPECT_EQ(Origin(), CPoint(0, 0));
    EXPECT_FALSE(m_pView->NeedsScrolling());
    // The last pixel of the client area proves that the picture reaches the far corner. The screen
    // holds red in bits 16 to 23 while a COLORREF has it in the lowest byte, so the expected value
    // is put together anew and the top byte is masked off.
    EXPECT_EQ(m_driver.ShownPixel(m_pView->GetSafeHwnd(), CPoint(777, 551)) & 0xFFFFFF,
              static_cast<DWORD>((GetRValue(VoTestColor(1)) << 16) | (GetGValue(VoTestColor(1)) << 8) |
                                 GetBValue(VoTestColor(1))));
}

TEST_F(GameView, FrameFitsThePictureWithinTheWorkArea)
{
    // The pictures follow each other on one frame, so each fit must also undo the bars and the
    // size of the one before. For 2000 x 300 the width stops at 1280 and the horizontal bar adds
    // 16 below, giving a frame of 1280 x 316 whose client keeps the full 300 rows.
    struct Case {
        CSize picture, frame, client;
        bool bHorz, bVert;
    } cases[] = {
        {{500, 400}, {500, 400}, {500, 400}, false, false},
        {{200, 100}, {200, 100}, {200, 100}, false, false},
        {{2000, 300}, {1280, 300 + kBar}, {1280, 300}, true, false},
        {{400, 2000}, {400 + kBar, 760}, {400, 760}, false, true},
        {{2000, 1500}, kWork, {1280 - kBar, 760 - kBar}, true, true},
    };
    SetUpFrame(CSize(300, 200));
    for (const Case& c : cases) {
        ASSERT_TRUE(ShowPicture(c.picture));
        EXPECT_EQ(FrameSize(), c.frame) << c.picture.cx << "x" << c.picture.cy;
        EXPECT_EQ(ViewClientSize(), c.client) << c.picture.cx << "x" << c.picture.cy;
        EXPECT_EQ(HasBar(WS_HSCROLL), c.bHorz);
        EXPECT_EQ(HasBar(WS_VSCROLL), c.bVert);
    }
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    m_pView->GetScrollInfo(SB_VERT, &si);
    // These values belong to the last picture, 1500 high. The range includes both ends, so it
    // stops at 1499; with a page of 744 the furthest position is 1499 - 744 + 1 = 756.
    EXPECT_EQ(si.nMax, 1499);
    EXPECT_EQ(si.nPage, 760u - kBar);
}

TEST_F(GameView, BarsAppearOnlyWhereTheWorldExceedsTheClient)
{
    SetUpFrame(CSize(400, 300));
    ASSERT_TRUE(ShowPicture(CSize(400, 300)));
    // One bar can bring on the other. At 400 x 290 the height falls short, the vertical bar leaves
    // 384 of the 400 columns, and so the horizontal bar appears too. At 450 x 290 the width first
    // goes back to 400, which ends in the same state.
    struct Case {
        CSize frame;
        bool bHorz, bVert;
        CSize frameAfter;
    } cases[] = {
        {{400, 300}, false, false, {400, 300}},
        {{400, 290}, true, true, {400, 290}}, // the vertical bar takes the width the picture needs
        {{390, 300}, true, true, {390, 300}}, // and the horizontal one the height
        {{450, 290}, true, true, {400, 290}}, // wider than the picture: back to the largest frame
        {{450, 350}, false, false, {400, 300}},
    };
    for (const Case& c : cases) {
        ResizeFrame(c.frame);
        EXPECT_EQ(HasBar(WS_HSCROLL), c.bHorz) << c.frame.cx << "x" << c.frame.cy;
        EXPECT_EQ(HasBar(WS_VSCROLL), c.bVert) << c.frame.cx << "x" << c.frame.cy;
        EXPECT_EQ(FrameSize(), c.frameAfter) << c.frame.cx << "x" << c.frame.cy;
    }
    // The request for a new layout is still set after ResizeFrame has run until idle; it waits for
    // the frame's own idle update.
    EXPECT_EQ(m_pFrame->m_nIdleFlags & idleLayout, idleLayout);
}

TEST_F(GameView, ScrollMessagesMoveTheOriginWithinTheLimits)
{
    SetUpFrame(CSize(300, 200));
    ASSERT_TRUE(ShowPicture(CSize(2000, 1500)));
    CPoint ptLimit;
    m_pView->GetScrollLimits(&ptLimit);
    // The limit is the world less the client area, and both bars have already taken 16 pixels from
    // the 1280 x 760 work area: 736 across and 756 down.
    ASSERT_EQ(ptLimit, CPoint(2000 - 1264, 1500 - 744));
    // The rows are one sequence, each starting where the last one ended. The default steps for a
    // height of 1500 are a page of 150 and a line of 15, so y goes 0, 15, 165; for a width of 2000
    // they are 200 and 20, so x goes 200, 180. A thumb position moves nothing, whereas tracking
    // goes straight to 400. Steps past an end stop at 0 or at the limit.
    struct Case {
        UINT nMsg, nCode, nPos;
        CPoint expected;
    } cases[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, {0, 15}},
        {WM_VSCROLL, SB_PAGEDOWN, 0, {0, 165}},
        {WM_VSCROLL, SB_THUMBPOSITION, 400, {0, 165}},
        {WM_VSCROLL, SB_THUMBTRACK, 400, {0, 400}},
        {WM_VSCROLL, SB_BOTTOM, 0, {0, 756}},
        {WM_VSCROLL, SB_LINEDOWN, 0, {0, 756}},
        {WM_VSCROLL, SB_ENDSCROLL, 0, {0, 756}},
        {WM_HSCROLL, SB_PAGERIGHT, 0, {200, 756}},
        {WM_HSCROLL, SB_LINELEFT, 0, {180, 756}},
        {WM_HSCROLL, SB_RIGHT, 0, {736, 756}},
        {WM_VSCROLL, SB_TOP, 0, {736, 0}},
        {WM_VSCROLL, SB_LINEUP, 0, {736, 0}},
    };
    for (const Case& c : cases) {
        // Scroll messages carry the code in the low word of wParam and the thumb position in the
        // high word.
        m_pView->SendMessage(c.nMsg, MAKELONG(static_cast<WORD>(c.nCode), static_cast<WORD>(c.nPos)), 0);
        EXPECT_EQ(Origin(), c.expected) << c.nMsg << " " << c.nCode;
        // Both bars are checked after each message, as a thumb that disagrees with the origin
        // would make the next drag jump.
        EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), c.expected.x);
        EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), c.expected.y);
    }
}

TEST_F(GameView, ScrollByClampsAndAnswersWhetherItMoved)
{
    SetUpFrame(CSize(300, 200));
    ASSERT_TRUE(ShowPicture(CSize(2000, 1500)));
    EXPECT_FALSE(m_pView->OnScrollBy(CSize(-5, -5)));
    EXPECT_TRUE(m_pView->OnScrollBy(CSize(100, 0), FALSE)); // only asks
    EXPECT_EQ(Origin(), CPoint(0, 0));
    // Each axis is clamped on its own: x stays at 0 and y stops at 756. Movement on one axis is
    // enough for the answer TRUE.
    EXPECT_TRUE(m_pView->OnScrollBy(CSize(-50, 100000)));
    EXPECT_EQ(Origin(), CPoint(0, 756));
    EXPECT_FALSE(m_pView->OnScrollBy(CSize(0, 1)));
    // A thumb position does not scroll, as in the message table, so the answer is FALSE even
    // though position 10 lies within the limits.
    EXPECT_EQ(m_pView->OnScroll(0xFF00 | SB_THUMBPOSITION, 10), FALSE);
}

TEST_F(GameView, ScrolledContentsShowTheWorldAtTheNewOrigin)
{
    SetUpFrame(CSize(300, 200));
    ASSERT_TRUE(ShowPicture(CSize(2000, 1500)));
    CVisualObjectList* pList = m_doc.CreateObjectList(VO_MAINVIEW_ID);
    pList->Add(NewObject(NewTestSprite(10, 10, 3), 800, 900, 0));
    m_pView->Refresh();
    // ScrollToPosition refuses where OnScrollBy clamps. The x of 790 exceeds 736, and the whole
    // call is dropped although y = 600 would be allowed.
    m_pView->ScrollToPosition(CPoint(790, 600)); // beyond the limit in x: not taken
    EXPECT_EQ(Origin(), CPoint(0, 0));
    m_pView->ScrollToPosition(CPoint(736, 756));
    m_driver.RunUntilIdle();
    const COLORREF cr = VoTestColor(3);
    const DWORD dwShown = (GetRValue(cr) << 16) | (GetGValue(cr) << 8) | GetBValue(cr);
    // The sprite stands at (800, 900) in the world. With the origin at (736, 756) it appears at
    // (64, 144) in the client area, and 5 more each way lands inside its 10 x 10 pixels.
    EXPECT_EQ(m_driver.ShownPixel(m_pView->GetSafeHwnd(), CPoint(64 + 5, 144 + 5)) & 0xFFFFFF, dwShown);
    EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), 736);
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 756);
}

TEST_F(GameView, ShrinkOnlyFitNeverGrowsTheFrame)
{
    SetUpFrame(CSize(300, 200));
    ASSERT_TRUE(ShowPicture(CSize(500, 400)));
    ResizeFrame(CSize(300, 200)); // both bars now
    // The picture is larger than the frame on both axes, so a fit that may only shrink has nothing
    // to do and leaves the bars. The same call with FALSE grows the frame to 500 x 400, and the
    // bars go.
    m_pView->ResizeParentToFit(TRUE);
    EXPECT_EQ(FrameSize(), CSize(300, 200));
    m_pView->ResizeParentToFit(FALSE);
    EXPECT_EQ(FrameSize(), CSize(500, 400));
    EXPECT_FALSE(HasBar(WS_HSCROLL) || HasBar(WS_VSCROLL));
}

TEST_F(GameView, MaxTrackSizeKeepsTheFrameInTheWorkArea)
{
    // For 1270 x 1000 the height is cut to 760 and the vertical bar makes the width 1270 + 16 =
    // 1286. That exceeds 1280, so both sides end at the work area.
    struct Case {
        CSize picture, expected;
    } cases[] = {
        {{500, 400}, {500, 400}},
        {{2000, 300}, {1280, 300 + kBar}},
        {{300, 1000}, {300 + kBar, 760}},
        {{1270, 1000}, kWork}, // the vertical bar narrows the picture, which then needs the other bar
        {{2000, 1500}, kWork},
    };
    SetUpFrame(CSize(300, 200));
    for (const Case& c : cases) {
        ASSERT_TRUE(ShowPicture(c.picture));
        CSize size;
        ASSERT_TRUE(m_pView->GetMaxTrackSize(&size));
        EXPECT_EQ(size, c.expected) << c.picture.cx << "x" << c.picture.cy;
    }
    m_pFrame->SetWindowPos(nullptr, 5000, 5000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CSize size;
    EXPECT_FALSE(m_pView->GetMaxTrackSize(&size)); // off the screen
    // The frame is brought back on screen first, so that the next FALSE comes from its being
    // minimised and not from its position.
    m_pFrame->SetWindowPos(nullptr, kFrameX, kFrameY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->ShowWindow(SW_MINIMIZE);
    EXPECT_FALSE(m_pView->GetMaxTrackSize(&size));
}

// A parent that lays the view out itself names the view's client area.
class CLayingOutFrame : public CGameFrame {
public:
    // The message's lParam points to the caller's rectangle, which is filled with a fixed 300 x
    // 200 whatever the real size. Every other message must go on to CGameFrame, or the frame would
    // lose its normal handling.
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (nMsg != WM_RECALCPARENT)
            return CGameFrame::WindowProc(nMsg, wParam, lParam);
        *reinterpret_cast<RECT*>(lParam) = CRect(0, 0, 300, 200);
        return TRUE;
    }
};

TEST_F(GameView, ParentRecalculationNamesTheClientArea)
{
    SetUpFrame(CSize(300, 200), nullptr, new CLayingOutFrame);
    ASSERT_TRUE(ShowPicture(CSize(316, 200))); // fits the real client, not the named one with bars
    // The named width of 300 is less than the 316 columns of the picture, so a horizontal bar is
    // needed. The named height counts as what is left beside the bars: were 16 taken from the 200,
    // a vertical bar would follow.
    EXPECT_TRUE(HasBar(WS_HSCROLL));
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    m_pView->GetScrollInfo(SB_HORZ, &si);
    EXPECT_EQ(si.nPage, 300u);
}

} // namespace
