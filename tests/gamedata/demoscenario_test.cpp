/*
 * Writes the demo scenario to a temporary folder, loads it back with LoadScenario and checks that
 * it offers enough variety: named and unnamed face slots, shared faces and private-use characters
 * in names.
 */
#include <gtest/gtest.h>

#include <map>

#include "gamedata/demoscenario.h"
#include "gamedata/gametables.h"
#include "gamedata/scenario.h"
#include "platform/core/datapath.h"
#include "support/tempdir.h"

TEST(DemoScenario, NamesMostFaceSlots)
{
    TempDir dir;
    ASSERT_TRUE(WriteDemoScenario(dir.folder().c_str()));
    const CString oldGame = GetGameFolder(), oldFaces = GetFaceFileFolder();
    SetDataFolders(dir.folder().c_str(), dir.folder().c_str());
    ResetGameTables();
    COrvoData data;
    ASSERT_EQ(LoadScenario(data), 1);
    // The former folders come back right after loading, since the checks below work on the loaded
    // tables.
    SetDataFolders(oldGame, oldFaces);

    int nNamed = 0, nUnnamed = 0, nPrivate = 0;
    std::map<int, int> wearers;
    for (UINT nSlot = 1118; nSlot <= 1863; ++nSlot) {
        CString name;
        const BOOL bFound = GetFaceOwnerName(nSlot, name);
        (bFound && !name.IsEmpty() ? nNamed : nUnnamed) += 1;
        nPrivate += name.Find("\xEE\x80") >= 0;  // U+E000 - U+E03F
    }
    for (int i = 0; i < SCENARIO_PERSON_COUNT; ++i) {
        // The generic person is left out so that its face does not count as shared on its account.
        if (i != GENERIC_PERSON) ++wearers[GetPerson(i)->m_data.m_nFace];
    }
    int nShared = 0;
    for (const auto& [nFace, nCount] : wearers) nShared += nCount > 1;
    // 746 / 2 + 200 is 573, so more than three quarters of the 746 slots need a name.
    EXPECT_GT(nNamed, 746 / 2 + 200);
    EXPECT_GT(nUnnamed, 32);
    EXPECT_GE(nShared, 5);
    EXPECT_GE(nPrivate, 3);

    EXPECT_EQ(data.m_listKind0.GetCount(), 16);
    EXPECT_EQ(data.m_listKind8.GetCount(), 32);
    EXPECT_STREQ(CString(std::string(GameTables().m_aCity[22].m_szName, 4)), "\x94\xf6\x92\xa3");  // 尾張 in CP932
    EXPECT_GT(GameTables().m_aCity[10].GetNeighbourCount(), 1);
}
