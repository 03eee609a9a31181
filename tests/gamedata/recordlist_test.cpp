#include <gtest/gtest.h>

#include <vector>

#include "gamedata/gametables.h"
#include "gamedata/orvodata.h"

namespace {

// Kind-0 records keyed and tested by their value a.
int KeyA(const CGameRecord* p)
{
    return static_cast<const CKind0Record*>(p)->m_nValueA;
}

int AEquals(const CGameRecord* p, INT_PTR n)
{
    return KeyA(p) == n ? 1 : 0;
}

class RecordListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameTables();
        const BYTE aKey[] = {5, 7, 5};
        for (int i = 0; i < 3; ++i) {
            GameTables().m_aKind0[i].m_nValueA = aKey[i];
            m_list.AddTail(&GameTables().m_aKind0[i]);
        }
    }
    std::vector<int> Indices(const CRecordList& list) const
    {
        std::vector<int> out;
        for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNextRecord(pos)->GetIndex());
        return out;
    }

    CRecordList m_list{RK_KIND0};
};

TEST_F(RecordListTest, SortIsStableInBothOrders)
{
    EXPECT_EQ(m_list.Sort(KeyA, 0), 1);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(m_list.Sort(KeyA, 1), 1);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(m_list.Sort(KeyA, 2), 0);
    EXPECT_EQ(m_list.Sort(nullptr, 0), 0);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{0, 2, 1}));
}

TEST_F(RecordListTest, FilterEmptiesUnlessKeepingAndRemoveIfThins)
{
    CRecordList target{RK_KIND0};
    target.AddTail(&GameTables().m_aKind0[9]);
    EXPECT_EQ(target.Filter(m_list, AEquals, 5, 1), 3);
    EXPECT_EQ(Indices(target), (std::vector<int>{9, 0, 2}));
    EXPECT_EQ(target.Filter(m_list, AEquals, 7, 0), 1);
    EXPECT_EQ(Indices(target), (std::vector<int>{1}));
    EXPECT_EQ(target.Filter(CRecordList(RK_KIND0), AEquals, 7, 0), 0);

    m_list.RemoveIf(AEquals, 5);
    EXPECT_EQ(Indices(m_list), (std::vector<int>{1}));
}

TEST_F(RecordListTest, RecordsByNumberNeedActiveGameData)
{
    CRecordList persons{RK_PERSON}, cities{RK_CITY}, items{RK_ITEM}, kind8{RK_KIND8};
    EXPECT_EQ(persons.GetRecord(5), nullptr);
    COrvoData data;
    EXPECT_EQ(GetActiveGameData(), &data);
    EXPECT_EQ(persons.GetRecord(5), GetPerson(5));
    EXPECT_EQ(persons.GetRecord(1399), GetPerson(0));
    EXPECT_EQ(persons.GetTableCount(), 700);
    EXPECT_EQ(cities.GetRecord(0x131), &GameTables().m_aCity[0x31]);  // low byte
    EXPECT_EQ(cities.GetRecord(50), &GameTables().m_aCity[0]);
    EXPECT_EQ(items.GetRecord(255), &GameTables().m_aItem[0]);
    EXPECT_EQ(kind8.GetRecord(32), nullptr);
    EXPECT_EQ(m_list.GetRecord(-3), &GameTables().m_aKind0[0]);
    EXPECT_EQ(GetPerson(3)->GetKind(), RK_PERSON);
    EXPECT_TRUE(GetPerson(3)->Evaluate());
}

}  // namespace
