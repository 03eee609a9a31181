/*
 * Drives buttons and static labels with simulated mouse and keyboard input, then checks what their
 * parent was told and what appears on the screen. Each test creates controls in a
 * CRecordingParent, which keeps the notification codes by control id and supplies the brush for
 * labels. CUiDriver delivers the input and runs the message loop. Painting is deferred, so tests
 * that change colours or states outside the input calls run the loop until idle before they read a
 * pixel.
 */
#include "controltestutil.h"

#include "platform/backend/keys.h"
#include "platform/window/controls/button.h"
#include "platform/window/controls/static.h"
#include "platform/window/system/input.h"
#include "platform/window/system/windowtree.h"

namespace {

// The driver is declared before the parent, so it is built first and destroyed last and covers the
// parent's whole life.
class ButtonControls : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_parent.CreateTopLevel()); }
    CUiDriver m_driver;
    CRecordingParent m_parent;
};

TEST_F(ButtonControls, ClickSendsBnClickedOnlyWhenReleasedOverTheButton)
{
    CButton button;
    ASSERT_TRUE(button.Create("押す", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 34), &m_parent, 101));
    m_driver.ClickControl(m_parent, 101);
    // The whole list is compared, so a click must send one code and no other.
    EXPECT_EQ(m_parent.CodesFrom(101), std::vector<UINT>{BN_CLICKED});
    EXPECT_EQ(CWnd::GetFocus(), &button);

    m_driver.ButtonDown(CRecordingParent::ScreenPoint(button, CPoint(5, 5)));
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    // x = 200 lies beyond the button's width of 100. The pushed look goes while the mouse button
    // is still held, and releasing there sends nothing, so the count stays at 1.
    m_driver.MoveMouse(CRecordingParent::ScreenPoint(button, CPoint(200, 5)));
    EXPECT_FALSE(button.GetState() & BST_PUSHED);
    m_driver.ButtonUp(CRecordingParent::ScreenPoint(button, CPoint(200, 5)));
    EXPECT_EQ(m_parent.CodesFrom(101).size(), 1u);

    // The cancelled click left the focus on the button, so the space bar reaches it and adds the
    // second notification.
    m_driver.PressKey(VK_SPACE);
    EXPECT_EQ(m_parent.CodesFrom(101).size(), 2u);
}

TEST_F(ButtonControls, DialogCodesTellDefaultAndRadioButtons)
{
    struct Case {
        DWORD dwType;
        UINT nCode;
    };
    // An owner-drawn button answers like an ordinary push button, so a dialog can treat it as a
    // candidate for the default.
    const Case cases[] = {{BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON}, {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
                          {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON}, {BS_OWNERDRAW, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON}};
    for (const Case& c : cases) {
        CButton button;
        // The button need not be visible, since it is only asked a question. It is destroyed at
        // the end of each round, which frees id 1 for the next.
        ASSERT_TRUE(button.Create("b", WS_CHILD | c.dwType, CRect(0, 0, 50, 20), &m_parent, 1));
        EXPECT_EQ(button.SendMessage(WM_GETDLGCODE), c.nCode) << c.dwType;
    }
    CButton button;
    ASSERT_TRUE(button.Create("b", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &m_parent, 1));
    button.SetButtonStyle(BS_DEFPUSHBUTTON);
    EXPECT_EQ(button.GetButtonStyle(), BS_DEFPUSHBUTTON);
}

// Owner-drawn buttons are drawn by the control's own object, reflected from the parent.
class COwnerButton : public CButton {
public:
    // The item state of each draw call, in order; the last element is the look now on the screen.
    std::vector<UINT> m_states;
    void DrawItem(LPDRAWITEMSTRUCT p) override
    {
        m_states.push_back(p->itemState);
        CDC::FromHandle(p->hDC)->FillSolidRect(&p->rcItem, RGB(200, 0, 0));
    }
};

TEST_F(ButtonControls, OwnerDrawnButtonGetsItsStates)
{
    COwnerButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &m_parent, 102));
    m_driver.RunUntilIdle();
    ASSERT_FALSE(button.m_states.empty());
    EXPECT_EQ(button.m_states.back(), 0u);
    // Shown pixels read as 0xRRGGBB, the reverse of a COLORREF: RGB(200, 0, 0) appears as
    // 0xC80000.
    EXPECT_EQ(m_driver.ShownPixel(button, CPoint(3, 3)), 0xC80000u);

    m_driver.ButtonDown(CRecordingParent::ScreenPoint(button, CPoint(5, 5)));
    // Pressing also takes the focus, so both bits appear together. After the release only the
    // focus bit stays.
    EXPECT_EQ(button.m_states.back(), ODS_SELECTED | ODS_FOCUS);
    m_driver.ButtonUp(CRecordingParent::ScreenPoint(button, CPoint(5, 5)));
    EXPECT_EQ(button.m_states.back(), ODS_FOCUS);
    EXPECT_EQ(m_parent.CodesFrom(102), std::vector<UINT>{BN_CLICKED});

    button.EnableWindow(FALSE);
    m_driver.RunUntilIdle();
    // Only the disabled bit is tested, which leaves open whether the focus bit is still set.
    EXPECT_TRUE(button.m_states.back() & ODS_DISABLED);
}

TEST_F(ButtonControls, AutoRadioButtonsCheckWithinTheirGroup)
{
    CButton radios[4];
    const DWORD dwBase = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    // WS_GROUP on buttons 0 and 3 starts two groups: {0, 1, 2} and {3}.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(radios[i].Create("選択", dwBase | (i == 0 || i == 3 ? WS_GROUP : 0), CRect(10, 10 + 20 * i, 110, 28 + 20 * i), &m_parent, 201 + i));
    // Button 3 is checked so that a change reaching beyond the first group would show.
    radios[3].SetCheck(BST_CHECKED);
    radios[0].SetCheck(BST_CHECKED);
    // Id 202 is button 1. Checking it clears button 0, in the same group, but not button 3.
    m_driver.ClickControl(m_parent, 202);
    const auto checks = [&] {
        std::vector<int> v;
        for (CButton& r : radios) v.push_back(r.GetCheck());
        return v;
    };
    EXPECT_EQ(checks(), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(m_parent.CodesFrom(202), std::vector<UINT>{BN_CLICKED});

    m_driver.PressKey(VK_DOWN); // to the next radio of the group, wrapping at its end
    EXPECT_EQ(checks(), (std::vector<int>{0, 0, 1, 1}));
    // From button 2 the next in the group is 0, not 3, because 3 starts a new group. The focus
    // moves along with the check mark.
    m_driver.PressKey(VK_DOWN);
    EXPECT_EQ(checks(), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(CWnd::GetFocus(), &radios[0]);
}

// Adds nothing to the fixture; it puts the label tests under a name of their own.
class StaticControls : public ButtonControls {};

TEST_F(StaticControls, ColoursComeFromTheParentAndANullBrushKeepsItsPixels)
{
    CStatic label;
    // The label has no text, so the pixel at (2, 2) can only be background.
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(10, 10, 110, 40), &m_parent, 301));
    m_driver.RunUntilIdle();
    EXPECT_EQ(m_driver.ShownPixel(label, CPoint(2, 2)), Shown(GetSysColor(COLOR_3DFACE))) << "the default 3-D face";

    CBrush brush(RGB(10, 200, 30));
    m_parent.m_hbrStatic = brush;
    label.Invalidate();
    m_driver.RunUntilIdle();
    // RGB(10, 200, 30) in the order of shown pixels: 0A, C8, 1E.
    EXPECT_EQ(m_driver.ShownPixel(label, CPoint(2, 2)), 0x0AC81Eu);

    m_parent.m_hbrStatic = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    // With a null brush the label paints no background. The parent has to be repainted instead, or
    // the green of the previous step could stay on the screen.
    m_parent.Invalidate();
    m_driver.RunUntilIdle();
    EXPECT_EQ(m_driver.ShownPixel(label, CPoint(2, 2)), 0x0000FFu) << "the parent's background";
}

TEST_F(StaticControls, TextIsDrawnAlignedAndNotifyStylesReportClicks)
{
    // On a white background any pixel that is not white counts as ink from the text.
    m_parent.m_hbrStatic = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    CStatic left, right, notify;
    ASSERT_TRUE(left.Create("顔ファイル一覧", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 200, 20), &m_parent, 302));
    ASSERT_TRUE(right.Create("顔ファイル一覧", WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(0, 30, 200, 50), &m_parent, 303));
    ASSERT_TRUE(notify.Create("x", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 60, 200, 80), &m_parent, 304));
    m_driver.RunUntilIdle();
    // Counts ink in the columns from x0 up to but not including x1, over the 20-pixel height of
    // the labels.
    const auto inkIn = [&](CStatic& s, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 20; ++y) n += m_driver.ShownPixel(s, CPoint(x, y)) != 0xFFFFFFu;
        return n;
    };
    // The text must touch its own edge and stay clear of the last 60 pixels at the other, so a
    // centred or misplaced text would fail one of the two checks.
    EXPECT_GT(inkIn(left, 0, 60), 0);
    EXPECT_EQ(inkIn(left, 140, 200), 0);
    EXPECT_EQ(inkIn(right, 0, 60), 0);
    EXPECT_GT(inkIn(right, 140, 200), 0);

    // Label 302 lacks SS_NOTIFY and must stay silent when clicked; label 304 has it and reports
    // the click.
    m_driver.ClickControl(m_parent, 302);
    m_driver.ClickControl(m_parent, 304);
    EXPECT_TRUE(m_parent.CodesFrom(302).empty());
    EXPECT_EQ(m_parent.CodesFrom(304), std::vector<UINT>{STN_CLICKED});
}

} // namespace
