/*
 * Checks how a scenario file is parsed into the global game tables and into the lists of a
 * COrvoData. Each test builds the file image with CScenarioWriter, section by section, and passes
 * the bytes to CScenarioReader, which returns 1 or 0. The results are then compared down to single
 * bytes and bits, because the stored layout differs from the one in the file. Parsing writes to
 * shared tables, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/gametables.h"
#include "gamedata/scenario.h"
#include "gamedata/scenariowriter.h"
#include "platform/core/datapath.h"
#include "support/tempdir.h"

namespace {

// Byte k (28 - 175) of person n's record.
BYTE RecordByte(int n, int k)
{
    // The stored part of a person starts at byte PERSON_STORED_FIRST of the record, so that offset
    // is taken off to index m_data.
    return reinterpret_cast<const BYTE*>(&GetPerson(n)->m_data)[k - PERSON_STORED_FIRST];
}

// Both ends are included: 54 to 63 gives ten bytes.
std::string RecordBytes(int n, int first, int last)
{
    std::string s;
    for (int k = first; k <= last; ++k) s += static_cast<char>(RecordByte(n, k));
    return s;
}

SCENARIOPERSON NamedPerson(WORD nNumber, const std::string& family, const std::string& given)
{
    SCENARIOPERSON p;
    p.nNumber = nNumber;
    p.strFamilyName = family;
    p.strGivenName = given;
    return p;
}

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    int Parse(const std::string& bytes)
    {
        return CScenarioReader(m_data).Parse(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    }

    COrvoData m_data;
};

TEST_F(ScenarioTest, PersonRecordIsStoredInTheGameLayout)
{
    SCENARIOPERSON p = NamedPerson(7, "AB", "CDE");
    p.strReading1 = "ab";
    p.strReading2 = "wxyz";
    p.strCourtesyName = "FG";
    p.nFace = 300;
    p.nBirthYear = 181;
    p.nValue43 = 0x1234;
    const BYTE aBase[4] = {90, 80, 70, 60};
    std::memcpy(p.aBaseAbility, aBase, 4);
    p.nKinship = 12;
    p.nParent = 700;
    p.nCompatibility = 33;
    // duty 9, ambition 5, calmness 3, bravery 6, growth 2, strategy 4, personality 7 (two bits
    // kept), female, bandit, fame 11, and an unused bit 30.
    p.dwTraits = 9u | 5u << 4 | 3u << 8 | 6u << 11 | 2u << 14 | 4u << 17 | 7u << 20 | 1u << 23 | 1u << 24 | 11u << 25 | 1u << 30;
    p.nLifespan = 2;
    p.dwSpecialAbilities = 1u << 0 | 1u << 3 | 1u << 25 | 1u << 28;
    p.nAptitudes = 0x2A;
    p.aTactic[0] = 3;
    p.aTactic[8] = 12;
    p.aTactic[14] = 0;
    CScenarioWriter w;
    w.AddPerson(p);
    ASSERT_EQ(Parse(w.Build()), 1);

    // The fields are packed in reverse: duty moves from bit 0 to bit 28, fame from bit 25 to bit
    // 0. Personality 7 is cut to 3, bit 30 is dropped, and 0xA at bit 6 is the low four bits of
    // the aptitudes 0x2A.
    const DWORD dwTraits = 9u << 28 | 5u << 24 | 3u << 21 | 6u << 18 | 2u << 15 | 4u << 12 | 3u << 10 | 0xAu << 6 | 1u << 5 | 1u << 4 | 11u;
    // Family, given and courtesy name take five bytes each, the two readings share eleven, and the
    // full name takes ten: 36 in all, bytes 28 - 63.
    std::string expected("AB\0\0\0CDE\0\0FG\0\0\0abwxyz\0\0\0\0\0ABCDE\0\0\0\0\0", 36);
    // Words are little-endian: parent 700 is BC 02 and face 300 is 2C 01. The first byte is birth
    // year 181 less 100, which is 0x51.
    expected += std::string("\x51\x5A\x50\x46\x3C\x21\x0C\x00\xBC\x02\x00\x00\x2C\x01\x00\x00", 16);
    AppendDword(expected, dwTraits);
    AppendDword(expected, 0);
    EXPECT_EQ(RecordBytes(7, 28, 87), expected);

    const PERSONDATA& d = GetPerson(7)->m_data;
    // The lifespan fills the top three bits: 0xE becomes 0x4 while the rest of the word is kept.
    EXPECT_EQ(d.m_dwStatus, 0x42A40000u);  // lifespan 2 over the reset's status word
    // Ability n is stored in bit 31 - n: 0, 3 and 25 become bits 31, 28 and 6. Bit 28 of the file
    // names no ability and is dropped.
    EXPECT_EQ(d.m_nSpecialAbilities, 0x90000040u);
    // Each tactic takes four bits, eight tactics to a word. Bit 3 of the group is set for a tactic
    // that is present, so value 3 becomes 0xB, and value 0 in tactic 14 still shows as 8 in bits
    // 24 - 27 of the second word.
    EXPECT_EQ(d.m_aTactics[0], 0x0000000Bu);
    EXPECT_EQ(d.m_aTactics[1], 0x0800000Cu);
    EXPECT_EQ(d.m_nPlace, 68);  // game state keeps the reset's values
    EXPECT_EQ(GameTables().m_aPersonValue43[7], 0x1234);
}

TEST_F(ScenarioTest, FullNameTakesAtMostFiveBytesOfEachName)
{
    struct Case {
        const char* family;
        const char* given;
        std::string fullName;
    };
    // The given name follows the family name without a gap. Two full names use up all ten bytes
    // and leave no terminator, so the field cannot be read as a C string; the display name has to
    // come out whole all the same.
    const Case cases[] = {
        {"ABCDE", "XY", std::string("ABCDEXY\0\0\0", 10)},
        {"ABCDE", "FGHIJ", "ABCDEFGHIJ"},
        {"A", "FGHIJ", std::string("AFGHIJ\0\0\0\0", 10)},
    };
    for (const Case& c : cases) {
        CScenarioWriter w;
        w.AddPerson(NamedPerson(1, c.family, c.given));
        ASSERT_EQ(Parse(w.Build()), 1);
        EXPECT_EQ(RecordBytes(1, 54, 63), c.fullName) << c.family << c.given;
        EXPECT_STREQ(GetPerson(1)->GetDisplayName(), (std::string(c.family) + c.given).c_str());
    }
}

TEST_F(ScenarioTest, PersonsFromSixHundredAreConsumedButNotStored)
{
    const std::string before = RecordBytes(600, 28, 175);
    CScenarioWriter w;
    w.AddPerson(NamedPerson(600, "ZZ", "ZZ"));
    // Placed before person 3 so that a skipped record which was not read to its end would shift
    // the next one. Number 65535 must not fall back to person 0 either, which the last check
    // covers.
    w.AddPerson(NamedPerson(65535, "ZZ", "ZZ"));
    w.AddPerson(NamedPerson(3, "OK", "!"));
    ASSERT_EQ(Parse(w.Build()), 1);
    EXPECT_STREQ(GetPerson(3)->GetDisplayName(), "OK!");
    EXPECT_EQ(RecordBytes(600, 28, 175), before);
    EXPECT_STREQ(GetPerson(0)->GetDisplayName(), "");
}

TEST_F(ScenarioTest, SmallSectionsAndTheirKeptSlots)
{
    CScenarioWriter w;
    w.SetScenarioByte(9);
    // The first byte is the slot. It stands in a literal of its own because the A's after it would
    // otherwise be read as hex digits.
    w.AddRecord(1, std::string("\x03" "AAAAA" "BBBBBBBBB" "\x0A\x0B", 17));
    w.AddRecord(1, std::string("\x10" "xxxxx", 6));  // slot 16: skipped
    w.AddRecord(2, std::string("\x05" "12345678", 9));
    w.AddRecord(2, std::string("\xB0" "zzzzzzzz", 9));  // entry 176: skipped
    w.AddRecord(5, std::string("\x00" "kkkkkkkkkkk", 12));
    // In this section a record is kept only if its number is below the record count less one, so
    // with two records just slot 0 is filled.
    w.AddRecord(5, std::string("\x01" "jjjjjjjjjjj", 12));  // last of two: 1 is not below 2 - 1
    w.AddRecord(6, std::string("\xFF", 1));
    w.AddRecord(6, std::string("\x04" "ccccccccccccc" "\xF3\x07\x08\x09\x63\x01\x63", 21));
    w.AddRecord(8, std::string("\x43" "ttttttttttttt" "\x34\x12", 16));
    ASSERT_EQ(Parse(w.Build()), 1);

    EXPECT_EQ(m_data.m_nScenarioByte, 9);
    ASSERT_EQ(m_data.m_listKind0.GetCount(), 1);
    const CKind0Record& k0 = GameTables().m_aKind0[3];
    EXPECT_EQ(m_data.m_listKind0.GetHead(), &k0);
    EXPECT_TRUE(k0.m_bInUse);
    EXPECT_EQ(std::string(k0.m_szText2, 9), "BBBBBBBBB");
    EXPECT_EQ(k0.m_nValueA, 0x0A);
    EXPECT_EQ(k0.m_nValueB, 0x0B);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(GameTables().m_aTable176[5]), 8), "12345678");

    ASSERT_EQ(m_data.m_listKind8.GetCount(), 1);
    EXPECT_EQ(m_data.m_listKind8.GetHead(), &GameTables().m_aKind8[0]);
    EXPECT_EQ(GameTables().m_aKind8[0].m_abBlock[10], 'k');
    EXPECT_EQ(GameTables().m_aKind8[1].m_abBlock[0], 0);

    const CItemRecord& item = GameTables().m_aItem[4];
    EXPECT_TRUE(item.IsValid());
    EXPECT_FALSE(GameTables().m_aItem[0].IsValid());
    // The file has 0xF3 here; bits 4 - 6 are not kept.
    EXPECT_EQ(item.m_nFlags, 0x83);
    EXPECT_EQ(item.m_nValueC, 7);
    EXPECT_EQ(item.m_nValueD, 8);
    EXPECT_EQ(item.m_nValueE, 9);
    EXPECT_EQ(item.m_nGrantedAbility, SPECIAL_ABILITY_NONE);  // 99 is stored as 26
    EXPECT_EQ(item.m_nValueG, 50);

    const BYTE* entry = m_data.m_aTable68[67];
    // The 13 text bytes are followed by an added zero, and the word 0x1234 comes after it, low
    // byte first.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry), 16), std::string("ttttttttttttt\0\x34\x12", 16));
}

TEST_F(ScenarioTest, CitiesAndRoads)
{
    CScenarioWriter w;
    // The number is built as a one-character string because for city 0 it is a zero byte, which a
    // plain literal would end at.
    for (int i = 0; i < 50; ++i) w.AddRecord(3, std::string(1, static_cast<char>(i)) + "NAME" + std::string(8, '\0') + "\xFF\xFF\x03");
    // A road holds the two cities, a value for each of them, and the attribute in its last byte.
    for (int b = 1; b <= 6; ++b) w.AddRecord(4, std::string{0, static_cast<char>(b), 10, static_cast<char>(20 + b), 0, 0, 5});
    w.AddRecord(4, std::string{0, 7, 11, 27, 0, 0, 6});   // city 0 is full: only city 7 records it
    w.AddRecord(4, std::string{8, 60, 1, 2, 0, 0, 6});    // not a city at one end: ignored
    ASSERT_EQ(Parse(w.Build()), 1);

    const CCityRecord* aCity = GameTables().m_aCity;
    EXPECT_EQ(aCity[48].m_nNumber, 48);
    EXPECT_EQ(std::string(aCity[48].m_szName, 4), "NAME");
    EXPECT_EQ(aCity[48].m_dwAttributes, 0x1Fu << 23 | 0x7u << 29 | 1u << 28 | 1u << 22);
    EXPECT_EQ(aCity[48].m_pKind11, &GameTables().m_aKind11[48]);
    EXPECT_EQ(aCity[49].m_dwAttributes, 0u);  // 49 is not below 50 - 1
    EXPECT_EQ(aCity[49].m_pKind11, nullptr);

    // A city has room for six neighbours. The two ends are filled independently, so the seventh
    // road is known to city 7 but not to city 0.
    EXPECT_EQ(aCity[0].GetNeighbourCount(), 6);
    EXPECT_EQ(aCity[0].m_aNeighbour[5], 6);
    // City 0 stores the value belonging to city 6, 20 + 6 = 26, and city 6 stores the 10 belonging
    // to city 0.
    EXPECT_EQ(aCity[0].m_aRoadValue[5], 26);  // the value of the other end
    EXPECT_EQ(aCity[6].m_aNeighbour[0], 0);
    EXPECT_EQ(aCity[6].m_aRoadValue[0], 10);
    EXPECT_EQ(aCity[7].m_aNeighbour[0], 0);
    EXPECT_EQ(aCity[7].m_aRoadAttribute[0], 6);
    EXPECT_EQ(aCity[8].GetNeighbourCount(), 0);
}

TEST_F(ScenarioTest, BadFilesAreRefusedWhole)
{
    CScenarioWriter w;
    w.AddRecord(1, std::string("\x01" "AAAAA", 6));
    w.AddPerson(NamedPerson(0, "AB", "CD"));
    w.AddPerson(NamedPerson(1, "EF", "GH"));
    const std::string good = w.Build();
    const std::string before = RecordBytes(0, 28, 175);

    std::string overcounted = good;
    // Raises the person count to 3 while the file holds two, so the announced data would run past
    // the end.
    overcounted[2 * SCENARIO_COUNT_VALUE[6]] = 3;
    std::string overlong = good;
    overlong.resize(SCENARIO_BUFFER_SIZE + 1, '\0');
    const std::string cases[] = {good.substr(0, good.size() - 1), overcounted, overlong, good.substr(0, 34), ""};
    for (const std::string& bad : cases) {
        EXPECT_EQ(Parse(bad), 0) << bad.size();
        // The first person and the kind-0 record are intact in several of these files, yet neither
        // may be stored: the whole file has to be checked before anything is written.
        EXPECT_EQ(RecordBytes(0, 28, 175), before);
        EXPECT_EQ(m_data.m_listKind0.GetCount(), 0);
    }
    std::string padded = good;
    // Extra bytes after the last section are accepted up to exactly the buffer size; the overlong
    // case above has one more.
    padded.resize(SCENARIO_BUFFER_SIZE, '\0');
    EXPECT_EQ(Parse(padded), 1);
}

TEST_F(ScenarioTest, LoadsTheGameFoldersFile)
{
    TempDir dir;
    // The folders are global settings, so they are saved here and put back at the end; later tests
    // would otherwise look in the temporary folder.
    const CString oldGame = GetGameFolder(), oldFaces = GetFaceFileFolder();
    SetDataFolders(dir.folder().c_str(), dir.folder().c_str());
    // The folder is still empty, so this covers a file that does not exist.
    EXPECT_EQ(LoadScenario(m_data), 0);

    CScenarioWriter w;
    w.AddPerson(NamedPerson(2, "AB", "CD"));
    ASSERT_TRUE(w.Write(dir.file(SCENARIO_FILE_NAME).c_str()));
    EXPECT_EQ(LoadScenario(m_data), 1);
    EXPECT_STREQ(GetPerson(2)->GetDisplayName(), "ABCD");

    WriteFileBytes(dir.file(SCENARIO_FILE_NAME), std::string(SCENARIO_BUFFER_SIZE + 1, '\0'));
    EXPECT_EQ(LoadScenario(m_data), 0);
    SetDataFolders(oldGame, oldFaces);
}

}  // namespace
