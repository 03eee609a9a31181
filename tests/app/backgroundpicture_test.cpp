// The background picture of face-editing mode: centring, cropping, margins and 5-5-5 colours.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/backgroundpicture.h"
#include "graphics/dib.h"
#include "support/tempdir.h"

namespace {

// Colour i of the test pictures packs to the 5-5-5 value (i & 31) << 10 | (i >> 5) << 5.
RGBQUAD TestColour(int i)
{
    return RGBQUAD{0, static_cast<BYTE>((i >> 5) << 3), static_cast<BYTE>((i & 31) << 3), 0};
}

// The colour index a 5-5-5 pixel of TestColour stands for.
int ColourIndex(WORD v)
{
    return ((v >> 10) & 31) | (((v >> 5) & 31) << 5);
}

// Index of the test picture's pixel at column x, memory row y (bottom row 0).
int PictureIndex(int x, int y)
{
    return (x + 37 * y) & 0xFF;
}

// The 16-bit pixel at column x of memory row y of a bottom-up image.
WORD Pixel(const CDIB& image, int x, int y)
{
    WORD v;
    std::memcpy(&v, image.GetPixelAddress(x, image.GetHeight() - 1 - y), sizeof v);
    return v;
}

class BackgroundPictureTest : public ::testing::Test {
protected:
    // A bottom-up 8-bit bitmap file of PictureIndex pixels in TestColour colours.
    std::string WritePicture(int nWidth, int nHeight)
    {
        const int nStride = (nWidth + 3) & ~3;
        std::vector<BYTE> rows(static_cast<size_t>(nStride) * nHeight);
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x)
                rows[static_cast<size_t>(y) * nStride + x] = static_cast<BYTE>(PictureIndex(x, y));
        CDIB picture;
        EXPECT_TRUE(picture.CreateFromBits(nWidth, -nHeight, rows.data(), 8));
        for (int i = 0; i < 256; ++i)
            picture.GetColors()[i] = TestColour(i);
        const std::string path = m_dir.file("picture.bmp");
        EXPECT_TRUE(picture.SaveToFile(path.c_str()));
        return path;
    }

    CDIB* Make(int nSourceWidth, int nSourceHeight, int nWidth = 778, int nHeight = 552)
    {
        return MakeBackgroundPicture(WritePicture(nSourceWidth, nSourceHeight).c_str(), nWidth, nHeight, 100);
    }

    TempDir m_dir;
};

TEST_F(BackgroundPictureTest, LargerPictureIsCroppedEvenly)
{
    CDIB* pImage = Make(800, 600);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetBitCount(), 16);
    EXPECT_FALSE(pImage->IsTopDown());
    EXPECT_EQ(pImage->GetRect(), CRect(0, 0, 778, 552));
    // Columns 11 - 788 and memory rows 24 - 575 of the source.
    for (int y = 0; y < 552; ++y)
        for (int x = 0; x < 778; ++x)
            ASSERT_EQ(ColourIndex(Pixel(*pImage, x, y)), PictureIndex(x + 11, y + 24)) << x << ", " << y;
    EXPECT_EQ(pImage->Release(), 0);
}

TEST_F(BackgroundPictureTest, SmallerPictureIsCentredWithRepeatedMargins)
{
    struct Case {
        int nSourceWidth, nSourceHeight;
        int x, y;    // target column and memory row
        int sx, sy;  // the source pixel shown there
    };
    const Case cases[] = {
        // 100 x 50: the picture covers columns 339 - 438 and rows 251 - 300.
        {100, 50, 339, 251, 0, 0},
        {100, 50, 438, 300, 99, 49},
        {100, 50, 338, 260, 0, 9},   // left margin: column 0
        {100, 50, 439, 260, 0, 9},   // right margin: column 0
        {100, 50, 777, 551, 0, 0},   // corner: column 0 of row 0
        {100, 50, 350, 250, 11, 0},  // bottom margin: row 0
        {100, 50, 350, 301, 11, 0},  // top margin: row 0
        // 101 x 51: one pixel more margin on the right and top than on the left and bottom.
        {101, 51, 338, 250, 0, 0},
        {101, 51, 438, 300, 100, 50},
        {101, 51, 439, 260, 0, 10},
        {101, 51, 400, 301, 62, 0},
    };
    for (const Case& c : cases) {
        CDIB* pImage = Make(c.nSourceWidth, c.nSourceHeight);
        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(ColourIndex(Pixel(*pImage, c.x, c.y)), PictureIndex(c.sx, c.sy))
            << c.nSourceWidth << " x " << c.nSourceHeight << " at " << c.x << ", " << c.y;
        pImage->Release();
    }
}

TEST_F(BackgroundPictureTest, SizeBelowOneIsThePicturesAndBrightnessDarkens)
{
    const std::string path = WritePicture(30, 20);
    struct Case {
        int nBrightness;
        WORD nExpected;  // pixel (1, 0): colour 1, (0, 0, 8)
    };
    for (const Case& c : {Case{100, 0x0400}, Case{200, 0x0400}, Case{50, 0}, Case{-5, 0}}) {
        CDIB* pImage = MakeBackgroundPicture(path.c_str(), 0, -1, c.nBrightness);
        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(pImage->GetRect(), CRect(0, 0, 30, 20));
        EXPECT_EQ(Pixel(*pImage, 1, 0), c.nExpected) << c.nBrightness;
        pImage->Release();
    }
}

TEST_F(BackgroundPictureTest, MissingOrTrueColourFilesGiveNoPicture)
{
    EXPECT_EQ(MakeBackgroundPicture(m_dir.file("missing.bmp").c_str(), 778, 552, 100), nullptr);
    CDIB picture;
    std::vector<BYTE> rows(4 * 3 * 2);
    ASSERT_TRUE(picture.CreateFromBits(4, -2, rows.data(), 24));
    ASSERT_TRUE(picture.SaveToFile(m_dir.file("true.bmp").c_str()));
    EXPECT_EQ(MakeBackgroundPicture(m_dir.file("true.bmp").c_str(), 778, 552, 100), nullptr);
}

} // namespace
