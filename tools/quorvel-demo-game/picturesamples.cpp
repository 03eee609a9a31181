#include "picturesamples.h"

#include <vector>

#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "platform/core/file.h"

namespace {

constexpr DWORD V5_HEADER_SIZE = 124;
constexpr DWORD V5_PIXEL_OFFSET = 14 + V5_HEADER_SIZE;
constexpr DWORD SRGB_COLOUR_SPACE = 0x73524742;  // "sRGB"
constexpr DWORD GM_IMAGES_INTENT = 4;
constexpr int JPEG_QUALITY = 92;
constexpr int QUARTER_TURN_RIGHT = 6;  // the Exif orientation of a phone held upright

void PutLe(std::vector<BYTE>& out, DWORD v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i, v >>= 8)
        out.push_back(static_cast<BYTE>(v));
}

// A 24-bit bottom-up bitmap with a V5 information header and its pixels at offset 138, as image
// tools save photos: no compression, the sRGB colour space, no colour masks.
BOOL WriteV5Bitmap(const std::string& path, const DecodedPicture& picture)
{
    std::vector<BYTE> out;
    const DWORD nImageSize = static_cast<DWORD>(picture.rows.size());
    PutLe(out, 0x4D42, 2);
    PutLe(out, V5_PIXEL_OFFSET + nImageSize, 4);
    PutLe(out, 0, 4);
    PutLe(out, V5_PIXEL_OFFSET, 4);
    for (DWORD v : {V5_HEADER_SIZE, static_cast<DWORD>(picture.nWidth), static_cast<DWORD>(picture.nHeight)})
        PutLe(out, v, 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    for (DWORD v : {DWORD{0}, nImageSize, DWORD{2835}, DWORD{2835}, DWORD{0}, DWORD{0}})
        PutLe(out, v, 4);
    out.resize(out.size() + 16, 0);  // red, green, blue and alpha masks
    PutLe(out, SRGB_COLOUR_SPACE, 4);
    out.resize(out.size() + 36 + 12, 0);  // end points and gamma
    PutLe(out, GM_IMAGES_INTENT, 4);
    out.resize(V5_PIXEL_OFFSET, 0);  // profile offset and size, reserved
    out.insert(out.end(), picture.rows.begin(), picture.rows.end());
    CFile file;
    return file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary) &&
           file.Write(out.data(), static_cast<UINT>(out.size()));
}

} // namespace

BOOL WritePictureSamples(const std::string& samples)
{
    DecodedPicture photo, small;
    if (ReadPictureFile((samples + "portrait_photo.bmp").c_str(), photo) != PictureError::None ||
        ReadPictureFile((samples + "portrait_small.bmp").c_str(), small) != PictureError::None)
        return FALSE;
    return WritePicturePng((samples + "portrait_photo.png").c_str(), photo) &&
           WritePicturePng((samples + "portrait_small.png").c_str(), small) &&
           WritePictureJpeg((samples + "portrait_photo.jpg").c_str(), photo, JPEG_QUALITY) &&
           WritePictureJpeg((samples + "portrait_photo_exif.jpg").c_str(), photo, JPEG_QUALITY, QUARTER_TURN_RIGHT) &&
           WriteV5Bitmap(samples + "portrait_photo_v5.bmp", photo);
}
