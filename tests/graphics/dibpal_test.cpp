// CDIBPal: creation flags, the stored copy, the file format and NearestIndex.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/dibpal.h"
#include "imagetest.h"
#include "platform/core/file.h"

namespace {

// The palette comes from an 8-bit image with a full colour table, so all 256 slots can be read
// back in one call.
TEST(DibPal, FromImageFlagsTheEntriesOutsideTheSystemColours)
{
    CDIBPal palette;
    MakeTestPalette(palette);
    PALETTEENTRY entries[256];
    ASSERT_EQ(palette.GetEntries(0, 256, entries), 256u);
    for (int i = 0; i < 256; ++i) {
        // Indices 10 to 246 inclusive carry PC_NOCOLLAPSE and the rest carry 0, so 9 and 247 are
        // the first indices without the flag on either side.
        EXPECT_EQ(entries[i].peFlags, i >= 10 && i <= 246 ? PC_NOCOLLAPSE : 0) << i;
        // TestColor wraps at a byte, so the expected red for i = 40 is 320 - 256 = 64.
        EXPECT_EQ(entries[i].peRed, GetRValue(TestColor(i))) << i;
    }
    EXPECT_EQ(palette.GetEntryCount(), 256);
    EXPECT_EQ(palette.GetStoredCount(), 256);
}

TEST(DibPal, TrueColourImageMakesNoPalette)
{
    CDIB image;
    // At 24 bits the pixels hold colours themselves, so there is no colour table for a palette to
    // be built from.
    MakeImage(image, 2, 2, 24, 0);
    CDIBPal palette;
    EXPECT_FALSE(palette.CreateFromDIB(image, FALSE));
    EXPECT_EQ(palette.GetSafeHandle(), nullptr);
    // A CPalette without a handle is the second source with nothing to copy, and it is refused in
    // the same way.
    CPalette empty;
    EXPECT_FALSE(palette.CreateFromPalette(empty, FALSE));
}

TEST(DibPal, DroppedHandleLeavesTheStoredCopy)
{
    CDIB image;
    MakeImage(image, 1, 1, 8, 0);
    CDIBPal palette;
    // TRUE drops the platform palette once the entries are stored. From here on
    // GetHandleEntryCount answers 0, while GetEntryCount and GetEntries answer from the stored
    // copy.
    ASSERT_TRUE(palette.CreateFromDIB(image, TRUE));
    EXPECT_EQ(palette.GetSafeHandle(), nullptr);
    EXPECT_EQ(palette.GetHandleEntryCount(), 0);
    EXPECT_EQ(palette.GetEntryCount(), 256);
    PALETTEENTRY entries[256];
    ASSERT_EQ(palette.GetEntries(0, 256, entries), 256u);
    EXPECT_EQ(entries[200].peGreen, GetGValue(TestColor(200)));
    // A range running past the end is cut rather than refused: from 250 there are 256 - 250 = 6
    // entries left of the 10 asked for.
    EXPECT_EQ(palette.GetEntries(250, 10, entries), 6u);

    CDIB made; // still a colour source for images
    ASSERT_TRUE(made.Create(&palette, 2, 2, 0));
    EXPECT_EQ(made.GetColors()[200].rgbGreen, GetGValue(TestColor(200)));
}

TEST(DibPal, CopyOfAnotherPaletteKeepsColoursAndFlags)
{
    CDIBPal source;
    MakeTestPalette(source);
    CDIBPal copy;
    // The copy drops its own handle, so the entries read below can come only from what it stored.
    ASSERT_TRUE(copy.CreateFromPalette(source, TRUE));
    PALETTEENTRY entries[256];
    copy.GetEntries(0, 256, entries);
    EXPECT_EQ(entries[246].peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(entries[247].peFlags, 0);
    EXPECT_EQ(entries[99].peBlue, GetBValue(TestColor(99)));
}

std::string WritePalette(CDIBPal& palette)
{
    // The lambda may capture the palette by reference because BytesWrittenBy runs it before it
    // returns.
    return BytesWrittenBy([&](CFile& file) { return palette.Write(file); });
}

BOOL ReadPalette(CDIBPal& palette, const std::string& bytes, BOOL bDropHandle)
{
    return ReadFromBytes(bytes, [&](CFile& file) { return palette.Read(file, bDropHandle); });
}

TEST(DibPal, FileRoundTripKeepsColoursAndFlags)
{
    CDIBPal source;
    MakeTestPalette(source);
    const std::string bytes = WritePalette(source);
    // A 4-byte header and 256 entries of 4 bytes give 4 + 1024 = 1028.
    ASSERT_EQ(bytes.size(), 1028u);
    // Version 0x0300 and count 0x0100 = 256, low byte first. The length is passed explicitly
    // because the literal begins with a zero byte, which would otherwise end the string at once.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x03\x00\x01", 4));
    CDIBPal back;
    // The palette read back has no handle, so this compares the stored copy of one palette with
    // the entries of another that kept its handle.
    ASSERT_TRUE(ReadPalette(back, bytes, TRUE));
    PALETTEENTRY a[256], b[256];
    source.GetEntries(0, 256, a);
    back.GetEntries(0, 256, b);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(a[i].peRed, b[i].peRed);
        EXPECT_EQ(a[i].peFlags, b[i].peFlags);
    }
}

TEST(DibPal, BadFilesAreRefused)
{
    CDIBPal source;
    MakeTestPalette(source);
    const std::string good = WritePalette(source);
    // Each case spoils one thing in an otherwise good file. The last one promises 256 entries but
    // holds (1000 - 4) / 4 = 249, and a partial read must not leave a palette behind.
    struct Case { const char* pszName; std::string bytes; } cases[] = {
        {"version 0x0200", std::string("\x00\x02", 2) + good.substr(2)},
        {"no entries", std::string("\x00\x03\x00\x00", 4)},
        {"short header", good.substr(0, 3)},
        {"short entries", good.substr(0, 1000)},
    };
    for (const auto& c : cases) {
        CDIBPal palette;
        EXPECT_FALSE(ReadPalette(palette, c.bytes, FALSE)) << c.pszName;
        // The handle was not asked to be dropped, so a null handle here means that no platform
        // palette was left attached.
        EXPECT_EQ(palette.GetSafeHandle(), nullptr) << c.pszName;
    }
}

TEST(DibPal, OtherSizesAreAttachedButNotStored)
{
    // The count field is 2, followed by the entries (1, 2, 3) and (4, 5, 6) with zero flags.
    std::string bytes("\x00\x03\x02\x00", 4);
    bytes += std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8);
    CDIBPal palette;
    ASSERT_TRUE(ReadPalette(palette, bytes, FALSE));
    EXPECT_EQ(palette.GetEntryCount(), 2);
    EXPECT_EQ(palette.GetStoredCount(), 2);
    // Deleting the handle forces the next read onto the stored copy. It gives red 0 and not the
    // file's 1, so a palette of this size never reached the copy.
    palette.DeleteObject();
    PALETTEENTRY entry;
    palette.GetEntries(0, 1, &entry);
    EXPECT_EQ(entry.peRed, 0) << "stored copy untouched";
}

// A palette whose entries are all white except the given ones.
void MakeWhitePalette(CDIBPal& palette, std::vector<std::pair<int, COLORREF>> colors)
{
    // White everywhere else keeps the unlisted entries far from the dark colours that the cases
    // search for.
    std::vector<PALETTEENTRY> entries(256, PALETTEENTRY{255, 255, 255, 0});
    for (auto [i, cr] : colors)
        entries[i] = {GetRValue(cr), GetGValue(cr), GetBValue(cr), 0};
    // Builds a palette file in memory, so the entries take the normal reading path. The 1024 bytes
    // are the 256 entries as they lie in memory, in the order red, green, blue, flags.
    std::string bytes("\x00\x03\x00\x01", 4);
    bytes.append(reinterpret_cast<const char*>(entries.data()), 1024);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ReadPalette(palette, bytes, TRUE));
}

TEST(DibPal, NearestIndexStaysOutsideTheSystemColours)
{
    // The cases fix the searched range as 10 to 245. An exact match at 5, 246 or 250 loses to a
    // worse one inside the range, and 246 is out here although palette creation flags it. With no
    // listed colours every entry ties, and the lowest allowed index, 10, wins.
    struct Case {
        std::vector<std::pair<int, COLORREF>> colors;
        int r, g, b;
        int nExpected;
    } cases[] = {
        {{{10, 0}, {20, 0}}, 0, 0, 0, 10},             // ties go to the lowest index
        {{{5, 0}, {20, RGB(8, 8, 8)}}, 0, 0, 0, 20},   // entry 5 matches but is reserved
        {{{250, 0}, {245, RGB(9, 9, 9)}}, 0, 0, 0, 245},
        {{{246, 0}, {30, RGB(40, 0, 0)}}, 0, 0, 0, 30},
        {{{100, RGB(1, 2, 3)}}, 0x101, 0x202, 0x303, 100}, // channels use their low 8 bits
        {{}, 255, 255, 255, 10},
    };
    for (const auto& c : cases) {
        CDIBPal palette;
        MakeWhitePalette(palette, c.colors);
        EXPECT_EQ(NearestIndex(palette, c.r, c.g, c.b), c.nExpected);
    }
}

} // namespace
