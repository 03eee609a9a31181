// BMP files in the header forms image tools write, each read as the same picture stored as a plain
// 24-bit bitmap; and the files that are refused, each with its reason.
#include <gtest/gtest.h>

#include "facedata/bitmapimport.h"
#include "facedata/picturefile.h"
#include "support/photopicture.h"
#include "support/picturebytes.h"

namespace {

constexpr int W = 7, H = 5;  // an odd width, so rows carry padding

PictureError Decode(const std::string& bytes, DecodedPicture& picture)
{
    return DecodePicture(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), picture);
}

// The face-palette rows the mapping makes of a file, empty when it is refused.
std::vector<BYTE> MappedRows(const std::string& bytes)
{
    DecodedPicture picture;
    std::vector<BYTE> rows;
    if (Decode(bytes, picture) == PictureError::None) {
        EXPECT_TRUE(MapPictureRows(picture, MakeFaceLikePalette(3), nullptr, rows));
    }
    return rows;
}

} // namespace

TEST(BmpDecode, EveryHeaderFormReadsAsThePlainBitmap)
{
    const DecodedPicture true24 = MakeTestPicture(W, H, 24), indexed = MakeTestPicture(W, H, 8);
    const std::vector<BYTE> plain = MappedRows(BmpBytes(true24));
    ASSERT_EQ(plain.size(), static_cast<size_t>(8 * H));
    const struct {
        const char* name;
        const DecodedPicture& picture;
        BmpForm form;
    } cases[] = {
        {"24-bit V4", true24, {.nInfoSize = 108}},
        {"24-bit V5, pixels at 138", true24, {.nInfoSize = 124}},
        {"24-bit top-down", true24, {.bTopDown = true}},
        {"24-bit V5 top-down", true24, {.nInfoSize = 124, .bTopDown = true}},
        {"24-bit with a colour table and a gap", true24, {.nColoursUsed = 5, .nGap = 10}},
        {"8-bit plain", indexed, {}},
        {"8-bit, 12 colours used", indexed, {.nColoursUsed = 12}},
        {"8-bit V5, 12 colours used, top-down", indexed, {.nInfoSize = 124, .bTopDown = true, .nColoursUsed = 12}},
        {"8-bit V4 with a gap", indexed, {.nInfoSize = 108, .nGap = 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MappedRows(BmpBytes(c.picture, c.form)), plain) << c.name;
}

TEST(BmpDecode, TopDownRowsBecomeBottomUpWithTheTableByItsCount)
{
    const DecodedPicture indexed = MakeTestPicture(W, H, 8);
    DecodedPicture read;
    ASSERT_EQ(Decode(BmpBytes(indexed, {.nInfoSize = 124, .bTopDown = true, .nColoursUsed = 12}), read), PictureError::None);
    EXPECT_EQ(read.nWidth, W);
    EXPECT_EQ(read.nHeight, H);
    EXPECT_EQ(read.nBitCount, 8);
    EXPECT_EQ(read.rows, indexed.rows);
    EXPECT_EQ(read.table[11].rgbRed, indexed.table[11].rgbRed);
    EXPECT_EQ(read.table[12].rgbRed | read.table[12].rgbGreen | read.table[12].rgbBlue, 0);
}

TEST(BmpDecode, RefusedFilesSayWhy)
{
    const DecodedPicture true24 = MakeTestPicture(W, H, 24), indexed = MakeTestPicture(W, H, 8);
    const std::string plain = BmpBytes(true24);
    std::string offsetInHeader = plain, core = plain, hugeHeader = plain, zeroWidth = plain, zeroHeight = plain,
                huge = plain;
    offsetInHeader[10] = 50;
    core[14] = 12;  // the OS/2 core header
    hugeHeader[17] = '\x7F';
    zeroWidth[18] = 0;
    zeroHeight[22] = 0;
    huge[20] = huge[24] = 0x10;  // 1 M × 1 M
    const struct {
        const char* name;
        std::string bytes;
        PictureError error;
    } cases[] = {
        {"8-bit RLE", BmpBytes(indexed, {.nCompression = 1}), PictureError::Compressed},
        {"24-bit bit fields", BmpBytes(true24, {.nCompression = 3}), PictureError::Compressed},
        {"1 bit", BmpBytes(indexed, {.nBitCount = 1}), PictureError::BitCount},
        {"4 bits", BmpBytes(indexed, {.nBitCount = 4}), PictureError::BitCount},
        {"16 bits", BmpBytes(true24, {.nBitCount = 16}), PictureError::BitCount},
        {"32 bits", BmpBytes(true24, {.nInfoSize = 124, .nBitCount = 32}), PictureError::BitCount},
        {"rows cut short", plain.substr(0, plain.size() - 1), PictureError::SizeMismatch},
        {"pixel offset inside the header", offsetInHeader, PictureError::SizeMismatch},
        {"300 colours used", BmpBytes(indexed, {.nColoursUsed = 300}), PictureError::SizeMismatch},
        {"256 colours in a table of 16",
         BmpBytes(indexed, {.nColoursUsed = 16}).replace(46, 4, std::string(4, '\0')), PictureError::SizeMismatch},
        {"header past the file", hugeHeader, PictureError::SizeMismatch},
        {"zero width", zeroWidth, PictureError::SizeMismatch},
        {"zero height", zeroHeight, PictureError::SizeMismatch},
        {"a million pixels square", huge, PictureError::TooLarge},
        {"a strip enlarged past the limit", BmpBytes(MakeTestPicture(1, 100000, 24)), PictureError::TooLarge},
        {"12-byte header", core, PictureError::Unrecognised},
        {"headers cut short", plain.substr(0, 40), PictureError::Unrecognised},
        {"no signature", "MB" + plain.substr(2), PictureError::Unrecognised},
    };
    for (const auto& c : cases) {
        DecodedPicture picture;
        EXPECT_EQ(Decode(c.bytes, picture), c.error) << c.name;
    }
}
