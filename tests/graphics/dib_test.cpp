// CDIB: derived quantities, creation forms, fills, deferred pixels, reference counts and copies.
#include <vector>

#include <gtest/gtest.h>

#include "graphics/dib.h"
#include "graphics/sprite.h"
#include "imagetest.h"

namespace {

struct GeometryCase {
    int nWidth, nHeight, nBitCount, nStride, nImageSize;
};

// A row is rounded up to a multiple of 4 bytes. Nine pixels of 4 bits take 36 bits, so 5 bytes,
// padded to 8; three such rows make 24.
TEST(DibGeometry, StrideAndImageSizeFollowTheRowPadding)
{
    const GeometryCase cases[] = {
        {64, 80, 8, 64, 5120}, {160, 180, 8, 160, 28800}, {3, 1, 24, 12, 12}, {5, 2, 8, 8, 16},
        {1, 1, 1, 4, 4},       {9, 3, 4, 8, 24},          {3, 2, 16, 8, 16},  {1, 1, 32, 4, 4},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << "x" << c.nHeight << "x" << c.nBitCount);
        // CreateFromBits draws on the caller's rows without copying them, so the vector is
        // declared before the image and outlives it.
        std::vector<BYTE> rows(static_cast<size_t>(c.nImageSize));
        CDIB dib;
        ASSERT_TRUE(dib.CreateFromBits(c.nWidth, c.nHeight, rows.data(), c.nBitCount));
        EXPECT_EQ(dib.GetStride(), c.nStride);
        EXPECT_EQ(dib.GetImageSize(), c.nImageSize);
        EXPECT_EQ(dib.GetRect(), CRect(0, 0, c.nWidth, c.nHeight));
    }
}

// A nonzero biClrUsed replaces the full table size but is capped by it: 16 stays 16, while 300 at
// 8 bits becomes 256. Depths of 16 and 24 bits count no colours.
TEST(DibGeometry, ColourCountFollowsBitCountAndColoursUsed)
{
    struct Case { WORD nBits; DWORD nUsed; int nCount; } cases[] = {
        {1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 16, 16}, {8, 300, 256}, {24, 0, 0}, {16, 0, 0},
    };
    for (const auto& c : cases) {
        BITMAPINFOHEADER h{};
        h.biBitCount = c.nBits;
        h.biClrUsed = c.nUsed;
        EXPECT_EQ(dib::ColorCount(h), c.nCount) << c.nBits << " bits, " << c.nUsed << " used";
    }
}

TEST(DibGeometry, EmptyImageHasNoBitCount)
{
    CDIB dib;
    EXPECT_EQ(dib.GetBitCount(), DIB_NONE);
    EXPECT_EQ(dib.GetPixelAddress(0, 0), nullptr);
}

// Row order cannot be read from the header here: biHeight stays 80 although the rows run top-down,
// so callers have to ask IsTopDown. Coordinates outside the image, on either side, give a null
// address.
TEST(DibCreate, FromBitsWithPositiveHeightIsTopDownOverTheCallersRows)
{
    CDIBPal palette;
    MakeTestPalette(palette);
    std::vector<BYTE> rows(64 * 80);
    CDIB dib;
    ASSERT_TRUE(dib.CreateFromBits(&palette, 64, 80, rows.data(), 8));
    EXPECT_TRUE(dib.IsTopDown());
    EXPECT_EQ(dib.GetPixelAddress(0, 0), rows.data());
    EXPECT_EQ(dib.GetPixelAddress(0, 1), rows.data() + 64);
    EXPECT_EQ(dib.GetRowStep(), 64);
    EXPECT_EQ(dib.GetPixelAddress(64, 0), nullptr);
    EXPECT_EQ(dib.GetPixelAddress(0, 80), nullptr);
    EXPECT_EQ(dib.GetPixelAddress(-1, 0), nullptr);
    EXPECT_EQ(dib.GetColors()[7].rgbRed, GetRValue(TestColor(7)));
    EXPECT_EQ(dib.GetInfo()->bmiHeader.biHeight, 80);
}

TEST(DibCreate, NegativeHeightChoosesTopDownForHeaderCreation)
{
    CDIB bottomUp, topDown;
    MakeImage(bottomUp, 4, 3, 8, 0);
    MakeImage(topDown, 4, -3, 8, 0);
    EXPECT_FALSE(bottomUp.IsTopDown());
    EXPECT_EQ(bottomUp.GetRowStep(), -4);
    EXPECT_EQ(bottomUp.GetPixelAddress(0, 2), bottomUp.GetBits());
    EXPECT_TRUE(topDown.IsTopDown());
    EXPECT_EQ(topDown.GetHeight(), 3);
    // The size comes from the height without its sign: stride 4 times 3 lines.
    EXPECT_EQ(topDown.GetInfo()->bmiHeader.biSizeImage, 12u);
}

// No colour matching takes place: the low byte of 0x00FFFFFF is 0xFF, so the fill is index 255.
TEST(DibCreate, FromPaletteTakesAnRgbFillAsAnIndex)
{
    CDIBPal palette;
    MakeTestPalette(palette);
    CDIB dib;
    ASSERT_TRUE(dib.Create(&palette, 10, 10, 0x00FFFFFF));
    EXPECT_EQ(dib.GetBitCount(), 8);
    EXPECT_EQ(dib.GetColorCount(), 256);
    for (int i = 0; i < dib.GetImageSize(); ++i)
        ASSERT_EQ(dib.GetBits()[i], 255);
}

// Sizes are checked before the old image is given up, so a refused call leaves its pixels and
// width in place. 2^20 by 2^20 would need 2^40 bytes, more than 32 bits can count, and INT32_MIN
// has no positive counterpart to use as a height.
TEST(DibCreate, RefusesAbsurdSizesWithoutTouchingTheImage)
{
    CDIB dib;
    MakeImage(dib, 2, 2, 8, 5);
    const BYTE* pBits = dib.GetBits();
    EXPECT_FALSE(dib.CreateFromBits(1 << 20, 1 << 20, nullptr, 8));
    EXPECT_FALSE(dib.CreateFromBits(-4, 4, nullptr, 8));
    EXPECT_FALSE(dib.CreateFromBits(4, INT32_MIN, nullptr, 8));
    EXPECT_FALSE(dib.CreateFromBits(4, 4, nullptr, 7));
    // The cast gives the null pointer a type, which selects the palette form of Create.
    EXPECT_FALSE(dib.Create(static_cast<CDIBPal*>(nullptr), 4, 4, 0));
    EXPECT_EQ(dib.GetBits(), pBits);
    EXPECT_EQ(dib.GetWidth(), 2);
}

// The last argument decides ownership: TRUE copies the rows into a new buffer, FALSE makes the
// image point at the rows it was given.
TEST(DibCreate, CopyOfHeaderAndBitsOwnsItsRows)
{
    CDIB src;
    MakeImage(src, 3, 2, 24, RGB(1, 2, 3));
    CDIB dib;
    ASSERT_TRUE(dib.Create(src.GetInfo(), src.GetBits(), TRUE));
    EXPECT_NE(dib.GetBits(), src.GetBits());
    EXPECT_EQ(RawPixel(dib, 2, 1), RGB(1, 2, 3));
    ASSERT_TRUE(dib.Create(src.GetInfo(), src.GetBits(), FALSE));
    EXPECT_EQ(dib.GetBits(), src.GetBits());
    // Header and rows both belong to the image being rebuilt, so Create must not release or clear
    // them before it has taken them over.
    ASSERT_TRUE(src.Create(src.GetInfo(), src.GetBits(), FALSE)); // over its own rows
    EXPECT_EQ(RawPixel(src, 2, 1), RGB(1, 2, 3));
}

struct FillCase {
    int nBitCount;
    COLORREF crFill;
    DWORD nPixel; // as RawPixel reads it
};

// Each depth reduces the fill its own way. At 4 bits only the low nibble counts, so 0x1B gives
// 0x0B; at 16 bits each channel loses its low 3 bits, so 255, 128 and 8 become 31, 16 and 1.
TEST(DibFill, EveryDepthStoresItsFormOfTheColour)
{
    const FillCase cases[] = {
        {4, PALETTEINDEX(0x1B), 0x0B}, {8, 0x00FFFFFF, 0xFF},      {8, PALETTEINDEX(7), 7},
        {16, RGB(255, 128, 8), (31 << 10) | (16 << 5) | 1},        {24, RGB(1, 2, 3), RGB(1, 2, 3)},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.nBitCount);
        CDIB dib;
        // Three pixels at 4 bits end in the middle of a byte, so both nibble positions are read
        // back.
        MakeImage(dib, 3, 2, c.nBitCount, c.crFill);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(RawPixel(dib, x, y), c.nPixel);
    }
}

// Index 3 is binary 11, so its bit 0 sets all eight pixels; index 2 is binary 10 and clears them.
TEST(DibFill, OneBitImagesTakeBitZeroOfTheIndex)
{
    CDIB dib;
    MakeImage(dib, 8, 1, 1, 3);
    EXPECT_EQ(dib.GetBits()[0], 0xFF);
    dib.Fill(2);
    EXPECT_EQ(dib.GetBits()[0], 0x00);
}

BYTE g_deferredRows[4 * 2] = {1, 2, 3, 4, 5, 6, 7, 8};
int g_nLoaderArg = 0;
// Stands in for a pixel source: it notes the argument it was given and fails for anything but 42.
BYTE* LoadTestRows(int nArg)
{
    g_nLoaderArg = nArg;
    return nArg == 42 ? g_deferredRows : nullptr;
}

// A deferred image stores only the loader and its argument. LoadBits calls the loader and keeps
// the pointer, and UnloadBits drops the pointer and returns the loader. An image with its own
// pixels passes through both calls unchanged: LoadBits succeeds and UnloadBits returns null.
TEST(DibDeferred, PixelsArePresentOnlyBetweenLoadAndUnload)
{
    CDIB dib;
    ASSERT_TRUE(dib.CreateDeferred(4, 2, 42, &LoadTestRows));
    EXPECT_EQ(dib.GetBits(), nullptr);
    EXPECT_EQ(dib.GetPixelAddress(0, 0), nullptr);
    ASSERT_TRUE(dib.LoadBits());
    EXPECT_EQ(g_nLoaderArg, 42);
    EXPECT_EQ(*dib.GetPixelAddress(1, 1), 6); // top-down rows
    EXPECT_EQ(dib.UnloadBits(), &LoadTestRows);
    EXPECT_EQ(dib.GetBits(), nullptr);

    CDIB missing;
    ASSERT_TRUE(missing.CreateDeferred(4, 2, 7, &LoadTestRows));
    EXPECT_FALSE(missing.LoadBits());
    CDIB plain;
    MakeImage(plain, 1, 1, 8, 0);
    EXPECT_TRUE(plain.LoadBits());
    EXPECT_EQ(plain.UnloadBits(), nullptr);
    EXPECT_NE(plain.GetBits(), nullptr);
}

// A new image starts at count zero, so the creator has to call AddRef itself. Release deletes the
// object on reaching zero, so a counted image must come from new and must not be touched
// afterwards.
TEST(DibRefCount, ReleaseOfTheLastReferenceDeletesTheImage)
{
    // Static because a member function of a local struct cannot use the automatic variables of the
    // function around it.
    static int s_nDestroyed = 0;
    struct CCounted : CDIB {
        ~CCounted() override { ++s_nDestroyed; }
    };
    auto* pDib = new CCounted;
    EXPECT_EQ(pDib->AddRef(), 1);
    EXPECT_EQ(pDib->AddRef(), 2);
    EXPECT_EQ(pDib->Release(), 1);
    EXPECT_EQ(s_nDestroyed, 0);
    EXPECT_EQ(pDib->Release(), 0);
    EXPECT_EQ(s_nDestroyed, 1);
}

// Copy fetches the pixels of a deferred source, duplicates them into its own buffer and unloads
// the source again. When the loader fails, Copy fails too.
TEST(DibCopy, CopiesHeaderRowOrderAndPixelsOfADeferredSource)
{
    CDIB src;
    ASSERT_TRUE(src.CreateDeferred(4, 2, 42, &LoadTestRows));
    CDIB dib;
    ASSERT_TRUE(dib.Copy(&src));
    EXPECT_TRUE(dib.IsTopDown());
    EXPECT_EQ(src.GetBits(), nullptr); // loaded for the copy only
    EXPECT_NE(dib.GetBits(), g_deferredRows);
    EXPECT_EQ(*dib.GetPixelAddress(1, 1), 6);

    CDIB empty;
    ASSERT_TRUE(empty.CreateDeferred(4, 2, 7, &LoadTestRows));
    EXPECT_FALSE(dib.Copy(&empty));
    EXPECT_EQ(dib.GetWidth(), 4);
}

// Only the current phase is copied: two columns on a sheet 4 wide make phases 2 wide, and phase 1
// starts at sheet column 2. Raw pixel coordinates count from the phase's corner, so (0, 0) is
// sheet pixel (2, 0).
TEST(DibCopy, PhasedSourceGivesItsCurrentPhaseOnIndexZero)
{
    CPhasedSprite sheet; // 4 x 2, two columns; key 0
    MakeImage(sheet, 4, 2, 8, 9);
    // The columns come before the phase, since phase 1 exists only once the sheet is divided.
    ASSERT_TRUE(sheet.SetColumns(2));
    ASSERT_EQ(sheet.SetPhase(1), 1);
    SetRawPixel(sheet, 0, 0, 0); // sheet pixel (2, 0)
    CDIB dib;
    ASSERT_TRUE(dib.Copy(&sheet));
    EXPECT_EQ(dib.GetWidth(), 2);
    EXPECT_EQ(dib.GetHeight(), 2);
    EXPECT_EQ(RawPixel(dib, 0, 0), 0u);
    EXPECT_EQ(RawPixel(dib, 1, 0), 9u);
    EXPECT_EQ(RawPixel(dib, 1, 1), 9u);
}

} // namespace
