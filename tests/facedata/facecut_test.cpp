/*
 * Checks the cutting of large and small faces out of a picture and the generated guide frame and
 * decoration. The test pictures give each pixel a value computed from its coordinates, so an
 * expected result is simply the same formula at the source position. Picture and faces are stored
 * bottom-up while the tests count y from the top, and the helpers do that conversion in one place.
 */
#include <gtest/gtest.h>

#include "facedata/facebitmaps.h"
#include "facedata/facecut.h"
#include "facedata/facelayout.h"

namespace {

// The sum wraps at 256, so distant pixels can share a value, but one step in x or y always changes
// it.
BYTE PicturePixel(int x, int y) { return static_cast<BYTE>(x * 5 + y * 11); }

// A bottom-up picture whose pixel (x, y), y from the top, is PicturePixel(x, y).
struct TestPicture {
    int w, h, stride;
    std::vector<BYTE> bits;
    // Rows are padded to a multiple of 4 bytes, so width 203 gives a stride of 204. bits is sized
    // from stride, so stride must stay declared before it. The fill 0xEE remains in the padding.
    TestPicture(int width, int height) : w(width), h(height), stride((width + 3) & ~3), bits(stride * height, 0xEE)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bits[(h - 1 - y) * stride + x] = PicturePixel(x, y);
    }
    // Hands out a pointer into bits, so the picture has to outlive the rows.
    FacePictureRows Rows() const { return {bits.data(), w, h, stride}; }
};

// Pixel (x, y), y from the top, of a bottom-up face of the given width and height.
BYTE At(const std::vector<BYTE>& face, int width, int height, int x, int y) { return face[(height - 1 - y) * width + x]; }

} // namespace

TEST(FaceCut, CropIsClampedToThePicture)
{
    // The crop is 160 x 180, so a 400 x 480 picture allows x up to 400 - 160 = 240 and y up to 480
    // - 180 = 300. A picture of exactly the crop's size leaves only (0, 0).
    const struct {
        CPoint in;
        int W, H;
        CPoint out;
    } cases[] = {
        {{-1, 0}, 160, 180, {0, 0}},     {{1, 1}, 160, 180, {0, 0}},       {{-10, -10}, 400, 480, {0, 0}},
        {{500, 700}, 400, 480, {240, 300}}, {{-1, 400}, 400, 480, {0, 300}}, {{17, 23}, 400, 480, {17, 23}},
        {{10 - 80, 10 - 90}, 400, 480, {0, 0}},  // a double click at (10, 10)
    };
    for (const auto& c : cases) {
        const CPoint out = ClampCropPosition(c.in, c.W, c.H);
        EXPECT_EQ(out.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(out.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

TEST(FaceCut, LargeFaceIsTheRegionAtTheCrop)
{
    const TestPicture picture(203, 250);  // padded rows
    std::vector<BYTE> large(LARGE_FACE_SIZE);
    ASSERT_TRUE(CutLargeFaceRows(picture.Rows(), {7, 11}, large.data()));
    for (int y : {0, 1, 90, 179})
        for (int x : {0, 1, 80, 159}) EXPECT_EQ(At(large, 160, 180, x, y), PicturePixel(7 + x, 11 + y)) << x << "," << y;
    // The last column that fits is 203 - 160 = 43. The cutting functions refuse a crop outside the
    // picture instead of clamping it.
    EXPECT_FALSE(CutLargeFaceRows(picture.Rows(), {44, 0}, large.data()));
    EXPECT_FALSE(CutLargeFaceRows(picture.Rows(), {0, -1}, large.data()));
}

TEST(FaceCut, SmallFaceKeepsTwoOfEveryThreeFromTheRegionsBottomLeft)
{
    const TestPicture picture(160, 180);
    std::vector<BYTE> small(SMALL_FACE_SIZE);
    ASSERT_TRUE(CutSmallFaceRows(picture.Rows(), {0, 0}, small.data()));
    // The small face comes from the 96 x 120 region at (32, 30) of the crop. Columns count from
    // its left edge, 32 + x * 3 / 2, and rows from its bottom row, 149 - k * 3 / 2 with k = 79 -
    // y. The top row has k = 79, giving 149 - 118 = 31, so region row 30 is skipped.
    EXPECT_EQ(At(small, 64, 80, 0, 0), PicturePixel(32, 31));
    EXPECT_EQ(At(small, 64, 80, 63, 79), PicturePixel(126, 149));
    EXPECT_EQ(At(small, 64, 80, 1, 79), PicturePixel(33, 149));
    EXPECT_EQ(At(small, 64, 80, 2, 78), PicturePixel(35, 148));
    // Column 3 gives 32 + 4 = 36; row 77 has k = 2 and gives 149 - 3 = 146, so row 147 is the one
    // dropped.
    EXPECT_EQ(At(small, 64, 80, 3, 77), PicturePixel(36, 146));

    const TestPicture wide(400, 480);
    ASSERT_TRUE(CutSmallFaceRows(wide.Rows(), {100, 200}, small.data()));
    // The same offsets moved by the crop: 100 + 32 and 200 + 31.
    EXPECT_EQ(At(small, 64, 80, 0, 0), PicturePixel(132, 231));
    EXPECT_EQ(At(small, 64, 80, 63, 79), PicturePixel(226, 349));
}

TEST(FaceCut, DecorationReplacesOnlyNonZeroPixels)
{
    std::vector<BYTE> large(LARGE_FACE_SIZE, 9), decoration(LARGE_FACE_SIZE, 0);
    decoration[0] = 4;
    decoration[LARGE_FACE_SIZE - 1] = 255;
    ApplyDecorationRows(large.data(), decoration.data());
    EXPECT_EQ(large[0], 4);
    EXPECT_EQ(large[1], 9);
    EXPECT_EQ(large[LARGE_FACE_SIZE - 1], 255);
}

TEST(FaceBitmaps, GuideFrameOutlinesTheFaceAndTheSmallRegion)
{
    const std::vector<BYTE> frame = MakeGuideFramePixels();
    ASSERT_EQ(frame.size(), static_cast<size_t>(LARGE_FACE_SIZE));
    const struct {
        int x, y;
        BYTE index;
    } cases[] = {
        {0, 0, 22},    {80, 0, 22},   {159, 179, 22}, {1, 1, 1},     {158, 90, 1},   {2, 2, 0},
        {32, 30, 22},  {127, 149, 22}, {80, 30, 22},  {33, 31, 1},   {126, 148, 1},  {34, 32, 0},
        {31, 30, 0},   {80, 150, 0},  {80, 90, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(At(frame, 160, 180, c.x, c.y), c.index) << c.x << "," << c.y;
    int visible = 0;
    for (BYTE b : frame) visible += b != 0;
    // Each outline is two rings, index 22 outside and index 1 inside. The inner ring is 2 smaller
    // both ways and so has 8 pixels fewer: 676 + 668 for the face and 428 + 420 for the small
    // region, 2192 in all.
    EXPECT_EQ(visible, 2 * (160 + 180 - 2) * 2 - 8 + 2 * (96 + 120 - 2) * 2 - 8);
}

TEST(FaceBitmaps, DecorationIsABorderOverATransparentMiddle)
{
    FacePaletteColours palette{};  // entry 0 matches every colour best; it must still not be used
    for (int i = 1; i < 256; ++i) palette[i] = RGB(i, 255 - i, (i * 7) & 0xFF);
    const std::vector<BYTE> decoration = MakeDecorationPixels(palette);
    ASSERT_EQ(decoration.size(), static_cast<size_t>(LARGE_FACE_SIZE));
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 160; ++x) {
            // Distance to the nearest edge. The outer 3 pixels must be visible and everything
            // deeper than 30 transparent; the band between is left open.
            const int d = std::min({x, y, 159 - x, 179 - y});
            if (d < 3 || d > 30) {
                EXPECT_EQ(At(decoration, 160, 180, x, y) != 0, d < 3) << x << "," << y;
            }
        }
    const std::vector<BYTE> bitmap = MakeFaceBitmap(decoration, palette);
    ASSERT_EQ(bitmap.size(), 40u + 1024 + LARGE_FACE_SIZE);
    // Colours start after the 40-byte header and are stored blue, green, red. Entry 0 is black in
    // the palette given, so the green shows that the bitmap gets its own colour for the
    // transparent index.
    EXPECT_EQ(bitmap[40 + 1], 255);  // entry 0 green
    EXPECT_EQ(bitmap[40 + 0], 0);
    EXPECT_EQ(bitmap[40 + 2], 0);
}
