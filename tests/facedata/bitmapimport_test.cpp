/*
 * Checks how a picture file becomes rows of face palette indices and then an enlarged picture.
 * MakeBmp builds each file in memory, and the fixture's Import writes it to a temporary folder,
 * reads it back and maps it through GreyPalette, whose regular greys let the expected indices be
 * worked out by hand. The last test goes through LoadPictureFile instead and examines the finished
 * CDIB.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "facedata/bitmapimport.h"
#include "facedata/picturefile.h"
#include "facepackfixture.h"
#include "graphics/dib.h"
#include "support/picturebytes.h"
#include "support/tempdir.h"

namespace {

// A BMP file: headers, an optional 256-entry colour table, rows (bottom row first, padded).
std::string MakeBmp(int w, int h, int bits, const std::string& table, const std::string& rows)
{
    // Fields not set below stay zero, which means uncompressed pixels and, at 8 bits or fewer, a
    // full colour table.
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    // The pixels follow the table directly: at offset 54 without one, at 1078 with 256 entries of
    // 4 bytes.
    file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof info + table.size());
    file.bfSize = static_cast<DWORD>(file.bfOffBits + rows.size());
    info.biSize = 40;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bits);
    std::string bytes(sizeof file + sizeof info, '\0');
    std::memcpy(bytes.data(), &file, sizeof file);
    std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
    return bytes + table + rows;
}

// Rounds a row up to a multiple of 4 bytes: 3 pixels take 9 bytes at 24 bits and are stored in 12,
// at 8 bits 3 bytes in 4.
int Stride(int w, int bits) { return (w * bits / 8 + 3) & ~3; }

std::string Rows24(int w, int h, BYTE value) { return std::string(Stride(w, 24) * h, static_cast<char>(value)); }

FacePaletteColours GreyPalette()
{
    FacePaletteColours palette;
    // Index i holds grey 255 - i, so grey 64 is found at 191 and white at 0.
    for (int i = 0; i < 256; ++i) palette[i] = RGB(255 - i, 255 - i, 255 - i);
    palette[200] = RGB(0, 0, 0);  // pure black twice: 255 and 200; the lower index wins
    return palette;
}

struct RecordedProgress : CFaceProgress {
    // A value of -1 shows that the call never came.
    int nUpper = -1, nLast = -1;
    bool bEnded = false;
    void Begin(int upper) override { nUpper = upper; }
    void SetPos(int pos) override { nLast = pos; }
    void End() override { bEnded = true; }
};

class BitmapImport : public ::testing::Test {
protected:
    // Writes bytes, reads them as a picture and, when it is accepted, maps its rows.
    BOOL Import(const std::string& bytes, std::vector<BYTE>& rows, CFaceProgress* progress = nullptr)
    {
        WriteFileBytes(m_dir.file("p.bmp"), bytes);
        DecodedPicture picture;
        // A refused file leaves rows as the caller had them, so the return value has to be checked
        // before the rows.
        if (ReadPictureFile(m_dir.file("p.bmp").c_str(), picture) != PictureError::None)
            return FALSE;
        rows = MapToFaceRows(picture, GreyPalette(), progress);
        return !rows.empty();
    }
    TempDir m_dir;
};

} // namespace

TEST(EnlargementFactor, WholeNumberToReachTheLargeFace)
{
    // The factor is the larger of 160 / w and 180 / h, each rounded up: 161 × 10 needs 1 across
    // but 18 down, so 18.
    const struct {
        int w, h, f;
    } cases[] = {{64, 80, 3}, {100, 300, 2}, {160, 180, 1}, {161, 10, 18}, {1, 1, 180}, {800, 600, 1}, {159, 181, 2}};
    for (const auto& c : cases) EXPECT_EQ(GetEnlargementFactor(c.w, c.h), c.f) << c.w << "x" << c.h;
}

TEST_F(BitmapImport, AcceptsOnlyFilesThatFit)
{
    const std::string table(1024, '\0');
    std::vector<BYTE> rows;
    // The pixel strings are exactly as long as two padded rows. At 4 bits, for example, 4 pixels
    // take 2 bytes, padded to 4, so 8 bytes in all.
    EXPECT_TRUE(Import(MakeBmp(3, 2, 8, table, std::string(8, '\0')), rows));
    EXPECT_TRUE(Import(MakeBmp(3, 2, 24, "", Rows24(3, 2, 0)), rows));
    EXPECT_TRUE(Import(MakeBmp(4, 2, 4, std::string(64, '\0'), std::string(8, '\0')), rows));
    EXPECT_TRUE(Import(MakeBmp(3, 2, 16, "", std::string(16, '\0')), rows));
    EXPECT_TRUE(Import(MakeBmp(3, 2, 32, "", std::string(24, '\0')), rows));
    std::string other = MakeBmp(3, 2, 24, "", Rows24(3, 2, 0));
    other[1] = 'A';
    // The 24-bit case keeps 11 of its 24 pixel bytes. In the 64-byte table case the colour count
    // is zero, which at 8 bits promises 256 entries, or 1024 bytes.
    const std::string refused[] = {
        other,
        MakeBmp(4, 2, 4, std::string(64, '\0'), std::string(7, '\0')),  // rows cut short
        MakeBmp(3, 2, 24, "", Rows24(3, 2, 0)).substr(0, 54 + 11),  // rows cut short
        MakeBmp(3, 2, 8, std::string(64, '\0'), std::string(8, '\0')),  // 16-entry table for 256 colours
        MakeBmp(0, 2, 24, "", ""),
        "BM",
    };
    for (const std::string& bytes : refused) EXPECT_FALSE(Import(bytes, rows)) << bytes.size();
}

TEST_F(BitmapImport, EightBitColoursMapThroughTheTable)
{
    std::string table(1024, '\0');
    // Table entries are 4 bytes in the order blue, green, red, reserved, so entry i starts at 4 *
    // i.
    table[4 * 1 + 0] = table[4 * 1 + 1] = table[4 * 1 + 2] = '\xFF';  // entry 1 white
    table[4 * 2 + 0] = table[4 * 2 + 1] = table[4 * 2 + 2] = 0x40;    // entry 2 grey 64
    // The explicit length keeps the leading zero byte, which would otherwise end the string. The
    // fourth byte of each row is padding.
    const std::string rows8 = std::string("\x00\x01\x02\x07", 4) + std::string("\x02\x02\x01\x07", 4);
    std::vector<BYTE> rows;
    ASSERT_TRUE(Import(MakeBmp(3, 2, 8, table, rows8), rows));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], 200);  // black: the lowest of the two black entries
    EXPECT_EQ(rows[1], 0);
    EXPECT_EQ(rows[2], 191);
    EXPECT_EQ(rows[4], 191);
}

TEST_F(BitmapImport, TrueColourBlackAndProgressForLargePictures)
{
    const struct {
        int w, h, upper;
    } cases[] = {{200, 300, -1}, {300, 205, 10}, {800, 600, 78}};
    for (const auto& c : cases) {
        RecordedProgress progress;
        std::vector<BYTE> rows;
        ASSERT_TRUE(Import(MakeBmp(c.w, c.h, 24, "", Rows24(c.w, c.h, 0)), rows, &progress));
        EXPECT_EQ(rows[0], 200);
        // The last row's first pixel: stepping back one padded row from the end lands on the top
        // row of the picture.
        EXPECT_EQ(rows[rows.size() - Stride(c.w, 8)], 200);
        EXPECT_EQ(progress.nUpper, c.upper) << c.w << "x" << c.h;
        // Progress is all or nothing: a picture that never calls Begin must not call End either,
        // and one that does must finish at its upper value.
        EXPECT_EQ(progress.bEnded, c.upper >= 0);
        if (c.upper >= 0) {
            EXPECT_EQ(progress.nLast, c.upper);
        }
    }
}

TEST(EnlargeRows, RepeatsPixelsAndRows)
{
    const BYTE rows[8] = {1, 2, 0, 0, 3, 4, 0, 0};  // 2 × 2, bottom row first, padded to 4
    // Six rows of 8 bytes for 6 pixels each; the 0xEE filling reveals any write into the two spare
    // bytes.
    const int f = 3, stride = 8;
    std::vector<BYTE> picture(stride * 6, 0xEE);
    EnlargeRows(rows, 2, 2, f, picture.data(), stride);
    const BYTE bottom[6] = {1, 1, 1, 2, 2, 2}, top[6] = {3, 3, 3, 4, 4, 4};
    // Rows 0 to 2 repeat the bottom source row, rows 3 to 5 the top one.
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(std::memcmp(&picture[r * stride], r < 3 ? bottom : top, 6), 0) << r;
        EXPECT_EQ(picture[r * stride + 6], 0xEE);
    }
}

TEST_F(BitmapImport, PictureIsEnlargedIntoAFacePaletteImage)
{
    std::string table(1024, '\0');
    for (int i = 0; i < 256; ++i) {
        table[4 * i + 2] = static_cast<char>(i);        // red i
        table[4 * i + 1] = static_cast<char>(255 - i);  // green 255 − i, as the test face palette
        table[4 * i + 0] = static_cast<char>(i / 2);
    }
    std::string rows(64 * 80, '\0');
    // A width of 64 needs no padding. Since 251 does not divide 64, the same column differs from
    // one row to the next, so a shifted row would show.
    for (int i = 0; i < 64 * 80; ++i) rows[i] = static_cast<char>(i % 251);
    WriteFileBytes(m_dir.file("p.bmp"), MakeBmp(64, 80, 8, table, rows));
    DecodedPicture decoded;
    ASSERT_EQ(ReadPictureFile(m_dir.file("p.bmp").c_str(), decoded), PictureError::None);
    CDIB* pPicture = LoadPictureFile(decoded, &TestFacePalette(), nullptr);
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(pPicture->GetWidth(), 192);
    EXPECT_EQ(pPicture->GetHeight(), 240);
    // The picture is stored bottom-up but addressed from the top, hence 239 - y below. Source (5,
    // 7) holds 453 % 251 = 202 and is looked for at (15, 218), (16, 217) and (17, 216).
    EXPECT_FALSE(pPicture->IsTopDown());
    // Source pixel (x, y) from the bottom, stored at x + 64 y, covers 3 × 3 picture pixels.
    for (const CPoint& p : {CPoint(0, 0), CPoint(5, 7), CPoint(63, 79)})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(*pPicture->GetPixelAddress(3 * p.x + k, 239 - (3 * p.y + k)), (p.x + 64 * p.y) % 251);
    pPicture->Release();
}
