/*
 * Reduces a picture by averaging blocks of n × n pixels, and makes repeatable noise pictures. Rows
 * are stored bottom-up, so reading and writing both turn a y counted from the top into a row
 * counted from the end.
 */
#include "support/areaaverage.h"

#include <algorithm>

namespace {

// The pixel at (x, y), y counted from the top, as blue, green, red.
RGBQUAD PixelAt(const DecodedPicture& picture, int x, int y)
{
    const size_t nStride = PictureStride(picture.nWidth, picture.nBitCount);
    const BYTE* pRow = picture.rows.data() + nStride * static_cast<size_t>(picture.nHeight - 1 - y);
    if (picture.nBitCount == 8)
        return picture.table[pRow[x]];
    const BYTE* p = pRow + 3 * static_cast<size_t>(x);
    return {p[0], p[1], p[2], 0};
}

// A small generator of its own, so that pictures do not change with the library.
struct Scatter {
    unsigned state;
    BYTE Next()
    {
        // Unsigned overflow wraps by definition, so a seed repeats its bytes.
        state = state * 1103515245u + 12345u;
        return static_cast<BYTE>(state >> 16);
    }
};

} // namespace

DecodedPicture AreaAverage(const DecodedPicture& picture, int n)
{
    const int w = picture.nWidth, h = picture.nHeight;
    // Rounds up so that leftover pixels get a block: w = 10, n = 4 gives 3 columns.
    const int rw = (w + n - 1) / n, rh = (h + n - 1) / n;
    DecodedPicture reduced;
    const size_t nStride = ResetPictureRows(reduced, 24, rw, rh);
    for (int by = 0; by < rh; ++by)
        for (int bx = 0; bx < rw; ++bx) {
            long long sum[3] = {}, count = 0;
            // Edge blocks stop at the picture's border; with w = 10, n = 4 the last covers x = 8
            // and 9, and count holds only pixels really read.
            for (int y = by * n; y < std::min(h, (by + 1) * n); ++y)
                for (int x = bx * n; x < std::min(w, (bx + 1) * n); ++x) {
                    const RGBQUAD c = PixelAt(picture, x, y);
                    sum[0] += c.rgbBlue;
                    sum[1] += c.rgbGreen;
                    sum[2] += c.rgbRed;
                    ++count;
                }
            BYTE* p = reduced.rows.data() + nStride * static_cast<size_t>(rh - 1 - by) + 3 * static_cast<size_t>(bx);
            // Adding half of count rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<BYTE>((sum[c] + count / 2) / count);
        }
    return reduced;
}

DecodedPicture MakeNoisyPicture(int w, int h, int nBitCount, unsigned seed)
{
    DecodedPicture picture;
    ResetPictureRows(picture, nBitCount, w, h);
    Scatter scatter{seed};
    // Braces evaluate left to right, which fixes the order of the draws.
    for (RGBQUAD& c : picture.table)
        c = {scatter.Next(), scatter.Next(), scatter.Next(), 0};
    for (BYTE& b : picture.rows)
        b = scatter.Next();
    return picture;
}
