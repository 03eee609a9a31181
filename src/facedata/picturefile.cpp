#include "facedata/picturefile.h"

#include "facedata/bmpdecode.h"
#include "facedata/jpegdecode.h"
#include "facedata/pngdecode.h"
#include "platform/core/file.h"

namespace {

// No accepted picture needs a larger file: a 24-bit BMP of the most pixels, with its row padding.
constexpr unsigned long long MAX_FILE_SIZE = 4 * static_cast<unsigned long long>(MAX_PICTURE_PIXELS) + (1ULL << 20);

} // namespace

PictureError DecodePicture(const BYTE* pData, size_t nSize, DecodedPicture& picture)
{
    if (IsBmpSignature(pData, nSize))
        return DecodeBmp(pData, nSize, picture);
    if (IsPngSignature(pData, nSize))
        return DecodePng(pData, nSize, picture);
    if (IsJpegSignature(pData, nSize))
        return DecodeJpeg(pData, nSize, picture);
    return PictureError::Unrecognised;
}

PictureError DecodePictureFile(LPCTSTR pszPath, PictureDecoder decoder, DecodedPicture& picture)
{
    CFile file;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return PictureError::Unreadable;
    const unsigned long long nLength = file.GetLength();
    if (nLength > MAX_FILE_SIZE)
        return PictureError::TooLarge;
    std::vector<BYTE> bytes(static_cast<size_t>(nLength));
    if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        return PictureError::Unreadable;
    return decoder(bytes.data(), bytes.size(), picture);
}

PictureError ReadPictureFile(LPCTSTR pszPath, DecodedPicture& picture)
{
    return DecodePictureFile(pszPath, &DecodePicture, picture);
}
