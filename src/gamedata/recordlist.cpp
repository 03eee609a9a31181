#include "gamedata/recordlist.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gamedata/gametables.h"
#include "gamedata/orvodata.h"

namespace {

// Record n of a table, or record 0 when n is out of range.
template <typename T, int N>
CGameRecord* RecordOrFirst(T (&table)[N], int n)
{
    return &table[(n >= 0 && n < N) ? n : 0];
}

template <typename T, int N>
CGameRecord* RecordOrNone(T (&table)[N], int n)
{
    return (n >= 0 && n < N) ? &table[n] : nullptr;
}

}  // namespace

CGameRecord* CRecordList::GetRecord(int n) const
{
    if (!GetActiveGameData()) return nullptr;
    CGameTables& t = GameTables();
    switch (m_nKind) {
    case RK_KIND0: return RecordOrFirst(t.m_aKind0, n);
    case RK_CITY: return RecordOrFirst(t.m_aCity, n & 0xFF);
    case RK_PERSON: return GetPerson(n);
    case RK_ITEM: return RecordOrFirst(t.m_aItem, n & 0xFF);
    case RK_KIND8: return RecordOrNone(t.m_aKind8, n);
    case RK_KIND11: return RecordOrNone(t.m_aKind11, n);
    default: return nullptr;  // corps, forces and kind 5 are game state this program never builds
    }
}

int CRecordList::GetTableCount() const
{
    switch (m_nKind) {
    case RK_KIND0: return KIND0_COUNT;
    case RK_CITY: return CITY_COUNT;
    case RK_PERSON: return PERSON_COUNT;
    case RK_CORPS:
    case RK_FORCE:
    case RK_KIND11: return 68;
    case RK_KIND5: return 8;
    case RK_ITEM: return ITEM_COUNT;
    case RK_KIND8: return KIND8_COUNT;
    default: return 0;
    }
}

int CRecordList::Filter(const CRecordList& source, RECORDTEST test, INT_PTR nValue, BOOL bKeep)
{
    if (!bKeep) RemoveAll();
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        CGameRecord* pRecord = source.GetNextRecord(pos);
        if (test(pRecord, nValue) > 0) AddTail(pRecord);
    }
    return static_cast<int>(GetCount());
}

BOOL CRecordList::Sort(RECORDKEY key, int nOrder)
{
    if (!key || (nOrder != 0 && nOrder != 1)) return 0;
    if (GetCount() < 2) return 1;
    std::vector<std::pair<CGameRecord*, int>> keyed;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CGameRecord* pRecord = GetNextRecord(pos);
        keyed.emplace_back(pRecord, key(pRecord));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [nOrder](const auto& a, const auto& b) {
        return nOrder == 0 ? a.second > b.second : a.second < b.second;
    });
    RemoveAll();
    for (const auto& [pRecord, nKey] : keyed) AddTail(pRecord);
    return 1;
}

void CRecordList::RemoveIf(RECORDTEST test, INT_PTR nValue)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION current = pos;
        if (test(GetNextRecord(pos), nValue)) RemoveAt(current);
    }
}
