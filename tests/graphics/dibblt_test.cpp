// CDIB::Blt: clipping at every edge, keys, and every pair of depths.
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "graphics/dib.h"
#include "imagetest.h"

namespace {

// Returns how many pixels equal v and sets pBounds to the smallest rectangle around them, with
// right and bottom exclusive. Without a match the rectangle is empty.
int CountPixels(const CDIB& dib, DWORD v, CRect* pBounds)
{
    int nCount = 0;
    // Starts inside out so that the first match sets all four edges: a hit at (2, 3) gives 2, 3,
    // 3, 4.
    CRect rcBounds(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x)
            if (RawPixel(dib, x, y) == v) {
                ++nCount;
                rcBounds.SetRect(std::min<int>(rcBounds.left, x), std::min<int>(rcBounds.top, y),
                                 std::max<int>(rcBounds.right, x + 1),
                                 std::max<int>(rcBounds.bottom, y + 1));
            }
    *pBounds = nCount ? rcBounds : CRect();
    return nCount;
}

struct ClipCase {
    const char* pszName;
    int dx, dy, w, h, sx, sy;
    CRect rcDrawn; // empty: nothing drawn
};

TEST(DibBlt, RectanglesAreCutAtTheDestinationEdges)
{
    const ClipCase cases[] = {
        {"inside", 2, 2, 4, 4, 0, 0, CRect(2, 2, 6, 6)},
        {"right edge", 6, 2, 4, 4, 0, 0, CRect(6, 2, 8, 6)},
        {"bottom edge", 2, 6, 4, 4, 0, 0, CRect(2, 6, 6, 8)},
        {"top edge", 2, -1, 4, 4, 0, 0, CRect(2, 0, 6, 3)},
        {"left of the image", -1, 2, 4, 4, 0, 0, CRect()},
        {"at the right edge", 8, 2, 4, 4, 0, 0, CRect()},
        {"below the image", 2, 8, 4, 4, 0, 0, CRect()},
        {"source overhang", 0, 0, 4, 4, 2, 1, CRect(0, 0, 2, 3)},
        {"empty", 2, 2, 0, 4, 0, 0, CRect()},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (int nDepth : {8, 24}) {
            CDIB src, dst;
            // The source colour differs from the zero background, so the bounds of that colour are
            // exactly the area drawn.
            MakeImage(src, 4, 4, nDepth, nDepth == 8 ? 7 : RGB(7, 7, 7));
            MakeImage(dst, 8, 8, nDepth, 0);
            src.Blt(&dst, c.dx, c.dy, c.w, c.h, c.sx, c.sy, DIB_NOKEY);
            CRect rcDrawn;
            CountPixels(dst, nDepth == 8 ? 7 : RGB(7, 7, 7), &rcDrawn);
            EXPECT_EQ(rcDrawn, c.rcDrawn) << nDepth << " bits";
        }
    }
}

// The source is stored bottom-up and the target top-down, so a plain copy of memory rows would
// turn the picture over. Each line carries its own value, 10 to 12, to expose that.
TEST(DibBlt, SourceLinesLandOnTheSamePictureLinesWhateverTheRowOrder)
{
    CDIB src, dst;
    MakeImage(src, 2, 3, 8, 0);
    MakeImage(dst, 2, -3, 8, 0);
    for (int y = 0; y < 3; ++y)
        SetRawPixel(src, 0, y, 10 + y);
    src.Blt(&dst, 0, 0, 2, 3, 0, 0, DIB_NOKEY);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(RawPixel(dst, 0, y), static_cast<DWORD>(10 + y));
}

// The target starts at 9, so a 9 afterwards marks a skipped pixel. PALETTEINDEX(5) and 0x105 both
// have 5 as their low byte and so act as key 5.
TEST(DibBlt, KeyLeavesTheDestinationWhereTheSourceHasIt)
{
    CDIB src, dst;
    MakeImage(src, 2, 1, 8, 0);
    SetRawPixel(src, 1, 0, 5);
    struct Case { int nKey; DWORD nLeft, nRight; } cases[] = {
        {DIB_NOKEY, 0, 5}, {0, 9, 5}, {5, 0, 9}, {static_cast<int>(PALETTEINDEX(5)), 0, 9},
        {0x105, 0, 9}, // keys of 8-bit images are their low byte
    };
    for (const auto& c : cases) {
        // Made anew for each key, since pixels skipped now would otherwise still show the previous
        // case.
        MakeImage(dst, 2, 1, 8, 9);
        src.Blt(&dst, 0, 0, 2, 1, 0, 0, c.nKey);
        EXPECT_EQ(RawPixel(dst, 0, 0), c.nLeft) << c.nKey;
        EXPECT_EQ(RawPixel(dst, 1, 0), c.nRight) << c.nKey;
    }
}

// Source pixel 1 is the key value, pixel 2 the colour (64, 128, 192) in the source's format.
struct PairCase {
    int nSrcBits, nDstBits;
};

constexpr COLORREF kColor = RGB(64, 128, 192);
// Each channel keeps its top 5 bits: 64, 128 and 192 divided by 8 give 8, 16 and 24.
constexpr DWORD kColor555 = (8 << 10) | (16 << 5) | 24;
constexpr int kKeyIndex = 1;
constexpr int kColorIndex = 8; // TestColor(8) == kColor

// Gives the raw value to store in the source, which is also the form a key must take. Indexed
// depths use a palette index, the others a colour in their own format.
DWORD SourceValue(int nBits, bool bKey)
{
    switch (nBits) {
    case 16: return bKey ? 0x7FFF : kColor555;
    case 24: return bKey ? RGB(1, 2, 3) : kColor;
    default: return bKey ? kKeyIndex : kColorIndex;
    }
}

// Indexed targets expect the source index itself, because the indexed pairs tested copy indices
// without matching colours.
DWORD ExpectedValue(int nDstBits)
{
    switch (nDstBits) {
    case 16: return kColor555;
    case 24: return kColor;
    default: return kColorIndex;
    }
}

// Starting at source column 1 of 3 leaves two pixels, the key and the colour, and target pixel 2
// must stay zero. At 4 bits the odd source column is a low nibble and the even target column a
// high one, so a byte copy would not do.
TEST(DibBlt, EveryPairOfDepthsConvertsAndHonoursTheKey)
{
    const PairCase cases[] = {{4, 4},  {4, 16},  {4, 24},  {8, 8},   {8, 16},
                              {8, 24}, {16, 16}, {16, 24}, {24, 16}, {24, 24}};
    for (const PairCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSrcBits << " -> " << c.nDstBits);
        CDIB src;
        MakeImage(src, 3, 1, c.nSrcBits, 0);
        if (c.nSrcBits <= 8)
            src.GetColors()[kColorIndex] = {192, 128, 64, 0};
        SetRawPixel(src, 1, 0, SourceValue(c.nSrcBits, true));
        SetRawPixel(src, 2, 0, SourceValue(c.nSrcBits, false));
        for (bool bKeyed : {false, true}) {
            CDIB dst;
            MakeImage(dst, 4, 1, c.nDstBits, 0);
            // Must differ from the converted key pixel, or a pixel that was overwritten would look
            // like one that was skipped.
            const DWORD nSentinel = c.nDstBits <= 8 ? 3 : c.nDstBits == 16 ? 0x1234 : RGB(9, 9, 9);
            SetRawPixel(dst, 0, 0, nSentinel); // under the key pixel
            const int nKey = bKeyed ? static_cast<int>(SourceValue(c.nSrcBits, true)) : DIB_NOKEY;
            src.Blt(&dst, 0, 0, 3, 1, 1, 0, nKey); // from odd x onto even x; cut to 2 pixels
            EXPECT_EQ(RawPixel(dst, 0, 0) == nSentinel, bKeyed) << "keyed " << bKeyed;
            EXPECT_EQ(RawPixel(dst, 1, 0), ExpectedValue(c.nDstBits)) << "keyed " << bKeyed;
            EXPECT_EQ(RawPixel(dst, 2, 0), 0u) << "keyed " << bKeyed;
        }
    }
}

// Equal depths are not enough to be supported: 32 to 32 is refused as well. The check runs over
// the raw buffer, so it also covers the padding bytes.
TEST(DibBlt, PairsOutsideTheTableWriteNothing)
{
    const PairCase cases[] = {{8, 4}, {16, 8}, {24, 8}, {32, 32}, {1, 8}};
    for (const PairCase& c : cases) {
        CDIB src, dst;
        MakeImage(src, 2, 1, c.nSrcBits, 1);
        MakeImage(dst, 2, 1, c.nDstBits, 0);
        src.Blt(&dst, 0, 0, 2, 1, 0, 0, DIB_NOKEY);
        for (int i = 0; i < dst.GetImageSize(); ++i)
            EXPECT_EQ(dst.GetBits()[i], 0) << c.nSrcBits << " -> " << c.nDstBits;
    }
}

// Index 200 lies beyond the 16 colours in use, so it has no table entry and becomes black. The
// white target proves that black was written and not just left there.
TEST(DibBlt, EightToSixteenUsesBlackPastTheColourCount)
{
    CDIB src, dst;
    MakeImage(src, 1, 1, 8, 200);
    src.GetInfo()->bmiHeader.biClrUsed = 16;
    MakeImage(dst, 1, 1, 16, RGB(255, 255, 255));
    src.Blt(&dst, 0, 0, 1, 1, 0, 0, DIB_NOKEY);
    EXPECT_EQ(RawPixel(dst, 0, 0), 0u);
}

} // namespace
