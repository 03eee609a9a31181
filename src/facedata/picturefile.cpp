#include "facedata/picturefile.h"

#include "facedata/bmpdecode.h"
#include "facedata/jpegdecode.h"
#include "facedata/pngdecode.h"
#include "platform/core/file.h"
#include "platform/core/largememory.h"

namespace {

// No accepted picture needs a larger file: a 24-bit BMP of the most pixels, with its row padding.
constexpr unsigned long long MAX_FILE_SIZE = 4 * static_cast<unsigned long long>(MAX_PICTURE_PIXELS) + (1ULL << 20);

} // namespace

PictureError DecodePicture(const BYTE* pData, size_t nSize, DecodedPicture& picture, const std::shared_ptr<BYTE>& pFile)
{
    if (IsBmpSignature(pData, nSize))
        return DecodeBmp(pData, nSize, picture, pFile);
    if (IsPngSignature(pData, nSize))
        return DecodePng(pData, nSize, picture);
    if (IsJpegSignature(pData, nSize))
        return DecodeJpeg(pData, nSize, picture);
    return PictureError::Unrecognised;
}

// The bytes are read into memory that is not cleared first (the read writes every byte), in large
// pages where the system gives them.
PictureError ReadPictureFile(LPCTSTR pszPath, DecodedPicture& picture)
{
    CFile file;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return PictureError::Unreadable;
    const unsigned long long nLength = file.GetLength();
    if (nLength > MAX_FILE_SIZE)
        return PictureError::TooLarge;
    const auto nSize = static_cast<size_t>(nLength);
    const std::shared_ptr<BYTE> pBytes(static_cast<BYTE*>(AllocLargePages(nSize)), CFreeMemory());
    if (!pBytes || file.Read(pBytes.get(), static_cast<UINT>(nSize)) != nSize)
        return PictureError::Unreadable;
    return DecodePicture(pBytes.get(), nSize, picture, pBytes);
}
