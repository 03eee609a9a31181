/*
 * Checks the 16-bit images made by filling with one colour, by dimming an 8-bit image in memory,
 * and by dimming a bitmap file. A tiny picture with known colours is the source for most dimming
 * tests, and one shared check compares the result pixel by pixel. The test on a stored graphic
 * takes its source from the fixture's loaded packs instead. Results are counted references, which
 * each test releases itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/dib.h"
#include "skingraphics.h"
#include "support/tempdir.h"
#include "ui/skinimage.h"

namespace {

constexpr WORD kWhite16 = 0x7FFF;
// Pixels hold five bits per channel, red highest: 127 >> 3 is 15, and 15 << 10 | 15 << 5 | 15 is
// 0x3DEF.
constexpr WORD kHalfWhite16 = 0x3DEF;  // (127, 127, 127)
// The channels become 1, 2 and 3, so the word is 0x0400 + 0x0040 + 0x0003.
constexpr WORD kSample16 = 0x0443;     // (8, 16, 24)

WORD Pixel16(const CDIB& image, int x, int y)
{
    WORD v;
    // Copied bytewise because the address is a byte pointer; a cast to WORD* could break alignment
    // or aliasing rules.
    std::memcpy(&v, image.GetPixelAddress(x, y), sizeof v);
    return v;
}

// A 2 x 2 8-bit picture over its own rows whose pixels are, from the top, 1 2 / 0 1; colour 1 is
// white, colour 2 is (8, 16, 24), the others black.
class CPicture {
public:
    explicit CPicture(bool bTopDown)
    {
        // A positive height means top-down here. The pixels below are set by x and y, so both row
        // orders show the same picture.
        EXPECT_TRUE(m_dib.CreateFromBits(2, bTopDown ? 2 : -2, m_aRows, 8));
        m_dib.GetColors()[1] = {255, 255, 255, 0};
        // RGBQUAD lists blue first, so this is red 8, green 16, blue 24.
        m_dib.GetColors()[2] = {24, 16, 8, 0};
        *m_dib.GetPixelAddress(0, 0) = 1;
        *m_dib.GetPixelAddress(1, 0) = 2;
        *m_dib.GetPixelAddress(1, 1) = 1;
    }
    CDIB& Image() { return m_dib; }

private:
    // Declared before m_dib, so the rows are destroyed after the image created from them.
    BYTE m_aRows[8] = {};  // two rows of 4 bytes
    CDIB m_dib;
};

void ExpectPicture16(const CDIB& image, WORD nColour1, WORD nColour2)
{
    EXPECT_EQ(image.GetBitCount(), 16);
    EXPECT_EQ(image.GetRect(), CRect(0, 0, 2, 2));
    // The result is bottom-up whichever row order the source had.
    EXPECT_FALSE(image.IsTopDown());
    EXPECT_EQ(Pixel16(image, 0, 0), nColour1);
    EXPECT_EQ(Pixel16(image, 1, 0), nColour2);
    EXPECT_EQ(Pixel16(image, 0, 1), 0);
    EXPECT_EQ(Pixel16(image, 1, 1), nColour1);
}

TEST(SkinImage16, BlankImageIsFilledBottomUp)
{
    struct Case {
        int nWidth;
        int nHeight;
        COLORREF crColor;
        WORD nExpected;
    };
    const Case cases[] = {
        {3, 2, RGB(255, 255, 255), kWhite16},
        {2, 1, RGB(127, 127, 127), kHalfWhite16},
        {1, 3, RGB(8, 16, 24), kSample16},
    };
    for (const Case& c : cases) {
        CDIB* pImage = CreateBlankDIB16(c.nWidth, c.nHeight, c.crColor);
        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(pImage->GetBitCount(), 16);
        EXPECT_EQ(pImage->GetRect(), CRect(0, 0, c.nWidth, c.nHeight));
        EXPECT_FALSE(pImage->IsTopDown());
        for (int y = 0; y < c.nHeight; ++y)
            for (int x = 0; x < c.nWidth; ++x)
                EXPECT_EQ(Pixel16(*pImage, x, y), c.nExpected) << x << ", " << y;
        // Zero shows that the caller held the only reference.
        EXPECT_EQ(pImage->Release(), 0);
    }
    EXPECT_EQ(CreateBlankDIB16(-1, 2, 0), nullptr);
    EXPECT_EQ(CreateBlankDIB16(70000, 1, 0), nullptr);
}

TEST(SkinImage16, DimmedCopyLeavesTheSourceAlone)
{
    struct Case {
        int nPercent;
        WORD nColour1;
        WORD nColour2;
    };
    // Percentages outside 0 to 100 act as the nearest limit. At 50, (8, 16, 24) halves to (4, 8,
    // 12), whose five-bit channels are 0, 1 and 1: 0x0021.
    const Case cases[] = {
        {100, kWhite16, kSample16},
        {150, kWhite16, kSample16},
        {50, kHalfWhite16, 0x0021},  // (4, 8, 12)
        {0, 0, 0},
        {-5, 0, 0},
    };
    for (bool bTopDown : {false, true}) {
        CPicture source(bTopDown);
        CDIB& picture = source.Image();
        // A copy of all 256 entries, so that dimming the source's own table by mistake would show.
        const std::vector<RGBQUAD> colours(picture.GetColors(), picture.GetColors() + 256);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.nPercent << "% top-down " << bTopDown);
            CDIB* pDimmed = MakeDimmedDIB16(&picture, c.nPercent);
            ASSERT_NE(pDimmed, nullptr);
            ExpectPicture16(*pDimmed, c.nColour1, c.nColour2);
            EXPECT_EQ(pDimmed->Release(), 0);
            EXPECT_EQ(std::memcmp(picture.GetColors(), colours.data(), 256 * sizeof(RGBQUAD)), 0);
        }
    }
}

TEST(SkinImage16, DimmedCopyNeedsAnEightBitImage)
{
    EXPECT_EQ(MakeDimmedDIB16(nullptr, 100), nullptr);
    CDIB* pBlank = CreateBlankDIB16(2, 2, 0);
    ASSERT_NE(pBlank, nullptr);
    EXPECT_EQ(MakeDimmedDIB16(pBlank, 100), nullptr);
    pBlank->Release();
}

TEST_F(SkinGraphicsTest, DimmedCopyOfAGraphicLoadsItsPixelsForTheCopy)
{
    CDIB* pGraphic = LoadGraphicDIB(kGraphic, TRUE, TRUE);
    ASSERT_NE(pGraphic, nullptr);
    CDIB* pDimmed = MakeDimmedDIB16(pGraphic, 100);
    ASSERT_NE(pDimmed, nullptr);
    // The graphic had no pixels in memory before the copy and has none after it: they are loaded
    // for the copy and dropped again.
    EXPECT_EQ(pGraphic->GetBits(), nullptr);
    // 48 >> 3 is 6 and 207 >> 3 is 25, while red 5 falls to 0: 6 << 5 | 25 is 0x00D9.
    EXPECT_EQ(Pixel16(*pDimmed, 0, 0), 0x00D9);  // colour 48 of palette 5: (5, 48, 207)
    EXPECT_EQ(Pixel16(*pDimmed, 1, 0), 0x001F);  // colour 0: (5, 0, 255)
    pDimmed->Release();
    pGraphic->Release();
}

TEST(SkinImage16, DimmedCopyOfAFile)
{
    TempDir dir;
    CPicture picture(false);
    ASSERT_TRUE(picture.Image().SaveToFile(dir.file("picture.bmp").c_str()));
    CDIB* pDimmed = LoadDimmedDIB16(dir.file("picture.bmp").c_str(), 50);
    ASSERT_NE(pDimmed, nullptr);
    ExpectPicture16(*pDimmed, kHalfWhite16, 0x0021);
    EXPECT_EQ(pDimmed->Release(), 0);
    EXPECT_EQ(LoadDimmedDIB16(dir.file("missing.bmp").c_str(), 100), nullptr);
}

} // namespace
