#include "facedata/bmpdecode.h"

#include <climits>

namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr size_t MIN_INFO_HEADER_SIZE = 40;
constexpr int MAX_COLOURS = 256;

DWORD Le(const BYTE* p, int nBytes)
{
    DWORD v = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The fields of the file and information headers the reading needs.
struct BmpLayout {
    long long nPixelOffset;
    long long nInfoSize;
    long long nWidth, nHeight;  // height negative for top-down rows
    int nBitCount;
    DWORD nCompression;
    long long nColours;
};

BmpLayout ReadLayout(const BYTE* p)
{
    const BYTE* pInfo = p + FILE_HEADER_SIZE;
    const DWORD nUsed = Le(pInfo + 32, 4);
    BmpLayout layout{};
    layout.nPixelOffset = Le(p + 10, 4);
    layout.nInfoSize = Le(pInfo, 4);
    layout.nWidth = static_cast<int32_t>(Le(pInfo + 4, 4));
    layout.nHeight = static_cast<int32_t>(Le(pInfo + 8, 4));
    layout.nBitCount = static_cast<int>(Le(pInfo + 14, 2));
    layout.nCompression = Le(pInfo + 16, 4);
    layout.nColours = layout.nBitCount == 8 ? (nUsed ? nUsed : MAX_COLOURS) : 0;
    return layout;
}

PictureError CheckLayout(const BmpLayout& layout, size_t nSize)
{
    if (layout.nInfoSize < static_cast<long long>(MIN_INFO_HEADER_SIZE))
        return PictureError::Unrecognised;
    if (layout.nBitCount != 8 && layout.nBitCount != 24)
        return PictureError::BitCount;
    if (layout.nCompression != BI_RGB)
        return PictureError::Compressed;
    const long long h = layout.nHeight < 0 ? -layout.nHeight : layout.nHeight;
    if (layout.nWidth <= 0 || h == 0)
        return PictureError::SizeMismatch;
    if (!IsAcceptedPictureSize(layout.nWidth, h))
        return PictureError::TooLarge;
    const long long nTableEnd = static_cast<long long>(FILE_HEADER_SIZE) + layout.nInfoSize + 4 * layout.nColours;
    const long long nRowsEnd =
        layout.nPixelOffset + static_cast<long long>(PictureStride(static_cast<int>(layout.nWidth), layout.nBitCount)) * h;
    if (layout.nColours > MAX_COLOURS || layout.nPixelOffset < nTableEnd || nRowsEnd > static_cast<long long>(nSize))
        return PictureError::SizeMismatch;
    return PictureError::None;
}

} // namespace

bool IsBmpSignature(const BYTE* pData, size_t nSize) { return nSize >= 2 && pData[0] == 'B' && pData[1] == 'M'; }

PictureError DecodeBmp(const BYTE* pData, size_t nSize, DecodedPicture& picture)
{
    if (!IsBmpSignature(pData, nSize) || nSize < FILE_HEADER_SIZE + MIN_INFO_HEADER_SIZE)
        return PictureError::Unrecognised;
    const BmpLayout layout = ReadLayout(pData);
    if (const PictureError error = CheckLayout(layout, nSize); error != PictureError::None)
        return error;
    const int w = static_cast<int>(layout.nWidth);
    const int h = static_cast<int>(layout.nHeight < 0 ? -layout.nHeight : layout.nHeight);
    const BYTE* pTable = pData + FILE_HEADER_SIZE + layout.nInfoSize;
    for (int i = 0; i < layout.nColours; ++i)
        picture.table[i] = {pTable[4 * i], pTable[4 * i + 1], pTable[4 * i + 2], 0};
    const std::ptrdiff_t nStride = static_cast<std::ptrdiff_t>(PictureStride(w, layout.nBitCount));
    const BYTE* pRows = pData + layout.nPixelOffset;
    if (layout.nHeight < 0)
        StoreUprightRows(picture, layout.nBitCount, w, h, pRows, nStride, 1);
    else
        StoreUprightRows(picture, layout.nBitCount, w, h, pRows + nStride * (h - 1), -nStride, 1);
    return PictureError::None;
}
