/*
 * Keeps a city's roads in parallel arrays that share one index per road, filled from the front,
 * with CITY_NONE marking a free slot.
 */
#include "gamedata/tablerecords.h"

BOOL CCityRecord::AddNeighbour(BYTE nCity, BYTE nRoadAttribute, BYTE nRoadValue)
{
    for (int i = 0; i < CITY_NEIGHBOURS; ++i) {
        if (m_aNeighbour[i] == CITY_NONE) {
            // Cities already listed are not looked for, so adding one twice takes two slots.
            m_aNeighbour[i] = nCity;
            m_aRoadAttribute[i] = nRoadAttribute;
            m_aRoadValue[i] = nRoadValue;
            return 1;
        }
    }
    return 0;
}

int CCityRecord::GetNeighbourCount() const
{
    int n = 0;
    for (BYTE nCity : m_aNeighbour) n += nCity != CITY_NONE;
    return n;
}
