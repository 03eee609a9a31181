// The leaders reaching into a block of colour space (4 × 4 × 4 colours) or a colour, in walk order.
// With a wide tolerance a grid cell holds many blocks (216 at the widest) and is met over and over, so
// the leaders around a cell are gathered once, when the cell is first met, and kept: leaders found
// later are added as they come. With a tolerance below 7 (cells of fewer than eight blocks), and for
// a block that straddles cells, the grid is asked directly.
#pragma once

#include <vector>

#include "facedata/leadergrid.h"
#include "platform/core/largememory.h"

struct NumberedLeader {
    std::uint32_t number; // in walk order
    ColourLeader leader;
    bool operator<(const NumberedLeader& other) const { return number < other.number; }
};

class CCellReach {
public:
    explicit CCellReach(const CLeaderGrid& grid);

    // Leaders, earliest first, among them every leader within the tolerance of some colour of the
    // block from (b0, g0, r0) to (b0 + 3, g0 + 3, r0 + 3). Valid until the next call.
    const std::vector<NumberedLeader>& Candidates(int b0, int g0, int r0);

    // The earliest leader within the tolerance of the colour; false when there is none.
    bool FindEarliest(int b, int g, int r, ColourLeader& earliest);

private:
    // The leaders within the tolerance of some colour of one cell, and how many leaders the grid
    // had when they were last brought up to date.
    struct CCellLeaders {
        size_t nSeen = 0;
        std::vector<NumberedLeader> leaders;
    };

    CCellLeaders& LeadersOf(int b0, int g0, int r0);
    // The leaders within the tolerance of some colour of the box from (b, g, r) to (b + size, ...), sorted.
    void Gather(std::vector<NumberedLeader>& leaders, int b, int g, int r, int size) const;

    const CLeaderGrid& m_grid;
    MemoryArray<std::uint32_t> m_listOf; // per cell, 1 + its list in m_cells, or 0; null below 7
    std::vector<CCellLeaders> m_cells;
    std::vector<NumberedLeader> m_straddling; // the candidates of a block that straddles cells
};
