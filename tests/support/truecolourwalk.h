// The face-colour grouping walk done literally: at each unmarked pixel, search its nearest face
// colour and scan the rest of the image for unmarked pixels within the tolerance. The reference the
// fast mapping is checked and measured against.
#pragma once

#include <cstdlib>
#include <vector>

#include "facedata/colourmatch.h"

inline long MapTrueColourPixelsByWalk(const BYTE* src, int w, int h, const FacePaletteColours& palette,
                                      int t, BYTE* dst)
{
    const size_t srcStride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    const size_t dstStride = (static_cast<size_t>(w) + 3) & ~size_t{3};
    const long long total = static_cast<long long>(w) * h;
    std::vector<BYTE> done(static_cast<size_t>(total), 0);
    long long count = 0;
    long groups = 0;
    for (long long p = 0; p < total && count < total; ++p) {
        if (done[static_cast<size_t>(p)]) continue;
        const BYTE* P = src + srcStride * static_cast<size_t>(p / w) + 3 * static_cast<size_t>(p % w);
        const int n = NearestFaceColour(palette, P[2], P[1], P[0]);
        ++groups;
        for (long long q = p; q < total; ++q) {
            if (done[static_cast<size_t>(q)]) continue;
            const BYTE* Q = src + srcStride * static_cast<size_t>(q / w) + 3 * static_cast<size_t>(q % w);
            if (std::abs(Q[0] - P[0]) <= t && std::abs(Q[1] - P[1]) <= t && std::abs(Q[2] - P[2]) <= t) {
                dst[dstStride * static_cast<size_t>(q / w) + static_cast<size_t>(q % w)] = static_cast<BYTE>(n);
                done[static_cast<size_t>(q)] = 1;
                ++count;
            }
        }
    }
    return groups;
}
