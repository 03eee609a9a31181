#include "facedata/jpegdecode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "facedata/exiforientation.h"

namespace {

constexpr int APP1_MARKER = JPEG_APP0 + 1;

// libjpeg's error manager with a way back to the decoder instead of ending the program.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr pInfo)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(pInfo->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}

int FindOrientation(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr pMarker = info.marker_list; pMarker; pMarker = pMarker->next)
        if (pMarker->marker == APP1_MARKER)
            if (const int nOrientation = GetExifOrientation(pMarker->data, pMarker->data_length); nOrientation != 1)
                return nOrientation;
    return 1;
}

// Four-channel rows (CMYK and YCCK files) become blue-green-red rows of 3 bytes a pixel, in place.
// Their inks are stored inverted (255: no ink), as Photoshop writes them and other viewers read them.
void CmykToBgr(std::vector<BYTE>& rows)
{
    const size_t nPixels = rows.size() / 4;
    for (size_t i = 0; i < nPixels; ++i) {
        const BYTE* pLight = &rows[4 * i];  // 255 - ink of cyan, magenta, yellow and black
        const int bgr[3] = {pLight[2], pLight[1], pLight[0]}, black = pLight[3];
        for (int k = 0; k < 3; ++k)
            rows[3 * i + k] = static_cast<BYTE>((bgr[k] * black + 127) / 255);
    }
    rows.resize(3 * nPixels);
}

// Decodes the scanlines, top first, into rows nStride bytes apart from pTop (negative: upwards).
void ReadScanlines(jpeg_decompress_struct& info, BYTE* pTop, std::ptrdiff_t nStride)
{
    while (info.output_scanline < info.output_height) {
        JSAMPROW pRow = pTop + nStride * static_cast<std::ptrdiff_t>(info.output_scanline);
        jpeg_read_scanlines(&info, &pRow, 1);
    }
}

// Decodes into the picture; libjpeg's errors come back here through the jump buffer. Only the
// caller's objects are touched after the jump is set, so no destructor is skipped. Blue-green-red
// pictures stored upright are decoded straight into their rows; CMYK and turned pictures go through
// top-down rows first.
bool ReadPicture(jpeg_decompress_struct& info, JpegErrors& errors, const BYTE* pData, size_t nSize, PictureError& error,
                 std::vector<BYTE>& rows, DecodedPicture& picture)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, pData, static_cast<unsigned long>(nSize));
    jpeg_save_markers(&info, APP1_MARKER, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    const int nOrientation = FindOrientation(info);
    const bool bSwap = SwapsSides(nOrientation);
    if (!IsAcceptedPictureSize(bSwap ? info.image_height : info.image_width, bSwap ? info.image_width : info.image_height)) {
        error = PictureError::TooLarge;
        return false;
    }
    const bool bCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = bCmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    if (!bCmyk && nOrientation == 1) {
        const auto nStride = static_cast<std::ptrdiff_t>(ResetPictureRows(picture, 24, w, h));
        ReadScanlines(info, picture.rows.data() + nStride * (h - 1), -nStride);
        return true;
    }
    const size_t nStride = static_cast<size_t>(info.output_components) * info.output_width;
    rows.resize(nStride * info.output_height);
    ReadScanlines(info, rows.data(), static_cast<std::ptrdiff_t>(nStride));
    if (bCmyk)
        CmykToBgr(rows);
    StoreUprightRows(picture, 24, w, h, rows.data(), 3 * static_cast<std::ptrdiff_t>(w), nOrientation);
    return true;
}

} // namespace

bool IsJpegSignature(const BYTE* pData, size_t nSize)
{
    return nSize >= 3 && pData[0] == 0xFF && pData[1] == 0xD8 && pData[2] == 0xFF;
}

PictureError DecodeJpeg(const BYTE* pData, size_t nSize, DecodedPicture& picture)
{
    if (!IsJpegSignature(pData, nSize))
        return PictureError::Unrecognised;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &OnError;
    errors.manager.output_message = &OnMessage;
    PictureError error = PictureError::Unrecognised;
    std::vector<BYTE> rows;
    DecodedPicture decoded;
    const bool bRead = ReadPicture(info, errors, pData, nSize, error, rows, decoded);
    jpeg_destroy_decompress(&info);
    if (!bRead)
        return error;
    picture = std::move(decoded);
    return PictureError::None;
}
