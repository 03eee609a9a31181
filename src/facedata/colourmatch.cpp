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

// Tolerance t > 0. Colour space is cut into cells of side t + 1 rounded up to a whole number of
// blocks (below), so every leader within t of a colour sits in one of the 27 cells around the colour's
// cell: each cell keeps those leaders as its reach. Group leaders lie more than t apart in some
// channel, so a cell holds at most eight and a reach stays short.
// A colour's answer never changes once a leader reaches it, since leaders found later come later in
// the walk. Answers are kept in pages of 4 × 4 × 4 colours, one page per block of colour space: a
// block wholly reached by the earliest leader reaching into it shares that leader's uniform page,
// any other block gets a page of its own, filled colour by colour.
class CColourGroupMap {
public:
    CColourGroupMap(const FacePaletteColours& palette, int tolerance)
        : m_finder(palette), m_nTolerance(tolerance), m_nCells(255 / CellSide(tolerance) + 1),
          m_reach(static_cast<size_t>(m_nCells) * m_nCells * m_nCells), m_pageOf(64 * 64 * 64, kUnknownPage),
          m_answers(kPageSize * (1 + 256), -1)
    {
        for (int v = 0; v < 256; ++v) {
            m_cellOf[v] = v / CellSide(tolerance);
            m_keyB[v] = static_cast<std::uint32_t>((v >> 2) << 18 | (v & 3) << 4);
            m_keyG[v] = static_cast<std::uint32_t>((v >> 2) << 12 | (v & 3) << 2);
            m_keyR[v] = static_cast<std::uint32_t>((v >> 2) << 6 | (v & 3));
            std::fill_n(m_answers.begin() + UniformPage(static_cast<BYTE>(v)), kPageSize, static_cast<std::int16_t>(v));
        }
    }

    BYTE Map(BYTE b, BYTE g, BYTE r)
    {
        const std::uint32_t key = m_keyB[b] | m_keyG[g] | m_keyR[r];
        const std::int16_t known = m_answers[m_pageOf[key / kPageSize] + key % kPageSize];
        return known >= 0 ? static_cast<BYTE>(known) : MapUnknown(key, b, g, r);
    }

private:
    static constexpr std::uint32_t kPageSize = 64;
    static constexpr std::uint32_t kUnknownPage = 0;  // all -1: no leader reaches the block yet

    static int CellSide(int tolerance) { return (tolerance + 4) & ~3; }
    static std::uint32_t UniformPage(BYTE index) { return kPageSize * (1 + index); }

    // Kept out of line so that the answered path stays a few instructions.
    [[gnu::noinline]] BYTE MapUnknown(std::uint32_t key, BYTE b, BYTE g, BYTE r)
    {
        const std::uint32_t place = key % kPageSize;
        std::uint32_t& page = m_pageOf[key / kPageSize];
        if (page == kUnknownPage) {
            page = ResolveBlock(b >> 2 << 2, g >> 2 << 2, r >> 2 << 2);
            if (m_answers[page + place] >= 0) return static_cast<BYTE>(m_answers[page + place]);
        }
        const BYTE index = MapColour(b, g, r);
        if (page != kUnknownPage) m_answers[page + place] = index;
        return index;
    }

    // The page for the block at (b0, g0, r0): unknown while no leader reaches into it. A page of its
    // own starts with the answers of the leaders reaching into the block now, earliest first.
    std::uint32_t ResolveBlock(int b0, int g0, int r0)
    {
        const std::vector<Leader>& reach = Reach(b0, g0, r0);
        auto l = std::find_if(reach.begin(), reach.end(), [&](const Leader& l) { return Reaches(l, b0, g0, r0, 3); });
        if (l == reach.end()) return kUnknownPage;
        if (Reaches(*l, b0 + 3, g0 + 3, r0 + 3, -3)) return UniformPage(l->index);
        const auto page = static_cast<std::uint32_t>(m_answers.size());
        m_answers.resize(m_answers.size() + kPageSize, -1);
        for (int unanswered = kPageSize; l != reach.end() && unanswered > 0; ++l)
            if (Reaches(*l, b0, g0, r0, 3)) unanswered -= FillReached(page, b0, g0, r0, *l);
        return page;
    }

    // The earliest leader within the tolerance, else a new one.
    BYTE MapColour(int b, int g, int r)
    {
        const std::vector<Leader>& reach = Reach(b, g, r);
        const auto l = std::find_if(reach.begin(), reach.end(), [&](const Leader& l) { return Reaches(l, b, g, r, 0); });
        return l != reach.end() ? l->index : AddLeader(b, g, r);
    }

    // Whether the leader is within the tolerance of a colour of the box from (b, g, r) to
    // (b + size, g + size, r + size); with a negative size, the box from (b + size, ...) to (b, ...) and
    // every colour of it.
    bool Reaches(const Leader& l, int b, int g, int r, int size) const
    {
        const int t = m_nTolerance;
        return Within(l.b, b - t, b + size + t) && Within(l.g, g - t, g + size + t) && Within(l.r, r - t, r + size + t);
    }

    // Gives the leader's colour to the page's unanswered colours within its tolerance; returns how many.
    int FillReached(std::uint32_t page, int b0, int g0, int r0, const Leader& l)
    {
        const int t = m_nTolerance;
        int filled = 0;
        for (int b = std::max(b0, l.b - t); b <= std::min(b0 + 3, l.b + t); ++b)
            for (int g = std::max(g0, l.g - t); g <= std::min(g0 + 3, l.g + t); ++g)
                for (int r = std::max(r0, l.r - t); r <= std::min(r0 + 3, l.r + t); ++r) {
                    std::int16_t& answer = m_answers[page + m_keyB[b] % kPageSize + m_keyG[g] % kPageSize + m_keyR[r] % kPageSize];
                    if (answer < 0) answer = l.index, ++filled;
                }
        return filled;
    }

    BYTE AddLeader(int b, int g, int r)
    {
        const Leader leader{b, g, r, static_cast<BYTE>(m_finder.Find(r, g, b))};
        const int cb = m_cellOf[b], cg = m_cellOf[g], cr = m_cellOf[r];
        for (int nb = std::max(cb - 1, 0); nb <= std::min(cb + 1, m_nCells - 1); ++nb)
            for (int ng = std::max(cg - 1, 0); ng <= std::min(cg + 1, m_nCells - 1); ++ng)
                for (int nr = std::max(cr - 1, 0); nr <= std::min(cr + 1, m_nCells - 1); ++nr)
                    m_reach[CellIndex(nb, ng, nr)].push_back(leader);
        return leader.index;
    }

    // The leaders, in walk order, that may be within the tolerance of colours in the colour's cell.
    const std::vector<Leader>& Reach(int b, int g, int r) const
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
    // A channel's part of a colour's key: its block number times the page size plus its place in the block.
    std::array<std::uint32_t, 256> m_keyB{}, m_keyG{}, m_keyR{};
    std::vector<std::vector<Leader>> m_reach;  // per cell
    std::vector<std::uint32_t> m_pageOf;       // per block, where its page starts in m_answers
    std::vector<std::int16_t> m_answers;       // -1 where not known yet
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
