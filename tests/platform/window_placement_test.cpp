// Window placement: the normal rectangle and the maximised position of top-level windows.
#include "windowtestutil.h"

#include "platform/window/system/placement.h"
#include "platform/window/system/windowgeometry.h"

namespace {

class WindowPlacement : public ::testing::Test {
protected:
    // Sets the length first, because the call fails without it. The check is an EXPECT, as ASSERT
    // macros need a function that returns void.
    WINDOWPLACEMENT Get()
    {
        WINDOWPLACEMENT wp{sizeof(WINDOWPLACEMENT), 0, 0, {}, {}, {}};
        EXPECT_TRUE(GetWindowPlacement(m_wnd.GetSafeHwnd(), &wp));
        return wp;
    }
    CRect WindowRect()
    {
        CRect rc;
        m_wnd.GetWindowRect(&rc);
        return rc;
    }

    CUiDriver m_driver;
    CWnd m_wnd;
};

TEST_F(WindowPlacement, NormalRectangleAndMaximisedPosition)
{
    ASSERT_TRUE(m_wnd.CreateEx(0, TestClass(0), "p", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 200, 100, nullptr, 0));
    WINDOWPLACEMENT wp = Get();
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(30, 40, 230, 140));
    EXPECT_EQ(CPoint(wp.ptMaxPosition), CPoint(-1, -1));

    // The placement just read is reused, so showCmd still says normal and only the rectangle
    // changes. The window moves at once.
    wp.rcNormalPosition = CRect(50, 60, 350, 260);
    ASSERT_TRUE(SetWindowPlacement(m_wnd.GetSafeHwnd(), &wp));
    EXPECT_EQ(WindowRect(), CRect(50, 60, 350, 260));

    m_wnd.ShowWindow(SW_MAXIMIZE);
    wp = Get();
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(50, 60, 350, 260));
    // Measured instead of written out, because the next step may change the position but must keep
    // this size.
    const CSize sizeMaximised = WindowRect().Size();
    wp.ptMaxPosition = CPoint(10, 20);
    // While the window is maximised this rectangle is only stored. It shows when the window is
    // restored below, whereas the maximised position takes effect at once.
    wp.rcNormalPosition = CRect(0, 0, 100, 100);
    ASSERT_TRUE(SetWindowPlacement(m_wnd.GetSafeHwnd(), &wp));
    EXPECT_EQ(WindowRect(), CRect(CPoint(10, 20), sizeMaximised)); // a maximised window moves there
    m_wnd.ShowWindow(SW_RESTORE);
    EXPECT_EQ(WindowRect(), CRect(0, 0, 100, 100));
    EXPECT_EQ(CPoint(Get().ptMaxPosition), CPoint(10, 20));
}

// Each failing call has a single cause. The child is asked with a correct length, and the
// top-level window, which would otherwise succeed, with a length of 0.
TEST_F(WindowPlacement, OnlyTopLevelWindowsWithTheRightLength)
{
    ASSERT_TRUE(m_wnd.CreateEx(0, TestClass(0), "p", WS_POPUP, 0, 0, 100, 100, nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, TestClass(0), "c", WS_CHILD, 0, 0, 10, 10, m_wnd.GetSafeHwnd(), 1));
    WINDOWPLACEMENT wp{sizeof(WINDOWPLACEMENT), 0, 0, {}, {}, {}};
    EXPECT_FALSE(GetWindowPlacement(child.GetSafeHwnd(), &wp));
    wp.length = 0;
    EXPECT_FALSE(GetWindowPlacement(m_wnd.GetSafeHwnd(), &wp));
    EXPECT_FALSE(SetWindowPlacement(m_wnd.GetSafeHwnd(), &wp));
}

} // namespace
