/*
 * Checks the shrinking of pictures by a whole factor, first on a block worked by hand and then
 * against a separately written area average. It goes on to the face-file picture made from the
 * reduced one, and ends with the arithmetic that picks a factor and moves the crop frame between
 * factors. Reduced sides round up throughout, so a partly filled block at the edge still gives a
 * pixel.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "facedata/bitmapimport.h"
#include "facedata/picturereduce.h"
#include "facedata/reductionfactor.h"
#include "facepackfixture.h"
#include "graphics/dib.h"
#include "support/areaaverage.h"

namespace {

// The picture's pixel bytes as the image holds them; releases the image.
std::vector<BYTE> TakeBits(CDIB* pImage)
{
    // A helper that returns a value cannot use ASSERT. This failure is already recorded, so two
    // missing images comparing equal as empty vectors cannot pass unnoticed.
    EXPECT_NE(pImage, nullptr);
    if (!pImage)
        return {};
    // The bytes are copied before Release, after which the image may be gone.
    std::vector<BYTE> bits(pImage->GetBits(), pImage->GetBits() + static_cast<size_t>(pImage->GetStride()) * pImage->GetHeight());
    pImage->Release();
    return bits;
}

} // namespace

TEST(PictureReduce, EachBlockIsTheRoundedMeanOfThePixelsItHas)
{
    // 3 x 1, blue only: the first block averages 0 and 1 (rounded up to 1), the second holds 255 alone.
    DecodedPicture picture;
    ResetPictureRows(picture, 24, 3, 1);
    // Pixels take three bytes, blue first: index 3 is the second pixel's blue and index 6 the
    // third's.
    picture.rows[3] = 1;
    picture.rows[6] = 255;
    DecodedPicture reduced;
    ASSERT_TRUE(ReducePicture(picture, 2, reduced));
    EXPECT_EQ(reduced.nWidth, 2);
    EXPECT_EQ(reduced.nHeight, 1);
    EXPECT_EQ(reduced.nBitCount, 24);
    EXPECT_EQ(reduced.rows[0], 1);
    EXPECT_EQ(reduced.rows[3], 255);
}

TEST(PictureReduce, EqualsTheAreaAverageAtOddSizesAndBothDepths)
{
    // Among the cases are factor 1, which changes nothing, 5 x 5 by 5, which is exactly one block,
    // and 3 x 2 by 7, where a single block is larger than the picture.
    const struct {
        int w, h, n;
    } cases[] = {{7, 5, 2}, {7, 5, 3}, {8, 6, 2}, {5, 5, 5}, {9, 4, 4}, {13, 11, 4}, {6, 7, 1}, {3, 2, 7}};
    for (const int bits : {8, 24})
        for (const auto& c : cases) {
            const DecodedPicture picture = MakeNoisyPicture(c.w, c.h, bits, static_cast<unsigned>(c.w * 100 + c.h));
            DecodedPicture reduced;
            ASSERT_TRUE(ReducePicture(picture, c.n, reduced));
            const DecodedPicture expected = AreaAverage(picture, c.n);
            EXPECT_EQ(reduced.nWidth, expected.nWidth);
            EXPECT_EQ(reduced.nHeight, expected.nHeight);
            EXPECT_TRUE(reduced.rows == expected.rows) << bits << " bits, " << c.w << "x" << c.h << " by " << c.n;
        }
}

TEST(PictureReduce, RefusesNoFactorAndRowsThatDoNotFitTheSize)
{
    DecodedPicture picture = MakeNoisyPicture(4, 4, 24, 1);
    DecodedPicture reduced;
    EXPECT_FALSE(ReducePicture(picture, 0, reduced));
    // One byte fewer than the size calls for is enough to be refused.
    picture.rows.assign(picture.rows.size() - 1, 0);
    EXPECT_FALSE(ReducePicture(picture, 2, reduced));
    EXPECT_EQ(reduced.nWidth, 0);
}

TEST(PictureReduce, TheFaceFilePictureIsMappedFromTheReducedPicture)
{
    const DecodedPicture picture = MakeNoisyPicture(700, 400, 8, 5);
    // At 1/1 the picture is made as before, the 8-bit picture through its colour map.
    EXPECT_EQ(TakeBits(LoadReducedPicture(picture, 1, &TestFacePalette(), nullptr)),
              TakeBits(LoadPictureFile(picture, &TestFacePalette(), nullptr)));
    // At 1/2 the picture is 350 x 200, still large enough for a face of 160 x 180.
    EXPECT_EQ(TakeBits(LoadReducedPicture(picture, 2, &TestFacePalette(), nullptr)),
              TakeBits(LoadPictureFile(AreaAverage(picture, 2), &TestFacePalette(), nullptr)));
    // 1/3 leaves 134 rows, fewer than a large face has.
    EXPECT_EQ(LoadReducedPicture(picture, 3, &TestFacePalette(), nullptr), nullptr);
    EXPECT_EQ(LoadReducedPicture(picture, 0, &TestFacePalette(), nullptr), nullptr);
}

TEST(ReductionFactor, TheLargestKeepsALargeFaceAndTheFittingOneTheGameScreen)
{
    // 319 x 359 halves to 160 x 180, just a large face, while 318 columns would leave 159 and so
    // stay at 1/1. For the screen, 800 x 600 fits as it is and 801 columns need 1/2.
    const struct {
        int w, h, nMax, nFit;
    } cases[] = {
        {160, 180, 1, 1},    {100, 50, 1, 1},     {318, 359, 1, 1},    {319, 359, 2, 1},   {800, 600, 3, 1},
        {801, 600, 3, 2},    {4000, 3000, 16, 5}, {3000, 4000, 18, 7}, {4032, 3024, 16, 6}, {1600, 400, 2, 2},
        {5000, 200, 1, 1},  // too low to be reduced to fit: it stays at 1/1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetMaxReduction(c.w, c.h), c.nMax) << c.w << "x" << c.h;
        EXPECT_EQ(GetFitReduction(c.w, c.h), c.nFit) << c.w << "x" << c.h;
    }
    EXPECT_EQ(ReducedSide(4000, 5), 800);
    EXPECT_EQ(ReducedSide(7, 2), 4);
}

TEST(ReductionFactor, TheCropFrameKeepsItsCentreOverTheSameSpot)
{
    // A position is the frame's top left corner, with the centre 80 right and 90 down. From 1/2 to
    // 1/1, {0, 0} has its centre at (80, 90), which moves to (160, 180) and gives {80, 90}.
    // Results may be negative: nothing is clamped to the picture here.
    const struct {
        CPoint crop;
        int nFrom, nTo;
        CPoint expected;
    } cases[] = {
        // Centre (400, 300) at 1/5 is (2000, 1500) of the photo, (500, 375) at 1/4.
        {{320, 210}, 5, 4, {420, 285}},
        {{420, 285}, 4, 5, {320, 210}},
        {{0, 0}, 2, 1, {80, 90}},
        // Centre (81, 90) at 1/1 is (40.5, 45) at 1/2, rounded to 41.
        {{1, 0}, 1, 2, {-39, -45}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RescaleCropPosition(c.crop, c.nFrom, c.nTo), c.expected) << c.crop.x << "," << c.crop.y;
}
