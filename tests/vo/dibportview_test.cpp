// The port view: the port follows the dragged mouse within the client area, at most once a timer
// tick, and the game view scrolls to the matching part of its world.
#include <gtest/gtest.h>

#include "gameviewtest.h"
#include "graphics/dib.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/system/input.h"
#include "platform/window/system/styles.h"
#include "vo/dibportview.h"
#include "votest.h"

namespace {

constexpr int kScale = 4;
const DWORD kWhite = 0xFFFFFF;
const CSize kImage(200, 150);

class DIBPortView : public CGameViewTest {
protected:
    void SetUp() override
    {
        SetUpFrame(CSize(300, 200));
        ASSERT_TRUE(ShowPicture(CSize(kImage.cx * kScale, kImage.cy * kScale)));
        ResizeFrame(CSize(300, 200)); // the view shows a part of the world
        m_pImage = NewTestImage(kImage.cx, kImage.cy, 8, 3);
        ASSERT_TRUE(m_port.CreatePort(WS_POPUP | WS_VISIBLE, "port", CRect(CPoint(600, 100), kImage), m_pView,
                                      m_pImage, kScale));
        m_driver.RunUntilIdle();
    }
    void TearDown() override
    {
        m_port.DestroyWindow();
        m_pImage->Release();
        CGameViewTest::TearDown();
    }
    CPoint Screen(int x, int y) const
    {
        CPoint pt(x, y);
        m_port.ClientToScreen(&pt);
        return pt;
    }
    // The pixel the window system shows, as a COLORREF.
    COLORREF Shown(CPoint pt) const
    {
        const DWORD dw = m_driver.ShownPixel(m_port.m_hWnd, pt);
        return RGB((dw >> 16) & 0xFF, (dw >> 8) & 0xFF, dw & 0xFF);
    }
    CPoint Limit()
    {
        CPoint pt;
        m_pView->GetScrollLimits(&pt);
        return pt;
    }

    CDIB* m_pImage = nullptr;
    CDIBPortView m_port;
};

TEST_F(DIBPortView, ThePortShowsTheViewsPartOfTheWorldFramedInWhite)
{
    const CSize sizeClient = ViewClientSize();
    const CRect rcPort = m_port.GetPortRect();
    EXPECT_EQ(rcPort, CRect(0, 0, sizeClient.cx / kScale, sizeClient.cy / kScale));
    EXPECT_EQ(Shown(CPoint(rcPort.right - 1, 5)), kWhite);
    EXPECT_EQ(Shown(CPoint(rcPort.right + 5, 5)), VoTestColor(3));
    EXPECT_EQ(Shown(CPoint(5, 5)), VoTestColor(3));

    CDIBPortView noPalette;
    CDIB* pTrueColour = NewTestImage(20, 20, 16, VoTestColor(1));
    EXPECT_FALSE(noPalette.CreatePort(WS_POPUP, "x", CRect(0, 0, 20, 20), m_pView, pTrueColour, 1));
    pTrueColour->Release();
}

TEST_F(DIBPortView, DraggingMovesThePortWithinTheClientAndScrollsTheView)
{
    const CSize size = m_port.GetPortRect().Size();
    m_driver.ButtonDown(Screen(10, 10));
    ASSERT_TRUE(m_port.IsMoving());
    struct Step {
        CPoint ptMouse;
        CPoint ptPort;
    } steps[] = {
        {CPoint(100, 75), CPoint(100 - size.cx / 2, 75 - size.cy / 2)},
        {CPoint(kImage.cx - 1, kImage.cy - 1), CPoint(kImage.cx - size.cx, kImage.cy - size.cy)},
        {CPoint(3, 3), CPoint(0, 0)},
        {CPoint(kImage.cx - 1, 20), CPoint(kImage.cx - size.cx, 0)},
    };
    for (const Step& s : steps) {
        m_driver.AdvanceTime(PV_MOVEINTERVAL);
        m_driver.MoveMouse(Screen(s.ptMouse.x, s.ptMouse.y));
        EXPECT_EQ(m_port.GetPortRect(), CRect(s.ptPort, size)) << s.ptMouse.x << "," << s.ptMouse.y;
        const CPoint ptWorld(std::min<LONG>(s.ptPort.x * kScale, Limit().x), std::min<LONG>(s.ptPort.y * kScale, Limit().y));
        EXPECT_EQ(Origin(), ptWorld);
        EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), ptWorld.x);
        EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), ptWorld.y);
    }
    // One move a tick: a second move before the timer fires waits.
    const CRect rcBefore = m_port.GetPortRect();
    m_driver.MoveMouse(Screen(60, 60));
    EXPECT_EQ(m_port.GetPortRect(), rcBefore);

    m_driver.ButtonUp(Screen(60, 60));
    EXPECT_FALSE(m_port.IsMoving());
    m_driver.AdvanceTime(PV_MOVEINTERVAL);
    m_driver.MoveMouse(Screen(30, 30));
    EXPECT_EQ(m_port.GetPortRect(), rcBefore);

    // Capture taken by another window ends the move: the port no longer follows the mouse.
    m_driver.ButtonDown(Screen(rcBefore.left + 2, rcBefore.top + 2));
    ASSERT_TRUE(m_port.IsMoving());
    m_pView->SetCapture();
    EXPECT_FALSE(m_port.IsMoving());
    EXPECT_EQ(CWnd::GetCapture(), m_pView);
    ::ReleaseCapture();
    m_driver.AdvanceTime(PV_MOVEINTERVAL);
    m_driver.MoveMouse(Screen(30, 30));
    EXPECT_EQ(m_port.GetPortRect(), rcBefore);
    m_driver.ButtonUp(Screen(30, 30));

    // A press outside the port starts nothing.
    m_driver.ButtonDown(Screen(2, kImage.cy - 2));
    EXPECT_FALSE(m_port.IsMoving());
    m_driver.ButtonUp(Screen(2, kImage.cy - 2));
}

} // namespace
