/*
 * Checks the person table: the values a reset gives it, lookup by number, the owner of a face, and
 * the numbered columns that return a value or a text. Each test starts from ResetGameTables; where
 * it needs specific persons, it builds a scenario with CScenarioWriter, parses it, and reads the
 * result through GetPerson. The tables are shared by the whole process, so a test that skipped the
 * reset would see the changes of the one before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "gamedata/gametables.h"
#include "gamedata/scenario.h"
#include "gamedata/scenariowriter.h"
#include "platform/core/cp932.h"

namespace {

class PersonsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    void Load(const CScenarioWriter& w)
    {
        // The string must outlive Parse, which reads straight from its bytes.
        const std::string bytes = w.Build();
        ASSERT_EQ(CScenarioReader(m_data).Parse(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()), 1);
    }

    COrvoData m_data;
};

// Fields not set here keep the defaults of SCENARIOPERSON.
SCENARIOPERSON Wearer(WORD nNumber, WORD nFace, const std::string& family, const std::string& given)
{
    SCENARIOPERSON p;
    p.nNumber = nNumber;
    p.nFace = nFace;
    p.strFamilyName = family;
    p.strGivenName = given;
    return p;
}

TEST_F(PersonsTest, StartUpDefaultsFollowBothGenerators)
{
    // The first values of the run-time generator from seed 1 are 41, 18467, 6334, 26500, 19169,
    // 15724, 11478; of the game's generator 16838, 5758.
    const CPersonRecord& p = *GetPerson(0);
    const PERSONDATA& d = p.m_data;
    EXPECT_EQ(p.m_nRecordState, 5u);
    EXPECT_EQ(p.m_nRole, 54u);
    EXPECT_EQ(d.m_nBirthYear, 100 + 16838 % 60);
    // The first four run-time values modulo 100: 18467 gives 67 and 26500 gives 0. The values are
    // drawn in sequence, so one extra draw ahead of these would shift all that follow.
    const BYTE aBase[4] = {41, 67, 34, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.m_aBaseAbility[i], aBase[i]);
        EXPECT_EQ(d.m_aAbility[i], aBase[i]);
        EXPECT_EQ(p.m_aCurrentAbility[i], aBase[i]);
    }
    EXPECT_EQ(d.m_nCompatibility, 5758 % 150);
    // 19169 % 600 is 569, and the second modulo leaves 57, because this face is kept to one byte.
    EXPECT_EQ(d.m_nFace, (19169 % 600) % 256);
    EXPECT_EQ(d.m_nTraits, 0x4FFF8000u);
    EXPECT_EQ(d.m_nSpecialAbilities, 11478u);
    EXPECT_EQ(d.m_nKinship, 1400);
    EXPECT_EQ(d.m_nLinkedPerson, 1400);
    EXPECT_EQ(d.m_nStatePerson, 1400);
    EXPECT_EQ(d.m_nParent, 0xFFFF);
    EXPECT_EQ(d.m_nPlace, 68);
    EXPECT_EQ(d.m_nState99, 200);
    EXPECT_EQ(d.m_dwStatus, 0xE2A40000u);
    EXPECT_FALSE(p.IsOfficer());
    EXPECT_EQ(d.m_dwState172, 0x08811000u);
    EXPECT_EQ(d.m_szFamilyName[0], 0);

    // The same defaults on every start.
    const BYTE nFace699 = static_cast<BYTE>(GetPerson(699)->m_data.m_nFace);
    // Holds only if the reset seeds both generators again instead of drawing on from where they
    // stopped.
    ResetGameTables();
    EXPECT_EQ(GetPerson(0)->m_data.m_nSpecialAbilities, 11478u);
    EXPECT_EQ(GetPerson(699)->m_data.m_nFace, nFace699);
}

TEST_F(PersonsTest, NumbersAndLookups)
{
    EXPECT_EQ(GetPerson(699), &GameTables().m_aPerson[699]);
    // Numbers outside 0 - 699 fall back to person 0, so callers get a record and not null.
    EXPECT_EQ(GetPerson(700), GetPerson(0));
    EXPECT_EQ(GetPerson(-1), GetPerson(0));
    EXPECT_EQ(GetPersonNumber(GetPerson(599)), 599);
    CPersonRecord outside;
    // A record that is not an element of the table has no number, even though its type is right.
    EXPECT_EQ(GetPersonNumber(&outside), PERSON_NONE);
    const auto hasPlace = [](const CPersonRecord* p, INT_PTR n) -> BOOL { return p->m_data.m_nPlace == n; };
    GetPerson(5)->m_data.m_nPlace = 3;
    GetPerson(9)->m_data.m_nPlace = 3;
    // Persons 5 and 9 both match; the one with the lower number is returned.
    EXPECT_EQ(FindPerson(hasPlace, 3), GetPerson(5));
    EXPECT_EQ(FindPerson(hasPlace, 4), nullptr);
}

TEST_F(PersonsTest, FaceOwnerNames)
{
    CScenarioWriter w;
    w.AddPerson(Wearer(10, 613, "AB", "CD"));
    w.AddPerson(Wearer(11, 745, Utf8ToCp932("曹"), Utf8ToCp932("\xEE\x80\x80操")));  // U+E000: user-defined
    w.AddPerson(Wearer(12, 613, "XX", "YY"));                                         // shares face 613
    Load(w);

    struct Case {
        UINT nFaceId;
        int nResult;
        const char* name;
        int nPerson;
    };
    // Large faces start at id 372 and small ones at 1118, so face 745 is 1117 or 1863. Ids 371 and
    // 1864 lie just outside: the name is then left as it was, but the person number is still
    // overwritten with PERSON_NONE.
    const Case cases[] = {
        {985, 1, "ABCD", 10},          // large face 372 + 613: the first wearer
        {1118 + 613, 1, "ABCD", 10},
        {1117, 1, "曹\xEE\x80\x80操", 11},
        {1863, 1, "曹\xEE\x80\x80操", 11},
        {986, 1, "", GENERIC_PERSON},  // generic faces belong to person 598 whatever its role
        {1017, 1, "", GENERIC_PERSON},
        {1732, 1, "", GENERIC_PERSON},
        {371, 0, "unchanged", PERSON_NONE},
        {1864, 0, "unchanged", PERSON_NONE},
        {0xFFFFFFFFu, 0, "unchanged", PERSON_NONE},
    };
    for (const Case& c : cases) {
        CString name = "unchanged";
        int nPerson = -1;
        EXPECT_EQ(GetFaceOwnerName(c.nFaceId, name, &nPerson), c.nResult) << c.nFaceId;
        EXPECT_STREQ(name, c.name) << c.nFaceId;
        EXPECT_EQ(nPerson, c.nPerson) << c.nFaceId;
    }
    // An empty officer (faces 0 - 255 from the reset) is found with an empty name.
    const int nEmptyFace = GetPerson(0)->m_data.m_nFace;
    CString name = "x";
    EXPECT_EQ(GetFaceOwnerName(372 + nEmptyFace, name), 1);
    EXPECT_STREQ(name, "");
}

TEST_F(PersonsTest, GenericPersonRoles)
{
    CPersonRecord& generic = *GetPerson(GENERIC_PERSON);
    struct Case {
        DWORD nRole;
        const char* name;
        int nLarge;
        int nSmall;
    };
    // The role picks name and face together. Role 51 has face 645, giving 372 + 645 = 1017 and
    // 1118 + 645 = 1763. Roles without a name or face of their own use face 614, hence 986 and
    // 1732.
    const Case cases[] = {
        {20, "酔っ払い", 986, 1732}, {51, "釣り人", 1017, 1763}, {52, "乱暴者", 990, 1736},
        {53, "なし", 986, 1732},     {54, "", 986, 1732},        {19, "", 986, 1732},
    };
    for (const Case& c : cases) {
        generic.m_nRole = c.nRole;
        CString name;
        EXPECT_EQ(GetFaceOwnerName(c.nLarge, name), 1);
        EXPECT_STREQ(name, c.name) << c.nRole;
        EXPECT_EQ(generic.GetLargeFaceId(), c.nLarge) << c.nRole;
        EXPECT_EQ(generic.GetSmallFaceId(), c.nSmall) << c.nRole;
        EXPECT_EQ(generic.GetValue(5), c.nLarge);
        // Column 148 counts from small face 1763, so it goes negative for lower faces: 1732 gives
        // -31.
        EXPECT_EQ(generic.GetValue(148), c.nSmall - 1763);
    }
}

TEST_F(PersonsTest, ColumnsValuesAndTexts)
{
    SCENARIOPERSON p = Wearer(7, 700, Utf8ToCp932("関"), Utf8ToCp932("羽"));
    p.strCourtesyName = Utf8ToCp932("雲長");
    p.strReading1 = "kan";
    p.strReading2 = "u";
    p.nBirthYear = 162;
    // Abilities are brought into the range 1 - 100 on the way in: 0 reads back as 1 and 250 as
    // 100, while 73 is kept.
    p.aBaseAbility[0] = 0;
    p.aBaseAbility[1] = 250;
    p.aBaseAbility[2] = 73;
    p.dwTraits = 12u | 1u << 23 | 5u << 25;
    p.nLifespan = 3;
    p.dwSpecialAbilities = 1u << 2;
    p.nAptitudes = 0x5;
    CScenarioWriter w;
    w.AddPerson(p);
    w.AddPerson(Wearer(570, 1, "A", "B"));
    // The literal is split after \x01 because a hex escape would swallow the letters c as further
    // digits. The explicit length keeps the zero bytes.
    w.AddRecord(6, std::string("\x01" "ccccccccccccc" "\x00\x00\x00\x00\x04\x00\x00", 21));  // item granting ability 4
    Load(w);
    // Set after the load, so column 85 can be 1 only if items are looked up when the column is
    // read.
    GameTables().m_aItem[1].m_nHolder = 7;

    const CPersonRecord& person = *GetPerson(7);
    struct Case {
        int nColumn;
        int nValue;
        const char* text;
    };
    // Columns 83 and 85 show abilities 2 and 4, the latter granted by the item; 109 and 111 show
    // just the person's own, so ability 4 is 0 there. Aptitudes 0x5 set columns 153 and 155 but
    // not 154. Name columns have a text but no value.
    const Case cases[] = {
        {0, 7, "7"},           {1, 7, "7"},           {5, 1072, "1072"}, {6, 1, "女"},
        {19, 1, "1"},          {20, 100, "100"},      {21, 73, "73"},    {26, 12, "12"},
        {30, 3, "3"},          {31, 5, "5"},          {55, 162, "162"},  {83, 1, "1"},
        {85, 1, "1"},          {109, 1, "1"},         {111, 0, "0"},     {148, 55, "55"},
        {153, 1, "1"},         {154, 0, "0"},         {155, 1, "1"},     {40, RECORD_NO_VALUE, ""},
        {2, RECORD_NO_VALUE, "関羽"}, {3, RECORD_NO_VALUE, "雲長"}, {4, RECORD_NO_VALUE, "kanu"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_EQ(person.GetValue(c.nColumn), c.nValue) << c.nColumn;
        const int nLength = person.GetText(c.nColumn, text);
        EXPECT_EQ(nLength, text.GetLength());
        EXPECT_STREQ(text, c.text) << c.nColumn;
    }
    CString text;
    GetPerson(8)->GetText(6, text);
    EXPECT_STREQ(text, "男");
    EXPECT_EQ(GetPerson(570)->GetValue(55), RECORD_NO_VALUE);  // persons 560 - 599 have no birth year

    const std::pair<int, const char*> names[] = {{0, "番号"}, {156, "計略"}, {157, "未設定"}, {-1, "未設定"}};
    // Column numbers past either end get the same placeholder name, which replaces the old
    // contents of the string.
    for (const auto& [nColumn, pszName] : names) {
        CString name = "kept";
        EXPECT_EQ(person.GetColumnName(nColumn, name), static_cast<int>(std::strlen(pszName)));
        EXPECT_STREQ(name, pszName);
    }
}

}  // namespace
