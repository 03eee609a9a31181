// Regions: shapes pixel by pixel, combinations, the banded rectangle list and the queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

// The region as text, '#' for pixels inside, one line per row of (0, 0, w, h).
std::string Picture(HRGN h, int w, int nRows)
{
    // The last row ends in a newline too, so expected pictures must do the same.
    std::string s;
    for (int y = 0; y < nRows; ++y) {
        for (int x = 0; x < w; ++x) s += PtInRegion(h, x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}

std::vector<CRect> RectList(HRGN h)
{
    // The call with a null buffer only returns the size needed; the second call fills a buffer of
    // exactly that size.
    const DWORD nBytes = GetRegionData(h, 0, nullptr);
    std::vector<char> buffer(nBytes);
    auto* pData = reinterpret_cast<RGNDATA*>(buffer.data());
    EXPECT_EQ(GetRegionData(h, nBytes, pData), nBytes);
    // The rectangles follow the header directly, and nCount says how many there are. For an empty
    // region the count is 0, so the pointer is formed but never read.
    const RECT* p = reinterpret_cast<const RECT*>(pData->Buffer);
    return std::vector<CRect>(p, p + pData->rdh.nCount);
}

TEST(Region, ShapesPixelByPixel)
{
    // Shared by two cases: a rounded rectangle whose corner ellipse is as large as the rectangle
    // itself must come out as the plain ellipse.
    const char* kEllipse8x6 = "..####..\n"
                              ".######.\n"
                              "########\n"
                              "########\n"
                              ".######.\n"
                              "..####..\n";
    struct Case {
        const char* pszName;
        HRGN h;
        int w, nRows;
        const char* pszPicture;
    };
    // The regions are created while the table is built, and the loop deletes each one after its
    // comparison. The reversed rectangle (3, 2, 1, 0) has to be put in order as (1, 0, 3, 2),
    // which covers columns 1 and 2 of rows 0 and 1. The empty ellipse has zero width and so holds
    // no pixel.
    const Case aCases[] = {
        {"ellipse 8x6", CreateEllipticRgn(0, 0, 8, 6), 8, 6, kEllipse8x6},
        {"circle 5x5", CreateEllipticRgn(0, 0, 5, 5), 5, 5,
         ".###.\n"
         "#####\n"
         "#####\n"
         "#####\n"
         ".###.\n"},
        {"round rect 10x6, corners 4x4", CreateRoundRectRgn(0, 0, 10, 6, 4, 4), 10, 6,
         ".########.\n"
         "##########\n"
         "##########\n"
         "##########\n"
         "##########\n"
         ".########.\n"},
        {"round rect with corners 8x6", CreateRoundRectRgn(0, 0, 8, 6, 8, 6), 8, 6, kEllipse8x6},
        {"reversed rectangle", CreateRectRgn(3, 2, 1, 0), 4, 3,
         ".##.\n"
         ".##.\n"
         "....\n"},
        {"empty ellipse", CreateEllipticRgn(2, 2, 2, 6), 3, 1, "...\n"},
    };
    for (const Case& c : aCases) {
        // This check must stay non-fatal, because an early return would skip the delete below and
        // leak the remaining regions.
        EXPECT_EQ(Picture(c.h, c.w, c.nRows), c.pszPicture) << c.pszName;
        DeleteObject(c.h);
    }
}

TEST(Region, CombinationsGiveBandedRectangleLists)
{
    struct Case {
        int nMode;
        int nType;
        std::vector<CRect> rects;
    };
    // The squares overlap in (2, 2, 4, 4), which cuts the rows into bands 0-2, 2-4 and 4-6. OR
    // gives one span per band: 0-4 from a, 0-6 from both, 2-6 from b. XOR drops the overlap from
    // the middle band and so leaves two spans there. Lists run top to bottom, then left to right,
    // and the comparison depends on that order.
    const Case aCases[] = {
        {RGN_AND, SIMPLEREGION, {CRect(2, 2, 4, 4)}},
        {RGN_OR, COMPLEXREGION, {CRect(0, 0, 4, 2), CRect(0, 2, 6, 4), CRect(2, 4, 6, 6)}},
        {RGN_XOR, COMPLEXREGION, {CRect(0, 0, 4, 2), CRect(0, 2, 2, 4), CRect(4, 2, 6, 4), CRect(2, 4, 6, 6)}},
        {RGN_DIFF, COMPLEXREGION, {CRect(0, 0, 4, 2), CRect(0, 2, 2, 4)}},
        {RGN_COPY, SIMPLEREGION, {CRect(0, 0, 4, 4)}},
    };
    CRgn a, b;
    a.CreateRectRgn(0, 0, 4, 4);
    b.CreateRectRgn(2, 2, 6, 6);
    for (const Case& c : aCases) {
        CRgn result;
        // CombineRgn writes into an existing region and does not create one, so the destination
        // starts as an empty rectangle.
        result.CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(result.CombineRgn(&a, &b, c.nMode), c.nType) << c.nMode;
        EXPECT_EQ(RectList(result), c.rects) << c.nMode;
    }
    // The destination may be one of the sources; disjoint AND is empty.
    CRgn far;
    far.CreateRectRgn(10, 10, 12, 12);
    // This overwrites a with the empty result, so the table loop has to run before it.
    EXPECT_EQ(a.CombineRgn(&a, &far, RGN_AND), NULLREGION);
    // OR needs two sources; a null second one is reported as ERROR.
    EXPECT_EQ(a.CombineRgn(&a, nullptr, RGN_OR), ERROR);
}

TEST(Region, RunsJoinIntoTheFewestRectangles)
{
    // The opaque runs of a 4 x 2 sprite with rows [0,5,5,0] and [7,0,0,7], added one by one.
    CRgn rgn, run;
    rgn.CreateRectRgn(0, 0, 0, 0);
    run.CreateRectRgn(0, 0, 0, 0);
    for (const CRect& rc : {CRect(1, 0, 3, 1), CRect(0, 1, 1, 2), CRect(3, 1, 4, 2)}) {
        // One region object is moved from run to run, and rgn is both source and destination, so
        // it gathers the union step by step.
        run.SetRectRgn(&rc);
        rgn.CombineRgn(&rgn, &run, RGN_OR);
    }
    // Row 0 spans 1-3 while row 1 spans 0-1 and 3-4. The bands differ, so nothing merges and three
    // rectangles remain.
    EXPECT_EQ(RectList(rgn), (std::vector<CRect>{CRect(1, 0, 3, 1), CRect(0, 1, 1, 2), CRect(3, 1, 4, 2)}));
    // Touching bands with the same spans merge; touching spans in a band merge.
    CRgn tall, wide;
    tall.CreateRectRgn(0, 0, 2, 1);
    run.SetRectRgn(0, 1, 2, 3);
    // Rows 0-1 and 1-3 both span 0-2 and become the single rectangle (0, 0, 2, 3); without the
    // merge the type would be COMPLEXREGION.
    EXPECT_EQ(tall.CombineRgn(&tall, &run, RGN_OR), SIMPLEREGION);
    wide.CreateRectRgn(0, 0, 2, 2);
    run.SetRectRgn(2, 0, 5, 2);
    // Spans 0-2 and 2-5 share an edge, so they join into (0, 0, 5, 2).
    EXPECT_EQ(wide.CombineRgn(&wide, &run, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(tall.EqualRgn(&tall));
    CRgn same;
    same.CreateRectRgn(0, 0, 2, 3);
    // A region built from two parts must equal the same area made in one call, whatever the way it
    // was built.
    EXPECT_TRUE(tall.EqualRgn(&same));
    EXPECT_FALSE(tall.EqualRgn(&wide));
}

TEST(Region, QueriesAndOffset)
{
    CRgn rgn;
    rgn.CreateEllipticRgn(0, 0, 8, 6);
    CRect rc;
    // The return value tells the kind of region, not success alone. The box is the full 8 x 6 even
    // though the corner pixels are outside.
    EXPECT_EQ(rgn.GetRgnBox(&rc), COMPLEXREGION);
    EXPECT_EQ(rc, CRect(0, 0, 8, 6));
    EXPECT_EQ(rgn.OffsetRgn(10, 20), COMPLEXREGION);
    // After the shift, (12, 20) is the old (2, 0), the first pixel inside the top row "..####..",
    // and (11, 20) is the old (1, 0), just outside it.
    EXPECT_TRUE(rgn.PtInRegion(12, 20));
    EXPECT_FALSE(rgn.PtInRegion(11, 20));
    // rcCorner covers the old pixel (0, 0): inside the bounding box but outside the ellipse, so a
    // test against the box alone would give the wrong answer. rcInside covers the old (1, 2), in a
    // full row.
    const CRect rcCorner(10, 20, 11, 21), rcInside(11, 22, 12, 23);
    EXPECT_FALSE(rgn.RectInRegion(&rcCorner));
    EXPECT_TRUE(rgn.RectInRegion(&rcInside));
    // A buffer too small for the list is refused.
    RGNDATA small{};
    // RGNDATA has room for the header and hardly more, while this ellipse needs five rectangles:
    // rows 0, 1, 2-3, 4 and 5.
    EXPECT_EQ(rgn.GetRegionData(&small, sizeof(small)), 0);
    // The list read back makes the same region.
    const DWORD nBytes = GetRegionData(rgn, 0, nullptr);
    std::vector<char> buffer(nBytes);
    GetRegionData(rgn, nBytes, reinterpret_cast<RGNDATA*>(buffer.data()));
    CRgn copy;
    ASSERT_TRUE(copy.CreateFromData(nullptr, nBytes, reinterpret_cast<RGNDATA*>(buffer.data())));
    EXPECT_TRUE(copy.EqualRgn(&rgn));
    // One byte less than the header and its count call for, so the last rectangle would be cut
    // off.
    EXPECT_FALSE(CRgn().CreateFromData(nullptr, nBytes - 1, reinterpret_cast<RGNDATA*>(buffer.data())));

    // An empty region round-trips through its (empty) list too.
    CRgn empty;
    empty.CreateRectRgn(0, 0, 0, 0);
    EXPECT_TRUE(RectList(empty).empty());
    RGNDATA header{};
    // With no rectangles the data is the header alone, so a buffer of that size is enough.
    ASSERT_EQ(empty.GetRegionData(&header, sizeof(RGNDATAHEADER)), static_cast<int>(sizeof(RGNDATAHEADER)));
    CRgn emptyCopy;
    ASSERT_TRUE(emptyCopy.CreateFromData(nullptr, sizeof(RGNDATAHEADER), &header));
    EXPECT_EQ(emptyCopy.GetRgnBox(&rc), NULLREGION);
}

TEST(Region, FillPaintsExactlyTheRegionAndClipsToIt)
{
    // Red is an entry of the 8-bit table, so GetPixel returns it exactly and not as a nearest
    // match.
    MemoryCanvas canvas(8, 6, 8, BasicColors());
    CRgn rgn;
    rgn.CreateEllipticRgn(0, 0, 8, 6);
    CBrush red(RGB(255, 0, 0));
    EXPECT_TRUE(canvas.dc().FillRgn(&rgn, &red));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.dc().GetPixel(x, y), rgn.PtInRegion(x, y) ? RGB(255, 0, 0) : RGB(0, 0, 0)) << x << "," << y;

    MemoryCanvas clipped(8, 6, 32);
    EXPECT_EQ(clipped.dc().SelectClipRgn(&rgn), COMPLEXREGION);
    clipped.dc().FillSolidRect(0, 0, 8, 6, RGB(0, 255, 0));
    // GetPixel obeys the clip region as well: (0, 0) lies outside the ellipse and gives
    // CLR_INVALID, not a colour.
    EXPECT_EQ(clipped.dc().GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(clipped.dc().GetPixel(3, 0), RGB(0, 255, 0));
    // A null region removes the clipping. Only then can (0, 0) be read, and its black shows that
    // the fill left it alone.
    EXPECT_EQ(clipped.dc().SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_EQ(clipped.dc().GetPixel(0, 0), RGB(0, 0, 0));
}

} // namespace
