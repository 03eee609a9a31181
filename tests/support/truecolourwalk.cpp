#include "support/truecolourwalk.h"

#include <algorithm>
#include <vector>

namespace {

// The pixels in walk order as one plane per channel beside their marks and indices, so that a scan
// compares many pixels an instruction: a picture of noise has a group for nearly every pixel, and
// each group scans the rest of the picture.
struct WalkPlanes {
    std::vector<BYTE> b, g, r, done, index;
};

// Marks every unmarked pixel from p on within the tolerance of pixel p with index n; how many. The
// planes do not overlap, and every pixel is written whether it is hit or not: so the loop vectorises.
[[gnu::target_clones("avx2", "default")]] size_t MarkGroup(WalkPlanes& planes, size_t p, int t, BYTE n)
{
    const auto lo = [t](BYTE v) { return static_cast<BYTE>(std::max(v - t, 0)); };
    const auto hi = [t](BYTE v) { return static_cast<BYTE>(std::min(v + t, 255)); };
    const BYTE bLo = lo(planes.b[p]), bHi = hi(planes.b[p]), gLo = lo(planes.g[p]), gHi = hi(planes.g[p]);
    const BYTE rLo = lo(planes.r[p]), rHi = hi(planes.r[p]);
    const BYTE *__restrict b = planes.b.data(), *__restrict g = planes.g.data(), *__restrict r = planes.r.data();
    BYTE *__restrict done = planes.done.data(), *__restrict index = planes.index.data();
    const size_t total = planes.done.size();
    unsigned marked = 0;
    for (size_t q = p; q < total; ++q) {
        const BYTE hit = static_cast<BYTE>((done[q] == 0) & (b[q] >= bLo) & (b[q] <= bHi) & (g[q] >= gLo) &
                                           (g[q] <= gHi) & (r[q] >= rLo) & (r[q] <= rHi));
        const auto mask = static_cast<BYTE>(-hit);
        done[q] |= hit;
        index[q] = static_cast<BYTE>((index[q] & ~mask) | (n & mask));
        marked += hit;
    }
    return marked;
}

} // namespace

long MapTrueColourPixelsByWalk(const BYTE* src, int w, int h, const FacePaletteColours& palette, int t, BYTE* dst)
{
    const size_t srcStride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    const size_t dstStride = (static_cast<size_t>(w) + 3) & ~size_t{3};
    const size_t total = static_cast<size_t>(w) * static_cast<size_t>(h);
    WalkPlanes planes{std::vector<BYTE>(total), std::vector<BYTE>(total), std::vector<BYTE>(total),
                      std::vector<BYTE>(total, 0), std::vector<BYTE>(total, 0)};
    for (size_t p = 0; p < total; ++p) {
        const BYTE* P = src + srcStride * (p / w) + 3 * (p % w);
        planes.b[p] = P[0], planes.g[p] = P[1], planes.r[p] = P[2];
    }
    size_t count = 0;
    long groups = 0;
    for (size_t p = 0; p < total && count < total; ++p) {
        if (planes.done[p]) continue;
        const int n = NearestFaceColour(palette, planes.r[p], planes.g[p], planes.b[p]);
        ++groups;
        count += MarkGroup(planes, p, t, static_cast<BYTE>(n));
    }
    for (size_t p = 0; p < total; ++p)
        dst[dstStride * (p / w) + p % w] = planes.index[p];
    return groups;
}
