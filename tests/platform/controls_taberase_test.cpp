/*
 * Checks that a tab control fills its page through OnEraseBkgnd, so that a derived class can
 * replace the colour. PagePixel builds the control, paints it and reads back one pixel of the
 * page.
 */
#include "controltestutil.h"

#include "platform/window/controls/tabctrl.h"

namespace {

// A tab control whose object paints the background itself.
class CRedTabs : public CTabCtrl {
protected:
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, RGB(255, 0, 0));
        return TRUE;
    }
};

template <class TTabs> DWORD PagePixel(CUiDriver& driver, CRecordingParent& parent)
{
    // The control lives only for this call, so the next one created takes the same place in the
    // parent without overlapping it.
    TTabs tabs;
    EXPECT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 150), &parent, 900));
    tabs.InsertItem(0, "武将");
    driver.RunUntilIdle();
    return driver.ShownPixel(tabs, CPoint(100, 100));
}

TEST(TabControlErase, TheBackgroundIsFilledOnEraseSoThatTheOwnerCanFillIt)
{
    CUiDriver driver;
    CRecordingParent parent;
    ASSERT_TRUE(parent.CreateTopLevel());
    EXPECT_EQ(PagePixel<CTabCtrl>(driver, parent), Shown(GetSysColor(COLOR_3DFACE)));
    EXPECT_EQ(PagePixel<CRedTabs>(driver, parent), Shown(RGB(255, 0, 0)));
}

} // namespace
