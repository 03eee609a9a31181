/*
 * Holds the record tables in one object, built on the first call of GameTables and reset in place
 * afterwards, so record pointers survive a reset while the contents change.
 */
#include "gamedata/gametables.h"

#include <cstring>
#include <functional>

#include "gamedata/random.h"

namespace {

template <typename T, int N>
void ResetTable(T (&table)[N])
{
    for (int i = 0; i < N; ++i) {
        table[i] = T();
        // Set after the assignment, which overwrites the whole record including its index.
        table[i].m_nIndex = i;
    }
}

}  // namespace

void CGameTables::Reset()
{
    SeedRandomGenerators();
    ResetTable(m_aKind0);
    ResetTable(m_aCity);
    ResetTable(m_aPerson);
    // A second pass, so each person already has its index when ResetPerson runs.
    for (CPersonRecord& person : m_aPerson) person.ResetPerson();
    ResetTable(m_aCorps);
    ResetTable(m_aForce);
    ResetTable(m_aKind5);
    ResetTable(m_aItem);
    ResetTable(m_aKind8);
    ResetTable(m_aKind11);
    for (int i = 0; i < KIND11_COUNT; ++i) m_aKind11[i].m_nNumber = i;
    std::memset(m_aTable176, 0, sizeof(m_aTable176));
    std::memset(m_aPersonValue43, 0, sizeof(m_aPersonValue43));
}

CGameTables& GameTables()
{
    static CGameTables s_tables;
    return s_tables;
}

void ResetGameTables()
{
    GameTables().Reset();
}

CPersonRecord* GetPerson(int n)
{
    CPersonRecord* aPerson = GameTables().m_aPerson;
    return (n >= 0 && n < PERSON_COUNT) ? &aPerson[n] : &aPerson[0];
}

int GetPersonNumber(const CPersonRecord* pPerson)
{
    const CPersonRecord* aPerson = GameTables().m_aPerson;
    // std::less orders pointers even when pPerson lies outside the table, where a plain < has no
    // specified result.
    const std::less<const CPersonRecord*> less;
    if (less(pPerson, aPerson) || !less(pPerson, aPerson + PERSON_COUNT)) return PERSON_NONE;
    return static_cast<int>(pPerson - aPerson);
}

CPersonRecord* FindPerson(PERSONTEST test, INT_PTR nValue)
{
    for (CPersonRecord& person : GameTables().m_aPerson) {
        if (test(&person, nValue)) return &person;
    }
    return nullptr;
}
