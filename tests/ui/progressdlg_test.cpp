// The progress window: its size, bar and colour, ownership by the main window, a smoothly filled
// bar shown at once, keys that do not close it, and its use as a face-data progress.
#include <gtest/gtest.h>

#include "platform/backend/keys.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "skingraphics.h"
#include "support/uidriver.h"
#include "ui/faceprogresswnd.h"
#include "ui/progresstemplate.h"

namespace {

// A COLORREF keeps red in the low byte, while the driver shows it in the high one: RGB(200, 200,
// 192) becomes 0xC8C8C0.
constexpr DWORD Shown(COLORREF cr)
{
    return (static_cast<DWORD>(GetRValue(cr)) << 16) | (static_cast<DWORD>(GetGValue(cr)) << 8) | GetBValue(cr);
}

class ProgressDlg : public SkinGraphicsTest {
protected:
    void SetUp() override
    {
        SkinGraphicsTest::SetUp();
        ASSERT_TRUE(m_main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 600,
                                    400, nullptr, 0));
        // The progress window finds its owner through the application's main window, so this must
        // be set before Begin.
        m_app.m_pMainWnd = &m_main;
    }
    // Clears the pointer before the members go; m_main is declared last and so is destroyed before
    // m_app.
    void TearDown() override { m_app.m_pMainWnd = nullptr; }
    CRect WindowRect(const CWnd& wnd) const
    {
        CRect rc;
        wnd.GetWindowRect(&rc);
        return rc;
    }
    // Columns of the bar's inner area, from its left end, that show the fill colour.
    int FilledColumns(const CWnd& bar) const
    {
        // The bar is 164 wide with a border of 2 on each side, which leaves 160 columns; row 8 is
        // the middle of its height. Counting stops at the first column not filled, so a gap would
        // lower the result.
        int n = 0;
        while (n < 160 && m_driver.ShownPixel(bar, CPoint(2 + n, 8)) == Shown(GetSysColor(COLOR_HIGHLIGHT)))
            ++n;
        return n;
    }

    CUiDriver m_driver;
    CWinApp m_app{"Orvo"};
    CWnd m_main;
};

TEST_F(ProgressDlg, SmallFlatWindowCentredOverTheMainWindowThatOwnsIt)
{
    CFaceProgressWnd progress;
    progress.Begin(26);
    CProgressDlg& dlg = progress.GetWindow();
    ASSERT_NE(dlg.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.GetParent(), &m_main);
    CRect rcClient;
    dlg.GetClientRect(&rcClient);
    EXPECT_EQ(rcClient.Size(), CSize(176, 28));
    EXPECT_EQ(WindowRect(dlg).CenterPoint(), WindowRect(m_main).CenterPoint());
    CWnd* pBar = dlg.GetDlgItem(IDC_PROGRESS_BAR);
    ASSERT_NE(pBar, nullptr);
    CRect rcBar = WindowRect(*pBar);
    // The bar's rectangle is in screen coordinates until this call makes it comparable with the
    // layout.
    dlg.ScreenToClient(&rcBar);
    EXPECT_EQ(rcBar, CRect(6, 6, 170, 22));
    EXPECT_TRUE(pBar->GetStyle() & PBS_SMOOTH);
    // This point lies in the 6-pixel margin, so it shows the window's own background and not the
    // bar.
    EXPECT_EQ(m_driver.ShownPixel(dlg, CPoint(2, 2)), Shown(RGB(200, 200, 192)));
    EXPECT_EQ(FilledColumns(*pBar), 0) << "shown at once, empty";
    progress.End();
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST_F(ProgressDlg, BarFillsInProportionAtOnceWithoutWaitingForTheLoop)
{
    CFaceProgressWnd progress;
    progress.Begin(26);
    CWnd& bar = *progress.GetWindow().GetDlgItem(IDC_PROGRESS_BAR);
    struct Step {
        int nPos;
        // 160 * nPos / 26 rounded down: position 1 gives 6.15, so 6, and position 20 gives 123.07,
        // so 123.
        int nColumns;
    } steps[] = {{1, 6}, {13, 80}, {20, 123}, {26, 160}};
    for (const Step& s : steps) {
        progress.SetPos(s.nPos);
        EXPECT_EQ(progress.GetWindow().GetPos(), s.nPos);
        // No messages are run between SetPos and this read, so the bar must have been painted
        // inside the call.
        EXPECT_EQ(FilledColumns(bar), s.nColumns) << s.nPos;
    }
    progress.End();
}

TEST_F(ProgressDlg, EnterAndEscapeDoNotCloseIt)
{
    CFaceProgressWnd progress;
    progress.Begin(10);
    m_driver.RunUntilIdle();
    // A dialog normally turns these two keys into OK and Cancel, either of which would close it.
    for (UINT nKey : {VK_RETURN, VK_ESCAPE})
        m_driver.PressKey(nKey);
    EXPECT_NE(progress.GetWindow().GetSafeHwnd(), nullptr);
    EXPECT_TRUE(progress.GetWindow().IsWindowVisible());
}

TEST_F(ProgressDlg, BeginAgainStartsAFreshWindowAndProgressWithoutWindowIsHarmless)
{
    CFaceProgressWnd progress;
    // Before Begin there is no window, and both calls must simply return.
    progress.SetPos(3);
    progress.End();
    progress.Begin(10);
    progress.SetPos(5);
    // Begins again without End, so the position 5 must not carry over into the new window.
    progress.Begin(4);
    EXPECT_EQ(progress.GetWindow().GetPos(), 0);
    progress.SetPos(4);
    EXPECT_EQ(progress.GetWindow().GetPos(), 4);
    progress.End();
}

} // namespace
