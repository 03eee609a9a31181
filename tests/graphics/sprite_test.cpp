// Sprites, phased sprites and tiled images.
#include <gtest/gtest.h>

#include "graphics/bltdib.h"
#include "graphics/sprite.h"
#include "imagetest.h"

namespace {

TEST(Sprite, OwnKeyIsLeftOutUnlessAnotherKeyIsGiven)
{
    CSprite sprite; // key 0
    MakeImage(sprite, 2, 1, 8, 0);
    SetRawPixel(sprite, 1, 0, 5);
    // In the first case the sprite's key 0 applies, so the left pixel keeps the background 9. In
    // the second the blit's key 5 replaces it: index 0 is now copied and 5 is left out. With no
    // key on either side both pixels are copied.
    struct Case { int nSpriteKey, nBltKey; DWORD nLeft, nRight; } cases[] = {
        {0, DIB_NOKEY, 9, 5}, {0, 5, 0, 9}, {DIB_NOKEY, DIB_NOKEY, 0, 5},
    };
    for (const auto& c : cases) {
        sprite.SetKeyColor(c.nSpriteKey);
        CDIB dst;
        // A new destination for each case, so a 9 can only mean that the pixel was not written.
        MakeImage(dst, 2, 1, 8, 9);
        sprite.Blt(&dst, 0, 0, 2, 1, 0, 0, c.nBltKey);
        EXPECT_EQ(RawPixel(dst, 0, 0), c.nLeft);
        EXPECT_EQ(RawPixel(dst, 1, 0), c.nRight);
    }
}

TEST(Sprite, TrueColourKeyIsTheRawValue)
{
    CSprite sprite;
    MakeImage(sprite, 2, 1, 24, RGB(1, 2, 3));
    SetRawPixel(sprite, 1, 0, RGB(40, 50, 60));
    // The key is a colour reference here, not an index, and it is compared with the source pixel
    // before conversion to the 16-bit destination.
    sprite.SetKeyColor(static_cast<int>(RGB(1, 2, 3)));
    CDIB dst;
    MakeImage(dst, 2, 1, 16, 0);
    sprite.Blt(&dst, 0, 0, 2, 1, 0, 0, DIB_NOKEY);
    // The left pixel equals the key and keeps the fill of 0. The right one only has to be
    // non-zero, which leaves the exact 16-bit rounding open.
    EXPECT_EQ(RawPixel(dst, 0, 0), 0u);
    EXPECT_NE(RawPixel(dst, 1, 0), 0u);
    EXPECT_FALSE(sprite.HitTest(0, 0));
    EXPECT_TRUE(sprite.HitTest(1, 0));
}

TEST(Sprite, HitTestMissesKeyPixelsAndOutsidePoints)
{
    CSprite sprite;
    MakeImage(sprite, 2, 2, 8, 0);
    SetRawPixel(sprite, 1, 1, 3);
    EXPECT_FALSE(sprite.HitTest(0, 0));
    EXPECT_TRUE(sprite.HitTest(1, 1));
    EXPECT_FALSE(sprite.HitTest(2, 0));
    EXPECT_FALSE(sprite.HitTest(-1, 0));
    // With the key test off, a key pixel inside the image counts as a hit, but the bounds still
    // apply: x = 2 is outside a width of 2.
    sprite.SetHitByKey(FALSE);
    EXPECT_TRUE(sprite.HitTest(0, 0));
    EXPECT_FALSE(sprite.HitTest(2, 0));
}

TEST(Sprite, CopyTakesTheKeyFromASprite)
{
    CSprite src;
    MakeImage(src, 1, 1, 8, 0);
    // Both settings differ from those of a new sprite, so finding them in the destination proves
    // that they were copied with the image.
    src.SetKeyColor(7);
    src.SetHitByKey(FALSE);
    CSprite dst;
    ASSERT_TRUE(dst.Copy(&src));
    EXPECT_EQ(dst.GetKeyColor(), 7);
    EXPECT_FALSE(dst.GetHitByKey());
}

TEST(PhasedSprite, PhasesAddressTheirPartOfTheSheet)
{
    CPhasedSprite sheet;
    MakeImage(sheet, 64, 80, 8, 0);
    EXPECT_EQ(sheet.GetPhaseCount(), 1);
    ASSERT_TRUE(sheet.SetRows(2));
    ASSERT_TRUE(sheet.SetColumns(2));
    // Two rows and two columns cut 64 x 80 into phases of 32 x 40, and the size getters now
    // describe one phase.
    EXPECT_EQ(sheet.GetRect(), CRect(0, 0, 32, 40));
    EXPECT_EQ(sheet.GetPhaseCount(), 4);
    EXPECT_EQ(sheet.SetPhase(3), 3);
    EXPECT_EQ(sheet.GetPhase(), 3);
    // Phases are numbered row by row: 3 is column 3 % 2 = 1 and row 3 / 2 = 1, which starts at
    // (32, 40) in the sheet. The qualified call bypasses the phase offset to give the sheet
    // address.
    EXPECT_EQ(sheet.GetPixelAddress(0, 0), sheet.CDIB::GetPixelAddress(32, 40));
    // -1 steps to the next phase and wraps from the last, 3, to 0. Other values outside 0 to 3 are
    // refused and return -1.
    EXPECT_EQ(sheet.SetPhase(-1), 0);
    EXPECT_EQ(sheet.SetPhase(-1), 1);
    EXPECT_EQ(sheet.SetPhase(4), -1);
    EXPECT_EQ(sheet.SetPhase(-2), -1);
    // 81 rows would leave less than one pixel of the 80 for each phase.
    EXPECT_FALSE(sheet.SetRows(81));
    EXPECT_FALSE(sheet.SetRows(0));
    EXPECT_FALSE(sheet.SetColumn(2));
    // The refused calls above left the grid as it was, so a phase is still 80 / 2 = 40 high.
    EXPECT_EQ(sheet.GetHeight(), 40);
}

TEST(PhasedSprite, ReloadingKeepsTheGridAndRecomputesThePhaseSize)
{
    CPhasedSprite sheet;
    MakeImage(sheet, 8, 8, 8, 0);
    ASSERT_TRUE(sheet.SetRows(2));
    ASSERT_TRUE(sheet.SetColumns(4));
    // Loading a new image keeps 2 rows and 4 columns and divides the new size by them: 16 / 4 = 4
    // wide and 4 / 2 = 2 high.
    MakeImage(sheet, 16, 4, 8, 0);
    EXPECT_EQ(sheet.GetRect(), CRect(0, 0, 4, 2));
    CPhasedSprite copy;
    ASSERT_TRUE(copy.Copy(&sheet));
    EXPECT_EQ(copy.GetPhaseCount(), 8);
    EXPECT_EQ(copy.GetWidth(), 4);
}

TEST(PhasedSprite, BlitsCopyTheCurrentPhaseOnly)
{
    CPhasedSprite sheet;
    MakeQuarteredSheet(sheet, 4);
    ASSERT_EQ(sheet.SetPhase(2), 2);
    CDIB dst;
    MakeImage(dst, 4, 4, 8, 0);
    // Asks for 4 x 4 pixels, but phase 2 is just 2 x 2 and filled with index 3, so only (1, 1) to
    // (2, 2) are written.
    sheet.Blt(&dst, 1, 1, 4, 4, 0, 0, DIB_NOKEY);
    EXPECT_EQ(RawPixel(dst, 1, 1), 3u);
    EXPECT_EQ(RawPixel(dst, 2, 2), 3u);
    EXPECT_EQ(RawPixel(dst, 3, 3), 0u) << "cut at the phase";
}

TEST(TileDib, TilesRepeatAndAreCutAtTheEdges)
{
    CDIB tile;
    MakeImage(tile, 4, 4, 8, 0);
    SetRawPixel(tile, 0, 0, 7);
    SetRawPixel(tile, 3, 3, 8);
    CTileDIB tiled;
    ASSERT_TRUE(tiled.CreateTiled(10, 10, &tile));
    // The width of 10 becomes 12, a whole number of 4-byte groups at 8 bits, while the height
    // stays as asked.
    EXPECT_EQ(tiled.GetWidth(), 12);
    EXPECT_EQ(tiled.GetHeight(), 10);
    EXPECT_EQ(tiled.GetColorCount(), 256);
    // Row 8 begins the third row of tiles and shows the top-left mark, row 7 ends the second and
    // shows the bottom-right mark. The third row of tiles has just two lines, 8 and 9.
    for (int nTile = 0; nTile < 3; ++nTile) {
        EXPECT_EQ(RawPixel(tiled, 4 * nTile, 8), 7u);
        EXPECT_EQ(RawPixel(tiled, 4 * nTile + 3, 7), 8u);
    }
    EXPECT_FALSE(tiled.IsKindOf(RUNTIME_CLASS(CSprite)));
    EXPECT_TRUE(tiled.IsKindOf(RUNTIME_CLASS(CBltDIB)));
}

TEST(TileDib, BadArgumentsAreRefused)
{
    CDIB tile, empty;
    MakeImage(tile, 4, 4, 8, 0);
    CTileDIB tiled;
    EXPECT_FALSE(tiled.CreateTiled(-1, 4, &tile));
    EXPECT_FALSE(tiled.CreateTiled(4, -1, &tile));
    EXPECT_FALSE(tiled.CreateTiled(4, 4, nullptr));
    // An image that was never created is refused like a null pointer.
    EXPECT_FALSE(tiled.CreateTiled(4, 4, &empty));
    EXPECT_FALSE(tiled.CreateTiled(4, 4, nullptr, 4, 4, 0, nullptr));
}

BYTE g_tileRows[4 * 2] = {1, 2, 0, 0, 3, 4, 0, 0}; // stride 4
// Returns the same rows for whichever tile is asked for.
BYTE* LoadTile(int) { return g_tileRows; }

TEST(TileDib, DeferredTilesComeFromTheLoader)
{
    CDIBPal palette;
    MakeTestPalette(palette);
    CTileDIB tiled;
    // A 4 x 3 image from 2 x 2 tiles needs two tiles across and two down, the lower ones cut to
    // one line. Pixel (3, 1) is (1, 1) within its tile, value 4; pixel (1, 2) is (1, 0), value 2.
    ASSERT_TRUE(tiled.CreateTiled(4, 3, &palette, 2, 2, 0, &LoadTile));
    EXPECT_EQ(tiled.GetInfo()->bmiHeader.biSizeImage, 4u * 3);
    EXPECT_EQ(RawPixel(tiled, 2, 0), 1u);
    EXPECT_EQ(RawPixel(tiled, 3, 1), 4u);
    EXPECT_EQ(RawPixel(tiled, 1, 2), 2u);
}

TEST(BltDib, BlankImagesTakeTheFormatAndRowOrder)
{
    CDIB source;
    MakeImage(source, 2, 2, 4, 0);
    CBltDIB blank;
    // The negative height asks for top-down rows. Six 4-bit pixels take 3 bytes, padded to 4, so
    // three rows need 12.
    ASSERT_TRUE(blank.CreateBlank(source.GetInfo(), 6, -3));
    EXPECT_TRUE(blank.IsTopDown());
    EXPECT_EQ(blank.GetColorCount(), 16);
    EXPECT_EQ(blank.GetInfo()->bmiHeader.biSizeImage, 4u * 3); // the new size's, not the source's
    EXPECT_EQ(blank.GetImageSize(), 12);
    CDIB trueColour;
    MakeImage(trueColour, 1, 1, 24, 0);
    // The header now claims five colours although 24-bit pixels use none. The blank image must
    // ignore the claim and drop the 16 colours it had from the first call.
    trueColour.GetInfo()->bmiHeader.biClrUsed = 5;
    ASSERT_TRUE(blank.CreateBlank(trueColour.GetInfo(), 2, 2));
    EXPECT_EQ(blank.GetColorCount(), 0);
}

} // namespace
