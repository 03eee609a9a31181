/*
 * Lays out the empty grid for a tolerance and enters each new leader in its list, occupancy bits
 * and cell.
 */
#include "facedata/leadergrid.h"

#include <new>

// Tolerance 9 gives cells of side 10 and 255 / 10 + 1 = 26 per channel, the last covering 250 to
// 255.
CLeaderGrid::CLeaderGrid(int tolerance) : m_nTolerance(tolerance), m_nCells(255 / (tolerance + 1) + 1)
{
    for (int v = 0; v < 256; ++v)
        m_cellOf[v] = v / (tolerance + 1);
    const size_t nCells = static_cast<size_t>(m_nCells) * m_nCells * m_nCells;
    m_occupied.assign((nCells + 63) / 64, 0);
    m_cells = AllocTable<std::uint32_t>(nCells);
}

void CLeaderGrid::Add(const ColourLeader& leader)
{
    m_leaders.push_back(leader);
    const size_t cell = CellIndex(m_cellOf[leader.b], m_cellOf[leader.g], m_cellOf[leader.r]);
    m_occupied[cell / 64] |= std::uint64_t{1} << (cell % 64);
    m_cells.get()[cell] = static_cast<std::uint32_t>(m_leaders.size() - 1);
}
