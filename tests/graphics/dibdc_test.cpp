// CDIB on device contexts: drawing and the memory device context.
#include <gtest/gtest.h>

#include "graphics/sprite.h"
#include "imagetest.h"
#include "platform/gdi/dc.h"

namespace {

// GetMemoryDC creates the context once and returns the same one until ReleaseMemoryDC. Drawing
// reaches the image's own pixels only through SyncFromDC, which has to come before the release;
// afterwards it fails.
TEST(DibDC, MemoryDCDrawsOnACopyThatSyncsBack)
{
    CDIB image;
    MakeImage(image, 4, 3, 24, RGB(1, 2, 3));
    CDC* pDC = image.GetMemoryDC(nullptr);
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(image.GetMemoryDC(nullptr), pDC);
    EXPECT_EQ(pDC->GetPixel(3, 2), RGB(1, 2, 3));
    pDC->SetPixel(1, 0, RGB(200, 100, 50));
    EXPECT_EQ(RawPixel(image, 1, 0), RGB(1, 2, 3)) << "not synced yet";
    ASSERT_TRUE(image.SyncFromDC());
    EXPECT_EQ(RawPixel(image, 1, 0), RGB(200, 100, 50));
    image.ReleaseMemoryDC();
    EXPECT_FALSE(image.SyncFromDC());
}

// Draws source at (1, 1) on a 24-bit image and reads the result back.
DWORD DrawnPixel(CDIB& source, int x, int y)
{
    CDIB target;
    MakeImage(target, 6, 6, 24, 0);
    CDC* pDC = target.GetMemoryDC(nullptr);
    EXPECT_TRUE(source.Draw(pDC, 1, 1));
    // RawPixel reads the image's own rows, so the drawing has to be synced back first.
    EXPECT_TRUE(target.SyncFromDC());
    return RawPixel(target, x, y);
}

// With the source placed at (1, 1), target (1, 1) shows its first line and (1, 2) its second,
// while (0, 0) lies outside and stays zero.
TEST(DibDC, DrawPutsTheFirstPictureLineOnTopInEitherRowOrder)
{
    for (int nHeight : {2, -2}) {
        CDIB image;
        MakeImage(image, 2, nHeight, 8, 0);
        SetRawPixel(image, 0, 0, 4);
        EXPECT_EQ(DrawnPixel(image, 1, 1), TestColor(4)) << nHeight;
        EXPECT_EQ(DrawnPixel(image, 1, 2), TestColor(0)) << nHeight;
        EXPECT_EQ(DrawnPixel(image, 0, 0), 0u) << nHeight;
    }
}

// Target (2, 2) is phase pixel (1, 1). Pixel (3, 3) stays zero, so the rest of the sheet is not
// drawn.
TEST(DibDC, PhasedSpriteDrawsItsCurrentPhase)
{
    for (int nHeight : {4, -4}) {
        CPhasedSprite sheet;
        MakeQuarteredSheet(sheet, nHeight);
        ASSERT_EQ(sheet.SetPhase(1), 1);
        EXPECT_EQ(DrawnPixel(sheet, 2, 2), TestColor(2)) << nHeight;
        EXPECT_EQ(DrawnPixel(sheet, 3, 3), 0u) << nHeight;
    }
}

} // namespace
