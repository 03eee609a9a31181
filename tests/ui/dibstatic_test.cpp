/*
 * Checks how CDIBStatic places and draws its image, and that it gives up an image when another
 * replaces it. The picture is small and has one key-coloured corner, so a single pixel shows both
 * where the image starts and whether the parent shines through. Opaque mode draws at the origin
 * including the key pixel; composed mode applies the alignment and leaves the key pixel out. The
 * last test checks the alignment arithmetic alone, without a window.
 */
#include <gtest/gtest.h>

#include "imagecontrols.h"
#include "platform/window/system/styles.h"
#include "ui/dibstatic.h"
#include "ui/skinimage.h"

namespace {

class DIBStaticTest : public ImageControlTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the static is created as a child of m_parent.
        ImageControlTest::SetUp();
        ASSERT_TRUE(m_static.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 50, 40), &m_parent, 1101));
    }
    // A 10 x 6 sprite of index 50 whose top-left pixel is its key colour.
    static CDIB* NewFace()
    {
        CPhasedSprite* pFace = NewStrip(10, 6, {50});
        SetIndex(*pFace, 0, 0, 0);
        return pFace;
    }
    CDIBStatic m_static; // 40 x 30
};

TEST_F(DIBStaticTest, OpaqueModeDrawsTheWholeImageAtTheOrigin)
{
    // Centring is asked for on purpose: opaque mode must ignore it.
    EXPECT_TRUE(m_static.SetImage(NewFace(), DSA_HCENTER | DSA_VCENTER));
    m_driver.RunUntilIdle();
    EXPECT_EQ(Shown(m_static, 0, 0), ShownEntry(0)) << "the key pixel is drawn too";
    EXPECT_EQ(Shown(m_static, 9, 5), ShownEntry(50));
    EXPECT_EQ(Shown(m_static, 20, 15), kParentColor);
}

TEST_F(DIBStaticTest, ComposedModeAlignsTheImageOverTheParentsPixels)
{
    struct Case {
        int nAlign;
        CPoint ptOrigin;
    };
    // Origins for a 10 x 6 image in a 40 x 30 client: centred is (40 - 10) / 2 = 15 and (30 - 6) /
    // 2 = 12, right is 30 and bottom is 24. A direction without a flag stays at 0.
    const Case cases[] = {
        {DSA_HCENTER | DSA_VCENTER, CPoint(15, 12)},
        {0, CPoint(0, 0)},
        {DSA_LEFT | DSA_TOP, CPoint(0, 0)},
        {DSA_RIGHT | DSA_BOTTOM, CPoint(30, 24)},
        {DSA_RIGHT, CPoint(30, 0)},
        {DSA_HCENTER | DSA_BOTTOM, CPoint(15, 24)},
    };
    EXPECT_EQ(m_static.SetDrawMode(DSM_COMPOSED), DSM_OPAQUE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAlign);
        ASSERT_TRUE(m_static.SetImage(NewFace(), c.nAlign));
        m_driver.RunUntilIdle();
        const CPoint& o = c.ptOrigin;
        EXPECT_EQ(Shown(m_static, o.x, o.y), kParentColor) << "the key pixel lets the parent show";
        EXPECT_EQ(Shown(m_static, o.x + 1, o.y), ShownEntry(50));
        EXPECT_EQ(Shown(m_static, o.x + 9, o.y + 5), ShownEntry(50));
        // Half the client away from the origin, wrapped round at the edges: (30, 24) leads to (10,
        // 9). The point lies outside the image in each case, so it also shows that the image of
        // the previous case is gone.
        EXPECT_EQ(Shown(m_static, (o.x + 20) % 40, (o.y + 15) % 30), kParentColor);
    }
}

TEST_F(DIBStaticTest, ImagesByGraphicIDAndReleasing)
{
    EXPECT_FALSE(m_static.SetImageById(NO_GRAPHIC, 1, DSA_LEFT | DSA_TOP));
    EXPECT_EQ(m_static.GetImage(), nullptr);
    m_driver.RunUntilIdle();
    EXPECT_EQ(Shown(m_static, 0, 0), kParentColor);

    ASSERT_TRUE(m_static.SetImageById(kGraphic, 1, DSA_LEFT | DSA_TOP));
    EXPECT_EQ(m_static.GetImage()->GetRect(), CRect(0, 0, 4, 4));

    CDIB* pFace = NewFace();
    pFace->AddRef(); // the test's own reference
    // Replacing this image must release the static's reference, which leaves only the test's own.
    m_static.SetImage(pFace, 0);
    EXPECT_TRUE(m_static.SetImage(NewFace(), 0));
    EXPECT_EQ(pFace->Release(), 0) << "the static let go of the image it showed";
}

TEST(DIBStaticAlign, BitsMoveTheRectangleInsideTheClient)
{
    // The client starts at (2, 4) and not at zero, so a forgotten offset shows up.
    const CRect rcClient(2, 4, 42, 34);
    const CRect rcImage(0, 0, 11, 7);
    // With no bits set the rectangle is returned as it was, not moved to the client's corner.
    EXPECT_EQ(AlignImageRect(rcImage, rcClient, 0), rcImage);
    EXPECT_EQ(AlignImageRect(rcImage, rcClient, DSA_LEFT | DSA_TOP), CRect(2, 4, 13, 11));
    EXPECT_EQ(AlignImageRect(rcImage, rcClient, DSA_RIGHT | DSA_BOTTOM), CRect(31, 27, 42, 34));
    // Odd remainders are rounded down: (40 - 11) / 2 = 14 plus 2 gives 16, and (30 - 7) / 2 = 11
    // plus 4 gives 15.
    EXPECT_EQ(AlignImageRect(rcImage, rcClient, DSA_HCENTER | DSA_VCENTER), CRect(16, 15, 27, 22));
}

} // namespace
