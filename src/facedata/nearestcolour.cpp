#include "facedata/nearestcolour.h"

#include <algorithm>
#include <climits>

namespace {

long Square(long v) { return v * v; }

long Distance(COLORREF c, int r, int g, int b)
{
    return Square(r - GetRValue(c)) + Square(g - GetGValue(c)) + Square(b - GetBValue(c));
}

// Squared distance from v to the nearest and to the farthest value of [lo, hi].
long NearOnAxis(int v, int lo, int hi) { return v < lo ? Square(lo - v) : v > hi ? Square(v - hi) : 0; }
long FarOnAxis(int v, int lo, int hi) { return std::max(Square(v - lo), Square(hi - v)); }

}  // namespace

int NearestFaceColour(const FacePaletteColours& palette, int r, int g, int b)
{
    int best = 0;
    long bestDistance = Distance(palette[0], r, g, b);
    for (int i = 1; i < 256; ++i) {
        const long distance = Distance(palette[i], r, g, b);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

CFaceColourSearch::CFaceColourSearch(const FacePaletteColours& palette)
{
    for (int i = 0; i < 256; ++i) {
        m_r[i] = GetRValue(palette[i]);
        m_g[i] = GetGValue(palette[i]);
        m_b[i] = GetBValue(palette[i]);
    }
}

// The entry's index in the low byte below its distance: the smallest key is the nearest entry, the
// lowest index among equals. Processors with AVX2 compare eight entries an instruction.
[[gnu::target_clones("avx2", "default")]] int CFaceColourSearch::Find(int r, int g, int b) const
{
    std::int32_t best = INT32_MAX;
    for (std::int32_t i = 0; i < 256; ++i) {
        const std::int32_t dr = r - m_r[i], dg = g - m_g[i], db = b - m_b[i];
        best = std::min(best, (dr * dr + dg * dg + db * db) << 8 | i);
    }
    return best & 0xFF;
}

CNearestColourFinder::CNearestColourFinder(const FacePaletteColours& palette)
    : m_palette(palette), m_search(palette), m_candidates(kRegions * kRegions * kRegions), m_searches(m_candidates.size(), 0),
      m_bBuilt(m_candidates.size(), false)
{
}

int CNearestColourFinder::Find(int r, int g, int b)
{
    const int region = ((r >> kShift) * kRegions + (g >> kShift)) * kRegions + (b >> kShift);
    if (!m_bBuilt[static_cast<size_t>(region)] && m_searches[static_cast<size_t>(region)]++ < kPlainSearches)
        return m_search.Find(r, g, b);
    int best = -1;
    long bestDistance = 0;
    for (BYTE i : Candidates(region)) {
        const long distance = Distance(m_palette[i], r, g, b);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// An entry can be nearest somewhere in the region only if its nearest distance to the region is
// within the smallest farthest distance of any entry. Candidates keep index order, so ties still go
// to the lowest index.
const std::vector<BYTE>& CNearestColourFinder::Candidates(int region)
{
    std::vector<BYTE>& list = m_candidates[static_cast<size_t>(region)];
    if (m_bBuilt[static_cast<size_t>(region)]) return list;
    const int size = 1 << kShift;
    const int r0 = region / (kRegions * kRegions) * size, g0 = region / kRegions % kRegions * size,
              b0 = region % kRegions * size;
    std::array<long, 256> nearest{};
    long bound = -1;
    for (int i = 0; i < 256; ++i) {
        const int r = GetRValue(m_palette[i]), g = GetGValue(m_palette[i]), b = GetBValue(m_palette[i]);
        nearest[i] = NearOnAxis(r, r0, r0 + size - 1) + NearOnAxis(g, g0, g0 + size - 1) +
                     NearOnAxis(b, b0, b0 + size - 1);
        const long farthest = FarOnAxis(r, r0, r0 + size - 1) + FarOnAxis(g, g0, g0 + size - 1) +
                              FarOnAxis(b, b0, b0 + size - 1);
        if (bound < 0 || farthest < bound) bound = farthest;
    }
    for (int i = 0; i < 256; ++i)
        if (nearest[i] <= bound) list.push_back(static_cast<BYTE>(i));
    m_bBuilt[static_cast<size_t>(region)] = true;
    return list;
}
