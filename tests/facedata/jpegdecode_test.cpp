// JPEG files written with libjpeg read within their decoding as the picture they were made of,
// turned upright by their Exif orientation; the orientation tag itself and the eight turns.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "facedata/exiforientation.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "support/tempdir.h"

namespace {

// The largest channel difference of two 24-bit pictures of one size.
int LargestDifference(const DecodedPicture& a, const DecodedPicture& b)
{
    int nLargest = 0;
    for (size_t i = 0; i < a.rows.size(); ++i) nLargest = std::max(nLargest, std::abs(a.rows[i] - b.rows[i]));
    return nLargest;
}

// Smooth gradients, red across and green down, so that any turn or mirror changes most pixels.
DecodedPicture GradientPicture(int w, int h)
{
    DecodedPicture picture;
    picture.nWidth = w, picture.nHeight = h, picture.nBitCount = 24;
    const size_t nStride = PictureStride(w, 24);
    picture.rows.assign(nStride * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = &picture.rows[nStride * (h - 1 - y) + 3 * x];
            p[0] = 96, p[1] = static_cast<BYTE>(40 + 160 * y / h), p[2] = static_cast<BYTE>(30 + 190 * x / w);
        }
    return picture;
}

// A 16 × 16 JPEG of one ink mix (cyan, magenta, yellow, black; 255 full ink) in a four-channel
// colour space, the inks inverted as Photoshop writes them, with or without the Adobe marker.
std::string CmykJpeg(const BYTE (&ink)[4], J_COLOR_SPACE space, bool bAdobe)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* pOut = nullptr;
    unsigned long nOut = 0;
    jpeg_mem_dest(&info, &pOut, &nOut);
    info.image_width = info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, space);
    info.write_Adobe_marker = bAdobe;
    jpeg_start_compress(&info, TRUE);
    BYTE row[16 * 4];
    for (int i = 0; i < 16 * 4; ++i)
        row[i] = static_cast<BYTE>(255 - ink[i % 4]);
    while (info.next_scanline < info.image_height) {
        JSAMPROW pRow = row;
        jpeg_write_scanlines(&info, &pRow, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(pOut), nOut);
    std::free(pOut);
    return bytes;
}

std::string Exif(const std::string& tiff) { return std::string("Exif\0\0", 6) + tiff; }

} // namespace

TEST(ExifOrientation, TheTagOfTheFirstDirectoryInEitherByteOrder)
{
    const std::string big("MM\0\x2A\0\0\0\x08\0\x02" "\x01\x0F\0\x02\0\0\0\x01\0\0\0\0" "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 34);
    const std::string little("II\x2A\0\x08\0\0\0\x01\0" "\x12\x01\x03\0\x01\0\0\0\x08\0\0\0", 22);
    std::string longType = little, outOfRange = little, shortDirectory = little, farDirectory = little;
    longType[12] = 4;
    outOfRange[18] = 9;
    shortDirectory[8] = 2;  // two entries announced, one there and not the orientation
    shortDirectory[10] = 0x10;
    farDirectory[4] = '\x70';
    const struct {
        const char* name;
        std::string data;
        int orientation;
    } cases[] = {
        {"big-endian, second entry", Exif(big), 6},
        {"little-endian", Exif(little), 8},
        {"not Exif", "Exig" + Exif(little).substr(4), 1},
        {"LONG instead of SHORT", Exif(longType), 1},
        {"value 9", Exif(outOfRange), 1},
        {"entries past the end", Exif(shortDirectory), 1},
        {"directory past the end", Exif(farDirectory), 1},
        {"cut short", Exif(little).substr(0, 20), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetExifOrientation(reinterpret_cast<const BYTE*>(c.data.data()), c.data.size()), c.orientation) << c.name;
}

TEST(ExifOrientation, EachOrientationStandsThePictureUpright)
{
    // Stored 3 × 2, top row "abc", bottom row "def"; upright rows top row first.
    const BYTE stored[] = {'a', 'b', 'c', 0, 'd', 'e', 'f', 0};
    const struct {
        int orientation;
        const char* upright;
    } cases[] = {{1, "abc|def"}, {2, "cba|fed"}, {3, "fed|cba"}, {4, "def|abc"},
                 {5, "ad|be|cf"}, {6, "da|eb|fc"}, {7, "fc|eb|da"}, {8, "cf|be|ad"}};
    for (const auto& c : cases) {
        DecodedPicture picture;
        StoreUprightRows(picture, 8, 3, 2, stored, 4, c.orientation);
        std::string upright;
        for (int y = picture.nHeight - 1; y >= 0; --y) {
            upright.append(reinterpret_cast<const char*>(&picture.rows[PictureStride(picture.nWidth, 8) * y]), picture.nWidth);
            upright += y ? "|" : "";
        }
        EXPECT_EQ(upright, c.upright) << c.orientation;
    }
}

TEST(JpegDecode, TurnedJpegsReadUprightWithinTheirDecoding)
{
    TempDir dir;
    const DecodedPicture upright = GradientPicture(48, 32);
    for (int orientation : {1, 3, 6, 8, 5}) {
        const std::string path = dir.file("p.jpg");
        ASSERT_TRUE(WritePictureJpeg(path.c_str(), upright, 95, orientation));
        DecodedPicture read;
        ASSERT_EQ(ReadPictureFile(path.c_str(), read), PictureError::None) << orientation;
        ASSERT_EQ(read.nWidth, 48) << orientation;
        ASSERT_EQ(read.nHeight, 32) << orientation;
        EXPECT_EQ(read.nBitCount, 24);
        EXPECT_LE(LargestDifference(read, upright), 8) << orientation;
    }
}

TEST(JpegDecode, BrokenAndOversizedFilesAreRefused)
{
    TempDir dir;
    ASSERT_TRUE(WritePictureJpeg(dir.file("p.jpg").c_str(), GradientPicture(48, 32), 90));
    const std::string jpeg = ReadFileBytes(dir.file("p.jpg"));
    std::string huge = jpeg;
    const size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    huge.replace(sof + 5, 4, "\xFD\xE8\xFD\xE8");  // 65,000 × 65,000
    const struct {
        const char* name;
        std::string bytes;
        PictureError error;
    } cases[] = {
        {"headers cut short", jpeg.substr(0, 100), PictureError::Unrecognised},
        {"start marker only", jpeg.substr(0, 3), PictureError::Unrecognised},
        {"65,000 pixels square", huge, PictureError::TooLarge},
    };
    for (const auto& c : cases) {
        DecodedPicture read;
        EXPECT_EQ(DecodePicture(reinterpret_cast<const BYTE*>(c.bytes.data()), c.bytes.size(), read), c.error) << c.name;
    }
}

TEST(JpegDecode, CmykAndYcckJpegsReadAsTheirPrintedColours)
{
    const struct {
        BYTE ink[4];
        BYTE bgr[3];
    } cases[] = {
        {{0, 0, 0, 0}, {255, 255, 255}},    // no ink: white
        {{255, 0, 0, 0}, {255, 255, 0}},    // cyan
        {{0, 255, 255, 0}, {0, 0, 255}},    // magenta and yellow: red
        {{0, 0, 0, 255}, {0, 0, 0}},        // black
        {{0, 0, 255, 128}, {0, 127, 127}},  // yellow on half black: dark yellow
    };
    // Without the Adobe marker four channels are taken as CMYK, so YCCK always carries it.
    const std::pair<J_COLOR_SPACE, bool> forms[] = {{JCS_CMYK, true}, {JCS_YCCK, true}, {JCS_CMYK, false}};
    for (const auto& c : cases)
        for (const auto& [space, bAdobe] : forms) {
            const std::string jpeg = CmykJpeg(c.ink, space, bAdobe);
            DecodedPicture read;
            ASSERT_EQ(DecodePicture(reinterpret_cast<const BYTE*>(jpeg.data()), jpeg.size(), read), PictureError::None);
            ASSERT_EQ(read.nBitCount, 24);
            ASSERT_EQ(read.nWidth, 16);
            for (size_t i = 0; i < read.rows.size(); ++i)
                ASSERT_LE(std::abs(read.rows[i] - c.bgr[i % 3]), 3)
                    << "ink " << +c.ink[0] << " " << +c.ink[1] << " " << +c.ink[2] << " " << +c.ink[3] << ", space "
                    << space << ", Adobe " << bAdobe << ", byte " << i;
        }
}
