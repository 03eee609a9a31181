#include "windowtestutil.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/rgn.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowmetrics.h"

namespace {

// What the backend shows for a colour reference (0x00RRGGBB).
DWORD Shown(COLORREF cr) { return (GetRValue(cr) << 16) | (GetGValue(cr) << 8) | GetBValue(cr); }

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Fills its whole client area with one colour on every paint and remembers the paints.
class CColourWnd : public CWnd {
public:
    explicit CColourWnd(COLORREF cr) : m_cr(cr) {}
    COLORREF m_cr;
    int m_nPaints = 0;
    int m_nErases = 0;
    CRect m_rcLastPaint;

protected:
    void OnPaint() override
    {
        PAINTSTRUCT ps;
        CDC* pDC = BeginPaint(&ps);
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, m_cr);
        EndPaint(&ps);
        ++m_nPaints;
        m_rcLastPaint = ps.rcPaint;
    }
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        ++m_nErases;
        return CWnd::OnEraseBkgnd(pDC);
    }
};

class WindowPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_top.CreateEx(0, TestClass(0), "top", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, 0));
    }
    DWORD At(CWnd& wnd, int x, int y) { return m_driver.ShownPixel(wnd.m_hWnd, CPoint(x, y)); }

    CUiDriver m_driver;
    CWnd m_top;
};

// Two overlapping siblings; the one created first is on top. The lower one is repainted alone: with
// clip-siblings it cannot draw over the upper one.
TEST_F(WindowPaint, SiblingsClipEachOtherWithClipSiblings)
{
    struct Case {
        DWORD dwLowerStyle;
        COLORREF crOverlapAfterRepaint;
    };
    for (const Case& c : {Case{WS_CLIPSIBLINGS, kRed}, Case{0, kBlue}}) {
        CColourWnd upper(kRed), lower(kBlue);
        ASSERT_TRUE(upper.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 60, 60), &m_top, 1));
        ASSERT_TRUE(lower.Create(nullptr, "", WS_CHILD | WS_VISIBLE | c.dwLowerStyle, CRect(40, 0, 100, 60), &m_top, 2));
        m_driver.RunUntilIdle();
        EXPECT_EQ(At(upper, 50, 10), Shown(kRed)) << c.dwLowerStyle;
        lower.Invalidate();
        m_driver.RunUntilIdle();
        EXPECT_EQ(At(upper, 50, 10), Shown(c.crOverlapAfterRepaint)) << c.dwLowerStyle;
        EXPECT_EQ(At(lower, 30, 10), Shown(kBlue));
    }
}

TEST_F(WindowPaint, ParentWithClipChildrenDoesNotPaintOverThem)
{
    CColourWnd parent(kGreen), child(kRed);
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 100, 100), &m_top, 1));
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 30), &parent, 2));
    m_driver.RunUntilIdle();
    parent.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    EXPECT_EQ(At(child, 5, 5), Shown(kRed));
    EXPECT_EQ(At(parent, 5, 5), Shown(kGreen));
}

// Invalidations merge into one update region; the paint DC is clipped to it, erasing only when asked.
TEST_F(WindowPaint, UpdateRegionMergesAndClipsThePaint)
{
    CColourWnd wnd(kRed);
    ASSERT_TRUE(wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_top, 1));
    m_driver.RunUntilIdle();
    wnd.m_cr = kBlue;
    wnd.m_nPaints = wnd.m_nErases = 0;
    CRect rcA(0, 0, 10, 10), rcB(20, 20, 30, 30), rcC(50, 50, 60, 60);
    wnd.InvalidateRect(&rcA, FALSE);
    wnd.InvalidateRect(&rcB, FALSE);
    wnd.InvalidateRect(&rcC, FALSE);
    wnd.ValidateRect(&rcC);
    m_driver.RunUntilIdle();
    EXPECT_EQ(wnd.m_nPaints, 1);
    EXPECT_EQ(wnd.m_nErases, 0);
    EXPECT_EQ(wnd.m_rcLastPaint, CRect(0, 0, 30, 30));
    EXPECT_EQ(At(wnd, 5, 5), Shown(kBlue));
    EXPECT_EQ(At(wnd, 25, 25), Shown(kBlue));
    EXPECT_EQ(At(wnd, 15, 15), Shown(kRed)); // between the two rectangles: not in the update region
    EXPECT_EQ(At(wnd, 55, 55), Shown(kRed)); // validated again
    wnd.Invalidate(TRUE);
    m_driver.RunUntilIdle();
    EXPECT_EQ(wnd.m_nErases, 1);
}

TEST_F(WindowPaint, OnlyChangedPixelsGoToTheBackend)
{
    CColourWnd wnd(kRed);
    ASSERT_TRUE(wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_top, 1));
    m_driver.RunUntilIdle();
    HWND hTopNative = m_top.m_hWnd;
    const auto* pNative = m_driver.Backend().FindWindow(LookupWindow(hTopNative)->pTop->nNative);
    const long long nBefore = pNative->nPresentedPixels;
    wnd.Invalidate(FALSE); // repainted in the same colour: nothing changes on screen
    m_driver.RunUntilIdle();
    EXPECT_EQ(pNative->nPresentedPixels, nBefore);
    wnd.m_cr = kBlue;
    CRect rc(10, 10, 14, 13);
    wnd.InvalidateRect(&rc, FALSE);
    m_driver.RunUntilIdle();
    EXPECT_EQ(pNative->nPresentedPixels - nBefore, 12);
}

TEST_F(WindowPaint, WindowRegionShapesPaintingAndHitTesting)
{
    CColourWnd wnd(kRed);
    ASSERT_TRUE(wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), &m_top, 1));
    HRGN hRgn = CreateEllipticRgn(0, 0, 40, 40);
    wnd.SetWindowRgn(hRgn, TRUE);
    m_driver.RunUntilIdle();
    EXPECT_EQ(At(wnd, 20, 20), Shown(kRed));
    EXPECT_EQ(At(wnd, 1, 1), Shown(kWhite)); // the parent's background shows in the corner
    EXPECT_EQ(WindowFromPoint(CPoint(101, 101)), m_top.m_hWnd);
    EXPECT_EQ(WindowFromPoint(CPoint(120, 120)), wnd.m_hWnd);
}

// Scrolling moves the pixels and invalidates only the uncovered strip.
TEST_F(WindowPaint, ScrollWindowMovesPixelsAndInvalidatesTheRest)
{
    CColourWnd wnd(kRed);
    ASSERT_TRUE(wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_top, 1));
    m_driver.RunUntilIdle();
    CDC* pDC = wnd.GetDC();
    pDC->FillSolidRect(0, 0, 100, 10, kBlue); // a blue band at the top
    wnd.ReleaseDC(pDC);
    wnd.m_cr = kGreen;
    wnd.ScrollWindow(0, 20);
    m_driver.RunUntilIdle();
    EXPECT_EQ(wnd.m_rcLastPaint, CRect(0, 0, 100, 20));
    EXPECT_EQ(At(wnd, 50, 25), Shown(kBlue));  // the band moved down by 20
    EXPECT_EQ(At(wnd, 50, 5), Shown(kGreen));  // the uncovered strip was repainted
    EXPECT_EQ(At(wnd, 50, 95), Shown(kRed));
}

TEST_F(WindowPaint, NonClientBordersAndScrollBarsShrinkTheClientArea)
{
    struct Case {
        DWORD dwStyle;
        DWORD dwExStyle;
        CSize szClient;
        int nInset; // border and edges on each side
    };
    const Case cases[] = {
        {0, 0, CSize(100, 50), 0},
        {WS_BORDER, 0, CSize(98, 48), 1},
        {0, WS_EX_CLIENTEDGE, CSize(96, 46), 2},
        {WS_BORDER | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, CSize(78, 28), 3},
    };
    for (const Case& c : cases) {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(c.dwExStyle, nullptr, "", WS_CHILD | c.dwStyle, CRect(5, 5, 105, 55), &m_top, 1));
        CRect rc;
        wnd.GetClientRect(&rc);
        EXPECT_EQ(rc.Size(), c.szClient) << c.dwStyle << " " << c.dwExStyle;
        CPoint pt(0, 0);
        wnd.ClientToScreen(&pt);
        EXPECT_EQ(pt, CPoint(105 + c.nInset, 105 + c.nInset));
        // The platform's adjustment leaves the scroll bars out.
        CRect rcAdjusted(CPoint(), c.szClient);
        AdjustWindowRectEx(&rcAdjusted, WS_CHILD | c.dwStyle, FALSE, c.dwExStyle);
        EXPECT_EQ(rcAdjusted.Width(), 100 - ((c.dwStyle & WS_VSCROLL) ? 16 : 0));
        wnd.DestroyWindow();
    }
}

} // namespace
