// PNG writing of DIBs: the pixels read back, and the failures.
#include <gtest/gtest.h>

#include <png.h>

#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi/pngwriter.h"
#include "support/tempdir.h"

namespace {

// The file's pixels as RGB triples, empty when libpng cannot read it.
std::vector<BYTE> ReadPngRgb(const std::string& path, int& w, int& h)
{
    // The simplified libpng interface needs a zeroed struct with the version set before the first
    // call; otherwise the read is refused.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on the format, so the format has to be set first. RGB takes three
    // bytes a pixel with no row padding, so a 3 x 2 picture gives 18 bytes.
    std::vector<BYTE> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return pixels;
}

TEST(PngWriter, PixelsReadBackInPictureOrder)
{
    TempDir dir;
    for (int nBits : {8, 16, 24, 32}) {
        MemoryCanvas canvas(3, 2, nBits, BasicColors()); // bottom-up rows
        // SetPixel counts rows from the top, but a bottom-up section stores the top row last. A
        // writer that copied rows in memory order would put this red pixel in the lower row.
        canvas.dc().SetPixel(0, 0, RGB(255, 0, 0));
        canvas.dc().SetPixel(2, 1, RGB(0, 0, 255));
        const std::string path = dir.file("out" + std::to_string(nBits) + ".png");
        ASSERT_TRUE(WriteDibToPng(path.c_str(), canvas.section())) << nBits;
        int w = 0, h = 0;
        const std::vector<BYTE> rgb = ReadPngRgb(path, w, h);
        ASSERT_EQ(rgb.size(), 18u) << nBits;
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        // Full intensity is stored as 31 and expected back as 31 << 3 = 248, without the low bits
        // filled in.
        const BYTE byFull = nBits == 16 ? 248 : 255; // 5-5-5 keeps the top five bits
        EXPECT_EQ(std::vector<BYTE>(rgb.begin(), rgb.begin() + 3), (std::vector<BYTE>{byFull, 0, 0})) << nBits;
        // Byte 17 is the blue of pixel (2, 1): (1 * 3 + 2) * 3 + 2 = 17.
        EXPECT_EQ(rgb[17], byFull) << nBits;
        EXPECT_EQ(rgb[3], 0);
    }
}

TEST(PngWriter, FailuresWriteNothing)
{
    TempDir dir;
    MemoryCanvas canvas(2, 2, 24);
    EXPECT_FALSE(WriteDibToPng(dir.file("missing/folder/out.png").c_str(), canvas.section()));
    DibInfo bad = MakeInfo(2, 2, 24);
    bad.bih.biCompression = 1;
    // A 24-bit row of two pixels is 6 bytes, padded to 8, so two rows need 16.
    const BYTE aRows[16] = {};
    EXPECT_FALSE(WriteDibToPng(dir.file("bad.png").c_str(), bad.get(), aRows));
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.png")));
    EXPECT_FALSE(WriteDibToPng(nullptr, canvas.section()));
    EXPECT_FALSE(WriteDibToPng(dir.file("null.png").c_str(), static_cast<HBITMAP>(nullptr)));
}

} // namespace
