/*
 * Checks the list of face files in a folder, the texts and values each entry gives its columns,
 * and the label shown for a slot. The folder tests share a fixture that points the data folders at
 * a temporary directory and puts the old ones back afterwards. A test writes its files first and
 * then scans, since the entries come from the scan. The label test loads a demo scenario to get
 * slots with named wearers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "facedata/facefileentry.h"
#include "facedata/slotlabel.h"
#include "gamedata/demoscenario.h"
#include "gamedata/gametables.h"
#include "gamedata/scenario.h"
#include "platform/core/datapath.h"
#include "support/tempdir.h"

namespace {

std::string FaceFileBytes(BYTE number, size_t extra = 0)
{
    // resize sets the total length, header included, so extra = 1 gives a file exactly one byte
    // too long.
    std::string bytes = {'\x48', '\x59', '\x13', '\x11', static_cast<char>(number), 0, 0, 0};
    bytes.resize(FACE_FILE_SIZE + extra, '\x05');
    return bytes;
}

class FaceFileFolder : public ::testing::Test {
protected:
    // The old folders are saved in the initialisers, before the body changes them.
    FaceFileFolder() : m_strOldGame(GetGameFolder()), m_strOldFaces(GetFaceFileFolder())
    {
        SetDataFolders(m_dir.folder().c_str(), m_dir.folder().c_str());
    }
    ~FaceFileFolder() override
    {
        // CPtrList holds bare pointers and does not free what they point to, so the entries need
        // deleting here. The folders are switched back while m_dir still exists, as members are
        // destroyed after this body.
        DeleteFaceFileEntries(m_entries);
        SetDataFolders(m_strOldGame, m_strOldFaces);
    }
    std::vector<std::string> ScanNames()
    {
        ScanFaceFileFolder(m_entries);
        std::vector<std::string> names;
        // GetNext returns the current entry and moves pos on, leaving it null after the last one.
        for (POSITION pos = m_entries.GetHeadPosition(); pos;)
            names.push_back(static_cast<CFaceFileEntry*>(m_entries.GetNext(pos))->GetName().str());
        return names;
    }

    TempDir m_dir;
    CPtrList m_entries;
    CString m_strOldGame, m_strOldFaces;
};

} // namespace

TEST_F(FaceFileFolder, ListsFaceFilesByContentWhateverTheirName)
{
    WriteFileBytes(m_dir.file("A.vx"), FaceFileBytes(0));
    WriteFileBytes(m_dir.file("FACE"), FaceFileBytes(0));
    WriteFileBytes(m_dir.file("x.bmp"), FaceFileBytes(7));
    WriteFileBytes(m_dir.file("long.vx"), FaceFileBytes(0, 1));
    WriteFileBytes(m_dir.file("short.vx"), FaceFileBytes(0).substr(1));
    std::string otherMagic = FaceFileBytes(0);
    otherMagic[0] = 'B';
    WriteFileBytes(m_dir.file("magic.vx"), otherMagic);
    WriteFileBytes(m_dir.file("tiny.vx"), "HY");
    // A directory must not be listed, even with a face file's extension.
    std::filesystem::create_directory(m_dir.file("dir.vx"));

    EXPECT_EQ(ScanNames(), (std::vector<std::string>{"A.vx", "FACE", "x.bmp"}));
    EXPECT_EQ(ScanNames().size(), 3u);  // a rescan replaces the old entries
}

TEST_F(FaceFileFolder, EntryColumns)
{
    WriteFileBytes(m_dir.file("made.vx"), FaceFileBytes(0));
    WriteFileBytes(m_dir.file("given.vx"), FaceFileBytes(7));
    ScanNames();
    ASSERT_EQ(m_entries.GetCount(), 2);
    // given.vx is written second but expected at the head: the scan delivers entries in name
    // order.
    const auto* given = static_cast<CFaceFileEntry*>(m_entries.GetHead());
    const auto* made = static_cast<CFaceFileEntry*>(m_entries.GetTail());
    CString text;
    // GetText returns the length of the text, 8 for "given.vx" and 0 for the empty column below.
    EXPECT_EQ(given->GetText(0, text), 8);
    EXPECT_STREQ(text, "given.vx");
    given->GetText(1, text);
    // Column 1 shows where a face comes from: number 0 gives the fixed text checked below, any
    // other number here is appended to its own word.
    EXPECT_STREQ(text, "配信7");
    made->GetText(1, text);
    EXPECT_STREQ(text, "作成");
    EXPECT_EQ(made->GetText(2, text), 0);
    EXPECT_TRUE(given->IsValid());
    EXPECT_EQ(given->GetIndex(), 7);
    EXPECT_EQ(given->GetValue(1), 7);
    EXPECT_EQ(given->GetValue(0), RECORD_NO_VALUE);  // names are compared as texts
    EXPECT_EQ(given->GetValue(2), RECORD_NO_VALUE);
}

TEST(SlotLabel, WearersNameOrTheSlotNumber)
{
    // With the tables reset no slot has a wearer, so the label falls back to the slot number, 1863
    // - 1118 + 1 = 746.
    ResetGameTables();
    EXPECT_STREQ(GetSlotLabel(1863), "746");
    EXPECT_STREQ(GetSlotLabel(1118), "1");

    TempDir dir;
    ASSERT_TRUE(WriteDemoScenario(dir.folder().c_str()));
    const CString oldGame = GetGameFolder(), oldFaces = GetFaceFileFolder();
    SetDataFolders(dir.folder().c_str(), dir.folder().c_str());
    COrvoData data;
    ASSERT_EQ(LoadScenario(data), 1);
    // The loop below works on the loaded tables and no longer needs the folder.
    SetDataFolders(oldGame, oldFaces);
    int named = 0;
    for (int slot = 1118; slot <= 1863; ++slot) {
        CString name;
        if (GetFaceOwnerName(slot, name) && !name.IsEmpty()) {
            EXPECT_STREQ(GetSlotLabel(slot), name);
            ++named;
        }
    }
    // Without this the loop would also pass if no slot had a name.
    EXPECT_GT(named, 0);
    ResetGameTables();
}
