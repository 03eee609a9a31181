/*
 * Checks CDIBButton and CSpriteButton by the pixels they show, the window region they set and the
 * references they hold on their image. The tests build a strip of four phases, each filled with
 * its own palette index, so the colour of one pixel tells which phase the button drew. Index 0
 * serves as the key colour, which a shaped button cuts away and a rectangular one draws. Painting
 * is read back after the driver has run until idle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "imagecontrols.h"
#include "platform/gdi/dc.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "ui/dibbutton.h"
#include "ui/skinimage.h"

namespace {

class DIBButtonTest : public ImageControlTest {
protected:
    // A visible button of 40 x 20 at (10, 10) showing the image.
    void Make(CDIBButton& button, CDIB* pImage, int nShape, BOOL bDrawText)
    {
        ASSERT_TRUE(button.Create("W", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 50, 30), &m_parent, 8));
        // The strip is handed over with the button's reference to it; a test that wants to look at
        // the image after the button lets go must add its own.
        button.SetImage(pImage, nShape, bDrawText, TRUE);
        m_driver.RunUntilIdle();
    }
    // Bounding box of the pixels that differ from the colour at (0, 0).
    CRect Ink(const CWnd& button)
    {
        // Takes the corner pixel as background, so the result is right only while the text stays
        // clear of the corner.
        const DWORD dwBack = Shown(button, 0, 0);
        // Starts inside out, so the first differing pixel sets all four sides. One pixel at (5, 3)
        // gives (5, 3, 6, 4), right and bottom being exclusive. With no differing pixel the
        // rectangle stays inverted and counts as empty.
        CRect rc(100, 100, -1, -1);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                if (Shown(button, x, y) != dwBack)
                    rc = CRect(std::min<int>(rc.left, x), std::min<int>(rc.top, y), std::max<int>(rc.right, x + 1),
                               std::max<int>(rc.bottom, y + 1));
        return rc;
    }
    static bool HasWindowRegion(const CWnd& wnd)
    {
        // GetWindowRgn copies into an existing region and returns ERROR for a window that has
        // none, so a region must be created to receive the copy.
        CRgn region;
        return region.CreateRectRgn(0, 0, 0, 0) && wnd.GetWindowRgn(region) != ERROR;
    }
};

TEST_F(DIBButtonTest, StatesShowTheirColumnsAndPressedTextMovesByOnePixel)
{
    CDIBButton button;
    Make(button, NewStrip(40, 20, {50, 60, 70, 80}), DBS_RECTANGULAR, TRUE);
    // The window was created as a push button, and the class must have switched it to owner-drawn.
    EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(Shown(button, 0, 0), ShownEntry(50));
    const CRect rcText = Ink(button);
    ASSERT_FALSE(rcText.IsRectEmpty()) << "the window text is drawn";
    // Half of 40 x 20 is (20, 10); the tolerance leaves room for the shape of the glyph.
    EXPECT_NEAR(rcText.CenterPoint().x, 20, 2);
    EXPECT_NEAR(rcText.CenterPoint().y, 10, 2);

    m_driver.ButtonDown(ScreenPoint(button, 2, 2));
    EXPECT_EQ(Shown(button, 0, 0), ShownEntry(60));
    // The text must keep its size and move one pixel right and down while the button is held.
    CRect rcPressed = rcText;
    rcPressed.OffsetRect(1, 1);
    EXPECT_EQ(Ink(button), rcPressed);
    m_driver.ButtonUp(ScreenPoint(button, 2, 2));

    button.EnableWindow(FALSE);
    m_driver.RunUntilIdle();
    // The disabled state takes the fourth phase, and the text is back in its unpressed place.
    EXPECT_EQ(Shown(button, 0, 0), ShownEntry(80));
    EXPECT_EQ(Ink(button), rcText);
}

TEST_F(DIBButtonTest, WithoutTextOnlyTheImageIsDrawn)
{
    CDIBButton button;
    Make(button, NewStrip(40, 20, {50, 60, 70, 80}), DBS_RECTANGULAR, FALSE);
    EXPECT_TRUE(Ink(button).IsRectEmpty());
}

TEST_F(DIBButtonTest, ShapedButtonIsCutToTheOpaquePixelsOfItsImage)
{
    CPhasedSprite* pStrip = NewStrip(40, 20, {50, 60, 70, 80});
    // Clears the left half of the first phase to the key colour, which leaves the columns 20 to 39
    // opaque.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            SetIndex(*pStrip, x, y, 0);
    CDIBButton button;
    Make(button, pStrip, DBS_SHAPED, FALSE);
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(button.GetWindowRgn(region), ERROR);
    CRgn expected;
    ASSERT_TRUE(expected.CreateRectRgn(20, 0, 40, 20));
    EXPECT_TRUE(region.EqualRgn(&expected));
    EXPECT_EQ(Shown(button, 5, 5), kParentColor) << "outside the shape the parent shows";
    EXPECT_EQ(Shown(button, 25, 5), ShownEntry(50));

    LRESULT lResult = 0;
    ASSERT_TRUE(CWnd::ReflectToChild(button, WM_CTLCOLORBTN, 0, 0, &lResult));
    // A shaped button answers the colour message with a brush that paints nothing, so the parent's
    // pixels are not covered.
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(lResult), GetStockObject(NULL_BRUSH));

    // SetShape returns the previous shape, and going back to rectangular has to remove the region
    // and leave the colour message unanswered.
    EXPECT_EQ(button.SetShape(DBS_RECTANGULAR, TRUE), DBS_SHAPED);
    EXPECT_FALSE(HasWindowRegion(button));
    EXPECT_FALSE(CWnd::ReflectToChild(button, WM_CTLCOLORBTN, 0, 0, &lResult));
    m_driver.RunUntilIdle();
    EXPECT_EQ(Shown(button, 5, 5), ShownEntry(0)) << "a rectangular button draws its key pixels too";
}

TEST_F(DIBButtonTest, ShapedButtonWithoutOpaquePixelsHasNoRegionAndDrawsItsClientArea)
{
    CDIBButton button;
    // With index 0 everywhere there is nothing opaque to build a region from. An empty region
    // would hide the button altogether, so it must go without one and draw its full client area.
    Make(button, NewStrip(40, 20, {0, 0, 0, 0}), DBS_SHAPED, FALSE);
    EXPECT_FALSE(HasWindowRegion(button));
    for (const CPoint& pt : {CPoint(0, 0), CPoint(39, 19), CPoint(20, 10)})
        EXPECT_EQ(Shown(button, pt.x, pt.y), ShownEntry(0)) << pt.x << "," << pt.y;
}

TEST_F(DIBButtonTest, ImagesByGraphicID)
{
    CDIBButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 50, 30), &m_parent, 8));
    EXPECT_FALSE(button.SetImageById(NO_GRAPHIC, TRUE, FALSE));
    // A failed lookup leaves the button without an image.
    EXPECT_EQ(button.GetImage(), nullptr);
    m_driver.RunUntilIdle();
    EXPECT_EQ(Shown(button, 5, 5), kParentColor) << "nothing is drawn without an image";

    ASSERT_TRUE(button.SetImageById(kGraphic, TRUE, FALSE));
    EXPECT_EQ(button.GetImage()->GetPhaseCount(), 4);
    EXPECT_EQ(button.GetImage()->GetRect(), CRect(0, 0, 1, 4)) << "a quarter of the 4 x 4 graphic";
}

TEST_F(DIBButtonTest, DestroyButtonReleasesTheImageAndMayDestroyTheWindow)
{
    for (const BOOL bDestroyWindow : {FALSE, TRUE}) {
        SCOPED_TRACE(bDestroyWindow);
        CSpriteButton button;
        CDIB* pImage = NewStrip(40, 20, {50, 60, 70, 80});
        // Without this reference the image could be gone by the time Release() is called below;
        // the count of 0 there shows that the button held exactly one reference and gave it back.
        pImage->AddRef(); // the test's own reference
        Make(button, pImage, DBS_SHAPED, FALSE);
        // The return value tells whether a window was destroyed, so it follows the argument while
        // there is a window.
        EXPECT_EQ(button.DestroyButton(bDestroyWindow), bDestroyWindow);
        EXPECT_EQ(button.GetImage(), nullptr);
        EXPECT_EQ(button.GetSafeHwnd() == nullptr, bDestroyWindow == TRUE);
        EXPECT_EQ(pImage->Release(), 0) << "the button let go of its reference";
    }
    CSpriteButton button;
    EXPECT_STREQ(button.GetRuntimeClass()->m_lpszClassName, "CSpriteButton");
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CDIBButton)));
    // An image can be set before the window exists, and DestroyButton must still drop it although
    // it has no window to destroy.
    EXPECT_TRUE(button.SetImage(NewStrip(40, 20, {50, 60, 70, 80}), DBS_SHAPED, FALSE, TRUE)) << "before its window";
    EXPECT_FALSE(button.DestroyButton(TRUE)) << "no window to destroy";
    EXPECT_EQ(button.GetImage(), nullptr);
}

} // namespace
