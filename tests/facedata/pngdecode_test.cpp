// PNG files written with libpng, each read as the same picture stored as a plain 24-bit bitmap:
// paletted pictures through their palette, transparency composited over black.
#include <gtest/gtest.h>

#include <zlib.h>

#include "facedata/bitmapimport.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "support/photopicture.h"
#include "support/picturebytes.h"
#include "support/tempdir.h"

namespace {

// Seven pixels make 21 bytes at 24 bits and 7 at 8 bits, neither a multiple of four, so the
// bitmap's rows need padding. The unequal sides would show up a swap of width and height.
constexpr int W = 7, H = 5;

std::vector<BYTE> MappedRows(const DecodedPicture& picture)
{
    // Rows of 8 and 24 bits cannot be compared directly. Mapping both to the same face palette
    // puts them in one form.
    std::vector<BYTE> rows = MapToFaceRows(picture, MakeFaceLikePalette(3));
    EXPECT_FALSE(rows.empty());
    return rows;
}

std::vector<BYTE> MappedBitmap(const DecodedPicture& picture)
{
    // The reference goes through a bitmap file and the same DecodePicture, so only the file format
    // differs between the two sides.
    const std::string bytes = BmpBytes(picture);
    DecodedPicture read;
    EXPECT_EQ(DecodePicture(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), read), PictureError::None);
    return MappedRows(read);
}

// Adding 127 rounds to the nearest value: 200 at alpha 15 is 3127 / 255 = 12, where plain division
// would give 11. Alpha 255 leaves the colour as it is.
BYTE OverBlack(BYTE c, BYTE a) { return static_cast<BYTE>((c * a + 127) / 255); }

// The test picture's 24-bit form with each pixel composited over black by its alpha.
DecodedPicture OverBlackPicture(const std::vector<BYTE>& alpha)
{
    DecodedPicture picture = MakeTestPicture(W, H, 24);
    const size_t nStride = PictureStride(W, 24);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k) {
                // Alpha runs from the top row down but picture rows are stored bottom-up, so the
                // top row, y = 0, is the stored row H - 1.
                BYTE& c = picture.rows[nStride * (H - 1 - y) + 3 * x + k];
                c = OverBlack(c, alpha[x + W * y]);
            }
    return picture;
}

class PngDecode : public ::testing::Test {
protected:
    PictureError WriteAndRead(const DecodedPicture& picture, const std::vector<BYTE>& alpha, DecodedPicture& read)
    {
        // For a 24-bit picture alpha has one value per pixel, for an 8-bit one a value per palette
        // entry; empty means no transparency.
        EXPECT_TRUE(WritePicturePng(m_dir.file("p.png").c_str(), picture, alpha));
        return ReadPictureFile(m_dir.file("p.png").c_str(), read);
    }
    TempDir m_dir;
};

} // namespace

TEST_F(PngDecode, RgbAndPalettedPicturesReadAsThePlainBitmap)
{
    const DecodedPicture true24 = MakeTestPicture(W, H, 24), indexed = MakeTestPicture(W, H, 8);
    DecodedPicture read;
    ASSERT_EQ(WriteAndRead(true24, {}, read), PictureError::None);
    EXPECT_EQ(read.nBitCount, 24);
    EXPECT_EQ(read.rows, true24.rows);
    ASSERT_EQ(WriteAndRead(indexed, {}, read), PictureError::None);
    EXPECT_EQ(read.nBitCount, 8);  // the 8-bit path with the PNG's palette
    EXPECT_EQ(read.rows, indexed.rows);
    // Ties the indexed picture to the 24-bit one, which shows that the palette colours were read
    // correctly as well as the indexes.
    EXPECT_EQ(MappedRows(read), MappedBitmap(true24));
}

TEST_F(PngDecode, TransparencyIsCompositedOverBlack)
{
    std::vector<BYTE> alpha(W * H);
    // 37 is odd, so the 35 alphas all differ: 0, 37, and so on to 222, then 259 wraps to 3.
    for (int i = 0; i < W * H; ++i) alpha[i] = static_cast<BYTE>(i * 37 % 256);
    DecodedPicture read;
    ASSERT_EQ(WriteAndRead(MakeTestPicture(W, H, 24), alpha, read), PictureError::None);
    EXPECT_EQ(read.nBitCount, 24);
    EXPECT_EQ(read.rows, OverBlackPicture(alpha).rows);

    // A palette's transparency: entry k takes alpha 20 k + 15; a pixel's alpha is its entry's.
    std::vector<BYTE> entryAlpha(12), pixelAlpha(W * H);
    // The twelve alphas run from 15 to 235, so no entry is fully clear or fully opaque.
    for (int k = 0; k < 12; ++k) entryAlpha[k] = static_cast<BYTE>(20 * k + 15);
    const DecodedPicture indexed = MakeTestPicture(W, H, 8);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) pixelAlpha[x + W * y] = entryAlpha[indexed.rows[PictureStride(W, 8) * (H - 1 - y) + x]];
    ASSERT_EQ(WriteAndRead(indexed, entryAlpha, read), PictureError::None);
    // The picture stays indexed, so the compositing has to show in its palette colours.
    EXPECT_EQ(read.nBitCount, 8);
    EXPECT_EQ(MappedRows(read), MappedBitmap(OverBlackPicture(pixelAlpha)));
}

TEST_F(PngDecode, BrokenAndOversizedFilesAreRefused)
{
    DecodedPicture read;
    ASSERT_EQ(WriteAndRead(MakeTestPicture(W, H, 24), {}, read), PictureError::None);
    const std::string png = ReadFileBytes(m_dir.file("p.png"));
    // IHDR: width at 16, height at 20, its CRC over type and data at 29.
    std::string huge = png;
    // Both sides become 0x4E20. The explicit length is needed because the literal holds zero
    // bytes, which would otherwise end it.
    huge.replace(16, 8, std::string("\x00\x00\x4E\x20\x00\x00\x4E\x20", 8));  // 20,000 × 20,000
    // The checksum covers 4 type bytes and 13 data bytes. It is made to match again so that the
    // size, and not the checksum, is what gets the file refused.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    std::string badCrc = png;
    // This changes the height's top byte and keeps the old checksum. The height is now enormous,
    // yet the expected error is Unrecognised: the checksum decides before the size does.
    badCrc[20] ^= 1;
    const struct {
        const char* name;
        std::string bytes;
        PictureError error;
    } cases[] = {
        {"cut in the middle", png.substr(0, png.size() / 2), PictureError::Unrecognised},
        {"signature only", png.substr(0, 8), PictureError::Unrecognised},
        {"header CRC wrong", badCrc, PictureError::Unrecognised},
        {"20,000 pixels square", huge, PictureError::TooLarge},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodePicture(reinterpret_cast<const BYTE*>(c.bytes.data()), c.bytes.size(), read), c.error) << c.name;
}
