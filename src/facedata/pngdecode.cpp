#include "facedata/pngdecode.h"

#include <png.h>

#include <cstring>

namespace {

constexpr size_t SIGNATURE_SIZE = 8;

// The bytes libpng reads from, and the reason a read was given up.
struct PngSource {
    const BYTE* pData;
    size_t nSize;
    size_t nPos;
    PictureError error;
};

void ReadSource(png_structp png, png_bytep pOut, size_t nBytes)
{
    PngSource& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (nBytes > source.nSize - source.nPos)
        png_error(png, "truncated");
    std::memcpy(pOut, source.pData + source.nPos, nBytes);
    source.nPos += nBytes;
}

[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// The palette's colours, each composited over black by its transparency entry.
void ReadPalette(png_structp png, png_infop info, DecodedPicture& picture)
{
    png_colorp pPalette = nullptr;
    int nColours = 0;
    png_bytep pAlpha = nullptr;
    int nAlpha = 0;
    png_get_PLTE(png, info, &pPalette, &nColours);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_get_tRNS(png, info, &pAlpha, &nAlpha, nullptr);
    for (int i = 0; i < nColours && i < 256; ++i) {
        const BYTE a = i < nAlpha ? pAlpha[i] : 255;
        picture.table[i] = {ComposeOverBlack(pPalette[i].blue, a), ComposeOverBlack(pPalette[i].green, a),
                            ComposeOverBlack(pPalette[i].red, a), 0};
    }
}

// Blue-green-red-alpha pixels become blue-green-red over black, packed at the start of each row.
void CompositeOverBlack(BYTE* pRows, size_t nStride, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        BYTE* pRow = pRows + nStride * static_cast<size_t>(y);
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                pRow[3 * x + k] = ComposeOverBlack(pRow[4 * x + k], pRow[4 * x + 3]);
    }
}

// Reads the picture; libpng's errors return here through its jump buffer. Only the caller's objects
// are touched after the jump is set, so no destructor is skipped. Pictures without alpha are read
// straight into their rows, bottom row first; pictures with alpha go through top-down rows of four
// channels first.
bool ReadPicture(png_structp png, png_infop info, PngSource& source, DecodedPicture& picture, std::vector<BYTE>& rows,
                 std::vector<png_bytep>& rowPointers)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, &ReadSource);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (!IsAcceptedPictureSize(w, h)) {
        source.error = PictureError::TooLarge;
        png_error(png, "too large");
    }
    const bool bPaletted = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (bPaletted) {
        png_set_packing(png);
        ReadPalette(png, info, picture);
    } else {
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t nStride = png_get_rowbytes(png, info);
    const bool bAlpha = png_get_channels(png, info) == 4;
    const size_t nPictureStride = bAlpha ? 0 : ResetPictureRows(picture, bPaletted ? 8 : 24, static_cast<int>(w), static_cast<int>(h));
    if (bAlpha)
        rows.resize(nStride * h);
    rowPointers.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rowPointers[y] = bAlpha ? rows.data() + nStride * y : picture.rows.data() + nPictureStride * (h - 1 - y);
    png_read_image(png, rowPointers.data());
    if (bAlpha) {
        CompositeOverBlack(rows.data(), nStride, static_cast<int>(w), static_cast<int>(h));
        StoreUprightRows(picture, 24, static_cast<int>(w), static_cast<int>(h), rows.data(),
                         static_cast<std::ptrdiff_t>(nStride), 1);
    }
    return true;
}

} // namespace

bool IsPngSignature(const BYTE* pData, size_t nSize)
{
    return nSize >= SIGNATURE_SIZE && png_sig_cmp(pData, 0, SIGNATURE_SIZE) == 0;
}

PictureError DecodePng(const BYTE* pData, size_t nSize, DecodedPicture& picture)
{
    if (!IsPngSignature(pData, nSize))
        return PictureError::Unrecognised;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnError, &OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSource source{pData, nSize, 0, PictureError::Unrecognised};
    std::vector<BYTE> rows;
    std::vector<png_bytep> rowPointers;
    DecodedPicture decoded;
    const bool bRead = info && ReadPicture(png, info, source, decoded, rows, rowPointers);
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    if (!bRead)
        return source.error;
    picture = std::move(decoded);
    return PictureError::None;
}
