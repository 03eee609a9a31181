// DIB sections, memory DCs, fills, blits across depths, colour mapping and palettes.
#include <gtest/gtest.h>

#include <cstring>

#include "gdi_fixture.h"

namespace {

TEST(DibSection, CreationGivesZeroedRowsOfTheHeaderLayout)
{
    // Three 24-bit pixels take 9 bytes, padded to a stride of 12, so two rows make 24 bytes. The
    // negative height means top-down rows, yet GetObject reports the height as 2.
    const DibInfo info = MakeInfo(3, -2, 24);
    void* pBits = nullptr;
    HBITMAP h = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &pBits, nullptr, 0);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(pBits, nullptr);
    EXPECT_EQ(h->GetHeader().biSizeImage, 24u); // stride 12
    EXPECT_EQ(static_cast<BYTE*>(pBits)[23], 0);
    BITMAP bm{};
    EXPECT_EQ(GetObject(h, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmWidthBytes, 12);
    EXPECT_EQ(bm.bmBits, pBits);
    // A buffer one byte too small is refused as a whole, with 0 as the result.
    EXPECT_EQ(GetObject(h, sizeof(bm) - 1, &bm), 0);
    EXPECT_TRUE(DeleteObject(h));

    DibInfo bad = MakeInfo(4, 4, 8);
    // pBits still holds the address of the deleted section here, so the null check shows that a
    // failed call clears it.
    bad.bih.biCompression = 1;
    EXPECT_EQ(CreateDIBSection(nullptr, bad.get(), DIB_RGB_COLORS, &pBits, nullptr, 0), nullptr);
    EXPECT_EQ(pBits, nullptr);
    // 32768 rows of 131072 bytes are exactly 2^32, which would wrap to 0 in a 32-bit size.
    bad = MakeInfo(32768, 32768, 32); // 4 GiB of rows
    EXPECT_EQ(CreateDIBSection(nullptr, bad.get(), DIB_RGB_COLORS, &pBits, nullptr, 0), nullptr);
    bad = MakeInfo(4, 4, 7);
    EXPECT_EQ(CreateDIBSection(nullptr, bad.get(), DIB_RGB_COLORS, &pBits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &pBits, nullptr, 0), nullptr);
}

TEST(DibSection, RowOrderFollowsTheHeightSign)
{
    for (int nHeight : {4, -4}) {
        MemoryCanvas canvas(4, nHeight, 8, BasicColors());
        canvas.dc().SetPixel(1, 0, RGB(255, 0, 0));
        const int nMemoryRow = nHeight < 0 ? 0 : 3;
        EXPECT_EQ(canvas.bits()[nMemoryRow * 4 + 1], 2) << nHeight;
    }
}

TEST(DibSection, SelectedSectionCannotBeDeleted)
{
    MemoryCanvas canvas(2, 2, 32);
    EXPECT_FALSE(DeleteObject(canvas.section()));
}

// Each depth stores a fill colour in its own form and reads it back as that colour.
TEST(MemoryDC, FillsStoreTheNativeFormOfEachDepth)
{
    struct Case {
        int nBits;
        COLORREF crFill;
        std::vector<BYTE> aExpected; // first pixel's bytes
        // Differs from crFill where the depth cannot hold the colour exactly.
        COLORREF crRead;
    };
    // At 8 bits the nearest table entry, red at index 2, is stored. At 16 bits the value is 0x7E01
    // with the low byte first, and reading shifts each channel back, so 255 becomes 31 and then
    // 248. The deeper formats store blue, green, red, and 32 bits adds a zero byte.
    const Case aCases[] = {
        {8, RGB(250, 10, 10), {2}, RGB(255, 0, 0)},
        {16, RGB(255, 128, 8), {0x01, 0x7E}, RGB(248, 128, 8)}, // (31 << 10) | (16 << 5) | 1
        {24, RGB(1, 2, 3), {3, 2, 1}, RGB(1, 2, 3)},
        {32, RGB(1, 2, 3), {3, 2, 1, 0}, RGB(1, 2, 3)},
    };
    for (const Case& c : aCases) {
        MemoryCanvas canvas(5, -3, c.nBits, BasicColors());
        canvas.dc().FillSolidRect(0, 0, 5, 3, c.crFill);
        EXPECT_EQ(std::vector<BYTE>(canvas.bits(), canvas.bits() + c.aExpected.size()), c.aExpected) << c.nBits;
        // The last pixel of the last row is right only if row padding is counted: five 24-bit
        // pixels take 15 bytes in a stride of 16.
        EXPECT_EQ(canvas.dc().GetPixel(4, 2), c.crRead) << c.nBits;
        // FillSolidRect leaves the background colour set to the colour asked for, not to the one
        // the target could store.
        EXPECT_EQ(canvas.dc().GetBkColor(), c.crFill);
    }
}

TEST(MemoryDC, NearestColourOnEightBitTargets)
{
    struct Case {
        COLORREF cr;
        int nIndex;
    };
    const std::vector<COLORREF> table = {RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 0, 0), RGB(100, 100, 100),
                                         RGB(0, 0, 200)};
    const Case aCases[] = {
        {RGB(0, 0, 0), 0},
        {RGB(110, 90, 100), 1},         // entries 1 and 3 tie: the lower index wins
        {RGB(150, 0, 0), 2},            // 150 is nearer to 200 than to 100 + green/blue
        {RGB(0, 0, 255), 4},
        {PALETTEINDEX(3), 3},           // index form is taken as is
        {PALETTEINDEX(200), 0},         // past the table
    };
    MemoryCanvas canvas(1, 1, 8, table);
    for (const Case& c : aCases) {
        canvas.dc().SetPixel(0, 0, c.cr);
        // Compares the stored index and not the colour, since entries 1 and 3 look the same
        // through GetPixel.
        EXPECT_EQ(canvas.bits()[0], c.nIndex) << std::hex << c.cr;
    }
}

TEST(MemoryDC, BitBltConvertsBetweenAnyTwoDepths)
{
    const int aDepths[] = {8, 16, 24, 32};
    const COLORREF aColors[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    for (int nSrc : aDepths)
        for (int nDst : aDepths) {
            MemoryCanvas src(6, 4, nSrc, BasicColors());
            MemoryCanvas dst(6, -4, nDst, BasicColors());
            // Gives three vertical stripes, each two pixels wide: red, blue and white.
            for (int i = 0; i < 3; ++i) src.dc().FillSolidRect(2 * i, 0, 2, 4, aColors[i]);
            dst.dc().FillSolidRect(0, 0, 6, 4, RGB(0, 0, 0));
            ASSERT_TRUE(dst.dc().BitBlt(1, 1, 4, 2, &src.dc(), 2, 0, SRCCOPY));
            // 5-5-5 keeps the top five bits of each channel; an 8-bit target maps back to its exact entry.
            const COLORREF crMask = nDst == 16 || (nSrc == 16 && nDst != 8) ? RGB(0xF8, 0xF8, 0xF8) : RGB(0xFF, 0xFF, 0xFF);
            EXPECT_EQ(dst.dc().GetPixel(0, 1), RGB(0, 0, 0)) << nSrc << "->" << nDst;
            EXPECT_EQ(dst.dc().GetPixel(1, 1), aColors[1] & crMask) << nSrc << "->" << nDst;
            EXPECT_EQ(dst.dc().GetPixel(4, 2), aColors[2] & crMask) << nSrc << "->" << nDst;
            EXPECT_EQ(dst.dc().GetPixel(5, 2), RGB(0, 0, 0)) << nSrc << "->" << nDst;
            EXPECT_EQ(dst.dc().GetPixel(2, 3), RGB(0, 0, 0)) << nSrc << "->" << nDst;
        }
}

TEST(MemoryDC, StretchDIBitsDrawsOneToOneInEitherRowOrder)
{
    // A 2 x 2 8-bit picture: top line red, blue; bottom line white, black.
    for (bool bTopDown : {false, true}) {
        const DibInfo info = MakeInfo(2, bTopDown ? -2 : 2, 8, BasicColors());
        // Values are indexes into BasicColors, and each two-pixel row is padded to four bytes.
        const BYTE aTop[] = {2, 4, 0, 0}, aBottom[] = {1, 0, 0, 0};
        BYTE aRows[8];
        // A bottom-up picture has its bottom line first in memory. Swapping the rows along with
        // the height sign keeps the picture the same, so one set of expectations serves both
        // rounds.
        std::memcpy(aRows, bTopDown ? aTop : aBottom, 4);
        std::memcpy(aRows + 4, bTopDown ? aBottom : aTop, 4);
        MemoryCanvas canvas(4, 4, 32);
        EXPECT_EQ(canvas.dc().StretchDIBits(1, 1, 2, 2, 0, 0, 2, 2, aRows, info.get(), DIB_RGB_COLORS, SRCCOPY), 2);
        EXPECT_EQ(canvas.dc().GetPixel(1, 1), RGB(255, 0, 0));
        EXPECT_EQ(canvas.dc().GetPixel(2, 1), RGB(0, 0, 255));
        EXPECT_EQ(canvas.dc().GetPixel(1, 2), RGB(255, 255, 255));
        EXPECT_EQ(canvas.dc().GetPixel(3, 3), RGB(0, 0, 0));
        // Scaling is not supported.
        EXPECT_EQ(canvas.dc().StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, aRows, info.get(), DIB_RGB_COLORS, SRCCOPY), 0);
        // Clipped at the target's edge without harm.
        EXPECT_EQ(StretchDIBits(canvas.dc(), 3, 3, 2, 2, 0, 0, 2, 2, aRows, info.get(), DIB_RGB_COLORS, SRCCOPY), 2);
        // The picture's top left pixel lands on the canvas's last pixel and the other three fall
        // outside. The result above is still 2, the full number of lines.
        EXPECT_EQ(canvas.dc().GetPixel(3, 3), RGB(255, 0, 0));
    }
}

TEST(MemoryDC, LowDepthSourcesDrawThroughTheirColourTable)
{
    struct Case {
        int nBits;
        BYTE byFirst; // the first row byte of a 2 x 1 picture
        COLORREF crLeft, crRight;
    };
    // The leftmost pixel sits in the highest bits. 0x40 starts with bits 0 and 1, giving entries 0
    // and 1, black and white; 0x24 splits into 2 and 4, giving red and blue.
    const Case aCases[] = {{1, 0x40, RGB(0, 0, 0), RGB(255, 255, 255)}, {4, 0x24, RGB(255, 0, 0), RGB(0, 0, 255)}};
    for (const Case& c : aCases) {
        const DibInfo info = MakeInfo(2, 1, c.nBits, BasicColors());
        const BYTE aRow[4] = {c.byFirst, 0, 0, 0};
        MemoryCanvas canvas(2, 1, 24);
        EXPECT_EQ(canvas.dc().StretchDIBits(0, 0, 2, 1, 0, 0, 2, 1, aRow, info.get(), DIB_RGB_COLORS, SRCCOPY), 1);
        EXPECT_EQ(canvas.dc().GetPixel(0, 0), c.crLeft) << c.nBits;
        EXPECT_EQ(canvas.dc().GetPixel(1, 0), c.crRight) << c.nBits;
    }
}

TEST(MemoryDC, SetDIBitsToDeviceDrawsA24BitPicture)
{
    const DibInfo info = MakeInfo(1, 2, 24); // bottom-up: first row is the bottom line
    const BYTE aRows[8] = {0, 255, 0, 0, 255, 0, 0, 0}; // bottom green, top blue
    // A 16-bit target keeps five bits per channel, so 255 reads back as 248 below.
    MemoryCanvas canvas(2, 2, 16);
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 1, 0, 1, 2, 0, 0, 0, 2, aRows, info.get(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(canvas.dc().GetPixel(1, 0), RGB(0, 0, 248));
    EXPECT_EQ(canvas.dc().GetPixel(1, 1), RGB(0, 248, 0));
}

TEST(MemoryDC, GetDIBitsReadsTheSectionBack)
{
    MemoryCanvas canvas(3, 2, 24);
    canvas.dc().SetPixel(0, 0, RGB(10, 20, 30));
    // Asks for top-down 32-bit rows from a bottom-up 24-bit section, so both depth and row order
    // are converted on the way out.
    DibInfo info = MakeInfo(3, -2, 32);
    DWORD aOut[6] = {};
    EXPECT_EQ(GetDIBits(canvas.dc(), canvas.section(), 0, 2, aOut, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              2);
    // In a 32-bit DIB pixel red is the high colour byte and blue the low one: 10, 20, 30 gives
    // 0x0A141E. A COLORREF has them the other way round.
    EXPECT_EQ(aOut[0], 0x0A141Eu);
    EXPECT_EQ(aOut[1], 0u);
}

TEST(MemoryDC, NullBrushFillsNothingAndClipLimitsFills)
{
    MemoryCanvas canvas(4, 4, 24);
    CBrush brush;
    brush.CreateStockObject(NULL_BRUSH);
    const CRect rcAll(0, 0, 4, 4);
    canvas.dc().FillRect(&rcAll, &brush);
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), RGB(0, 0, 0));

    // Saved before the clip and the text colour change, so RestoreDC undoes both. Pixels are not
    // part of the saved state, and the red fill stays.
    const int nSaved = canvas.dc().SaveDC();
    canvas.dc().IntersectClipRect(1, 1, 3, 3);
    canvas.dc().SetTextColor(RGB(1, 1, 1));
    CBrush red(RGB(255, 0, 0));
    canvas.dc().FillRect(&rcAll, &red);
    CRect rcBox;
    EXPECT_EQ(canvas.dc().GetClipBox(&rcBox), SIMPLEREGION);
    // Right and bottom edges are exclusive: the box covers pixels 1 and 2, which is why (3, 1) is
    // still black after the restore.
    EXPECT_EQ(rcBox, CRect(1, 1, 3, 3));
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), CLR_INVALID); // outside the clip
    EXPECT_TRUE(canvas.dc().RestoreDC(nSaved));
    EXPECT_EQ(canvas.dc().GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc().GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(canvas.dc().GetPixel(3, 1), RGB(0, 0, 0));
    // The only saved state was used up by the restore above.
    EXPECT_FALSE(canvas.dc().RestoreDC(-1)); // nothing left to restore
}

TEST(MemoryDC, ThreeDAndFocusRectangles)
{
    MemoryCanvas canvas(4, 3, 32);
    canvas.dc().Draw3dRect(0, 0, 4, 3, RGB(255, 255, 255), RGB(128, 128, 128));
    // The top right and bottom left corners take the second colour, so the right and bottom edges
    // win where the sides meet.
    const char* aExpected[] = {"WWWG", "W..G", "GGGG"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const char c = aExpected[y][x];
            const COLORREF cr = c == 'W' ? RGB(255, 255, 255) : c == 'G' ? RGB(128, 128, 128) : RGB(0, 0, 0);
            EXPECT_EQ(canvas.dc().GetPixel(x, y), cr) << x << "," << y;
        }
    const CRect rc(0, 0, 4, 3);
    // Cleared to black so that inverted pixels show up as white.
    canvas.dc().FillSolidRect(&rc, RGB(0, 0, 0));
    canvas.dc().DrawFocusRect(&rc);
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc().GetPixel(1, 0), RGB(0, 0, 0));
    // The focus rectangle inverts every other pixel of its outline, so drawing it again at the
    // same place removes it.
    canvas.dc().DrawFocusRect(&rc);
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), RGB(0, 0, 0));
}

TEST(Palette, LogicalPaletteKeepsEntriesAndFlags)
{
    // LOGPALETTE declares room for a single entry; this struct has the same leading layout with
    // space for three, which makes the casts below work.
    struct {
        WORD palVersion;
        WORD palNumEntries;
        PALETTEENTRY aEntries[3];
    } lp{0x300, 3, {{1, 2, 3, 0}, {4, 5, 6, PC_NOCOLLAPSE}, {7, 8, 9, 0}}};
    CPalette pal;
    EXPECT_TRUE(pal.IsKindOf(RUNTIME_CLASS(CGdiObject)));
    ASSERT_TRUE(pal.CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp)));
    EXPECT_EQ(pal.GetEntryCount(), 3);
    WORD nCount = 0;
    // For a palette, GetObject fills in a WORD with the entry count and returns the two bytes
    // written.
    EXPECT_EQ(GetObject(pal.GetSafeHandle(), sizeof(nCount), &nCount), 2);
    EXPECT_EQ(nCount, 3);
    PALETTEENTRY aOut[4] = {};
    // Four entries are asked for from index 1, but just entries 1 and 2 exist, so two are copied.
    EXPECT_EQ(pal.GetPaletteEntries(1, 4, aOut), 2u);
    EXPECT_EQ(aOut[0].peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(aOut[1].peBlue, 9);
    const PALETTEENTRY e{40, 50, 60, 0};
    EXPECT_EQ(pal.SetPaletteEntries(2, 1, &e), 1u);
    // Entry 2 was (7, 8, 9) until the line above replaced it; the colour is now one step away from
    // it in red and in blue.
    EXPECT_EQ(pal.GetNearestPaletteIndex(RGB(39, 50, 61)), 2u);

    lp.palVersion = 0x200;
    CPalette bad;
    EXPECT_FALSE(bad.CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp)));
    EXPECT_EQ(bad.GetEntryCount(), 0);

    // Detach gives up the handle without deleting the palette, so the second object can take it
    // over with its entries intact.
    HGDIOBJ h = pal.Detach();
    CPalette other;
    EXPECT_TRUE(other.Attach(h));
    EXPECT_EQ(other.GetEntryCount(), 3);
}

TEST(Palette, SelectingAndRealisingChangeNothing)
{
    MemoryCanvas canvas(1, 1, 32);
    CPalette pal;
    pal.Attach(CreateDefaultPalette());
    CPalette* pOld = canvas.dc().SelectPalette(&pal, TRUE);
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(canvas.dc().RealizePalette(), 0u);
    // The target has no colour table of its own at 32 bits, so the index is resolved through the
    // selected palette.
    canvas.dc().SetPixel(0, 0, PALETTEINDEX(13)); // entry 13 of the default palette is red
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), RGB(255, 0, 0));
    // pal is destroyed before canvas, being declared later, so the old palette goes back into the
    // DC first.
    canvas.dc().SelectPalette(pOld, TRUE);
    EXPECT_EQ(canvas.dc().GetSelectedPalette(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)));
}

} // namespace

namespace {

// The window layer points a DC at a part of a back store: an origin and a visible region.
TEST(WindowTarget, OriginAndVisibleRegionLimitDrawing)
{
    MemoryCanvas store(20, 20, 32);
    CDC dc;
    ASSERT_TRUE(dc.CreateInfoDC());
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(dc.SetPixel(0, 0, RGB(1, 2, 3)), CLR_INVALID); // no target yet: draws nothing
    // Given in store coordinates, while the DC's own point (0, 0) lies at store (5, 5).
    const CBandedRegion visible(CRect(5, 5, 15, 15));
    dc.SetTarget(store.section()->GetSurface(), CPoint(5, 5), &visible);
    // Far larger than the region on every side, so the edges of the red area come from clipping:
    // store pixels 5 to 14 are painted, 4 and 15 are not.
    dc.FillSolidRect(-100, -100, 300, 300, RGB(255, 0, 0));
    EXPECT_EQ(store.dc().GetPixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(store.dc().GetPixel(14, 14), RGB(255, 0, 0));
    EXPECT_EQ(store.dc().GetPixel(4, 5), RGB(0, 0, 0));
    EXPECT_EQ(store.dc().GetPixel(15, 14), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0));
    // DC point (10, 10) is store (15, 15), just past the exclusive corner of the visible region.
    EXPECT_EQ(dc.GetPixel(10, 10), CLR_INVALID);
    CRect rcBox;
    EXPECT_EQ(dc.GetClipBox(&rcBox), SIMPLEREGION);
    EXPECT_EQ(rcBox, CRect(0, 0, 10, 10));

    // Clip regions are in the DC's own coordinates; the viewport origin moves logical coordinates.
    dc.IntersectClipRect(2, 2, 4, 4);
    // Moves logical x one to the right, but the clip set before stays at device 2 to 4. The fill
    // therefore reaches store columns 7 and 8, and column 6 stays red.
    dc.SetViewportOrg(1, 0);
    dc.FillSolidRect(0, 0, 10, 10, RGB(0, 255, 0));
    EXPECT_EQ(store.dc().GetPixel(7, 7), RGB(0, 255, 0));
    EXPECT_EQ(store.dc().GetPixel(6, 7), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetClipBox(&rcBox), SIMPLEREGION);
    // The clip box is returned in logical coordinates, so the device range 2 to 4 in x reads as 1
    // to 3, and y is unchanged.
    EXPECT_EQ(rcBox, CRect(1, 2, 3, 4));
}

} // namespace

namespace {

TEST(MemoryDC, LinesAndShapesUseThePenAndBrush)
{
    MemoryCanvas canvas(6, 6, 8, BasicColors());
    CDC& dc = canvas.dc();
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));
    // The previous pen and brush are kept to be selected again at the end, before red and blue are
    // destroyed.
    CPen* pOldPen = dc.SelectObject(&red);
    CBrush* pOldBrush = dc.SelectObject(&blue);
    dc.MoveTo(0, 0);
    dc.LineTo(3, 3); // the end point is not drawn
    const char* aLine[] = {"R.....", ".R....", "..R...", "......"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dc.GetPixel(x, y), aLine[y][x] == 'R' ? RGB(255, 0, 0) : RGB(0, 0, 0)) << x << "," << y;

    // The right and bottom edges are exclusive, so the outline runs from pixel 1 to pixel 4. The
    // pen draws the border, the brush fills the inside, and (5, 5) is untouched.
    dc.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(2, 3), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 0));
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
}

} // namespace
