#include "facedata/bmplayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long long FILE_HEADER_SIZE = 14;
constexpr long long CORE_HEADER_SIZE = 12;
constexpr long long INFO_HEADER_SIZE = 40;
constexpr long long V2_HEADER_SIZE = 52;
constexpr long long V3_HEADER_SIZE = 56;  // the first header with an alpha mask
constexpr long long OS2_HEADER_MIN = 16;
constexpr long long OS2_HEADER_MAX = 64;
constexpr long long MASKS_OFFSET = FILE_HEADER_SIZE + INFO_HEADER_SIZE;
constexpr DWORD MAX_COLOURS = 256;

enum class HeaderForm { Unknown, Core, Os2, Windows };

// Windows headers have 40 bytes, 52 (V2), 56 (V3) or more (V4, V5); OS/2 2.x headers 16 to 64,
// cut after any field; OS/2 1.x headers 12.
HeaderForm GetHeaderForm(long long nInfoSize)
{
    if (nInfoSize == CORE_HEADER_SIZE)
        return HeaderForm::Core;
    if (nInfoSize == INFO_HEADER_SIZE || nInfoSize == V2_HEADER_SIZE || nInfoSize == V3_HEADER_SIZE ||
        nInfoSize > OS2_HEADER_MAX)
        return HeaderForm::Windows;
    return nInfoSize >= OS2_HEADER_MIN ? HeaderForm::Os2 : HeaderForm::Unknown;
}

// The header fields the reading needs; 0 where a short OS/2 2.x header ends before them.
struct BmpFields {
    HeaderForm form;
    long long nInfoSize;
    long long nWidth, nHeight;  // height negative for top-down rows
    int nBitCount;
    DWORD nCompression;
    DWORD nColoursUsed;
    long long nPixelOffset;
};

DWORD HeaderField(const BYTE* pInfo, long long nInfoSize, int nOffset, int nBytes)
{
    return nOffset + nBytes <= nInfoSize ? ReadBmpNumber(pInfo + nOffset, nBytes) : 0;
}

BmpFields ReadFields(const BYTE* pData, HeaderForm form)
{
    const BYTE* pInfo = pData + FILE_HEADER_SIZE;
    BmpFields f{};
    f.form = form;
    f.nInfoSize = ReadBmpNumber(pInfo, 4);
    f.nPixelOffset = ReadBmpNumber(pData + 10, 4);
    if (form == HeaderForm::Core) {
        f.nWidth = ReadBmpNumber(pInfo + 4, 2);
        f.nHeight = ReadBmpNumber(pInfo + 6, 2);
        f.nBitCount = static_cast<int>(ReadBmpNumber(pInfo + 10, 2));
        return f;
    }
    f.nWidth = static_cast<int32_t>(ReadBmpNumber(pInfo + 4, 4));
    f.nHeight = static_cast<int32_t>(ReadBmpNumber(pInfo + 8, 4));
    f.nBitCount = static_cast<int>(ReadBmpNumber(pInfo + 14, 2));
    f.nCompression = HeaderField(pInfo, f.nInfoSize, 16, 4);
    f.nColoursUsed = HeaderField(pInfo, f.nInfoSize, 32, 4);
    return f;
}

bool IsBitFields(const BmpFields& f)
{
    return f.form == HeaderForm::Windows && (f.nCompression == BI_BITFIELDS || f.nCompression == BI_ALPHABITFIELDS);
}

PictureError CheckBitCount(int nBitCount)
{
    for (int nKnown : {1, 2, 4, 8, 16, 24, 32})
        if (nBitCount == nKnown)
            return PictureError::None;
    return PictureError::BitCount;
}

// Run-length encoding needs its own bit count and bottom-up rows; bit fields 16 or 32 bits. The
// OS/2 2.x compressions past RLE4 (Huffman, RLE24) are not read.
PictureError GetCoding(const BmpFields& f, BmpCoding& coding)
{
    coding = f.nCompression == BI_RLE8 ? BmpCoding::Rle8 : f.nCompression == BI_RLE4 ? BmpCoding::Rle4 : BmpCoding::Plain;
    if (coding != BmpCoding::Plain) {
        const int nRunBits = coding == BmpCoding::Rle8 ? 8 : 4;
        return f.nBitCount != nRunBits || f.nHeight < 0 ? PictureError::BadHeader : PictureError::None;
    }
    if (IsBitFields(f))
        return f.nBitCount == 16 || f.nBitCount == 32 ? PictureError::None : PictureError::BadHeader;
    return f.nCompression == BI_RGB ? PictureError::None : PictureError::Compressed;
}

PictureError CheckSides(const BmpFields& f)
{
    if (f.nWidth <= 0 || f.nHeight == 0)
        return PictureError::SizeMismatch;
    return IsAcceptedPictureSize(f.nWidth, std::llabs(f.nHeight)) ? PictureError::None : PictureError::TooLarge;
}

// One run of set bits that fits the pixel, or none.
bool IsMaskOfPixel(DWORD nMask, int nBitCount)
{
    const DWORD nLowest = nMask & (~nMask + 1);
    return (nBitCount == 32 || (nMask >> nBitCount) == 0) && ((nMask + nLowest) & nMask) == 0;
}

// The masks of 16- and 32-bit pixels: with bit fields, 3 or 4 numbers after the header's first 40
// bytes (inside a V2 to V5 header, else after the header); otherwise 5-5-5 or 8-8-8. nEnd: where
// the masks end in the file, 0 without bit fields.
PictureError ReadMasks(const BYTE* pData, size_t nSize, const BmpFields& f, BmpLayout& layout, long long& nEnd)
{
    static constexpr DWORD DEFAULT_16[] = {0x7C00, 0x03E0, 0x001F}, DEFAULT_32[] = {0xFF0000, 0x00FF00, 0x0000FF};
    nEnd = 0;
    if (!IsBitFields(f)) {
        std::copy_n(f.nBitCount == 16 ? DEFAULT_16 : DEFAULT_32, 3, layout.masks);
        return PictureError::None;
    }
    const int nMasks = f.nCompression == BI_ALPHABITFIELDS || f.nInfoSize >= V3_HEADER_SIZE ? 4 : 3;
    nEnd = MASKS_OFFSET + 4 * nMasks;
    if (nEnd > static_cast<long long>(nSize))
        return PictureError::SizeMismatch;
    for (int i = 0; i < nMasks; ++i) {
        layout.masks[i] = ReadBmpNumber(pData + MASKS_OFFSET + 4 * i, 4);
        if (!IsMaskOfPixel(layout.masks[i], f.nBitCount))
            return PictureError::BadHeader;
    }
    return PictureError::None;
}

// The colour table after the header and masks, by its colours-used count (all the bit count can
// index when 0; no more than it can index are read); then the pixels, which must not start inside
// the table and, when plain, must end inside the file.
PictureError PlaceTableAndPixels(const BmpFields& f, size_t nSize, long long nMasksEnd, BmpLayout& layout)
{
    layout.nTableOffset = static_cast<size_t>(std::max(FILE_HEADER_SIZE + f.nInfoSize, nMasksEnd));
    layout.nEntrySize = f.form == HeaderForm::Core ? 3 : 4;
    if (f.nBitCount <= 8) {
        if (f.nColoursUsed > MAX_COLOURS)
            return PictureError::SizeMismatch;
        const DWORD nIndexable = 1u << f.nBitCount;
        layout.nColours = static_cast<int>(f.nColoursUsed ? std::min(f.nColoursUsed, nIndexable) : nIndexable);
    }
    const long long nTableEnd = static_cast<long long>(layout.nTableOffset) + layout.nEntrySize * layout.nColours;
    long long nPixelsEnd = f.nPixelOffset;
    if (layout.coding == BmpCoding::Plain)
        nPixelsEnd += static_cast<long long>(BmpRowBytes(layout.nWidth, layout.nBitCount)) * layout.nHeight;
    if (f.nPixelOffset < nTableEnd || nPixelsEnd > static_cast<long long>(nSize))
        return PictureError::SizeMismatch;
    layout.nPixelOffset = static_cast<size_t>(f.nPixelOffset);
    return PictureError::None;
}

PictureError ReadPictureFields(const BmpFields& f, BmpLayout& layout)
{
    if (const PictureError error = CheckBitCount(f.nBitCount); error != PictureError::None)
        return error;
    if (const PictureError error = GetCoding(f, layout.coding); error != PictureError::None)
        return error;
    if (const PictureError error = CheckSides(f); error != PictureError::None)
        return error;
    layout.nWidth = static_cast<int>(f.nWidth);
    layout.nHeight = static_cast<int>(std::llabs(f.nHeight));
    layout.bTopDown = f.nHeight < 0;
    layout.nBitCount = f.nBitCount;
    return PictureError::None;
}

} // namespace

DWORD ReadBmpNumber(const BYTE* p, int nBytes)
{
    DWORD v = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

size_t BmpRowBytes(int w, int nBitCount)
{
    return (static_cast<size_t>(w) * static_cast<size_t>(nBitCount) + 31) / 32 * 4;
}

PictureError ReadBmpLayout(const BYTE* pData, size_t nSize, BmpLayout& layout)
{
    if (nSize < FILE_HEADER_SIZE + 4)
        return PictureError::Unrecognised;
    const long long nInfoSize = ReadBmpNumber(pData + FILE_HEADER_SIZE, 4);
    if (static_cast<long long>(nSize) < FILE_HEADER_SIZE + std::min(nInfoSize, INFO_HEADER_SIZE))
        return PictureError::Unrecognised;
    const HeaderForm form = GetHeaderForm(nInfoSize);
    if (form == HeaderForm::Unknown)
        return PictureError::BadHeader;
    if (FILE_HEADER_SIZE + nInfoSize > static_cast<long long>(nSize))
        return PictureError::SizeMismatch;
    const BmpFields f = ReadFields(pData, form);
    if (const PictureError error = ReadPictureFields(f, layout); error != PictureError::None)
        return error;
    long long nMasksEnd = 0;
    if (const PictureError error = ReadMasks(pData, nSize, f, layout, nMasksEnd); error != PictureError::None)
        return error;
    return PlaceTableAndPixels(f, nSize, nMasksEnd, layout);
}
