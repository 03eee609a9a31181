// The game's static tables of records, one set for the whole run, and the lookups on the persons.
#pragma once

#include "gamedata/personrecord.h"
#include "gamedata/tablerecords.h"

constexpr int TABLE176_COUNT = 176;

class CGameTables {
public:
    CGameTables() { Reset(); }
    CGameTables(const CGameTables&) = delete;
    CGameTables& operator=(const CGameTables&) = delete;

    // Every record back to the game's defaults, with both generators seeded at 1 first and the
    // persons reset in number order, as at program start.
    void Reset();

    CKind0Record m_aKind0[KIND0_COUNT];
    CCityRecord m_aCity[CITY_COUNT];
    CPersonRecord m_aPerson[PERSON_COUNT];
    CCorpsRecord m_aCorps[CORPS_COUNT];
    CForceRecord m_aForce[FORCE_COUNT];
    CKind5Record m_aKind5[KIND5_COUNT];
    CItemRecord m_aItem[ITEM_COUNT];
    CKind8Record m_aKind8[KIND8_COUNT];
    CKind11Record m_aKind11[KIND11_COUNT];
    BYTE m_aTable176[TABLE176_COUNT][8];
    // The scenario's u16 at person offset 43, which nothing here interprets.
    WORD m_aPersonValue43[SCENARIO_PERSON_COUNT];
};

// The tables, built with their defaults on first use.
CGameTables& GameTables();
// Back to the start-up defaults (for a fresh start in tests and tools).
void ResetGameTables();

// Person n for 0 – 699; person 0 for every other number.
CPersonRecord* GetPerson(int n);
// The person's number, or 1400 when the record is not one of the table's.
int GetPersonNumber(const CPersonRecord* pPerson);
using PERSONTEST = BOOL (*)(const CPersonRecord* pPerson, INT_PTR nValue);
// The first person in number order for which test(person, value) is true, or null.
CPersonRecord* FindPerson(PERSONTEST test, INT_PTR nValue);
