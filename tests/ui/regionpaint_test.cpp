// The region painters: the three-ring bevel of a rectangle, a bevel that follows an L-shaped
// region, the dotted focus outline, and the refused cases.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/rgn.h"
#include "platform/gdi_fixture.h"
#include "platform/window/system/syscolors.h"
#include "ui/regionpaint.h"

namespace {

// Differs from every colour in kSet, so an untouched pixel cannot pass for a painted one.
constexpr COLORREF kUntouched = RGB(1, 2, 3);
// A colour set whose roles all differ, and the letter of each role in the pictures below.
const COLORREF kSet[BC_COUNT] = {RGB(100, 100, 100), RGB(50, 0, 0),  RGB(0, 50, 0),   RGB(0, 0, 50),
                                 RGB(200, 0, 0),     RGB(0, 0, 200), RGB(0, 200, 0)};
// Letter i stands for kSet[i], so the two must keep the same order; the extra element holds the
// terminating zero.
constexpr char kLetters[BC_COUNT + 1] = "FSDTLKM";

class RegionPaint : public ::testing::Test {
protected:
    static constexpr int kWidth = 12;
    static constexpr int kHeight = 10;

    // Every test starts from a canvas filled with the untouched colour.
    RegionPaint() { m_canvas.dc().FillSolidRect(0, 0, kWidth, kHeight, kUntouched); }

    // The canvas as rows of role letters, '.' for untouched pixels and '?' for others.
    std::vector<std::string> Picture()
    {
        std::vector<std::string> rows;
        for (int y = 0; y < kHeight; ++y) {
            std::string row;
            for (int x = 0; x < kWidth; ++x)
                row += Letter(m_canvas.dc().GetPixel(x, y));
            rows.push_back(row);
        }
        return rows;
    }
    static char Letter(COLORREF cr)
    {
        if (cr == kUntouched)
            return '.';
        for (int i = 0; i < BC_COUNT; ++i)
            if (kSet[i] == cr)
                return kLetters[i];
        // A colour outside the set shows up as a mismatch in the picture.
        return '?';
    }

    // At 32 bits a pixel the colours read back exactly as set, which Letter needs for its
    // comparison.
    MemoryCanvas m_canvas{kWidth, -kHeight, 32};
};

TEST_F(RegionPaint, RectangleGetsThreeRingsWithMitredCorners)
{
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRectRgn(1, 1, 7, 6));
    ASSERT_TRUE(DrawRegionBevel(&m_canvas.dc(), &rgn, RB_NORMAL, kSet));
    // Right and bottom of a region are exclusive, so it covers columns 1 to 6 and rows 1 to 5. In
    // the middle row the rings run L, F, F inwards from the left and K, S, F from the right. At
    // the corners the two sides share the pixels along a diagonal.
    const std::vector<std::string> expected = {
        "............",
        ".LLLFSK.....",
        ".LFFFSK.....",
        ".LFFFSK.....",
        ".LFFSSK.....",
        ".LFFKKK.....",
        "............",
        "............",
        "............",
        "............",
    };
    EXPECT_EQ(Picture(), expected);
}

TEST_F(RegionPaint, BevelFollowsTheStepOfAnLShape)
{
    CRgn rgn, lower;
    ASSERT_TRUE(rgn.CreateRectRgn(1, 1, 4, 9));
    ASSERT_TRUE(lower.CreateRectRgn(4, 4, 11, 9));
    // The upright covers columns 1 to 3 and rows 1 to 8, the foot columns 4 to 10 and rows 4 to 8.
    // The result may replace one of its sources.
    rgn.CombineRgn(&rgn, &lower, RGN_OR);
    ASSERT_TRUE(DrawRegionBevel(&m_canvas.dc(), &rgn, RB_PRESSED, kSet));
    const std::vector<std::string> picture = Picture();
    // Indexed by row, then column. Pressed swaps the sides: right and bottom edges are light, top
    // and left ones dark.
    EXPECT_EQ(picture[1][3], 'L') << "the upright's right edge is lit where it meets the outside";
    EXPECT_EQ(picture[2][3], 'L');
    EXPECT_EQ(picture[3][3], 'F') << "no outer edge where the upright runs into the foot";
    EXPECT_EQ(picture[4][4], '.') << "the inner corner stays unpainted";
    EXPECT_EQ(picture[4][5], 'K') << "the foot's top is an outer edge again";
    EXPECT_EQ(picture[8][5], 'L');
}

TEST_F(RegionPaint, FocusOutlineIsEverySecondEdgePixel)
{
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRectRgn(2, 2, 8, 6));
    ASSERT_TRUE(DrawRegionFocus(&m_canvas.dc(), &rgn, kSet));
    // Along the edge of columns 2 to 7 and rows 2 to 5, the dots are the pixels whose x + y is
    // odd: (3, 2) is painted and (2, 2) is not.
    const std::vector<std::string> expected = {
        "............",
        "............",
        "...T.T.T....",
        "..T.........",
        ".......T....",
        "..T.T.T.....",
        "............",
        "............",
        "............",
        "............",
    };
    EXPECT_EQ(Picture(), expected);
}

TEST_F(RegionPaint, WithoutAColourSetTheSystemColoursAreUsed)
{
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 5, 5));
    ASSERT_TRUE(DrawRegionBevel(&m_canvas.dc(), &rgn, RB_RAISEDDEEP, nullptr));
    // Row 2 is the middle of the 5 x 5 region, so the outer and second rings are read clear of the
    // corners.
    EXPECT_EQ(m_canvas.dc().GetPixel(0, 2), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(m_canvas.dc().GetPixel(1, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(m_canvas.dc().GetPixel(4, 2), GetSysColor(COLOR_3DDKSHADOW));
    ASSERT_TRUE(DrawRegionFocus(&m_canvas.dc(), &rgn, nullptr));
    // On the top edge x + y = 1 is odd, so the focus outline paints over the bevel here.
    EXPECT_EQ(m_canvas.dc().GetPixel(1, 0), GetSysColor(COLOR_BTNTEXT));
}

TEST_F(RegionPaint, UnknownTypesAndMissingRegionsDrawNothing)
{
    CRgn rgn, none;
    ASSERT_TRUE(rgn.CreateRectRgn(1, 1, 7, 6));
    // The values just outside both ends of the valid range of types.
    for (int nType : {static_cast<int>(RB_COUNT), -1})
        EXPECT_FALSE(DrawRegionBevel(&m_canvas.dc(), &rgn, nType, kSet)) << nType;
    // This region was never created, so it has no handle.
    EXPECT_FALSE(DrawRegionBevel(&m_canvas.dc(), &none, RB_NORMAL, kSet));
    EXPECT_FALSE(DrawRegionFocus(&m_canvas.dc(), &none, kSet));
    // A refusal must come before any painting, so the whole canvas is still untouched.
    for (const std::string& row : Picture())
        EXPECT_EQ(row, std::string(kWidth, '.'));
}

} // namespace
