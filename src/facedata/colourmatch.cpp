#include "facedata/colourmatch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "facedata/cellreach.h"
#include "facedata/leadergrid.h"
#include "facedata/nearestahead.h"
#include "platform/core/largememory.h"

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

    void MapRow(const BYTE* in, BYTE* out, int w, size_t /*first*/)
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

// Tolerance t > 0. A colour's answer is the earliest leader within the tolerance (CLeaderGrid); it
// never changes once a leader reaches the colour, since leaders found later come later in the walk.
// Answers are kept in pages of 4 × 4 × 4 colours, one per block of colour space, once the block has
// come up often enough for a page to pay: a picture of more pixels than there are blocks meets its
// blocks over and over, a smaller one (noise above all) meets most of them once or twice. A block
// wholly reached by the earliest leader reaching into it shares that leader's uniform page, any other
// gets a page of its own, filled from the leaders reaching into it at once. Each page marks which of
// its colours have their answer; the others are completed one by one as they come (a picture's
// colours seldom fill a block, so most pages of their own stay incomplete).
class CColourGroupMap {
public:
    CColourGroupMap(const FacePaletteColours& palette, int tolerance, size_t pixels)
        : m_search(palette), m_grid(tolerance), m_cellReach(m_grid), m_pageOf(AllocZeroed<std::uint32_t>(kBlocks)),
          m_visits(AllocZeroed<BYTE>(kBlocks)), m_nVisitsBeforePage(pixels < kBlocks ? kFewVisits : 0),
          m_answers(kPageSize * kFirstOwnPage), m_known(kFirstOwnPage, kAllKnown)
    {
        if (!m_pageOf || !m_visits) throw std::bad_alloc();
        const size_t ownPages = std::min<size_t>(kBlocks, pixels / (m_nVisitsBeforePage + 1));
        m_answers.reserve(m_answers.size() + ownPages * kPageSize);
        m_known.reserve(m_known.size() + ownPages);
        m_known[kNoPage] = 0;
        for (int v = 0; v < 256; ++v) {
            m_keyB[v] = static_cast<size_t>((v >> 2) << 18 | (v & 3) << 4);
            m_keyG[v] = static_cast<size_t>((v >> 2) << 12 | (v & 3) << 2);
            m_keyR[v] = static_cast<size_t>((v >> 2) << 6 | (v & 3));
            std::fill_n(m_answers.begin() + UniformPage(static_cast<BYTE>(v)) * kPageSize, kPageSize, static_cast<BYTE>(v));
        }
        BuildMaskTables();
    }

    // A small picture meets most of its blocks once or twice, and many of its pixels start groups:
    // their nearest face colours are searched on a second core ahead of the walk.
    void SearchAheadIfSmall(const BYTE* src, int w, int h)
    {
        if (m_nVisitsBeforePage > 0 && std::thread::hardware_concurrency() > 1)
            m_pAhead = std::make_unique<CNearestAhead>(src, w, h, m_search);
    }

    // The page table, the marks and the answers never move (there is room for every page the
    // picture can make), so the row loop keeps them in registers.
    void MapRow(const BYTE* in, BYTE* out, int w, size_t first)
    {
        const BYTE* begin = out;
        const std::uint32_t* pageOf = m_pageOf.get();
        const std::uint64_t* known = m_known.data();
        const BYTE* answers = m_answers.data();
        for (BYTE* end = out + w; out != end; ++out, in += 3) {
            const size_t key = m_keyB[in[0]] | m_keyG[in[1]] | m_keyR[in[2]];
            const std::uint32_t entry = pageOf[key / kPageSize];
            const size_t place = key % kPageSize;
            if (entry & kComplete) [[likely]]
                *out = answers[(entry & ~kComplete) * kPageSize + place];
            else
                *out = known[entry] >> place & 1 ? answers[entry * kPageSize + place]
                                                  : MapUnknown(key, first + static_cast<size_t>(out - begin));
        }
    }

private:
    static constexpr std::uint32_t kPageSize = 64;
    static constexpr std::uint32_t kBlocks = 64 * 64 * 64;
    static constexpr std::uint32_t kComplete = 0x80000000;  // beside a page whose colours all have their answer
    static constexpr std::uint32_t kNoPage = 0;  // the page of blocks without one: nothing known
    static constexpr std::uint32_t kFirstOwnPage = 1 + 256;  // after kNoPage and the uniform pages
    static constexpr BYTE kFewVisits = 4;
    static constexpr std::uint64_t kAllKnown = ~std::uint64_t{0};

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
    static std::uint32_t UniformPage(BYTE index) { return 1 + index; }

    // A channel of the colour a key stands for, from the shifts of its block and place parts.
    static int KeyChannel(size_t key, int blockShift, int placeShift)
    {
        return static_cast<int>((key >> blockShift & 0x3F) << 2 | (key >> placeShift & 3));
    }

    // Kept out of line so that the answered path stays a few instructions.
    // n: the pixel's number in walk order.
    [[gnu::noinline]] BYTE MapUnknown(size_t key, size_t n)
    {
        const int b = KeyChannel(key, 18, 4), g = KeyChannel(key, 12, 2), r = KeyChannel(key, 6, 0);
        const size_t block = key / kPageSize, place = key % kPageSize;
        std::uint32_t& entry = m_pageOf.get()[block];
        if (entry == kNoPage) {
            if (m_visits.get()[block] < m_nVisitsBeforePage) {
                ++m_visits.get()[block];
                return MapColour(b, g, r, n);
            }
            entry = ResolveBlock(b >> 2 << 2, g >> 2 << 2, r >> 2 << 2);
        }
        const std::uint32_t page = entry & ~kComplete;
        std::uint64_t& known = m_known[page];
        if ((known >> place & 1) == 0) {
            m_answers[page * kPageSize + place] = MapColour(b, g, r, n);
            known |= std::uint64_t{1} << place;
        }
        if (known == kAllKnown) entry = page | kComplete;
        return m_answers[page * kPageSize + place];
    }

    // The page for the block at (b0, g0, r0). A page of its own starts with the answers of the
    // leaders reaching into the block now, earliest first.
    std::uint32_t ResolveBlock(int b0, int g0, int r0)
    {
        const std::vector<NumberedLeader>& candidates = m_cellReach.Candidates(b0, g0, r0);
        const int t = m_grid.GetTolerance();
        auto l = std::find_if(candidates.begin(), candidates.end(),
                              [&](const NumberedLeader& c) { return c.leader.Reaches(b0, g0, r0, 3, t); });
        if (l != candidates.end() && Covers(l->leader, b0, g0, r0)) return UniformPage(l->leader.index);
        const auto page = static_cast<std::uint32_t>(m_known.size());
        m_answers.resize(m_answers.size() + kPageSize);
        std::uint64_t& known = m_known.emplace_back(0);
        for (; l != candidates.end() && known != kAllKnown; ++l)
            if (l->leader.Reaches(b0, g0, r0, 3, t)) FillReached(page * kPageSize, known, b0, g0, r0, l->leader);
        return page;
    }

    // Whether the leader is within the tolerance of every colour of the block at (b0, g0, r0).
    bool Covers(const ColourLeader& l, int b0, int g0, int r0) const
    {
        const int t = m_grid.GetTolerance();
        return Within(l.b, b0 + 3 - t, b0 + t) && Within(l.g, g0 + 3 - t, g0 + t) && Within(l.r, r0 + 3 - t, r0 + t);
    }

    // The earliest leader within the tolerance, else a new one.
    BYTE MapColour(int b, int g, int r, size_t n)
    {
        ColourLeader earliest{};
        if (m_cellReach.FindEarliest(b, g, r, earliest)) return earliest.index;
        const ColourLeader leader{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r),
                                  static_cast<BYTE>(Nearest(b, g, r, n))};
        m_grid.Add(leader);
        return leader.index;
    }

    // The nearest face colour of pixel n, of that colour: from the search ahead when it has got there.
    int Nearest(int b, int g, int r, size_t n) const
    {
        const int ahead = m_pAhead ? m_pAhead->Get(n) : -1;
        return ahead >= 0 ? ahead : m_search.Find(r, g, b);
    }

    // Gives the leader's colour to the page's colours within its tolerance that have no answer yet.
    void FillReached(std::uint32_t start, std::uint64_t& known, int b0, int g0, int r0, const ColourLeader& l)
    {
        const int t = m_grid.GetTolerance();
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

    static bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

    CFaceColourSearch m_search;
    std::unique_ptr<CNearestAhead> m_pAhead;  // after the search it uses, so it stops first
    CLeaderGrid m_grid;
    CCellReach m_cellReach;
    // A channel's part of a colour's key: its block number times the page size plus its place in the block.
    std::array<size_t, 256> m_keyB{}, m_keyG{}, m_keyR{};
    std::array<std::uint64_t, 16> m_placesB{}, m_placesG{}, m_placesR{};  // places of a channel span
    std::array<std::uint64_t, 256> m_byteMask{};  // eight bits widened to eight bytes
    MemoryArray<std::uint32_t> m_pageOf;  // per block, its page (with kComplete), or kNoPage
    MemoryArray<BYTE> m_visits;           // per block without a page, how often it came up
    BYTE m_nVisitsBeforePage;
    std::vector<BYTE> m_answers;          // per page, the answers of its colours
    std::vector<std::uint64_t> m_known;   // per page, which of its colours have their answer
};

template <class Map>
void MapRows(Map& map, const BYTE* src, int w, int h, BYTE* dst, const MappedCountSink& progress)
{
    const size_t srcStride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    const size_t dstStride = (static_cast<size_t>(w) + 3) & ~size_t{3};
    for (int y = 0; y < h; ++y) {
        map.MapRow(src + srcStride * static_cast<size_t>(y), dst + dstStride * static_cast<size_t>(y), w,
                   static_cast<size_t>(w) * static_cast<size_t>(y));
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
        map.SearchAheadIfSmall(src, w, h);
        MapRows(map, src, w, h, dst, progress);
    }
}
