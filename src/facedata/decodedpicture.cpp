/*
 * Holds the row bytes of a decoded picture and copies source pixels into them the right way up.
 * CPictureRows owns its bytes through a shared_ptr, which points either at a zeroed block from
 * assign or into a file buffer passed to Share. StoreUprightRows takes its size and cleared rows
 * from ResetPictureRows, then fills them bottom row first. It checks no limits itself;
 * IsAcceptedPictureSize is the separate test for that.
 */
#include "facedata/decodedpicture.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "facedata/bitmapimport.h"
#include "facedata/exiforientation.h"
#include "platform/core/largememory.h"

CPictureRows::CPictureRows(const std::vector<BYTE>& bytes)
{
    assign(bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), begin());
}

CPictureRows::CPictureRows(const CPictureRows& other) { *this = other; }

CPictureRows& CPictureRows::operator=(const CPictureRows& other)
{
    if (this != &other) {
        assign(other.size(), 0);
        std::copy(other.begin(), other.end(), begin());
    }
    return *this;
}

void CPictureRows::assign(size_t n, BYTE value)
{
    // The new block is obtained before the old one is let go, so the rows keep their former bytes
    // when bad_alloc is thrown.
    MemoryArray<BYTE> pBytes = AllocZeroed<BYTE>(n);
    if (!pBytes)
        throw std::bad_alloc();
    if (value != 0)
        std::memset(pBytes.get(), value, n);
    m_pBytes = std::shared_ptr<BYTE>(pBytes.release(), CFreeMemory());
    m_nSize = n;
}

void CPictureRows::Share(const std::shared_ptr<BYTE>& pFile, BYTE* pFirst, size_t n)
{
    // This shares ownership with pFile but points at pFirst, so writing through data() changes the
    // file's bytes in place.
    m_pBytes = std::shared_ptr<BYTE>(pFile, pFirst);
    m_nSize = n;
}

bool CPictureRows::operator==(const CPictureRows& other) const
{
    return std::equal(begin(), end(), other.begin(), other.end());
}

const char* GetPictureErrorText(PictureError error)
{
    switch (error) {
    case PictureError::None: return "no error";
    case PictureError::Unreadable: return "cannot be read";
    case PictureError::Unrecognised: return "is not a BMP, PNG or JPEG picture that can be decoded";
    case PictureError::Compressed: return "is a bitmap compressed in a form that is not read";
    case PictureError::BitCount: return "is a bitmap of other than 1, 2, 4, 8, 16, 24 or 32 bits per pixel";
    case PictureError::BadHeader: return "is a bitmap whose header no picture can have";
    case PictureError::Damaged: return "is a bitmap whose compressed pixels are damaged";
    case PictureError::SizeMismatch: return "is a bitmap whose sizes do not fit the file";
    case PictureError::TooLarge: return "has too many pixels";
    }
    return "";
}

bool IsAcceptedPictureSize(long long w, long long h)
{
    // Bounding each side first keeps w * h at or below 2^54, so it cannot overflow, and makes the
    // casts to int below lossless.
    if (w <= 0 || h <= 0 || w > MAX_PICTURE_PIXELS || h > MAX_PICTURE_PIXELS || w * h > MAX_PICTURE_PIXELS)
        return false;
    const long long f = GetEnlargementFactor(static_cast<int>(w), static_cast<int>(h));
    return w * f * h * f <= MAX_PICTURE_PIXELS;
}

// Adding 127 rounds to nearest: value 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 255
// returns the value unchanged and alpha 0 gives 0.
BYTE ComposeOverBlack(BYTE value, BYTE alpha) { return static_cast<BYTE>((value * alpha + 127) / 255); }

size_t PictureStride(int w, int nBitCount)
{
    // Five 24-bit pixels take 15 bytes, and (15 + 3) & ~3 = 16.
    return (static_cast<size_t>(w) * static_cast<size_t>(nBitCount / 8) + 3) & ~size_t{3};
}

size_t ResetPictureRows(DecodedPicture& picture, int nBitCount, int w, int h)
{
    const size_t nStride = PictureStride(w, nBitCount);
    picture.nBitCount = nBitCount;
    picture.nWidth = w;
    picture.nHeight = h;
    picture.rows.assign(nStride * static_cast<size_t>(h), 0);
    return nStride;
}

void StoreUprightRows(DecodedPicture& picture, int nBitCount, int w, int h, const BYTE* pTopRow,
                      std::ptrdiff_t nSourceStride, int nOrientation)
{
    const bool bSwap = SwapsSides(nOrientation);
    const size_t nStride = ResetPictureRows(picture, nBitCount, bSwap ? h : w, bSwap ? w : h);
    const size_t nPixel = static_cast<size_t>(nBitCount / 8);
    for (int y = 0; y < picture.nHeight; ++y) {
        BYTE* pDst = picture.rows.data() + nStride * static_cast<size_t>(picture.nHeight - 1 - y);
        if (nOrientation == 1) {
            std::memcpy(pDst, pTopRow + nSourceStride * y, nPixel * static_cast<size_t>(w));
            continue;
        }
        for (int x = 0; x < picture.nWidth; ++x) {
            // Each upright pixel fetches its stored one, so none is left unfilled. For a 3 × 2
            // source with orientation 6, upright (0, 0) reads column 0, row 1.
            int sx = 0, sy = 0;
            GetStoredPixel(nOrientation, w, h, x, y, &sx, &sy);
            std::memcpy(pDst + nPixel * static_cast<size_t>(x), pTopRow + nSourceStride * sy + static_cast<std::ptrdiff_t>(nPixel) * sx, nPixel);
        }
    }
}
