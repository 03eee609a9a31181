/*
 * Creates an owner-drawn tab control with class-wide colours and reads its pixels back, checking
 * the page background, the tab texts and the dotted outline on the selected tab.
 */
#include "platform/controltestutil.h"
#include "ui/colortabctrl.h"

namespace {

constexpr COLORREF TAB_TEXT = RGB(250, 250, 250);
constexpr COLORREF TAB_BACK = RGB(0, 64, 0);

TEST(ColorTabCtrl, DrawsTabsAndBackgroundInItsColoursWithAnOutlineOnTheSelectedTab)
{
    CUiDriver driver;
    CRecordingParent parent;
    ASSERT_TRUE(parent.CreateTopLevel());
    driver.RunUntilIdle();
    const CColorTabCtrl::Defaults defaults{TAB_TEXT, TAB_BACK, RGB(0, 0, 0), COLOR_TAB_ERASE_FILL, nullptr};
    CColorTabCtrl::SetClassDefaults(&defaults);
    CColorTabCtrl tabs;
    // The defaults are needed only while the control is constructed, and resetting them keeps them
    // out of other controls.
    CColorTabCtrl::SetClassDefaults(nullptr);
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | TCS_OWNERDRAWFIXED, CRect(10, 10, 300, 150), &parent, 900));
    tabs.InsertItem(0, "武将");
    tabs.InsertItem(1, "都市");
    driver.RunUntilIdle();

    EXPECT_EQ(driver.ShownPixel(tabs, CPoint(150, 100)), Shown(TAB_BACK)) << "the page, filled on erase";
    for (int nTab : {0, 1}) {
        CRect rc;
        ASSERT_TRUE(tabs.GetItemRect(nTab, &rc));
        int nText = 0, nOutline = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) nText += driver.ShownPixel(tabs, CPoint(x, y)) == Shown(TAB_TEXT);
        // The selected tab's item rectangle lies 2 pixels inside the tab, raised by 2; the outline 3 and 2 further in.
        const int yOutline = rc.top - 2 + 2 + 2;
        // Scans ten pixels along the outline's row, from left + 5 to left + 14. Every second one
        // is drawn, which gives 5 whether the dots fall on odd or even columns; the unselected tab
        // must give 0.
        for (int x = rc.left + 5; x < rc.left + 15; ++x) nOutline += driver.ShownPixel(tabs, CPoint(x, yOutline)) == Shown(TAB_TEXT);
        EXPECT_GT(nText, 0) << nTab;
        EXPECT_EQ(nOutline, nTab == 0 ? 5 : 0) << "every second pixel of the selected tab's outline";
    }
}

} // namespace
