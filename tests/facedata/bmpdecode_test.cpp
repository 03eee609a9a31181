// BMP files in the header forms and pixel forms image tools write, each read as its pixels; run-length
// encoded pixels that leave the picture; and the files that are refused, each with its reason.
#include <gtest/gtest.h>

#include <cstring>

#include "facedata/bitmapimport.h"
#include "facedata/picturefile.h"
#include "support/bmpforms.h"
#include "support/photopicture.h"
#include "support/picturebytes.h"
#include "support/tempdir.h"

namespace {

constexpr int W = 7, H = 5;  // an odd width, so rows carry padding

// Decodes straight from memory, so a case needs no file on disk.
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
        // The same palette for every call, so rows from different files can be compared byte by
        // byte.
        rows = MapToFaceRows(picture, MakeFaceLikePalette(3));
        // An accepted file that maps to nothing would look like a refused one to the caller, so it
        // fails here.
        EXPECT_FALSE(rows.empty());
    }
    return rows;
}

} // namespace

TEST(BmpDecode, EveryHeaderFormReadsAsThePlainBitmap)
{
    const DecodedPicture true24 = MakeTestPicture(W, H, 24), indexed = MakeTestPicture(W, H, 8);
    // The 24-bit file serves as the reference for the 8-bit cases too, which works because both
    // test pictures map to the same face colours.
    const std::vector<BYTE> plain = MappedRows(BmpBytes(true24));
    // Seven indices padded to 8 bytes, for 5 rows. This also rules out an empty reference, which
    // refused files would then match.
    ASSERT_EQ(plain.size(), static_cast<size_t>(8 * H));
    // The longer headers, the unneeded colour table and the gaps all move the pixels, so a reader
    // has to start at the offset the file states: 14 + 124 = 138 for the V5 header.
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
    // A refused file gives empty rows and so fails the comparison as well.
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
    // The file stores its top row first, yet the rows must come out in the bottom-up order of the
    // source picture.
    EXPECT_EQ(read.rows, indexed.rows);
    // With 12 colours used, entry 11 is the last one read from the file and entry 12 must stay
    // zero. Joining the channels with OR gives 0 only when each of them is 0.
    EXPECT_EQ(read.table[11].rgbRed, indexed.table[11].rgbRed);
    EXPECT_EQ(read.table[12].rgbRed | read.table[12].rgbGreen | read.table[12].rgbBlue, 0);
}

TEST(BmpDecode, EveryFormReadsAsItsPixels)
{
    for (const BmpFormFixture& fixture : MakeBmpFormFixtures()) {
        DecodedPicture read;
        // The checks below need a decoded picture, so a refusal ends the test; a wrong value only
        // marks its fixture and the loop goes on.
        ASSERT_EQ(Decode(fixture.bytes, read), PictureError::None) << fixture.name;
        EXPECT_EQ(read.nWidth, fixture.picture.nWidth) << fixture.name;
        EXPECT_EQ(read.nHeight, fixture.picture.nHeight) << fixture.name;
        EXPECT_EQ(read.nBitCount, fixture.picture.nBitCount) << fixture.name;
        EXPECT_EQ(read.rows, fixture.picture.rows) << fixture.name;
        // The whole table is compared, entries the pixels never use included.
        EXPECT_EQ(std::memcmp(read.table, fixture.picture.table, sizeof read.table), 0) << fixture.name;
    }
}

// Read from a file, plain bottom-up rows are the file's own bytes, not a copy: every form reads as
// its bytes in memory do.
TEST(BmpDecode, FilesReadAsTheirBytes)
{
    const DecodedPicture true24 = MakeTestPicture(W, H, 24), indexed = MakeTestPicture(W, H, 8);
    // The added forms are uncompressed and stored bottom-up, the layout that can be used from the
    // file without copying, with and without a longer header or a gap before the pixels.
    std::vector<BmpFormFixture> forms = MakeBmpFormFixtures();
    forms.push_back({"24-bit-plain", BmpBytes(true24), true24});
    forms.push_back({"24-bit-V5", BmpBytes(true24, {.nInfoSize = 124}), true24});
    forms.push_back({"8-bit-plain", BmpBytes(indexed), indexed});
    forms.push_back({"8-bit-gap", BmpBytes(indexed, {.nInfoSize = 108, .nColoursUsed = 12, .nGap = 3}), indexed});
    TempDir dir(MemoryTempBase());
    for (const BmpFormFixture& form : forms) {
        // A form's name doubles as its file name, so it must be valid as one and differ from the
        // others.
        WriteFileBytes(dir.file(form.name), form.bytes);
        DecodedPicture fromFile, fromBytes;
        ASSERT_EQ(ReadPictureFile(dir.file(form.name).c_str(), fromFile), PictureError::None) << form.name;
        // The two routes are compared with each other rather than with the fixture's picture, so
        // this test shows only that they agree.
        ASSERT_EQ(Decode(form.bytes, fromBytes), PictureError::None) << form.name;
        EXPECT_EQ(fromFile.nBitCount, fromBytes.nBitCount) << form.name;
        EXPECT_EQ(fromFile.rows, fromBytes.rows) << form.name;
        EXPECT_EQ(std::memcmp(fromFile.table, fromBytes.table, sizeof fromFile.table), 0) << form.name;
    }
}

TEST(BmpDecode, RunsThatLeaveTheirRowOrThePictureAreDamaged)
{
    // 5 × 3 pictures; each case's codes, bottom row first.
    const auto runs = [](DWORD nCompression, WORD nBitCount, const char* codes, LONG nHeight = 3) {
        // The table is always full for the bit count, 256 entries or 16, so a refusal cannot come
        // from missing colours. A negative height marks a top-down picture.
        return BmpFile({.nWidth = 5, .nHeight = nHeight, .nBitCount = nBitCount, .nCompression = nCompression},
                       FixtureTable(1 << nBitCount), HexBytes(codes));
    };
    // Codes are byte pairs. A count and an index make a run: 0501 is five pixels of index 1. After
    // a zero byte, 00 ends the line, 01 ends the picture, 02 moves right and up by the next two
    // bytes, and 03 or more copies that many pixels, padded to an even number of bytes.
    const auto rle8 = [&](const char* codes) { return runs(BI_RLE8, 8, codes); };
    // Counts are still in pixels here, but each byte holds two of them: a copy of six takes the 3
    // bytes 123456 and one byte of padding.
    const auto rle4 = [&](const char* codes) { return runs(BI_RLE4, 4, codes); };
    // A row ends at 5 pixels and the picture at 3 rows, so 0601 runs one pixel too far and 0002
    // 0004 climbs one row too many. Stopping early is fine when the codes say so: 0501 0001 leaves
    // two rows unwritten and is accepted, as are three ends of line without an end of picture. In
    // 0501 0000 the codes run out with two rows still open, which is damage.
    const struct {
        const char* name;
        std::string bytes;
        PictureError error;
    } cases[] = {
        {"a run that ends its row", rle8("0501 0001"), PictureError::None},
        {"rows ended by ends of line, no end of picture", rle8("0501 0000 0000 0000"), PictureError::None},
        {"a run past its row", rle8("0601 0001"), PictureError::Damaged},
        {"a copy past its row", rle8("0006 010203040506 0001"), PictureError::Damaged},
        {"a delta past its row", rle8("0002 0600 0001"), PictureError::Damaged},
        {"a delta past the top", rle8("0002 0004 0001"), PictureError::Damaged},
        {"a run after the last row", rle8("0000 0000 0000 0101"), PictureError::Damaged},
        {"codes cut inside a copy", rle8("0003 0103"), PictureError::Damaged},
        {"codes cut inside a delta", rle8("0002 01"), PictureError::Damaged},
        {"codes ending inside the picture", rle8("0501 0000"), PictureError::Damaged},
        {"no codes", rle8(""), PictureError::Damaged},
        {"RLE4: a run past its row", rle4("0612 0001"), PictureError::Damaged},
        {"RLE4: a copy past its row", rle4("0006 12345600 0001"), PictureError::Damaged},
        {"RLE4: a copy cut short", rle4("0005 1234"), PictureError::Damaged},
        {"top-down", runs(BI_RLE8, 8, "0001", -3), PictureError::BadHeader},
        {"RLE4 at 8 bits", runs(BI_RLE4, 8, "0001"), PictureError::BadHeader},
        {"RLE8 at 4 bits", runs(BI_RLE8, 4, "0001"), PictureError::BadHeader},
    };
    for (const auto& c : cases) {
        DecodedPicture picture;
        EXPECT_EQ(Decode(c.bytes, picture), c.error) << c.name;
    }
}

TEST(BmpDecode, RefusedFilesSayWhy)
{
    const DecodedPicture true24 = MakeTestPicture(W, H, 24), indexed = MakeTestPicture(W, H, 8);
    const std::string plain = BmpBytes(true24);
    std::string offsetInHeader = plain, unknownHeader = plain, hugeHeader = plain, zeroWidth = plain,
                zeroHeight = plain, zeroBits = plain, huge = plain;
    // Each edit changes bytes at fixed header positions. Byte 10 is the low byte of the pixel
    // offset, and 50 is less than the 54 bytes of a file header and a 40-byte info header.
    offsetInHeader[10] = 50;
    unknownHeader[14] = 13;
    // The highest byte of the header size, which makes it more than two billion.
    hugeHeader[17] = '\x7F';
    // Clearing the low byte is enough for a zero, since the width of 7 and the height of 5 fit in
    // one byte.
    zeroWidth[18] = 0;
    zeroHeight[22] = 0;
    zeroBits[28] = 0;
    // The third byte of each size adds 0x100000, so the width becomes 1,048,583 and the height
    // 1,048,581.
    huge[20] = huge[24] = 0x10;  // 1 M × 1 M
    const std::string sixteen = HexBytes("00000000 00000000 00000000 00000000");  // 3 × 2 pixels of 16 bits
    // Passing no masks leaves the file without the three that the header promises: it then either
    // ends where they belong or has its pixels there.
    const auto masked = [&](std::vector<DWORD> masks, const std::string& pixels) {
        return BmpFile({.nWidth = 3, .nHeight = 2, .nBitCount = 16, .nCompression = BI_BITFIELDS, .masks = masks}, "",
                       pixels);
    };
    // Relies on the first fixture being the 1-bit one, with its pixel rows at the very end of the
    // file.
    const std::string oneBit = MakeBmpFormFixtures()[0].bytes;
    // Compression 3 depends on the header: Huffman coding in the 64-byte one, bit fields
    // elsewhere. The mask 0x7C1F is refused for its two separate runs, bits 0 to 4 and 10 to 14;
    // 0x1F0000 lies above a 16-bit pixel. Bytes 46 to 49 are the colour count: zeroed, they
    // promise 256 entries where the table has 16. The 12-byte header has no count at all, so its
    // 8-bit picture needs all 256.
    const struct {
        const char* name;
        std::string bytes;
        PictureError error;
    } cases[] = {
        {"JPEG inside", BmpBytes(true24, {.nCompression = 4}), PictureError::Compressed},
        {"PNG inside", BmpBytes(true24, {.nCompression = 5}), PictureError::Compressed},
        {"OS/2 Huffman", BmpFile({.nInfoSize = 64, .nWidth = 5, .nHeight = 3, .nBitCount = 1, .nCompression = 3},
                                 FixtureTable(2), sixteen), PictureError::Compressed},
        {"24-bit bit fields", BmpBytes(true24, {.nCompression = BI_BITFIELDS}), PictureError::BadHeader},
        {"8-bit bit fields", BmpBytes(indexed, {.nCompression = BI_BITFIELDS}), PictureError::BadHeader},
        {"a mask of two runs", masked({0x7C1F, 0x03E0, 0x0000}, sixteen), PictureError::BadHeader},
        {"a mask wider than the pixel", masked({0x1F0000, 0x03E0, 0x001F}, sixteen), PictureError::BadHeader},
        {"masks past the file's end", masked({}, ""), PictureError::SizeMismatch},
        {"pixels inside the masks", masked({}, sixteen), PictureError::SizeMismatch},
        {"0 bits", zeroBits, PictureError::BitCount},
        {"3 bits", BmpBytes(indexed, {.nBitCount = 3}), PictureError::BitCount},
        {"64 bits", BmpBytes(true24, {.nBitCount = 64}), PictureError::BitCount},
        {"13-byte header", unknownHeader, PictureError::BadHeader},
        {"rows cut short", plain.substr(0, plain.size() - 1), PictureError::SizeMismatch},
        {"1-bit rows cut short", oneBit.substr(0, oneBit.size() - 1), PictureError::SizeMismatch},
        {"pixel offset inside the header", offsetInHeader, PictureError::SizeMismatch},
        {"300 colours used", BmpBytes(indexed, {.nColoursUsed = 300}), PictureError::SizeMismatch},
        {"256 colours in a table of 16",
         BmpBytes(indexed, {.nColoursUsed = 16}).replace(46, 4, std::string(4, '\0')), PictureError::SizeMismatch},
        {"OS/2 1.x, 256 colours in a table of 6",
         BmpFile({.nInfoSize = 12, .nWidth = 5, .nHeight = 3}, FixtureTable(6, 3), std::string(24, '\0')),
         PictureError::SizeMismatch},
        {"header past the file", hugeHeader, PictureError::SizeMismatch},
        {"zero width", zeroWidth, PictureError::SizeMismatch},
        {"zero height", zeroHeight, PictureError::SizeMismatch},
        {"a million pixels square", huge, PictureError::TooLarge},
        {"a strip enlarged past the limit", BmpBytes(MakeTestPicture(1, 100000, 24)), PictureError::TooLarge},
        {"OS/2 1.x, 65,535 pixels square", BmpFile({.nInfoSize = 12, .nWidth = 65535, .nHeight = 65535}, "", ""),
         PictureError::TooLarge},
        {"RLE8, 60,000 pixels square",
         BmpFile({.nWidth = 60000, .nHeight = 60000, .nCompression = BI_RLE8}, FixtureTable(256), HexBytes("0001")),
         PictureError::TooLarge},
        {"headers cut short", plain.substr(0, 40), PictureError::Unrecognised},
        {"no signature", "MB" + plain.substr(2), PictureError::Unrecognised},
    };
    // Some files have more than one fault, and the expected reason fixes which one is reported.
    // The pictures a million or 65,535 pixels square also lack their pixels, yet the answer is
    // TooLarge, not SizeMismatch. The 1 × 100,000 strip is only 400,000 bytes of rows as stored;
    // it is refused for its size once enlarged.
    for (const auto& c : cases) {
        DecodedPicture picture;
        EXPECT_EQ(Decode(c.bytes, picture), c.error) << c.name;
    }
}
