/*
 * Checks the factories that turn a stored graphic into a plain image, a sprite, a phased sprite or
 * a tiled image. The first three run through one table of callables, so that each meets the same
 * checks for class, size, palette, deferred pixels and reference count. Phased sprites and tiling
 * then get their own tests for layouts that do not divide evenly. Except for the test of the
 * missing graphic, the tests rely on the fixture having loaded the packs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "graphics/bltdib.h"
#include "graphics/sprite.h"
#include "skingraphics.h"
#include "ui/skinimage.h"

namespace {

using Factory = std::function<CDIB*(BOOL bWithPalette, BOOL bOwnPalette)>;

struct FactoryCase {
    const char* what;
    Factory make;
    const CRuntimeClass* pClass;
};

// The phased sprite is made with one row and one column, so its rectangle is the whole 4 x 4
// graphic and the shared size check fits all three.
const FactoryCase kFactories[] = {
    {"DIB", [](BOOL w, BOOL o) { return LoadGraphicDIB(SkinGraphicsTest::kGraphic, w, o); }, RUNTIME_CLASS(CDIB)},
    {"sprite", [](BOOL w, BOOL o) { return LoadGraphicSprite(SkinGraphicsTest::kGraphic, w, o); },
     RUNTIME_CLASS(CSprite)},
    {"phased", [](BOOL w, BOOL o) { return LoadGraphicPhased(SkinGraphicsTest::kGraphic, 1, 1, w, o); },
     RUNTIME_CLASS(CPhasedSprite)},
};

// Colour-table entry 7 as (red, green, blue).
COLORREF Entry7(const CDIB& image)
{
    const RGBQUAD& c = image.GetColors()[7];
    return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
}

// The image's bits must be loaded before this is called, since it dereferences the pixel address.
BYTE PixelAt(const CDIB& image, int x, int y) { return *image.GetPixelAddress(x, y); }

// Runs without the fixture, so the stores may still be empty when this test is run alone.
TEST(SkinImage, NoGraphicGivesNoImage)
{
    EXPECT_EQ(LoadGraphicDIB(NO_GRAPHIC, TRUE, TRUE), nullptr);
    EXPECT_EQ(LoadGraphicSprite(NO_GRAPHIC, FALSE, FALSE), nullptr);
    EXPECT_EQ(LoadGraphicPhased(NO_GRAPHIC, 1, 1, TRUE, FALSE), nullptr);
    EXPECT_EQ(LoadGraphicTiled(8, 8, NO_GRAPHIC), nullptr);
}

TEST_F(SkinGraphicsTest, FactoriesMakeDeferredImagesInTheChosenPalette)
{
    struct PaletteCase {
        BOOL bWithPalette;
        BOOL bOwnPalette;
        COLORREF crEntry7;
    };
    // Entry 7 tells the palettes apart by its red value, which is the palette number. Without a
    // palette the entry stays black, whatever bOwnPalette says.
    const PaletteCase palettes[] = {
        {TRUE, TRUE, RGB(kGraphicPalette, 7, 248)},  // the graphic's own palette
        {TRUE, FALSE, RGB(0, 7, 248)},               // palette 0
        {FALSE, TRUE, 0},
        {FALSE, FALSE, 0},
    };
    for (const FactoryCase& f : kFactories) {
        for (const PaletteCase& p : palettes) {
            SCOPED_TRACE(testing::Message() << f.what << " palette " << p.bWithPalette << p.bOwnPalette);
            CDIB* pImage = f.make(p.bWithPalette, p.bOwnPalette);
            ASSERT_NE(pImage, nullptr);
            // Compares the exact class: IsKindOf would also accept a phased sprite where a plain
            // sprite is expected.
            EXPECT_EQ(pImage->GetRuntimeClass(), f.pClass);
            EXPECT_EQ(pImage->GetRect(), CRect(0, 0, 4, 4));
            EXPECT_EQ(pImage->GetBitCount(), 8);
            EXPECT_TRUE(pImage->IsTopDown());
            EXPECT_EQ(Entry7(*pImage), p.crEntry7);
            if (pImage->IsKindOf(RUNTIME_CLASS(CSprite))) {
                EXPECT_EQ(static_cast<CSprite*>(pImage)->GetKeyColor(), 0);
            }
            // This must come before LoadBits, which ends the deferred state.
            EXPECT_EQ(pImage->GetBits(), nullptr);  // deferred
            ASSERT_TRUE(pImage->LoadBits());
            EXPECT_EQ(PixelAt(*pImage, 0, 0), 48);
            EXPECT_EQ(PixelAt(*pImage, 1, 0), 0);
            EXPECT_EQ(PixelAt(*pImage, 3, 3), 80);
            pImage->UnloadBits();
            EXPECT_EQ(pImage->Release(), 0);  // the one reference the factory took
        }
    }
}

TEST_F(SkinGraphicsTest, PhasedSpriteIgnoresCountsThatLeaveNoPixel)
{
    struct Case {
        int nRows;
        int nColumns;
        CRect rcPhase;
        int nPhases;
    };
    // A count below 1 or above the pixel size becomes 1, the other count is kept. For 5 x 2, the
    // height stays 4 and the width is 4 / 2 = 2, giving two phases.
    const Case cases[] = {
        {2, 2, CRect(0, 0, 2, 2), 4},
        {4, 4, CRect(0, 0, 1, 1), 16},
        {5, 2, CRect(0, 0, 2, 4), 2},  // more rows than pixel rows: one phase row
        {2, 8, CRect(0, 0, 4, 2), 2},
        {0, -1, CRect(0, 0, 4, 4), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nRows << " x " << c.nColumns);
        CPhasedSprite* pSprite = LoadGraphicPhased(kGraphic, c.nRows, c.nColumns, TRUE, TRUE);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->GetRect(), c.rcPhase);
        EXPECT_EQ(pSprite->GetPhaseCount(), c.nPhases);
        EXPECT_EQ(pSprite->GetPhase(), 0);
        EXPECT_EQ(pSprite->Release(), 0);
    }
}

TEST_F(SkinGraphicsTest, TiledImageRepeatsTheGraphicInItsOwnPalette)
{
    CTileDIB* pTiled = LoadGraphicTiled(10, 6, kGraphic);
    ASSERT_NE(pTiled, nullptr);
    EXPECT_FALSE(pTiled->IsKindOf(RUNTIME_CLASS(CSprite)));
    // The width of 10 is rounded up to three whole tiles, 12, but the height stays 6 and cuts the
    // second row of tiles.
    EXPECT_EQ(pTiled->GetRect(), CRect(0, 0, 12, 6));
    EXPECT_EQ(Entry7(*pTiled), RGB(kGraphicPalette, 7, 248));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) {
            const int nTileX = x % 4;
            // Only the first two pixels of a tile's top row differ from 80. At (5, 4) the tile
            // position is (1, 0), so 0 is expected.
            const int nExpected = y % 4 != 0 || nTileX >= 2 ? 80 : (nTileX == 0 ? 48 : 0);
            ASSERT_EQ(PixelAt(*pTiled, x, y), nExpected) << x << ", " << y;
        }
    EXPECT_EQ(pTiled->Release(), 0);
    EXPECT_EQ(LoadGraphicTiled(-1, 6, kGraphic), nullptr);
}

} // namespace
