// CDIB files and resources: BMP round trips and the refusal of malformed files.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/dib.h"
#include "imagetest.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/resources.h"
#include "support/tempdir.h"

namespace {

// Writes v with its lowest byte first, whatever the host's byte order: 0x10000 becomes 00 00 01
// 00. The four bytes must already exist in the string.
void PutLe32(std::string& bytes, size_t nOffset, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        bytes[nOffset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

DWORD GetLe32(const std::string& bytes, size_t nOffset)
{
    DWORD v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<BYTE>(bytes[nOffset + i]);
    return v;
}

BOOL ReadBytes(CDIB& dib, const std::string& bytes, const std::string& prefix = "")
{
    return ReadFromBytes(bytes, [&](CFile& file) { return dib.Read(file); }, prefix);
}

TEST(DibFile, TopDownImageIsWrittenBottomUpAndReadsBackAsTheSamePicture)
{
    CDIBPal palette;
    MakeTestPalette(palette);
    std::vector<BYTE> rows(64 * 80);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<BYTE>(i * 7 + i / 64);
    CDIB image;
    ASSERT_TRUE(image.CreateFromBits(&palette, 64, 80, rows.data(), 8));
    const std::string bytes = WriteToBytes(image);
    ASSERT_EQ(bytes.size(), 14u + 40 + 1024 + 5120);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(GetLe32(bytes, 2), bytes.size());
    EXPECT_EQ(GetLe32(bytes, 10), 1078u);
    EXPECT_EQ(GetLe32(bytes, 22), 80u); // height stored positive
    EXPECT_EQ(0, std::memcmp(bytes.data() + 1078, rows.data() + 79 * 64, 64)) << "bottom line first";

    CDIB back;
    ASSERT_TRUE(ReadBytes(back, bytes, "prefix"));
    EXPECT_FALSE(back.IsTopDown());
    EXPECT_EQ(back.GetColorCount(), 256);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(RawPixel(back, x, y), RawPixel(image, x, y)) << x << "," << y;
}

// Three pixels of 24 bits take 9 bytes, padded to 12, and the rows follow the 54 header bytes
// directly.
TEST(DibFile, TrueColourFilesHaveNoColourTable)
{
    CDIB image;
    MakeImage(image, 3, 2, 24, RGB(10, 20, 30));
    const std::string bytes = WriteToBytes(image);
    EXPECT_EQ(bytes.size(), 54u + 12 * 2);
    CDIB back;
    ASSERT_TRUE(ReadBytes(back, bytes));
    EXPECT_EQ(back.GetColorCount(), 0);
    EXPECT_EQ(RawPixel(back, 2, 1), RGB(10, 20, 30));
}

// Sixteen colours take 64 bytes instead of 1024, and the pixel data moves up to follow them.
TEST(DibFile, ColoursUsedLimitsTheTable)
{
    CDIB image;
    MakeImage(image, 4, 1, 8, 3);
    image.GetInfo()->bmiHeader.biClrUsed = 16;
    const std::string bytes = WriteToBytes(image);
    EXPECT_EQ(bytes.size(), 54u + 64 + 4);
    CDIB back;
    ASSERT_TRUE(ReadBytes(back, bytes));
    EXPECT_EQ(back.GetColorCount(), 16);
    EXPECT_EQ(RawPixel(back, 3, 0), 3u);
}

using Mutation = std::function<void(std::string&)>;

struct BadFileCase {
    const char* pszName;
    Mutation mutate;
};

// Each case spoils one aspect of a good file, and Read must refuse it before changing the target.
// The offsets are those of the BMP headers: 2 file size, 10 pixel offset, 14 info header size, 18
// width, 22 height, 28 bit count, 30 compression, 46 colours used. In the overflow case 0x10000 *
// 0x10000 is 2^32, which wraps to 0 in 32 bits.
TEST(DibFile, MalformedFilesAreRefusedAndLeaveTheImageAlone)
{
    CDIB source;
    MakeImage(source, 4, 2, 8, 6);
    const std::string good = WriteToBytes(source); // 14 + 40 + 1024 + 8 bytes
    // The inner lambdas capture by value because they run after set32 and cut have returned.
    auto set32 = [](size_t nOffset, DWORD v) { return [=](std::string& b) { PutLe32(b, nOffset, v); }; };
    auto cut = [](size_t nSize) { return [=](std::string& b) { b.resize(nSize); }; };
    const BadFileCase cases[] = {
        {"not BM", [](std::string& b) { b[0] = 'X'; }},
        {"empty", cut(0)},
        {"file header only", cut(14)},
        {"short info header", cut(30)},
        {"short colour table", cut(54 + 100)},
        {"short pixels", cut(good.size() - 3)},
        {"info header 108", set32(14, 108)},
        {"info header 124", set32(14, 124)},
        {"info header 12", set32(14, 12)},
        {"top-down", set32(22, static_cast<DWORD>(-2))},
        {"compressed", set32(30, 1)},
        {"zero width", set32(18, 0)},
        {"negative width", set32(18, static_cast<DWORD>(-4))},
        {"absurd width", set32(18, 0x7FFFFFFF)},
        {"size product overflows", [=](std::string& b) { PutLe32(b, 18, 0x10000); PutLe32(b, 22, 0x10000); }},
        {"bit count 0", [](std::string& b) { b[28] = 0; }},
        {"bit count 7", [](std::string& b) { b[28] = 7; }},
        {"file size past the end", set32(2, 0xFFFFFFF0)},
        {"pixel offset past the end", set32(10, 0xFFFFFF00)},
        {"pixel offset past file size", [=](std::string& b) { PutLe32(b, 10, 5000); PutLe32(b, 2, 5008); }},
        {"colours past the file", [=](std::string& b) { b.resize(54 + 40); PutLe32(b, 46, 200); }},
    };
    for (const BadFileCase& c : cases) {
        std::string bytes = good;
        c.mutate(bytes);
        CDIB image;
        // Differs from the source in size and colour, so even a partly applied header or row would
        // show.
        MakeImage(image, 2, 2, 8, 9);
        const BYTE* pBits = image.GetBits();
        EXPECT_FALSE(ReadBytes(image, bytes)) << c.pszName;
        EXPECT_EQ(image.GetBits(), pBits) << c.pszName;
        EXPECT_EQ(image.GetWidth(), 2) << c.pszName;
        EXPECT_EQ(RawPixel(image, 1, 1), 9u) << c.pszName;
    }
}

// What counts is the file size in the header: it is lowered to match the cut, so the data is
// accepted, whereas the same kind of cut with the old size is refused. Rows are stored bottom-up,
// so the missing one is the top line, which reads as zero.
TEST(DibFile, ShortPixelDataIsAcceptedWhenTheFileSizeSaysSo)
{
    CDIB source;
    MakeImage(source, 4, 2, 8, 6);
    std::string bytes = WriteToBytes(source);
    bytes.resize(bytes.size() - 4); // only the bottom row
    PutLe32(bytes, 2, static_cast<DWORD>(bytes.size()));
    CDIB image;
    ASSERT_TRUE(ReadBytes(image, bytes));
    EXPECT_EQ(RawPixel(image, 0, 1), 6u);
    EXPECT_EQ(RawPixel(image, 0, 0), 0u);
}

// Failed loads, whether from a missing file or a null path, leave the image loaded before them
// intact, so its width is still 5.
TEST(DibFile, PathsLoadAndSave)
{
    TempDir dir;
    CDIB image;
    MakeImage(image, 5, 3, 8, 4);
    ASSERT_TRUE(image.SaveToFile(dir.file("a.bmp").c_str()));
    CDIB back;
    ASSERT_TRUE(back.LoadFromFile(dir.file("a.bmp").c_str()));
    EXPECT_EQ(RawPixel(back, 4, 2), 4u);
    EXPECT_FALSE(back.LoadFromFile(dir.file("missing.bmp").c_str()));
    EXPECT_FALSE(image.SaveToFile(dir.file("no/such/folder/a.bmp").c_str()));
    EXPECT_FALSE(image.SaveToFile(""));  // the save dialog answers no path
    EXPECT_FALSE(back.LoadFromFile(nullptr));
    EXPECT_EQ(back.GetWidth(), 5);
}

// Serialize follows the direction of the archive and produces the same bytes as a direct write.
// Each archive lives inside its lambda, so it is gone before the file it refers to.
TEST(DibFile, SerializeWritesAndReadsTheBmp)
{
    CDIB image;
    MakeImage(image, 3, 2, 8, 4);
    const std::string bytes = BytesWrittenBy([&](CFile& file) {
        CArchive ar(&file, CArchive::store);
        image.Serialize(ar);
        return TRUE;
    });
    EXPECT_EQ(bytes, WriteToBytes(image));
    CPhasedSprite back;
    ReadFromBytes(bytes, [&](CFile& file) {
        CArchive ar(&file, CArchive::load);
        back.Serialize(ar);
        return TRUE;
    });
    EXPECT_EQ(back.GetRect(), CRect(0, 0, 3, 2)) << "phase size recomputed";
    EXPECT_EQ(RawPixel(back, 2, 1), 4u);
}

// The loader returns null, so there are no pixels to write and saving has to report failure.
TEST(DibFile, DeferredImageWithoutPixelsCannotBeWritten)
{
    CDIB image;
    ASSERT_TRUE(image.CreateDeferred(4, 4, 0, [](int) -> BYTE* { return nullptr; }));
    TempDir dir;
    EXPECT_FALSE(image.SaveToFile(dir.file("d.bmp").c_str()));
}

BYTE g_deferredRows[4 * 2] = {1, 2, 3, 4, 5, 6, 7, 8};
BYTE* LoadDeferredRows(int) { return g_deferredRows; }

// WriteHeader and WriteBits work as a pair on a deferred image: the header call loads the pixels
// and leaves them loaded, and the bits call writes and then drops them. Calling them in this order
// gives the same bytes as Write.
TEST(DibFile, HeaderAndRowsWriteADeferredImageOnTheirOwn)
{
    CDIB image;
    ASSERT_TRUE(image.CreateDeferred(4, 2, 0, &LoadDeferredRows));
    const std::string whole = BytesWrittenBy([&](CFile& file) { return image.Write(file); });
    EXPECT_EQ(image.GetBits(), nullptr); // dropped again after writing
    const std::string parts = BytesWrittenBy([&](CFile& file) {
        const BOOL bHeader = image.WriteHeader(file);
        EXPECT_NE(image.GetBits(), nullptr) << "the header fetches the pixels";
        // A failed header skips WriteBits, so no rows are written without a header before them.
        return bHeader && image.WriteBits(file);
    });
    EXPECT_EQ(parts, whole);
    EXPECT_EQ(image.GetBits(), nullptr);
    EXPECT_EQ(whole.substr(whole.size() - 8), std::string("\x05\x06\x07\x08\x01\x02\x03\x04", 8)); // bottom up
}

// A bitmap resource is a BMP without its 14-byte file header, so it starts at the info header.
std::string ResourceBytes(CDIB& image)
{
    return WriteToBytes(image).substr(14);
}

// The image points into the registered data, behind 40 header bytes and 1024 bytes of colours, so
// that data must outlive it. A number can be registered only once; a second attempt fails. Of
// 0x17001 only the low word 0x7001 is used for the lookup.
TEST(DibResource, BitmapResourcesAreUsedInPlace)
{
    CDIB source;
    MakeImage(source, 4, 2, 8, 5);
    const std::string bytes = ResourceBytes(source);
    ASSERT_TRUE(RegisterBitmapResource(0x7001, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
    EXPECT_FALSE(RegisterBitmapResource(0x7001, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
    size_t nSize = 0;
    BYTE* pData = FindBitmapResource(0x7001, &nSize);
    ASSERT_NE(pData, nullptr);
    CDIB image;
    ASSERT_TRUE(image.LoadFromResource(0x17001)); // only the low 16 bits name the resource
    EXPECT_EQ(image.GetBits(), pData + 40 + 1024);
    EXPECT_EQ(RawPixel(image, 3, 1), 5u);
    EXPECT_FALSE(image.LoadFromResource(0x7002));
}

// Registering does not check the content, so the loss of one byte out of 40 + 1024 + 8 is noticed
// only on loading, and the image stays empty.
TEST(DibResource, TruncatedResourcesAreRefused)
{
    CDIB source;
    MakeImage(source, 4, 2, 8, 5);
    std::string bytes = ResourceBytes(source);
    bytes.resize(bytes.size() - 1);
    ASSERT_TRUE(RegisterBitmapResource(0x7003, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
    CDIB image;
    EXPECT_FALSE(image.LoadFromResource(0x7003));
    EXPECT_EQ(image.GetBitCount(), DIB_NONE);
}

} // namespace
