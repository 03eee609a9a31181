/*
 * Checks top-level windows together with their native counterparts in the headless backend. A size
 * or position can change from two sides: the program calls window functions, or the backend plays
 * the user and its report is handled during the next idle run. The user's changes are held to the
 * tracking sizes that the window gives in OnGetMinMaxInfo, and tests compare the window's
 * rectangle with the native one to show that both sides agree. The rest covers the screen metrics,
 * maximising and minimising, owned pop-ups and screenshots.
 */
#include "windowtestutil.h"

#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"
#include "support/tempdir.h"

namespace {

// Limits its tracking size as a frame with a fixed largest size does.
class CLimitedWnd : public CWnd {
protected:
    void OnGetMinMaxInfo(MINMAXINFO* pMMI) override
    {
        pMMI->ptMaxTrackSize = CPoint(400, 300);
        pMMI->ptMinTrackSize = CPoint(100, 80);
    }
};

class WindowTopLevel : public ::testing::Test {
protected:
    // Meant for live top-level windows only, as both the record and its top-level part are used
    // without a check.
    NativeWindowId Native(HWND hWnd) { return LookupWindow(hWnd)->pTop->nNative; }
    CUiDriver m_driver;
};

TEST_F(WindowTopLevel, ScreenAndWorkAreaOfTheHeadlessDesktop)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 800);
    CRect rcWork;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0));
    // The work area is 800 - 760 = 40 pixels lower than the screen. The maximise test expects the
    // same rectangle.
    EXPECT_EQ(rcWork, CRect(0, 0, 1280, 760));
}

TEST_F(WindowTopLevel, UserResizeHonoursMinMaxInfo)
{
    CLimitedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 200, nullptr, 0));
    struct Case {
        CSize szAsked;
        CSize szGot;
    };
    // One size above both maxima, one below both minima and one between them, which must pass
    // unchanged. The same window takes all three in turn.
    for (const Case& c : {Case{{900, 900}, {400, 300}}, Case{{50, 50}, {100, 80}}, Case{{250, 150}, {250, 150}}}) {
        const NativeWindowId id = Native(wnd.m_hWnd);
        m_driver.Backend().UserSetWindowRect(id, CRect(CPoint(10, 10), c.szAsked));
        m_driver.RunUntilIdle();
        CRect rc;
        wnd.GetClientRect(&rc);
        EXPECT_EQ(rc.Size(), c.szGot);
        // The native window must be brought back to the permitted size too, or the two would
        // disagree after the user's resize.
        EXPECT_EQ(m_driver.Backend().FindWindow(id)->rc.Size(), c.szGot);
    }
}

// Sets itself to 300 x 200 on every size change, as a frame fitted to its view does, while its
// tracking sizes name another fixed size.
class CSelfFittingWnd : public CWnd {
public:
    int m_nSizes = 0;

protected:
    // Equal smallest and largest sizes leave no range. They differ from the fitted 300 x 200 on
    // purpose, so applying them to the window would set off another fit.
    void OnGetMinMaxInfo(MINMAXINFO* pMMI) override { pMMI->ptMinTrackSize = pMMI->ptMaxTrackSize = CPoint(304, 204); }
    void OnSize(UINT, int cx, int cy) override
    {
        // SetWindowPos leads back into this handler, and the size test ends that recursion once
        // 300 x 200 is reached. The counter is raised first, on every call, and its limit of 50
        // stops a window that never settles, so the test fails on the count instead of hanging.
        if (++m_nSizes < 50 && (cx != 300 || cy != 200)) SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    }
};

TEST_F(WindowTopLevel, ReportsOfTheProgramsOwnRequestsAreNotTakenAsTheUsers)
{
    // Makes the backend report the program's own requests back. Taken for a user's resize, such a
    // report would be held to 304 x 204, and the window would answer by fitting itself again.
    m_driver.Backend().SetReportsRequests(true);
    CSelfFittingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_OVERLAPPEDWINDOW, 10, 10, 304, 204, nullptr, 0));
    wnd.ShowWindow(SW_SHOW);
    // The handler replaces 250 x 150 with 300 x 200 and keeps the position, so the rectangle ends
    // at 20 + 300 = 320 and 30 + 200 = 230.
    wnd.MoveWindow(20, 30, 250, 150);
    m_driver.RunUntilIdle();
    EXPECT_FALSE(m_driver.Backend().HasPendingEvents());
    EXPECT_LE(wnd.m_nSizes, 4) << "the frame and its reports settle after one round";
    CRect rc;
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(20, 30, 320, 230));
    EXPECT_EQ(m_driver.Backend().FindWindow(Native(wnd.m_hWnd))->rc, rc);
}

TEST_F(WindowTopLevel, TheUsersMoveIsTakenOnce)
{
    std::vector<std::string> log;
    CLogWnd wnd(log, "w");
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr, 0));
    m_driver.RunUntilIdle();
    log.clear();
    // The size stays 200 x 100, so one move and no size message may follow.
    m_driver.Backend().UserSetWindowRect(Native(wnd.m_hWnd), CRect(CPoint(70, 80), CSize(200, 100)));
    m_driver.RunUntilIdle();
    EXPECT_EQ(Only(log, "w", {"move", "size"}), std::vector<std::string>{"w:move"});
    CRect rc;
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(70, 80));
}

TEST_F(WindowTopLevel, NativeLimitsFollowTheFrameStyleAndTrackingSizes)
{
    struct Case {
        DWORD dwStyle;
        bool bFixedBySizes;
        NativeSizeLimits expected;
    };
    // The two flags are both set only for a sizing frame with a maximise box; without the box the
    // second falls. A frame without a sizing border, or with equal tracking sizes, loses both, and
    // its limits become its present size of 200 x 150, even where the tracking sizes say 400 x
    // 300.
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, false, {true, true, {100, 80}, {400, 300}}},
        {WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, false, {true, false, {100, 80}, {400, 300}}},
        {WS_CAPTION | WS_SYSMENU, false, {false, false, {200, 150}, {200, 150}}},
        {WS_OVERLAPPEDWINDOW, true, {false, false, {200, 150}, {200, 150}}},
    };
    for (const Case& c : cases) {
        class CTrackingWnd : public CWnd {
        public:
            bool m_bFixed = false;
            void OnGetMinMaxInfo(MINMAXINFO* pMMI) override
            {
                pMMI->ptMinTrackSize = m_bFixed ? CPoint(400, 300) : CPoint(100, 80);
                pMMI->ptMaxTrackSize = CPoint(400, 300);
            }
        } wnd;
        // Set before the window is created, so that every request for the tracking sizes gets the
        // values of this case.
        wnd.m_bFixed = c.bFixedBySizes;
        ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", c.dwStyle | WS_VISIBLE, 10, 10, 200, 150, nullptr, 0));
        m_driver.RunUntilIdle();
        const NativeWindowId id = Native(wnd.m_hWnd);
        EXPECT_EQ(m_driver.Backend().FindWindow(id)->limits, c.expected) << c.dwStyle << " " << c.bFixedBySizes;
        // Asks for 890 x 890, more than any case allows, so the result must be the largest size:
        // 400 x 300 in the first two cases and 200 x 150 in the others.
        m_driver.Backend().UserSetWindowRect(id, CRect(10, 10, 900, 900));
        m_driver.RunUntilIdle();
        CRect rc;
        wnd.GetWindowRect(&rc);
        EXPECT_EQ(rc.Size(), c.expected.szMax) << "the desktop keeps the user within the limits";
        wnd.DestroyWindow();
    }
}

TEST_F(WindowTopLevel, MaximiseFillsTheWorkAreaAndRestoreReturns)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 200, 100, nullptr, 0));
    wnd.ShowWindow(SW_MAXIMIZE);
    CRect rc;
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 1280, 760));
    EXPECT_TRUE(wnd.IsZoomed());
    // Restoring must bring back the rectangle from before maximising: 30 + 200 = 230 and 40 + 100
    // = 140.
    wnd.ShowWindow(SW_RESTORE);
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(30, 40, 230, 140));
    wnd.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(wnd.IsIconic());
    EXPECT_TRUE(m_driver.Backend().FindWindow(Native(wnd.m_hWnd))->bMinimized);
}

TEST_F(WindowTopLevel, OwnedPopupsDieWithTheOwnerAndAreTheLastActivePopup)
{
    CWnd owner, popup;
    ASSERT_TRUE(owner.CreateEx(0, TestClass(0), "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300, nullptr, 0));
    // With WS_POPUP the handle passed as parent makes the window owned, not a child. It keeps
    // screen coordinates, and GetParent returns its owner.
    ASSERT_TRUE(popup.CreateEx(0, TestClass(0), "popup", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, owner.m_hWnd, 0));
    EXPECT_EQ(popup.GetParent(), &owner);
    EXPECT_EQ(owner.GetLastActivePopup(), &popup);
    owner.DestroyWindow();
    // The pop-up was not destroyed directly; its object lost the handle because the owner went.
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

TEST_F(WindowTopLevel, ScreenshotIsAPng)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "タイトル", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 200, 100, nullptr, 0));
    m_driver.RunUntilIdle();
    TempDir dir;
    ASSERT_TRUE(m_driver.Screenshot(dir.file("desk.png")));
    // A PNG file starts with the byte 0x89 and the letters PNG. The hex escape ends before the P,
    // which is no hex digit.
    EXPECT_EQ(ReadFileBytes(dir.file("desk.png")).substr(0, 4), "\x89PNG");
    // The folder in this path does not exist, so saving must report failure.
    EXPECT_FALSE(m_driver.Screenshot(dir.file("missing/desk.png")));
}

} // namespace
