#include "facedata/colourmatch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Open-addressing map from a 24-bit colour to its face colour, sized for a known number of colours.
class CColourTable {
public:
    explicit CColourTable(size_t capacity)
    {
        size_t size = 64;
        while (size < capacity * 2) size *= 2;
        m_slots.assign(size, 0);
        m_mask = size - 1;
    }

    // The stored index, or -1.
    int Find(std::uint32_t colour) const
    {
        for (size_t i = Hash(colour);; i = (i + 1) & m_mask) {
            if (m_slots[i] == 0) return -1;
            if ((m_slots[i] & 0xFFFFFFFFu) == colour + 1) return static_cast<int>(m_slots[i] >> 32);
        }
    }

    void Insert(std::uint32_t colour, BYTE index)
    {
        size_t i = Hash(colour);
        while (m_slots[i] != 0) i = (i + 1) & m_mask;
        m_slots[i] = (colour + 1) | (static_cast<std::uint64_t>(index) << 32);
    }

private:
    size_t Hash(std::uint32_t colour) const { return (colour * 2654435761u >> 7) & m_mask; }

    std::vector<std::uint64_t> m_slots;  // colour + 1 in the low half, 0 when empty
    size_t m_mask = 0;
};

// Tolerance 0: a group is one exact colour, so each distinct colour is searched once.
class CExactColourMap {
public:
    CExactColourMap(const FacePaletteColours& palette, size_t pixels)
        : m_finder(palette), m_known(std::min<size_t>(pixels, 1u << 24))
    {
    }

    BYTE Map(BYTE b, BYTE g, BYTE r)
    {
        const std::uint32_t colour = b | (g << 8) | (r << 16);
        const int known = m_known.Find(colour);
        if (known >= 0) return static_cast<BYTE>(known);
        const BYTE index = static_cast<BYTE>(m_finder.Find(r, g, b));
        m_known.Insert(colour, index);
        return index;
    }

private:
    CNearestColourFinder m_finder;
    CColourTable m_known;
};

struct Leader {
    int b, g, r;
    BYTE index;
};

// Tolerance t > 0. Group leaders lie more than t apart in some channel, so a cell of side t + 1 holds
// at most one, and every leader within t of a colour sits in one of the 27 cells around the colour's
// cell: each cell keeps those leaders, in walk order, as its reach.
// Answers are remembered per block of 4 × 4 × 4 colours once the earliest leader reaching into the
// block reaches all of it, else per colour once a leader reaches it: leaders found later come later
// in the walk and can never take such an answer over.
class CColourGroupMap {
public:
    CColourGroupMap(const FacePaletteColours& palette, int tolerance)
        : m_finder(palette), m_nTolerance(tolerance), m_nCells(255 / (tolerance + 1) + 1),
          m_reach(static_cast<size_t>(m_nCells) * m_nCells * m_nCells), m_blocks(64 * 64 * 64, kUnknown)
    {
        for (int v = 0; v < 256; ++v) {
            m_cellOf[v] = v / (tolerance + 1);
            m_blockB[v] = static_cast<size_t>(v >> 2) << 12;
            m_blockG[v] = static_cast<size_t>(v >> 2) << 6;
            m_blockR[v] = static_cast<size_t>(v >> 2);
        }
    }

    BYTE Map(BYTE b, BYTE g, BYTE r)
    {
        const size_t block = m_blockB[b] | m_blockG[g] | m_blockR[r];
        const std::uint16_t known = m_blocks[block];
        return known < 256 ? static_cast<BYTE>(known) : MapUnsettled(block, b, g, r);
    }

private:
    static constexpr std::uint16_t kUnknown = 0xFFFF;      // no leader reaches the block yet
    static constexpr std::uint16_t kMixedUnkept = 0xFFFE;  // mixed, answered afresh every time
    static constexpr std::uint16_t kMixed = 0x8000;        // kMixed | n: answers kept in m_colours[n]
    using ColourAnswers = std::array<std::int16_t, 64>;

    // Kept out of line so that the settled-block path stays a few instructions.
    [[gnu::noinline]] BYTE MapUnsettled(size_t index, BYTE b, BYTE g, BYTE r)
    {
        std::uint16_t& block = m_blocks[index];
        if (block == kUnknown) block = ResolveBlock(b >> 2 << 2, g >> 2 << 2, r >> 2 << 2);
        if (block < 256) return static_cast<BYTE>(block);
        if (block == kUnknown || block == kMixedUnkept) return MapColour(b, g, r);
        std::int16_t& known = m_colours[block & ~kMixed][(b & 3) << 4 | (g & 3) << 2 | (r & 3)];
        if (known < 0) known = MapColour(b, g, r);
        return static_cast<BYTE>(known);
    }

    std::uint16_t ResolveBlock(int b0, int g0, int r0)
    {
        const int t = m_nTolerance;
        int earliest = -1;
        for (int b : {b0, b0 + 3})
            for (int g : {g0, g0 + 3})
                for (int r : {r0, r0 + 3})
                    for (int leader : Reach(b, g, r)) {
                        if (earliest >= 0 && leader >= earliest) break;
                        const Leader& l = m_leaders[static_cast<size_t>(leader)];
                        if (Within(l.b, b0 - t, b0 + 3 + t) && Within(l.g, g0 - t, g0 + 3 + t) &&
                            Within(l.r, r0 - t, r0 + 3 + t))
                            earliest = leader;
                    }
        if (earliest < 0) return kUnknown;
        const Leader& l = m_leaders[static_cast<size_t>(earliest)];
        if (Within(l.b, b0 + 3 - t, b0 + t) && Within(l.g, g0 + 3 - t, g0 + t) && Within(l.r, r0 + 3 - t, r0 + t))
            return l.index;
        if (m_colours.size() >= kMixedUnkept - kMixed) return kMixedUnkept;
        ColourAnswers unknown;
        unknown.fill(-1);
        m_colours.push_back(unknown);
        return static_cast<std::uint16_t>(kMixed | (m_colours.size() - 1));
    }

    BYTE MapColour(int b, int g, int r)
    {
        const int t = m_nTolerance;
        for (int leader : Reach(b, g, r)) {
            const Leader& l = m_leaders[static_cast<size_t>(leader)];
            if (Within(l.b, b - t, b + t) && Within(l.g, g - t, g + t) && Within(l.r, r - t, r + t)) return l.index;
        }
        return AddLeader(b, g, r);
    }

    BYTE AddLeader(int b, int g, int r)
    {
        const BYTE index = static_cast<BYTE>(m_finder.Find(r, g, b));
        const int leader = static_cast<int>(m_leaders.size());
        m_leaders.push_back(Leader{b, g, r, index});
        const int cb = m_cellOf[b], cg = m_cellOf[g], cr = m_cellOf[r];
        for (int nb = std::max(cb - 1, 0); nb <= std::min(cb + 1, m_nCells - 1); ++nb)
            for (int ng = std::max(cg - 1, 0); ng <= std::min(cg + 1, m_nCells - 1); ++ng)
                for (int nr = std::max(cr - 1, 0); nr <= std::min(cr + 1, m_nCells - 1); ++nr)
                    m_reach[CellIndex(nb, ng, nr)].push_back(leader);
        return index;
    }

    const std::vector<int>& Reach(int b, int g, int r) const
    {
        return m_reach[CellIndex(m_cellOf[b], m_cellOf[g], m_cellOf[r])];
    }
    static bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }
    size_t CellIndex(int cb, int cg, int cr) const
    {
        return (static_cast<size_t>(cb) * m_nCells + static_cast<size_t>(cg)) * m_nCells + static_cast<size_t>(cr);
    }

    CNearestColourFinder m_finder;
    int m_nTolerance;
    int m_nCells;
    std::array<int, 256> m_cellOf{};
    std::array<size_t, 256> m_blockB{}, m_blockG{}, m_blockR{};  // a channel's part of its block number
    std::vector<Leader> m_leaders;
    std::vector<std::vector<int>> m_reach;
    std::vector<std::uint16_t> m_blocks;
    std::vector<ColourAnswers> m_colours;
};

template <class Map>
void MapRows(Map& map, const BYTE* src, int w, int h, BYTE* dst, const MappedCountSink& progress)
{
    const size_t srcStride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    const size_t dstStride = (static_cast<size_t>(w) + 3) & ~size_t{3};
    for (int y = 0; y < h; ++y) {
        const BYTE* in = src + srcStride * static_cast<size_t>(y);
        BYTE* out = dst + dstStride * static_cast<size_t>(y);
        for (int x = 0; x < w; ++x, in += 3) out[x] = map.Map(in[0], in[1], in[2]);
        if (progress) progress(static_cast<long long>(w) * (y + 1));
    }
}

}  // namespace

int TrueColourTolerance(int w, int h)
{
    const long long pixels = static_cast<long long>(w) * h;
    return static_cast<int>(std::clamp(pixels / 80000, 0LL, 23LL));
}

void MapTrueColourPixels(const BYTE* src, int w, int h, const FacePaletteColours& palette, int tolerance,
                         BYTE* dst, const MappedCountSink& progress)
{
    if (w <= 0 || h <= 0) return;
    if (tolerance <= 0) {
        CExactColourMap map(palette, static_cast<size_t>(w) * static_cast<size_t>(h));
        MapRows(map, src, w, h, dst, progress);
    } else {
        CColourGroupMap map(palette, tolerance);
        MapRows(map, src, w, h, dst, progress);
    }
}
