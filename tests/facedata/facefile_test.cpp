/*
 * Checks the single-face file: an 8-byte header of magic and number, then the small face, then the
 * large one. One helper builds such a file in memory, and the tests damage it, write it from raw
 * rows, or pass it through images and compare the bytes. Rows travel in stored order, bottom row
 * first, so a round trip must give back an identical file.
 */
#include <gtest/gtest.h>

#include "facedata/facefile.h"
#include "facepackfixture.h"
#include "graphics/dib.h"
#include "support/tempdir.h"

namespace {

std::string FaceFileBytes(DWORD number)
{
    // The magic comes first and the number follows as a little-endian DWORD of which just the low
    // byte is filled, enough for the small numbers used here.
    std::string bytes = {'\x48', '\x59', '\x13', '\x11', static_cast<char>(number), 0, 0, 0};
    for (UINT i = 0; i < SMALL_FACE_SIZE + LARGE_FACE_SIZE; ++i) bytes += static_cast<char>(i * 13);
    return bytes;
}

} // namespace

TEST(FaceFile, ValidityByMagicAndLength)
{
    TempDir dir;
    const std::string valid = FaceFileBytes(0);
    std::string otherMagic = valid;
    otherMagic[3] = 0x12;
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {valid, true},
        {FaceFileBytes(7), true},
        {valid + '\0', false},
        {valid.substr(0, valid.size() - 1), false},
        {otherMagic, false},
        {valid.substr(0, 7), false},
        {"", false},
    };
    for (const auto& c : cases) {
        WriteFileBytes(dir.file("x.bmp"), c.bytes);
        CFile file;
        ASSERT_TRUE(file.Open(dir.file("x.bmp").c_str(), CFile::modeRead));
        // Starts with a magic of 0, so the check below also proves that the header was filled in.
        FaceFileHeader header{0, 99};
        EXPECT_EQ(ReadFaceFileHeader(file, header), c.valid) << c.bytes.size();
        if (c.valid) {
            EXPECT_EQ(header.dwMagic, FACE_FILE_MAGIC);
        }
    }
}

TEST(FaceFile, WrittenFromRowsAsGiven)
{
    TempDir dir;
    const std::string expected = FaceFileBytes(5);
    const std::string faces = expected.substr(FACE_FILE_HEADER_SIZE);
    const BYTE* p = reinterpret_cast<const BYTE*>(faces.data());
    ASSERT_TRUE(WriteFaceFileBits(dir.file("a.vx").c_str(), p, p + SMALL_FACE_SIZE, 5));
    EXPECT_TRUE(ReadFileBytes(dir.file("a.vx")) == expected);
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(WriteFaceFileBits(dir.file("missing/a.vx").c_str(), p, p + SMALL_FACE_SIZE, 0));
}

TEST(FaceFile, ReadIntoImagesAndWrittenBackUnchanged)
{
    TempDir dir;
    const std::string bytes = FaceFileBytes(7);
    WriteFileBytes(dir.file("in.vx"), bytes);
    CDIB *pSmall = nullptr, *pLarge = nullptr;
    ASSERT_TRUE(ReadFaceFile(dir.file("in.vx").c_str(), &TestFacePalette(), pSmall, pLarge));
    EXPECT_FALSE(pSmall->IsTopDown());
    EXPECT_EQ(pLarge->GetWidth(), 160);
    // GetPixelAddress counts y from the top, so row 79 of 80 is the bottom one; offset 8 is the
    // first byte after the header.
    EXPECT_EQ(*pSmall->GetPixelAddress(0, 79), static_cast<BYTE>(bytes[8]));  // first stored row: bottom
    ASSERT_TRUE(WriteFaceFile(dir.file("out.vx").c_str(), pSmall, pLarge, 7));
    EXPECT_TRUE(ReadFileBytes(dir.file("out.vx")) == bytes);
    EXPECT_FALSE(WriteFaceFile(dir.file("bad.vx").c_str(), pLarge, pSmall, 0));  // sizes swapped
    pSmall->Release();
    pLarge->Release();

    WriteFileBytes(dir.file("in.vx"), bytes + '\0');
    // Both pointers still hold the addresses released above, so finding them null proves that a
    // failed read resets them.
    EXPECT_FALSE(ReadFaceFile(dir.file("in.vx").c_str(), &TestFacePalette(), pSmall, pLarge));
    EXPECT_EQ(pSmall, nullptr);
    EXPECT_EQ(pLarge, nullptr);
}
