// CRecordList: a list of game records of one kind in insertion order, with filtering, a stable
// sort by key and removal by test.
#pragma once

#include "gamedata/gamerecord.h"
#include "gamedata/tablerecords.h"
#include "platform/core/oblist.h"

class CRecordList : public CPtrList {
public:
    explicit CRecordList(int nKind) : m_nKind(nKind) {}

    // The record with index n of the kind's table (the kind's rule for numbers out of range), or
    // null; null too while there is no active game data, except for kind 3.
    virtual CGameRecord* GetRecord(int n) const;
    // The size of the kind's table (not the length of this list: that is GetCount()).
    virtual int GetTableCount() const;

    int GetKind() const { return m_nKind; }
    void AddTail(CGameRecord* pRecord) { CPtrList::AddTail(pRecord); }
    CGameRecord* GetNextRecord(POSITION& pos) const { return static_cast<CGameRecord*>(GetNext(pos)); }

    // Appends every record of source for which test(record, value) > 0, after emptying this list
    // unless bKeep. Returns this list's count; 0 at once, the list untouched, for an empty source.
    int Filter(const CRecordList& source, RECORDTEST test, INT_PTR nValue, BOOL bKeep);
    // Stable sort by key: order 0 descending, order 1 ascending. 0 without a key or for another
    // order (the list is then unchanged).
    BOOL Sort(RECORDKEY key, int nOrder);
    // Removes every record for which test(record, value) is nonzero.
    void RemoveIf(RECORDTEST test, INT_PTR nValue);

private:
    int m_nKind;
};

// The city's attribute bits 23 - 27 (0 - 31).
int GetCityAttribute(const CCityRecord* pCity);

// Ready-made filters: each empties target and fills it, in list order, from the active document's
// cities or items; 0 without an active document.
// The cities whose attribute bits 23 - 27 equal nAttribute.
int FilterCitiesByAttribute(CRecordList& target, int nAttribute);
// The cities whose city number (the one the scenario gave them) equals nCity.
int FilterCitiesByNumber(CRecordList& target, int nCity);
// The items held by pPerson.
int FilterItemsByHolder(CRecordList& target, const CPersonRecord* pPerson);
