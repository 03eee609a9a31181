#include "facedata/picturereduce.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "facedata/bitmapimport.h"
#include "facedata/reductionfactor.h"

namespace {

// Blue, green and red sums of the blocks of one row of blocks.
using BlockSums = std::vector<std::uint64_t>;

// Adds one source row to the sums of its blocks; pixel(x) gives the x-th pixel's blue, green and red.
template <typename PixelAt>
void AddRow(int w, int n, PixelAt pixel, BlockSums& sums)
{
    std::uint64_t* pSum = sums.data();
    for (int x0 = 0; x0 < w; x0 += n, pSum += 3)
        for (int x = x0, x1 = std::min(w, x0 + n); x < x1; ++x) {
            const BYTE* pBgr = pixel(x);
            pSum[0] += pBgr[0];
            pSum[1] += pBgr[1];
            pSum[2] += pBgr[2];
        }
}

// Adds a memory row of the picture; 8-bit indices through the colour table (blue, green, red first).
void AddPictureRow(const DecodedPicture& picture, const BYTE* pRow, int n, BlockSums& sums)
{
    if (picture.nBitCount == 8)
        AddRow(picture.nWidth, n, [&](int x) { return &picture.table[pRow[x]].rgbBlue; }, sums);
    else
        AddRow(picture.nWidth, n, [&](int x) { return pRow + 3 * static_cast<size_t>(x); }, sums);
}

// Writes the rounded means of one row of blocks nRows source rows high.
void StoreMeans(const BlockSums& sums, int w, int n, int nRows, BYTE* pDst)
{
    const int nBlocks = static_cast<int>(sums.size() / 3);
    for (int b = 0; b < nBlocks; ++b) {
        const std::uint64_t nCount = static_cast<std::uint64_t>(std::min(n, w - b * n)) * static_cast<std::uint64_t>(nRows);
        for (int c = 0; c < 3; ++c)
            pDst[3 * b + c] = static_cast<BYTE>((sums[3 * static_cast<size_t>(b) + c] + nCount / 2) / nCount);
    }
}

} // namespace

BOOL ReducePicture(const DecodedPicture& picture, int n, DecodedPicture& reduced)
{
    const int w = picture.nWidth, h = picture.nHeight;
    const bool bKnownDepth = picture.nBitCount == 8 || picture.nBitCount == 24;
    if (n < 1 || w <= 0 || h <= 0 || !bKnownDepth ||
        picture.rows.size() != PictureStride(w, picture.nBitCount) * static_cast<size_t>(h))
        return FALSE;
    const int rw = ReducedSide(w, n), rh = ReducedSide(h, n);
    DecodedPicture result;
    const size_t nDstStride = ResetPictureRows(result, 24, rw, rh);
    const size_t nSrcStride = PictureStride(w, picture.nBitCount);
    BlockSums sums(3 * static_cast<size_t>(rw));
    // Rows are stored bottom row first; blocks are counted from the top row.
    for (int r = 0; r < rh; ++r) {
        std::fill(sums.begin(), sums.end(), 0);
        const int nTop = r * n, nRows = std::min(n, h - nTop);
        for (int y = nTop; y < nTop + nRows; ++y)
            AddPictureRow(picture, picture.rows.data() + nSrcStride * static_cast<size_t>(h - 1 - y), n, sums);
        StoreMeans(sums, w, n, nRows, result.rows.data() + nDstStride * static_cast<size_t>(rh - 1 - r));
    }
    reduced = std::move(result);
    return TRUE;
}

CDIB* LoadReducedPicture(const DecodedPicture& picture, int n, CDIBPal* pPalette, CFaceProgress* pProgress)
{
    if (n < 1 || n > GetMaxReduction(picture.nWidth, picture.nHeight))
        return nullptr;
    if (n == 1)
        return LoadPictureFile(picture, pPalette, pProgress);
    DecodedPicture reduced;
    return ReducePicture(picture, n, reduced) ? LoadPictureFile(reduced, pPalette, pProgress) : nullptr;
}
