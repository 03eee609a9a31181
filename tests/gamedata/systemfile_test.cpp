/*
 * Runs PrepareSystemFile against files with chosen bytes in a temporary folder and checks three
 * results: the return value, the file afterwards and the persons from 600 up in the game tables.
 * The tables are global, so the fixture resets them before each test. The user's answer comes from
 * a scripted CAskUser that also records the question, which lets a test prove that nothing was
 * asked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/gametables.h"
#include "gamedata/systemfile.h"
#include "support/tempdir.h"

namespace {

class CScriptedAnswer : public CAskUser {
public:
    explicit CScriptedAnswer(BOOL bAnswer) : m_bAnswer(bAnswer) {}
    BOOL AskYesNo(const CString& strQuestion) override
    {
        m_questions.push_back(strQuestion.str());
        return m_bAnswer;
    }

    BOOL m_bAnswer;
    std::vector<std::string> m_questions;
};

// Builds the 24 header bytes: a 4-byte tag, 8 bytes that start with the version, then 12 more. The
// last string needs its explicit length, because a plain literal would end at its first zero byte.
std::string Header(BYTE nVersionLow, BYTE nVersionHigh = 0)
{
    return std::string("AMBR") + std::string{static_cast<char>(nVersionLow), static_cast<char>(nVersionHigh), 0, 0, 12, 0, 0, 0} +
           std::string("\0\0\0\0\0\0\0\0\x0C\0\0\0", 12);
}

// A system file whose first stored person holds an officer named "AB" and whose second does not.
std::string SystemFile(BYTE nVersionLow, BYTE nVersionHigh = 0)
{
    std::string persons(SYSTEM_FILE_SIZE - SYSTEM_FILE_HEADER_SIZE, '\0');
    persons.replace(0, 2, "AB");
    // The stored block starts PERSON_STORED_FIRST bytes into the record, so record offset 136 is
    // shifted by that much. The +1 picks the high byte of a little-endian word, where 0x80 is bit
    // 15.
    persons[136 - PERSON_STORED_FIRST + 1] = static_cast<char>(0x80);  // status bit 15
    persons.replace(PERSON_STORED_SIZE, 2, "CD");
    return Header(nVersionLow, nVersionHigh) + persons;
}

class SystemFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    std::string Path() const { return m_dir.file(SYSTEM_FILE_NAME); }

    TempDir m_dir;
};

TEST_F(SystemFileTest, NewFileHoldsTheHeaderAndResetPersons)
{
    CScriptedAnswer ask(1);
    EXPECT_EQ(PrepareSystemFile(Path().c_str(), ask), 1);
    const std::string bytes = ReadFileBytes(Path());
    ASSERT_EQ(bytes.size(), static_cast<size_t>(SYSTEM_FILE_SIZE));
    EXPECT_EQ(bytes.substr(0, 24), Header(4));
    EXPECT_EQ(std::memcmp(bytes.data() + 24, &GetPerson(600)->m_data, PERSON_STORED_SIZE), 0);
    // Record i belongs to person 600 + i, so record 99 is person 699.
    EXPECT_EQ(std::memcmp(bytes.data() + 24 + 99 * PERSON_STORED_SIZE, &GetPerson(699)->m_data, PERSON_STORED_SIZE), 0);
    EXPECT_TRUE(ask.m_questions.empty());
}

TEST_F(SystemFileTest, OfficersAreLoadedFromTheCurrentVersion)
{
    for (BYTE nHigh : {0, 1}) {  // version 0x104 counts as 4
        WriteFileBytes(Path(), SystemFile(4, nHigh));
        CScriptedAnswer ask(1);
        EXPECT_EQ(PrepareSystemFile(Path().c_str(), ask), 1);
        EXPECT_TRUE(ask.m_questions.empty());
        EXPECT_STREQ(GetPerson(600)->GetDisplayName(), "AB");
        EXPECT_TRUE(GetPerson(600)->IsOfficer());
        EXPECT_STREQ(GetPerson(601)->GetDisplayName(), "");  // bit 15 clear: stays reset
        EXPECT_EQ(GetPerson(601)->m_nRecordState, 5u);
        EXPECT_EQ(GetPerson(601)->m_data.m_nPlace, 68);
        EXPECT_EQ(ReadFileBytes(Path()), SystemFile(4, nHigh));  // an existing file is not rewritten
    }
}

TEST_F(SystemFileTest, AnotherVersionIsOfferedForDeletion)
{
    // The file is written again for each answer, because a Yes replaces it. Both answers still
    // return 1.
    for (BOOL bYes : {0, 1}) {
        WriteFileBytes(Path(), SystemFile(3));
        CScriptedAnswer ask(bYes);
        EXPECT_EQ(PrepareSystemFile(Path().c_str(), ask), 1);
        ASSERT_EQ(ask.m_questions.size(), 1u);
        EXPECT_EQ(ask.m_questions[0], "システムデータのバージョンが違います(3->4)\nシステムファイルを削除しますか？");
        EXPECT_STREQ(GetPerson(600)->GetDisplayName(), "");
        const std::string bytes = ReadFileBytes(Path());
        // Yes: deleted and made anew; No: kept as it was.
        EXPECT_EQ(bytes.substr(0, 24), bYes ? Header(4) : Header(3));
        EXPECT_EQ(bytes.size(), static_cast<size_t>(SYSTEM_FILE_SIZE));
    }
}

TEST_F(SystemFileTest, ShortOrForeignFilesAreIgnoredAndKept)
{
    std::string wrongSize = SystemFile(4);
    // Byte 8 is the low byte of the 12 that follows the version.
    wrongSize[8] = 13;
    const std::string cases[] = {"", "AMB", Header(4), SystemFile(4).substr(0, SYSTEM_FILE_SIZE - 1), "XMBR" + SystemFile(4).substr(4), wrongSize};
    for (const std::string& bytes : cases) {
        WriteFileBytes(Path(), bytes);
        // The script would agree to a deletion, so an unwanted question would show up here.
        CScriptedAnswer ask(1);
        EXPECT_EQ(PrepareSystemFile(Path().c_str(), ask), 1);
        EXPECT_TRUE(ask.m_questions.empty());
        EXPECT_STREQ(GetPerson(600)->GetDisplayName(), "");
        EXPECT_EQ(ReadFileBytes(Path()), bytes);
    }
}

}  // namespace
