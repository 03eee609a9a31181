/*
 * Chooses among sharing, copying, unpacking and mask conversion to turn plain stored rows into the
 * picture's, which are kept bottom row first. LocateRows reduces both stored orders to a top row
 * and a signed step, so the unpacking and mask paths go from top to bottom whatever the file's
 * order. CPictureRows turns the same row number into its place in the output.
 */
#include "facedata/bmprows.h"

#include <algorithm>

#include "facedata/bmpmasks.h"

namespace {

// Where the stored rows are: the top row and the step to the row below it.
struct StoredRows {
    const BYTE* pTop;
    std::ptrdiff_t nStep;
    const BYTE* Row(int y) const { return pTop + nStep * y; }
};

StoredRows LocateRows(const BYTE* pData, const BmpLayout& layout)
{
    const auto nStride = static_cast<std::ptrdiff_t>(BmpRowBytes(layout.nWidth, layout.nBitCount));
    const BYTE* pFirst = pData + layout.nPixelOffset;
    if (layout.bTopDown)
        return {pFirst, nStride};
    // The first stored row is the lowest, so the top one lies nHeight - 1 strides on and the step
    // down is negative.
    return {pFirst + nStride * (layout.nHeight - 1), -nStride};
}

// The picture sized and cleared, and the address of its row y counted from the top.
class CPictureRows {
public:
    CPictureRows(DecodedPicture& picture, int nBitCount, int w, int h)
        : m_picture(picture), m_nStride(ResetPictureRows(picture, nBitCount, w, h))
    {
    }
    BYTE* Row(int y) const { return m_picture.rows.data() + m_nStride * static_cast<size_t>(m_picture.nHeight - 1 - y); }

private:
    DecodedPicture& m_picture;
    size_t m_nStride;
};

// Indices packed high bits first, 8 / nBitCount to a byte.
void UnpackIndices(const BYTE* pSrc, int w, int nBitCount, BYTE* pDst)
{
    const int nPerByte = 8 / nBitCount;
    const int nMask = (1 << nBitCount) - 1;
    for (int x = 0; x < w; ++x) {
        // At 2 bits, x = 5 is the second index of byte 1: the shift is 8 - 2 * 2 = 4.
        const int nShift = 8 - nBitCount * (x % nPerByte + 1);
        pDst[x] = static_cast<BYTE>((pSrc[x / nPerByte] >> nShift) & nMask);
    }
}

void ReadIndexRows(const StoredRows& rows, const BmpLayout& layout, DecodedPicture& picture)
{
    const CPictureRows out(picture, 8, layout.nWidth, layout.nHeight);
    for (int y = 0; y < layout.nHeight; ++y)
        UnpackIndices(rows.Row(y), layout.nWidth, layout.nBitCount, out.Row(y));
}

void ReadMaskedRows(const StoredRows& rows, const BmpLayout& layout, DecodedPicture& picture)
{
    const CPictureRows out(picture, 24, layout.nWidth, layout.nHeight);
    const CBmpMasks masks(layout.masks, layout.nBitCount);
    // Settled over the whole picture before any row is converted: one non-zero alpha makes zero
    // alphas elsewhere count as transparent, so deciding row by row would mix both readings.
    const bool bAlpha = masks.AnyAlpha(rows.pTop, rows.nStep, layout.nWidth, layout.nHeight);
    for (int y = 0; y < layout.nHeight; ++y)
        masks.ConvertRow(rows.Row(y), layout.nWidth, bAlpha, out.Row(y));
}

// The file's rows as the picture's, their padding cleared as in rows of the picture's own.
void ShareRows(BYTE* pFirst, const BmpLayout& layout, const std::shared_ptr<BYTE>& pFile, DecodedPicture& picture)
{
    const size_t nStride = BmpRowBytes(layout.nWidth, layout.nBitCount);
    const size_t nPixels = static_cast<size_t>(layout.nWidth) * static_cast<size_t>(layout.nBitCount / 8);
    // This writes into the file's own buffer. At 24 bits and 5 pixels the stride is 16, so one
    // byte per row is cleared.
    for (int y = 0; y < layout.nHeight; ++y)
        std::fill(pFirst + nStride * static_cast<size_t>(y) + nPixels, pFirst + nStride * static_cast<size_t>(y + 1), BYTE{0});
    picture.nBitCount = layout.nBitCount;
    picture.nWidth = layout.nWidth;
    picture.nHeight = layout.nHeight;
    picture.rows.Share(pFile, pFirst, nStride * static_cast<size_t>(layout.nHeight));
}

} // namespace

void ReadBmpRows(const BYTE* pData, const BmpLayout& layout, DecodedPicture& picture, const std::shared_ptr<BYTE>& pFile)
{
    const StoredRows rows = LocateRows(pData, layout);
    const bool bWhole = layout.nBitCount == 8 || layout.nBitCount == 24;
    // Sharing needs the picture's own row order, so top-down files are copied. pData is const, so
    // the writable address is rebuilt from pFile and the distance to pData, which must point into
    // the same buffer.
    if (bWhole && !layout.bTopDown && pFile)
        ShareRows(pFile.get() + (pData - pFile.get()) + layout.nPixelOffset, layout, pFile, picture);
    else if (bWhole)
        StoreUprightRows(picture, layout.nBitCount, layout.nWidth, layout.nHeight, rows.pTop, rows.nStep, 1);
    else if (layout.nBitCount < 8)
        ReadIndexRows(rows, layout, picture);
    else
        ReadMaskedRows(rows, layout, picture);
}
