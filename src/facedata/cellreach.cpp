/*
 * Finds the leaders that reach a colour or block, keeping a list per grid cell to save repeated
 * grid searches. LeadersOf creates and updates these lists on demand; Candidates and FindEarliest
 * read them, or turn to the grid when no lists are kept. The updates rely on the grid only ever
 * gaining leaders at its end.
 */
#include "facedata/cellreach.h"

#include <algorithm>
#include <new>

namespace {

// Up to this many leaders found since a cell's list was brought up to date are checked one by one;
// more, and the list is gathered from the grid again.
constexpr size_t kCheckedLeaders = 32;

constexpr int kBlockSide = 4;
constexpr int kKeptCellSide = 2 * kBlockSide;

} // namespace

CCellReach::CCellReach(const CLeaderGrid& grid) : m_grid(grid)
{
    if (grid.GetCellSide() < kKeptCellSide)
        return;
    m_listOf = AllocZeroed<std::uint32_t>(grid.GetCellCount());
    if (!m_listOf)
        throw std::bad_alloc();
}

const std::vector<NumberedLeader>& CCellReach::Candidates(int b0, int g0, int r0)
{
    const int last = kBlockSide - 1;
    // A block lies wholly in one cell exactly when its two opposite corners do.
    if (m_listOf && m_grid.CellOf(b0, g0, r0) == m_grid.CellOf(b0 + last, g0 + last, r0 + last))
        return LeadersOf(b0, g0, r0).leaders;
    Gather(m_straddling, b0, g0, r0, last);
    return m_straddling;
}

bool CCellReach::FindEarliest(int b, int g, int r, ColourLeader& earliest)
{
    if (!m_listOf) {
        const long n = m_grid.FindEarliest(b, g, r);
        if (n >= 0) earliest = m_grid[static_cast<size_t>(n)];
        return n >= 0;
    }
    // The list serves the whole cell, so its leaders are tested against this one colour; it is in
    // walk order, so the first hit is the earliest.
    for (const NumberedLeader& l : LeadersOf(b, g, r).leaders)
        if (l.leader.Reaches(b, g, r, 0, m_grid.GetTolerance())) {
            earliest = l.leader;
            return true;
        }
    return false;
}

CCellReach::CCellLeaders& CCellReach::LeadersOf(int b0, int g0, int r0)
{
    const int side = m_grid.GetCellSide();
    const int b = m_grid.CellStart(b0), g = m_grid.CellStart(g0), r = m_grid.CellStart(r0);
    std::uint32_t& list = m_listOf.get()[m_grid.CellOf(b0, g0, r0)];
    if (list == 0) {
        m_cells.emplace_back();
        list = static_cast<std::uint32_t>(m_cells.size());
    }
    CCellLeaders& cell = m_cells[list - 1];
    const size_t nCount = m_grid.GetCount();
    // With 100 leaders seen, up to 132 are handled one by one; at 133 the list is gathered anew.
    if (cell.nSeen == 0 || nCount - cell.nSeen > kCheckedLeaders) {
        Gather(cell.leaders, b, g, r, side - 1);
    } else {
        // New numbers exceed those already listed, so appending keeps the list sorted.
        for (size_t n = cell.nSeen; n < nCount; ++n)
            if (m_grid[n].Reaches(b, g, r, side - 1, m_grid.GetTolerance()))
                cell.leaders.push_back({static_cast<std::uint32_t>(n), m_grid[n]});
    }
    cell.nSeen = nCount;
    return cell;
}

void CCellReach::Gather(std::vector<NumberedLeader>& leaders, int b, int g, int r, int size) const
{
    leaders.clear();
    m_grid.ForEachReaching(b, g, r, size, [&](size_t n) { leaders.push_back({static_cast<std::uint32_t>(n), m_grid[n]}); });
    std::sort(leaders.begin(), leaders.end());
}
