/*
 * Checks the record lists: sorting, filtering, fetching a record by its number, and the validity
 * rules of several record kinds. Lists hold pointers into the global game tables, so the tests
 * compare table indices instead of copies. Most lookups by number also need a live COrvoData,
 * which becomes the active game data when it is constructed. For that reason some fixtures own
 * one, while tests of the inactive state must run without any.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/gametables.h"
#include "gamedata/orvodata.h"

namespace {

// Kind-0 records keyed and tested by their value a.
int KeyA(const CGameRecord* p)
{
    // The cast is unchecked, so this key may be used only on lists of kind RK_KIND0.
    return static_cast<const CKind0Record*>(p)->m_nValueA;
}

int AEquals(const CGameRecord* p, INT_PTR n)
{
    return KeyA(p) == n ? 1 : 0;
}

// Walks the list from its head, so the result shows both its contents and its order.
std::vector<int> Indices(const CRecordList& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNextRecord(pos)->GetIndex());
    return out;
}

class RecordListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameTables();
        // Records 0 and 2 share a key, which makes it visible whether a sort keeps equal records
        // in order.
        const BYTE aKey[] = {5, 7, 5};
        for (int i = 0; i < 3; ++i) {
            GameTables().m_aKind0[i].m_nValueA = aKey[i];
            m_list.AddTail(&GameTables().m_aKind0[i]);
        }
    }

    CRecordList m_list{RK_KIND0};
};

TEST_F(RecordListTest, SortIsStableInBothOrders)
{
    // Order 0 is descending: 7 comes first, then the two fives as they stood. Order 1 is ascending
    // and starts from that result.
    EXPECT_EQ(m_list.Sort(KeyA, 0), 1);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(m_list.Sort(KeyA, 1), 1);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{0, 2, 1}));
    // An unknown order or a missing key function is refused with 0 and the list stays as it was.
    EXPECT_EQ(m_list.Sort(KeyA, 2), 0);
    EXPECT_EQ(m_list.Sort(nullptr, 0), 0);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{0, 2, 1}));
}

TEST_F(RecordListTest, FilterEmptiesUnlessKeepingAndRemoveIfThins)
{
    CRecordList target{RK_KIND0};
    target.AddTail(&GameTables().m_aKind0[9]);
    // The result is the length of the target afterwards, not the number of matches: record 9 was
    // there already and two are added, so 3.
    EXPECT_EQ(target.Filter(m_list, AEquals, 5, 1), 3);
    EXPECT_EQ(Indices(target), (std::vector<int>{9, 0, 2}));
    EXPECT_EQ(target.Filter(m_list, AEquals, 7, 0), 1);
    EXPECT_EQ(Indices(target), (std::vector<int>{1}));
    // An empty source list returns 0 before the target is touched, even when it was asked to empty
    // it. A result of 0 therefore does not prove that the target is empty.
    for (BOOL bKeep : {0, 1}) {
        EXPECT_EQ(target.Filter(CRecordList(RK_KIND0), AEquals, 7, bKeep), 0);
        EXPECT_EQ(Indices(target), (std::vector<int>{1}));
    }

    m_list.RemoveIf(AEquals, 5);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{1}));
}

TEST_F(RecordListTest, RecordsByNumberNeedActiveGameData)
{
    CRecordList persons{RK_PERSON}, cities{RK_CITY}, items{RK_ITEM}, kind8{RK_KIND8};
    // The fixture owns no COrvoData, so up to this point there is no active game data.
    EXPECT_EQ(persons.GetRecord(5), nullptr);
    COrvoData data;
    EXPECT_EQ(GetActiveGameData(), &data);
    EXPECT_EQ(persons.GetRecord(5), GetPerson(5));
    EXPECT_EQ(persons.GetRecord(1399), GetPerson(0));
    EXPECT_EQ(persons.GetTableCount(), 700);
    // Only the low byte of a city number counts: 0x131 becomes 0x31, which is 49. The next line
    // shows 50, one past the last city, falling back to city 0.
    EXPECT_EQ(cities.GetRecord(0x131), &GameTables().m_aCity[0x31]);  // low byte
    EXPECT_EQ(cities.GetRecord(50), &GameTables().m_aCity[0]);
    EXPECT_EQ(items.GetRecord(255), &GameTables().m_aItem[0]);
    // Unlike the kinds above, this one answers a number past its end with null, so callers must
    // check.
    EXPECT_EQ(kind8.GetRecord(32), nullptr);
    EXPECT_EQ(m_list.GetRecord(-3), &GameTables().m_aKind0[0]);
    EXPECT_EQ(GetPerson(3)->GetKind(), RK_PERSON);
    EXPECT_TRUE(GetPerson(3)->Evaluate());
}

struct RECORDCASE {
    int nKind;
    int n;
    CGameRecord* pExpected;
};

TEST(RecordKinds, RecordsByNumberFollowEachKindsRule)
{
    CGameTables& t = GameTables();
    // Each kind is tried at its last record and one past it. For forces the low byte counts, so
    // 0x143 is read as 0x43 = 67. Kind 11 gives null where the others fall back to record 0.
    const RECORDCASE aCase[] = {
        {RK_CORPS, 67, &t.m_aCorps[67]}, {RK_CORPS, 68, &t.m_aCorps[0]}, {RK_CORPS, -1, &t.m_aCorps[0]},
        {RK_FORCE, 67, &t.m_aForce[67]}, {RK_FORCE, 0x143, &t.m_aForce[0x43]}, {RK_FORCE, 68, &t.m_aForce[0]},
        {RK_KIND5, 7, &t.m_aKind5[7]},   {RK_KIND5, 8, &t.m_aKind5[0]},        {RK_KIND11, 68, nullptr},
    };
    COrvoData data;
    for (const RECORDCASE& c : aCase) {
        EXPECT_EQ(CRecordList(c.nKind).GetRecord(c.n), c.pExpected) << c.nKind << " " << c.n;
    }
}

TEST(RecordKinds, OnlyCorpsAnswerWithoutGameData)
{
    // Corps records come straight from the table, with the same fallback to record 0. This test
    // must not create a COrvoData.
    EXPECT_EQ(CRecordList(RK_CORPS).GetRecord(5), &GameTables().m_aCorps[5]);
    EXPECT_EQ(CRecordList(RK_CORPS).GetRecord(70), &GameTables().m_aCorps[0]);
    for (int nKind : {RK_FORCE, RK_KIND5}) EXPECT_EQ(CRecordList(nKind).GetRecord(1), nullptr) << nKind;
}

TEST(RecordKinds, TablesHaveTheirSizesAndKinds)
{
    const struct {
        int nKind;
        int nCount;
        const CGameRecord* pRecord;
    } aCase[] = {
        {RK_CORPS, 68, &GameTables().m_aCorps[67]},
        {RK_FORCE, 68, &GameTables().m_aForce[67]},
        {RK_KIND5, 8, &GameTables().m_aKind5[7]},
    };
    for (const auto& c : aCase) {
        EXPECT_EQ(CRecordList(c.nKind).GetTableCount(), c.nCount);
        EXPECT_EQ(c.pRecord->GetKind(), c.nKind);
        EXPECT_EQ(c.pRecord->GetIndex(), c.nCount - 1);
        EXPECT_EQ(c.pRecord->GetValue(0), RECORD_NO_VALUE);
    }
}

TEST(RecordKinds, ValidityTests)
{
    CCorpsRecord corps;
    CForceRecord force;
    CKind5Record kind5;
    EXPECT_FALSE(corps.IsValid());
    EXPECT_FALSE(force.IsValid());
    EXPECT_FALSE(kind5.IsValid());
    // 67 is the last force in the table and 0 the first person, so both limits count as set.
    corps.m_nForce = 67;
    force.m_dwState = FORCE_STATE_EXISTS;
    kind5.m_nPerson = 0;
    EXPECT_TRUE(corps.IsValid());
    EXPECT_TRUE(force.IsValid());
    EXPECT_TRUE(kind5.IsValid());
    // All bits but the tested one are on, which proves that the other state bits cannot make a
    // force valid.
    force.m_dwState = ~FORCE_STATE_EXISTS;
    EXPECT_FALSE(force.IsValid());
    // These indices are one past the tables of 68 and 8 records. The remaining fields are valid
    // again, so the index alone decides.
    corps.m_nIndex = force.m_nIndex = 68;
    kind5.m_nIndex = 8;
    force.m_dwState = FORCE_STATE_EXISTS;
    EXPECT_FALSE(corps.IsValid());
    EXPECT_FALSE(force.IsValid());
    EXPECT_FALSE(kind5.IsValid());
}

class ReadyFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameTables();
        CGameTables& t = GameTables();
        // Cities 0 - 3: attribute bits 23 - 27 (3, 5, 3, 31) and city numbers; items 0 - 3: holders.
        const DWORD aAttributes[] = {3u << 23, (5u << 23) | 0xF0000001u, 3u << 23, 0x1Fu << 23};
        const BYTE aNumber[] = {7, 2, 2, 9};
        const WORD aHolder[] = {4, PERSON_NONE, 4, 0};
        for (int i = 0; i < 4; ++i) {
            t.m_aCity[i].m_dwAttributes = aAttributes[i];
            t.m_aCity[i].m_nNumber = aNumber[i];
            m_data.m_listCities.AddTail(&t.m_aCity[i]);
            t.m_aItem[i].m_nHolder = aHolder[i];
            m_data.m_listItems.AddTail(&t.m_aItem[i]);
        }
    }

    COrvoData m_data;
};

using READYFILTER = int (*)(CRecordList& target, int nValue);
const READYFILTER pfnByAttribute = FilterCitiesByAttribute;
const READYFILTER pfnByNumber = FilterCitiesByNumber;
// The holder filter takes a person record and not a number; this wrapper gives it the same
// signature as the two city filters.
const READYFILTER pfnByHolder = [](CRecordList& target, int nPerson) {
    return FilterItemsByHolder(target, GetPerson(nPerson));
};

TEST_F(ReadyFilterTest, FillFromTheDocumentsLists)
{
    const struct {
        READYFILTER pfnFilter;
        int nKind;
        int nValue;
        std::vector<int> expected;
    } aCase[] = {
        {pfnByAttribute, RK_CITY, 3, {0, 2}}, {pfnByAttribute, RK_CITY, 5, {1}}, {pfnByAttribute, RK_CITY, 31, {3}},
        {pfnByAttribute, RK_CITY, 0, {}},     {pfnByNumber, RK_CITY, 2, {1, 2}}, {pfnByNumber, RK_CITY, 9, {3}},
        {pfnByNumber, RK_CITY, 50, {}},       {pfnByHolder, RK_ITEM, 4, {0, 2}}, {pfnByHolder, RK_ITEM, 0, {3}},
        {pfnByHolder, RK_ITEM, 5, {}},
    };
    for (const auto& c : aCase) {
        CRecordList target{c.nKind};
        // Record 9 is put in first to show that the filters empty the target, even when nothing
        // matches. One branch is cast to the base class because the two pointer types have no
        // common type otherwise.
        target.AddTail(c.nKind == RK_CITY ? static_cast<CGameRecord*>(&GameTables().m_aCity[9]) : &GameTables().m_aItem[9]);
        EXPECT_EQ(c.pfnFilter(target, c.nValue), static_cast<int>(c.expected.size()));
        EXPECT_EQ(Indices(target), c.expected) << c.nKind << " " << c.nValue;
    }
    EXPECT_EQ(GetCityAttribute(&GameTables().m_aCity[1]), 5);
}

TEST(ReadyFilters, NothingWithoutGameData)
{
    CRecordList target{RK_CITY};
    // The holder case still gets a person here, since GetPerson does not depend on active game
    // data; the filter itself has no item list to read.
    for (READYFILTER pfnFilter : {pfnByAttribute, pfnByNumber, pfnByHolder}) EXPECT_EQ(pfnFilter(target, 0), 0);
}

}  // namespace
