/*
 * Encodes a decoded picture as PNG or JPEG in memory, then hands the finished bytes to
 * WriteFileBytes, so a PNG that fails to encode never touches the target file. Both writers fetch
 * pixels through PixelAt, which hides the bottom-up row order, and first build a top-down buffer
 * in the layout the library expects. For PNG, WritePicturePng and EncodePng must agree on the
 * channels; for JPEG, the stored rows and the Exif block must use the same orientation.
 */
#include "facedata/picturewriter.h"

#include <png.h>

#include <cstdlib>

#include <jpeglib.h>

#include "facedata/exiforientation.h"
#include "platform/core/file.h"

namespace {

BOOL WriteFileBytes(LPCTSTR pszPath, const BYTE* pData, size_t nSize)
{
    CFile file;
    return file.Open(pszPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary) &&
           file.Write(pData, static_cast<UINT>(nSize));
}

// The picture's pixel (x, y), y counted from the top.
const BYTE* PixelAt(const DecodedPicture& picture, int x, int y)
{
    const size_t nStride = PictureStride(picture.nWidth, picture.nBitCount);
    // Rows are stored bottom first, so y = 0 of a picture 10 high is stored row 9. The division
    // gives 1 byte per pixel for 8 bits and 3 for 24.
    return picture.rows.data() + nStride * static_cast<size_t>(picture.nHeight - 1 - y) +
           static_cast<size_t>(x) * static_cast<size_t>(picture.nBitCount / 8);
}

// PNG rows top row first: indices, red-green-blue, or red-green-blue-alpha.
std::vector<BYTE> PngRows(const DecodedPicture& picture, const std::vector<BYTE>& alpha, int nChannels)
{
    std::vector<BYTE> rows;
    rows.reserve(static_cast<size_t>(picture.nWidth) * picture.nHeight * nChannels);
    for (int y = 0; y < picture.nHeight; ++y)
        for (int x = 0; x < picture.nWidth; ++x) {
            const BYTE* p = PixelAt(picture, x, y);
            if (nChannels == 1) {
                rows.push_back(p[0]);
                continue;
            }
            rows.insert(rows.end(), {p[2], p[1], p[0]});
            // Alpha is counted from the top, unlike the picture's rows, and must hold an entry for
            // each pixel.
            if (nChannels == 4)
                rows.push_back(alpha[static_cast<size_t>(x) + static_cast<size_t>(picture.nWidth) * y]);
        }
    return rows;
}

void AppendBytes(png_structp png, png_bytep pData, size_t nSize)
{
    auto& out = *static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    out.insert(out.end(), pData, pData + nSize);
}

// A vector needs no flushing, but a null here would make libpng use its own flush, which takes the
// io pointer for a FILE*.
void FlushNothing(png_structp) {}

// libpng reports errors by longjmp; nothing with a destructor is created after the jump is set.
bool EncodePng(png_structp png, png_infop info, const DecodedPicture& picture, const std::vector<BYTE>& alpha,
               std::vector<png_bytep>& rowPointers, std::vector<BYTE>& out)
{
    // An error in a libpng call below lands here a second time and returns false; WritePicturePng
    // then frees the structures.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, &AppendBytes, &FlushNothing);
    const bool bPaletted = picture.nBitCount == 8;
    const int nType = bPaletted ? PNG_COLOR_TYPE_PALETTE : alpha.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
    png_set_IHDR(png, info, picture.nWidth, picture.nHeight, 8, nType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {picture.table[i].rgbRed, picture.table[i].rgbGreen, picture.table[i].rgbBlue};
    if (bPaletted)
        png_set_PLTE(png, info, palette, 256);
    // Here alpha is indexed by palette entry, not by pixel.
    if (bPaletted && !alpha.empty())
        png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    return true;
}

// An Exif block ("Exif\0\0", a big-endian TIFF header and one directory entry) of the orientation.
std::vector<BYTE> ExifOrientationBlock(int nOrientation)
{
    // The orientation is a 16-bit value in a four-byte field, so in big-endian order it fills the
    // first two bytes and two zeros pad it. The last four zeros say that no further directory
    // follows.
    return {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
            0, static_cast<BYTE>(nOrientation), 0, 0, 0, 0, 0, 0};
}

// Blue-green-red rows, top row first, stored so that the orientation turns them upright.
std::vector<BYTE> StoredJpegRows(const DecodedPicture& picture, int nOrientation, int& nStoredWidth, int& nStoredHeight)
{
    // Orientations that swap the sides store an upright 400 × 300 picture as 300 × 400.
    const bool bSwap = SwapsSides(nOrientation);
    nStoredWidth = bSwap ? picture.nHeight : picture.nWidth;
    nStoredHeight = bSwap ? picture.nWidth : picture.nHeight;
    std::vector<BYTE> stored(3 * static_cast<size_t>(nStoredWidth) * nStoredHeight);
    for (int y = 0; y < picture.nHeight; ++y)
        for (int x = 0; x < picture.nWidth; ++x) {
            int sx = 0, sy = 0;
            GetStoredPixel(nOrientation, nStoredWidth, nStoredHeight, x, y, &sx, &sy);
            const BYTE* p = PixelAt(picture, x, y);
            BYTE* q = stored.data() + 3 * (static_cast<size_t>(sy) * nStoredWidth + sx);
            q[0] = p[0], q[1] = p[1], q[2] = p[2];
        }
    return stored;
}

} // namespace

BOOL WritePicturePng(LPCTSTR pszPath, const DecodedPicture& picture, const std::vector<BYTE>& alpha)
{
    // Must follow the same cases as nType in EncodePng, or libpng would expect rows of another
    // length.
    const int nChannels = picture.nBitCount == 8 ? 1 : alpha.empty() ? 3 : 4;
    std::vector<BYTE> rows = PngRows(picture, alpha, nChannels);
    std::vector<png_bytep> rowPointers(static_cast<size_t>(picture.nHeight));
    for (int y = 0; y < picture.nHeight; ++y)
        rowPointers[y] = rows.data() + static_cast<size_t>(y) * picture.nWidth * nChannels;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<BYTE> out;
    const bool bEncoded = info && EncodePng(png, info, picture, alpha, rowPointers, out);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    return bEncoded && WriteFileBytes(pszPath, out.data(), out.size());
}

BOOL WritePictureJpeg(LPCTSTR pszPath, const DecodedPicture& picture, int nQuality, int nOrientation)
{
    if (picture.nBitCount != 24)
        return FALSE;
    int w = 0, h = 0;
    std::vector<BYTE> stored = StoredJpegRows(picture, nOrientation, w, h);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* pOut = nullptr;
    unsigned long nOut = 0;
    // The library allocates and enlarges the output buffer itself. pOut and nOut are final only
    // after jpeg_finish_compress, and the buffer is the caller's to free.
    jpeg_mem_dest(&info, &pOut, &nOut);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    // The defaults depend on in_color_space, so that is set first; the quality comes after because
    // the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, nQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Extra markers must come after jpeg_start_compress and before the first scanline. Orientation
    // 1 is upright already and needs none.
    if (nOrientation != 1) {
        const std::vector<BYTE> exif = ExifOrientationBlock(nOrientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned int>(exif.size()));
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW pRow = stored.data() + 3 * static_cast<size_t>(w) * info.next_scanline;
        jpeg_write_scanlines(&info, &pRow, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const BOOL bWritten = WriteFileBytes(pszPath, pOut, nOut);
    std::free(pOut);
    return bWritten;
}
