#include "facedata/colourmatch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

    void MapRow(const BYTE* in, BYTE* out, int w)
    {
        for (int x = 0; x < w; ++x, in += 3) out[x] = Map(in[0], in[1], in[2]);
    }

private:
    BYTE Map(BYTE b, BYTE g, BYTE r)
    {
        const std::uint32_t colour = b | (g << 8) | (r << 16);
        const int known = m_known.Find(colour);
        if (known >= 0) return static_cast<BYTE>(known);
        const BYTE index = static_cast<BYTE>(m_finder.Find(r, g, b));
        m_known.Insert(colour, index);
        return index;
    }

    CNearestColourFinder m_finder;
    CColourTable m_known;
};

struct Leader {
    BYTE b, g, r, index;
};

// Tolerance t > 0. Colour space is cut into cells of side t + 1 rounded up to a whole number of
// blocks (below), so every leader within t of a colour sits in one of the 27 cells around the colour's
// cell: each cell keeps those leaders as its reach. Group leaders lie more than t apart in some
// channel, so a cell holds at most eight and a reach stays short.
// A colour's answer never changes once a leader reaches it, since leaders found later come later in
// the walk. Answers are kept in pages of 4 × 4 × 4 colours, one page per block of colour space: a
// block wholly reached by the earliest leader reaching into it shares that leader's uniform page,
// any other block gets a page of its own, filled from the leaders reaching into it. A page with
// colours that no leader reaches yet is marked incomplete and completed colour by colour.
class CColourGroupMap {
public:
    CColourGroupMap(const FacePaletteColours& palette, int tolerance, size_t pixels)
        : m_palette(palette), m_nTolerance(tolerance), m_nCells(255 / CellSide(tolerance) + 1),
          m_reach(static_cast<size_t>(m_nCells) * m_nCells * m_nCells), m_pageOf(64 * 64 * 64, kUnknownPage),
          m_answers(kPageSize * (1 + 256)), m_known(1 + 256, kAllKnown)
    {
        m_answers.reserve(m_answers.size() + std::min(m_pageOf.size(), pixels) * kPageSize);
        for (int v = 0; v < 256; ++v) {
            m_cellOf[v] = v / CellSide(tolerance);
            m_keyB[v] = static_cast<size_t>((v >> 2) << 18 | (v & 3) << 4);
            m_keyG[v] = static_cast<size_t>((v >> 2) << 12 | (v & 3) << 2);
            m_keyR[v] = static_cast<size_t>((v >> 2) << 6 | (v & 3));
            std::fill_n(m_answers.begin() + UniformPage(static_cast<BYTE>(v)), kPageSize, static_cast<BYTE>(v));
        }
        BuildMaskTables();
    }

    // The page table and the answers never move (the answers have room for a page per block the
    // picture can touch), so the row loop keeps them in registers.
    void MapRow(const BYTE* in, BYTE* out, int w)
    {
        const std::uint32_t* pageOf = m_pageOf.data();
        const BYTE* answers = m_answers.data();
        for (BYTE* end = out + w; out != end; ++out, in += 3) {
            const size_t key = m_keyB[in[0]] | m_keyG[in[1]] | m_keyR[in[2]];
            const size_t page = pageOf[key / kPageSize];
            *out = (page & kIncomplete) == 0 ? answers[page + key % kPageSize] : MapIncomplete(key);
        }
    }

private:
    static constexpr std::uint32_t kPageSize = 64;
    static constexpr std::uint32_t kIncomplete = 0x80000000;        // beside a page's start
    static constexpr std::uint32_t kUnknownPage = 0 | kIncomplete;  // no leader reaches the block yet
    static constexpr std::uint64_t kAllKnown = ~std::uint64_t{0};

    static int CellSide(int tolerance) { return (tolerance + 4) & ~3; }

    void BuildMaskTables()
    {
        for (int v = 0; v < 256; ++v)
            for (int bit = 0; bit < 8; ++bit)
                if (v >> bit & 1) m_byteMask[v] |= std::uint64_t{0xFF} << (8 * bit);
        for (int lo = 0; lo < 4; ++lo)
            for (int hi = lo; hi < 4; ++hi)
                for (std::uint32_t place = 0; place < kPageSize; ++place) {
                    const std::uint64_t bit = std::uint64_t{1} << place;
                    if (Within(static_cast<int>(place >> 4), lo, hi)) m_placesB[lo * 4 + hi] |= bit;
                    if (Within(static_cast<int>(place >> 2 & 3), lo, hi)) m_placesG[lo * 4 + hi] |= bit;
                    if (Within(static_cast<int>(place & 3), lo, hi)) m_placesR[lo * 4 + hi] |= bit;
                }
    }
    static std::uint32_t UniformPage(BYTE index) { return kPageSize * (1 + index); }

    // A channel of the colour a key stands for, from the shifts of its block and place parts.
    static int KeyChannel(size_t key, int blockShift, int placeShift)
    {
        return static_cast<int>((key >> blockShift & 0x3F) << 2 | (key >> placeShift & 3));
    }

    // Kept out of line so that the answered path stays a few instructions.
    [[gnu::noinline]] BYTE MapIncomplete(size_t key)
    {
        const int b = KeyChannel(key, 18, 4), g = KeyChannel(key, 12, 2), r = KeyChannel(key, 6, 0);
        std::uint32_t& page = m_pageOf[key / kPageSize];
        if (page == kUnknownPage) page = ResolveBlock(b >> 2 << 2, g >> 2 << 2, r >> 2 << 2);
        if (page == kUnknownPage) return MapColour(b, g, r);
        const std::uint32_t start = page & ~kIncomplete, place = key % kPageSize;
        std::uint64_t& known = m_known[start / kPageSize];
        if ((known >> place & 1) == 0) {
            m_answers[start + place] = MapColour(b, g, r);
            known |= std::uint64_t{1} << place;
            if (known == kAllKnown) page = start;
        }
        return m_answers[start + place];
    }

    // The page for the block at (b0, g0, r0): unknown while no leader reaches into it. A page of its
    // own starts with the answers of the leaders reaching into the block now, earliest first.
    std::uint32_t ResolveBlock(int b0, int g0, int r0)
    {
        const std::vector<Leader>& reach = Reach(b0, g0, r0);
        auto l = std::find_if(reach.begin(), reach.end(), [&](const Leader& l) { return Reaches(l, b0, g0, r0, 3); });
        if (l == reach.end()) return kUnknownPage;
        if (Reaches(*l, b0 + 3, g0 + 3, r0 + 3, -3)) return UniformPage(l->index);
        const auto start = static_cast<std::uint32_t>(m_answers.size());
        m_answers.resize(m_answers.size() + kPageSize);
        std::uint64_t& known = m_known.emplace_back(0);
        for (; l != reach.end() && known != kAllKnown; ++l)
            if (Reaches(*l, b0, g0, r0, 3)) FillReached(start, known, b0, g0, r0, *l);
        return known == kAllKnown ? start : start | kIncomplete;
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

    // Gives the leader's colour to the page's colours within its tolerance that have no answer yet.
    void FillReached(std::uint32_t start, std::uint64_t& known, int b0, int g0, int r0, const Leader& l)
    {
        const int t = m_nTolerance;
        const std::uint64_t reached = m_placesB[Span(b0, l.b - t, l.b + t)] & m_placesG[Span(g0, l.g - t, l.g + t)] &
                                      m_placesR[Span(r0, l.r - t, l.r + t)];
        const std::uint64_t fresh = reached & ~known;
        known |= reached;
        const std::uint64_t colour = 0x0101010101010101u * l.index;
        for (std::uint32_t i = 0; i < kPageSize / 8; ++i) {
            const std::uint64_t mask = m_byteMask[fresh >> (8 * i) & 0xFF];
            if (mask == 0) continue;
            std::uint64_t eight;
            std::memcpy(&eight, &m_answers[start + 8 * i], 8);
            eight = (eight & ~mask) | (colour & mask);
            std::memcpy(&m_answers[start + 8 * i], &eight, 8);
        }
    }

    // The part lo..hi of the block's channel values v0..v0 + 3, as an index into the place tables.
    static int Span(int v0, int lo, int hi) { return (std::max(lo, v0) - v0) * 4 + (std::min(hi, v0 + 3) - v0); }

    // Leaders are scattered over colour space, so a plain search beats building candidate lists.
    BYTE AddLeader(int b, int g, int r)
    {
        const Leader leader{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r),
                            static_cast<BYTE>(NearestFaceColour(m_palette, r, g, b))};
        const int cb = m_cellOf[b], cg = m_cellOf[g], cr = m_cellOf[r];
        for (int nb = std::max(cb - 1, 0); nb <= std::min(cb + 1, m_nCells - 1); ++nb)
            for (int ng = std::max(cg - 1, 0); ng <= std::min(cg + 1, m_nCells - 1); ++ng)
                for (int nr = std::max(cr - 1, 0); nr <= std::min(cr + 1, m_nCells - 1); ++nr)
                    AddToReach(m_reach[CellIndex(nb, ng, nr)], leader);
        return leader.index;
    }

    // Reaches start with room for a few leaders: small tolerances fill many of them.
    static void AddToReach(std::vector<Leader>& reach, const Leader& leader)
    {
        if (reach.empty()) reach.reserve(16);
        reach.push_back(leader);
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

    const FacePaletteColours& m_palette;
    int m_nTolerance;
    int m_nCells;
    std::array<int, 256> m_cellOf{};
    // A channel's part of a colour's key: its block number times the page size plus its place in the block.
    std::array<size_t, 256> m_keyB{}, m_keyG{}, m_keyR{};
    std::array<std::uint64_t, 16> m_placesB{}, m_placesG{}, m_placesR{};  // places of a channel span
    std::array<std::uint64_t, 256> m_byteMask{};  // eight bits widened to eight bytes
    std::vector<std::vector<Leader>> m_reach;  // per cell
    std::vector<std::uint32_t> m_pageOf;  // per block, where its page starts in m_answers, or incomplete
    std::vector<BYTE> m_answers;
    std::vector<std::uint64_t> m_known;   // per page, which of its colours have their answer
};

template <class Map>
void MapRows(Map& map, const BYTE* src, int w, int h, BYTE* dst, const MappedCountSink& progress)
{
    const size_t srcStride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    const size_t dstStride = (static_cast<size_t>(w) + 3) & ~size_t{3};
    for (int y = 0; y < h; ++y) {
        map.MapRow(src + srcStride * static_cast<size_t>(y), dst + dstStride * static_cast<size_t>(y), w);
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
        CColourGroupMap map(palette, tolerance, static_cast<size_t>(w) * static_cast<size_t>(h));
        MapRows(map, src, w, h, dst, progress);
    }
}
