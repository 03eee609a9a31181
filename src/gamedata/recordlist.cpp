/*
 * Looks up, filters and sorts lists of pointers to records that live in the game's tables. Taking
 * a record off a list leaves the record itself alone. The ready-made city and item filters share
 * one helper, which picks a list of the active document and runs Filter on it with a small test
 * function and the value to match.
 */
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

// Record n of a table, or none when n is out of range.
template <typename T, int N>
CGameRecord* RecordOrNone(T (&table)[N], int n)
{
    return (n >= 0 && n < N) ? &table[n] : nullptr;
}

// The cast is unchecked, so this test fits only lists of cities; the two after it likewise need
// cities and items.
int CityAttributeIs(const CGameRecord* pRecord, INT_PTR nValue)
{
    return GetCityAttribute(static_cast<const CCityRecord*>(pRecord)) == nValue;
}

int CityNumberIs(const CGameRecord* pRecord, INT_PTR nValue)
{
    return static_cast<const CCityRecord*>(pRecord)->m_nNumber == nValue;
}

int ItemHolderIs(const CGameRecord* pRecord, INT_PTR nValue)
{
    return static_cast<const CItemRecord*>(pRecord)->m_nHolder == nValue;
}

// Fills target, emptied first, from one of the active document's lists; 0 without a document.
int FilterDocumentList(CRecordList& target, CRecordList COrvoData::*pSource, RECORDTEST test, INT_PTR nValue)
{
    const COrvoData* pData = GetActiveGameData();
    if (!pData) return 0;
    return target.Filter(pData->*pSource, test, nValue, 0);
}

}  // namespace

CGameRecord* CRecordList::GetRecord(int n) const
{
    CGameTables& t = GameTables();
    // Corps come before the document check because they can be looked up without active game data.
    if (m_nKind == RK_CORPS) return RecordOrFirst(t.m_aCorps, n);
    if (!GetActiveGameData()) return nullptr;
    switch (m_nKind) {
    case RK_KIND0: return RecordOrFirst(t.m_aKind0, n);
    // Only the low byte of the number counts for cities, forces and items, so 257 is looked up as
    // 1. The range rule applies after the mask.
    case RK_CITY: return RecordOrFirst(t.m_aCity, n & 0xFF);
    case RK_PERSON: return GetPerson(n);
    case RK_FORCE: return RecordOrFirst(t.m_aForce, n & 0xFF);
    case RK_KIND5: return RecordOrFirst(t.m_aKind5, n);
    case RK_ITEM: return RecordOrFirst(t.m_aItem, n & 0xFF);
    case RK_KIND8: return RecordOrNone(t.m_aKind8, n);
    case RK_KIND11: return RecordOrNone(t.m_aKind11, n);
    default: return nullptr;
    }
}

int CRecordList::GetTableCount() const
{
    switch (m_nKind) {
    case RK_KIND0: return KIND0_COUNT;
    case RK_CITY: return CITY_COUNT;
    case RK_PERSON: return PERSON_COUNT;
    case RK_CORPS: return CORPS_COUNT;
    case RK_FORCE: return FORCE_COUNT;
    case RK_KIND5: return KIND5_COUNT;
    case RK_ITEM: return ITEM_COUNT;
    case RK_KIND8: return KIND8_COUNT;
    case RK_KIND11: return KIND11_COUNT;
    default: return 0;
    }
}

// The source must be another list. This one would be emptied before it is read, or, with bKeep,
// the walk could meet the records it has just appended.
int CRecordList::Filter(const CRecordList& source, RECORDTEST test, INT_PTR nValue, BOOL bKeep)
{
    if (source.IsEmpty()) return 0;
    if (!bKeep) RemoveAll();
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        CGameRecord* pRecord = source.GetNextRecord(pos);
        // A negative result is no match here, whereas RemoveIf takes any nonzero result as one.
        if (test(pRecord, nValue) > 0) AddTail(pRecord);
    }
    // With bKeep the count includes the records that were there before, so it is not the number of
    // matches.
    return static_cast<int>(GetCount());
}

BOOL CRecordList::Sort(RECORDKEY key, int nOrder)
{
    if (!key || (nOrder != 0 && nOrder != 1)) return 0;
    if (GetCount() < 2) return 1;
    // The keys are taken once per record before sorting, so a costly key function does not run
    // again at each comparison.
    std::vector<std::pair<CGameRecord*, int>> keyed;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CGameRecord* pRecord = GetNextRecord(pos);
        keyed.emplace_back(pRecord, key(pRecord));
    }
    // Equal keys keep their list order: keys 3, 5, 3 in order 0 give 5, the first 3, the second 3.
    // Sorting by a minor key and then by a major one therefore gives a two-level order.
    std::stable_sort(keyed.begin(), keyed.end(), [nOrder](const auto& a, const auto& b) {
        return nOrder == 0 ? a.second > b.second : a.second < b.second;
    });
    // The list is rebuilt from the sorted pairs, so positions a caller took before the sort are no
    // longer valid.
    RemoveAll();
    for (const auto& [pRecord, nKey] : keyed) AddTail(pRecord);
    return 1;
}

void CRecordList::RemoveIf(RECORDTEST test, INT_PTR nValue)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The position is kept before GetNextRecord moves pos on; the node can then be removed
        // while pos already stands on its successor.
        const POSITION current = pos;
        if (test(GetNextRecord(pos), nValue)) RemoveAt(current);
    }
}

int GetCityAttribute(const CCityRecord* pCity)
{
    // An attribute of 5 is stored as 0x02800000 and comes back as 5.
    return static_cast<int>((pCity->m_dwAttributes >> 23) & 0x1F);
}

int FilterCitiesByAttribute(CRecordList& target, int nAttribute)
{
    return FilterDocumentList(target, &COrvoData::m_listCities, CityAttributeIs, nAttribute);
}

int FilterCitiesByNumber(CRecordList& target, int nCity)
{
    return FilterDocumentList(target, &COrvoData::m_listCities, CityNumberIs, nCity);
}

// Holders are stored as person numbers, so the person is turned into its number before the
// comparison.
int FilterItemsByHolder(CRecordList& target, const CPersonRecord* pPerson)
{
    return FilterDocumentList(target, &COrvoData::m_listItems, ItemHolderIs, GetPersonNumber(pPerson));
}
