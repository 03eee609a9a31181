/*
 * Checks how the opaque pixels of sprites become window regions, first from images built in memory
 * and then from a stored graphic. Each result is read back as a list of rectangles and compared
 * with a list worked out by hand, so the order of rectangles matters too. Most in-memory cases
 * start from a region that already holds one pixel, which shows whether a call adds to the region
 * or replaces it. Refused input must leave an empty region object without a handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "graphics/sprite.h"
#include "platform/gdi/rgn.h"
#include "skingraphics.h"
#include "ui/skinimage.h"
#include "ui/skinregion.h"

namespace {

using Rects = std::vector<CRect>;

// The region's rectangle list in its banded order.
Rects RectsOf(const CRgn& region)
{
    CRect rcBounds;
    // An empty region has no rectangles to read, so the buffer code below is skipped.
    if (region.GetRgnBox(&rcBounds) == NULLREGION)
        return {};
    // The first call, without a buffer, returns the size needed; the second fills the block.
    std::vector<BYTE> block(static_cast<size_t>(region.GetRegionData(nullptr, 0)));
    auto* pData = reinterpret_cast<RGNDATA*>(block.data());
    region.GetRegionData(pData, static_cast<int>(block.size()));
    // The rectangles follow the header directly, and nCount in the header gives their number.
    const auto* pRects = reinterpret_cast<const RECT*>(block.data() + sizeof(RGNDATAHEADER));
    return Rects(pRects, pRects + pData->rdh.nCount);
}

// Images of 4 x 2 pixels over the rows [0 5 5 0] and [7 0 0 7] in memory, in the image's row order.
class SkinRegionTest : public ::testing::Test {
protected:
    template <class T>
    std::unique_ptr<T> MakeImage(bool bTopDown, int nBitCount = 8)
    {
        auto pImage = std::make_unique<T>();
        // The width follows the depth so that a row always takes 4 bytes: four pixels at 8 bits,
        // two at 16. Both fit m_aRows.
        EXPECT_TRUE(pImage->CreateFromBits(4 * 8 / nBitCount, bTopDown ? 2 : -2, m_aRows, nBitCount));
        return pImage;
    }
    // The top-down sprite cut into nRows x nColumns phases, phase nPhase current.
    std::unique_ptr<CDIB> MakeSheet(int nRows, int nColumns, int nPhase)
    {
        auto pSheet = MakeImage<CPhasedSprite>(true);
        EXPECT_TRUE(pSheet->SetRows(nRows) && pSheet->SetColumns(nColumns));
        // The phase is set last, because phase nPhase exists only once the sheet has been cut. The
        // returned value confirms that it was accepted.
        EXPECT_EQ(pSheet->SetPhase(nPhase), nPhase);
        return pSheet;
    }
    // A region holding one pixel below the sprite, to see whether it is kept.
    static inline const CRect kSeed{0, 5, 1, 6};
    // The seed lies below both image rows, with a gap, so it cannot merge with a run and comes
    // last in the banded order.
    static void SeedRegion(CRgn& region) { ASSERT_TRUE(region.CreateRectRgnIndirect(&kSeed)); }

    // In the first row only columns 1 and 2 are opaque, giving one run from 1 to 3. The second row
    // gives two runs of one pixel.
    static inline const Rects kTopDown{{1, 0, 3, 1}, {0, 1, 1, 2}, {3, 1, 4, 2}};
    static inline const Rects kFlipped{{0, 0, 1, 1}, {3, 0, 4, 1}, {1, 1, 3, 2}};

private:
    BYTE m_aRows[8] = {0, 5, 5, 0, 7, 0, 0, 7};
};

Rects With(Rects rects, const CRect& rc)
{
    // Added at the end, so rc must lie below all the other rectangles for the list to match the
    // region's order.
    rects.push_back(rc);
    return rects;
}

TEST_F(SkinRegionTest, OpaqueRunsAreAddedOnTheirRows)
{
    struct Case {
        BOOL bTopDown;
        int nKey;
        Rects expected;
    };
    // With key 5 the outer pixels of the first row and the whole second row are opaque. Without a
    // key, two full rows join into one rectangle.
    const Case cases[] = {
        {TRUE, 0, kTopDown},
        {FALSE, 0, kFlipped},
        {TRUE, 5, {{0, 0, 1, 1}, {3, 0, 4, 1}, {0, 1, 4, 2}}},
        {TRUE, DIB_NOKEY, {{0, 0, 4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top-down " << c.bTopDown << " key " << c.nKey);
        // The sprite itself is always top-down here; only the argument of AddOpaqueRuns changes
        // the row order.
        auto pSprite = MakeImage<CSprite>(true);
        pSprite->SetKeyColor(c.nKey);
        CRgn region;
        SeedRegion(region);
        ASSERT_TRUE(AddOpaqueRuns(*pSprite, region, c.bTopDown));
        EXPECT_EQ(RectsOf(region), With(c.expected, kSeed));
    }
}

TEST_F(SkinRegionTest, ImageRegions)
{
    using Maker = std::function<std::unique_ptr<CDIB>()>;
    struct Case {
        const char* what;
        Maker make;
        Rects expected;
    };
    // A phase's rectangles start at its own corner. Phase 1 of two columns covers the pixels 5 0 /
    // 0 7, so its opaque pixels are (0, 0) and (1, 1). An empty phase still counts as success.
    const Case cases[] = {
        {"top-down sprite: the seed is replaced", [this] { return MakeImage<CSprite>(true); }, kTopDown},
        {"bottom-up sprite", [this] { return MakeImage<CSprite>(false); }, kFlipped},
        {"phase 1 of two columns", [this] { return MakeSheet(1, 2, 1); }, {{0, 0, 1, 1}, {1, 1, 2, 2}}},
        {"a transparent phase: empty", [this] { return MakeSheet(2, 4, 0); }, {}},
        {"not a sprite: its rectangle is added", [this] { return MakeImage<CDIB>(true); },
         {{0, 0, 4, 2}, kSeed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CDIB> pImage = c.make();
        CRgn region;
        SeedRegion(region);
        ASSERT_TRUE(BuildRegionFromImage(pImage.get(), region));
        EXPECT_EQ(RectsOf(region), c.expected);
    }
    // A region object without a handle is accepted too, and gets one.
    CRgn fresh;
    ASSERT_TRUE(BuildRegionFromImage(MakeImage<CDIB>(true).get(), fresh));
    EXPECT_EQ(RectsOf(fresh), (Rects{{0, 0, 4, 2}}));
}

TEST_F(SkinRegionTest, OnlyEightBitSpritesHaveRuns)
{
    CRgn region;
    EXPECT_FALSE(BuildRegionFromImage(nullptr, region));
    const auto pSprite16 = MakeImage<CSprite>(true, 16);
    EXPECT_FALSE(BuildRegionFromImage(pSprite16.get(), region));
    EXPECT_FALSE(AddOpaqueRuns(*pSprite16, region, TRUE));
    EXPECT_EQ(region.GetSafeHandle(), nullptr);
}

TEST_F(SkinGraphicsTest, GraphicRegionsFollowThePhaseLayout)
{
    struct Case {
        int nRows;
        int nColumns;
        Rects expected;
    };
    const Rects kWhole{{0, 0, 1, 1}, {2, 0, 4, 1}, {0, 1, 4, 4}};
    // Only the first phase counts. With 2 x 2 phases it is the top left quarter, 48 0 / 80 80: one
    // pixel, then a full row of two.
    const Case cases[] = {
        {1, 1, kWhole},
        {2, 2, {{0, 0, 1, 1}, {0, 1, 2, 2}}},
        {5, 1, kWhole},  // more rows than pixel rows: one phase
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nRows << " x " << c.nColumns);
        CRgn region;
        ASSERT_TRUE(BuildRegionFromGraphic(kGraphic, region, c.nRows, c.nColumns));
        EXPECT_EQ(RectsOf(region), c.expected);
    }
    struct Refused {
        int nID;
        int nRows;
        int nColumns;
    };
    // Counts below 1 are refused here, although LoadGraphicPhased takes them as 1. The region must
    // be left without a handle.
    for (const Refused& r : {Refused{NO_GRAPHIC, 1, 1}, Refused{kGraphic, 0, 1}, Refused{kGraphic, 1, -1}}) {
        CRgn region;
        EXPECT_FALSE(BuildRegionFromGraphic(r.nID, region, r.nRows, r.nColumns)) << r.nID;
        EXPECT_EQ(region.GetSafeHandle(), nullptr);
    }
}

} // namespace
