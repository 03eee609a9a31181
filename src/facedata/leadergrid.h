// The group leaders of the true-colour mapping in a grid over colour space whose cells have the side
// t + 1, t the tolerance. Two leaders are never within the tolerance of each other, so a cell holds at
// most one, and the leaders within the tolerance of a colour lie in its own cell and the cells next to
// it: finding them takes a look at two or three cells a channel, however many leaders there are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/largememory.h"
#include "platform/core/types.h"

struct ColourLeader {
    BYTE b, g, r;
    BYTE index; // its nearest face colour

    // Whether the leader is within the tolerance t of some colour of the box from (b0, g0, r0) to
    // (b0 + size, g0 + size, r0 + size).
    bool Reaches(int b0, int g0, int r0, int size, int t) const
    {
        return Near(b, b0, size, t) && Near(g, g0, size, t) && Near(r, r0, size, t);
    }
    static bool Near(int v, int lo, int size, int t) { return v >= lo - t && v <= lo + size + t; }
};

class CLeaderGrid {
public:
    explicit CLeaderGrid(int tolerance);

    int GetTolerance() const { return m_nTolerance; }
    // Leaders are numbered in walk order from 0.
    size_t GetCount() const { return m_leaders.size(); }
    const ColourLeader& operator[](size_t n) const { return m_leaders[n]; }

    int GetCellSide() const { return m_nTolerance + 1; }
    size_t GetCellCount() const { return static_cast<size_t>(m_nCells) * m_nCells * m_nCells; }
    // The cell holding a colour, as an index below GetCellCount.
    size_t CellOf(int b, int g, int r) const { return CellIndex(m_cellOf[b], m_cellOf[g], m_cellOf[r]); }
    // The first channel value of the cell holding v.
    int CellStart(int v) const { return m_cellOf[v] * (m_nTolerance + 1); }

    // The number (in walk order) of the earliest leader within the tolerance of the colour, or -1.
    long FindEarliest(int b, int g, int r) const
    {
        long earliest = -1;
        ForEachReaching(b, g, r, 0, [&](size_t n) {
            if (earliest < 0 || static_cast<long>(n) < earliest) earliest = static_cast<long>(n);
        });
        return earliest;
    }

    // Adds a leader after all others, of a colour no leader is within the tolerance of.
    void Add(const ColourLeader& leader);

    // Calls f(n) for each leader n within the tolerance of some colour of the box from (b, g, r) to
    // (b + size, g + size, r + size), in no particular order.
    template <class F>
    void ForEachReaching(int b, int g, int r, int size, F&& f) const
    {
        const int t = m_nTolerance;
        const CellSpan sb = Span(b, size), sg = Span(g, size), sr = Span(r, size);
        for (int cb = sb.first; cb <= sb.last; ++cb)
            for (int cg = sg.first; cg <= sg.last; ++cg) {
                const size_t first = CellIndex(cb, cg, sr.first);
                for (std::uint64_t run = Occupied(first, sr.last - sr.first + 1); run != 0; run &= run - 1) {
                    const size_t n = m_cells.get()[first + static_cast<size_t>(__builtin_ctzll(run))];
                    const ColourLeader& l = m_leaders[n];
                    if (l.Reaches(b, g, r, size, t)) f(n);
                }
            }
    }

private:
    struct CellSpan {
        int first, last;
    };

    // The cells holding the values v - t to v + size + t of a channel.
    CellSpan Span(int v, int size) const
    {
        return {m_cellOf[std::max(v - m_nTolerance, 0)], m_cellOf[std::min(v + size + m_nTolerance, 255)]};
    }
    // The occupied marks of the count (at most 64) cells from first on, the first in the lowest bit.
    std::uint64_t Occupied(size_t first, int count) const
    {
        const size_t word = first / 64, shift = first % 64;
        std::uint64_t bits = m_occupied[word] >> shift;
        if (shift + static_cast<size_t>(count) > 64) bits |= m_occupied[word + 1] << (64 - shift);
        return count == 64 ? bits : bits & ((std::uint64_t{1} << count) - 1);
    }
    size_t CellIndex(int cb, int cg, int cr) const
    {
        return (static_cast<size_t>(cb) * m_nCells + static_cast<size_t>(cg)) * m_nCells + static_cast<size_t>(cr);
    }

    int m_nTolerance;
    int m_nCells; // per channel
    int m_cellOf[256];
    // Per cell, whether it holds a leader: a look at a cell seldom goes further than this eighth of a
    // megabyte even when the cells take megabytes.
    std::vector<std::uint64_t> m_occupied;
    // Per cell holding a leader, the leader's number; the others are never read, so the cells are
    // not cleared (a small tolerance makes millions of them).
    MemoryArray<std::uint32_t> m_cells;
    std::vector<ColourLeader> m_leaders;
};
